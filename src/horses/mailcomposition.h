#pragma once
// What the mail window does, without the window: which reports of a stable and its
// horses go into a mail, which files are attached, who receives it, and the report
// copies whose images are rewritten for mail.

#include <QList>
#include <QString>
#include <QStringList>

#include "foundation/foundationtexts.h"
#include "foundation/notices.h"
#include "platform/result.h"

namespace havrion {

class THest;
class TStall;

// One horse report of the mail: its text, the code that a passed-in attachment's file
// name begins with to check it, and the number of the horse report file it writes.
struct HorseMailReport {
    QString text;
    QString code;
    int fileNo;
};
const QList<HorseMailReport> &HorseMailReports();
// Stable reports by stable report number.
const QStringList &StableMailReports();
// The horse report item of the body weight: nothing is written, the weight picture goes along.
inline constexpr int WeightReportItem = 6;

// The choices of the mail window: checked items of its three lists, its four boxes.
struct MailChoices {
    QList<int> stableReports;  // checked stable report items
    bool includeStableObjectFile = false;
    QList<int> horses;        // checked positions of the horses list
    QList<int> horseReports;  // checked horse report items
    bool includeHorseObjectFile = false;
    bool includeTodaysRations = false;
    bool stableOwner = false;
    bool horseOwner = false;
};

// The mail as composed: what is handed to the mail program.
struct ComposedMail {
    QString subject;
    QString body;
    QStringList attachments;
    QStringList recipients;
    // Why a chosen report or object file could not be written or saved, in the order it
    // happened; the mail goes without it. The caller shows them before handing over.
    QStringList problems;
};

// The result of rewriting a report's images for mail.
struct MailReportCopy {
    QString file;        // the rewritten copy (empty when the report could not be read or written)
    QStringList images;  // image files to attach
};

// Copies the report into targetFolder under its own file name with each image tag
// ("<IMG SRC=" and a double quote, any case, up to the first ">" on its line) pointing at
// the bare file name of its image; the image's file (a relative path taken from the
// report's folder, "\" read as "/") becomes an attachment when it exists inside one of
// allowedFolders. A tag that contains serverHost (as given, in lower case) stays as it
// is, as do a tag without ">" on its line and one with fewer than two double quotes.
// The bytes of the report are kept apart from the rewritten paths.
MailReportCopy RewriteImagesForMail(const QString &reportFile, const QString &targetFolder,
                                    const QStringList &allowedFolders, const QString &serverHost);

// The host of the maker's resource server, in lower case; empty when none is set.
QString ResourceServerHost();

// The mail window's state and logic.
class TMailComposer {
public:
    // The attachments, sorted without regard to case; a file already there is not added again.
    QStringList LAttachMentListe;
    THest *LHest = nullptr;
    TStall *LStall = nullptr;

    // What the window shows: its caption, the horses list, the stable and horse report
    // items, and the choices.
    QString caption = foundationtexts::Email;
    QStringList stableReportItems;
    QStringList horseNames;
    QStringList horseReportItems;
    MailChoices choices;

    void AddAttachment(const QString &path);

    // The window opened for a horse (or nullptr) / a stable (or nullptr), with an
    // attachment (may be empty).
    void Horsemail(THest *Hest, const QString &AttachFile);
    void Stablemail(TStall *Stall, const QString &AttachFile);
    void RiggStallInfo();
    void RiggHorseInfo();
    // Unchecks everything and empties the attachments.
    void btnNullStillClick();

    // Steps of composing: writes the chosen reports, collects the attachments and the
    // recipients. The report copies go into a new folder below the program's temporary
    // folder, removed at program end. It shows nothing: what could not be written is in
    // the mail's problems.
    ComposedMail Compose();
    // Hands the composed mail to the mail program (SendMapi_RapWareMail); the attachments
    // are emptied afterwards. True when the mail program has it; what the user is told is
    // in the notices.
    Reported<bool> HandOver(const ComposedMail &mail);

private:
    void attachReport(const QString &path, const QStringList &allowed);
    QString m_mailFolder;
};

}  // namespace havrion
