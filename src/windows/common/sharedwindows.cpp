#include "windows/common/sharedwindows.h"

#include <QPointer>
#include <cstdlib>
#include <type_traits>

#include "windows/common/dlgbilde_hest.h"
#include "windows/common/frmedit.h"
#include "windows/common/frmmail.h"
#include "windows/common/frmmemo.h"
#include "windows/common/frmprogress.h"
#include "windows/feeds/frmteststringsinlistbox.h"

namespace havrion {
namespace {

// The program's Progress until the progress window exists: the first job makes the window,
// which from then on is the program's Progress itself. Most starts run no long job, and a
// dismiss with no window made has nothing to close.
class ProgressOnFirstUse final : public Progress {
public:
    void start(const QString &caption, int maximum) override { frmProgress().start(caption, maximum); }
    void step(const QString &line) override { frmProgress().step(line); }
    void finish() override { frmProgress().finish(); }
    void dismiss() override;
    void offerCancel() override { frmProgress().offerCancel(); }
    bool cancelRequested() override { return frmProgress().cancelRequested(); }
};

struct Windows {
    explicit Windows(const WindowServices &services) : services(services) {}
    WindowServices services;
    QPointer<QWidget> main;
    ProgressOnFirstUse firstUse;
    QPointer<TfrmProgress> progress;
    QPointer<TfrmEdit> edit;
    QPointer<TfrmMemo> memo;
    QPointer<TdlgBilde_Hest> picture;
    QPointer<TfrmMail> mail;
    QPointer<TfrmTestStringsInListbox> testStrings;
};

Windows *g_windows = nullptr;

// The window, made (hidden, with the main window as parent) the first time it is asked for.
template <typename T>
T &window(QPointer<T> Windows::*which)
{
    if (!g_windows)
        std::abort();  // a window asked for outside the program's run
    QPointer<T> &window = g_windows->*which;
    if (!window) {
        if constexpr (std::is_constructible_v<T, const WindowServices &, QWidget *>)
            window = new T(g_windows->services, g_windows->main);
        else
            window = new T(g_windows->main);
    }
    return *window;
}

void ProgressOnFirstUse::dismiss()
{
    if (g_windows && g_windows->progress)
        g_windows->progress->dismiss();
}

}  // namespace

SharedWindows::SharedWindows(const WindowServices &services, QWidget *mainWindow)
{
    g_windows = new Windows(services);
    g_windows->main = mainWindow;
    // The progress window serves the program's Progress from its first job on; every window
    // is made when first asked for.
    setProgress(&g_windows->firstUse);
}

SharedWindows::~SharedWindows()
{
    if (&progress() == &g_windows->firstUse ||
        (g_windows->progress && &progress() == g_windows->progress.data()))
        setProgress(nullptr);
    delete g_windows->progress.data();
    delete g_windows->edit.data();
    delete g_windows->memo.data();
    delete g_windows->picture.data();
    delete g_windows->mail.data();
    delete g_windows->testStrings.data();
    delete g_windows;
    g_windows = nullptr;
}

bool HasSharedWindows() { return g_windows != nullptr; }
TfrmProgress &frmProgress()
{
    const bool existed = g_windows && g_windows->progress;
    TfrmProgress &progressWindow = window(&Windows::progress);
    // Made now, it takes over from the stand-in as the program's Progress.
    if (!existed && &progress() == &g_windows->firstUse)
        setProgress(&progressWindow);
    return progressWindow;
}
TfrmEdit &frmEdit() { return window(&Windows::edit); }
TfrmMemo &frmMemo() { return window(&Windows::memo); }
TdlgBilde_Hest &dlgBilde_Hest() { return window(&Windows::picture); }
TfrmMail &frmMail() { return window(&Windows::mail); }
TfrmTestStringsInListbox &frmTestStringsInListbox() { return window(&Windows::testStrings); }

}  // namespace havrion
