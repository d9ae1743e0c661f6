/*
 * Checks two stages of the program's start: the window that chooses country, energy/protein
 * setting and server, and the creation of the main window around it. The first group opens that
 * window on a hand-built list, drives it from a timer while it is open, then reads its choice or
 * applies one through ApplyGlobalConfigChoice. The second group runs Tmainform::FormCreate against
 * a fake web service, with the server out of reach or with canned replies. Both work on
 * process-wide state such as preferences, the setting in force, the server choice and the shell
 * state, so the fixtures and some tests put it back for whatever runs next.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "foundation/enproobj.h"
#include "foundation/epcalculations.h"
#include "foundation/globalconfig.h"
#include "foundation/nationaltables.h"
#include "foundation/nutrientorganizer.h"
#include "foundation/preferences.h"
#include "foundation/shellstate.h"
#include "foundation/webaddresses.h"
#include "shell/mainwindow.h"
#include "support/fakewebservice.h"
#include "support/localescope.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"
#include "widgets/clicklabel.h"
#include "widgets/radiogroup.h"
#include "windows/settings/frmglobalconfig.h"
#include "windows/support/windowworld.h"

namespace havrion {
namespace {

using test::click;
using test::control;

// Returns a raw heap object; callers here pass it straight to TEnProList::Add and keep no pointer
// of their own.
TEnergyProteinObj *setting(const char *name, int country)
{
    auto *s = new TEnergyProteinObj;
    s->SetNavn(QString::fromUtf8(name));
    s->SetCountryNo(country);
    return s;
}

class GlobalConfigWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // the tables.
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
        // Preferences are one object for the whole process, and an earlier test may have left them
        // in place.
        if (!HasPreferences())
            CreatePreferences();
        // The tests below expect the window to come up on country 31 without picking it
        // themselves.
        preferences().SetGSpraakNr(31);
    }
    void TearDown() override { DiscardPreferences(); }

    // Shows the window; `act` runs while it is open, then the window is left as it is.
    bool show(const std::function<void()> &act)
    {
        // The zero timer is queued first and fires once ShowGlobalConfig runs an event loop, so
        // `act` finds the window open. Capturing by reference works because this call does not
        // return before the window has closed.
        QTimer::singleShot(0, &window, [&] {
            act();
            // Without this, an `act` that leaves the window open would keep ShowGlobalConfig from
            // returning and hang the test.
            if (window.isVisible())
                window.reject();
        });
        return window.ShowGlobalConfig(list, false);
    }

    // Declared before the window, which is built on it; members are destroyed in reverse order, so
    // the messages outlive the window.
    test::ScriptedMessages messages;
    TEnProList list;
    TfrmGlobalConfig window{WindowServices(messages)};
};

TEST_F(GlobalConfigWindow, ACountryWithOneSettingChoosesItWithoutAClick)
{
    list.Add(setting("Dutch", 31));
    list.Add(setting("Norsk", 47));
    const bool ok = show([&] { click(&window, "btnOK"); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(window.choice().country, 31);
    EXPECT_EQ(window.choice().epObjectName, QStringLiteral("Dutch"));
    EXPECT_EQ(control<TRadioGroup>(&window, "rgEPSystems")->itemIndex(), 0);
}

TEST_F(GlobalConfigWindow, ACountryWithoutSettingsIsToldAndGivesNoName)
{
    list.Add(setting("Norsk", 47));
    // OK still succeeds here: the user gets a message, the choice list is hidden and the name
    // stays empty, which ApplyGlobalConfigChoice takes as "keep the setting in force".
    const bool ok = show([&] { click(&window, "btnOK"); });
    EXPECT_TRUE(ok);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("No energy/protein system avalable for selected country")});
    EXPECT_TRUE(control<TRadioGroup>(&window, "rgEPSystems")->isHidden());
    EXPECT_TRUE(window.choice().epObjectName.isEmpty());
}

// The chosen item names every setting whose name it contains; the last in list order wins.
TEST_F(GlobalConfigWindow, ChoosingBetweenSettingsWhoseNamesContainEachOther)
{
    list.Add(setting("Dutch", 31));
    list.Add(setting("Dutch 2", 31));
    show([&] {
        // With two settings for the country nothing is preselected, unlike the case of a single
        // setting, where the index is 0.
        EXPECT_EQ(control<TRadioGroup>(&window, "rgEPSystems")->itemIndex(), -1);
        click(&window, "btnOK");  // none chosen: told, stays open
        EXPECT_TRUE(window.isVisible());
        control<TRadioGroup>(&window, "rgEPSystems")->button(0)->click();
        EXPECT_EQ(window.choice().epObjectName, QStringLiteral("Dutch"));
        control<TRadioGroup>(&window, "rgEPSystems")->button(1)->click();
        EXPECT_EQ(window.choice().epObjectName, QStringLiteral("Dutch 2"));
        click(&window, "btnOK");
    });
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Select energy/protein system, or quit by pressing Cancel")});
    // The same two names in the other order. The text of the "Dutch 2" item contains both "Dutch
    // 2" and "Dutch", and as "Dutch" now comes last in the list, it is the name returned.
    TEnProList reversed;
    reversed.Add(setting("Dutch 2", 31));
    reversed.Add(setting("Dutch", 31));
    EXPECT_EQ(EPObjectNameOfItem(reversed, reversed.Liste()[0]->EPObjectShortDescriptionString()),
              QStringLiteral("Dutch"));
}

TEST_F(GlobalConfigWindow, OkAppliesTheChoiceAndAnEmptyNameKeepsTheSettingInForce)
{
    list.Add(setting("Dutch", 31));
    list.Add(setting("Norsk", 47));
    // PutSettingInForce takes ownership through the unique_ptr, so it gets a copy and the list's
    // own object stays out of it.
    PutSettingInForce(std::unique_ptr<TEnergyProteinObj>(list.Liste()[0]->AutoKopier(nullptr)), 31);
    // The fields are country, setting name, server and the feed-update switch: 1 selects the
    // development server, and true turns the update off.
    ApplyGlobalConfigChoice({47, QStringLiteral("Norsk"), 1, true}, list);
    EXPECT_EQ(preferences().GSpraakNr(), 47);
    EXPECT_EQ(GlobalEPObject()->Navn(), QStringLiteral("Norsk"));
    EXPECT_EQ(ServerChoice(), DevelopmentServer);
    EXPECT_TRUE(preferences().DisableFeedUpdateFromVendrel());
    // The country goes back to 31 with no name given, so "Norsk" must stay in force while the
    // server still changes.
    ApplyGlobalConfigChoice({31, QString(), 0, false}, list);
    EXPECT_EQ(GlobalEPObject()->Navn(), QStringLiteral("Norsk"));
    EXPECT_EQ(ServerChoice(), ProductionServer);
    // TearDown of this fixture discards only the preferences, so the global setting is cleared
    // here.
    SetGlobalEPObject(nullptr);
}

TEST_F(GlobalConfigWindow, CancelGivesFalse)
{
    list.Add(setting("Dutch", 31));
    EXPECT_FALSE(show([&] { click(&window, "btnCancel"); }));
}

// The main window's creation, offline, with real widgets.
class MainWindowStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
        // Clears the preferences both in memory and on disk, so that no values from an earlier
        // test reach FormCreate.
        if (HasPreferences())
            DiscardPreferences();
        QFile::remove(TPreferences::PreferenceFileName());
        ResetShellState();
        WebServiceSettings s = webServiceSettings();
        // Nothing listens on this port, so requests fail and each test starts offline unless it
        // sets another root.
        s.productionRoot = QStringLiteral("http://127.0.0.1:%1/").arg(test::FakeWebService::closedPort());
        setWebServiceSettings(s);
        SetServerChoice(ProductionServer);
    }
    void TearDown() override
    {
        DiscardPreferences();
        SetGlobalEPObject(nullptr);
        SetUserEPCalculation(nullptr);
        GlobalNutrientOrganizer().Clear();
        ResetShellState();
    }

    test::LocaleScope locale{QLocale(QStringLiteral("nl_NL"))};
    test::FakeWebService web;
    // Refers to `web`, so it must be declared after it and is destroyed before it.
    test::UseFakeWebService use{web};
    test::ScriptedMessages messages;
};

TEST_F(MainWindowStart, OfflineStartShowsOneMessageAndAnIdleWindow)
{
    Tmainform w;
    ASSERT_TRUE(w.FormCreate());
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Havrion kon internet niet te bereiken. U zult offline te werken!")});
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Havrion"));
    EXPECT_EQ(w.findChild<QComboBox *>(QStringLiteral("cbLanguage"))->count(), 5);
    EXPECT_EQ(w.findChild<QComboBox *>(QStringLiteral("cbLanguage"))->currentText(), QStringLiteral("NLD"));
    EXPECT_FALSE(w.findChild<QComboBox *>(QStringLiteral("cbLanguage"))->isEnabled());
    // A child widget is never visible while its window is hidden, so the label check below means
    // something only after show().
    w.show();
    EXPECT_FALSE(w.findChild<QLabel *>(QStringLiteral("lblGetNewVersion"))->isVisible());
    EXPECT_FALSE(w.findChild<QAction *>(QStringLiteral("actOpenSource"))->isVisible());
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("lblHavrionVersion"))->text(),
              QStringLiteral("Programma versie:\n2.35"));
    EXPECT_NE(w.openSourceController(), nullptr);
    EXPECT_EQ(shellState().guarantyFeedListName, QStringLiteral("Garantie voeders"));
}

TEST_F(MainWindowStart, OnlineStartShowsTheNewVersionLabel)
{
    WebServiceSettings s = webServiceSettings();
    // Replaces the closed port from SetUp with the fake service; this has to happen before
    // FormCreate makes its requests.
    s.productionRoot = web.rootUrl();
    setWebServiceSettings(s);
    web.setReply(QStringLiteral("/feedanalysis/getall/"), {200, "<FeedAnalyses/>"});
    // The reply gives 2.40 for country 31, newer than the program's own 2.35, so the label appears
    // and ends in " 2.40".
    web.setReply(QStringLiteral("/res/general/havrionversion.txt"), {200, "*31=2.40*"});
    web.setReply(QStringLiteral("/res/havrion_data/resources/opensource.txt"), {200, "[31] Nederland=01/05/2014"});
    Tmainform w;
    ASSERT_TRUE(w.FormCreate());
    w.show();
    EXPECT_TRUE(w.findChild<QLabel *>(QStringLiteral("lblGetNewVersion"))->isVisible());
    EXPECT_TRUE(w.findChild<QLabel *>(QStringLiteral("lblGetNewVersion"))->text().endsWith(QStringLiteral(" 2.40")));
    EXPECT_TRUE(w.findChild<QAction *>(QStringLiteral("actOpenSource"))->isVisible());
    EXPECT_TRUE(w.openSourceDownloadAllowed());
    // Keeps a copy in the resources directory from reaching later tests.
    QFile::remove(TPreferences::ResourcesDirectory() + QStringLiteral("opensource.txt"));
}

// A user listed in the user-overrides file gets the global configuration window; its OK
// puts the chosen country's setting in force.
TEST_F(MainWindowStart, AListedUserChoosesTheSessionsCountryAndSetting)
{
    shellState().userNumber = 12;
    const QString overrides = TPreferences::UserMyDocumentsFolder() + QStringLiteral("UserOverrides.txt");
    // The documents folder exists only once an earlier test in the process has made it.
    ASSERT_TRUE(QDir().mkpath(TPreferences::UserMyDocumentsFolder()));
    ASSERT_TRUE(test::writeFileBytes(overrides, "4123\r\n"));
    // Created ahead of FormCreate so that the name of the last used setting can be stored for it
    // to find.
    CreatePreferences();
    TEnProList shipped;
    EXPECT_TRUE(shipped.LoadFromFile(TPreferences::EnergyProteinListPath()));
    ASSERT_GT(shipped.AntallObjekter(), 0);
    preferences().SetLastGlobalEPObjectName(shipped.Liste()[0]->Navn());
    Tmainform w;
    bool shown = false;
    // Fires inside the event loop of the window that FormCreate opens. `shown` stays false if the
    // window was not visible at that moment, and is checked after FormCreate returns.
    QTimer::singleShot(0, [&] {
        TfrmGlobalConfig &c = w.globalConfigWindow();
        shown = c.isVisible();
        EXPECT_TRUE(control<QComboBox>(&c, "cbFeedServer")->isHidden());
        // After Cancel, the setting named in the preferences, the first of the shipped list, is
        // expected to be in force.
        click(&c, "btnCancel");
    });
    ASSERT_TRUE(w.FormCreate());
    // Removed ahead of the ASSERT below, which would otherwise leave the test with the file still
    // there for later ones.
    QFile::remove(overrides);
    EXPECT_TRUE(shown);
    ASSERT_NE(GlobalEPObject(), nullptr);
    EXPECT_EQ(GlobalEPObject()->Navn(), shipped.Liste()[0]->Navn());
}

// A window inside the main window that is larger than the work area leaves the main
// window's size alone: the work area scrolls to it. Before, the work area took on the
// largest window's minimum size, and the main window grew past a small screen (at the
// start, once the welcome window opened, laid out and painted a second time).
TEST_F(MainWindowStart, ALargeWindowInsideScrollsAndLeavesTheMainWindowsSize)
{
    Tmainform w;
    ASSERT_TRUE(w.FormCreate());
    w.resize(700, 500);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QSize before = w.size();
    auto *mdi = w.findChild<QMdiArea *>(QStringLiteral("mdiArea"));
    ASSERT_NE(mdi, nullptr);
    auto *large = new QWidget;
    large->setMinimumSize(1200, 900);
    // The work area takes ownership of the subwindow and, with it, of the large widget.
    QMdiSubWindow *sub = mdi->addSubWindow(large);
    sub->show();
    // Lets pending layout requests run; without it the size could be compared before the main
    // window had a chance to grow.
    QCoreApplication::processEvents();
    EXPECT_EQ(w.size(), before);
    EXPECT_LT(mdi->minimumSizeHint().width(), 1200);
    EXPECT_GT(mdi->horizontalScrollBar()->maximum(), 0) << "the area scrolls to the part out of sight";
    EXPECT_GT(mdi->verticalScrollBar()->maximum(), 0);
}

}  // namespace
}  // namespace havrion
