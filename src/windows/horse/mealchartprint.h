#pragma once
// Printing of the meal chart: the core draws the page, this prints it.

class QPrinter;

namespace havrion {

class MealSheetSource;
class THest;
class UserMessages;

// Prints the horse's meal chart in landscape on the given printer (the default
// printer when none is given); the job is titled with the horse's name. False
// when the printer could not be started; a printer that cannot print (none set up, a
// PDF print without a file) is told to the user through the messages and nothing is printed.
bool PrintMealchart(UserMessages &messages, const THest &hest, QPrinter *printer = nullptr);
// The same for the meal sheet of a horse of either model; false as well when the horse
// has no chart to draw.
bool PrintMealchart(UserMessages &messages, const MealSheetSource &sheet, QPrinter *printer = nullptr);

}  // namespace havrion
