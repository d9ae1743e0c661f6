#pragma once
// Where a feed list is saved and how its unsaved changes are discarded: a stable's list
// with its stable, a horse's list with its horse, any other list as its own file in the
// feeds folder. The feed-list window's save, close question and selection delete use
// these.

#include <QByteArray>
#include <QString>

#include "platform/result.h"

namespace havrion {

class TForListe;

enum class ForListeEier { MainWindow, Stable, Horse };
ForListeEier ForListeEierAv(const TForListe &list);

// Saves the list where it belongs; a loose list goes to fileName, or to its default file
// (feeds folder + name + ".hvf") when fileName is empty. The reason, with the path, when it
// could not be written (a name that cannot be a file name included); it shows nothing.
// The list as saved is the start of its close question (KeepForListeStart).
Outcome LagreForliste(TForListe &list, const QString &fileName = QString());

// The list as it stands now, to restore later (see ForkastEndringer); empty for a list of
// the main window, which is restored from its file.
QByteArray ForListeSnapshot(const TForListe &list);

// Discards the changes made to the list, in the same object: a loose list is read back
// from its file when the file exists (else it stays as it is); a stable's or horse's list
// is set back to the snapshot taken when its window opened or it was last saved. The
// reason when the file could not be read (the list is then unchanged); it shows nothing.
Outcome ForkastEndringer(TForListe &list, const QByteArray &snapshot);

}  // namespace havrion
