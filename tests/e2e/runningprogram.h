#pragma once
// The program as main() runs it, for the tests that walk it through a start, a quit and
// the next start: a fresh documents folder at a fixed time, and the start up to the main loop.

#include <QDir>
#include <QLocale>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "foundation/clock.h"
#include "foundation/preferences.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "platform/fontwarmup.h"
#include "register/modelregister.h"
#include "register/programstart.h"
#include "shell/frmsplash.h"
#include "shell/mainwindow.h"
#include "shell/programblock.h"
#include "support/localescope.h"
#include "support/scriptedmessages.h"
#include "windows/support/windowworld.h"

namespace havrion::test {

// The moment the road is walked.
inline const QDateTime kNow(QDate(2026, 12, 14), QTime(10, 0));

// A test's own run on an empty documents folder at the fixed time, in the given locale
// (Dutch unless said): the clock is the program's until the run ends.
struct FreshRun {
    explicit FreshRun(const QLocale &runLocale = QLocale(QStringLiteral("nl_NL"))) : locale(runLocale)
    {
        setClock(&clock);
        QDir(TPreferences::UserMyDocumentsFolder()).removeRecursively();
    }
    ~FreshRun() { setClock(nullptr); }
    FreshRun(const FreshRun &) = delete;
    FreshRun &operator=(const FreshRun &) = delete;

    LocaleScope locale;
    FixedClock clock{kNow};
    ScriptedMessages messages;
};
using DutchFreshRun = FreshRun;

// The program as main() runs it, up to the main loop: the font configuration's thread, the
// start before any window, the program block, the splash shown and its Start clicked (the
// test's application object is there already; main() makes it after the thread).
class RunningProgram {
public:
    explicit RunningProgram(const QLocale &locale)
    {
        m_ok = BeginProgramStart(locale, userMessages()).ok();
        if (!m_ok)
            return;
        m_block = std::make_unique<ProgramBlock>();
        m_ok = m_block->started();
        if (!m_ok)
            return;
        TfrmSplash &splash = frmSplash();
        splash.show();
        auto *start = splash.findChild<QWidget *>(QStringLiteral("lblStart"));
        m_ok = start != nullptr;
        if (!m_ok)
            return;
        QTest::mouseClick(start, Qt::LeftButton);
        // Back in the main loop, the program handles what the start left for it (the shown
        // windows' first events) before any input of the user.
        QCoreApplication::processEvents();
    }
    // Leaving the main loop, as main() does after it.
    ~RunningProgram()
    {
        const bool started = m_block && m_block->started();
        m_block.reset();
        if (started)
            DestroyPreferences();
        else
            DiscardPreferences();
        EndProgramStart();
    }

    bool ok() const { return m_ok; }
    Tmainform &main() const { return frmMain(); }
    ModelRegister &reg() const { return frmMain().Register(); }

    // "Nieuwe stal" on the tool bar: the stable it made (its window is the active one), or
    // nullptr when none was made.
    TStall *newStable() const
    {
        const qsizetype before = reg().Staller().size();
        QTest::mouseClick(control<QToolButton>(&main(), "btnNewStable"), Qt::LeftButton);
        return reg().Staller().size() == before + 1 ? reg().Staller().last() : nullptr;
    }
    // The stable chosen in the tree and "Nieuw paard" on the tool bar: the horse it made (its
    // window is the active one), or nullptr when none was made.
    THest *newHorse(TStall &stall) const
    {
        const qsizetype before = stall.Hester().size();
        mainTree(&main()).selectObject(&stall);
        QTest::mouseClick(control<QToolButton>(&main(), "btnNewHorse"), Qt::LeftButton);
        return stall.Hester().size() == before + 1 ? stall.Hester().last() : nullptr;
    }

private:
    const FontConfigWarmUp m_fontConfig;  // first, as in main(); waited for last
    bool m_ok = false;
    std::unique_ptr<ProgramBlock> m_block;
};

}  // namespace havrion::test
