// The ways of making a new feed on the new-feed page of both feed-list windows: the one
// chosen leaves the others disabled until the page is entered again. The feed-mixing window
// is one of them; the menu's mix command chooses none.

#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <functional>
#include <ostream>

#include "feeds/forliste.h"
#include "windows/feedlist/forlistewindows.h"
#include "windows/feedmix/frmfeedcalc_child.h"
#include "windows/support/windowpages.h"
#include "windows/support/windowworld.h"
#include "windows/support/xmlfeedlistworld.h"

namespace havrion {
namespace {

using test::click;
using test::control;

struct EntryWindow {
    const char *name;
    // The window opened as the program opens it, on its information page.
    std::function<QWidget *(test::WindowWorld &)> open;
    // The entry modes the window has built besides the mixing window.
    QStringList otherModes;
};

void PrintTo(const EntryWindow &c, std::ostream *os) { *os << c.name; }

const EntryWindow kWindows[] = {
    {"TForListeInfo",
     [](test::WindowWorld &w) -> QWidget * {
         w.mainWindow().show();
         w.world().feedList->OpprettfrmForListeChild();
         return ForListeWindows::windowOf(*w.world().feedList);
     },
     {QStringLiteral("btnCreateFeedWithMissingAnalysis"), QStringLiteral("btnOwnAnalysedFeedXML")}},
    // The XML model's window has not built the own analysed feed: that button stays disabled.
    {"frmFeedListInfo", [](test::WindowWorld &w) { return test::feedListInfoPage(w, "tsInfo"); },
     {QStringLiteral("btnCreateFeedWithMissingAnalysis")}},
};

class NewFeedEntryModesTest : public test::WindowTest, public ::testing::WithParamInterface<EntryWindow> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        mainWindow().resize(1366, 768);
        mainWindow().show();
    }
    void TearDown() override
    {
        for (QMdiSubWindow *sub : mainWindow().mdiArea()->subWindowList())
            if (auto *window = qobject_cast<MdiChildWindow *>(sub->widget()))
                window->closeUnasked();
        test::runDeferredDeletes();
        WindowTest::TearDown();
    }
    int mixingWindows()
    {
        int count = 0;
        for (QMdiSubWindow *sub : mainWindow().mdiArea()->subWindowList())
            count += qobject_cast<TfrmFeedCalc_Child *>(sub->widget()) ? 1 : 0;
        return count;
    }
    QStringList enabledModes(QWidget *w) const
    {
        QStringList enabled;
        for (const QString &name : GetParam().otherModes)
            if (w->findChild<QPushButton *>(name)->isEnabled())
                enabled << name;
        return enabled;
    }
};

TEST_P(NewFeedEntryModesTest, TheMixButtonLeavesTheOtherWaysDisabledAndTheMenuNone)
{
    QWidget *w = GetParam().open(*m_env);
    ASSERT_NE(w, nullptr);
    click(w, "btnNewFeed");
    ASSERT_EQ(enabledModes(w), GetParam().otherModes);
    ASSERT_TRUE(control<QPushButton>(w, "btnFeedMix")->isEnabled());

    click(w, "btnFeedMix");
    EXPECT_EQ(mixingWindows(), 1);
    EXPECT_EQ(enabledModes(w), QStringList());
    EXPECT_TRUE(control<QPushButton>(w, "btnFeedMix")->isEnabled());

    // The menu's mix command offers every way again; so does entering the page.
    control<QAction>(w, "miFeedCalculator")->trigger();
    EXPECT_EQ(mixingWindows(), 1) << "the open mixing window is raised";
    EXPECT_EQ(enabledModes(w), GetParam().otherModes);
    click(w, "btnFeedMix");
    click(w, "btnNewFeed");
    EXPECT_EQ(enabledModes(w), GetParam().otherModes);
}

INSTANTIATE_TEST_SUITE_P(BothWindows, NewFeedEntryModesTest, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<EntryWindow> &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace havrion
