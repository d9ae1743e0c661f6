#include "windows/common/directprint.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QTextDocument>
#include <QTextFrame>

#include "foundation/leanframedtables.h"
#include "foundation/shopmode.h"
#include "foundation/usermessages.h"
#include "windows/common/windowtexts.h"

namespace havrion {
namespace {

// The resolution a document is laid out at (the screen's), which the printer's scales to.
qreal layoutDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

PrintDestination systemDefaultPrinter()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    return printer.isNull() ? PrintDestination::none() : PrintDestination::printer(printer.printerName());
}

}  // namespace

PrintDestination DefaultPrintDestination()
{
    const PrintDestinationLookup &lookup = InstalledPrintDestinationLookup();
    return lookup ? lookup() : systemDefaultPrinter();
}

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

bool SetUpDefaultPrinter(QPrinter &printer, UserMessages &messages)
{
    const PrintDestination destination = DefaultPrintDestination();
    if (!destination.usable()) {
        messages.warning(windowtexts::GeenPrinter);
        return false;
    }
    if (destination.kind == PrintDestination::Kind::PdfFile) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(destination.name);
    } else {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(destination.name);
    }
    return PrinterReady(printer, messages);
}

bool ChoosePrinter(QPrinter &printer, QWidget *parent, UserMessages &messages, bool askUser)
{
    if (!askUser || !FileDialogAllowed())
        return SetUpDefaultPrinter(printer, messages);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printDialog"));
    return dialog.exec() == QDialog::Accepted;
}

bool PrintOnPrinter(const QTextDocument &document, QPrinter &printer, UserMessages &messages)
{
    if (!PrinterReady(printer, messages))
        return false;
    if (!PrintPage(document, printer)) {
        messages.error(windowtexts::AfdrukkenMislukt);
        return false;
    }
    return true;
}

bool PrintOnDefaultPrinter(const QTextDocument &document, UserMessages &messages)
{
    QPrinter printer(QPrinter::HighResolution);
    return SetUpDefaultPrinter(printer, messages) && PrintOnPrinter(document, printer, messages);
}

bool PrintDiary(const QTextDocument &document, const QString &title, UserMessages &messages)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    return SetUpDefaultPrinter(printer, messages) && PrintOnPrinter(document, printer, messages);
}

bool PrintShownPage(const QTextDocument &document, QWidget *parent, UserMessages &messages)
{
    QPrinter printer(QPrinter::HighResolution);
    return ChoosePrinter(printer, parent, messages, true) && PrintOnPrinter(document, printer, messages);
}

std::unique_ptr<QTextDocument> PrintedDocument(const QTextDocument &document, const QPrinter &printer)
{
    // A copy with the pictures of the page (its parent loads them), its tables with the lines
    // a printed page needs.
    std::unique_ptr<QTextDocument> page(document.clone(document.parent()));
    PrintedFramedTables(*page);
    // Laid out at the screen's resolution in pages as large as the printer's printable
    // area, with a margin of a centimetre on every side.
    const qreal dpi = layoutDpi();
    const QSizeF area = printer.pageLayout().paintRectPoints().size();
    page->setPageSize(area * dpi / 72.0);
    QTextFrameFormat root = page->rootFrame()->frameFormat();
    const qreal margin = dpi / 2.54;
    root.setMargin(margin);
    page->rootFrame()->setFrameFormat(root);
    KeepTableRowsWhole(*page);
    return page;
}

bool PrintPage(const QTextDocument &document, QPrinter &printer)
{
    const std::unique_ptr<QTextDocument> page = PrintedDocument(document, printer);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const qreal scale = printer.logicalDpiY() / layoutDpi();
    const QSizeF size = page->pageSize();
    QAbstractTextDocumentLayout *layout = page->documentLayout();
    const int pages = page->pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0 && !printer.newPage())
            return false;
        const QRectF view(0, i * size.height(), size.width(), size.height());
        painter.save();
        painter.scale(scale, scale);
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        layout->draw(&painter, context);
        painter.restore();
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

}  // namespace havrion
