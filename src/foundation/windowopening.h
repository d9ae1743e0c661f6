#pragma once
// The program's windows as the model sees them: one WindowOpening, which the GUI installs
// once at start (its window manager). The model's own window functions
// (THest::OpprettfrmHorseInfo, TStall::OpprettfrmStallChild, TForListe::OpprettfrmForListeChild,
// TStable::ShowfrmStableInfo, THorse::InitfrmHorseScreen, ...) are one-line calls into it.
// The model never holds a window and never calls into one: an open window listens to its
// object's signals. With none installed (the core's tests, a tool) no window opens.

#include <QString>

class QObject;

namespace havrion {

// Which of an object's windows: its own window, a feed list's feed-mixing window, or an
// XML horse's control-data window.
// Own: an object's own window. The register has three windows of its own besides: the find
// window, the welcome window and, in a shop run, the customer start window.
enum class WindowKind { Own, FeedMix, ControlData, Find, Welcome, ShopStart };

class WindowOpening {
public:
    virtual ~WindowOpening() = default;
    // Raises the object's open window of that kind, or makes and shows it; the window, or
    // nullptr when the program has no such window.
    virtual QObject *openWindow(QObject &object, WindowKind kind) = 0;
    // The object's open window of that kind, nullptr when none.
    virtual QObject *openedWindow(const QObject &object, WindowKind kind) const = 0;
    // True when the program has a window of that kind for the object.
    virtual bool hasWindow(const QObject &object, WindowKind kind) const = 0;
    // Closes the object's open windows without the close question (the object is being
    // deleted, or has just been saved).
    virtual void closeWindows(const QObject &object) = 0;
    // Opens the mail window for the object (a horse or a stable) with an attachment (may be
    // empty); false when the program has none for it. hasMail: the program has a mail window.
    virtual bool openMail(QObject &object, const QString &attachment) = 0;
    virtual bool hasMail() const = 0;
};

// The installed window opening; nullptr when none. Installing replaces the one in force.
void SetWindowOpening(WindowOpening *opening);
WindowOpening *windowOpening();

// The calls the model makes; each does nothing (nullptr, false) without a window opening.
QObject *OpenWindow(QObject &object, WindowKind kind = WindowKind::Own);
QObject *OpenedWindow(const QObject &object, WindowKind kind = WindowKind::Own);
// True when the object's window is open or can be opened.
bool CanOpenWindow(const QObject &object, WindowKind kind = WindowKind::Own);
void CloseWindows(const QObject &object);
// The mail window opens only where it is allowed (MailWindowAllowed: not for a shop's customer).
bool OpenMail(QObject &object, const QString &attachment = QString());
bool CanOpenMail();

// The question a window asks when it closes over a changed object:
// "<name>: Opslaan bijgewerkte informatie?".
QString CloseQuestionText(const QString &objectName);

}  // namespace havrion
