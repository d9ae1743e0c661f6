#include "shell/programblock.h"

#include <cstdlib>

#include "shell/mainwindow.h"
#include "windows/common/sharedwindows.h"
#include "windows/horse/horsewindowmanager.h"

namespace havrion {

namespace {

ProgramBlock *g_block = nullptr;
Tmainform *g_main = nullptr;

template <typename T>
T &existing(T *window)
{
    if (!g_block || !window)
        std::abort();  // a window asked for outside the program's run
    return *window;
}

}  // namespace

ProgramBlock::ProgramBlock()
{
    g_block = this;
    m_main = std::make_unique<Tmainform>();
    g_main = m_main.get();
    // The main window's creation runs the start; when it ends the program, nothing more is made.
    if (!m_main->FormCreate())
        return;
    InstallHorseWindows(m_main->mdiArea());
    m_started = true;
    m_shared = std::make_unique<SharedWindows>(m_main.get());
}

ProgramBlock::~ProgramBlock()
{
    m_shared.reset();
    g_main = nullptr;
    m_main.reset();
    g_block = nullptr;
}

bool HasProgramBlock() { return g_block != nullptr; }
Tmainform &frmMain() { return existing(g_main); }

}  // namespace havrion
