#include "shell/programblock.h"

#include <QApplication>
#include <QPointer>

#include <cstdlib>

#include "platform/desktopshell.h"
#include "shell/frmbackupchoice.h"
#include "shell/frmhavriondownload.h"
#include "shell/frmsplash.h"
#include "shell/frmtestxml.h"
#include "shell/mainwindow.h"
#include "shell/shellstyle.h"
#include "windows/common/sharedwindows.h"

namespace havrion {

namespace {

ProgramBlock *g_block = nullptr;
Tmainform *g_main = nullptr;
// The windows of the run after the main window, owned by it. The splash is made with the
// block; the others, hidden until used, when first asked for.
struct RunWindows {
    TfrmSplash *splash = nullptr;
    QPointer<TfrmBackupChoice> backupChoice;
    QPointer<TfrmHavrionDownload> download;
    QPointer<TfrmTestXML> testXml;
};
RunWindows g_windows;

template <typename T>
T &existing(T *window)
{
    if (!g_block || !window)
        std::abort();  // a window asked for outside the program's run
    return *window;
}

template <typename T>
T &madeOnUse(QPointer<T> &window)
{
    if (!g_block || !g_main)
        std::abort();  // a window asked for outside the program's run
    if (!window)
        window = new T(g_main->services(), g_main);
    return *window;
}

}  // namespace

ProgramBlock::ProgramBlock()
{
    g_block = this;
    InstallShellStyle();
    // A link the desktop cannot open is answered by the desktop's warning sound.
    SetBeep([] { QApplication::beep(); });
    m_main = std::make_unique<Tmainform>();
    g_main = m_main.get();
    // The main window's creation runs the start, which may wait for the server (at most its
    // request budget): the start picture shows meanwhile, so the user is never left with
    // nothing on screen. When the start ends the program, nothing more is made.
    {
        const std::unique_ptr<QWidget> picture = TfrmSplash::ShowStartPicture();
        if (!m_main->FormCreate())
            return;
    }
    m_started = true;
    // The splash second; the windows hidden until used are made when first asked for
    // (their accessors below and those of SharedWindows); the windows of later parts of
    // the program join here as they are built.
    g_windows.splash = new TfrmSplash(m_main->services(), m_main.get(), m_main.get());
    m_shared = std::make_unique<SharedWindows>(m_main->services(), m_main.get());
}

ProgramBlock::~ProgramBlock()
{
    m_shared.reset();
    g_windows = RunWindows();  // freed with the main window
    g_main = nullptr;
    m_main.reset();
    SetBeep({});
    g_block = nullptr;
}

bool HasProgramBlock() { return g_block != nullptr; }
Tmainform &frmMain() { return existing(g_main); }
TfrmSplash &frmSplash() { return existing(g_windows.splash); }
TfrmBackupChoice &frmBackupChoice() { return madeOnUse(g_windows.backupChoice); }
TfrmHavrionDownload &frmHavrionDownload() { return madeOnUse(g_windows.download); }
TfrmTestXML &frmTestXML() { return madeOnUse(g_windows.testXml); }

}  // namespace havrion
