#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenuBar>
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

}  // namespace
}  // namespace havrion
