#pragma once
// The shop page of the horse window: a shop customer describes the horse (name, owner,
// birth date, sex, breed) before its ration is planned. The checks and what the horse
// takes from the page are here; the window only reads its controls.

#include "foundation/nationaltables.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace havrion {

class THest;

// A birth date is accepted from today - 11000 days up to today - 60 days, both included,
// the picker's date and time compared with today at midnight.
bool ShopBirthDateAccepted(const QDateTime &birth, const QDate &today);
// Born less than 1095 days before today: the horse becomes a young horse.
bool ShopHorseIsYoung(const QDateTime &birth, const QDate &today);

struct ShopHorseEntry {
    QString name;
    QString owner;
    QDateTime birth;
    int sexIndex = 1;  // 0 stallion, 1 mare or gelding
    int breedIndex = 0;
    QString breedName;  // the text of the breed box
};

enum class ShopEntryFault { None, MissingName, MissingOwner, BirthDateOutOfRange };

// The message of a fault ("Naam van het paard  Ontbrekende ", ...); empty for None.
QString ShopEntryFaultText(ShopEntryFault fault);

// Takes the page into the horse in the page's order: the name, the owner, the birth
// date (a young horse below 1095 days), breed, sex and blood type, then the weighings
// are cleared and a young horse gets its expected adult and birth weights from the
// breed, any other horse one weighing of today with the breed's weight for its sex.
// Stops at the first fault; what was stored before it stays stored. A breed index
// outside the breed table leaves weights and blood type alone.
ShopEntryFault ApplyShopHorseEntry(THest &horse, const ShopHorseEntry &entry, const QDate &today);

// The pictures of the shop page's partner box, each the path of a file that exists, or
// empty: the product logo ("HVRlogo" + the language number + ".jpg" in the images folder)
// and the consultant's logo (the file name of consultantLogo, which may be stored as a
// path, in the logos folder: a logo is only ever read from that folder). Folders end in "/".
struct ShopPartnerLogos {
    QString product;
    QString consultant;
};
ShopPartnerLogos ShopPartnerLogoFiles(int languageNumber, const QString &consultantLogo, const QString &imagesFolder,
                                      const QString &logosFolder);

}  // namespace havrion
