#include "foundation/globalconfig.h"

#include "foundation/countries.h"
#include "foundation/enproobj.h"
#include "foundation/preferences.h"
#include "foundation/webaddresses.h"

namespace havrion {

QStringList EPSystemItemsOfCountry(const TEnProList &list, int country)
{
    QStringList items;
    for (const TEnergyProteinObj *s : list.Liste())
        if (s && s->CountryNo() == country)
            items.append(s->EPObjectShortDescriptionString());
    return items;
}

QString EPObjectNameOfItem(const TEnProList &list, const QString &itemText)
{
    QString name;
    for (const TEnergyProteinObj *s : list.Liste())
        if (s && !s->Navn().isEmpty() && itemText.contains(s->Navn()))
            name = s->Navn();
    return name;
}

int CountryOfItem(const QString &itemText)
{
    const qsizetype blank = itemText.indexOf(QLatin1Char(' '));
    return (blank < 0 ? itemText : itemText.left(blank)).toInt();
}

QStringList CountryItems()
{
    QStringList items;
    for (int code : ValidCountries())
        items.append(QString::number(code) + QLatin1Char(' ') + CountryName(code));
    return items;
}

void ApplyGlobalConfigChoice(const GlobalConfigChoice &choice, const TEnProList &list)
{
    TPreferences &prefs = preferences();
    prefs.SetGSpraakNr(choice.country);
    if (const TEnergyProteinObj *s = list.LeverObjektFraNavn(choice.epObjectName))
        PutSettingInForce(std::unique_ptr<TEnergyProteinObj>(s->AutoKopier(nullptr)), choice.country);
    SetServerChoice(choice.feedServerIndex == 1 ? DevelopmentServer : ProductionServer);
    prefs.SetDisableFeedUpdateFromVendrel(choice.disableFeedUpdates);
}

}  // namespace havrion
