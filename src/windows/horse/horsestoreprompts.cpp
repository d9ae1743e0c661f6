/*
 * Carries a horse report to the clipboard, the store, the mail window or a printer. Store and
 * clipboard work on HTML in memory, whose letters are encoded on the way out, while mail first has
 * a file written and goes on only if that succeeded. The functions for requirements, treatments
 * and weighings choose the content and pass it to the shared helpers above them.
 */
#include "windows/horse/horsestoreprompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QTextDocument>

#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "foundation/windowopening.h"
#include "horses/hest.h"
#include "horses/hestrapporter.h"
#include "horses/rationview.h"
#include "horses/treatmentreport.h"
#include "windows/common/directprint.h"
#include "windows/common/frmedit.h"
#include "windows/common/reportnotwritten.h"
#include "windows/common/sharedwindows.h"

namespace havrion {

// Without the shared windows the question goes through the messages instead. When the shared
// dialog is cancelled, description is left untouched.
bool THorseStorePrompts::askDescription(const QString &caption, const QString &explanation, QString &description)
{
    if (!HasSharedWindows())
        return m_messages.inputText(caption, explanation, description);
    TfrmEdit &dialog = frmEdit();
    // The dialog is shared between callers, so caption, explanation and text are all set anew;
    // otherwise the previous answer would still stand in the edit.
    dialog.setWindowTitle(caption);
    dialog.setExplanation(LabelText(explanation));
    dialog.setText(QString());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    description = dialog.text();
    return true;
}

ReportStorePrompts::Overwrite THorseStorePrompts::askOverwrite(const QString &question)
{
    QMessageBox box(QMessageBox::Question, QString(), LabelText(question),
                    QMessageBox::Yes | QMessageBox::Cancel | QMessageBox::Retry, m_parent);
    box.setObjectName(QStringLiteral("overwriteQuestion"));
    switch (box.exec()) {
    case QMessageBox::Yes: return Overwrite::Yes;
    case QMessageBox::Retry: return Overwrite::Retry;
    // Closing the box without a choice also lands here, so nothing is overwritten by default.
    default: return Overwrite::Cancel;
    }
}

void THorseStorePrompts::tell(const QString &message) { m_messages.error(message); }

void CopyHorseReportToClipboard(const QString &html) { CopyHtmlToClipboard(EncodeHtmlLetters(html)); }

Result<StoredReport> TellIfNotStored(Result<StoredReport> stored, ReportStorePrompts &prompts)
{
    if (!stored)
        prompts.tell(stored.error());
    return stored;
}

// The same prompts serve both the questions during storing and the message on failure.
Result<StoredReport> StoreHorseReport(THest &horse, int reportNo, const QString &html, ReportStorePrompts &prompts)
{
    return TellIfNotStored(StoreReportWithDescription(EncodeHtmlLetters(html), horse.HorseInfoFileName(reportNo),
                                                      horse.Hestedir(), prompts),
                           prompts);
}

void MailHorseReport(THest &horse, const QString &file)
{
    if (!file.isEmpty())
        OpenMail(horse, file);
}

bool PrintHorseDocument(UserMessages &messages, QTextDocument *document, QPrinter *printer, QWidget *parent,
                        bool askUser)
{
    if (!document || !printer)
        return false;
    // The dialog opens only when askUser is set; cancelling it ends the command before anything is
    // printed.
    if (askUser && !ChoosePrinter(*printer, parent, messages, true))
        return false;
    return PrintOnPrinter(*document, *printer, messages);
}

void CopyRequirementsToClipboard(THest &horse) { CopyHorseReportToClipboard(RequirementsAsHTML(horse)); }

Result<StoredReport> StoreRequirements(THest &horse, ReportStorePrompts &prompts)
{
    // The number decides the file name and the HTML the content, so the two must belong to the
    // same report.
    return StoreHorseReport(horse, horsereport::Requirements, RequirementsAsHTML(horse), prompts);
}

void MailRequirements(UserMessages &messages, THest &horse)
{
    const Result<QString> written = LagRequirementsAsHTMLFil(horse);
    // The file name may be read from the result only after this check has passed.
    if (TellIfReportNotWritten(messages, written))
        MailHorseReport(horse, written.value());
}

void CopyTreatmentsToClipboard() { CopyHorseReportToClipboard(ShownTreatmentPage()); }

Result<StoredReport> StoreTreatments(THest &horse, bool oneTreatmentShown, ReportStorePrompts &prompts)
{
    // Number and HTML come from one decision, so a single treatment cannot be stored under the
    // list's name.
    const TreatmentOutput output = TreatmentStoreOutput(horse, oneTreatmentShown);
    return StoreHorseReport(horse, output.reportNo, output.html, prompts);
}

void MailTreatments(UserMessages &messages, THest &horse, bool oneTreatmentShown)
{
    // Takes the same flag as StoreTreatments, but gets a written file instead of HTML.
    const Result<QString> written = LagTreatmentMailFil(horse, oneTreatmentShown);
    if (TellIfReportNotWritten(messages, written))
        MailHorseReport(horse, written.value());
}

void MailWeighings(UserMessages &messages, THest &horse)
{
    const Result<QString> written = LagVektUtviklingAsHTMLFil(horse);
    if (TellIfReportNotWritten(messages, written))
        MailHorseReport(horse, written.value());
}

}  // namespace havrion
