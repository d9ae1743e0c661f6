#include "widgets/mdichildwindow.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include "foundation/unstoredchanges.h"
#include "foundation/showntext.h"
#include "foundation/usermessages.h"
#include "foundation/windowopening.h"
#include "widgets/windowplacement.h"

namespace havrion {

MdiChildWindow::MdiChildWindow(const WindowServices &services, QWidget *parent)
    : QWidget(parent), m_services(services)
{
}

MdiChildWindow::~MdiChildWindow() = default;

void MdiChildWindow::ensureShown()
{
    if (m_shown || !modelObject())
        return;
    m_shown = true;
    firstShow();
}

void MdiChildWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    ensureShown();
}

void MdiChildWindow::setCaption(const QString &caption) { setWindowTitle(ShownText(caption)); }

QMdiSubWindow *MdiChildWindow::mdiFrame() const { return qobject_cast<QMdiSubWindow *>(parentWidget()); }

void MdiChildWindow::bringToFront()
{
    if (QMdiSubWindow *sub = mdiFrame()) {
        sub->showNormal();
        if (QMdiArea *area = sub->mdiArea())
            area->setActiveSubWindow(sub);
        sub->raise();
    } else {
        showNormal();
        raise();
        activateWindow();
    }
}

void MdiChildWindow::placeAtTopLeft() { PlaceAtTopLeft(this); }

void MdiChildWindow::closeFrame()
{
    if (QMdiSubWindow *sub = mdiFrame())
        sub->close();
    else
        close();
}

void MdiChildWindow::closeUnasked()
{
    m_unasked = true;
    if (QMdiSubWindow *sub = mdiFrame()) {
        sub->close();
    } else {
        setAttribute(Qt::WA_DeleteOnClose);
        close();
    }
}

void MdiChildWindow::requestRefresh()
{
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QTimer::singleShot(0, this, [this] {
        m_refreshPending = false;
        if (modelObject() && !m_closed)
            refresh();
    });
}

bool MdiChildWindow::mayClose()
{
    m_asked = false;  // only the answer of this close counts
    if (m_unasked || !modelObject())
        return true;
    prepareClose();
    if (!isModified())
        return true;
    m_asked = true;
    switch (m_services.messages().question(CloseQuestionText(closeQuestionName()), true)) {
    case UserMessages::Answer::Yes: return saveOnClose();
    case UserMessages::Answer::No:
        discardOnClose();
        // The change is dropped: the program's close need not ask for it again.
        if (const QObject *object = modelObject())
            NoteStoredChange(*object);
        return true;
    default: return false;
    }
}

void MdiChildWindow::closeEvent(QCloseEvent *event)
{
    if (m_closed) {
        event->accept();
        return;
    }
    if (!mayClose()) {
        event->ignore();
        return;
    }
    m_closed = true;
    windowClosing();
    event->accept();
    emit windowClosed();
}

}  // namespace havrion
