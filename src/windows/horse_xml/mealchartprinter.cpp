#include "windows/horse_xml/mealchartprinter.h"

#include <QPrintDialog>
#include <QPrinter>

#include "horses/mealsheet.h"
#include "horses_xml/horse.h"
#include "horses_xml/horsepagesources.h"
#include "windows/horse/mealchartprint.h"

namespace havrion {

bool PrintMealchart(UserMessages &messages, const THorse &horse, QPrinter *printer)
{
    // A chart without meal columns has nothing to divide the page by.
    if (horse.NumberOfMeals() <= 0)
        return false;
    return PrintMealchart(messages, *MealSheetOf(const_cast<THorse &>(horse)), printer);
}

bool PrintMealchartWithDialog(UserMessages &messages, const THorse &horse, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(horse.HorseName());
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("dlgPrintMealchart"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return PrintMealchart(messages, horse, &printer);
}

}  // namespace havrion
