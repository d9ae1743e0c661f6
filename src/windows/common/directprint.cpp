#include "windows/common/directprint.h"

#include <QPrinter>
#include <QTextDocument>
#include <memory>

#include "foundation/leanframedtables.h"
#include "foundation/usermessages.h"
#include "windows/common/windowtexts.h"

namespace havrion {

bool PrinterReady(const QPrinter &printer, UserMessages &messages)
{
    // A printer of the system needs a name, a PDF print a file name; without one (no
    // printer set up, the system's printing falls back to PDF) the print would go nowhere.
    const bool usable =
        printer.isValid() && (printer.outputFormat() == QPrinter::PdfFormat ? !printer.outputFileName().isEmpty()
                                                                            : !printer.printerName().isEmpty());
    if (!usable)
        messages.warning(windowtexts::GeenPrinter);
    return usable;
}

bool PrintOnPrinter(QTextDocument &document, QPrinter &printer, UserMessages &messages)
{
    if (!PrinterReady(printer, messages))
        return false;
    PrintPage(document, printer);
    return true;
}

void PrintPage(const QTextDocument &document, QPrinter &printer)
{
    // A copy with the pictures of the page (its parent loads them), its tables with the lines
    // a printed page needs.
    std::unique_ptr<QTextDocument> page(document.clone(document.parent()));
    PrintedFramedTables(*page);
    page->print(&printer);
}

}  // namespace havrion
