#pragma once
// The user texts of the shop windows that depend on data or are built from words (the
// static captions live in the forms).

#include <QString>

namespace havrion::ShopWindowTexts {

inline const QString ShopKeeperArticle = QStringLiteral("70-programhelp/334-shopkeeper");

inline const QString ShopCustomerArticle = QStringLiteral("70-programhelp/335-shopcustomer");

// The password dialog: a wrong password, and the wait before the next try.
inline const QString WachtwoordOnjuist = QStringLiteral("Het paswoord is niet juist.");
inline const QString WachtVoorNieuwePoging = QStringLiteral("Na een fout paswoord: wacht nog %1 seconden.");

}  // namespace havrion::ShopWindowTexts
