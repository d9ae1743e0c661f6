#pragma once
// The choices of the global configuration window (country, energy and protein setting,
// feed server, feed updates) and the rules that fill and read it.

#include <QString>
#include <QStringList>
#include <optional>

namespace havrion {

class TEnProList;

// What the window hands back on OK.
struct GlobalConfigChoice {
    int country = 0;
    QString epObjectName;     // empty: no setting chosen, the setting in force stays
    int feedServerIndex = 0;  // 0 "Vendrel (Default)", 1 "Devel (Testing)"
    bool disableFeedUpdates = false;
};

// The settings the window offers for a country: each setting of the list whose country
// number equals it, in list order, as its short description.
QStringList EPSystemItemsOfCountry(const TEnProList &list, int country);
// The setting named by a chosen item: every setting of the list whose name occurs in the
// item's text, the last in list order winning; empty when none does.
QString EPObjectNameOfItem(const TEnProList &list, const QString &itemText);
// The country number of a country item ("31 Nederland"): the number before the first blank.
int CountryOfItem(const QString &itemText);
// The country items: the number, a blank and the country's name, for every valid country.
QStringList CountryItems();

// The caller's use of an OK: the country in force, the setting of the chosen name (a
// copy becomes the setting in force; an empty or unknown name leaves the one in force),
// the server choice (box entry 0 production, 1 development) and the feed-update switch.
void ApplyGlobalConfigChoice(const GlobalConfigChoice &choice, const TEnProList &list);

}  // namespace havrion
