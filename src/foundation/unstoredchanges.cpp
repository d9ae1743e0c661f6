#include "foundation/unstoredchanges.h"

#include <QObject>
#include <QPointer>

namespace havrion {

namespace {
// The GUI thread's objects only: the saves that note run there.
QList<QPointer<QObject>> &noted()
{
    static QList<QPointer<QObject>> objects;
    return objects;
}
}  // namespace

void NoteUnstoredChange(QObject &object)
{
    QList<QPointer<QObject>> &objects = noted();
    objects.removeIf([](const QPointer<QObject> &p) { return p.isNull(); });
    for (const QPointer<QObject> &p : std::as_const(objects))
        if (p == &object)
            return;
    objects.append(&object);
}

void NoteStoredChange(const QObject &object)
{
    noted().removeIf([&object](const QPointer<QObject> &p) { return p.isNull() || p == &object; });
}

QList<QObject *> UnstoredChanges()
{
    QList<QObject *> objects;
    for (const QPointer<QObject> &p : std::as_const(noted()))
        if (p)
            objects.append(p.data());
    return objects;
}

}  // namespace havrion
