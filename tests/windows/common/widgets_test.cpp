#include <gtest/gtest.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>

#include "widgets/clicklabel.h"
#include "widgets/entergrid.h"
#include "widgets/imagelist.h"
#include "widgets/radiogroup.h"
#include "widgets/spinbuttons.h"
#include "widgets/wraplabel.h"

namespace havrion {
namespace {

TEST(EnterGrid, EnterStoresTheCellAndMovesDown)
{
    QStandardItemModel model(3, 2);
    model.setHorizontalHeaderLabels({QStringLiteral("Voeder"), QStringLiteral("kg")});
    for (int row = 0; row < 3; ++row) {
        model.setItem(row, 0, new QStandardItem(QStringLiteral("Voeder %1").arg(row)));
        model.setItem(row, 1, new QStandardItem(QStringLiteral("0")));
    }
    TEnterGrid grid;
    grid.setModel(&model);
    grid.show();
    QApplication::setActiveWindow(&grid);
    grid.setFocus();
    QSignalSpy stored(&grid, &TEnterGrid::cellStored);
    grid.setCurrentIndex(model.index(0, 1));
    grid.edit(model.index(0, 1));
    auto *editor = qobject_cast<QLineEdit *>(grid.indexWidget(model.index(0, 1)));
    if (!editor)
        editor = grid.viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("2,5"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the delegate stores the value from the event queue
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), QStringLiteral("2,5"));
    EXPECT_EQ(grid.currentIndex(), model.index(1, 1));
    EXPECT_EQ(stored.count(), 1);
    // Enter without an editor moves down as well, and stays on the last row
    QTest::keyClick(&grid, Qt::Key_Enter);
    EXPECT_EQ(grid.currentIndex(), model.index(2, 1));
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(grid.currentIndex(), model.index(2, 1));
    // the heading row is the model's header
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("kg"));
}

TEST(RadioGroup, ValueSetByCodeRunsTheHandlerOnce)
{
    TRadioGroup group;
    group.setObjectName(QStringLiteral("rgSex"));
    group.setItems({QStringLiteral("Merrie"), QStringLiteral("Hengst"), QStringLiteral("Ruin")});
    group.show();
    QList<int> handled;
    QObject::connect(&group, &TRadioGroup::itemIndexChanged, [&handled](int i) { handled.append(i); });
    EXPECT_EQ(group.itemIndex(), -1);
    group.setItemIndex(1);
    EXPECT_EQ(handled, QList<int>{1});
    group.setItemIndex(1);  // no change, no handler
    EXPECT_EQ(handled, QList<int>{1});
    QTest::mouseClick(group.button(2), Qt::LeftButton);
    EXPECT_EQ(group.itemIndex(), 2);
    EXPECT_EQ(handled, (QList<int>{1, 2}));
    group.setItemIndex(7);  // outside: ignored
    EXPECT_EQ(group.itemIndex(), 2);
    group.setItemIndex(-1);
    EXPECT_EQ(group.itemIndex(), -1);
    EXPECT_FALSE(group.button(2)->isChecked());
    EXPECT_EQ(handled, (QList<int>{1, 2, -1}));
    EXPECT_EQ(group.button(0)->objectName(), QStringLiteral("rgSex_0"));
    // new items: none chosen, no handler
    group.setItems({QStringLiteral("a"), QStringLiteral("b")});
    EXPECT_EQ(group.itemIndex(), -1);
    EXPECT_EQ(group.count(), 2);
    EXPECT_EQ(handled.size(), 3);
}

// An item laid out wider than its text (its column is wide) is chosen by a click anywhere
// on it, beside its text too, as its row shows it.
TEST(RadioGroup, AClickBesideAShortItemTextChoosesTheItem)
{
    TRadioGroup group;
    group.setColumns(2);
    group.setItems(
        {QStringLiteral("Opfok"), QStringLiteral("Onderhoud"), QStringLiteral("Training"), QStringLiteral("Drachtig")});
    group.resize(600, group.sizeHint().height());
    group.show();
    QApplication::processEvents();
    QRadioButton *item = group.button(2);
    ASSERT_GT(item->width(), 2 * item->sizeHint().width());
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(item->width() * 3 / 4, item->height() / 2));
    EXPECT_EQ(group.itemIndex(), 2);
    QTest::mouseClick(group.button(0), Qt::LeftButton);
    EXPECT_EQ(group.itemIndex(), 0);
    // Outside the item's own rectangle nothing is chosen.
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(item->width() + 4, item->height() / 2));
    EXPECT_EQ(group.itemIndex(), 0);
}

TEST(RadioGroup, NewItemTextsKeepTheChosenItemQuietly)
{
    TRadioGroup group;
    group.setItems({QStringLiteral("Normal"), QStringLiteral("Rask")});
    group.setItemIndex(1);
    QList<int> handled;
    QObject::connect(&group, &TRadioGroup::itemIndexChanged, [&handled](int i) { handled.append(i); });
    group.replaceItemTexts({QStringLiteral("Normaal"), QStringLiteral("Hoog")});
    EXPECT_EQ(group.items(), (QStringList{QStringLiteral("Normaal"), QStringLiteral("Hoog")}));
    EXPECT_EQ(group.itemIndex(), 1);
    // Another number of items: the index stays where it exists.
    group.replaceItemTexts({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    EXPECT_EQ(group.count(), 3);
    EXPECT_EQ(group.itemIndex(), 1);
    EXPECT_TRUE(group.button(1)->isChecked());
    EXPECT_TRUE(handled.isEmpty());
}

TEST(SpinButtons, TwoRepeatingButtons)
{
    TSpinButtons spin;
    spin.show();
    QSignalSpy up(&spin, &TSpinButtons::upClicked);
    QSignalSpy down(&spin, &TSpinButtons::downClicked);
    QTest::mouseClick(spin.upButton(), Qt::LeftButton);
    QTest::mouseClick(spin.downButton(), Qt::LeftButton);
    QTest::mouseClick(spin.downButton(), Qt::LeftButton);
    EXPECT_EQ(up.count(), 1);
    EXPECT_EQ(down.count(), 2);
    EXPECT_TRUE(spin.upButton()->autoRepeat());
    EXPECT_TRUE(spin.downButton()->autoRepeat());
}

TEST(ClickLabel, ClickedByMouseAndKeyboard)
{
    TClickLabel label(QStringLiteral("www.havrion.invalid"));
    label.resize(200, 20);
    label.show();
    QSignalSpy clicked(&label, &TClickLabel::clicked);
    QSignalSpy doubled(&label, &TClickLabel::doubleClicked);
    QTest::mouseClick(&label, Qt::LeftButton);
    QTest::keyClick(&label, Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 2);
    QTest::mouseDClick(&label, Qt::LeftButton);
    EXPECT_EQ(doubled.count(), 1);
}

// The text documents a label keeps for its text.
int textDocuments(const QLabel &label)
{
    int documents = 0;
    for (const QObject *child : label.children())
        documents += QByteArrayView(child->metaObject()->className()) == "QWidgetTextControl";
    return documents;
}

// A click label takes the focus from the Tab key, yet lays its plain text out as a label
// without focus does: no text document when its text is set, when it is polished and shown,
// or when it gets the focus. A rich text keeps its document, and its links.
TEST(ClickLabel, TakesTheFocusWithoutATextDocumentForPlainText)
{
    QWidget window;
    auto *before = new QLineEdit(&window);
    auto *label = new TClickLabel(QStringLiteral("Toon mappen voor documenten"), &window);
    label->move(0, 30);
    label->setWordWrap(true);
    label->setText(QStringLiteral("Relevante informatie december"));
    window.show();
    QApplication::setActiveWindow(&window);
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_TRUE(label->hasFocus());
    EXPECT_EQ(label->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(textDocuments(*label), 0);
    QSignalSpy clicked(label, &TClickLabel::clicked);
    QTest::keyClick(label, Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_GT(label->sizeHint().width(), 0);

    label->setText(QStringLiteral("<a href=\"https://www.havrion.invalid/\">Havrion</a>"));
    EXPECT_EQ(textDocuments(*label), 1);
    EXPECT_EQ(label->focusPolicy(), Qt::StrongFocus);
}

// A wrapped label that counts how often it lays its text out for a height.
class CountingWrapLabel : public TWrapLabel {
public:
    using TWrapLabel::TWrapLabel;
    mutable int measured = 0;

protected:
    int measureHeightForWidth(int width) const override
    {
        ++measured;
        return TWrapLabel::measureHeightForWidth(width);
    }
};

const QString kLongText = QStringLiteral(
    "Hieronder staan de bestanden en mappen die bij de start niet gelezen konden worden, en de paarden "
    "waarvan gegevens zijn aangepast.");

// A wrapped label lays its text out once for a width, however often the layouts ask; it
// gives what a plain label gives.
TEST(WrapLabel, AWidthAskedAgainIsAnsweredWithoutLayingTheTextOutAgain)
{
    CountingWrapLabel label(kLongText);
    label.setWordWrap(true);
    QLabel plain(kLongText);
    plain.setWordWrap(true);
    for (int width : {120, 300, 120, 300, 120})
        EXPECT_EQ(label.heightForWidth(width), plain.heightForWidth(width)) << width;
    EXPECT_EQ(label.measured, 2);
}

// Whatever changes the text's shape is measured anew, and the height is a plain label's
// with the same change.
struct WrapLabelChange {
    const char *what;
    std::function<void(QLabel &)> change;
};

class WrapLabelChanges : public ::testing::TestWithParam<WrapLabelChange> {};

TEST_P(WrapLabelChanges, AChangeOfTheTextsShapeIsMeasuredAnew)
{
    CountingWrapLabel label(kLongText);
    label.setWordWrap(true);
    QLabel plain(kLongText);
    plain.setWordWrap(true);
    EXPECT_EQ(label.heightForWidth(150), plain.heightForWidth(150));
    GetParam().change(label);
    GetParam().change(plain);
    EXPECT_EQ(label.heightForWidth(150), plain.heightForWidth(150));
    EXPECT_EQ(label.measured, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, WrapLabelChanges,
    ::testing::Values(
        WrapLabelChange{"text", [](QLabel &l) { l.setText(kLongText + QStringLiteral(" Nog een regel tekst erbij.")); }},
        WrapLabelChange{"font",
                        [](QLabel &l) {
                            QFont font = l.font();
                            font.setPointSize(font.pointSize() + 6);
                            l.setFont(font);
                        }},
        WrapLabelChange{"margins", [](QLabel &l) { l.setContentsMargins(20, 0, 20, 0); }},
        WrapLabelChange{"margin", [](QLabel &l) { l.setMargin(15); }},
        WrapLabelChange{"indent", [](QLabel &l) { l.setIndent(40); }},
        WrapLabelChange{"wrap", [](QLabel &l) { l.setWordWrap(false); }}),
    [](const ::testing::TestParamInfo<WrapLabelChange> &info) { return std::string(info.param.what); });

// Every image number the windows, the tree and the menus use.
const int kUsedImageNumbers[] = {0,  6,  10, 18, 19, 20, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36,
                                 37, 38, 39, 40, 41, 43, 46, 47, 52, 55, 56, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67};

QByteArray pictureHash(const QPixmap &p)
{
    const QImage image = p.toImage().convertToFormat(QImage::Format_ARGB32);
    return QCryptographicHash::hash(QByteArrayView(image.constBits(), image.sizeInBytes()), QCryptographicHash::Sha1);
}

TEST(ImageList, EveryUsedNumberHasItsOwnVisiblePicture)
{
    std::set<QByteArray> seen;
    for (int n : kUsedImageNumbers) {
        ASSERT_TRUE(TImageList::has(n)) << n;
        for (int size : {16, 32}) {
            const QPixmap p = TImageList::pixmap(n, size);
            ASSERT_FALSE(p.isNull()) << n;
            EXPECT_EQ(p.size(), QSize(size, size)) << n;
            const QImage image = p.toImage();
            int painted = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    painted += qAlpha(image.pixel(x, y)) > 0;
            EXPECT_GT(painted, size * size / 10) << n << " at " << size;
        }
        EXPECT_TRUE(seen.insert(pictureHash(TImageList::pixmap(n, 32))).second) << n << " looks like another number";
        EXPECT_FALSE(TImageList::description(n).isEmpty()) << n;
    }
    EXPECT_FALSE(TImageList::has(99));
    EXPECT_TRUE(TImageList::icon(99).isNull());
    EXPECT_FALSE(TImageList::stateIcon(1).isNull());
    EXPECT_TRUE(TImageList::stateIcon(0).isNull());
}

// A drawn icon's pixmap is the drawing made in one pass, at every size and in both modes,
// pixel for pixel; asked again, it is the same pixmap, not a new drawing.
TEST(ImageList, PixmapsAreTheDrawingInOnePassDrawnOncePerSize)
{
    for (int n : kUsedImageNumbers)
        for (int size : {16, 24, 32, 48, 128})
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
                const QIcon icon = TImageList::icon(n);
                const QPixmap pixmap = icon.pixmap(QSize(size, size), mode);
                const QImage drawn = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
                QImage whole(size, size, QImage::Format_ARGB32_Premultiplied);
                whole.fill(Qt::transparent);
                {
                    QPainter painter(&whole);
                    icon.paint(&painter, whole.rect(), Qt::AlignCenter, mode);
                }
                const std::string where =
                    std::to_string(n) + " at " + std::to_string(size) + (mode == QIcon::Disabled ? " disabled" : "");
                EXPECT_EQ(drawn, whole) << where;
                // Another icon of the same number gives the pixmap already drawn.
                EXPECT_EQ(TImageList::icon(n).pixmap(QSize(size, size), mode).cacheKey(), pixmap.cacheKey()) << where;
            }
}

// A disabled icon is its normal drawing faded as a whole to 40 %: every channel of every
// premultiplied pixel, the alpha too, at 40 % of the normal one's (within a level).
TEST(ImageList, DisabledIconsAreTheNormalDrawingFaded)
{
    for (int n : kUsedImageNumbers)
        for (int size : {16, 24, 32, 48}) {
            const QIcon icon = TImageList::icon(n);
            const QImage normal =
                icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const QImage disabled = icon.pixmap(QSize(size, size), QIcon::Disabled)
                                        .toImage()
                                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            ASSERT_EQ(disabled.size(), normal.size());
            int largest = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const QRgb p = normal.pixel(x, y);
                    const QRgb q = disabled.pixel(x, y);
                    for (const int shift : {24, 16, 8, 0})
                        largest = std::max(largest,
                                           std::abs(qRound(int((p >> shift) & 0xff) * 0.4) - int((q >> shift) & 0xff)));
                }
            EXPECT_LE(largest, 1) << n << " at " << size;
        }
}

// The pixmaps kept are told apart by number, size and mode: none is given for another.
TEST(ImageList, KeptPixmapsAreNotMixedUp)
{
    const QIcon horse = TImageList::icon(kUsedImageNumbers[0]);
    const QIcon other = TImageList::icon(kUsedImageNumbers[1]);
    const QPixmap normal = horse.pixmap(QSize(32, 32));
    EXPECT_NE(other.pixmap(QSize(32, 32)).toImage(), normal.toImage());
    EXPECT_NE(horse.pixmap(QSize(32, 32), QIcon::Disabled).toImage(), normal.toImage());
    EXPECT_EQ(horse.pixmap(QSize(16, 16)).size(), QSize(16, 16));
    EXPECT_EQ(TImageList::stateIcon(1).pixmap(QSize(32, 32)).size(), QSize(32, 32));
    EXPECT_NE(TImageList::stateIcon(1).pixmap(QSize(32, 32)).toImage(), normal.toImage());
}

}  // namespace
}  // namespace havrion
