#pragma once
// The roughage start of a horse's ration: the standard roughages of a feed list sorted into
// dry roughages, silages, pastures and local roughages; the choice applied to the horse's
// list with a suggested amount; an own roughage made from a template feed of the guaranty
// list or read from a laboratory analysis file (which is only read, never rewritten).

#include <QString>
#include <QStringList>
#include <array>

namespace havrion {

class TFor;
class TForListe;
class THest;

namespace grovfortekster {
inline const QString Hooi = QStringLiteral("Hooi");
inline const QString Stro = QStringLiteral("Stro");
inline const QString Voordroogkuil = QStringLiteral("Voordroogkuil");
inline const QString HogeKwaliteit = QStringLiteral("Hoge kwaliteit");
inline const QString GemiddeldeKwaliteit = QStringLiteral("Gemiddelde kwaliteit");
inline const QString SlechteKwaliteit = QStringLiteral("Slechte kwaliteit");
inline const QString Weidegras = QStringLiteral("Weidegras");
inline const QString TweeWeidegrassen =
    QStringLiteral("NB! Voor een grazend paard kan alleen en weidegras worden geselecteerd");
inline const QString IsHetPaardInDeWei =
    QStringLiteral("U heeft gekozen voor weidegras als het rantsoen. Is het paard in de wei? ");
inline const QString Voedernaam = QStringLiteral("Voedernaam");
inline const QString Ontbrekende = QStringLiteral("Ontbrekende ");
inline const QString SjabloonNietGevonden =
    QStringLiteral("Sjabloon voeder niet gevonden. U kunt het voeder later creeren");
inline const QString Voeders = QStringLiteral("Voeder(s)");
inline const QString IsToegevoegdAan = QStringLiteral("is toegevoegd aan");
inline const QString Paard = QStringLiteral("Paard");
inline const QString Voederlijst = QStringLiteral("Voederlijst");
inline const QString NutrientSamenstelling = QStringLiteral("Nütrient samenstelling");
inline const QString PerKgVoeder = QStringLiteral("per kg voeder");
inline const QString StelVoor = QStringLiteral("Havrion stelt voor");
inline const QString PasHoeveelhedenAan = QStringLiteral("Pas hoeveelheden aan en selecteer aanvullende krachtvoeders");
inline const QString MyFeedBrand = QStringLiteral("MYFEED");
}  // namespace grovfortekster

// The four check lists of the dialog.
struct RoughageLists {
    QStringList dry;       // type 6 above 60 % dry matter
    QStringList silages;   // type 6 at 60 % or less
    QStringList pastures;  // type 10
    QStringList local;     // types 0, 1, 2
};
RoughageLists FillRoughageLists(const TForListe &list);

// The qualities of an own roughage.
struct RoughageQuality {
    QString text;
    int templateNo;
    double dryMatter;
    int feedType;
};
inline constexpr int kRoughageQualityCount = 8;
RoughageQuality RoughageQualityItem(int item);

// The user's ticks (by name) become the shown feeds' selections; every roughage leaves the
// horse's list and a copy of each selected roughage of the shown list joins it, the first
// with the suggested amount. Two or more pastures ticked: nothing changes, false.
bool ApplyRoughageChoice(THest &horse, TForListe &shown, const QStringList &ticked);

// The own values typed for a roughage (energy, protein, calcium, phosphorus per kg dry matter).
struct OwnRoughageValues {
    QString name;
    int quality = 1;
    double dryMatter = 85;
    double energy = 0, protein = 0, calcium = 0, phosphorus = 0;
};
// A copy of the guaranty list's template for the quality, named and converted, appended to
// the horse's list and selected with the suggested amount. nullptr when the name is empty or
// there is no template (the message is shown).
TFor *AddOwnRoughageFromTemplate(THest &horse, const TForListe *guaranty, const OwnRoughageValues &values);
// The message that tells which feed was added.
QString OwnRoughageAddedMessage(const THest &horse, const TFor &feed);

// A feed read from a laboratory analysis file (the file is only read), completed from a
// grass template of the guaranty list when it matches one, appended to the horse's list and
// selected with the suggested amount. nullptr when the file was refused.
TFor *AddOwnRoughageFromFile(THest &horse, const TForListe *guaranty, const QString &fileName);

// "Havrion stelt voor x kg name" + CR + the advice to adjust.
QString SuggestionMessage(const TFor &feed);

}  // namespace havrion
