#pragma once
// The user texts of the shop windows that depend on data or are built from words (the
// static captions live in the forms).

#include <QString>

namespace havrion::ShopWindowTexts {

extern const QString ShopKeeperArticle;

extern const QString ShopCustomerArticle;

// The password dialog: a wrong password, and the wait before the next try.
extern const QString WachtwoordOnjuist;
extern const QString WachtVoorNieuwePoging;

}  // namespace havrion::ShopWindowTexts
