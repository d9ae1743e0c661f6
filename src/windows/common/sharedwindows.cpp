#include "windows/common/sharedwindows.h"

#include <QPointer>
#include <cstdlib>

#include "horses/hest.h"
#include "windows/common/dlgbildehest.h"
#include "windows/common/frmedit.h"
#include "windows/common/frmmemo.h"
#include "windows/common/frmprogress.h"
#include "windows/common/infochild.h"
#include "windows/mail/frmmail.h"

namespace havrion {
namespace {

struct Windows {
    QPointer<TfrmProgress> progress;
    QPointer<TfrmEdit> edit;
    QPointer<TfrmMemo> memo;
    QPointer<TdlgBilde_Hest> picture;
    QPointer<TfrmMail> mail;
};

Windows *g_windows = nullptr;

template <typename T>
T &existing(const QPointer<T> &window)
{
    if (!g_windows || !window)
        std::abort();  // a window asked for outside the program's run
    return *window;
}

}  // namespace

SharedWindows::SharedWindows(QWidget *mainWindow)
{
    g_windows = new Windows;
    g_windows->progress = new TfrmProgress(mainWindow);
    g_windows->edit = new TfrmEdit(mainWindow);
    g_windows->memo = new TfrmMemo(mainWindow);
    g_windows->picture = new TdlgBilde_Hest(mainWindow);
    g_windows->mail = new TfrmMail(mainWindow);
    HorseWindowHooks hooks = horseWindowHooks();
    hooks.horseMail = [](THest &horse, const QString &attachFile) {
        if (g_windows && g_windows->mail)
            g_windows->mail->Horsemail(&horse, attachFile);
    };
    SetHorseWindowHooks(hooks);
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
    HorseWindowHooks hooks = horseWindowHooks();
    hooks.horseMail = nullptr;
    SetHorseWindowHooks(hooks);
    delete g_windows;
    g_windows = nullptr;
}

bool HasSharedWindows() { return g_windows != nullptr; }
TfrmProgress &frmProgress() { return existing(g_windows ? g_windows->progress : QPointer<TfrmProgress>()); }
TfrmEdit &frmEdit() { return existing(g_windows ? g_windows->edit : QPointer<TfrmEdit>()); }
TfrmMemo &frmMemo() { return existing(g_windows ? g_windows->memo : QPointer<TfrmMemo>()); }
TdlgBilde_Hest &dlgBilde_Hest() { return existing(g_windows ? g_windows->picture : QPointer<TdlgBilde_Hest>()); }
TfrmMail &frmMail() { return existing(g_windows ? g_windows->mail : QPointer<TfrmMail>()); }

}  // namespace havrion
