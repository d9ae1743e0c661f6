#include "register/programclosing.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#include "feeds/forliste.h"
#include "foundation/adresser.h"
#include "foundation/preferences.h"
#include "foundation/unstoredchanges.h"
#include "horses/forlistesaving.h"
#include "horses/hest.h"
#include "horses/savefolder.h"
#include "horses/stall.h"
#include "horses_xml/stable.h"
#include "platform/safesave.h"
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

const QString KeptAsideFolderName = QStringLiteral("Set aside.kept");

namespace {

// The list of the kept folders the user left where they are, one path (relative to the save
// folder) a line; hidden, beside the stables.
QString leftFoldersFile(const QString &root) { return root + QStringLiteral(".leftfolders"); }

QString saveRoot(const QString &saveFolder) { return QDir(saveFolder).absolutePath() + QLatin1Char('/'); }

QString relativeFolder(const QString &root, const QString &folder)
{
    return QDir(root).relativeFilePath(QDir(folder).absolutePath());
}

QStringList leftFolders(const QString &root)
{
    QFile file(leftFoldersFile(root));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

QStringList KeptFoldersToAsk(const QString &saveFolder, const CleanupReport &report)
{
    if (report.kept.isEmpty())
        return {};
    const QString root = saveRoot(saveFolder);
    const QStringList left = leftFolders(root);
    QStringList ask;
    for (const QString &folder : report.kept)
        if (!left.contains(relativeFolder(root, folder)))
            ask.append(folder);
    return ask;
}

QString KeptFoldersQuestion(const QString &saveFolder, const QStringList &folders)
{
    if (folders.isEmpty())
        return {};
    QStringList shown;
    for (const QString &folder : folders)
        shown.append(QDir::toNativeSeparators(folder));
    return registertexts::MappenBlijven + shown.join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
           registertexts::MappenApartZetten.arg(QDir::toNativeSeparators(saveRoot(saveFolder) + KeptAsideFolderName));
}

Outcome SettleKeptFolders(const QString &saveFolder, const QStringList &folders, bool moveAside)
{
    const QString root = saveRoot(saveFolder);
    if (!moveAside) {
        // The folders left before that are still there stay in the list.
        QStringList left;
        for (const QString &folder : leftFolders(root))
            if (QFileInfo(root + folder).isDir())
                left.append(folder);
        for (const QString &folder : folders)
            if (const QString relative = relativeFolder(root, folder); !left.contains(relative))
                left.append(relative);
        const QString file = leftFoldersFile(root);
        if (const Outcome written = SaveFileBytes(file, (left.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
            !written)
            return Fail(CannotWriteMessage(file, written.error()));
        return {};
    }
    const QString aside = root + KeptAsideFolderName + QLatin1Char('/');
    for (const QString &folder : folders) {
        const QString from = QDir(folder).absolutePath();
        QString to = aside + relativeFolder(root, folder);
        const QString wanted = to;
        for (int n = 2; QFileInfo::exists(to) || QFileInfo(to).isSymLink(); ++n)
            to = wanted + QStringLiteral(" (%1)").arg(n);
        const QString parent = QFileInfo(to).absolutePath();
        const bool moved = QDir().mkpath(parent) && ::rename(QFile::encodeName(from).constData(),
                                                             QFile::encodeName(to).constData()) == 0;
        if (!moved)
            return Fail(registertexts::MapNietVerplaatst.arg(QDir::toNativeSeparators(from),
                                                             QDir::toNativeSeparators(to), SystemErrorText(errno)));
    }
    return {};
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

void DeleteShownTempPages(const TPreferences &prefs)
{
    // The page is written anew each time a report is shown; left behind it would sit in the
    // user's folder with the last horse's treatments after the program has ended.
    const QString page = prefs.TempTreatmentHTMLFile();
    if (QFileInfo(page).isFile())
        QFile::remove(page);
}

}  // namespace havrion
