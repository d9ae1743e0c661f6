#pragma once
// WindowManager: the program's one map from a model object to its open window. Opening an
// object's window raises the open one or makes it (through the window registered for the
// object's class and kind) as a child of the MDI area; the map forgets a window when it
// closes, and when its object is destroyed the window is closed without a question. It is
// the model's WindowOpening (foundation/windowopening.h), installed once at start by the
// main window; the tree, the menus and the other windows open windows only through it.

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

#include "foundation/windowopening.h"
#include "widgets/windowservices.h"

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace havrion {

class WindowManager : public QObject, public WindowOpening {
    Q_OBJECT
public:
    // Where a window is shown: as a child of the MDI area, or as a window of its own.
    enum class Place { Mdi, Own };
    // Makes the window of an object; nullptr when it makes none.
    using Factory = std::function<QWidget *(QObject &object)>;

    WindowManager(QMdiArea *area, const WindowServices &services, QObject *parent = nullptr);
    // Takes itself out as the program's window opening when it is the one in force.
    ~WindowManager() override;

    // Makes this manager the program's window opening (the one in force before it comes back
    // when this one is destroyed).
    void install();

    // The window of the objects of a class (and its subclasses) for that kind; the last
    // registration counts. With an owner, the registration ends when the owner is destroyed
    // (the one before it counts again).
    void registerWindow(const QMetaObject &objectClass, WindowKind kind, Factory factory, Place place = Place::Mdi,
                        QObject *owner = nullptr);
    template <class Object, class Make>
    void registerWindow(WindowKind kind, Make make, Place place = Place::Mdi, QObject *owner = nullptr)
    {
        registerWindow(
            Object::staticMetaObject, kind,
            [make](QObject &object) -> QWidget * {
                auto *typed = qobject_cast<Object *>(&object);
                return typed ? make(*typed) : nullptr;
            },
            place, owner);
    }
    // The mail window: opens it for the object with an attachment, false when it has none for
    // the object; `has` tells whether the program has one.
    void setMail(std::function<bool(QObject &, const QString &)> open, std::function<bool()> has);

    // The object's window of that kind, opened or raised; nullptr when none can be made.
    QWidget *open(QObject &object, WindowKind kind = WindowKind::Own);
    // The object's open window of that kind, nullptr when none.
    QWidget *windowOf(const QObject &object, WindowKind kind = WindowKind::Own) const;
    template <class Window>
    Window *windowOf(const QObject &object, WindowKind kind = WindowKind::Own) const
    {
        return qobject_cast<Window *>(windowOf(object, kind));
    }
    // The object a window shows, nullptr for a window the manager does not keep.
    QObject *objectOf(const QWidget *window) const;
    // The number of open windows the manager keeps.
    int openCount() const { return int(m_open.size()); }
    QMdiArea *mdiArea() const;
    // What the windows this manager makes are given: the program's messages and settings,
    // and this manager.
    WindowServices services() const { return m_services.withWindows(const_cast<WindowManager *>(this)); }

    // ---- WindowOpening ----------------------------------------------------------------------
    QObject *openWindow(QObject &object, WindowKind kind) override;
    QObject *openedWindow(const QObject &object, WindowKind kind) const override;
    bool hasWindow(const QObject &object, WindowKind kind) const override;
    void closeWindows(const QObject &object) override;
    bool openMail(QObject &object, const QString &attachment) override;
    bool hasMail() const override;

signals:
    // A window was made for the object.
    void windowOpened(QObject *object, QWidget *window);

private:
    struct Registration {
        const QMetaObject *objectClass;
        WindowKind kind;
        Factory factory;
        Place place;
        bool owned;
        QPointer<QObject> owner;
    };
    struct Open {
        const QObject *key;
        WindowKind kind;
        QPointer<QWidget> window;
    };
    const Registration *registrationFor(const QObject &object, WindowKind kind) const;
    void forget(const QWidget *window);
    void objectGone(const QObject *object);
    // Closes the window without a question (the manager has forgotten it already).
    static void closeUnasked(QWidget *window);

    QPointer<QMdiArea> m_area;
    WindowServices m_services;
    QList<Registration> m_registrations;
    QList<Open> m_open;
    std::function<bool(QObject &, const QString &)> m_mail;
    std::function<bool()> m_hasMail;
    WindowOpening *m_before = nullptr;
    bool m_installed = false;
};

}  // namespace havrion
