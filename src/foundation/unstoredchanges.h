#pragma once
// The stables, horses and feed lists whose change did not reach their file outside any
// window: a save that failed (a price or feed update passed on to other lists and horses,
// the start's own saves), or a rename that moved the file but left the old name in it.
// The program's close asks about each one that no window asked about, as it does for
// objects never stored. A save that succeeds, or a window whose close question dropped the
// change, takes the object off the list.

#include <QList>

class QObject;

namespace havrion {

// The object's change is not in its file.
void NoteUnstoredChange(QObject &object);
// The object's file holds it (saved), or its change was dropped.
void NoteStoredChange(const QObject &object);
// The objects noted and not stored since, in the order they were first noted.
QList<QObject *> UnstoredChanges();

}  // namespace havrion
