#pragma once
// MdiChildWindow: the base of every window the program shows as a child of the main
// window's MDI area over one model object (a horse, a feed list, ...). It captions, raises
// and places the window, closes its MDI frame, asks the close question by its object's
// modified state and coalesces refreshes. The window manager (widgets/windowmanager.h)
// makes, raises and forgets these windows.
//
// A window derived from it:
//   - holds its form as a private std::unique_ptr<Ui::...> and its object as a private
//     QPointer, and shows no widget or state publicly;
//   - gets what it needs of the program (messages, the window manager, shared dialogs)
//     through a small services struct given to its constructor;
//   - connects its object's changed() (and the object's other signals) to requestRefresh():
//     every change made in one go leads to one refresh(), from a zero-time single-shot timer;
//   - gives the close question its three answers (isModified, saveOnClose, discardOnClose).

#include <QString>
#include <QWidget>

#include "widgets/windowservices.h"

class QMdiSubWindow;

namespace havrion {

class MdiChildWindow : public QWidget {
    Q_OBJECT
public:
    explicit MdiChildWindow(const WindowServices &services, QWidget *parent = nullptr);
    ~MdiChildWindow() override;

    // The program's messages, settings and window manager, as the window was given them.
    const WindowServices &services() const { return m_services; }

    // The model object the window shows; nullptr once it is gone.
    virtual QObject *modelObject() const = 0;
    // Runs once when the window is first shown (also when the manager asks for it first).
    void ensureShown();
    // The window manager's steps: the window was made and shown (it captions itself, takes
    // its place and starts the editing of its object), and its MDI frame became the
    // active one.
    virtual void opened() {}
    virtual void activated() {}
    // The size the window's MDI frame opens at, given the size of its area; an invalid size
    // (the default) leaves the frame at its size hint. The manager sets it before the frame
    // shows, so that the area places the frame at its final size and it is laid out once.
    virtual QSize openingFrameSize(const QSize &area) const
    {
        Q_UNUSED(area);
        return {};
    }
    // The window was asked for again while open (a second double click on its object):
    // after it was raised. A window that fills itself anew then does it here.
    virtual void reopened() {}

    void setCaption(const QString &caption);
    // Raises the window (its MDI frame) above the others and makes it the active one.
    void bringToFront();
    // Places the window (its MDI frame) at the top left of its area.
    void placeAtTopLeft();
    // The window's MDI frame; nullptr when the window stands alone.
    QMdiSubWindow *mdiFrame() const;
    // Closes the window's MDI frame, or the window itself when it has none (the close
    // button's and the close command's step); the close question is asked.
    void closeFrame();
    // Closes the window without the close question: its object is being deleted or was
    // saved just now. The window touches its object no more.
    void closeUnasked();
    // True once the close question was asked (whatever the answer): the program's close
    // asks no second question for the window's object.
    bool closeQuestionAsked() const { return m_asked; }
    // What the window still holds unstored (an editor left open) reaches its object, as it
    // does before the close question: the main window's save of the open windows asks it.
    void finishEditing() { prepareClose(); }

signals:
    // The window has closed (after its close question was answered).
    void windowClosed();

protected:
    // The first show's step (fills the controls from the object).
    virtual void firstShow() {}
    // Asks for a refresh(); several requests before the event loop runs give one.
    void requestRefresh();
    // Refreshes the controls from the object.
    virtual void refresh() {}

    // ---- The close question ---------------------------------------------------------------
    // Before the question: the window copies its edit fields into its object.
    virtual void prepareClose() {}
    // True when the object differs from its state at the window's start (its checksum).
    virtual bool isModified() const = 0;
    // The name the question starts with ("<name>: Opslaan bijgewerkte informatie?").
    virtual QString closeQuestionName() const = 0;
    // Yes: saves the object; false keeps the window open, so nothing is lost.
    virtual bool saveOnClose() = 0;
    // No: drops the changes.
    virtual void discardOnClose() {}
    // After the question, when the window closes (also when closed unasked).
    virtual void windowClosing() {}
    // True while the window closes unasked (closeUnasked).
    bool closingUnasked() const { return m_unasked; }

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The close question asked for the window's object; false when the window stays open.
    bool mayClose();

    WindowServices m_services;
    bool m_shown = false;
    bool m_unasked = false;
    bool m_asked = false;
    bool m_closed = false;
    bool m_refreshPending = false;
};

}  // namespace havrion
