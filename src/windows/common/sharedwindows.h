#pragma once
// The small windows that live for the whole run (progress, one-line text, comment and
// horse picture), each created once, when first asked for, with the main window as their
// parent and the main window's services. The program makes one SharedWindows after its
// main window; the windows of the program reach them through the accessors below.

#include "widgets/windowservices.h"

class QWidget;

namespace havrion {

class TfrmMail;
class TdlgBilde_Hest;
class TfrmEdit;
class TfrmMemo;
class TfrmProgress;
class TfrmTestStringsInListbox;

class SharedWindows {
public:
    // Makes the progress window the program's Progress (the window itself is made at the
    // first job, or when first asked for); the other windows are created (hidden) when
    // first asked for.
    SharedWindows(const WindowServices &services, QWidget *mainWindow);
    // Takes the progress window out of service and frees the windows.
    ~SharedWindows();
    SharedWindows(const SharedWindows &) = delete;
    SharedWindows &operator=(const SharedWindows &) = delete;
};

// True while a SharedWindows exists.
bool HasSharedWindows();
// The shared windows; only while a SharedWindows exists (each made on first use).
TfrmProgress &frmProgress();
TfrmEdit &frmEdit();
TfrmMemo &frmMemo();
TdlgBilde_Hest &dlgBilde_Hest();
// The mail window; it also answers the horses' mail command (through the window manager).
TfrmMail &frmMail();
// The developer's text-list viewer (the horse window's test report).
TfrmTestStringsInListbox &frmTestStringsInListbox();

}  // namespace havrion
