#pragma once
// Countries by their international telephone code, their currency, and the
// countries the program has national data for.

#include <QList>
#include <QString>
#include <QStringList>

namespace havrion {

// The fixed name of a country ("Unknown country" for codes the program does not know).
QString CountryName(int code);
// The name of a country in the program's language, for the countries of the program's
// national data and 1 (Canada and the USA); the program's text for an unknown country for
// any other code.
QString CountryNameByPhoneCode(int code);

// The home country of the installation: 31 until the national tables set it.
// It decides the currency of country 44 ("£" only on a British installation).
int HomeCountry();
void SetHomeCountry(int code);

// "$", "£", "€", "kr" or "AU$".
QString CurrencySymbol(int code);

// The countries with national data, in order: 31, 33, 44, 45, 46, 47, 49, 353, 358.
const QList<int> &ValidCountries();

// Clears the list and adds "[code] name" for each of ValidCountries().
void ValidCountryList(QStringList &list);

}  // namespace havrion
