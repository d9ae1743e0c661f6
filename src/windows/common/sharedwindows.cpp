#include "windows/common/sharedwindows.h"

#include <QPointer>
#include <cstdlib>

#include "windows/common/dlgbilde_hest.h"
#include "windows/common/frmedit.h"
#include "windows/common/frmmail.h"
#include "windows/common/frmmemo.h"
#include "windows/common/frmprogress.h"
#include "windows/common/info_child.h"

namespace havrion {
namespace {

struct Windows {
    QWidget *main = nullptr;
    QPointer<TfrmProgress> progress;
    QPointer<TfrmEdit> edit;
    QPointer<TfrmMemo> memo;
    QPointer<TdlgBilde_Hest> picture;
    QPointer<TfrmMail> mail;
};

Windows *g_windows = nullptr;

// The window, made (hidden, with the main window as parent) the first time it is asked for.
template <typename T>
T &window(QPointer<T> Windows::*which)
{
    if (!g_windows)
        std::abort();  // a window asked for outside the program's run
    QPointer<T> &window = g_windows->*which;
    if (!window)
        window = new T(g_windows->main);
    return *window;
}

}  // namespace

SharedWindows::SharedWindows(QWidget *mainWindow)
{
    g_windows = new Windows;
    g_windows->main = mainWindow;
    // The progress window serves the program's Progress from the start; the others are
    // made when first asked for.
    g_windows->progress = new TfrmProgress(mainWindow);
    setProgress(g_windows->progress);
    SetViewerOwner(mainWindow);
}

SharedWindows::~SharedWindows()
{
    if (g_windows->progress && &progress() == g_windows->progress.data())
        setProgress(nullptr);
    delete g_windows->progress.data();
    delete g_windows->edit.data();
    delete g_windows->memo.data();
    delete g_windows->picture.data();
    delete g_windows->mail.data();
    delete g_windows;
    g_windows = nullptr;
}

bool HasSharedWindows() { return g_windows != nullptr; }
TfrmProgress &frmProgress() { return window(&Windows::progress); }
TfrmEdit &frmEdit() { return window(&Windows::edit); }
TfrmMemo &frmMemo() { return window(&Windows::memo); }
TdlgBilde_Hest &dlgBilde_Hest() { return window(&Windows::picture); }
TfrmMail &frmMail() { return window(&Windows::mail); }

}  // namespace havrion
