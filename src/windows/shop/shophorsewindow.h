#pragma once
// The shop's side of a customer's horse window, found by the controls' object names (a
// control the window does not have is skipped): the customer's first view (the shop page
// with its introduction, the name field in focus), the meal-times button with the meal
// hours on the meal page, and the address the customer gave.

#include <QString>
#include <functional>

#include "register/shopversion.h"

class QWidget;

namespace havrion {

class THest;

// A new customer's window: the shop page shows the introduction file (when it exists),
// the horse's own page is hidden, the horse's name field has the focus.
void ShowShopCustomerStart(QWidget *horseWindow, const QString &introFile);
// Puts the meal-times button (btnShopMealTimes) and the meal hours (lblShopMealHours) on the
// window's meal page; the button runs openMealTimes for the horse and shows its hours again.
void PlugShopMealTimes(QWidget *horseWindow, THest &horse, std::function<void(THest &)> openMealTimes);
// What the customer gave for the mail on the shop page: the address (edOwnEmail), the horse
// file wanted (cbIncludeHorseData), the shop's offers wanted (cbReceiveFutureMailOffers).
ShopCustomerMail ShopCustomerMailChoices(const QWidget *horseWindow);

}  // namespace havrion
