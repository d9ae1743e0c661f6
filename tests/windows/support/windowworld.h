#pragma once
// The world of the window tests and the screenshots: the program started as main() starts
// it (Dutch national tables, the shipped data tree) over a temporary save folder with the
// stable "Stal A" (its feed list of three feeds and the horses "Blesen" and "Tinka") and
// the feed list "Winterrantsoen" in the feeds folder, with a fixed clock, scripted user
// messages, and the main window with the shared small windows.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/clock.h"
#include "foundation/enproobj.h"
#include "foundation/nationaltables.h"
#include "foundation/nutrientorganizer.h"
#include "foundation/preferences.h"
#include "foundation/vekt.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "register/modelregister.h"
#include "register/programstart.h"
#include "shell/maintree.h"
#include "shell/mainwindow.h"
#include "support/localescope.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"
#include "windows/common/sharedwindows.h"

namespace havrion::test {

// The moment every window test and picture sees as now.
inline QDateTime windowWorldNow() { return QDateTime(QDate(2026, 12, 13), QTime(9, 0)); }

struct FeedRow {
    const char *name;
    int category;
    double dryMatter;
    double price;
    double kg;
    double energy, protein, calcium, phosphorus, sodium, potassium;
};

inline TFor *makeWorldFeed(const FeedRow &s)
{
    auto *f = new TFor;
    f->SetFornavn(QString::fromUtf8(s.name));
    f->SetFortype(s.category);
    // The user's own feed, as every way of making one names it: the tree shows it under the
    // own feeds' brand.
    f->SetBrand(MyFeedBrand);
    f->SetTorrStoff(s.dryMatter);
    f->SetPris(s.price);
    f->SetNutrientValue(QStringLiteral("Energy"), s.energy);
    f->SetNutrientValue(QStringLiteral("Protein"), s.protein);
    f->SetNutrientValue(QStringLiteral("Calcium"), s.calcium);
    f->SetNutrientValue(QStringLiteral("Phosphorus"), s.phosphorus);
    f->SetNutrientValue(QStringLiteral("Sodium"), s.sodium);
    f->SetNutrientValue(QStringLiteral("Potassium"), s.potassium);
    f->SetValgt(s.kg > 0);
    f->SetTildeltKg(s.kg);
    return f;
}

// Feeds of the world: roughage, concentrate, minerals.
inline const FeedRow kWorldFeeds[] = {
    {"Weidehooi", 1, 86.0, 0.18, 8.0, 0.42, 55.0, 3.5, 2.2, 0.4, 18.0},
    {"Haver", 8, 88.0, 0.35, 1.5, 0.78, 95.0, 0.9, 3.4, 0.2, 4.5},
    {"Mineralenmix", 9, 95.0, 2.40, 0.1, 0.0, 0.0, 120.0, 60.0, 80.0, 0.0},
};

// The stable, its horses and the loose feed list of the world, as the program's start
// loaded them from the save folder into the main window's register.
struct SaveFolderWorld {
    QString saveFolder;
    TStall *stall = nullptr;
    QList<THest *> horses;  // owned by the stable
    TForListe *feedList = nullptr;

    THest *horse(const QString &name) const
    {
        for (THest *h : horses)
            if (h->Navn() == name)
                return h;
        return nullptr;
    }
};

// Writes the world's stable with its horses and the loose feed list into the save folder
// and the feeds folder; the objects are freed again, the program's start reads the files.
inline void writeSaveFolder()
{
    TStall stall;
    stall.SetstallNavn(QStringLiteral("Stal A"));
    stall.SetStallEier(QStringLiteral("J. de Vries"));
    for (const FeedRow &s : kWorldFeeds)
        stall.ForListe()->Add(makeWorldFeed(s));
    EXPECT_TRUE(stall.LagreStallen());
    const struct {
        const char *name;
        int years;
        double weight;
    } horses[] = {{"Blesen", 8, 520.0}, {"Tinka", 14, 465.0}};
    for (const auto &h : horses) {
        THest *horse = stall.AddHest(new THest);
        horse->SetNavn(QString::fromUtf8(h.name));
        horse->SetFodselsdato(clock().today().addYears(-h.years));
        horse->VektListe()->Add(clock().today(), h.weight);
        for (const FeedRow &s : kWorldFeeds)
            horse->ForListe()->Add(makeWorldFeed(s));
        horse->Beregnbehov();
        horse->Beregnresultat();
        EXPECT_TRUE(horse->LagrehestiStallen());
    }
    TForListe feedList;
    feedList.SetForlisteNavn(QStringLiteral("Winterrantsoen"));
    for (const FeedRow &s : kWorldFeeds)
        feedList.Add(makeWorldFeed(s));
    EXPECT_TRUE(feedList.writeToFile(feedList.GenerateDefaultFileName()));
}

// The world's objects in the register the start filled.
inline std::unique_ptr<SaveFolderWorld> findSaveFolderWorld(const ModelRegister &reg)
{
    auto world = std::make_unique<SaveFolderWorld>();
    world->saveFolder = preferences().ActiveSaveDirectory();
    world->stall = reg.LeverStallNode(QStringLiteral("Stal A"));
    if (world->stall)
        world->horses = world->stall->Hester();
    world->feedList = qobject_cast<TForListe *>(reg.LeverForlisteNode(QStringLiteral("Winterrantsoen")));
    return world;
}

// The program as its start leaves it, over the world's save folder in a fresh folder
// below `root`: the same start routine as main() (national tables of the locale, the main
// window's creation with the shipped data tree, the splash's Start loading the save
// folder), off-line by the shipped server settings; the test data is only the save
// folder's contents, a fixed clock and scripted user messages.
class WindowWorld {
public:
    explicit WindowWorld(const QString &root, const QLocale &locale = QLocale(QStringLiteral("nl_NL")))
        : m_locale(locale), m_startLocale(locale), m_clock(windowWorldNow())
    {
        setClock(&m_clock);
        m_save = root + QStringLiteral("/save/");
        QDir(m_save).removeRecursively();
        QDir().mkpath(m_save);
        start(true);
    }
    ~WindowWorld()
    {
        quit();
        setClock(nullptr);
    }

    // Quits the program and starts it again over the same save folder, as the user does:
    // what the first run saved is all the second one finds. False when the start failed.
    bool restart()
    {
        quit();
        start(false);
        return m_ok;
    }

    bool ok() const { return m_ok; }
    MainWindow &mainWindow() const { return *m_main; }
    SaveFolderWorld &world() const { return *m_world; }
    const QString &saveFolder() const { return m_save; }
    ScriptedMessages &messages() { return m_messages; }
    // What the program gives its windows (the world's scripted messages among them); a
    // window or dialog a test makes by itself is given these.
    WindowServices services() const { return m_main->services(); }
    FixedClock &fixedClock() { return m_clock; }

private:
    void start(bool writeFolder)
    {
        m_ok = BeginProgramStart(m_startLocale, m_messages).ok();
        // The save folder lies in the test's own folder.
        if (!HasPreferences())
            CreatePreferences();
        preferences().SetActiveSaveDirectory(m_save);
        // The world's user has ticked "do not show" on the welcome window (a stored
        // preference), so the windows a test opens are the only ones in the MDI area.
        preferences().SetShowWelcomeScreen(false);
        m_main = std::make_unique<MainWindow>();
        m_ok = m_ok && m_main->FormCreate();
        if (!m_ok)
            return;
        if (writeFolder)
            writeSaveFolder();
        m_shared = std::make_unique<SharedWindows>(m_main->services(), m_main.get());
        m_main->InitialiserMain2();
        m_world = findSaveFolderWorld(m_main->Register());
        m_ok = m_world->stall && m_world->horses.size() == 2 && m_world->feedList;
    }
    void quit()
    {
        m_shared.reset();
        m_main.reset();
        m_world.reset();
        DestroyPreferences();
        EndProgramStart();
    }

    ScriptedMessages m_messages;
    LocaleScope m_locale;
    QLocale m_startLocale;
    FixedClock m_clock;
    bool m_ok = false;
    QString m_save;
    std::unique_ptr<SaveFolderWorld> m_world;
    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<SharedWindows> m_shared;
};

// A control of a window by its objectName (a failure when there is none).
template <typename T>
T *control(const QObject *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The main window's tree tvAll.
inline MainTree &mainTree(const QObject *mainWindow) { return *control<MainTree>(mainWindow, "tvAll"); }

// Clicks the button of that objectName.
inline void click(const QObject *window, const char *name)
{
    if (auto *b = control<QAbstractButton>(window, name))
        QTest::mouseClick(b, Qt::LeftButton);
}

// Runs the deletions that closed windows asked for.
inline void runDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// True when the page's tab is shown in its page control.
inline bool tabShown(QWidget *page)
{
    auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget());
    return tabs && tabs->isTabVisible(tabs->indexOf(page));
}

// Types the text over a line edit's text and ends the editing with Enter, as the user does.
inline void enterText(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// While it lives, the program's temporary folder cannot be made: a file stands where the
// folder belongs (the folder waits beside it), so no page can be written there.
class TemporaryFolderBlocked {
public:
    TemporaryFolderBlocked()
        : m_folder(TPreferences::RootFolder() + QStringLiteral("temp")), m_aside(m_folder + QStringLiteral(".aside"))
    {
        m_moved = QDir().rename(m_folder, m_aside);
        EXPECT_TRUE(writeFileBytes(m_folder, "no folder"));
    }
    ~TemporaryFolderBlocked()
    {
        QFile::remove(m_folder);
        if (m_moved)
            QDir().rename(m_aside, m_folder);
    }
    TemporaryFolderBlocked(const TemporaryFolderBlocked &) = delete;
    TemporaryFolderBlocked &operator=(const TemporaryFolderBlocked &) = delete;

private:
    QString m_folder;
    QString m_aside;
    bool m_moved = false;
};

// A window test: the world in a fresh folder per test.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static int run = 0;
        m_env = std::make_unique<WindowWorld>(testRoot() + QStringLiteral("/windowtest%1").arg(++run));
        ASSERT_TRUE(m_env->ok());
    }
    void TearDown() override { m_env.reset(); }

    MainWindow &mainWindow() { return m_env->mainWindow(); }
    SaveFolderWorld &world() { return m_env->world(); }
    ScriptedMessages &messages() { return m_env->messages(); }
    WindowServices services() const { return m_env->services(); }
    MainWindow &form() const { return m_env->mainWindow(); }
    ModelRegister &reg() const { return form().Register(); }

    std::unique_ptr<WindowWorld> m_env;
};

// A window test with a second scripted messages object that is not the program's: a window
// given WindowServices(given()) must tell the user through it, and the installed (the
// world's) messages must hear nothing.
class GivenMessagesWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Made after the world's, these messages install themselves; the world's are put back.
        m_given = std::make_unique<ScriptedMessages>();
        setUserMessages(&messages());
    }
    void TearDown() override
    {
        m_given.reset();
        setUserMessages(&messages());
        WindowTest::TearDown();
    }
    ScriptedMessages &given() { return *m_given; }

    std::unique_ptr<ScriptedMessages> m_given;
};

}  // namespace havrion::test
