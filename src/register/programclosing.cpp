#include "register/programclosing.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "feeds/forliste.h"
#include "foundation/adresser.h"
#include "foundation/unstoredchanges.h"
#include "horses/forlistesaving.h"
#include "horses/hest.h"
#include "horses/savefolder.h"
#include "horses/stall.h"
#include "horses_xml/stable.h"
#include "register/modelregister.h"
#include "register/registertexts.h"

namespace havrion {

namespace {

bool stableStored(const TStall &stall)
{
    const QString file = stall.StallFilPath();
    return !file.isEmpty() && QFileInfo(file).isFile();
}

bool horseStored(const THest &horse)
{
    const QString folder = horse.Hestedir();
    return !folder.isEmpty() && QFileInfo(folder + horse.HorseObjectFilename()).isFile();
}

// The XML stable's file is in the save folder and holds everything of the stable, its horses
// and its feed list (an imported stable has no file there until it is saved).
bool xmlStableStored(const TStable &stable)
{
    const QString folder = stable.StallDirNavn();
    return !folder.isEmpty() && QFileInfo(folder + stable.StableName() + XmlStableFileExtension).isFile() &&
           stable.GetCheckSumNow() == stable.StartChecksum();
}

// True when nothing but empty folders is in the folder (hidden and system entries count).
bool holdsNoFile(const QString &folder)
{
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    return !it.hasNext();
}

// Removes the folder when it holds no file; a kept folder is listed.
void removeWhenEmpty(const QString &folder, CleanupReport &report)
{
    if (!holdsNoFile(folder)) {
        report.kept.append(folder);
        return;
    }
    if (QDir(folder).removeRecursively())
        report.removed.append(folder);
    else
        report.kept.append(folder);
}

QStringList subFolders(const QString &folder)
{
    // Links to folders are not followed: what lies behind them is not the save folder's.
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
}

}  // namespace

QList<QObject *> UnsavedObjectsAtClose(const ModelRegister &reg, const QSet<const QObject *> &asked)
{
    QList<QObject *> unsaved;
    const QList<QObject *> unstored = UnstoredChanges();
    for (TStall *stall : reg.Staller()) {
        if (!asked.contains(stall) && (!stableStored(*stall) || unstored.contains(stall)))
            unsaved.append(stall);
        for (THest *horse : stall->Hester())
            if (!asked.contains(horse) && (!horseStored(*horse) || unstored.contains(horse)))
                unsaved.append(horse);
    }
    for (TStable *stable : reg.XmlStables())
        if (!asked.contains(stable) && !xmlStableStored(*stable))
            unsaved.append(stable);
    for (TForListe *list : reg.GlobaleForlister())
        if (!asked.contains(list) && unstored.contains(list))
            unsaved.append(list);
    return unsaved;
}

QString CloseQuestionNameOf(const QObject &object)
{
    if (const auto *stall = qobject_cast<const TStall *>(&object))
        return stall->stallNavn();
    if (const auto *horse = qobject_cast<const THest *>(&object))
        return horse->Navn();
    if (const auto *list = qobject_cast<const TForListe *>(&object))
        return list->ForlisteNavn();
    if (const auto *stable = qobject_cast<const TStable *>(&object))
        return stable->StableName();
    return {};
}

Outcome SaveObjectAtClose(QObject &object)
{
    if (auto *stall = qobject_cast<TStall *>(&object))
        return stall->LagreStallen();
    if (auto *horse = qobject_cast<THest *>(&object))
        return horse->LagrehestiStallen();
    if (auto *list = qobject_cast<TForListe *>(&object))
        return LagreForliste(*list);
    if (auto *stable = qobject_cast<TStable *>(&object))
        return stable->LagreStallen();
    return {};
}

Outcome SaveAddressBookAtClose() { return GlobalAddressBook().SaveIfChanged(); }

CleanupReport CleanupDirectoryStructure(const QString &saveFolder)
{
    CleanupReport report;
    if (saveFolder.isEmpty() || !QFileInfo(saveFolder).isDir())
        return report;
    const QString root = QDir(saveFolder).absolutePath() + QLatin1Char('/');
    const SaveFolder folder(root);
    for (const QString &entry : subFolders(root)) {
        if (entry.contains(QLatin1String("Feeds")) || entry.contains(QLatin1Char('.')))
            continue;
        const QString stableFolder = root + entry + QLatin1Char('/');
        const bool firstModel = QFileInfo(stableFolder + entry + QStringLiteral(".hvs")).isFile();
        // A stable of the XML model keeps its horses in its own file: the start loads the
        // folder, and what else is in it is the stable's.
        if (!firstModel && EntryHoldsStable(folder, entry))
            continue;
        if (firstModel) {
            for (const QString &horse : subFolders(stableFolder)) {
                if (horse.contains(QLatin1Char('.')))
                    continue;
                const QString horseFolder = stableFolder + horse + QLatin1Char('/');
                if (!QFileInfo(horseFolder + horse + QStringLiteral(".hvr")).isFile())
                    removeWhenEmpty(horseFolder, report);
            }
        } else {
            removeWhenEmpty(stableFolder, report);
        }
    }
    return report;
}

QString CleanupKeptText(const CleanupReport &report)
{
    if (report.kept.isEmpty())
        return {};
    return registertexts::MappenBlijven + report.kept.join(QLatin1Char('\n'));
}

QStringList ExchangeTempFileNames()
{
    return {QStringLiteral("VendrelFeedBrands.xml"), QStringLiteral("Vendrelreturn.xml"),
            QStringLiteral("Synkfeed.xml"), QStringLiteral("TempFeed.xml"), QStringLiteral("temp.txt")};
}

void DeleteExchangeTempFiles(const QString &tempFolder)
{
    if (tempFolder.isEmpty())
        return;
    const QDir dir(tempFolder);
    for (const QString &name : ExchangeTempFileNames()) {
        const QString path = dir.filePath(name);
        if (QFileInfo(path).isFile())
            QFile::remove(path);
    }
}

}  // namespace havrion
