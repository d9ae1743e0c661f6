#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "feeds/feedcomparison.h"
#include "feeds/feedlistinforules.h"
#include "feeds/feedtexts.h"
#include "feeds/forliste.h"
#include "feeds_xml/feed.h"
#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedlist.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/shopmode.h"
#include "foundation/windowopening.h"
#include "register/modelregister.h"
#include "shell/maintree.h"
#include "shell/registertreemodel.h"
#include "support/defaultprinter.h"
#include "support/eventually.h"
#include "support/fieldinput.h"
#include "support/localescope.h"
#include "support/modalanswer.h"
#include "support/testenv.h"
#include "widgets/entergrid.h"
#include "widgets/radiogroup.h"
#include "widgets/windowmanager.h"
#include "windows/common/windowtexts.h"
#include "windows/feedlist/comparisonprint.h"
#include "windows/feedlist/frmfeedlistinfo.h"
#include "windows/feedlist/pricegrid.h"
#include "windows/support/windowworld.h"
#include "windows/support/xmlfeedlistworld.h"
#include "windows/support/xmlhorseworld.h"

namespace havrion::test {
namespace {

using Answer = UserMessages::Answer;

// The stable "Weide" of the XML model (its list holds Mineralen, Hooi, Krachtvoer and
// Weide) opened through its list's node in the main tree.
class FeedListInfoWindowTest : public XmlFeedListWindowTest {
protected:
    // Every feed of the test's collection made the brand "Boer".
    static void makeEveryFeedBoers()
    {
        for (const XmlFeed &f : kXmlFeeds)
            GlobalFeedCollection()->GetFeed(f.number)->SetBrandName(QStringLiteral("Boer"));
    }
    // The brand "Boer" chosen and double-clicked in the window's brand list, as the user opens
    // it; its item, nullptr when the list does not hold it once.
    static QListWidgetItem *openBoer(QWidget *w, const char *list)
    {
        auto *brands = control<QListWidget>(w, list);
        const QList<QListWidgetItem *> boer = brands->findItems(QStringLiteral("Boer"), Qt::MatchExactly);
        if (boer.size() != 1)
            return nullptr;
        brands->setCurrentItem(boer.first());
        emit brands->itemDoubleClicked(boer.first());
        return boer.first();
    }
    // The row of the price grid that names the feed; -1 when none does.
    static int priceRowOf(const QTableWidget *table, const QString &feed)
    {
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, 0)->text() == feed)
                return r;
        return -1;
    }
    static QTreeWidgetItem *feedItem(QWidget *w, const QString &name)
    {
        auto *tree = control<QTreeWidget>(w, "tvFeeds");
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->text(0) == name && (*it)->childCount() == 0) {
                tree->expandItem((*it)->parent());
                tree->expandItem((*it)->parent()->parent());
                return *it;
            }
        return nullptr;
    }

    static void clickItem(QWidget *w, QTreeWidgetItem *item)
    {
        auto *tree = control<QTreeWidget>(w, "tvFeeds");
        tree->scrollToItem(item);
        tree->setCurrentItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    }

    // Opens the feed of that name in the editor: selects it in the tree and shows it.
    void openEditor(QWidget *w, const QString &name)
    {
        QTreeWidgetItem *item = feedItem(w, name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        clickItem(w, item);
        click(w, "btnVisValgte");
        ASSERT_TRUE(tabShown(control<QWidget>(w, "tsFeedEdit")));
        ASSERT_EQ(control<QLineEdit>(w, "ForNavnEdit")->text(), name);
    }

    static void closeWindow(QWidget *w)
    {
        static_cast<MdiChildWindow *>(w)->closeFrame();
        QCoreApplication::processEvents();
        runDeferredDeletes();
    }

    static int feedNumber(const QString &name)
    {
        for (const XmlFeed &f : kXmlFeeds)
            if (QString::fromUtf8(f.name) == name)
                return f.number;
        return 0;
    }
};

TEST_F(FeedListInfoWindowTest, AListOpensInOneWindowThroughTheWindowManager)
{
    QWidget *w = openNode(*rows);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), QStringLiteral("frmFeedListInfo"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), list().FeedListName());
    EXPECT_EQ(control<QLabel>(w, "lblAntallFor")->text(),
              QStringLiteral("Aantal voeders in de lijst %1").arg(list().Count()));
    EXPECT_EQ(openNode(*rows), w) << "a second double click raises the open window";
    EXPECT_EQ(mainWindow().mdiArea()->subWindowList().size(), 1);

    // A list at the top of the tree has a window of its own.
    auto top = std::make_unique<TFeedList>();
    top->SetFeedListName(QStringLiteral("Winter"));
    top->Add(feedNumber(QStringLiteral("Hooi")), std::make_unique<TFeedInfo>());
    XmlFeedListNode *node = reg().AddGlobalFeedlist(std::move(top));
    QWidget *second = openNode(*node);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, w);
    EXPECT_EQ(mainWindow().mdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(feedItems(second), QStringList{QStringLiteral("Hooi")});
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join(QLatin1Char('|')).toStdString();
}

// A change made to the list elsewhere (a horse's window, a price passed on, a command)
// shows in the open window without anyone refreshing it.
TEST_F(FeedListInfoWindowTest, AChangeMadeThroughTheModelShowsInTheOpenWindow)
{
    QWidget *w = openNode(*rows);
    ASSERT_NE(w, nullptr);
    auto *count = control<QLabel>(w, "lblAntallFor");
    const auto countText = [](int n) { return QStringLiteral("Aantal voeders in de lijst %1").arg(n); };
    const int hay = feedNumber(QStringLiteral("Hooi"));
    const int before = list().Count();

    list().Remove(hay);
    EXPECT_EQ_EVENTUALLY(count->text().toStdString(), countText(before - 1).toStdString());
    EXPECT_FALSE(feedItems(w).contains(QStringLiteral("Hooi")));

    list().Add(hay, std::make_unique<TFeedInfo>(2, 0.2));
    EXPECT_EQ_EVENTUALLY(count->text().toStdString(), countText(before).toStdString());
    EXPECT_TRUE(feedItems(w).contains(QStringLiteral("Hooi")));

    auto *info = control<QLabel>(w, "lblForlisteinfo");
    const QString infoBefore = info->text();
    list().SetLastUpdated(list().LastUpdated().addDays(-40));
    EXPECT_EVENTUALLY(info->text() != infoBefore);

    list().SetFeedListName(QStringLiteral("Voederlijst Zomerweide"));
    EXPECT_EQ_EVENTUALLY(control<QGroupBox>(w, "grbForlisteinfo")->title().toStdString(),
                         std::string("Voederlijst Zomerweide"));
}

TEST_F(FeedListInfoWindowTest, TheTreeLeavesOutEntriesTheCollectionLacks)
{
    list().Add(987654, std::make_unique<TFeedInfo>(1, 1));
    QWidget *w = openNode(*rows);
    ASSERT_NE(w, nullptr);
    const QStringList shown = feedItems(w);
    EXPECT_EQ(shown.size(), list().Count() - 1) << "every entry but the one the collection lacks";
    EXPECT_EQ(shown.size(), ShownFeedNumbers(list(), *GlobalFeedCollection()).size());
    for (const XmlFeed &f : kXmlFeeds)
        EXPECT_TRUE(shown.contains(QString::fromUtf8(f.name))) << f.name;
    EXPECT_EQ(control<QTreeWidget>(w, "tvFeeds")->topLevelItem(0)->text(0), list().FeedListName());

    // A click selects the entry and the group counts follow; the delete asks first.
    QTreeWidgetItem *hay = feedItem(w, QStringLiteral("Hooi"));
    ASSERT_NE(hay, nullptr);
    clickItem(w, hay);
    EXPECT_TRUE(list().GetInfo(feedNumber(QStringLiteral("Hooi")))->Selected());
    EXPECT_TRUE(hay->parent()->parent()->text(0).endsWith(QStringLiteral(" (1)")));
    EXPECT_TRUE(control<QPushButton>(w, "btnSlettValgte")->isEnabled());
    messages().answers = {Answer::Cancel};
    click(w, "btnSlettValgte");
    EXPECT_EQ(messages().texts(QStringLiteral("question")),
              QStringList{SelectionDeleteQuestion({QStringLiteral("Hooi")})});
    EXPECT_TRUE(list().HasFeed(feedNumber(QStringLiteral("Hooi"))));
    messages().answers = {Answer::Yes};
    click(w, "btnSlettValgte");
    EXPECT_FALSE(list().HasFeed(feedNumber(QStringLiteral("Hooi"))));
    EXPECT_EQ(feedItems(w).size(), shown.size() - 1);
}

TEST_F(FeedListInfoWindowTest, CopyingAHeldFeedChangesNothingAndANewOneIsAdded)
{
    // The donor: a top list with the stable's Hooi (another price) and a feed new to it.
    auto extra = std::make_shared<TFeed>();
    extra->SetFeedName(QStringLiteral("Luzerne"));
    extra->SetFeedType(TFeedType::hay);
    EnsureGlobalFeedCollection().AddFeed(-950, extra);
    auto donor = std::make_unique<TFeedList>();
    donor->SetFeedListName(QStringLiteral("Donor"));
    donor->Add(feedNumber(QStringLiteral("Hooi")), std::make_unique<TFeedInfo>(9, 9.9));
    reg().AddGlobalFeedlist(std::move(donor));
    list().Remove(-950);
    const double hayPrice = list().GetPrice(feedNumber(QStringLiteral("Hooi")));

    QWidget *w = openNode(*rows);
    ASSERT_NE(w, nullptr);
    control<QAction>(w, "miKopierFor")->trigger();
    ASSERT_TRUE(tabShown(control<QWidget>(w, "tsCopyFeeds")));
    EXPECT_EQ(control<QComboBox>(w, "cbFeedLists")->currentText(), QStringLiteral("Donor"));
    const int checksum = list().CheckSumNow();
    const int count = list().Count();
    click(w, "btnCopyFullList");
    EXPECT_EQ(list().Count(), count);
    EXPECT_EQ(list().CheckSumNow(), checksum) << "a held feed keeps its own values";
    EXPECT_DOUBLE_EQ(list().GetPrice(feedNumber(QStringLiteral("Hooi"))), hayPrice);
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join(QLatin1Char('|')).toStdString();

    XmlFeedListNode *node = reg().XmlFeedLists().first();
    node->list().Add(-950, std::make_unique<TFeedInfo>(2, 0.6));
    click(w, "btnCopyFullList");
    EXPECT_EQ(list().Count(), count + 1);
    EXPECT_DOUBLE_EQ(list().GetPrice(-950), 0.6);
    EXPECT_EQ(node->list().SelectedCount(), 0) << "the donor's selection served the copy only";
    EXPECT_EQ(control<QListWidget>(w, "lbCurrentFeeds")->count(), count + 1);
}

// The copy page's group list shows the donor's feeds of brand number 6 first, then those of
// brand number 5, then the others, each part by name.
TEST_F(FeedListInfoWindowTest, TheCopyGroupListShowsBrandSixThenBrandFiveThenTheOthers)
{
    const struct {
        int number;
        const char *name;
        int brand;
    } feeds[] = {{-961, "Appelhooi", 2}, {-962, "Zeshooi", 6}, {-963, "Vijfhooi", 5},
                 {-964, "Bosgras", 0},   {-965, "Avijf", 5},   {-966, "Bzes", 6}};
    auto donor = std::make_unique<TFeedList>();
    donor->SetFeedListName(QStringLiteral("Merken"));
    for (const auto &f : feeds) {
        auto feed = std::make_shared<TFeed>();
        feed->SetFeedName(QString::fromUtf8(f.name));
        feed->SetFeedType(TFeedType::hay);
        feed->BrandID = f.brand;
        EnsureGlobalFeedCollection().AddFeed(f.number, feed);
        donor->Add(f.number, std::make_unique<TFeedInfo>(1, 0.2));
    }
    reg().AddGlobalFeedlist(std::move(donor));

    QWidget *w = openNode(*rows);
    ASSERT_NE(w, nullptr);
    control<QAction>(w, "miKopierFor")->trigger();
    ASSERT_TRUE(tabShown(control<QWidget>(w, "tsCopyFeeds")));
    ASSERT_EQ(control<QComboBox>(w, "cbFeedLists")->currentText(), QStringLiteral("Merken"));
    ASSERT_EQ(control<QComboBox>(w, "cbFeedCategory")->currentIndex(), 0);
    auto *choices = control<QListWidget>(w, "lbFeedChoices");
    QStringList shown;
    for (int i = 0; i < choices->count(); ++i)
        shown << choices->item(i)->text();
    EXPECT_EQ(shown, (QStringList{"Bzes", "Zeshooi", "Avijf", "Vijfhooi", "Appelhooi", "Bosgras"}));
}

TEST_F(FeedListInfoWindowTest, AFeedNotTheUsersOwnIsRefusedAtTheFirstCellAndOkKeepsOnlyThePrice)
{
    QWidget *w = openNode(*rows);
    ASSERT_NE(w, nullptr);
    const int hay = feedNumber(QStringLiteral("Hooi"));
    const FeedPtr stored = GlobalFeedCollection()->GetFeed(hay);
    openEditor(w, QStringLiteral("Hooi"));
    EXPECT_FALSE(control<QLineEdit>(w, "ForNavnEdit")->isEnabled());

    auto *grid = control<TEnterGrid>(w, "otAnalysis");
    QAbstractItemModel *model = grid->model();
    const double before = model->index(0, 1).data(Qt::EditRole).toDouble();
    EXPECT_FALSE(model->setData(model->index(0, 1), before + 5, Qt::EditRole));
    EXPECT_EQ(messages().texts(QStringLiteral("information")), QStringList{feedtexts::BeschermdVoeder});
    EXPECT_DOUBLE_EQ(model->index(0, 1).data(Qt::EditRole).toDouble(), before);

    // A price typed and cancelled does not reach the list.
    auto *price = control<QDoubleSpinBox>(w, "PrisFelt");
    price->setValue(0.77);
    click(w, "btnCancelFeedEditor");
    EXPECT_DOUBLE_EQ(list().GetPrice(hay), 0.18);

    // OK: the price goes into the list (and the stable is saved); the feed stays as stored.
    openEditor(w, QStringLiteral("Hooi"));
    price->setValue(0.25);
    control<QDoubleSpinBox>(w, "DMFelt")->setValue(50);
    click(w, "btnOKFeedEditor");
    EXPECT_DOUBLE_EQ(list().GetPrice(hay), 0.25);
    EXPECT_EQ(GlobalFeedCollection()->GetFeed(hay), stored);
    EXPECT_DOUBLE_EQ(stored->DryMatter(), 88);
    EXPECT_TRUE(tabShown(control<QWidget>(w, "tsInfo")));
    EXPECT_EQ(list().SelectedCount(), 0);
    closeWindow(w);
    EXPECT_TRUE(messages().texts(QStringLiteral("question")).isEmpty()) << "saved with OK: no question";
}

TEST_F(FeedListInfoWindowTest, AnOwnFeedTakesTheUsersValuesAndATemplatedOneAsksFirst)
{
    const int concentrate = feedNumber(QStringLiteral("Krachtvoer"));
    const FeedPtr own = GlobalFeedCollection()->GetFeed(concentrate);
    own->SetFeedSource(TFeedSource::ownersource);
    QWidget *w = openNode(*rows);
    ASSERT_NE(w, nullptr);
    openEditor(w, QStringLiteral("Krachtvoer"));
    EXPECT_TRUE(control<QLineEdit>(w, "ForNavnEdit")->isEnabled());
    QAbstractItemModel *model = control<TEnterGrid>(w, "otAnalysis")->model();
    const QModelIndex first = model->index(0, 1);
    EXPECT_TRUE(model->setData(first, 12.5, Qt::EditRole));
    EXPECT_DOUBLE_EQ(first.data(Qt::EditRole).toDouble(), 12.5);
    EXPECT_TRUE(messages().texts().isEmpty());
    click(w, "btnOKFeedEditor");
    const FeedPtr replaced = GlobalFeedCollection()->GetFeed(concentrate);
    ASSERT_NE(replaced, nullptr);
    EXPECT_NE(replaced, own) << "the edited copy replaces the collection's feed";
    const QString key = replaced->NutrientKeys().value(0);
    EXPECT_EQ(replaced->FeedSource(), TFeedSource::ownersource);
    ASSERT_FALSE(key.isEmpty());
    EXPECT_DOUBLE_EQ(replaced->NutrientValue(key), 12.5);

    // A template's value: No leaves it, Yes makes it the user's.
    replaced->SetNutrient(key, TNutrient(key, 3, TNutrientSource::nsTemplated));
    openEditor(w, QStringLiteral("Krachtvoer"));
    messages().answers = {Answer::No, Answer::Yes};
    EXPECT_FALSE(model->setData(model->index(0, 1), 4, Qt::EditRole));
    EXPECT_DOUBLE_EQ(model->index(0, 1).data(Qt::EditRole).toDouble(), 3);
    EXPECT_TRUE(model->setData(model->index(0, 1), 4, Qt::EditRole));
    EXPECT_EQ(messages().texts(QStringLiteral("question")).size(), 2);
    click(w, "btnCancelFeedEditor");
    EXPECT_DOUBLE_EQ(GlobalFeedCollection()->GetFeed(concentrate)->NutrientValue(key), 3)
        << "Cancel keeps the stored feed";
}

// Enter in the editor's dry-matter and price fields ends the edit there and goes on to the
// analysis grid (an own feed, shown per kilo of dry matter, where its dry matter is editable).
class FeedEditorEnterTest : public FeedListInfoWindowTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(FeedEditorEnterTest, EnterGoesOnToTheAnalysis)
{
    GlobalFeedCollection()->GetFeed(feedNumber(QStringLiteral("Krachtvoer")))->SetFeedSource(TFeedSource::ownersource);
    QWidget *w = openNode(*rows);
    ASSERT_NE(w, nullptr);
    openEditor(w, QStringLiteral("Krachtvoer"));
    control<TRadioGroup>(w, "rgTorrstoff")->setItemIndex(1);
    auto *field = control<QDoubleSpinBox>(w, GetParam());
    ASSERT_TRUE(field->isEnabled());
    w->activateWindow();
    field->setFocus();
    ASSERT_EVENTUALLY(field->hasFocus());
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_EVENTUALLY(control<TEnterGrid>(w, "otAnalysis")->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(BothFields, FeedEditorEnterTest, ::testing::Values("DMFelt", "PrisFelt"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

TEST_F(FeedListInfoWindowTest, SavingABrandListOverAListOfTheTreeAsksFirst)
{
    makeEveryFeedBoers();
    const QString folder = preferences().FeedsDirectory();
    const QString file = QDir(folder).filePath(QStringLiteral("Boer_hvf.xml"));
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("oud");
    }
    auto shown = std::make_unique<TFeedList>();
    shown->SetFeedListName(QStringLiteral("Boer"));
    XmlFeedListNode *shownNode = reg().AddGlobalFeedlist(std::move(shown));

    QWidget *w = openNode(*rows);
    ASSERT_NE(w, nullptr);
    control<QAction>(w, "miRedigersekvens")->trigger();
    QListWidgetItem *boer = openBoer(w, "lbBrands");
    ASSERT_NE(boer, nullptr);
    EXPECT_EQ(control<QListWidget>(w, "lbBrandFeeds")->count(), 4);
    EXPECT_EQ(control<QGroupBox>(w, "gbBrandlist")->title(), KeyedBrandListCaption(QStringLiteral("Boer"), 4));

    // No: nothing is written and the tree's list stays.
    messages().fileNames = {QDir(folder).filePath(QStringLiteral("Boer"))};
    messages().answers = {Answer::No};
    click(w, "btnSaveList");
    EXPECT_EQ(messages().texts(QStringLiteral("question")), QStringList{BrandListOverwriteQuestion(file, true, true)});
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("oud"));
    kept.close();
    EXPECT_EQ(reg().XmlFeedLists(), QList<XmlFeedListNode *>{shownNode});

    // Yes: the file is written and the tree shows the new list in place of the old one.
    emit boer->listWidget()->itemDoubleClicked(boer);
    control<QCheckBox>(w, "cbShowInHavrion")->setChecked(true);
    control<QCheckBox>(w, "cbCopyFeedPrice")->setChecked(true);
    messages().fileNames = {QDir(folder).filePath(QStringLiteral("Boer"))};
    messages().answers = {Answer::Yes};
    click(w, "btnSaveList");
    ASSERT_EQ(reg().XmlFeedLists().size(), 1);
    const TFeedList &saved = reg().XmlFeedLists().first()->list();
    EXPECT_EQ(saved.FeedListName(), QStringLiteral("Boer"));
    EXPECT_EQ(saved.Count(), 4);
    EXPECT_DOUBLE_EQ(saved.GetPrice(feedNumber(QStringLiteral("Mineralen"))), 2.4);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_NE(kept.readAll(), QByteArray("oud"));
    EXPECT_TRUE(messages().texts(QStringLiteral("information")).isEmpty()) << "the developer notice is no message";
}

TEST_F(FeedListInfoWindowTest, TheCloseQuestionFollowsTheChecksum)
{
    QWidget *w = openNode(*rows);
    ASSERT_NE(w, nullptr);
    closeWindow(w);
    EXPECT_EQ(mainWindow().windowManager().windowOf(*rows), nullptr);
    EXPECT_TRUE(messages().texts(QStringLiteral("question")).isEmpty()) << "unchanged: no question";

    w = openNode(*rows);
    ASSERT_NE(w, nullptr);
    list().SetPrice(feedNumber(QStringLiteral("Hooi")), 3);
    messages().answers = {Answer::Cancel};
    closeWindow(w);
    EXPECT_EQ(messages().texts(QStringLiteral("question")), QStringList{CloseQuestionText(list().FeedListName())});
    ASSERT_EQ(mainWindow().windowManager().windowOf(*rows), w) << "Cancel keeps the window";
    messages().answers = {Answer::Yes};
    closeWindow(w);
    EXPECT_EQ(mainWindow().windowManager().windowOf(*rows), nullptr);
    // Yes saved the stable with its list.
    EXPECT_EQ(stable->GetCheckSumNow(), stable->StartChecksum());
}

TEST_F(FeedListInfoWindowTest, CommandsThisModelLacksAreDisabledAndSaySo)
{
    QWidget *w = openNode(*rows);
    ASSERT_NE(w, nullptr);
    // (Downloading, printing and mailing the analysis and feed mixing are built: their own
    // tests are in frmfeedlistinfo_download_test.cpp and frmfeedlistinfo_output_test.cpp.)
    for (const char *name : {"btnPrintFeedPrices", "btnOwnAnalysedFeed", "btnShowEPEdit"}) {
        auto *control = w->findChild<QWidget *>(QLatin1String(name));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_FALSE(control->isEnabled()) << name;
        EXPECT_FALSE(control->toolTip().isEmpty()) << name;
    }
    EXPECT_NE(w->findChild<QWidget *>(QStringLiteral("btnCancelBrandCopy")), nullptr);
    EXPECT_EQ(w->findChild<QWidget *>(QStringLiteral("tsDownloadFeeds")), nullptr);
    // A stable's list goes with its stable.
    EXPECT_FALSE(control<QAction>(w, "miDeleteFeedList")->isEnabled());
    EXPECT_EQ(control<QAction>(w, "miDeleteFeedList")->toolTip(), windowtexts::NietBeschikbaarHier);
}

TEST_F(FeedListInfoWindowTest, TheComparisonShowsTheChosenFeedsPerKiloAndPerKiloDryMatter)
{
    QWidget *w = openNode(*rows);
    ASSERT_NE(w, nullptr);
    control<QAction>(w, "miSammenlignfor")->trigger();
    ASSERT_TRUE(tabShown(control<QWidget>(w, "tsCompareFeeds")));
    auto *feeds = control<QListWidget>(w, "lbPickFeeds");
    auto *lines = control<QListWidget>(w, "lbSelectedNutrients");
    EXPECT_EQ(feeds->count(), list().Count());
    ASSERT_GT(lines->count(), 24);

    // Nothing chosen: the message, no table.
    click(w, "btnCompare");
    EXPECT_EQ(messages().texts(QStringLiteral("information")), QStringList{ComparisonSelectionMessage(0, 0)});
    EXPECT_FALSE(control<QWidget>(w, "grbResults")->isVisible());

    const QList<QListWidgetItem *> hay = feeds->findItems(QStringLiteral("Hooi"), Qt::MatchExactly);
    ASSERT_EQ(hay.size(), 1);
    hay.first()->setSelected(true);
    lines->item(3)->setSelected(true);
    click(w, "btnCompare");
    EXPECT_TRUE(control<QWidget>(w, "grbResults")->isVisible());
    const QString perKg = control<QTextBrowser>(w, "wbCompare")->toHtml();
    EXPECT_TRUE(perKg.contains(QStringLiteral("Hooi")));
    EXPECT_FALSE(perKg.contains(QStringLiteral("Krachtvoer")));
    EXPECT_EQ(control<QPushButton>(w, "btnToggleDM_PerKg")->text(), ComparisonToggleCaption(false));
    click(w, "btnToggleDM_PerKg");
    EXPECT_EQ(control<QPushButton>(w, "btnToggleDM_PerKg")->text(), ComparisonToggleCaption(true));
    EXPECT_TRUE(control<QTextBrowser>(w, "wbCompare")->toHtml().contains(feedxmltexts::PerKgDrogeStof));
    click(w, "btnCloseCompare");
    EXPECT_TRUE(control<QWidget>(w, "grbPickFeeds")->isVisible());
    EXPECT_EQ(list().CheckSumNow(), list().StartChecksum()) << "comparing changes nothing";
}

// Shipped feeds compared in this list show the figures the guaranty list of the first model
// shows for them, per kilo of feed and per kilo of dry matter: energy and protein in the
// setting in force, under its units.
TEST_F(FeedListInfoWindowTest, ShippedFeedsShowTheGuarantyListsFiguresOnTheComparisonPage)
{
    TForListe *guaranty = nullptr;
    for (TForListe *candidate : reg().GlobaleForlister())
        if (candidate->ErGarantiForliste())
            guaranty = candidate;
    ASSERT_NE(guaranty, nullptr);
    const QStringList shipped{QStringLiteral("Hooi, late snede"), QStringLiteral("Haver"), QStringLiteral("Gerst")};
    const QList<int> energyAndProtein{0, 1};

    QWidget *first = openNode(*guaranty);
    ASSERT_NE(first, nullptr);
    const auto [firstPerKg, firstPerDM] = compareFeeds(first, shipped, energyAndProtein);
    closeFeedListWindowsUnchanged(mainWindow());

    QWidget *w = openNode(*rows);
    ASSERT_NE(w, nullptr);
    const auto [perKg, perDM] = compareFeeds(w, shipped, energyAndProtein);
    ASSERT_EQ(firstPerKg.size(), shipped.size());
    ASSERT_EQ(firstPerDM.size(), shipped.size());
    EXPECT_EQ(perKg, firstPerKg) << comparisonRowsText(perKg) << "\n" << comparisonRowsText(firstPerKg);
    EXPECT_EQ(perDM, firstPerDM) << comparisonRowsText(perDM) << "\n" << comparisonRowsText(firstPerDM);
    // Under the setting's own units ("EWpa" for the Dutch one).
    for (const QStringList &row : perDM)
        EXPECT_TRUE(row.value(2).endsWith(QLatin1Char(' ') + NationalNutrientUnit(0)))
            << row.join(QLatin1Char('|')).toStdString();
}

// The comparison's print: the print dialog over the window, no second window; a shop's
// customer's print goes to the default printer at once.
TEST_F(FeedListInfoWindowTest, TheComparisonPrintsThroughThePrintDialogAndAShopCustomersAtOnce)
{
    QWidget *w = openNode(*rows);
    ASSERT_NE(w, nullptr);
    control<QAction>(w, "miSammenlignfor")->trigger();
    control<QListWidget>(w, "lbPickFeeds")->item(0)->setSelected(true);
    control<QListWidget>(w, "lbSelectedNutrients")->item(0)->setSelected(true);
    click(w, "btnCompare");
    ASSERT_TRUE(control<QWidget>(w, "grbResults")->isVisible());
    test::expectTheComparisonPrints(w, mainWindow().mdiArea(), QStringLiteral("keyedcomparison.pdf"));
}

TEST_F(FeedListInfoWindowTest, ATypedPriceReachesTheListAndTheTickedListsOnlyWithOk)
{
    makeEveryFeedBoers();
    const int hay = feedNumber(QStringLiteral("Hooi"));
    auto other = std::make_unique<TFeedList>();
    other->SetFeedListName(QStringLiteral("Zomer"));
    other->Add(hay, std::make_unique<TFeedInfo>(2, 1));
    TFeedList &zomer = reg().AddGlobalFeedlist(std::move(other))->list();
    auto guaranty = std::make_unique<TFeedList>();
    guaranty->SetFeedListName(QStringLiteral("Garantie"));
    guaranty->SetIsGuarantyFeedList(true);
    reg().AddGlobalFeedlist(std::move(guaranty));
    const double before = list().GetPrice(hay);

    QWidget *w = openNode(*rows);
    ASSERT_NE(w, nullptr);
    control<QAction>(w, "miForpriser")->trigger();
    ASSERT_TRUE(tabShown(control<QWidget>(w, "tsFeedPrices")));
    auto *targets = control<QListWidget>(w, "OvcCheckFeedlists");
    ASSERT_EQ(targets->count(), 1) << "a guaranty list is not offered";
    EXPECT_EQ(targets->item(0)->text(), QStringLiteral("Zomer"));
    auto *brands = control<QListWidget>(w, "lbFeedListBrands");
    QListWidgetItem *boer = openBoer(w, "lbFeedListBrands");
    ASSERT_NE(boer, nullptr);
    auto *table = control<QTableWidget>(w, "otFeedprices");
    int boerFeeds = 0;
    for (const XmlFeed &f : kXmlFeeds)
        boerFeeds += list().HasFeed(f.number) ? 1 : 0;
    ASSERT_EQ(table->rowCount(), boerFeeds) << "the brand's feeds only";
    const int row = priceRowOf(table, QStringLiteral("Hooi"));
    ASSERT_GE(row, 0);
    table->item(row, 1)->setData(Qt::EditRole, 4.25);
    EXPECT_DOUBLE_EQ(list().GetPrice(hay), before) << "typing alone changes nothing";

    // Opening the brand again drops what was typed.
    emit brands->itemDoubleClicked(boer);
    click(w, "btnFinishedFeedPrices");
    EXPECT_DOUBLE_EQ(list().GetPrice(hay), before);
    EXPECT_TRUE(tabShown(control<QWidget>(w, "tsInfo")));

    control<QAction>(w, "miForpriser")->trigger();
    QListWidgetItem *again = brands->findItems(QStringLiteral("Boer"), Qt::MatchExactly).value(0);
    ASSERT_NE(again, nullptr);
    brands->setCurrentItem(again);
    emit brands->itemDoubleClicked(again);
    ASSERT_EQ(table->rowCount(), boerFeeds);
    table->item(row, 1)->setData(Qt::EditRole, 4.25);
    targets->item(0)->setCheckState(Qt::Checked);
    click(w, "btnFinishedFeedPrices");
    EXPECT_DOUBLE_EQ(list().GetPrice(hay), 4.25);
    EXPECT_DOUBLE_EQ(zomer.GetPrice(hay), 4.25);
    EXPECT_DOUBLE_EQ(zomer.GetKilo(hay), 2);
    EXPECT_TRUE(QFileInfo::exists(KeyedFeedListFile(preferences().FeedsDirectory(), QStringLiteral("Zomer"))))
        << "the ticked list is saved";
    EXPECT_NE(list().CheckSumNow(), list().StartChecksum()) << "the window's own list goes with its window";
}

// A price typed with the Dutch decimal comma is taken as typed and shown as the grid's other
// prices are, with two decimals in the user's number text.
TEST_F(FeedListInfoWindowTest, APriceTypedWithTheDecimalCommaIsShownAsTyped)
{
    const test::LocaleScope dutch(QLocale(QLocale::Dutch, QLocale::Netherlands));
    makeEveryFeedBoers();
    const int hay = feedNumber(QStringLiteral("Hooi"));
    list().SetPrice(hay, 9.0);
    QWidget *w = openNode(*rows);
    ASSERT_NE(w, nullptr);
    control<QAction>(w, "miForpriser")->trigger();
    ASSERT_NE(openBoer(w, "lbFeedListBrands"), nullptr);
    auto *table = control<QTableWidget>(w, "otFeedprices");
    ASSERT_GE(table->rowCount(), 2);
    const int hayRow = priceRowOf(table, QStringLiteral("Hooi"));
    ASSERT_GE(hayRow, 0);
    const int other = hayRow == 0 ? 1 : 0;
    const QString otherFeed = table->item(other, 0)->text();
    EXPECT_EQ(test::shownPrice(*table, hayRow), QStringLiteral("9,00"));

    test::typePrice(*table, other, QStringLiteral("0,35"));
    EXPECT_EQ(test::shownPrice(*table, other), QStringLiteral("0,35"));
    EXPECT_EQ(test::shownPrice(*table, hayRow), QStringLiteral("9,00"));
    click(w, "btnFinishedFeedPrices");
    EXPECT_DOUBLE_EQ(list().GetPrice(feedNumber(otherFeed)), 0.35);
}

TEST_F(FeedListInfoWindowTest, SaveSavesTheStableAndSaveAsAsksACheckedNameForANewListOfTheTree)
{
    QWidget *w = openNode(*rows);
    ASSERT_NE(w, nullptr);
    const int hay = feedNumber(QStringLiteral("Hooi"));
    list().SetPrice(hay, 7.5);
    ASSERT_NE(stable->GetCheckSumNow(), stable->StartChecksum());
    control<QAction>(w, "miSaveList")->trigger();
    EXPECT_EQ(stable->GetCheckSumNow(), stable->StartChecksum()) << "a stable's list is saved with its stable";
    EXPECT_EQ(list().CheckSumNow(), list().StartChecksum());

    // A name that cannot be a file name is refused and nothing is written.
    const QString folder = preferences().FeedsDirectory();
    messages().inputs = {QStringLiteral("../Zomer")};
    control<QAction>(w, "miSaveListAs")->trigger();
    EXPECT_EQ(messages().texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(reg().XmlFeedLists().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("../Zomer.xml"))));

    // A good name: the copy is written to the feeds folder and joins the tree.
    messages().inputs = {QStringLiteral(" Zomer ")};
    control<QAction>(w, "miSaveListAs")->trigger();
    const QString file = KeyedFeedListFile(folder, QStringLiteral("Zomer"));
    ASSERT_TRUE(QFileInfo::exists(file));
    ASSERT_EQ(reg().XmlFeedLists().size(), 1);
    const TFeedList &copy = reg().XmlFeedLists().first()->list();
    EXPECT_EQ(copy.FeedListName(), QStringLiteral("Zomer"));
    EXPECT_EQ(copy.FeedNumbers(), list().FeedNumbers());
    EXPECT_DOUBLE_EQ(copy.GetPrice(hay), 7.5);
    EXPECT_FALSE(copy.IsStableFeedList());
    TFeedList reread;
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QDomDocument doc;
        ASSERT_TRUE(bool(doc.setContent(f.readAll())));
        reread.LoadFromXMLNode(doc.documentElement());
    }
    EXPECT_EQ(reread.FeedNumbers(), list().FeedNumbers());

    // The same name again: asked first; No keeps the tree's list.
    XmlFeedListNode *first = reg().XmlFeedLists().first();
    messages().inputs = {QStringLiteral("Zomer")};
    messages().answers = {Answer::No};
    control<QAction>(w, "miSaveListAs")->trigger();
    EXPECT_EQ(messages().texts(QStringLiteral("question")), QStringList{BrandListOverwriteQuestion(file, true, true)});
    EXPECT_EQ(reg().XmlFeedLists(), QList<XmlFeedListNode *>{first});
}

TEST_F(FeedListInfoWindowTest, ANewListJoinsTheTreeAndATopListIsDeletedWithItsFileAfterTheQuestion)
{
    QWidget *w = openNode(*rows);
    ASSERT_NE(w, nullptr);
    messages().inputs = {QStringLiteral("Winter.xml")};
    control<QAction>(w, "miNyListe")->trigger();
    ASSERT_EQ(reg().XmlFeedLists().size(), 1);
    XmlFeedListNode *node = reg().XmlFeedLists().first();
    EXPECT_EQ(node->list().FeedListName(), QStringLiteral("Winter"));
    EXPECT_EQ(node->list().Count(), 0);
    const QString file = KeyedFeedListFile(preferences().FeedsDirectory(), QStringLiteral("Winter"));
    ASSERT_TRUE(QFileInfo::exists(file));
    // Cancelling the name makes nothing.
    control<QAction>(w, "miNyListe")->trigger();
    EXPECT_EQ(reg().XmlFeedLists().size(), 1);

    QWidget *top = openNode(*node);
    ASSERT_NE(top, nullptr);
    QAction *remove = control<QAction>(top, "miDeleteFeedList");
    ASSERT_TRUE(remove->isEnabled());
    messages().answers = {Answer::No};
    remove->trigger();
    EXPECT_EQ(messages().texts(QStringLiteral("question")).last(), QStringLiteral("Bevestig verwijdering Winter"));
    EXPECT_EQ(reg().XmlFeedLists().size(), 1) << "No keeps the list";
    EXPECT_TRUE(QFileInfo::exists(file));

    messages().answers = {Answer::Yes};
    remove->trigger();
    QCoreApplication::processEvents();
    runDeferredDeletes();
    EXPECT_TRUE(reg().XmlFeedLists().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(mainWindow().windowManager().windowOf(*rows), w) << "the stable's window stays";
}

}  // namespace
}  // namespace havrion::test

namespace havrion::test {
namespace {

TEST_F(FeedListInfoWindowTest, ShowTheTickedFeedsOpensTheLastTickedFeedWhereverTheTreeStands)
{
    QWidget *w = openNode(*rows);
    ASSERT_NE(w, nullptr);
    auto *show = control<QPushButton>(w, "btnVisValgte");
    EXPECT_FALSE(show->isEnabled()) << "nothing ticked yet";
    clickItem(w, feedItem(w, QStringLiteral("Hooi")));
    clickItem(w, feedItem(w, QStringLiteral("Krachtvoer")));
    ASSERT_EQ(list().SelectedCount(), 2);
    // The tree's current item is the list's node, no feed: the button still shows the ticked feeds.
    auto *tree = control<QTreeWidget>(w, "tvFeeds");
    tree->setCurrentItem(tree->topLevelItem(0));
    ASSERT_TRUE(show->isEnabled());
    QStringList ticked;
    list().GetIDsOfSelectedFeedsAsStringList(ticked);
    ASSERT_EQ(ticked.size(), 2);
    QTest::mouseClick(show, Qt::LeftButton);
    ASSERT_TRUE(tabShown(control<QWidget>(w, "tsFeedEdit")));
    EXPECT_EQ(control<QLineEdit>(w, "ForNavnEdit")->text(),
              GlobalFeedCollection()->GetFeed(ticked.last().toInt())->FeedName());
}

TEST_F(FeedListInfoWindowTest, AnEditedFeedsPricePassesToTheStablesHorsesWhenTicked)
{
    const int hay = feedNumber(QStringLiteral("Hooi"));
    THorse *zwerver = stable->GetHorse(QStringLiteral("Zwerver"));
    THorse *appel = stable->GetHorse(QStringLiteral("Appel"));
    zwerver->FeedList().Add(hay, std::make_unique<TFeedInfo>(8.0, 0.18));
    appel->FeedList().Add(hay, std::make_unique<TFeedInfo>(6.0, 0.18));
    // The horses hold the feed in the stable's file: nothing else of them is unsaved.
    ASSERT_TRUE(stable->LagreStallen());
    QWidget *w = openNode(*rows);
    ASSERT_NE(w, nullptr);
    auto *pass = control<QCheckBox>(w, "cbTransferFeedUpdateToStableHorses");
    ASSERT_FALSE(pass->isHidden());
    EXPECT_TRUE(pass->isEnabled());
    EXPECT_TRUE(pass->isChecked());

    // Unticked: the list takes the price, the horses keep theirs.
    pass->setChecked(false);
    openEditor(w, QStringLiteral("Hooi"));
    control<QDoubleSpinBox>(w, "PrisFelt")->setValue(0.22);
    click(w, "btnOKFeedEditor");
    EXPECT_DOUBLE_EQ(list().GetPrice(hay), 0.22);
    EXPECT_DOUBLE_EQ(zwerver->FeedList().GetPrice(hay), 0.18);

    // Ticked: the horses holding the feed take it too, and are stored with the stable.
    pass->setChecked(true);
    openEditor(w, QStringLiteral("Hooi"));
    control<QDoubleSpinBox>(w, "PrisFelt")->setValue(0.31);
    click(w, "btnOKFeedEditor");
    EXPECT_DOUBLE_EQ(zwerver->FeedList().GetPrice(hay), 0.31);
    EXPECT_DOUBLE_EQ(appel->FeedList().GetPrice(hay), 0.31);
    EXPECT_DOUBLE_EQ(zwerver->FeedList().GetKilo(hay), 8.0);
    EXPECT_FALSE(stable->GetHorse(QStringLiteral("Appel1"))->FeedList().HasFeed(hay));
    std::unique_ptr<TStable> stored = ReadStableFile(stable->StallDirNavn() + QStringLiteral("Weide.xml")).take();
    ASSERT_NE(stored, nullptr);
    EXPECT_DOUBLE_EQ(stored->GetHorse(QStringLiteral("Zwerver"))->FeedList().GetPrice(hay), 0.31);
}

}  // namespace
}  // namespace havrion::test
