#pragma once
// The user texts of the shop windows that depend on data or are built from words (the
// static captions live in the forms).

#include <QString>

namespace havrion::ShopWindowTexts {

inline const QString ShopKeeperArticle = QStringLiteral("70-programhelp/334-shopkeeper");

inline const QString ShopCustomerArticle = QStringLiteral("70-programhelp/335-shopcustomer");

}  // namespace havrion::ShopWindowTexts
