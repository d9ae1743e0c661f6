/*
 * Composes a mail about a stable and its horses: report files are written or found, gathered as
 * attachments and returned with the recipients and any problems. Horsemail or Stablemail fill the
 * lists and preset the choices, Compose turns the choices into a ComposedMail, and HandOver passes
 * that to the mail program. Horse reports go through attachReport, which mails a copy with bare
 * image names and the images beside it. The choices are positions in the report tables and in the
 * stable's list of horses, so those orders tie the steps together.
 */
#include "horses/mailcomposition.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QUrl>
#include <algorithm>

#include "foundation/adresser.h"
#include "foundation/clock.h"
#include "foundation/directories.h"
#include "foundation/foundationtexts.h"
#include "foundation/mailsending.h"
#include "foundation/preferences.h"
#include "foundation/webaddresses.h"
#include "horses/hest.h"
#include "horses/hestrapporter.h"
#include "horses/horsetexts.h"
#include "horses/stall.h"
#include "horses/treatment.h"
#include "horses/treatmentreport.h"

namespace havrion {

// A row's position is the item number used in MailChoices::horseReports, in the switch of
// writeHorseReport and in WeightReportItem, so moving or inserting a row means changing those too.
// Code and file number are independent: the row at position 2 is recognised by "01" but its report
// file is number 9.
const QList<HorseMailReport> &HorseMailReports()
{
    static const QList<HorseMailReport> reports{
        {horsetexts::Journaal, QStringLiteral("00"), 0},
        {horsetexts::RantsoenInHetKort, QStringLiteral("08"), 8},
        {foundationtexts::Rantsoen, QStringLiteral("01"), 9},
        {horsetexts::PageTitle, QStringLiteral("02"), 2},
        {horsetexts::Behoefte, QStringLiteral("03"), 3},
        {horsetexts::MaaltijdMenu, QStringLiteral("04"), 4},
        {horsetexts::LichGewicht, QStringLiteral("05"), 5},
        {horsetexts::LijstVanBehandelingen, QStringLiteral("06"), 6},
    };
    return reports;
}

// The position is the report number that Compose passes to PathStableInfoFileName and
// Store_StallInfoFileAsHTML, so the order must not change on its own.
const QStringList &StableMailReports()
{
    static const QStringList reports{horsetexts::OverzichtPaarden, horsetexts::VoederHoeveelheid,
                                     horsetexts::MaaltijdMenu, horsetexts::Samenvatting, horsetexts::Behandelingen};
    return reports;
}

namespace {

QString unescapeHtml(QString text)
{
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    // The ampersand comes last so that one level of escaping is undone: "&amp;lt;" ends as "&lt;",
    // while an earlier replacement would let it go on to "<".
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

// True when path names an existing file inside one of the folders (links resolved).
bool insideFolders(const QString &path, const QStringList &folders)
{
    // The canonical path has links and ".." resolved and is empty when the file does not exist, so
    // a path that climbs out of a folder is compared by where it really ends.
    const QString file = QFileInfo(path).canonicalFilePath();
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return false;
    for (const QString &folder : folders) {
        // An empty name would make QDir stand for the current directory and so allow that folder.
        if (folder.isEmpty())
            continue;
        const QString root = QDir(folder).canonicalPath();
        // The slash after the root keeps a neighbour out: with the folder "/a/img", the file
        // "/a/img2/x.png" does not match.
        if (!root.isEmpty() && file.startsWith(root + QLatin1Char('/')))
            return true;
    }
    return false;
}

// The image's file: "\" read as "/", a "file:" address as its path, a relative path
// from the report's folder.
QString imageFile(const QString &tagPath, const QString &reportFolder)
{
    QString path = unescapeHtml(tagPath);
    // Done before the "file:" test so that an address written with backslashes is also read as
    // one.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive))
        path = QUrl(path).toLocalFile();
    if (QDir::isRelativePath(path))
        path = QDir(reportFolder).filePath(path);
    return QDir::cleanPath(path);
}

// Walks the line tag by tag, copying the text between tags unchanged and adding the attachable
// files to `images`. A tag's path is shortened to the bare name even when its file is not
// attached.
QString rewriteLine(const QString &line, const QString &reportFolder, const QStringList &allowed,
                    const QString &serverHost, QStringList &images)
{
    static const QString opening = QStringLiteral("<IMG SRC=\"");
    QString out;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = line.indexOf(opening, from, Qt::CaseInsensitive);
        const qsizetype end = at < 0 ? -1 : line.indexOf(QLatin1Char('>'), at);
        // No further tag, or one that does not close on this line: the rest is copied as it stands
        // and the walk ends.
        if (at < 0 || end < 0) {
            out += line.mid(from);
            return out;
        }
        out += line.mid(from, at - from);
        QString tag = line.mid(at, end + 1 - at);
        // The first quote belongs to the opening itself; the second ends the path. When the tag
        // holds no second quote, q2 is -1 and the tag is left alone.
        const qsizetype q1 = tag.indexOf(QLatin1Char('"'));
        const qsizetype q2 = tag.indexOf(QLatin1Char('"'), q1 + 1);
        const bool serverTag = !serverHost.isEmpty() && tag.contains(serverHost);
        if (!serverTag && q1 >= 0 && q2 > q1) {
            const QString path = tag.mid(q1 + 1, q2 - q1 - 1);
            // Both separators count, whichever comes last. "images\bay.jpg" is cut to "bay.jpg";
            // without a separator the cut is -1 and mid(0) keeps the whole name.
            const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
            tag.replace(q1 + 1, q2 - q1 - 1, path.mid(cut + 1));
            // Works on the full path taken before the tag was shortened; the bare name would no
            // longer lead to the file.
            const QString file = imageFile(path, reportFolder);
            if (insideFolders(file, allowed))
                images << QFileInfo(file).canonicalFilePath();
        }
        out += tag;
        from = end + 1;
    }
}

}  // namespace

// Either both the copy and its images are returned or neither: a report that cannot be read or
// written gives an empty result, which attachReport takes as the sign to attach the original.
MailReportCopy RewriteImagesForMail(const QString &reportFile, const QString &targetFolder,
                                    const QStringList &allowedFolders, const QString &serverHost)
{
    MailReportCopy copy;
    QFile in(reportFile);
    if (!in.open(QIODevice::ReadOnly))
        return copy;
    // Report files are single-byte pages: read as Latin-1, every byte comes back as it was.
    const QString text = QString::fromLatin1(in.readAll());
    in.close();
    const QString reportFolder = QFileInfo(reportFile).absolutePath();
    // Splitting and joining on the same character keeps the line ends as they were, including a
    // carriage return before the line feed and a missing last line end.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = rewriteLine(line, reportFolder, allowedFolders, serverHost, copy.images);
    const QString target = QDir(targetFolder).filePath(QFileInfo(reportFile).fileName());
    // QSaveFile puts the target in place at commit, so a failed write leaves no half-written copy
    // behind.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly) || out.write(lines.join(QLatin1Char('\n')).toLatin1()) < 0 || !out.commit()) {
        copy.images.clear();
        return copy;
    }
    copy.file = target;
    return copy;
}

QString ResourceServerHost() { return QUrl(webServiceSettings().resourceRoot).host().toLower(); }

// Keeps the list sorted and free of duplicates. The binary search relies on that order, so paths
// should enter the list through here. "A.htm" and "a.htm" count as the same file, and the one
// added first stays.
void TMailComposer::AddAttachment(const QString &path)
{
    if (path.isEmpty())
        return;
    const auto less = [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; };
    const auto at = std::lower_bound(LAttachMentListe.begin(), LAttachMentListe.end(), path, less);
    if (at != LAttachMentListe.end() && at->compare(path, Qt::CaseInsensitive) == 0)
        return;
    LAttachMentListe.insert(at, path);
}

// The order matters: the reset empties the attachments, the passed file is added next, and
// RiggHorseInfo then checks the reports whose code begins that file's name. Without a horse it
// stops after the attachment.
void TMailComposer::Horsemail(THest *Hest, const QString &AttachFile)
{
    btnNullStillClick();
    AddAttachment(AttachFile);
    if (!Hest)
        return;
    LHest = Hest;
    LStall = qobject_cast<TStall *>(Hest->parent());
    // Must come before RiggHorseInfo, which looks the horse up in the names filled here. It also
    // sets the caption to the stable's name, which is replaced below.
    RiggStallInfo();
    RiggHorseInfo();
    caption =
        horsetexts::MailCaption + Hest->Navn() + QStringLiteral(" - ") + (LStall ? LStall->stallNavn() : QString());
    choices.horseOwner = true;
    choices.stableOwner = false;
}

// LHest is cleared before the lists are filled, so RiggHorseInfo checks no horse and the user
// starts with none chosen.
void TMailComposer::Stablemail(TStall *Stall, const QString &AttachFile)
{
    btnNullStillClick();
    LHest = nullptr;
    AddAttachment(AttachFile);
    if (!Stall)
        return;
    LStall = Stall;
    RiggStallInfo();
    RiggHorseInfo();
    choices.horseOwner = false;
    choices.stableOwner = true;
}

void TMailComposer::RiggStallInfo()
{
    caption = LStall ? LStall->stallNavn() : QString();
    stableReportItems = StableMailReports();
    choices.stableReports.clear();
    horseNames = LStall ? LStall->Hesteliste() : QStringList();
    choices.horses.clear();
}

// Rebuilds the horse report items and checks those that match an attachment already in the list.
// An attachment whose name begins with "03", for instance, checks the item at position 3.
void TMailComposer::RiggHorseInfo()
{
    if (LHest) {
        const qsizetype at = horseNames.indexOf(LHest->Navn());
        choices.horses.clear();
        // A horse that is not among the names, as when it has no stable, leaves nothing checked.
        if (at >= 0)
            choices.horses << int(at);
    }
    horseReportItems.clear();
    choices.horseReports.clear();
    for (int item = 0; item < HorseMailReports().size(); ++item) {
        horseReportItems << HorseMailReports()[item].text;
        for (const QString &attachment : std::as_const(LAttachMentListe)) {
            if (QFileInfo(attachment).fileName().startsWith(HorseMailReports()[item].code)) {
                choices.horseReports << item;
                // One match is enough; going on would enter the item again for a second attachment
                // with the same code.
                break;
            }
        }
    }
}

// Resets the choices and the attachments but leaves the horse, the stable and the shown lists as
// they are.
void TMailComposer::btnNullStillClick()
{
    choices = MailChoices{};
    LAttachMentListe.clear();
}

// Attaches a mail copy of the report with its images, or the report itself when no copy could be
// made. The folder for the copies is created at the first report and shared by the later ones of
// the same composition.
void TMailComposer::attachReport(const QString &path, const QStringList &allowed)
{
    if (m_mailFolder.isEmpty()) {
        // The counter keeps two folders apart that are named within the same millisecond.
        static int counter = 0;
        const QString name = QStringLiteral("mail-%1-%2").arg(QDateTime::currentMSecsSinceEpoch()).arg(++counter);
        const QString folder = UserTempFolder() + name + QLatin1Char('/');
        // When the folder cannot be made, m_mailFolder stays empty, this report goes as it is and
        // the next one tries again.
        if (QDir().mkpath(folder)) {
            m_mailFolder = folder;
            RegisterTemporaryMailFile(folder);
        }
    }
    const MailReportCopy copy = m_mailFolder.isEmpty()
                                    ? MailReportCopy{}
                                    : RewriteImagesForMail(path, m_mailFolder, allowed, ResourceServerHost());
    if (copy.file.isEmpty()) {
        AddAttachment(path);
        return;
    }
    AddAttachment(copy.file);
    for (const QString &image : copy.images)
        AddAttachment(image);
}

namespace {

// A report that could not be written is noted; the mail goes without it.
void noteNotWritten(const Result<QString> &written, QStringList &problems)
{
    // A failure without an error text adds no line, since there would be nothing to show.
    if (!written && !written.error().isEmpty())
        problems << written.error();
}

// Writes horse report item `item`; the number of its report file.
int writeHorseReport(THest &hest, int item, QStringList &problems)
{
    const auto note = [&problems](const Result<QString> &written) { noteNotWritten(written, problems); };
    // The cases are positions in HorseMailReports. The weight item has no case because nothing is
    // written for it, and the treatment report is skipped for a horse without a treatment list.
    switch (item) {
    case 0: note(hest.WriteDiaryFile()); break;
    case 1: note(hest.LagRationSimpleAsHTMLFil()); break;
    case 2: note(hest.LagForplanExtendedAsHTMLFil(HasPreferences() && preferences().NutrientErrorsInPrint())); break;
    case 3: note(hest.LagForplanGrafikkAsHTML()); break;
    case 4: note(LagRequirementsAsHTMLFil(hest)); break;
    case 5: note(hest.LagForTavleAsHTMLFil()); break;
    case 7:
        if (hest.TreatmentListe())
            note(LagTreatmentreportAsHTMLFil(*hest.TreatmentListe()));
        break;
    default: break;
    }
    // The number is returned whether or not anything was written, so the caller has to test that
    // the file exists. `item` must be a valid position; Compose checks that beforehand.
    return HorseMailReports()[item].fileNo;
}

}  // namespace

// Works from the choices alone: attachments given at opening served to preselect reports and are
// dropped here. Without a stable only the subject is filled in. Afterwards LHest is the last horse
// handled.
ComposedMail TMailComposer::Compose()
{
    // 1.
    LAttachMentListe.clear();
    // An empty folder name makes attachReport create a new one, so copies of an earlier
    // composition are not overwritten.
    m_mailFolder.clear();
    ComposedMail mail;
    mail.subject = horsetexts::Subject;

    // Images may come from these folders for any horse; the folders of the horse and its stable
    // are added per horse below.
    QStringList allowedCommon{UserTempFolder(), CommonImagesFolder(),
                              TPreferences::CommonDocumentsFolder() + kImagesFolderName + QLatin1Char('/'),
                              TPreferences::Logosdirectory()};

    // 2.
    if (LStall) {
        QList<int> reports = choices.stableReports;
        // Sorted so that files and problems follow the order of the list and not the order in
        // which the user checked the items.
        std::sort(reports.begin(), reports.end());
        for (const int n : std::as_const(reports)) {
            if (n < 0 || n >= StableMailReports().size())
                continue;
            const QString path = LStall->PathStableInfoFileName(n);
            if (path.isEmpty())
                continue;
            // A stable report is written when its file is missing; an existing file is attached as
            // it is. Horse reports, in contrast, are written anew on each composition.
            if (!QFileInfo::exists(path))
                noteNotWritten(LStall->Store_StallInfoFileAsHTML(n), mail.problems);
            if (QFileInfo::exists(path))
                AddAttachment(path);
        }
        // The stable is saved before its file is attached, so that the mail carries its present
        // state. When saving fails, the reason is noted and the file stays out.
        const Outcome stableSaved = choices.includeStableObjectFile ? LStall->LagreStallen() : Outcome();
        if (!stableSaved)
            mail.problems << stableSaved.error();
        if (choices.includeStableObjectFile && stableSaved) {
            const QString file = LStall->StallDirNavn() + LStall->StableObjectFilename();
            if (QFileInfo::exists(file))
                AddAttachment(file);
        }
        if (choices.stableOwner) {
            const QString address = GlobalAddressBook().GetEmail(LStall->StallEier());
            if (!address.isEmpty())
                mail.recipients << address;
        }

        // 3.
        QList<int> positions = choices.horses;
        std::sort(positions.begin(), positions.end());
        QList<int> items = choices.horseReports;
        std::sort(items.begin(), items.end());
        const QStringList names = LStall->Hesteliste();
        // Holds the weight picture's path once the weight item has been reached. It is offered
        // again for the items after it, which AddAttachment ignores as a duplicate.
        QString extraAttachment;
        for (const int k : std::as_const(positions)) {
            if (k < 0 || k >= names.size())
                continue;
            THest *hest = LStall->HestObjektFraNavn(names[k]);
            if (!hest)
                continue;
            LHest = hest;
            const QString horseFolder = hest->Hestedir();
            QStringList allowed = allowedCommon;
            allowed << horseFolder << LStall->StallDirNavn();
            // 4.
            for (const int item : std::as_const(items)) {
                if (item < 0 || item >= HorseMailReports().size())
                    continue;
                const int fileNo = writeHorseReport(*hest, item, mail.problems);
                // Asked for after writing, so that the name belongs to the file just made.
                const QString path = hest->PathHorseInfoFileName(fileNo);
                if (!path.isEmpty() && QFileInfo::exists(path))
                    attachReport(path, allowed);
                if (item == WeightReportItem && !horseFolder.isEmpty())
                    extraAttachment = horseFolder + hest->Navn() + QLatin1Char('_') + horsetexts::LichGewicht +
                                      QStringLiteral(".jpg");
                if (!extraAttachment.isEmpty())
                    AddAttachment(extraAttachment);
            }
            // 5.
            const Outcome horseSaved = choices.includeHorseObjectFile ? hest->LagrehestiStallen() : Outcome();
            if (!horseSaved)
                mail.problems << horseSaved.error();
            if (choices.includeHorseObjectFile && horseSaved) {
                const QString file = hest->Hestedir() + hest->HorseObjectFilename();
                if (QFileInfo::exists(file))
                    AddAttachment(file);
            }
            // 6.
            if ((items.contains(1) || items.contains(3)) && choices.includeTodaysRations && !horseFolder.isEmpty()) {
                // The date is compared with its dots and slashes taken out, so 5/3/24 is looked
                // for as "5324" in the file names. The form follows the user's locale.
                QString date = QLocale().toString(clock().today(), QLocale::ShortFormat);
                date.remove(QLatin1Char('.'));
                date.remove(QLatin1Char('/'));
                const QFileInfoList files =
                    QDir(horseFolder).entryInfoList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name);
                for (const QFileInfo &file : files) {
                    const QString name = file.fileName();
                    if (name.contains(date) &&
                        (name.startsWith(QStringLiteral("01")) || name.startsWith(QStringLiteral("03"))))
                        AddAttachment(file.filePath());
                }
            }
            // 7.
            if (choices.horseOwner) {
                const QString address = GlobalAddressBook().GetEmail(hest->EierNavn());
                if (!address.isEmpty())
                    mail.recipients << address;
            }
        }
    }
    mail.attachments = LAttachMentListe;
    return mail;
}

// The list is emptied whatever the outcome; the composed mail holds its own copy, so the caller
// still has the attachments after a failure.
Reported<bool> TMailComposer::HandOver(const ComposedMail &mail)
{
    // 8.
    Reported<bool> handedOver = SendMapi_RapWareMail(mail.subject, mail.body, mail.attachments, mail.recipients);
    LAttachMentListe.clear();
    return handedOver;
}

}  // namespace havrion
