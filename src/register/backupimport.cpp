#include "register/backupimport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>
#include <memory>

#include "feeds/feedtexts.h"
#include "feeds/feedlistinforules.h"
#include "feeds/forliste.h"
#include "feeds_xml/feedlist.h"
#include "foundation/componenttext.h"
#include "foundation/enproobj.h"
#include "foundation/epcalculations.h"
#include "foundation/preferences.h"
#include "foundation/safenames.h"
#include "foundation/textroutines.h"
#include "horses/forlistesaving.h"
#include "horses/hest.h"
#include "horses/savefolder.h"
#include "horses/stall.h"
#include "horses_xml/stable.h"
#include "register/modelregister.h"
#include "register/registertexts.h"
#include "platform/userfilesize.h"

namespace havrion {

namespace {

QString withSlash(const QString &folder)
{
    QString path = QDir::fromNativeSeparators(folder);
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// The entries of a folder as the file system gives them: files or folders, no links, none
// whose name begins with ".".
QStringList entries(const QString &folder, QDir::Filters kind)
{
    return QDir(folder)
        .entryList(kind | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden, QDir::Name)
        .filter(QRegularExpression(QStringLiteral("^[^.]")));
}

// Copies the file through a temporary file in the target's folder; the reason on failure.
QString copyFile(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return in.errorString();
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return out.errorString();
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            return in.errorString();
        if (out.write(chunk) != chunk.size())
            return out.errorString();
    }
    if (!out.commit())
        return out.errorString();
    return {};
}

// A file name from a copied folder that may become part of a target path.
bool safeTargetName(const QString &name, const QString &targetFolder)
{
    return IsSafeFileName(name) && IsInsideFolder(targetFolder + name, targetFolder);
}

void copyFilesOf(const QString &source, const QString &target, BackupCopy &result)
{
    for (const QString &name : entries(source, QDir::Files)) {
        if (!safeTargetName(name, target)) {
            result.failures.append(source + name);
            continue;
        }
        const QString why = copyFile(source + name, target + name);
        if (why.isEmpty())
            ++result.copied;
        else
            result.failures.append(source + name + QStringLiteral(": ") + why);
    }
}

// Makes the folder in the target when missing; false (listed) when it cannot be made.
bool makeFolder(const QString &source, const QString &target, BackupCopy &result)
{
    if (QFileInfo(target).isDir() || QDir().mkpath(target))
        return true;
    result.failures.append(source + QStringLiteral(": ") + registertexts::KanNietWordenAangemaakt + QLatin1Char(' ') +
                           target);
    return false;
}

bool nameTaken(const QString &name, const QStringList &taken) { return taken.contains(name); }

QString freeCopyName(const QString &name, const QStringList &taken)
{
    if (!nameTaken(name, taken))
        return name;
    const qsizetype copy = name.indexOf(QStringLiteral("_copy"));
    const QString base = copy >= 0 ? name.left(copy) : name;
    for (int n = 1;; ++n) {
        const QString candidate = base + QStringLiteral("_copy") + QString::number(n);
        if (!nameTaken(candidate, taken))
            return candidate;
    }
}

}  // namespace

// ---- Backup ------------------------------------------------------------------------------------------

QString BackupDateFolderName(const QDate &day)
{
    return QStringLiteral("Save_%1_%2_%3/")
        .arg(day.day(), 2, 10, QLatin1Char('0'))
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.year());
}

QString DefaultBackupTarget(const QString &backupFolder, const QDate &day)
{
    const QString dated = BackupDateFolderName(day);
    QString folder = withSlash(backupFolder);
    const qsizetype at = folder.indexOf(dated.chopped(1));
    if (at >= 0)
        folder = folder.left(at);
    folder = folder.left(folder.lastIndexOf(QLatin1Char('/')) + 1);
    return folder + dated;
}

QString ChosenBackupTarget(const QString &folder, const QDate &day)
{
    return withSlash(folder) + BackupDateFolderName(day);
}

bool PrepareBackupTarget(const QString &target)
{
    const QString folder = withSlash(target);
    if (folder.isEmpty() || (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)))
        return false;
    QTemporaryFile probe(folder + QStringLiteral("havrion-backup-XXXXXX.tmp"));
    return probe.open() && probe.write("x", 1) == 1;
}

Result<BackupCopy> BackupSaveFolder(const QString &sourceFolder, const QString &targetFolder)
{
    BackupCopy result;
    const QString source = withSlash(sourceFolder);
    const QString target = withSlash(targetFolder);
    if (!QFileInfo(target).isDir() && !QDir().mkpath(target))
        return Fail(registertexts::KanNietWordenAangemaakt + QLatin1Char(' ') + targetFolder);
    if (source.isEmpty())
        return result;
    copyFilesOf(source, target, result);
    for (const QString &stable : entries(source, QDir::Dirs)) {
        const QString stableSource = source + stable + QLatin1Char('/');
        const QString stableTarget = target + stable + QLatin1Char('/');
        if (!safeTargetName(stable, target) || !makeFolder(stableSource, stableTarget, result))
            continue;
        copyFilesOf(stableSource, stableTarget, result);
        for (const QString &horse : entries(stableSource, QDir::Dirs)) {
            const QString horseSource = stableSource + horse + QLatin1Char('/');
            const QString horseTarget = stableTarget + horse + QLatin1Char('/');
            if (!safeTargetName(horse, stableTarget) || !makeFolder(horseSource, horseTarget, result))
                continue;
            copyFilesOf(horseSource, horseTarget, result);
        }
    }
    return result;
}

QString BackupDoneText(const QString &source, const QString &target, const BackupCopy &result)
{
    QString text = registertexts::BackupData + QLatin1Char(' ') + LowerFirst(registertexts::Volbracht) +
                   QStringLiteral("!\n") + feedtexts::Van + QStringLiteral(":\n") + source +
                   QStringLiteral("\n\n-->:\n") + target;
    if (!result.failures.isEmpty())
        text += QStringLiteral("\n\n") + registertexts::NietGekopieerd + QStringLiteral(":\n") +
                result.failures.join(QLatin1Char('\n'));
    return text;
}

// ---- Import --------------------------------------------------------------------------------------------

QString ImportedStableName(const QString &name, const QStringList &taken) { return freeCopyName(name, taken); }

QStringList CopyMissingFiles(const QString &sourceFolder, const QString &targetFolder,
                             const std::function<bool(const QString &)> &skip)
{
    QStringList failures;
    const QString source = withSlash(sourceFolder);
    const QString target = withSlash(targetFolder);
    for (const QString &name : entries(source, QDir::Files)) {
        if ((skip && skip(name)) || !safeTargetName(name, target) || QFileInfo::exists(target + name))
            continue;
        const QString why = copyFile(source + name, target + name);
        if (!why.isEmpty())
            failures.append(source + name + QStringLiteral(": ") + why);
    }
    return failures;
}

QStringList TakenStableNames(const ModelRegister &reg)
{
    QStringList names = reg.StableNamesInUse();
    const SaveFolder folder = SaveFolder::active();
    for (const QString &entry : folder.stableNames())
        if (EntryHoldsStable(folder, entry))
            names.append(entry);
    names.removeDuplicates();
    return names;
}

namespace {
// The name an imported stable takes: its own when free, else the free name the user
// accepted; an empty name when the user declined.
QString acceptedName(const QString &name, const QStringList &taken, const ImportNameOffer &offer)
{
    const QString free = ImportedStableName(name, taken);
    if (free == name || !offer || offer(name, free))
        return free;
    return QString();
}
}  // namespace

Result<std::unique_ptr<TStable>> ReadImportedXmlStable(const ModelRegister &reg, const QString &file,
                                                      const ImportNameOffer &offer)
{
    if (const Outcome fits = CheckUserFileSize(file); !fits)
        return Fail(fits.error());
    Result<std::unique_ptr<TStable>> read = ReadStableFile(file);
    if (!read)
        return read;
    TStable &stable = **read;
    const QString name = acceptedName(stable.StableName(), TakenStableNames(reg), offer);
    if (name.isEmpty())
        return Fail(QString());
    if (const Outcome safe = IsSafeNewName(name); !safe)
        return Fail(QStringLiteral("\"%1\": %2").arg(name, safe.error()));
    // A copy of a stable the tree has takes a new name, and its feed list the name that goes
    // with it: the original's list keeps its own.
    if (name != stable.StableName())
        stable.SetImportedName(name, StableFeedListName(name));
    return read;
}

Result<TStall *> ImportStableFile(ModelRegister &reg, const QString &file, const ImportNameOffer &offer)
{
    if (!QFileInfo(file).isFile()) {
        return Fail(feedtexts::BestandNietGevonden + QLatin1Char('\n') + file + QStringLiteral("\n\n") +
                    registertexts::ProbeerOpnieuw);
    }
    if (const Outcome fits = CheckUserFileSize(file); !fits)
        return Fail(fits.error());
    const TEnergyProteinObj *inForce = GlobalEPObject();
    auto stall = std::make_unique<TStall>();
    const Result<QString> ep = GetEPStringFromForlisteFile(file);
    if (!ep) {
        return Fail(ep.error());
    }
    const QString epString = *ep;
    if (!epString.isEmpty() && inForce && !EPStringsAreIdentical(epString, inForce->GenerateEPString())) {
        return Fail(registertexts::AndereNormen);
    }
    if (const Outcome read = stall->LoadFromFile(file); !read) {
        return Fail(read.error());
    }
    const QString name = acceptedName(stall->stallNavn(), TakenStableNames(reg), offer);
    if (name.isEmpty())
        return Fail(QString());
    if (const Outcome safe = IsSafeNewName(name); !safe)
        return Fail(QStringLiteral("\"%1\": %2").arg(name, safe.error()));
    stall->SetstallNavn(name);
    TForListe *list = stall->ForListe();
    list->SetEPString(epString);
    if (!epString.isEmpty())
        list->SetEPPropertiesFromEPString();
    list->SetForlisteNavn(StableFeedListName(name));
    if (inForce)
        list->SetEPString(inForce->GenerateEPString());
    list->SynkAlleTForTilVer3();
    TStall *added = reg.AddStall(std::move(stall));
    // A stable that cannot be written is not kept in the tree: every later save would fail too.
    if (const Outcome saved = added->LagreStallen(); !saved) {
        reg.TakeStall(added);
        return Fail(saved.error());
    }
    return added;
}

QStringList ImportStableHorses(TStall &stall, const QString &sourceStableFile)
{
    QStringList failed;
    const QString source = withSlash(QFileInfo(sourceStableFile).absolutePath());
    for (const QString &entry : entries(source, QDir::Dirs)) {
        const QString horseFolder = source + entry + QLatin1Char('/');
        const QString horseFile = horseFolder + entry + QStringLiteral(".hvr");
        if (!QFileInfo(horseFile).isFile())
            continue;
        if (const Outcome imported = stall.ImportHorse(horseFile); !imported) {
            failed.append(entry + QStringLiteral(": ") + imported.error());
            continue;
        }
        // The horse's other files go into its own folder (its name may have changed).
        const THest *horse = stall.Hester().last();
        failed.append(CopyMissingFiles(horseFolder, horse->Hestedir(), [](const QString &name) {
            return name.endsWith(QStringLiteral(".hvr"), Qt::CaseInsensitive);
        }));
    }
    failed.append(ImportStableFolderFiles(stall, sourceStableFile));
    return failed;
}

QStringList ImportStableFolderFiles(TStall &stall, const QString &sourceStableFile)
{
    const QString source = withSlash(QFileInfo(sourceStableFile).absolutePath());
    QStringList failed = CopyMissingFiles(source, stall.StallDirNavn(), [](const QString &name) {
        return name.contains(QStringLiteral(".hvs"), Qt::CaseInsensitive);
    });
    for (const Outcome &saved : {stall.LagreStallen(), stall.LagreStallenshester()})
        if (!saved)
            failed.append(saved.error());
    return failed;
}

Result<TForListe *> ImportFeedListFile(ModelRegister &reg, const QString &file)
{
    if (const Outcome fits = CheckUserFileSize(file); !fits)
        return Fail(fits.error());
    auto list = std::make_unique<TForListe>();
    list->SetEPString(QString());
    const Result<QString> ep = GetEPStringFromForlisteFile(file);
    const Outcome read = ep ? list->LoadFromFile(file) : ep.outcome();
    if (!read)
        return Fail(read.error());
    const QString epString = *ep;
    if (!epString.isEmpty()) {
        list->SetEPString(epString);
        list->SetEPPropertiesFromEPString();
    }
    if (const TEnergyProteinObj *inForce = GlobalEPObject();
        inForce && !EPStringsAreIdentical(list->EPString(), inForce->GenerateEPString())) {
        list->SynkroniserEnergiBeregninger(inForce->EnergiRec(), inForce->ProteinBeregning());
        list->SetEPString(list->GenerateEPString());
    }
    list->SetErGarantiForliste(false);
    list->SynkAlleTForTilVer3();
    // Under a name of the tree it would replace that list's file: it takes the next free one.
    list->SetForlisteNavn(freeCopyName(list->ForlisteNavn(), reg.Navneliste_AlleForlister()));
    if (const Outcome safe = IsSafeNewName(list->ForlisteNavn()); !safe)
        return Fail(QStringLiteral("\"%1\": %2").arg(list->ForlisteNavn(), safe.error()));
    const QString target = list->GenerateDefaultFileName();
    // The file itself may be the target (a list the start left in the feeds folder because it
    // was kept under another setting): it is written over with the converted list. Any other
    // file there is another list's.
    if (target.isEmpty() || (QFileInfo::exists(target) && QFileInfo(target) != QFileInfo(file)))
        return Fail(registertexts::BestaatAlNietGeimporteerd.arg(target));
    TForListe *added = reg.AddGlobalFeedlist(std::move(list));
    // A list that cannot be written is not kept in the tree.
    if (const Outcome saved = LagreForliste(*added, target); !saved) {
        reg.TakeForliste(added);
        return Fail(saved.error());
    }
    return added;
}

Result<XmlFeedListNode *> ImportXmlFeedListFile(ModelRegister &reg, const QString &file)
{
    Result<std::unique_ptr<TFeedList>> read = ReadXmlFeedListFile(file);
    if (!read)
        return Fail(read.error());
    if (!*read)
        return Fail(registertexts::GeenVoederlijst.arg(file));
    std::unique_ptr<TFeedList> list = read.take();
    list->SetIsGuarantyFeedList(false);
    QStringList taken = reg.Navneliste_AlleForlister();
    taken.append(reg.GetAllFeedListNames());
    // Under a name of the tree it would replace that list's file: it takes the next free one.
    list->SetFeedListName(freeCopyName(list->FeedListName(), taken));
    if (const Outcome safe = IsSafeNewName(list->FeedListName()); !safe)
        return Fail(QStringLiteral("\"%1\": %2").arg(list->FeedListName(), safe.error()));
    const QString folder = HasPreferences() ? preferences().FeedsDirectory() : QString();
    const QString target = folder.isEmpty() ? QString() : KeyedFeedListFile(folder, list->FeedListName());
    if (target.isEmpty() || QFileInfo::exists(target))
        return Fail(registertexts::BestaatAlNietGeimporteerd.arg(target));
    if (const Outcome saved = list->SaveToFile(target); !saved)
        return Fail(saved.error());
    return reg.AddGlobalFeedlist(std::move(list));
}

}  // namespace havrion
