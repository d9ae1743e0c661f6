#include "windows/horse_xml/mealchartprinter.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <memory>

#include "horses_xml/horse.h"

namespace havrion {

bool PrintMealchart(const THorse &horse, QPrinter *printer)
{
    // A chart without meal columns has nothing to divide the page by.
    if (horse.NumberOfMeals <= 0)
        return false;
    std::unique_ptr<QPrinter> own;
    if (!printer) {
        own = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer = own.get();
    }
    printer->setPageOrientation(QPageLayout::Landscape);
    printer->setDocName(horse.HorseName);
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    const bool drawn = horse.PaintMealchartPage(painter, page.width(), page.height());
    return painter.end() && drawn;
}

bool PrintMealchartWithDialog(const THorse &horse, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(horse.HorseName);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("dlgPrintMealchart"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return PrintMealchart(horse, &printer);
}

}  // namespace havrion
