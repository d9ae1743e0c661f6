#pragma once
// The date fields of a form show their dates as every other date is shown: the user's
// short date format with a four-digit year (ShownDateFormat).

class QDateEdit;
class QWidget;

namespace havrion {

// Gives every date field in root (and root itself, when it is one) that format; a date typed
// whole after a click or Tab, with its separators, is taken part by part.
void ShowDatesInUserFormat(QWidget *root);

// A date field that shows "no date" as its special value text at its lowest date opens its
// calendar on today's month while it is empty, and takes a date typed into it: the typing
// starts from today's date, and the field is empty again when it is left with that date.
void OfferTodayWhenEmpty(QDateEdit *edit);

}  // namespace havrion
