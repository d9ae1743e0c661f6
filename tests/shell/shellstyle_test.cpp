#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QStyleOptionProgressBar>
#include <QStyleOptionSlider>
#include <QStyleOptionTabWidgetFrame>
#include <QStyleOptionToolBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include "shell/shellstyle.h"

namespace havrion {
namespace {

bool hasInk(const QIcon &icon)
{
    const QImage image = icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                return true;
    return false;
}

// The extension arrows are drawn by the program, every other standard picture is the
// platform style's; installing twice keeps the one style.
TEST(ShellStyle, DrawsTheExtensionArrowsAndLeavesTheRest)
{
    InstallShellStyle();
    QStyle *style = QApplication::style();
    ASSERT_NE(qobject_cast<ShellStyle *>(style), nullptr);
    InstallShellStyle();
    EXPECT_EQ(QApplication::style(), style);
    for (const QStyle::StandardPixmap arrows :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon icon = style->standardIcon(arrows);
        EXPECT_FALSE(icon.isNull());
        EXPECT_TRUE(hasInk(icon)) << arrows;
    }
    EXPECT_TRUE(hasInk(style->standardIcon(QStyle::SP_MessageBoxWarning)));
    // A menu bar too narrow for its menus offers the rest behind the drawn arrows.
    QMenuBar bar;
    for (int i = 0; i < 12; ++i)
        bar.addMenu(QStringLiteral("Menu %1").arg(i));
    bar.resize(120, bar.sizeHint().height());
    bar.show();
    QToolButton *extension = bar.findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_NE(extension, nullptr);
    EXPECT_TRUE(hasInk(extension->icon()));
}

// The largest difference of one colour channel between two pictures of one size.
int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max(
                {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

// Over Fusion, the tool bar of the main window and the frame of a tab widget are filled
// rather than drawn with lines (translucent lines as long as the window went to the
// painter's worker threads), and look as Fusion draws them: no colour further than two
// levels off (a filled line blends its translucency a little differently from a drawn
// one). A group box's frame, drawn in bands, looks the same, clipped or not. Over any other
// style they are that style's own, pixel for pixel.
class ShellStyleOver : public ::testing::TestWithParam<std::pair<const char *, int>> {};

TEST_P(ShellStyleOver, DrawsTheToolBarAndTheTabFrameAsTheBaseStyle)
{
    const auto [name, tolerance] = GetParam();
    const std::unique_ptr<QStyle> base(QStyleFactory::create(QLatin1String(name)));
    ASSERT_NE(base, nullptr);
    ShellStyle shell(QStyleFactory::create(QLatin1String(name)));
    ASSERT_EQ(shell.baseStyle()->name(), base->name());
    QMainWindow window;
    QToolBar *bar = window.addToolBar(QStringLiteral("bar"));
    QStyleOptionToolBar barOption;
    barOption.initFrom(bar);
    barOption.state |= QStyle::State_Horizontal;
    barOption.toolBarArea = Qt::TopToolBarArea;
    barOption.positionOfLine = QStyleOptionToolBar::OnlyOne;
    QTabWidget tabs;
    QStyleOptionTabWidgetFrame frameOption;
    frameOption.initFrom(&tabs);
    frameOption.shape = QTabBar::RoundedNorth;
    QProgressBar progress;
    progress.setRange(0, 100);
    progress.setValue(60);
    QStyleOptionProgressBar progressOption;
    progressOption.initFrom(&progress);
    progressOption.minimum = 0;
    progressOption.maximum = 100;
    progressOption.progress = 60;
    progressOption.textVisible = true;
    progressOption.text = QStringLiteral("60%");
    progressOption.state |= QStyle::State_Horizontal;
    QGroupBox box(QStringLiteral("Box"));
    QStyleOptionFrame boxOption;
    boxOption.initFrom(&box);
    QGroupBox untitled;
    QGroupBox checkable;
    checkable.setCheckable(true);
    QFont large = box.font();
    large.setPixelSize(24);
    const auto frameOf = [&](QGroupBox *of, const QRect &rect) {
        QStyleOptionFrame option = boxOption;
        if (of)
            option.initFrom(of);
        option.rect = rect;
        return option;
    };
    // A group box's frame as Fusion draws it for that box (none: no widget).
    const auto frameOfBox = [&](QGroupBox *of) {
        return [&, of](const QStyle &style, QPainter &painter, const QRect &rect) {
            const QStyleOptionFrame option = frameOf(of, rect);
            style.drawPrimitive(QStyle::PE_FrameGroupBox, &option, &painter, of);
        };
    };
    // Each case draws its element over the window's colour, at the size it has in the
    // main window, with the style given.
    struct Case {
        const char *what;
        QSize size;
        std::function<void(const QStyle &, QPainter &, const QRect &)> draw;
    };
    const Case cases[] = {
        {"tool bar", QSize(760, 38),
         [&](const QStyle &style, QPainter &painter, const QRect &rect) {
             QStyleOptionToolBar option = barOption;
             option.rect = rect;
             style.drawControl(QStyle::CE_ToolBar, &option, &painter, bar);
         }},
        {"tab frame", QSize(256, 600),
         [&](const QStyle &style, QPainter &painter, const QRect &rect) {
             QStyleOptionTabWidgetFrame option = frameOption;
             option.rect = rect;
             style.drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, &tabs);
         }},
        {"small tab frame", QSize(6, 6),
         [&](const QStyle &style, QPainter &painter, const QRect &rect) {
             QStyleOptionTabWidgetFrame option = frameOption;
             option.rect = rect;
             style.drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, &tabs);
         }},
        {"progress bar", QSize(420, 27),
         [&](const QStyle &style, QPainter &painter, const QRect &rect) {
             QStyleOptionProgressBar option = progressOption;
             option.rect = rect;
             style.drawControl(QStyle::CE_ProgressBar, &option, &painter, &progress);
         }},
        {"progress bar, disabled", QSize(420, 27),
         [&](const QStyle &style, QPainter &painter, const QRect &rect) {
             QStyleOptionProgressBar option = progressOption;
             option.rect = rect;
             option.state &= ~QStyle::State_Enabled;
             option.progress = 100;
             style.drawControl(QStyle::CE_ProgressBar, &option, &painter, &progress);
         }},
        {"group box frame", QSize(330, 417),
         [&](const QStyle &style, QPainter &painter, const QRect &rect) {
             QStyleOptionFrame option = boxOption;
             option.rect = rect;
             style.drawPrimitive(QStyle::PE_FrameGroupBox, &option, &painter, &box);
         }},
        {"group box frame, small", QSize(420, 58), frameOfBox(&box)},
        {"group box frame, no title", QSize(240, 120), frameOfBox(&untitled)},
        {"group box frame, check box and no title", QSize(240, 120), frameOfBox(&checkable)},
        {"group box frame, large title font", QSize(240, 120),
         [&](const QStyle &style, QPainter &painter, const QRect &rect) {
             QStyleOptionFrame option = frameOf(&box, rect);
             option.fontMetrics = QFontMetrics(large);
             style.drawPrimitive(QStyle::PE_FrameGroupBox, &option, &painter, &box);
         }},
        {"group box frame, no widget", QSize(240, 120), frameOfBox(nullptr)},
        {"group box frame, tiny", QSize(7, 30), frameOfBox(&untitled)},
        {"group box frame, clipped", QSize(330, 417),
         [&](const QStyle &style, QPainter &painter, const QRect &rect) {
             QStyleOptionFrame option = boxOption;
             option.rect = rect;
             painter.setClipRegion(QRegion(0, 0, 200, 300) + QRegion(100, 250, 230, 167));
             style.drawPrimitive(QStyle::PE_FrameGroupBox, &option, &painter, &box);
         }},
    };
    for (const Case &c : cases) {
        auto picture = [&](const QStyle &style) {
            QImage image(c.size, QImage::Format_RGB32);
            image.fill(window.palette().window().color());
            QPainter painter(&image);
            c.draw(style, painter, image.rect());
            return image;
        };
        EXPECT_LE(largestDifference(picture(shell), picture(*base)), tolerance) << c.what;
    }
}

// Over Fusion, scroll bars are drawn on an image of their own, piece by piece (drawn straight
// onto the window, their long lines and fills went to the painter's worker threads), and
// look as the base style draws them: standing and lying, short and long, enabled and
// disabled, hovered and pressed, the slider at either end and between, either way round;
// and as scroll bar widgets in a window paint themselves. Over any other style they are
// that style's own.
TEST_P(ShellStyleOver, DrawsScrollBarsAsTheBaseStyle)
{
    const auto [name, tolerance] = GetParam();
    const std::unique_ptr<QStyle> base(QStyleFactory::create(QLatin1String(name)));
    ASSERT_NE(base, nullptr);
    ShellStyle shell(QStyleFactory::create(QLatin1String(name)));
    struct Look {
        const char *what;
        QStyle::State state;
        QStyle::SubControls active;
    };
    const Look looks[] = {
        {"plain", QStyle::State_Enabled, QStyle::SC_None},
        {"disabled", QStyle::State_None, QStyle::SC_None},
        {"slider hovered", QStyle::State_Enabled | QStyle::State_MouseOver, QStyle::SC_ScrollBarSlider},
        {"slider pressed", QStyle::State_Enabled | QStyle::State_Sunken, QStyle::SC_ScrollBarSlider},
        {"arrow hovered", QStyle::State_Enabled | QStyle::State_MouseOver, QStyle::SC_ScrollBarAddLine},
        {"arrow pressed", QStyle::State_Enabled | QStyle::State_Sunken, QStyle::SC_ScrollBarSubLine},
    };
    for (const Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
        QScrollBar bar(orientation);
        const int thickness = base->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &bar);
        for (const int length : {40, 96, 250, 613})
            for (const int position : {0, 37, 100})
                for (const int pageStep : {5, 400})
                    for (const Look &look : looks)
                        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
                            QStyleOptionSlider option;
                            option.initFrom(&bar);
                            option.state = look.state;
                            if (orientation == Qt::Horizontal)
                                option.state |= QStyle::State_Horizontal;
                            option.orientation = orientation;
                            option.direction = direction;
                            option.minimum = 0;
                            option.maximum = 100;
                            option.singleStep = 1;
                            option.pageStep = pageStep;
                            option.sliderPosition = option.sliderValue = position;
                            option.upsideDown = orientation == Qt::Horizontal && direction == Qt::RightToLeft;
                            option.subControls = QStyle::SC_All;
                            option.activeSubControls = look.active;
                            option.rect = QRect(QPoint(0, 0), orientation == Qt::Vertical ? QSize(thickness, length)
                                                                                          : QSize(length, thickness));
                            auto picture = [&](const QStyle &style) {
                                QImage image(option.rect.size(), QImage::Format_RGB32);
                                image.fill(bar.palette().window().color());
                                QPainter painter(&image);
                                style.drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, &bar);
                                return image;
                            };
                            EXPECT_LE(largestDifference(picture(shell), picture(*base)), tolerance)
                                << (orientation == Qt::Vertical ? "vertical " : "horizontal ") << length << " at "
                                << position << " of 100 by " << pageStep << ", " << look.what
                                << (direction == Qt::RightToLeft ? ", right to left" : "");
                        }
    }
    // Scroll bar widgets placed in a window paint themselves the same through either style.
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft})
        for (const bool enabled : {true, false}) {
            auto grabbed = [&](QStyle *style) {
                QWidget window;
                window.setLayoutDirection(direction);
                window.resize(700, 500);
                int n = 0;
                for (const Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal})
                    for (const int length : {60, 130, 470})
                        for (const int value : {0, 150, 300}) {
                            auto *bar = new QScrollBar(orientation, &window);
                            bar->setStyle(style);
                            bar->setEnabled(enabled);
                            bar->setRange(0, 300);
                            bar->setPageStep(length / 3);
                            bar->setValue(value);
                            const QSize hint = bar->sizeHint();
                            if (orientation == Qt::Vertical)
                                bar->setGeometry(7 + 23 * n, 13, hint.width(), length);
                            else
                                bar->setGeometry(220, 11 + 19 * n, length, hint.height());
                            ++n;
                        }
                return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
            };
            EXPECT_LE(largestDifference(grabbed(&shell), grabbed(base.get())), tolerance)
                << (direction == Qt::RightToLeft ? "right to left" : "left to right") << (enabled ? "" : ", disabled");
        }
}

INSTANTIATE_TEST_SUITE_P(Styles, ShellStyleOver,
                         ::testing::Values(std::pair<const char *, int>{"Fusion", 2},
                                           std::pair<const char *, int>{"Windows", 0}),
                         [](const ::testing::TestParamInfo<std::pair<const char *, int>> &info) {
                             return std::string(info.param.first);
                         });

}  // namespace
}  // namespace havrion
