#pragma once
// Hands a mail (recipients, subject, body, attachments) to the user's mail program,
// which opens it in its own compose window. On Linux this runs xdg-email with an
// argument list (never a shell line); addresses and file names are checked first.

#include <QString>
#include <QStringList>

#include "platform/result.h"

namespace havrion {

struct MailMessage {
    QString Subject;
    QString Body;
    QStringList Recipients;   // plain addresses, "name@host"
    QStringList Attachments;  // file paths
};

// The program that receives the mail.
extern const QString kMailProgram;

// True for a plain address: one "@" with a local part and a host, no blanks, control
// characters, quotes, angle brackets or URI characters (":", "?", "&", "%", "#", ","),
// and no leading "-", so that it can only ever be read as an address.
bool IsPlainMailAddress(const QString &address);
// Why an address is refused: empty for a plain address; otherwise "Geen e-mailadres: "
// with the address and, on a new line, what is wrong (a query, a character no address has
// or the form of the address).
QString MailAddressRefusal(const QString &address);

// The arguments for kMailProgram: "--utf8", "--subject" and the subject, "--body" and
// the body (each given only when not empty), "--attach" and the absolute path of each
// attachment that names an existing file (others are left out, each file once), and
// "--to" with each recipient. An address that IsPlainMailAddress refuses gives no list,
// only the reason.
Result<QStringList> MailProgramArguments(const MailMessage &message);

// Starts the mail program with MailProgramArguments, detached; the reason when an address
// was refused or the program could not be started.
Outcome HandOverMail(const MailMessage &message);

}  // namespace havrion
