#include <gtest/gtest.h>

#include <QMdiArea>

#include "shell/mainwindow.h"

namespace havrion {

TEST(MainWindow, IsAnEmptyMdiFrameCalledHavrion)
{
    MainWindow w;
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Havrion"));
    ASSERT_NE(w.findChild<QMdiArea *>(QStringLiteral("mdiArea")), nullptr);
    EXPECT_TRUE(w.mdiArea()->subWindowList().isEmpty());
}

}  // namespace havrion
