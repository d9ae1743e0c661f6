#include "horses/forlistesaving.h"

#include <QFileInfo>

#include "feeds/forliste.h"
#include "feeds/forlistestart.h"
#include "foundation/componenttext.h"
#include "foundation/usermessages.h"
#include "horses/hest.h"
#include "horses/stall.h"

namespace havrion {

ForListeEier ForListeEierAv(const TForListe &list)
{
    QObject *owner = list.parent();
    if (qobject_cast<TStall *>(owner))
        return ForListeEier::Stable;
    if (qobject_cast<THest *>(owner))
        return ForListeEier::Horse;
    return ForListeEier::MainWindow;
}

Outcome LagreForliste(TForListe &list, const QString &fileName)
{
    Outcome saved;
    switch (ForListeEierAv(list)) {
    case ForListeEier::Stable: saved = qobject_cast<TStall *>(list.parent())->LagreStallen(); break;
    case ForListeEier::Horse: saved = qobject_cast<THest *>(list.parent())->LagrehestiStallen(); break;
    case ForListeEier::MainWindow:
        saved = list.writeToFile(fileName.isEmpty() ? list.GenerateDefaultFileName() : fileName);
        break;
    }
    if (saved)
        KeepForListeStart(list);
    return saved;
}

QByteArray ForListeSnapshot(const TForListe &list)
{
    // A list of the main window goes back to its file, never to a snapshot: none is
    // written (the guaranty list's would be tens of megabytes).
    if (ForListeEierAv(list) == ForListeEier::MainWindow)
        return {};
    return WriteComponentToText(list);
}

Outcome ForkastEndringer(TForListe &list, const QByteArray &snapshot)
{
    Outcome read;
    bool fromFile = false;
    if (ForListeEierAv(list) == ForListeEier::MainWindow) {
        const QString file = list.ForListeFilNavn();
        if (!file.isEmpty() && QFileInfo(file).isFile()) {
            read = list.LoadFromFile(file);
            fromFile = true;
        }
    } else if (!snapshot.isEmpty()) {
        read = list.LoadFromText(snapshot, list.ForlisteNavn());
    }
    if (!read)
        return read;
    // Read back from its file, the list is as saved: the next window's close asks about
    // edits made from here on, as it does for a list read at the start.
    if (fromFile)
        KeepForListeStart(list);
    if (list.OwnerNode())
        list.OwnerNode()->setNodeText(list.NodeText());
    return {};
}

}  // namespace havrion
