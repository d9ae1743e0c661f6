#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyleFactory>
#include <memory>

#include "shell/shellstyle.h"
#include "shell/titlebaricons.h"

namespace havrion {
namespace {

QImage imageOf(const QIcon &icon, QIcon::Mode mode)
{
    return icon.pixmap(QSize(16, 16), mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The title-bar pictures the program draws look as the Fusion style's at the size the
// system menu and a maximised window's buttons show them, enabled and disabled, pixel for
// pixel; every other standard picture stays the style's own.
TEST(TitleBarIcons, LookAsTheFusionStylesAtTheSizeShown)
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    ASSERT_NE(fusion, nullptr);
    ShellStyle style(QStyleFactory::create(QStringLiteral("fusion")));
    const struct {
        QStyle::StandardPixmap which;
        const char *name;
    } pictures[] = {{QStyle::SP_TitleBarNormalButton, "restore"},
                    {QStyle::SP_TitleBarMinButton, "minimise"},
                    {QStyle::SP_TitleBarMaxButton, "maximise"},
                    {QStyle::SP_TitleBarCloseButton, "close"}};
    for (const auto &p : pictures) {
        SCOPED_TRACE(p.name);
        ASSERT_FALSE(TitleBarIcon(p.which).isNull());
        const QIcon ours = style.standardIcon(p.which);
        const QIcon theirs = fusion->standardIcon(p.which);
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            const QImage drawn = imageOf(ours, mode);
            const QImage read = imageOf(theirs, mode);
            ASSERT_EQ(drawn.size(), read.size()) << "mode " << mode;
            EXPECT_TRUE(drawn == read) << "mode " << mode;
        }
    }
    EXPECT_TRUE(TitleBarIcon(QStyle::SP_TitleBarMenuButton).isNull());
    EXPECT_TRUE(TitleBarIcon(QStyle::SP_MessageBoxWarning).isNull());
}

}  // namespace
}  // namespace havrion
