#pragma once
// Printing of the XML horse's meal chart: the horse draws the page (PaintMealchartPage),
// this sends it to a printer.

class QPrinter;
class QWidget;

namespace havrion {

class THorse;
class UserMessages;

// Prints the meal chart on one landscape page of the printer (the default printer when
// none is given), the job titled with the horse's name. False when the horse has no meals
// (there is no chart to draw) or the printer could not be started; a printer that cannot
// print is told to the user through the messages.
bool PrintMealchart(UserMessages &messages, const THorse &horse, QPrinter *printer = nullptr);

// The print dialog on the default printer, then PrintMealchart on the printer chosen; false
// when the dialog was cancelled or printing failed.
bool PrintMealchartWithDialog(UserMessages &messages, const THorse &horse, QWidget *parent);

}  // namespace havrion
