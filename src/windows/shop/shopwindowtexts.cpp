// The texts of shopwindowtexts.h, each defined here once: defined in the header, every file that
// includes it would build its own copy of each text, guarded, when the program starts.

#include "windows/shop/shopwindowtexts.h"

namespace havrion::ShopWindowTexts {

const QString ShopKeeperArticle = QStringLiteral("70-programhelp/334-shopkeeper");
const QString ShopCustomerArticle = QStringLiteral("70-programhelp/335-shopcustomer");
const QString WachtwoordOnjuist = QStringLiteral("Het paswoord is niet juist.");
const QString WachtVoorNieuwePoging = QStringLiteral("Na een fout paswoord: wacht nog %1 seconden.");

}  // namespace havrion::ShopWindowTexts
