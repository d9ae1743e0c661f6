#include <QApplication>
#include <QLocale>
#include <QTimer>

#include "foundation/foundationtexts.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/programversion.h"
#include "foundation/shopmode.h"
#include "platform/fontwarmup.h"
#include "platform/processstart.h"
#include "platform/terminationrequest.h"
#include "register/programstart.h"
#include "register/startswitch.h"

#include "shell/closewhenfree.h"
#include "shell/frmsplash.h"
#include "shell/mainwindow.h"
#include "shell/messageboxes.h"
#include "shell/programblock.h"

int main(int argc, char *argv[])
{
    havrion::PrepareProcess();
    // Loads the font configuration beside the application object and the start files.
    const havrion::FontConfigWarmUp fontConfig;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("havrion"));
    QApplication::setApplicationDisplayName(havrion::foundationtexts::ProductName);
    QApplication::setApplicationVersion(havrion::ProgramVersionText());
    // "--shop": the run is a shop's (one flag for the whole program).
    havrion::SetShopMode(havrion::ShopModeRequested(QCoreApplication::arguments()));

    havrion::MessageBoxes messages;
    havrion::setUserMessages(&messages);

    // SIGTERM, SIGHUP and SIGINT close the program as its close box does: the main window
    // asks about unsaved changes and the preferences are written. Before the main window
    // shows, the run ends: a box the start shows closes as its Escape closes it, the start
    // shows no further box and goes no further than its end, and the run then ends with
    // the close's writing of the preferences.
    // A further signal while that close runs (a box of it up: a file it cannot write) ends
    // the run there, as the close would have ended it without the box: the box closes as its
    // Escape closes it, the close shows no further box, and the run ends.
    bool endedDuringStart = false;
    bool closeRunning = false;
    const havrion::TerminationRequest termination;
    QObject::connect(&termination, &havrion::TerminationRequest::requested, &app,
                     [&endedDuringStart, &closeRunning, &messages] {
                         if (!closeRunning && havrion::HasProgramBlock() && havrion::frmMain().isVisible()) {
                             // The close waits for the window in front to end; the main window may be gone by then.
                             havrion::CloseWhenFree([&closeRunning] {
                                 if (!havrion::HasProgramBlock())
                                     return;
                                 closeRunning = true;
                                 havrion::frmMain().CloseAsTheSystemAsks();
                                 closeRunning = false;
                             });
                             return;
                         }
                         endedDuringStart = true;
                         messages.closeBoxes();
                         QCoreApplication::quit();
                     });

    // The national language tables come first: without the national file the
    // program ends before any window exists or any file is written.
    const havrion::Outcome national = havrion::BeginProgramStart(QLocale::system(), messages);
    if (!national) {
        messages.warning(national.error());
        havrion::setUserMessages(nullptr);
        return 1;
    }

    int rc = 0;
    bool started = false;
    {
        // The main window's creation reads the override file and creates the preferences.
        const havrion::ProgramBlock block;
        started = block.started();
        if (started && !endedDuringStart) {
            messages.setParent(&havrion::frmMain());
            // The splash shows first; its Start shows the main window and runs the start
            // command, its Sluiten ends the program.
            havrion::TfrmSplash &splash = havrion::frmSplash();
            QObject::connect(&splash, &havrion::TfrmSplash::closeRequested, &app, &QApplication::quit);
            if (havrion::StartAtOnceRequested(QCoreApplication::arguments()))
                QTimer::singleShot(0, &splash, &havrion::TfrmSplash::StartMainForm);
            else
                splash.show();
            rc = QApplication::exec();
            messages.setParent(nullptr);
        }
    }
    if (started) {
        // Writes the preferences file.
        if (const havrion::Outcome written = havrion::ClosePreferences(); !written)
            messages.error(written.error());
    } else
        havrion::DiscardPreferences();  // a start that ended early writes nothing
    havrion::EndProgramStart();
    havrion::setUserMessages(nullptr);
    return rc;
}
