/*
 * Works out what the stable's screens show and what their buttons may do, and carries out the few
 * changes those screens ask for. For reports, StableReports reads the stable's folder into a tree,
 * ReportDeleteFor turns a selection in that tree into a choice, ReportFilesOf turns the choice
 * into paths, and DeleteStableReports tests each path again before removing it. For treatments,
 * SummariseStableTreatments builds lines whose position ChooseSummaryLine reads back as a
 * treatment type, and the view and type it gives fit StableTreatmentTree. The indices in a choice
 * hold only for the tree it was made from. The rest covers meal times, the check of a typed name,
 * captions and restoring a stable from its file.
 */
#include "horses/stallinforules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalBlocker>

#include <algorithm>

#include "feeds/feedtexts.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/componenttext.h"
#include "foundation/foundationtexts.h"
#include "foundation/safenames.h"
#include "foundation/shownfigures.h"
#include "foundation/storedchange.h"
#include "foundation/textroutines.h"
#include "horses/hest.h"
#include "horses/horsetexts.h"
#include "horses/savefolder.h"
#include "horses/stablemealtimes.h"
#include "horses/stall.h"
#include "horses/treatmentsystem.h"

namespace havrion {

namespace {
// Relies on the types running from 0 without gaps and on Own being the last; a type placed after
// it would be left out of every loop here. The same number is the position of the quarantine line
// in the summary, one past the last type.
constexpr int kTypeCount = int(TTreatmentType::Own) + 1;
const QString kHorseFileExtension = QStringLiteral(".hvr");
const QString kReportPattern = QStringLiteral("*.htm");
}  // namespace

// ---- Meal times -----------------------------------------------------------------------------

int MealTimeSeconds(const QString &entry)
{
    // Spaces around the number are ignored, so " 28800 " gives 28800. Text that is not a whole
    // number, such as "08:00" or an empty line, gives 0 and so cannot be told from midnight.
    bool ok = false;
    const int seconds = entry.trimmed().toInt(&ok);
    return ok ? seconds : 0;
}

// Compares the times as seconds and not as text: "28800" and " 28800" are the same time, and an
// unreadable entry equals "0". Lists of different length differ whatever they hold.
bool MealTimesDiffer(const QStringList &before, const QStringList &after)
{
    if (before.size() != after.size())
        return true;
    for (qsizetype i = 0; i < before.size(); ++i)
        if (MealTimeSeconds(before.at(i)) != MealTimeSeconds(after.at(i)))
            return true;
    return false;
}

// Another number of meals drops all the old times instead of keeping the first ones: two times
// with count 3 give "0", "0", "0". A negative count gives an empty list, since a list cannot be
// made with a negative size.
QStringList MealTimesForCount(const QStringList &current, int count)
{
    if (count == current.size())
        return current;
    return QStringList(std::max(0, count), QStringLiteral("0"));
}

// This function and the two after it hand the work to a StallMealTimes made for the single call,
// so that object carries nothing over from one call to the next.
bool SetStallMealCount(TStall &stall, int count) { return StallMealTimes(stall).setCount(count); }

bool SetStallMealTime(TStall &stall, int index, int seconds) { return StallMealTimes(stall).setTime(index, seconds); }

void CopyMealTimesToHorses(TStall &stall) { StallMealTimes(stall).copyToHorses(); }

// The lines are parted by "\r" alone. The middle line, about closing and saving, is added only
// while a horse window is open.
QString MealTimesChangedMessage(bool horseWindowOpen)
{
    QString text = horsetexts::AantalMaaltijdenGewijzigd + QStringLiteral("!\r");
    if (horseWindowOpen)
        text += horsetexts::SluitAfEnBewaar + QLatin1Char('\r');
    return text + horsetexts::HeropenPaardenSchermen;
}

// ---- Name ---------------------------------------------------------------------------------------

StableNameCheck CheckStableName(const QString &current, const QString &typed, const QStringList &otherStables)
{
    StableNameCheck check;
    const QString name = typed.trimmed();
    // Tested before the name rules, so a stable whose present name would not pass them can still
    // be confirmed as it is. The comparison heeds case: "ny stall" typed for "Ny Stall" is a
    // change and goes through the tests below.
    if (name == current) {
        check.ok = true;
        return check;
    }
    check.changed = true;
    if (const Outcome safe = IsSafeNewName(name); !safe) {
        check.message = horsetexts::FouteNaam + QStringLiteral(": \"") + name + QStringLiteral("\" (") + safe.error() +
                        QLatin1Char(')');
        return check;
    }
    // Case is ignored because the name also becomes a folder name, and on file systems that ignore
    // case "Ny Stall" and "ny stall" would be one folder. The list must not hold the stable's own
    // name, or changing only its case would be refused.
    if (otherStables.contains(name, Qt::CaseInsensitive)) {
        check.message = horsetexts::StalReedsGedefinieerd;
        return check;
    }
    check.ok = true;
    return check;
}

// ---- Reports of the stable's horses -------------------------------------------------------

namespace {

// The stable's folder when it holds the stable file; empty otherwise.
QString reportFolderOf(const TStall &stall)
{
    // The folder comes back with its closing "/", which the callers rely on when they append a
    // horse's folder name directly.
    const QString folder = stall.StallDirNavn();
    if (folder.isEmpty() || !QFileInfo(stall.StallFilPath()).isFile())
        return {};
    return folder;
}

// A sub-folder counts as a horse only when it holds a horse file of its own name: "Bella" needs
// "Bella/Bella.hvr". Names that begin with "." or contain ".hvr" anywhere, in any case, are turned
// down before the disk is asked.
bool isHorseFolder(const QString &stableFolder, const QString &entry)
{
    if (entry.startsWith(QLatin1Char('.')) || entry.contains(kHorseFileExtension, Qt::CaseInsensitive))
        return false;
    return QFileInfo(stableFolder + entry + QLatin1Char('/') + entry + kHorseFileExtension).isFile();
}

// Only files directly in the folder are listed, sorted without regard to case. The pattern covers
// the whole name, so "plan.html" is not listed.
QStringList reportFilesIn(const QString &folder)
{
    return QDir(folder).entryList({kReportPattern}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

}  // namespace

StableReportTree StableReports(const TStall &stall)
{
    StableReportTree tree;
    const QString folder = reportFolderOf(stall);
    if (folder.isEmpty())
        return tree;
    // Set before the horses are looked for, so that a stable without horse folders differs from
    // one that has no file on disk. Horses without reports are added too, with an empty file list,
    // and ReportDeleteFor counts on that.
    tree.hasStable = true;
    const QStringList entries =
        QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &entry : entries)
        if (isHorseFolder(folder, entry))
            tree.horses.append({entry, reportFilesIn(folder + entry)});
    return tree;
}

// Only joins the parts and tests nothing; whether the result may be deleted is settled by
// IsStableReportFile.
QString StableReportPath(const TStall &stall, const QString &horseFolder, const QString &fileName)
{
    return stall.StallDirNavn() + horseFolder + QLatin1Char('/') + fileName;
}

bool IsStableReportFile(const TStall &stall, const QString &path)
{
    const QString folder = reportFolderOf(stall);
    if (folder.isEmpty() || path.isEmpty())
        return false;
    const QFileInfo file(path);
    // isFile() follows links, so a link to a file would pass without the separate isSymLink()
    // test.
    if (!file.isFile() || file.isSymLink() || !file.fileName().endsWith(QStringLiteral(".htm"), Qt::CaseInsensitive))
        return false;
    // Directly inside a horse folder directly inside the stable's folder.
    const QDir horseDir = file.absoluteDir();
    QDir stableDir(horseDir);
    if (!stableDir.cdUp())
        return false;
    // Canonical paths make two spellings of one folder compare equal, for instance when one goes
    // through a link. A path that does not exist would give an empty text, but the stable's folder
    // is known to exist here because reportFolderOf found the stable file in it.
    if (QFileInfo(stableDir.absolutePath()).canonicalFilePath() != QFileInfo(folder).canonicalFilePath())
        return false;
    return isHorseFolder(folder, horseDir.dirName());
}

// Paths that fail the test or cannot be removed are passed over without a message; a result
// smaller than the number of paths is the only sign of them.
int DeleteStableReports(const TStall &stall, const QStringList &paths)
{
    int deleted = 0;
    for (const QString &path : paths)
        if (IsStableReportFile(stall, path) && QFile::remove(path))
            ++deleted;
    return deleted;
}

ReportDeleteChoice ReportDeleteFor(const StableReportTree &tree, bool root, int horse, int file)
{
    ReportDeleteChoice choice;
    const bool onlyRoot = tree.horses.isEmpty();
    // An empty tree also ends here when the root is not selected, since no horse index is in range
    // then.
    if (!root && (horse < 0 || horse >= tree.horses.size())) {
        choice.reason = horsetexts::KiesEerstRapport;
        return choice;
    }
    // Reached only with the root selected, because without horses the test above has already
    // caught everything else.
    if (onlyRoot) {
        choice.reason = horsetexts::GeenRapportenTeVerwijderen;
        return choice;
    }
    if (root) {
        choice.kind = ReportDeleteChoice::Kind::Stable;
        choice.caption = horsetexts::VerwijderAlle + QLatin1Char(' ') + LowerFirst(horsetexts::Rapporten);
        // The selection moves to the first horse that has reports.
        choice.horse = 0;
        for (int i = 0; i < tree.horses.size(); ++i)
            if (!tree.horses.at(i).files.isEmpty()) {
                // With file counts 0, 2 and 1 this picks horse 1. When no horse has reports the
                // index stays 0 and the choice stays disabled.
                choice.horse = i;
                choice.enabled = true;
                break;
            }
        if (!choice.enabled)
            choice.reason = horsetexts::GeenRapportenTeVerwijderen;
        return choice;
    }
    choice.horse = horse;
    const StableReportHorse &h = tree.horses.at(horse);
    // A file index out of range, such as -1, means the horse itself is selected, and the choice
    // then covers all its reports.
    if (file >= 0 && file < h.files.size()) {
        choice.kind = ReportDeleteChoice::Kind::File;
        choice.caption = foundationtexts::Verwijder + QLatin1Char(' ') + LowerFirst(horsetexts::Rapport);
        choice.enabled = true;
        return choice;
    }
    choice.kind = ReportDeleteChoice::Kind::Horse;
    choice.caption = horsetexts::VerwijderAlle + QLatin1Char(' ') + LowerFirst(horsetexts::Rapporten) +
                     QLatin1Char(' ') + LowerFirst(h.name);
    choice.enabled = !h.files.isEmpty();
    if (!choice.enabled)
        choice.reason = horsetexts::GeenRapportenTeVerwijderen;
    return choice;
}

// The button of the report already on screen is disabled and carries the reason; the others are
// enabled without one.
FeedingReportButton FeedingReportButtonFor(int report, int shown)
{
    if (report == shown)
        return {false, horsetexts::RapportWordtGetoond};
    return {true, {}};
}

// The tree must be the one the choice was made from, as horse and file are positions in it. The
// file index is passed separately because the choice does not hold it. An index out of range gives
// no paths, and whether the choice is enabled is not looked at here.
QStringList ReportFilesOf(const TStall &stall, const StableReportTree &tree, const ReportDeleteChoice &choice, int file)
{
    QStringList paths;
    auto addHorse = [&](const StableReportHorse &h) {
        for (const QString &f : h.files)
            paths.append(StableReportPath(stall, h.name, f));
    };
    switch (choice.kind) {
    case ReportDeleteChoice::Kind::None: break;
    case ReportDeleteChoice::Kind::Stable:
        for (const StableReportHorse &h : tree.horses)
            addHorse(h);
        break;
    case ReportDeleteChoice::Kind::Horse:
        if (choice.horse >= 0 && choice.horse < tree.horses.size())
            addHorse(tree.horses.at(choice.horse));
        break;
    case ReportDeleteChoice::Kind::File:
        // For a single file both positions are tested, the horse first, because the file list
        // belongs to that horse.
        if (choice.horse >= 0 && choice.horse < tree.horses.size()) {
            const StableReportHorse &h = tree.horses.at(choice.horse);
            if (file >= 0 && file < h.files.size())
                paths.append(StableReportPath(stall, h.name, h.files.at(file)));
        }
        break;
    }
    return paths;
}

// ---- Treatments ---------------------------------------------------------------------------

QString TreatmentsUntilText(const QDate &today, int forwardDays)
{
    return horsetexts::GeplandTot + QLatin1Char(' ') + ShownDate(today.addDays(forwardDays));
}

// Counts horses and not treatments: a horse adds at most one to each type, however many treatments
// of that type are planned before the horizon. A stable without horses gives an empty summary
// without lines.
StableTreatmentSummary SummariseStableTreatments(const TStall &stall, const QDate &today, int forwardDays)
{
    StableTreatmentSummary s;
    if (stall.AntallHester() == 0)
        return s;
    const QDate horizon = today.addDays(forwardDays);
    for (const THest *horse : stall.Hester()) {
        const TTreatmentList *list = horse->TreatmentListe();
        for (int t = 0; t < kTypeCount; ++t)
            if (list->TreatmentPlannedBeforeDate(TTreatmentType(t), horizon))
                ++s.counts[t];
        // A horse whose date is today is already free to start; only a later date counts as
        // quarantine.
        if (list->HorseOKToStartDate().isValid() && list->HorseOKToStartDate() > today)
            ++s.quarantine;
    }
    // Serves only to tell whether there is anything to show. One horse can be counted several
    // times in it: two planned types and a quarantine make 3.
    int total = s.quarantine;
    for (int t = 0; t < kTypeCount; ++t) {
        total += s.counts[t];
        // The lines must stay in the order of the types, zero counts included, because
        // ChooseSummaryLine takes a line's position as its type.
        s.lines.append(TreatmentTypeName(t) + QStringLiteral(": ") + QString::number(s.counts[t]) + QLatin1Char(' ') +
                       LowerFirst(horsetexts::Paarden));
    }
    s.shown = total > 0;
    if (s.shown) {
        if (s.quarantine > 0)
            s.startBanHint = horsetexts::Quarantaine + QStringLiteral(":\r") + QString::number(s.quarantine) +
                             QLatin1Char(' ') + horsetexts::Paarden;
        // Comes after the type lines and so gets position kTypeCount, which ChooseSummaryLine
        // knows as quarantine. It is added even when its own count is 0, as long as some type has
        // a count.
        s.lines.append(horsetexts::Quarantaine + QStringLiteral(": ") + QString::number(s.quarantine) +
                       QLatin1Char(' ') + horsetexts::Paarden);
    }
    return s;
}

SummaryLineChoice ChooseSummaryLine(const QString &line, int index, const QString &treatmentsUntil)
{
    SummaryLineChoice c;
    // The count follows the colon and a space without leading zeros, so ": 0" matches only a count
    // of zero and ": 10" does not match. Position kTypeCount is still valid, being the quarantine
    // line.
    if (index < 0 || line.contains(QStringLiteral(": 0")) || index > kTypeCount) {
        c.notRequired = true;
        const int colon = line.indexOf(QLatin1Char(':'));
        // Keeps the line's text up to and including the colon and drops the count. Without a colon
        // indexOf gives -1, so nothing of the line is taken.
        c.message = line.left(colon + 1) + QLatin1Char(' ') + horsetexts::Behandeling + QLatin1Char(' ') +
                    LowerFirst(horsetexts::NietVerlangd);
        c.view = TVisningstype::PerHorse;
        // The PerHorse view does not read the type, so 0 selects nothing there.
        c.treatmentType = 0;
        c.label = foundationtexts::InformatieBehandeling + QStringLiteral(": ") + horsetexts::Alle + QLatin1Char(' ') +
                  LowerFirst(horsetexts::Behandelingen);
        return c;
    }
    c.treatmentType = index;
    if (index == kTypeCount) {
        c.view = TVisningstype::PerStartForbud;
        c.label = horsetexts::PaardenInQuarantaine;
    } else {
        c.view = TVisningstype::PerTreatment;
        c.label = treatmentsUntil;
    }
    return c;
}

namespace {

// The node refers to the treatment object itself and not to a copy, so a tree must be built anew
// once treatments have been deleted.
TreatmentTreeNode treatmentNode(TTreatmentObj *t)
{
    TreatmentTreeNode node;
    node.text = t->Nodetekst();
    node.image = t->TreatmentDone() ? -1 : t->GetColorCode();
    node.treatment = t;
    return node;
}

// Inserts before the first child planned on or before the new one's date: latest first.
void insertByPlannedDate(QList<TreatmentTreeNode> &children, TreatmentTreeNode node)
{
    // The date is read before the node is moved into the list. With children planned on the 20th
    // and the 10th, one for the 15th goes between them; a second one for the 10th goes before the
    // first, so equal dates stand in reverse order of arrival.
    const QDate date = node.treatment->PlannedDate();
    for (qsizetype i = 0; i < children.size(); ++i)
        if (children.at(i).treatment && children.at(i).treatment->PlannedDate() <= date) {
            children.insert(i, std::move(node));
            return;
        }
    children.append(std::move(node));
}

TreatmentTreeNode horseNode(QObject *horse, const QString &text)
{
    TreatmentTreeNode node;
    node.text = text;
    node.image = TreatmentStatus::Horse;
    node.horse = horse;
    return node;
}

}  // namespace

// Gathers each horse with its name and treatment list, in stable order, for the overload below,
// which needs no TStall.
TreatmentTreeNode StableTreatmentTree(const TStall &stall, TVisningstype view, int type)
{
    QList<TreatmentTreeHorse> horses;
    for (THest *horse : stall.Hester())
        horses.append({horse, horse->Navn(), horse->TreatmentListe()});
    return StableTreatmentTree(stall.stallNavn(), horses, view, type);
}

TreatmentTreeNode StableTreatmentTree(const QString &stableName, const QList<TreatmentTreeHorse> &horses,
                                      TVisningstype view, int type)
{
    TreatmentTreeNode root;
    root.text = stableName;
    root.image = 18;
    if (horses.isEmpty())
        return root;
    switch (view) {
    case TVisningstype::PerHorse:
        for (const TreatmentTreeHorse &horse : horses) {
            TreatmentTreeNode h = horseNode(horse.horse, horse.name);
            // The horse's typed subtree: a node per type, its treatments latest first.
            for (int t = 0; t < kTypeCount; ++t) {
                // Each type gets a node here even when the horse has no treatment of it, and done
                // treatments are shown as well; the PerTreatment view leaves both out.
                TreatmentTreeNode typeNode;
                typeNode.text = TreatmentTypeName(t);
                typeNode.image = TreatmentTypeImage(t);
                for (TTreatmentObj *treatment : horse.treatments->Liste())
                    if (int(treatment->TreatmentType()) == t)
                        insertByPlannedDate(typeNode.children, treatmentNode(treatment));
                h.children.append(std::move(typeNode));
            }
            root.children.append(std::move(h));
        }
        break;
    case TVisningstype::PerTreatment:
        for (int t = 0; t < kTypeCount; ++t) {
            const auto treatType = TTreatmentType(t);
            bool exists = false;
            // A type is shown only when at least one horse has it, so this has to be known before
            // a node is made.
            for (const TreatmentTreeHorse &horse : horses)
                exists = exists || horse.treatments->TreatmentTypeExists(treatType);
            if (!exists)
                continue;
            TreatmentTreeNode typeNode;
            typeNode.text = TreatmentTypeName(t);
            typeNode.image = TreatmentTypeImage(t);
            // The only use of the type argument: that type's node is opened. A number that matches
            // no shown type opens none.
            typeNode.expand = t == type;
            for (const TreatmentTreeHorse &horse : horses) {
                if (!horse.treatments->TreatmentTypeExists(treatType))
                    continue;
                TreatmentTreeNode h = horseNode(horse.horse, horse.name);
                for (TTreatmentObj *treatment : horse.treatments->Liste())
                    if (treatment->TreatmentType() == treatType && !treatment->TreatmentDone())
                        insertByPlannedDate(h.children, treatmentNode(treatment));
                typeNode.children.append(std::move(h));
            }
            root.children.append(std::move(typeNode));
        }
        break;
    case TVisningstype::PerStartForbud:
        root.expand = true;
        for (const TreatmentTreeHorse &horse : horses) {
            TTreatmentList *list = horse.treatments;
            // Called on the horse's own list before the question on the next line, so building
            // this view is not a mere read of the horses.
            list->SetDominantTreatment();
            if (list->DominantTreatment_HorseOKToStartDate())
                root.children.append(
                    horseNode(horse.horse, horse.name + QStringLiteral(" - ") + ShownDate(list->HorseOKToStartDate())));
        }
        break;
    // This view has no tree of its own; only the root with the stable's name comes back.
    case TVisningstype::PerDate: break;
    }
    return root;
}

void PlanStableVaccinations(TStall &stall, int vaccine, bool herpes, bool wellVaccinated, const QString &adultMonth)
{
    TTreatmentSystemObj system(&stall);
    // The vaccine is held to 0 to 2 and herpes adds 4, so the result is 0 to 2 or 4 to 6 and never
    // 3. Vaccine 5 with herpes gives 2 + 4 = 6.
    const int select = std::clamp(vaccine, 0, 2) + (herpes ? 4 : 0);
    for (THest *horse : stall.Hester()) {
        system.GenerateHorsetreatments(*horse, select, wellVaccinated ? 1 : 0, adultMonth);
        // Announced once for each horse, after its whole plan has been made, so listeners do not
        // meet a half-made one.
        NotifyStoredChange(*horse);
    }
}

// ---- Pages and files --------------------------------------------------------------------------

QString StableFeedingCaption(int horses, double dailyCost, const QString &currencySymbol)
{
    // The cost is formatted to a width of 10 with one decimal; trimmed() takes the padding off
    // again because the figure stands in running text.
    return QString::number(horses) + QLatin1Char(' ') + horsetexts::PaardenOpStal + QStringLiteral(". ") +
           feedxmltexts::Voederkosten + QLatin1Char(' ') + FloatToFixedPadded(10, 1, dailyCost).trimmed() +
           QLatin1Char(' ') + currencySymbol + feedxmltexts::PerDag;
}

QString StableFeedingCaption(const TStall &stall, const QString &currencySymbol)
{
    return StableFeedingCaption(stall.AntallHester(), stall.DagsForKostnad(), currencySymbol);
}

QString StoreFileNameWithHtm(const QString &chosen)
{
    // An empty name stays empty instead of becoming a file called ".htm". The ending is looked for
    // anywhere and in any case, so "plan.HTML" and "plan.htm.old" are both kept as they are.
    if (chosen.isEmpty() || chosen.toUpper().contains(QStringLiteral(".HTM")))
        return chosen;
    return chosen + QStringLiteral(".htm");
}

QString OverwriteQuestion(const QString &fileName)
{
    return feedtexts::Bestand + QLatin1Char(' ') + LowerFirst(horsetexts::BestaatAl) + QStringLiteral("!\r") +
           QDir::toNativeSeparators(fileName) + QLatin1Char('\r') + feedtexts::Overschrijven + QLatin1Char('\r');
}

// Has three results: true when the stable was restored, false when there is no file or it cannot
// be read, and an error when the stored name could not be taken back.
Result<bool> RestoreStallFromFile(TStall &stall)
{
    const QString file = stall.StallFilPath();
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return false;
    // The file is read into a stable of its own, because a failed read leaves the properties read
    // so far set; this way the stable on screen is untouched by a faulty file.
    TStall stored;
    if (!stored.LoadFromFile(file))
        return false;
    // The name goes first because it is the step that can be refused, as when the target folder
    // exists already; the other values are then still unchanged.
    if (stored.stallNavn() != stall.stallNavn())
        if (const Outcome renamed = stall.RegistrerNyttStallNavn(stored.stallNavn()); !renamed)
            return Fail(renamed.error());
    {
        // One announcement for the whole stored state.
        const QSignalBlocker quiet(stall);
        stall.SetStallEier(stored.StallEier());
        stall.SetStallNoMeals(stored.StallNoMeals());
        stall.SetErModellHestStall(stored.ErModellHestStall());
        stall.SetSFTider(stored.SFTider());
    }
    stall.SetDiverseOpplysninger(stored.DiverseOpplysninger());
    NotifyStoredChange(stall);
    // Must come after all the setters: the checksum is taken from the values in force, and one
    // taken earlier would make the restored stable count as changed.
    stall.TakeStartChecksum();
    return true;
}

}  // namespace havrion
