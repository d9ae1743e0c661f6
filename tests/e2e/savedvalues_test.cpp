// What the user sets on the first model's objects comes back after a quit and a start: the
// values are written as the program saves them, the program quits as main() leaves it, and
// the next start reads them back.

#include <gtest/gtest.h>

#include <QAction>
#include <QMetaProperty>
#include <functional>

#include "e2e/runningprogram.h"
#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/adresser.h"
#include "horses/animal.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "register/modelregister.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

// Quits the program as the File menu's Exit does.
void quit(RunningProgram &program)
{
    control<QAction>(&program.main(), "FileExitItem")->trigger();
    EXPECT_FALSE(program.main().isVisible());
}

// ---- A dry matter of 0 % ---------------------------------------------------------------------------

// The lists that hold feeds in the files the start reads.
enum class ListKind { FeedList, MixList, Guaranty, HorsesOwn };

struct ZeroDryMatterCase {
    const char *what;
    ListKind kind;
};

class ZeroDryMatter : public ::testing::TestWithParam<ZeroDryMatterCase> {};

QString zeroFeedName(int category) { return QStringLiteral("Nulvoer %1").arg(category); }

TFor *zeroFeed(int category)
{
    auto *feed = new TFor;
    feed->SetFornavn(zeroFeedName(category));
    feed->SetFortype(category);
    feed->SetBrand(MyFeedBrand);
    feed->SetTorrStoff(0);
    return feed;
}

// A feed of 0 % dry matter of every category, each in a list of its own or all in the list of
// the kind, comes back at 0 % after a quit and a start.
TEST_P(ZeroDryMatter, AFeedOfNoDryMatterIsAtZeroAfterAQuitAndAStartInEveryCategory)
{
    DutchFreshRun run;
    const ListKind kind = GetParam().kind;
    const QString stableName = QStringLiteral("Nulstal");
    const QString horseName = QStringLiteral("Nulpaard");
    {
        RunningProgram program(QLocale(QStringLiteral("nl_NL")));
        ASSERT_TRUE(program.ok());
        switch (kind) {
        case ListKind::FeedList:
        case ListKind::MixList:
            for (int category = 0; category < AntallForkategorier; ++category) {
                TForListe list;
                list.SetForlisteNavn(zeroFeedName(category));
                if (kind == ListKind::MixList) {
                    list.SetForBlanding(true);
                    list.SetForListeType(ForListeTyp::MixForliste);
                }
                list.Add(zeroFeed(category));
                ASSERT_TRUE(list.writeToFile(list.GenerateDefaultFileName()));
            }
            break;
        case ListKind::Guaranty: {
            TForListe *guaranty = nullptr;
            for (TForListe *list : program.reg().GlobaleForlister())
                if (list->ErGarantiForliste())
                    guaranty = list;
            ASSERT_NE(guaranty, nullptr);
            for (int category = 0; category < AntallForkategorier; ++category)
                guaranty->Add(zeroFeed(category));
            ASSERT_TRUE(guaranty->writeToFile(guaranty->ForListeFilNavn()));
            break;
        }
        case ListKind::HorsesOwn: {
            TStall stall;
            stall.SetstallNavn(stableName);
            ASSERT_TRUE(stall.LagreStallen());
            THest *horse = stall.AddHest(new THest);
            horse->SetNavn(horseName);
            for (int category = 0; category < AntallForkategorier; ++category)
                horse->ForListe()->Add(zeroFeed(category));
            ASSERT_TRUE(horse->LagrehestiStallen());
            break;
        }
        }
        quit(program);
    }
    RunningProgram again(QLocale(QStringLiteral("nl_NL")));
    ASSERT_TRUE(again.ok());
    const auto listOf = [&](int category) -> const TForListe * {
        switch (kind) {
        case ListKind::FeedList:
        case ListKind::MixList: return qobject_cast<TForListe *>(again.reg().LeverForlisteNode(zeroFeedName(category)));
        case ListKind::Guaranty:
            for (TForListe *list : again.reg().GlobaleForlister())
                if (list->ErGarantiForliste())
                    return list;
            return nullptr;
        case ListKind::HorsesOwn: {
            const THest *horse = again.reg().LeverHesteNode_prStall(stableName, horseName);
            return horse ? horse->ForListe() : nullptr;
        }
        }
        return nullptr;
    };
    for (int category = 0; category < AntallForkategorier; ++category) {
        SCOPED_TRACE(category);
        const TForListe *list = listOf(category);
        ASSERT_NE(list, nullptr);
        const TFor *feed = nullptr;
        for (const TFor *f : list->Liste())
            if (f->Fornavn() == zeroFeedName(category))
                feed = f;
        ASSERT_NE(feed, nullptr);
        EXPECT_EQ(feed->Fortype(), category);
        EXPECT_EQ(feed->TorrStoff(), 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, ZeroDryMatter,
                         ::testing::Values(ZeroDryMatterCase{"feed list", ListKind::FeedList},
                                           ZeroDryMatterCase{"mix list", ListKind::MixList},
                                           ZeroDryMatterCase{"guaranty list", ListKind::Guaranty},
                                           ZeroDryMatterCase{"horse's own feeds", ListKind::HorsesOwn}),
                         [](const auto &info) {
                             QString name = QString::fromLatin1(info.param.what);
                             name.remove(QLatin1Char(' ')).remove(QLatin1Char('\''));
                             return name.toStdString();
                         });

// ---- Every value the user sets ------------------------------------------------------------------------

// Texts at the edges of what a field holds.
const QString kEdge = QStringLiteral("&<>\"' \u00E9 \u00F8 \u00FC");
QString longText(const QString &lead)
{
    QString text = lead;
    while (text.size() < 1500)
        text += QLatin1Char(' ') + kEdge;
    return text;
}

struct PropertyValue {
    const char *property;
    QVariant value;
};

// The properties each class stores that the program sets itself, not the user: the table
// below names every other one.
const QStringList kProgramOwned{
    // horse
    "Versjon", "EndretDato",
    // feed list
    "SpraakNr", "Versjonstekst", "ForBlanding", "Forblandingstype", "ForListeFilNavn", "DyreartNr", "Endret",
    "EnergiBeregning", "EnergiBasis", "EnergiEnhet", "EnergiFaktor", "ProteinType", "GarantiForlisteVersjon",
    "ErGarantiForliste", "EPString",
    // feed
    "KanIkkeEndres", "KommersieltFor", "NutrAn", "Brand", "LastUpDated", "VendrelID"};

const QString kStableName = QStringLiteral("Stal ") + kEdge;
const QString kHorseName = QStringLiteral("Paard ") + kEdge;
const QString kListName = QStringLiteral("Lijst ") + kEdge;
const QString kFeedName = QStringLiteral("Voer ") + kEdge;

const std::vector<PropertyValue> &horseValues()
{
    static const std::vector<PropertyValue> values{
        {"Navn", kHorseName},
        {"Description", longText(QStringLiteral("Regel een\nRegel twee"))},
        {"RaseNavn", QStringLiteral("Ras ") + kEdge},
        {"EierNavn", QStringLiteral("Eigenaar ") + kEdge},
        {"KontaktPerson", longText(QStringLiteral("Contact"))},
        {"ArbeidsIntensitet", QVariant::fromValue(animal::TArbeidsIntensitet::Intens)},
        {"Fodselsvekt", 55.5},
        {"Sistetilvekst", 0.75},
        {"ForventetVoksenvekt", 612.5},
        {"MatchVekt", 480.25},
        {"Fodselsdato", QDate(2015, 4, 3)},
        {"ParringsDato", QDate(2026, 5, 1)},
        {"PartusDato", QDate(2027, 4, 5)},
        {"VedlikeholdsTurbo", 1.125},
        {"TreningsMengde", 2.5},
        {"UngDyrTrening", QVariant::fromValue(animal::TUngDyrTrening::YoungMediumTraining)},
        {"Kjonn", QVariant::fromValue(animal::TKjonn::Hunn)},
        {"Kategori", QVariant::fromValue(animal::TDyreKategori::Drektig)},
        {"OppdrettsHastighet", 0.5},
        {"HoldFaktor", 1.25},
        {"RegNr", QStringLiteral("NL ") + kEdge},
        {"Father", QStringLiteral("Vader ") + kEdge},
        {"Mother", QStringLiteral("Moeder ") + kEdge},
        {"NesteOrmeKur", QDate(2027, 1, 2)},
        {"NesteFotPleie", QDate(2027, 1, 3)},
        {"NesteVaksinasjon", QDate(2027, 1, 4)},
        {"StartForbud", QDate(2027, 1, 5)},
        {"Bildefilnavn", QStringLiteral("paard \u00E9.jpg")},
        {"brystmal", 187},
        {"stangmal", 163},
        {"BlodsType", QVariant::fromValue(national::TBlodsType::FullBlood)},
        {"ForPris", 3.5},
        {"AntallForingstider", QVariant::fromValue(uchar(4))},
        {"Beiteinntaksfaktor", 0.0},
        {"TimerBeiting", 6},
        {"InnPaStall", QDate(2026, 10, 15)},
        {"UtFraStall", QDate(2027, 4, 15)},
        {"OnsketVekstHastighet", QVariant::fromValue(national::TWeightGainRate::Fast)},
        {"HFTider", QStringList{"06:30", "12:00", "18:45", "22:00"}},
        {"HestNoMeals", 4},
    };
    return values;
}

const std::vector<PropertyValue> &stableValues()
{
    static const std::vector<PropertyValue> values{
        {"stallNavn", kStableName},
        {"StallEier", longText(QStringLiteral("Eigenaar"))},
        {"StallNoMeals", 5},
        {"SFTider", QStringList{"06:00", "10:30", "14:00", "18:00", "22:15"}},
        // A model stable moves its horses' dates at each start: a stable of its own below.
        {"ErModellHestStall", false},
    };
    return values;
}

const std::vector<PropertyValue> &feedListValues()
{
    static const std::vector<PropertyValue> values{{"ForlisteNavn", kListName}};
    return values;
}

const std::vector<PropertyValue> &feedValues()
{
    static const std::vector<PropertyValue> values{
        {"Fornavn", kFeedName},
        {"Fornummer", 7},
        {"Pris", 0.125},
        {"Fortype", 3},
        {"Valgt", true},
        {"TildeltKg", 2.5},
        {"StallBehov", 12.5},
        {"Beholdning", 250.5},
        {"Enhetsvekt", 25.0},
        {"Fordeling", QStringList{"1.5", "0.5", "0.5"}},
        {"TorrStoff", 0.0},
        {"KarotenRikt", true},
        {"Origin", 31},
        {"UserText", longText(QStringLiteral("Notitie"))},
        {"FeedUrl", QStringLiteral("https://example.org/voer?a=1&b=%3C2%3E")},
    };
    return values;
}

// The feed's nutrients as the editor sets them, per kilo of feed.
const std::vector<std::pair<const char *, double>> kFeedNutrients{
    {"Energy", 0.875}, {"Protein", 95.5}, {"Calcium", 0.0}, {"Phosphorus", 3.25}};

TAdrRec contactValues()
{
    TAdrRec record;
    record.navn = QStringLiteral("Contact ") + kEdge;
    record.Gate = QStringLiteral("Straat ") + kEdge;
    record.Post = QStringLiteral("1234 AB Plaats \u00F8");
    record.Land = QStringLiteral("Nederland \u00FC");
    record.Tel = QStringLiteral("+31 (0)20-123 45 67");
    record.mobiltelefon = QStringLiteral("06-12345678");
    record.epost = QStringLiteral("a.b+c@example.org");
    record.webadr = QStringLiteral("https://example.org/?a=1&b=2");
    record.Kontaktperson = longText(QStringLiteral("Persoon"));
    record.Kommentar = QStringLiteral("Opmerking ") + kEdge;
    record.AdressatKategori = TAdrKategori::MyAdrKat2;
    return record;
}

void setValues(QObject &object, const std::vector<PropertyValue> &values)
{
    for (const PropertyValue &v : values) {
        const QMetaProperty p = object.metaObject()->property(object.metaObject()->indexOfProperty(v.property));
        ASSERT_TRUE(p.isValid()) << v.property;
        ASSERT_TRUE(p.write(&object, v.value)) << v.property;
        ASSERT_NE(p.read(&object), QVariant()) << v.property;
    }
}

// Each value is the one set; an enumeration compares by its number.
void expectValues(const QObject *object, const std::vector<PropertyValue> &values)
{
    ASSERT_NE(object, nullptr);
    for (const PropertyValue &v : values) {
        const QVariant back = object->property(v.property);
        if (v.value.metaType().flags().testFlag(QMetaType::IsEnumeration))
            EXPECT_EQ(back.toInt(), v.value.toInt()) << v.property;
        else
            EXPECT_EQ(back, v.value) << v.property << ": " << back.toString().left(80).toStdString();
    }
}

// Every stored property of the class is in the table or set by the program.
void expectEveryPropertyNamed(const QMetaObject &mo, const std::vector<PropertyValue> &values)
{
    QStringList named = kProgramOwned;
    for (const PropertyValue &v : values)
        named << QString::fromLatin1(v.property);
    for (int i = QObject::staticMetaObject.propertyCount(); i < mo.propertyCount(); ++i) {
        const QMetaProperty p = mo.property(i);
        if (p.isWritable()) {
            EXPECT_TRUE(named.contains(QString::fromLatin1(p.name()))) << mo.className() << "::" << p.name();
        }
    }
}

TEST(SavedValues, TheTableNamesEveryStoredPropertyOfTheFirstModel)
{
    expectEveryPropertyNamed(THest::staticMetaObject, horseValues());
    expectEveryPropertyNamed(TStall::staticMetaObject, stableValues());
    expectEveryPropertyNamed(TForListe::staticMetaObject, feedListValues());
    expectEveryPropertyNamed(TFor::staticMetaObject, feedValues());
}

// A horse, its stable, a feed list with a feed and a contact, every value the user sets at
// the edge of what its field holds, saved as the program saves them: after a quit and a
// start each value is the one set.
TEST(SavedValues, EveryValueTheUserSetsIsThereAfterAQuitAndAStart)
{
    DutchFreshRun run;
    const TAdrRec contact = contactValues();
    {
        RunningProgram program(QLocale(QStringLiteral("nl_NL")));
        ASSERT_TRUE(program.ok());
        TStall stall;
        setValues(stall, stableValues());
        ASSERT_TRUE(stall.LagreStallen());
        THest *horse = stall.AddHest(new THest);
        setValues(*horse, horseValues());
        horse->VektListe()->Add(QDate(2026, 12, 1), 512.0);
        ASSERT_TRUE(horse->LagrehestiStallen());
        TStall models;
        models.SetstallNavn(QStringLiteral("Modellen ") + kEdge);
        models.SetErModellHestStall(true);
        ASSERT_TRUE(models.LagreStallen());

        TForListe list;
        setValues(list, feedListValues());
        auto *feed = new TFor;
        setValues(*feed, feedValues());
        for (const auto &[name, value] : kFeedNutrients)
            feed->SetNutrientValue(QString::fromLatin1(name), value);
        list.Add(feed);
        ASSERT_TRUE(list.writeToFile(list.GenerateDefaultFileName()));

        ASSERT_TRUE(GlobalAddressBook().AddRecord(contact));
        quit(program);
    }
    RunningProgram again(QLocale(QStringLiteral("nl_NL")));
    ASSERT_TRUE(again.ok());
    const TStall *stall = again.reg().LeverStallNode(kStableName);
    expectValues(stall, stableValues());
    const TStall *models = again.reg().LeverStallNode(QStringLiteral("Modellen ") + kEdge);
    ASSERT_NE(models, nullptr);
    EXPECT_TRUE(models->ErModellHestStall());
    const THest *horse = again.reg().LeverHesteNode_prStall(kStableName, kHorseName);
    expectValues(horse, horseValues());
    if (horse) {
        ASSERT_EQ(horse->VektListe()->count(), 1);
        EXPECT_EQ(horse->VektListe()->GetLast()->Vekt(), 512.0);
    }
    const auto *list = qobject_cast<const TForListe *>(again.reg().LeverForlisteNode(kListName));
    expectValues(list, feedListValues());
    const TFor *feed = list && list->AntallFor() == 1 ? list->GetFor(0) : nullptr;
    expectValues(feed, feedValues());
    if (feed) {
        for (const auto &[name, value] : kFeedNutrients) {
            EXPECT_EQ(feed->GetNutrientValue(QString::fromLatin1(name)), value) << name;
        }
    }
    const int index = GlobalAddressBook().GetAdresseNr(contact.navn, TAdrKategori::UnSpecified);
    ASSERT_GE(index, 0);
    EXPECT_EQ(TAdresser::StringToAdrRec(GlobalAddressBook().AdresseListe().at(index)), contact);
}

}  // namespace
}  // namespace havrion::test
