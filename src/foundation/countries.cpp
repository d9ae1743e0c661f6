/*
 * Maps telephone country codes to names, currency signs and the list of countries offered. The
 * lookups are plain switches in which an unlisted code falls to a default, so none of them fails.
 * The one changeable state is the home country, which CurrencySymbol reads on each call for code
 * 44, so its answer can change after SetHomeCountry.
 */
#include "foundation/countries.h"

#include <atomic>

#include "foundation/foundationtexts.h"

namespace havrion {

namespace {

// Atomic, so one thread may set it while another reads it.
std::atomic<int> g_homeCountry{31};

}  // namespace

QString CountryName(int code)
{
    switch (code) {
    case 1: return QStringLiteral("Canada, USA");
    case 31: return QStringLiteral("Netherlands");
    case 32: return QStringLiteral("Belgium");
    case 33: return QStringLiteral("France");
    case 34: return QStringLiteral("Espania");
    case 39: return QStringLiteral("Italy");
    case 44: return QStringLiteral("United Kingdom");
    case 45: return QStringLiteral("Danmark");
    case 46: return QStringLiteral("Sverige");
    case 47: return QStringLiteral("Norge");
    case 49: return QStringLiteral("Deutschland");
    case 61: return QStringLiteral("Australia");
    case 353: return QStringLiteral("Ireland");
    case 358: return QStringLiteral("Finland");
    default: return QStringLiteral("Unknown country");
    }
}

// Knows fewer codes than CountryName: 32, 34, 39 and 61 give the unknown-country text here.
QString CountryNameByPhoneCode(int code)
{
    switch (code) {
    case 1: return foundationtexts::LandCanadaVS;
    case 31: return foundationtexts::LandNederland;
    case 33: return foundationtexts::LandFrankrijk;
    case 44: return foundationtexts::LandVerenigdKoninkrijk;
    case 45: return foundationtexts::LandDenemarken;
    case 46: return foundationtexts::LandZweden;
    case 47: return foundationtexts::LandNoorwegen;
    case 49: return foundationtexts::LandDuitsland;
    case 353: return foundationtexts::LandIerland;
    case 358: return foundationtexts::LandFinland;
    default: return foundationtexts::OnbekendLand;
    }
}

int HomeCountry() { return g_homeCountry.load(); }

void SetHomeCountry(int code) { g_homeCountry.store(code); }

QString CurrencySymbol(int code)
{
    switch (code) {
    case 1: return QStringLiteral("$");
    // With home country 31, code 44 gives "€"; after SetHomeCountry(44) it gives "£".
    case 44: return HomeCountry() == 44 ? QStringLiteral("£") : QStringLiteral("€");
    case 45:
    case 46:
    case 47: return QStringLiteral("kr");
    case 61: return QStringLiteral("AU$");
    default: return QStringLiteral("€");
    }
}

// Built once on the first call; the returned reference stays valid afterwards. A code added here
// needs a case in both name functions.
const QList<int> &ValidCountries()
{
    static const QList<int> countries{31, 33, 44, 45, 46, 47, 49, 353, 358};
    return countries;
}

void ValidCountryList(QStringList &list)
{
    list.clear();
    // The first entry is "[31] Netherlands".
    for (int code : ValidCountries())
        list.append(QStringLiteral("[%1] %2").arg(code).arg(CountryName(code)));
}

}  // namespace havrion
