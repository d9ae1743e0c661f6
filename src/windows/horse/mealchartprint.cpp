/*
 * Prints a meal chart as one landscape page. Both overloads take the same path: choose the
 * printer, set up the job, check that the printer can print, then let the horse or the sheet paint
 * into the printable area in device pixels. Each failure on the way ends the call with false.
 */
#include "windows/horse/mealchartprint.h"

#include <QPainter>
#include <QPrinter>
#include <memory>

#include "foundation/usermessages.h"
#include "horses/hest.h"
#include "horses/mealsheet.h"
#include "windows/common/directprint.h"
#include "windows/common/windowtexts.h"

namespace havrion {

bool PrintMealchart(UserMessages &messages, const THest &hest, QPrinter *printer)
{
    // Declared before the painter, so a printer made here is destroyed after the painter that
    // draws on it.
    std::unique_ptr<QPrinter> own;
    if (!printer) {
        own = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!SetUpDefaultPrinter(*own, messages))
            return false;
        printer = own.get();
    }
    printer->setPageOrientation(QPageLayout::Landscape);
    printer->setDocName(hest.Navn());
    if (!PrinterReady(*printer, messages))
        return false;
    QPainter painter;
    if (!painter.begin(printer)) {
        messages.error(windowtexts::AfdrukkenMislukt);
        return false;
    }
    const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    hest.PaintMealchartPage(painter, page.width(), page.height());
    return painter.end();
}

bool PrintMealchart(UserMessages &messages, const MealSheetSource &sheet, QPrinter *printer)
{
    std::unique_ptr<QPrinter> own;
    if (!printer) {
        own = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!SetUpDefaultPrinter(*own, messages))
            return false;
        printer = own.get();
    }
    // Orientation and job name belong to the job and must be set before the painter begins.
    printer->setPageOrientation(QPageLayout::Landscape);
    printer->setDocName(sheet.horseName());
    if (!PrinterReady(*printer, messages))
        return false;
    QPainter painter;
    if (!painter.begin(printer)) {
        messages.error(windowtexts::AfdrukkenMislukt);
        return false;
    }
    const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    const bool drawn = sheet.paintMealChartPage(painter, page.width(), page.height());
    // The painter is ended first, so the job is closed even when the sheet drew nothing; the
    // result still becomes false.
    return painter.end() && drawn;
}

}  // namespace havrion
