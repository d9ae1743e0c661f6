#pragma once
// Sending a mail: the mail is handed to the user's mail program (xdg-email), which
// opens it in its own compose window. The program cannot learn whether the user then
// sends it. Temporary files made for a mail stay until the program ends, since the
// mail program reads them after the hand-over.

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

#include "foundation/notices.h"
#include "platform/mailhandover.h"
#include "platform/result.h"

namespace havrion {

// A transport reports: handed over, or the reason no mail program answered.
using MailTransport = std::function<Outcome(const MailMessage &)>;

// The transport in use: HandOverMail unless a test set another. An empty function
// restores the default.
void SetMailTransport(MailTransport transport);

// Hands a ready mail (attachments already copied) to the transport in use; every
// recipient must be a plain address (IsPlainMailAddress), else nothing is handed over and
// the reason is given.
Outcome TransportMail(const MailMessage &message);

// The name a file is handed to the mail program under: its base name with every run of
// characters other than ASCII letters and digits turned into one "_" (so that a name as a
// user typed it, quotes, commas, "=" and "@" included, never reaches the mail program; at
// most 60 characters, "Havrion" when nothing is left), "_", the date as yyyy-MM-dd, and
// its extension of ASCII letters and digits.
QString MailAttachmentName(const QString &fileName, const QDate &date);
// Copies of the files under their MailAttachmentName in a new folder below the user's
// temporary folder (removed at program end; "_2", "_3" ... added when two names meet). A
// file that cannot be copied is left out.
QStringList MailAttachmentCopies(const QStringList &files, const QDate &date);

// Hands a mail to the mail program. Recipients that are not plain addresses are left
// out (a warning names them); attachments that name no existing file are left out, the
// others go as MailAttachmentCopies dated today.
// Without a mail program: "Fout! Email Mapi-Mail driver not available" + CR + "Contact
// Havrion for help". After the hand-over: foundationtexts::HandedOver. True when handed over;
// the warning and the message are the notices, for the caller to show.
Reported<bool> SendMapi_RapWareMail(const QString &Subject, const QString &Body, const QStringList &AttachmentFiles,
                                    const QStringList &RecepientEMail);

// Temporary files made for a mail; removed at program end (RemoveTemporaryMailFiles
// runs when the application object goes).
void RegisterTemporaryMailFile(const QString &path);
QStringList TemporaryMailFiles();
void RemoveTemporaryMailFiles();

}  // namespace havrion
