#include "widgets/windowmanager.h"

#include <algorithm>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include "widgets/mdichildwindow.h"
#include "widgets/windowplacement.h"

namespace havrion {

WindowManager::WindowManager(QMdiArea *area, const WindowServices &services, QObject *parent)
    : QObject(parent), m_area(area), m_services(services)
{
    if (m_area)
        connect(m_area, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow *sub) {
            if (auto *window = sub ? qobject_cast<MdiChildWindow *>(sub->widget()) : nullptr)
                window->activated();
        });
}

WindowManager::~WindowManager()
{
    if (m_installed && windowOpening() == this)
        SetWindowOpening(m_before);
}

QMdiArea *WindowManager::mdiArea() const { return m_area; }

void WindowManager::install()
{
    if (m_installed)
        return;
    m_before = windowOpening();
    m_installed = true;
    SetWindowOpening(this);
}

void WindowManager::registerWindow(const QMetaObject &objectClass, WindowKind kind, Factory factory, Place place,
                                   QObject *owner)
{
    m_registrations.append({&objectClass, kind, std::move(factory), place, owner != nullptr, owner});
}

void WindowManager::setMail(std::function<bool(QObject &, const QString &)> open, std::function<bool()> has)
{
    m_mail = std::move(open);
    m_hasMail = std::move(has);
}

const WindowManager::Registration *WindowManager::registrationFor(const QObject &object, WindowKind kind) const
{
    // The last registration for the class or one of its bases counts.
    for (auto it = m_registrations.crbegin(); it != m_registrations.crend(); ++it)
        if (it->kind == kind && (!it->owned || it->owner) && object.metaObject()->inherits(it->objectClass))
            return &*it;
    return nullptr;
}

QWidget *WindowManager::windowOf(const QObject &object, WindowKind kind) const
{
    for (const Open &open : m_open)
        if (open.key == &object && open.kind == kind && open.window)
            return open.window;
    return nullptr;
}

QObject *WindowManager::objectOf(const QWidget *window) const
{
    for (const Open &open : m_open)
        if (window && open.window == window)
            return const_cast<QObject *>(open.key);
    return nullptr;
}

QWidget *WindowManager::open(QObject &object, WindowKind kind)
{
    if (QWidget *window = windowOf(object, kind)) {
        if (auto *child = qobject_cast<MdiChildWindow *>(window)) {
            child->bringToFront();
            child->reopened();
        } else {
            QWidget *frame = window->parentWidget() && qobject_cast<QMdiSubWindow *>(window->parentWidget())
                                 ? window->parentWidget()
                                 : window;
            frame->show();
            frame->raise();
        }
        return window;
    }
    const Registration *made = registrationFor(object, kind);
    if (!made)
        return nullptr;
    const bool inMdi = made->place == Place::Mdi;
    if (inMdi && !m_area)
        return nullptr;
    QWidget *window = made->factory(object);
    if (!window)
        return nullptr;
    m_open.append({&object, kind, window});
    connect(window, &QObject::destroyed, this, [this, window] { forget(window); });
    connect(&object, &QObject::destroyed, this, [this, key = &object] { objectGone(key); });
    auto *child = qobject_cast<MdiChildWindow *>(window);
    if (child)
        connect(child, &MdiChildWindow::windowClosed, this, [this, child] { forget(child); });
    QSize size;  // the window's own opening size, when it has one
    if (inMdi) {
        QMdiSubWindow *sub = m_area->addSubWindow(window);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowIcon(window->windowIcon());
        // The area placed the frame at its size hint, past the area's edge when larger than
        // the area: at its opening size (the window's own, or its size hint) it is placed
        // inside again, so that no part of it hides behind the area's scroll bars.
        if (child)
            size = child->openingFrameSize(m_area->maximumViewportSize());
        ResizeFrameInArea(window, size.isValid() ? size : sub->sizeHint());
        sub->show();
        if (child)
            child->ensureShown();
        m_area->setActiveSubWindow(sub);
    } else {
        window->show();
    }
    if (child)
        child->opened();
    // The window's own opening step may have sized its frame, and its pages settle their
    // layouts once the events of the opening have run: the frame is fitted after both.
    if (inMdi) {
        ResizeFrameInArea(window);
        // A frame opened at its size hint shows its scroll areas' content whole where the
        // work area has room for it.
        const bool ownSize = size.isValid();
        QTimer::singleShot(0, window, [window, ownSize] {
            auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget());
            if (frame && !ownSize)
                ResizeFrameInArea(window, frame->size() + ScrolledContentLack(window));
            else
                ResizeFrameInArea(window);
        });
    }
    emit windowOpened(&object, window);
    return window;
}

void WindowManager::forget(const QWidget *window)
{
    m_open.removeIf([window](const Open &open) { return open.window == window || !open.window; });
}

void WindowManager::closeUnasked(QWidget *window)
{
    if (!window)
        return;
    if (auto *child = qobject_cast<MdiChildWindow *>(window)) {
        child->closeUnasked();
        return;
    }
    // A window without the close question of the template goes at once, frame and all.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        delete sub;
    else
        delete window;
}

void WindowManager::closeWindows(const QObject &object)
{
    QList<QPointer<QWidget>> windows;
    m_open.removeIf([&](const Open &open) {
        if (open.key != &object)
            return false;
        windows.append(open.window);
        return true;
    });
    for (const QPointer<QWidget> &window : windows)
        closeUnasked(window);
}

void WindowManager::objectGone(const QObject *object) { closeWindows(*object); }

QObject *WindowManager::openWindow(QObject &object, WindowKind kind) { return open(object, kind); }

QObject *WindowManager::openedWindow(const QObject &object, WindowKind kind) const { return windowOf(object, kind); }

bool WindowManager::hasWindow(const QObject &object, WindowKind kind) const
{
    return registrationFor(object, kind) != nullptr;
}

bool WindowManager::openMail(QObject &object, const QString &attachment)
{
    return m_mail && m_mail(object, attachment);
}

bool WindowManager::hasMail() const { return m_hasMail && m_hasMail(); }

}  // namespace havrion
