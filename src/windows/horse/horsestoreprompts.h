#pragma once
// The output commands of the horse window's pages (print, clipboard, store, mail) and the
// dialogs the store asks through. Which report each command takes is decided in
// horses/rationview.h; this file only reaches the printer, the clipboard, the files and
// the mail window.

#include <QString>

#include "horses/storedreport.h"

class QPrinter;
class QTextDocument;
class QWidget;

namespace havrion {

class THest;
class UserMessages;

// The store's questions as the window asks them: the shared one-line dialog for the
// description, a box with Yes, Cancel and Retry for the overwrite question, UserMessages
// for what went wrong.
class THorseStorePrompts final : public ReportStorePrompts {
public:
    THorseStorePrompts(UserMessages &messages, QWidget *parent) : m_messages(messages), m_parent(parent) {}
    bool askDescription(const QString &caption, const QString &explanation, QString &description) override;
    Overwrite askOverwrite(const QString &question) override;
    void tell(const QString &message) override;

private:
    UserMessages &m_messages;
    QWidget *m_parent;
};

// A page's HTML with its letters encoded, on the clipboard as HTML.
void CopyHorseReportToClipboard(const QString &html);
// Tells the user, through the prompts, why a report was not stored; hands the result on.
Result<StoredReport> TellIfNotStored(Result<StoredReport> stored, ReportStorePrompts &prompts);
// Stores a report's HTML (letters encoded) under a description in the horse's folder; a
// failure is told through the prompts.
Result<StoredReport> StoreHorseReport(THest &horse, int reportNo, const QString &html, ReportStorePrompts &prompts);
// Opens the mail window for the horse with the file attached (nothing when no mail
// window is installed or the file is empty).
void MailHorseReport(THest &horse, const QString &file);
// Prints a document on the printer; the print dialog first when asked (a shop's customer
// gets the default printer instead). False when the dialog was cancelled or the printer
// cannot print (the user is told through the messages).
bool PrintHorseDocument(UserMessages &messages, QTextDocument *document, QPrinter *printer, QWidget *parent,
                        bool askUser);

// Requirement page: clipboard, store and mail of report 3.
void CopyRequirementsToClipboard(THest &horse);
Result<StoredReport> StoreRequirements(THest &horse, ReportStorePrompts &prompts);
void MailRequirements(UserMessages &messages, THest &horse);

// Treatment page: the shown page to the clipboard; store and mail of report 7 (one
// treatment shown) or 6 (the list report).
void CopyTreatmentsToClipboard();
Result<StoredReport> StoreTreatments(THest &horse, bool oneTreatmentShown, ReportStorePrompts &prompts);
void MailTreatments(UserMessages &messages, THest &horse, bool oneTreatmentShown);
// Weighings page: mail of the weight development report (report 5).
void MailWeighings(UserMessages &messages, THest &horse);

}  // namespace havrion
