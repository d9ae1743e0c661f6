#pragma once
// Printing a document on the default printer without the print dialog (a diary, a page the
// user asked to print at once). Without a usable printer the user is told so instead of
// the print going nowhere.

#include <QString>

class QPrinter;
class QTextDocument;

namespace havrion {

class UserMessages;

// Whether the printer can print; false, and the user told through the messages, when it
// cannot (no printer set up, or a PDF print without a file).
bool PrinterReady(const QPrinter &printer, UserMessages &messages);

// Prints the document on the printer as it stands; false (and the user told through the
// messages) when the printer cannot print.
bool PrintOnPrinter(QTextDocument &document, QPrinter &printer, UserMessages &messages);

// Prints a copy of the document in its printed form (PrintedFramedTables): the lines of its
// framed tables as cell borders, so that a page break leaves no black bar.
void PrintPage(const QTextDocument &document, QPrinter &printer);

}  // namespace havrion
