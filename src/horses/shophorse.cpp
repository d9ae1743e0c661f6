/*
 * Checks what the shop page supplies, stores it in a THest and finds the pictures for the partner
 * box. ApplyShopHorseEntry tests each required field just before its setter and relies on the two
 * date checks for the birth date. The fault it returns can go to ShopEntryFaultText for the
 * message. The logo lookup stands apart from the horse and reads only the disk.
 */
#include "horses/shophorse.h"

#include <QFileInfo>

#include "feeds/feedtexts.h"
#include "foundation/foundationtexts.h"
#include "foundation/safenames.h"
#include "foundation/textroutines.h"
#include "foundation/vekt.h"
#include "horses/hest.h"
#include "horses/horsetexts.h"

namespace havrion {

namespace {
QDateTime midnight(const QDate &day) { return QDateTime(day, QTime(0, 0)); }

// The breed table keeps its weights as text: "512,5" becomes 512.5, and text that is no number
// gives 0.
double weightText(const QString &text)
{
    bool ok = false;
    const double value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}
}  // namespace

bool ShopBirthDateAccepted(const QDateTime &birth, const QDate &today)
{
    if (!birth.isValid() || !today.isValid())
        return false;
    // Both ends lie at midnight: on the day 60 days back a time of 00:00 passes and 00:01 is too
    // late.
    return birth >= midnight(today.addDays(-11000)) && birth <= midnight(today.addDays(-60));
}

bool ShopHorseIsYoung(const QDateTime &birth, const QDate &today)
{
    // Strictly later: a birth at midnight 1095 days back is not young, one an hour later is.
    return birth.isValid() && birth > midnight(today.addDays(-1095));
}

QString ShopEntryFaultText(ShopEntryFault fault)
{
    switch (fault) {
    case ShopEntryFault::None: return QString();
    case ShopEntryFault::MissingName:
        return QStringLiteral("Naam van het paard ") + QLatin1Char(' ') + feedtexts::Ontbrekende;
    case ShopEntryFault::MissingOwner:
        return QStringLiteral("Eigenaar paard") + QLatin1Char(' ') + feedtexts::Ontbrekende;
    case ShopEntryFault::BirthDateOutOfRange:
        return horsetexts::Geboortedatum + QLatin1Char(' ') + LowerFirst(foundationtexts::Fout);
    }
    return QString();
}

ShopEntryFault ApplyShopHorseEntry(THest &horse, const ShopHorseEntry &entry, const QDate &today)
{
    if (entry.name.isEmpty())
        return ShopEntryFault::MissingName;
    horse.SetNavn(entry.name);
    if (entry.owner.isEmpty())
        return ShopEntryFault::MissingOwner;
    horse.SetEierNavn(entry.owner);
    if (!ShopBirthDateAccepted(entry.birth, today))
        return ShopEntryFault::BirthDateOutOfRange;
    horse.SetFodselsdato(entry.birth.date());
    const bool young = ShopHorseIsYoung(entry.birth, today);
    if (young)
        horse.SetKategori(TDyreKategori::Ungdyr);
    horse.SetRaseNavn(entry.breedName);
    horse.SetKjonn(entry.sexIndex == 0 ? TKjonn::Hann : TKjonn::Hunn);
    const bool knownBreed = entry.breedIndex >= 0 && entry.breedIndex < nationalTables().BreedWeights.size();
    if (knownBreed)
        horse.SetBlodsType(nationalTables().BreedWeights.at(entry.breedIndex).BreedBloodType);
    // Cleared ahead of the breed check below, so the weighings go for an unknown breed as well.
    if (horse.VektListe())
        horse.VektListe()->Clear();
    if (!knownBreed)
        return ShopEntryFault::None;
    const BreedWeightRec &breed = nationalTables().BreedWeights.at(entry.breedIndex);
    const double sexWeight = weightText(entry.sexIndex == 0 ? breed.BreedMaleWeight : breed.BreedFemaleWeight);
    // The category is read back from the horse, so one that still counts as Ungdyr comes here even
    // if its birth date is not young.
    if (horse.Kategori() == TDyreKategori::Ungdyr) {
        horse.SetForventetVoksenvekt(sexWeight);
        // A breed weight of 600 gives a birth weight of 60.
        horse.SetFodselsvekt(0.1 * sexWeight);
    } else if (horse.VektListe()) {
        horse.VektListe()->Add(today, sexWeight);
    }
    return ShopEntryFault::None;
}

ShopPartnerLogos ShopPartnerLogoFiles(int languageNumber, const QString &consultantLogo, const QString &imagesFolder,
                                      const QString &logosFolder)
{
    ShopPartnerLogos logos;
    const QString product = imagesFolder + QStringLiteral("HVRlogo%1.jpg").arg(languageNumber);
    if (QFileInfo(product).isFile())
        logos.product = product;
    // Cuts a stored path down to its last part, so folders named in it have no effect.
    const QString name = QFileInfo(consultantLogo).fileName();
    if (!name.isEmpty() && IsSafeFileName(name) && QFileInfo(logosFolder + name).isFile())
        logos.consultant = logosFolder + name;
    return logos;
}

}  // namespace havrion
