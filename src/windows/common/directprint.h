#pragma once
// Printing a document: on the system's default printer without the print dialog (a diary, a
// report the user asked to print at once, every print of a shop's customer), or on the
// printer the user chose in the print dialog. Without a usable printer, and when a print
// fails, the user is told so instead of the print going nowhere.

#include <QString>
#include <memory>

#include "platform/defaultprinter.h"

class QPrinter;
class QTextDocument;
class QWidget;

namespace havrion {

class UserMessages;

// The default printer: the installed look-up's destination, else the system's default
// printer (none when the system has none).
PrintDestination DefaultPrintDestination();

// Whether the printer can print; false, and the user told through the messages, when it
// cannot (no printer set up, or a PDF print without a file).
bool PrinterReady(const QPrinter &printer, UserMessages &messages);

// Sets the printer up for the default printer; false (the user told) when there is none.
bool SetUpDefaultPrinter(QPrinter &printer, UserMessages &messages);

// The printer for a print the user asked for: the print dialog when askUser is set and the
// user may see it (a shop's customer may not: its print-to-file field opens a file
// dialog), else the default printer. False when the dialog was cancelled or there is no
// printer (the user told).
bool ChoosePrinter(QPrinter &printer, QWidget *parent, UserMessages &messages, bool askUser);

// Prints the document on the printer as it stands; false (and the user told through the
// messages) when the printer cannot print or the print failed.
bool PrintOnPrinter(const QTextDocument &document, QPrinter &printer, UserMessages &messages);

// Prints the document on the default printer, no dialog; false (the user told) when there
// is no printer or the print failed.
bool PrintOnDefaultPrinter(const QTextDocument &document, UserMessages &messages);

// A diary's print (the horse's and the stable's alike): the document on the default printer
// at once, as a print job of that title; false (the user told) when there is no printer or
// the print failed.
bool PrintDiary(const QTextDocument &document, const QString &title, UserMessages &messages);

// The print of a page as it is shown: the print dialog (none for a shop's customer, whose
// print goes to the default printer), then the page on the chosen printer; false when the
// dialog was cancelled or nothing was printed (the user told).
bool PrintShownPage(const QTextDocument &document, QWidget *parent, UserMessages &messages);

// The document as it is printed on the printer, laid out in pages of the printer's page:
// its framed tables with the lines a printed page needs, each table row whole on one page.
std::unique_ptr<QTextDocument> PrintedDocument(const QTextDocument &document, const QPrinter &printer);

// Prints the printed form of the document (PrintedDocument) page by page; false when the
// printer could not be started or the print failed.
bool PrintPage(const QTextDocument &document, QPrinter &printer);

}  // namespace havrion
