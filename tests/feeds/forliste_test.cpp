/*
 * Checks the feed list class TForListe and its feeds (TFor) from outside: names, files, energy
 * strings, copies, checksums, signals and windows. The fixture sets up the national tables,
 * preferences and a clock that stands still, and its helpers build lists whose written text is the
 * same on each run. Many tests turn a list into text or a file, change or reread it, and compare
 * texts, which brings the published properties and the feeds into one check. Fields outside that
 * text, such as the meal split, are compared separately. Failures are expected back as Outcome
 * values with a Dutch reason, not as messages on screen.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaProperty>
#include <QSignalSpy>
#include <array>
#include <functional>

#include "feeds/feedtexts.h"
#include "feeds/forliste.h"
#include "feeds/forlistestart.h"
#include "feeds_xml/feedlist.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/clock.h"
#include "foundation/componenttext.h"
#include "foundation/nationaltables.h"
#include "foundation/notices.h"
#include "foundation/preferences.h"
#include "foundation/programversion.h"
#include "foundation/textroutines.h"
#include "support/localescope.h"
#include "support/qtprinters.h"
#include "support/recordingwindows.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// A horse or stable as far as a feed list sees it.
class Owner : public QObject, public ForListeOwner {
public:
    explicit Owner(Kind kind, QString name = QString()) : m_kind(kind), m_name(std::move(name)) {}
    Kind forListeOwnerKind() const override { return m_kind; }
    QString forListeOwnerName() const override { return m_name; }
    // Keeps the list that reports itself and the state of the read flag at that very moment.
    // LoadOrder needs both: the flag is already down again by the time LoadFromFile returns, so it
    // can only be seen from inside this call.
    void forListeLoaded(TForListe *list) override
    {
        loadedList = list;
        flagWhenTold = FileReadInProgress();
    }
    TForListe *loadedList = nullptr;
    bool flagWhenTold = false;

private:
    Kind m_kind;
    QString m_name;
};

// Gives each test fresh preferences, a fixed time and a place for files under the test root.
// Tables and preferences come first because lists read them when they are made: a new list takes
// its language number from the preferences.
class ForListeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without its
        // national tables.
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
        CreatePreferences();
        preferences().SetActiveSaveDirectory(test::testRoot() + QStringLiteral("/save/"));
        // The clock is a member of the fixture and is only lent out by its address. TearDown takes
        // it back before the fixture is destroyed; otherwise the global clock would point at a
        // dead object.
        setClock(&fixed);
        registerFeedListClasses();
    }
    void TearDown() override
    {
        setClock(nullptr);
        DestroyPreferences();
    }

    // Makes a feed, fills it and puts it in the list. Analysis value 0 is the energy, which
    // LoadOrder reads back under the name Energy. The returned pointer is for further setup only;
    // the feed stays with the list.
    static TFor *addFeed(TForListe &list, const QString &name, int category, double energy, double dm = 85,
                         const QString &brand = GenericBrand)
    {
        auto *feed = new TFor(&list);
        feed->SetFornavn(name);
        feed->SetFortype(category);
        feed->SetTorrStoff(dm);
        feed->SetBrand(brand);
        feed->Analyser()->SetAnalyse(0, energy);
        feed->Analyser()->SetAnalyse(1, 80);
        feed->SetVersjon(ProgramVersion);
        // Comes after the setters, so that the values they stored are the ones carried over to the
        // inner feed object.
        feed->SynkTForInnlesteVerdierTilFFeedVerdier();
        list.Add(feed);
        return feed;
    }

    // A small list with fixed dates.
    std::unique_ptr<TForListe> smallList()
    {
        // Two feeds that differ on purpose: hay at index 0 is generic, chosen, priced and split
        // over meals, while oats at index 1 has a brand and a supplier number. Several tests rely
        // on these positions and on the name Winter.
        auto list = std::make_unique<TForListe>();
        list->SetForlisteNavn(QStringLiteral("Winter"));
        list->SetVersjonstekst(QStringLiteral("01-02-2024"));
        TFor *hay = addFeed(*list, QStringLiteral("Hooi"), 1, 2.05);
        hay->SetPris(0.25);
        hay->SetValgt(true);
        hay->SetTildeltKg(8);
        hay->SetFordeling({QStringLiteral("4"), QStringLiteral("4")});
        // A fixed date, because GoldenText compares the written file byte for byte. The list's own
        // change date is steady for the same reason: a new list takes it from the fixture's clock.
        hay->SetLastUpDated(QDateTime(QDate(2024, 1, 15), QTime(12, 0)));
        TFor *oats = addFeed(*list, QStringLiteral("Haver"), 3, 3.1, 88, QStringLiteral("Molen"));
        oats->SetVendrelID(12);
        oats->SetLastUpDated(QDateTime(QDate(2024, 1, 15), QTime(12, 0)));
        return list;
    }

    // Asked anew at each call, so the path follows the preferences of the running test.
    QString feeds() const { return preferences().FeedsDirectory(); }

    FixedClock fixed{QDateTime(QDate(2024, 2, 1), QTime(9, 30))};
    // Collects the messages shown during a test. Tests check that its records stay empty to prove
    // that a refusal came back as a value and did not also open a message.
    test::ScriptedMessages messages;
};

// A list without an owner starts with the standard name, the clock's time as change date and the
// changed mark set, so it counts as unsaved work from the start.
TEST_F(ForListeTest, NewListDefaults)
{
    TForListe list;
    EXPECT_EQ(list.ForlisteNavn(), feedtexts::Voederlijst);
    EXPECT_EQ(list.SpraakNr(), preferences().GSpraakNr());
    EXPECT_EQ(list.Versjon(), ProgramVersion);
    EXPECT_EQ(list.EndretDato(), fixed.now());
    EXPECT_TRUE(list.Endret());
    EXPECT_EQ(list.EPString(), QStringLiteral("NRC2007_DE_MCal_1.00_CP"));
    EXPECT_EQ(list.ForListeType(), ForListeTyp::Enkeltforliste);

    // With a stable as owner the list starts without a name instead of with the standard one.
    Owner stable(ForListeOwner::Stable);
    auto *stableList = new TForListe(&stable);
    EXPECT_EQ(stableList->ForlisteNavn(), QString());
}

// Covers both directions: five fields to text, and text back to fields. Parsing also rewrites the
// stored text in its normal form, so one comparison of the string shows what each part was read
// as.
TEST_F(ForListeTest, EPStrings)
{
    TForListe list;
    struct Gen {
        TEnergiRec rec;
        const char *text;
    };
    using C = TEnergyCalculation;
    using B = TEnergyBasis;
    using U = TEnergyUnit;
    using P = TProteinCalculationSystem;
    // Dutch writes 0,90 where the C locale writes 0.90. The string is stored in files, so its
    // factor must have a point and two decimals under either locale.
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::Dutch, QLocale::Netherlands)}) {
        test::LocaleScope scope(locale);
        for (const Gen &g : {Gen{{C::nrc2007, B::DE, U::MCal, 1.0, P::CP}, "NRC2007_DE_MCal_1.00_CP"},
                             Gen{{C::fransk, B::NE, U::fe, 0.9, P::DCP}, "EURO_NE_FU_0.90_DCP"}}) {
            list.SetEnergiRecordData(g.rec);
            EXPECT_EQ(list.GenerateEPString(), QString::fromLatin1(g.text));
        }
    }

    // One row holds the text to parse, the protein system set beforehand, the normal form expected
    // and the factor. The protein system is set beforehand because a part that is not recognised
    // leaves it alone.
    struct Parse {
        const char *text;
        P before;
        const char *normalised;
        double factor;
    };
    // Calculation, basis and unit are read in any case, but the protein part must match exactly:
    // dcp in small letters leaves CP standing, and so does DCP followed by more text. The factor
    // may have a comma or a point; zero and abc both become 1.0. XYZ and QE come out as EURO and
    // NE, and a text with only its first part is completed to a full string.
    for (const Parse &p : {Parse{"dutch_ne_fu_0,85_dcp", P::CP, "DUTCH_NE_FU_0.85_CP", 0.85},
                           {"GfE2014_ME_MJ_1,10_DCP", P::CP, "GfE2014_ME_MJ_1.10_DCP", 1.1},
                           {"EURO_NE_FU_0.00_CP", P::DCP, "EURO_NE_FU_1.00_CP", 1.0},
                           {"EURO_NE_FU_abc_CP", P::DCP, "EURO_NE_FU_1.00_CP", 1.0},
                           {"XYZ_QE_MJ_2.5", P::DCP, "EURO_NE_MJ_2.50_DCP", 2.5},
                           {"nrc2007_de_mCaL_1.5_cp", P::DCP, "NRC2007_DE_MCal_1.50_DCP", 1.5},
                           {"dutch", P::DCP, "DUTCH_NE_FU_1.00_DCP", 1.0},
                           {"GfE2014_ME_MJ_1.2_DCP_extra", P::CP, "GfE2014_ME_MJ_1.20_CP", 1.2}}) {
        // Puts the fields back before each row, so that no row inherits what the row before it
        // parsed.
        list.SetEnergiRecordData({C::fransk, B::NE, U::fe, 1.0, p.before});
        list.SetEPString(QString::fromLatin1(p.text));
        list.SetEPPropertiesFromEPString();
        EXPECT_EQ(list.EPString(), QString::fromLatin1(p.normalised)) << p.text;
        EXPECT_DOUBLE_EQ(list.EnergiFaktor(), p.factor) << p.text;
    }
    // An empty string stays empty after parsing; it is not replaced by a string made from the
    // fields.
    list.SetEPString(QString());
    list.SetEPPropertiesFromEPString();
    EXPECT_EQ(list.EPString(), QString());
}

// The file name is the feeds directory, the list's name and an extension chosen by the list type.
// A name that cannot be a file name gives an empty path, and that empty path makes the write fail
// with a reason.
TEST_F(ForListeTest, FileNamesOfListsAndMixLists)
{
    TForListe list;
    list.SetForlisteNavn(QStringLiteral("Mix1"));
    EXPECT_EQ(list.GenerateDefaultFileName(), feeds() + QStringLiteral("Mix1.hvf"));
    list.SetForListeType(ForListeTyp::MixForliste);
    EXPECT_EQ(list.GenerateDefaultFileName(), feeds() + QStringLiteral("Mix1.mix"));
    EXPECT_TRUE(feeds().endsWith(QStringLiteral("/Feeds/31/")));

    // The longest name with its extension fills a file name (255 bytes); one more does not fit,
    // nor a name of megabytes from a damaged file.
    list.SetForListeType(ForListeTyp::Enkeltforliste);
    // 251 letters of one byte each plus the four bytes of .hvf make exactly 255. The 252 letters
    // among the bad names below make 256.
    list.SetForlisteNavn(QString(251, QLatin1Char('a')));
    EXPECT_EQ(list.GenerateDefaultFileName(), feeds() + QString(251, QLatin1Char('a')) + QStringLiteral(".hvf"));
    // Besides length, the refused names are the empty one, names with either slash, a name that
    // starts with a dot and one that holds a control character. The slashes matter most: with them
    // a name could lead out of the feeds directory.
    for (const QString &bad :
         {QString(), QStringLiteral("../elders"), QStringLiteral("a/b"), QStringLiteral("a\\b"),
          QStringLiteral(".verborgen"), QStringLiteral("tab\there"), QString(252, QLatin1Char('a')),
          QString(ComponentMaxStringChars - 1024, QLatin1Char('N'))}) {
        // Only the first 40 characters go into a failure message, since one of the names is
        // enormous.
        const std::string shown = bad.left(40).toStdString();
        list.SetForlisteNavn(bad);
        EXPECT_EQ(list.GenerateDefaultFileName(), QString()) << shown;
        // Hands the empty path on as a caller would. The reason must speak of the list's name,
        // because that is what the user can change.
        const Outcome written = list.writeToFile(list.GenerateDefaultFileName());
        EXPECT_FALSE(written) << shown;
        EXPECT_TRUE(written.error().contains(
            QStringLiteral("kan niet opgeslagen worden: haar naam kan geen bestandsnaam zijn")))
            << shown;
    }
    list.SetForlisteNavn(QStringLiteral("Goed"));
    // Renaming applies the same rule to the new name before anything changes, so the old name is
    // still there afterwards.
    const Outcome renamed = list.RegistrerNyttNavn(QStringLiteral("../../weg"));
    EXPECT_FALSE(renamed);
    EXPECT_TRUE(renamed.error().startsWith(QStringLiteral("\"../../weg\" kan niet de naam van een voederlijst zijn: ")))
        << renamed.error().toStdString();
    EXPECT_EQ(list.ForlisteNavn(), QStringLiteral("Goed"));
    EXPECT_TRUE(messages.records.empty());
}

TEST_F(ForListeTest, GoldenText)
{
    // Fixes the locale for the whole write, so that the result can be compared with a stored file
    // whatever the machine's settings are.
    test::LocaleScope c(QLocale::c());
    auto list = smallList();
    const QString path = test::testRoot() + QStringLiteral("/golden.hvf");
    EXPECT_TRUE(list->writeToFile(path));
    const QByteArray expected = test::readFileBytes(QStringLiteral(HAVRION_TEST_DATA_DIR "/feeds/winter.hvf"));
    // Two empty byte arrays would compare as equal, so an empty reference must stop the test here.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(test::readFileBytes(path), expected);
}

// Writes and rereads the same content once as an ordinary list and once as a mix, since the type
// decides the extension and must come back from the file.
TEST_F(ForListeTest, RoundTripOfListsAndMixLists)
{
    for (bool mix : {false, true}) {
        auto list = smallList();
        list->SetForBlanding(mix);
        list->SetForblandingstype(mix ? 11 : 0);
        list->SetForListeType(mix ? ForListeTyp::MixForliste : ForListeTyp::Enkeltforliste);
        const QString path = list->GenerateDefaultFileName();
        EXPECT_TRUE(path.endsWith(mix ? QStringLiteral(".mix") : QStringLiteral(".hvf")));
        EXPECT_TRUE(list->writeToFile(path));

        TForListe back;
        EXPECT_TRUE(back.LoadFromFile(path));
        EXPECT_EQ(back.ForListeType(), list->ForListeType());
        EXPECT_EQ(back.ForListeFilNavn(), path);
        ASSERT_EQ(back.Count(), 2);
        // Feeds made while reading become children of the list that read them, as feeds added by
        // hand are.
        EXPECT_EQ(back.GetFor(1)->parent(), &back);
        // Loading sets the file name to the path that was read, which the list that wrote the file
        // does not have. The name is part of the text, so it is made equal before the texts are
        // compared.
        back.SetForListeFilNavn(list->ForListeFilNavn());
        EXPECT_EQ(WriteComponentToText(back), WriteComponentToText(*list));
        EXPECT_EQ(back.CheckSum(), list->CheckSum());
    }
}

// Checks what loading does after the text itself is read: fill in what is absent, bring old data
// up to date, tell the owner, and only then lower the read flag.
TEST_F(ForListeTest, LoadOrder)
{
    Owner horse(ForListeOwner::Horse, QStringLiteral("Bles"));
    auto *list = new TForListe(&horse);
    const QString path = test::testRoot() + QStringLiteral("/order.hvf");
    // No EPString line, a mix, a feed without a last-updated date and an old version.
    ASSERT_TRUE(test::writeFileBytes(path, "object TForListe\r\n"
                                           "  ForlisteNavn = 'Oud'\r\n"
                                           "  EndretDato = 45000.5\r\n"
                                           "  ForBlanding = True\r\n"
                                           "  ForListeFilNavn = '/elders/Oud.mix'\r\n"
                                           "  EnergiBeregning = dutch\r\n"
                                           "  EnergiBasis = NE\r\n"
                                           "  EnergiEnhet = fe\r\n"
                                           "  ProteinType = DCP\r\n"
                                           "  object TFor\r\n"
                                           "    Fornavn = 'Kuil'\r\n"
                                           "    Fortype = 2\r\n"
                                           "    Versjon = 2.1\r\n"
                                           "    Analyser = {20202020322C3530300D0A}\r\n"
                                           "  end\r\n"
                                           "end\r\n"));
    EXPECT_TRUE(list->LoadFromFile(path));
    EXPECT_EQ(list->EPString(), QStringLiteral("DUTCH_NE_FU_1.00_DCP"));
    // The type follows from ForBlanding in the text, not from the extension: this file ends in
    // .hvf and still loads as a mix.
    EXPECT_EQ(list->ForListeType(), ForListeTyp::MixForliste);
    // The path actually read wins over the one stored in the text, so a file that was moved or
    // copied is later saved where it now is.
    EXPECT_EQ(list->ForListeFilNavn(), path);
    EXPECT_EQ(horse.loadedList, list);
    // The owner is told while the flag is still up, so code it runs in response can see that a
    // read is going on. The next check shows that the flag does not outlive the load.
    EXPECT_TRUE(horse.flagWhenTold);
    EXPECT_FALSE(FileReadInProgress());
    ASSERT_EQ(list->Count(), 1);
    TFor *feed = list->GetFor(0);
    // The file says 2.1; loading raises the feed to the running program's version.
    EXPECT_EQ(feed->Versjon(), ProgramVersion);
    EXPECT_DOUBLE_EQ(feed->Analyser()->GetAnalyse(0), 2.5);
    // Reads the energy by name, a different route from the analysis table above, to show that
    // loading carried the table's value over.
    EXPECT_DOUBLE_EQ(feed->GetNutrientValue(QStringLiteral("Energy")), 2.5);  // synchronised
    EXPECT_EQ(feed->Feed().FeedType(), TFeedType::haylage);
    // A feed without a date of its own takes the list's change date.
    EXPECT_EQ(feed->LastUpDated(), list->EndretDato());
    // The date comes from the file and not from the clock, so loading does not count as a change.
    // In Delphi's day count 45000.5 is noon on 15 March 2023.
    EXPECT_EQ(list->EndretDato(), DelphiToDateTime(45000.5));
}

// A failed read must be all or nothing. Each broken text is loaded into a list that already has
// content, and the list's text must be the same before and after.
TEST_F(ForListeTest, MalformedFileLeavesTheListAsItWas)
{
    auto list = smallList();
    const QByteArray before = WriteComponentToText(*list);
    const QByteArray good = before;
    struct Case {
        const char *what;
        QByteArray text;
        int line;
    };
    QByteArray badValue = good;
    // Only the second feed has category 3, so this spoils a value after the first feed was read
    // without trouble. A reader that filled the list as it went would leave traces here.
    badValue.replace("    Fortype = 3\r\n", "    Fortype = 'drie'\r\n");
    // The line breaks before the spot, plus one, give its line number counted from one. It can be
    // computed from the good text because the replacement stays on the same line.
    const int badValueLine = int(good.left(good.indexOf("    Fortype = 3")).count('\n')) + 1;
    QByteArray unknownClass = good;
    // Fornavn is part of the search text so that only the second feed's block gets the unknown
    // class.
    unknownClass.replace("  object TFor\r\n    Fornavn = 'Haver'", "  object TGeenFor\r\n    Fornavn = 'Haver'");
    // The cuts count from the two leading spaces: 5 characters leave the indent and End, 8 leave
    // the indent and Endret. A line of 0 means that the exact number is not checked, only that the
    // message names some line.
    const Case cases[] = {
        {"cut off", good.left(good.size() / 2), 0},
        // Cut inside "EndretDato": the "End" left at the end is no block end.
        {"cut after End", good.left(good.indexOf("  EndretDato") + 5), 0},
        {"cut after Endret", good.left(good.indexOf("  EndretDato") + 8), 0},
        {"bad value in the second feed", badValue, badValueLine},
        {"unknown class", unknownClass, 0},
    };
    for (const Case &c : cases) {
        const QString path = test::testRoot() + QStringLiteral("/broken.hvf");
        ASSERT_TRUE(test::writeFileBytes(path, c.text));
        const Outcome read = list->LoadFromFile(path);
        EXPECT_FALSE(read) << c.what;
        EXPECT_TRUE(read.error().contains(path)) << c.what << ": " << qPrintable(read.error());
        if (c.line) {
            EXPECT_TRUE(read.error().contains(QStringLiteral("regel %1").arg(c.line)))
                << c.what << ": " << qPrintable(read.error());
        }
        EXPECT_TRUE(read.error().contains(QStringLiteral("regel "))) << c.what;
        // The read flag has to come down on the failure path as well, or the program would go on
        // believing that a file is being read.
        EXPECT_FALSE(FileReadInProgress()) << c.what;
        EXPECT_EQ(WriteComponentToText(*list), before) << c.what;
    }
    const QByteArray kept = WriteComponentToText(*list);
    // A file that is not there is treated like a broken one: an error with its name, and an
    // untouched list.
    const Outcome missing = list->LoadFromFile(test::testRoot() + QStringLiteral("/missing.hvf"));
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.error().contains(QStringLiteral("missing.hvf")));
    EXPECT_EQ(WriteComponentToText(*list), kept);
}

// The prepared list is keyed by supplier number and holds each number once. Of the two feeds
// numbered 0 the first stays, with price 3 and 4 kilos, so three feeds give two entries. GetInfo
// takes that number and not a position: 5 finds the feed with 2 kilos.
TEST_F(ForListeTest, PrepareFeedList)
{
    TForListe list;
    for (auto [number, price, kilos] : {std::tuple{5, 1.0, 2.0}, {0, 3.0, 4.0}, {0, 5.0, 6.0}}) {
        TFor *feed = addFeed(list, QStringLiteral("f%1").arg(price), 1, 2);
        feed->SetVendrelID(number);
        feed->SetPris(price);
        feed->SetTildeltKg(kilos);
    }
    list.PrepareFeedList();
    list.PrepareFeedList();  // built again from scratch
    EXPECT_EQ(list.FeedList().Count(), 2);
    ASSERT_NE(list.FeedList().GetInfo(0), nullptr);
    EXPECT_EQ(list.FeedList().GetInfo(0)->Price(), 3.0);
    EXPECT_EQ(list.FeedList().GetInfo(0)->Kilo(), 4.0);
    EXPECT_EQ(list.FeedList().GetInfo(5)->Kilo(), 2.0);
    EXPECT_EQ(list.FeedList().FeedListName(), list.ForlisteNavn());
}

// Covers the ways to find a feed. Two feeds share the name A on purpose, at index 0 and index 2,
// to show which one a search by name gives.
TEST_F(ForListeTest, Navigation)
{
    TForListe list;
    TFor *a = addFeed(list, QStringLiteral("A"), 1, 2);
    TFor *b = addFeed(list, QStringLiteral("B"), 3, 2);
    TFor *a2 = addFeed(list, QStringLiteral("A"), 4, 2);
    b->SetValgt(true);
    a2->SetValgt(true);
    a2->SetFornummer(104);
    // The two numberings differ: NodeNr gives 2 for the feed at index 0, while NodeNrStreng counts
    // from one, so the feed at index 1 of three reads 2/3.
    EXPECT_EQ(list.NodeNr(a), 2);
    EXPECT_EQ(list.NodeNrStreng(b), QStringLiteral("2/3"));
    TFor stranger;
    // A feed that is not in the list has no place in it, which gives an empty text.
    EXPECT_EQ(list.NodeNrStreng(&stranger), QString());
    // Stepping past either end gives null instead of going round, and so does an index equal to
    // the count.
    EXPECT_EQ(list.GetNextFor(a2), nullptr);
    EXPECT_EQ(list.GetNextFor(a), b);
    EXPECT_EQ(list.GetPrevFor(a), nullptr);
    EXPECT_EQ(list.GetPrevFor(a2), b);
    EXPECT_EQ(list.GetFor(3), nullptr);
    // Counts only the chosen feeds, from zero: B is 0, the second A is 1, and 2 finds nothing.
    EXPECT_EQ(list.ValgtForNr(1), a2);
    EXPECT_EQ(list.ValgtForNr(2), nullptr);
    // The index counts within the group of categories, not within the list. The feed at index 2 is
    // the first supplement, and category 1 is the only roughage here, so roughage 1 is null.
    EXPECT_EQ(list.ForIndex(TilskuddsforKategorier, 0), a2);
    EXPECT_EQ(list.ForIndex(GrovforKategorier, 1), nullptr);
    // The first of two equal names is found, and the case of the letters counts.
    EXPECT_EQ(list.FinnForNodeFraNavn(QStringLiteral("A")), a);
    EXPECT_EQ(list.FinnForNodeFraNavn(QStringLiteral("a")), nullptr);
    EXPECT_EQ(list.GetForByFornummer(104), a2);

    QStringList names{QStringLiteral("keep")};
    // This call adds to the names already there, which is why keep survives; the calls by feed
    // type below start the list afresh.
    list.GetFeedNamesAsStringList(names);
    EXPECT_EQ(names, (QStringList{"keep", "A", "B", "A"}));
    // The number is not the feed's category as such: 7 finds B, whose category is 3, while 5
    // matches no feed here and leaves the list empty.
    list.GetFortypet_StringList(7, names);
    EXPECT_EQ(names, QStringList{"B"});
    list.GetFortypet_StringList(5, names);
    EXPECT_TRUE(names.isEmpty());

    // Two spellings that differ only in case count as one brand, shown as first met. Feeds without
    // a brand appear under the general name in the list, but NoBrands leaves them out, hence 1.
    b->SetBrand(QStringLiteral("molen"));
    addFeed(list, QStringLiteral("C"), 3, 2, 85, QStringLiteral("Molen"));
    list.GetBrandsAsStringList(names);
    EXPECT_EQ(names, (QStringList{feedxmltexts::AlgemeenVoeder, QStringLiteral("molen")}));
    EXPECT_EQ(list.NoBrands(), 1);

    // Replaces the feed at index 1, so b must not be used from here on. The list has four feeds
    // before and after this line, and three once the new one is removed.
    list.SetFor(1, new TFor);
    EXPECT_EQ(list.GetFor(1)->Fornavn(), QString());
    list.Remove(list.GetFor(1));
    EXPECT_EQ(list.Count(), 3);
}

// The Weide feeds come first even though hay has more energy per percent of dry matter. The rest
// follow from high to low: 9/86 is about 0.105, 8/88 about 0.091, 4/50 is 0.080 and 3/60 is 0.050.
// The branded hay would lead them with 20/88, about 0.227, but only generic feeds take part.
TEST_F(ForListeTest, RoughageOrder)
{
    TForListe list;
    addFeed(list, QStringLiteral("Weide laag"), 0, 1.0, 20);   // 0.050 per % DM
    addFeed(list, QStringLiteral("Weide hoog"), 10, 1.5, 20);  // 0.075
    addFeed(list, QStringLiteral("Hooi droog"), 6, 8.0, 88);
    addFeed(list, QStringLiteral("Hooi beter"), 6, 9.0, 86);
    addFeed(list, QStringLiteral("Kuil"), 2, 4.0, 50);
    addFeed(list, QStringLiteral("Kuil nat"), 6, 3.0, 60);
    addFeed(list, QStringLiteral("Eigen hooi"), 6, 20.0, 88, QStringLiteral("Molen"));  // not generic
    addFeed(list, QStringLiteral("Weide hoog"), 0, 0.1, 20);                            // name taken
    list.GenerateGenericRoughageOrderList();
    // The result is kept outside the list and read through a free function, so it stays until the
    // order is generated again.
    EXPECT_EQ(RoughageOrderList(),
              (QStringList{"Weide hoog", "Weide laag", "Hooi beter", "Hooi droog", "Kuil", "Kuil nat"}));
}

// Goes through the three ways to derive a list: a full or filtered copy, copying into an existing
// list, and a new mix. The new lists belong to the caller, hence the smart pointers.
TEST_F(ForListeTest, Copies)
{
    auto list = smallList();
    list->SetFordeling({{QDateTime(QDate(2024, 1, 1), QTime(7, 0)), 2.5}});
    // A version text of another day than the clock's, in any locale's date form.
    list->SetVersjonstekst(QStringLiteral("versie 2023"));
    // The argument asks for chosen feeds only. With false both feeds come along; with true below,
    // and no feed chosen, the copy has the list's own properties but no feeds.
    std::unique_ptr<TForListe> all(list->AutoKopier(false));
    // The copy keeps its own version text; feeds are copied without their last-updated date.
    EXPECT_NE(all->Versjonstekst(), list->Versjonstekst());
    all->SetVersjonstekst(list->Versjonstekst());
    // Clears the dates in the original because the copy has none; otherwise the texts could not be
    // equal.
    for (TFor *feed : list->Liste())
        feed->SetLastUpDated(QDateTime());
    EXPECT_EQ(WriteComponentToText(*all), WriteComponentToText(*list));
    // The meal split is not part of the text, so the comparison above says nothing about it.
    EXPECT_EQ(all->Fordeling(), list->Fordeling());

    for (TFor *feed : list->Liste())
        feed->SetValgt(false);
    std::unique_ptr<TForListe> none(list->AutoKopier(true));
    EXPECT_EQ(none->Count(), 0);
    EXPECT_EQ(none->ForlisteNavn(), list->ForlisteNavn());
    EXPECT_EQ(none->EPString(), list->EPString());

    // A copy is a changed list of the original's type.
    list->SetForListeType(ForListeTyp::MixForliste);
    // The original is marked as unchanged first, so that the mark on the copy must come from the
    // copying itself.
    list->SetEndret(false);
    std::unique_ptr<TForListe> typed(list->AutoKopier(false));
    EXPECT_EQ(typed->ForListeType(), ForListeTyp::MixForliste);
    EXPECT_TRUE(typed->Endret());
    list->SetForListeType(ForListeTyp::Enkeltforliste);

    // The target starts with a feed of its own, to show that copying into a list replaces its
    // feeds: two remain, not three.
    TForListe other;
    addFeed(other, QStringLiteral("weg"), 1, 1);
    other.KopierVerdierFra(*list);
    EXPECT_EQ(other.Count(), 2);
    EXPECT_EQ(other.GetFor(0)->Fornavn(), QStringLiteral("Hooi"));

    // A mix made from a list takes its name with a prefix but none of its feeds.
    std::unique_ptr<TForListe> mix(TForListe::NewMixListFrom(*list));
    EXPECT_EQ(mix->ForlisteNavn(), QStringLiteral("Mix_Winter"));
    EXPECT_TRUE(mix->ForBlanding());
    EXPECT_EQ(mix->Forblandingstype(), 11);
    EXPECT_EQ(mix->Count(), 0);
    // Starting from a list that already has the prefix does not add a second one.
    std::unique_ptr<TForListe> again(TForListe::NewMixListFrom(*mix));
    EXPECT_EQ(again->ForlisteNavn(), QStringLiteral("Mix_Winter"));
    EXPECT_EQ(mix->GenerateDefaultFileName(), feeds() + QStringLiteral("Mix_Winter.mix"));
}

// Renaming moves the list's file along and deleting removes it, but only a file that lies in the
// feeds directory and has the extension of a list. The stored file name alone is not enough, since
// it may have come from a file.
TEST_F(ForListeTest, RenameAndDeleteTouchOnlyTheListsOwnFile)
{
    // Stands in for the tree view's node and keeps the last text it was given. It is declared
    // before the list, so it outlives the list that points at it.
    struct Node : ForListeTreeNode {
        void setNodeText(const QString &t) override { text = t; }
        QString text;
    } node;
    auto list = smallList();
    list->AttachTreeNode(&node);
    // Writing does not tell the list which file is its own; without this line the rename would
    // have no file to move.
    list->SetForListeFilNavn(list->GenerateDefaultFileName());
    EXPECT_TRUE(list->writeToFile(list->ForListeFilNavn()));
    ASSERT_TRUE(list->RegistrerNyttNavn(QStringLiteral("Zomer")));
    EXPECT_EQ(node.text, QStringLiteral("Zomer"));
    EXPECT_EQ(list->ForListeFilNavn(), feeds() + QStringLiteral("Zomer.hvf"));
    EXPECT_TRUE(QFileInfo::exists(list->ForListeFilNavn()));
    EXPECT_FALSE(QFileInfo::exists(feeds() + QStringLiteral("Winter.hvf")));
    EXPECT_TRUE(list->SlettForlisteFiler());
    EXPECT_FALSE(QFileInfo::exists(feeds() + QStringLiteral("Zomer.hvf")));
    EXPECT_TRUE(list->SlettForlisteFiler());  // no file: nothing to do

    // A file name read from a file never lets the list move or delete a stranger's file.
    const QString stranger = test::testRoot() + QStringLiteral("/precious.hvf");
    ASSERT_TRUE(test::writeFileBytes(stranger, "keep"));
    // Here the extension is right but the directory is wrong. Deleting is refused, while renaming
    // succeeds and leaves the file where it is.
    list->SetForListeFilNavn(stranger);
    EXPECT_FALSE(list->SlettForlisteFiler());
    ASSERT_TRUE(list->RegistrerNyttNavn(QStringLiteral("Lente")));
    EXPECT_EQ(test::readFileBytes(stranger), QByteArray("keep"));
    // The opposite case: the right directory but an extension that is not a list's.
    const QString notAList = feeds() + QStringLiteral("notes.txt");
    ASSERT_TRUE(test::writeFileBytes(notAList, "keep"));
    list->SetForListeFilNavn(notAList);
    EXPECT_FALSE(list->SlettForlisteFiler());
    EXPECT_TRUE(QFileInfo::exists(notAList));
}

// Taking a name whose file exists would overwrite another list, so the rename is refused before
// name, path or file changes. The reason names both the file in the way and the name that is kept.
TEST_F(ForListeTest, RenameOntoAnotherListsNameIsRefused)
{
    auto other = smallList();
    other->SetForlisteNavn(QStringLiteral("Zomer"));
    const QString otherFile = other->GenerateDefaultFileName();
    EXPECT_TRUE(other->writeToFile(otherFile));
    const QByteArray otherBytes = test::readFileBytes(otherFile);

    // A saved list and a list that has no file yet: neither may take the other's name.
    for (bool saved : {true, false}) {
        SCOPED_TRACE(saved ? "saved" : "unsaved");
        messages.records.clear();
        auto list = smallList();
        QString ownFile;
        if (saved) {
            ownFile = list->GenerateDefaultFileName();
            list->SetForListeFilNavn(ownFile);
            EXPECT_TRUE(list->writeToFile(ownFile));
        }
        const Outcome renamed = list->RegistrerNyttNavn(QStringLiteral("Zomer"));
        EXPECT_FALSE(renamed);
        EXPECT_EQ(
            renamed.error(),
            QStringLiteral("Er is al een voederlijst met de naam \"Zomer\" (%1); de lijst houdt haar naam \"Winter\".")
                .arg(otherFile));
        EXPECT_EQ(list->ForlisteNavn(), QStringLiteral("Winter"));
        // For the unsaved list this is still empty: a refused rename must not hand out a path.
        EXPECT_EQ(list->ForListeFilNavn(), ownFile);
        EXPECT_TRUE(messages.records.empty());
        EXPECT_EQ(test::readFileBytes(otherFile), otherBytes);
        if (saved) {
            EXPECT_TRUE(QFileInfo::exists(ownFile));
        }
        // The check for an existing file must not stop a list because of its own file, which is
        // there in the saved round.
        EXPECT_TRUE(list->RegistrerNyttNavn(QStringLiteral("Winter")));  // its own name stays free
        // Both rounds use the name Winter, so the second one has to start without this file.
        if (saved)
            QFile::remove(ownFile);
    }
    QFile::remove(otherFile);  // the name is free again for the cases after this one
}

// The operations that are not there give their placeholder as the reason; none shows it.
TEST_F(ForListeTest, OperationsThatAreNotThereGiveTheirPlaceholderAndShowNothing)
{
    TForListe list;
    // The placeholders are compared letter for letter, uneven capitals included, because callers
    // get exactly these texts as the reason.
    const std::pair<Outcome, QString> cases[] = {
        {list.SpraakNavn(), QStringLiteral("TForliste.SpraakNavn")},
        {list.DyreArtsNavn(), QStringLiteral("TForliste.Dyreartsnavn")},
        {list.PrintEnAnalyse(1), QStringLiteral("Ikke implementert utskrift av en f\u00f4ranalyse")},
        {list.SammenlignAnalyser(), QStringLiteral("TForliste.Sammenlignanalyser")},
        {list.PrintAnalyseverdier(), QStringLiteral("tforliste.printanalyseverdier")},
        {list.FeedListInfoFileName(1).outcome(), feedtexts::NogNietGeimplementeerd},
        {list.PathFeedListInfoFileName(1).outcome(), feedtexts::NogNietGeimplementeerd},
        {TFor().PrintAnalyser(), QStringLiteral("TFor.Printanalyser")},
    };
    for (const auto &[outcome, placeholder] : cases) {
        EXPECT_FALSE(outcome) << placeholder.toStdString();
        EXPECT_EQ(outcome.error(), placeholder);
    }
    // The feed distribution is set, and says so by its placeholder.
    const Reported<bool> distribution = list.ForFordelingSatt();
    EXPECT_TRUE(distribution.value);
    EXPECT_EQ(distribution.notices.texts(Notice::Kind::Information),
              QStringList{QStringLiteral("Tforliste.forfordelingsatt")});
    TFor feed;
    EXPECT_TRUE(
        feed.ReportKontrollStreng(QStringLiteral("Hooi")).startsWith(QStringLiteral("Hooi\rNy kontrolstreng->")));
    EXPECT_TRUE(messages.records.empty());
}

// Adding gives false for a feed already present and for null, and SetFor follows the same rule
// without a result to show it.
TEST_F(ForListeTest, AFeedIsInTheListOnce)
{
    TForListe list;
    TFor *a = addFeed(list, QStringLiteral("A"), 1, 1);
    TFor *b = addFeed(list, QStringLiteral("B"), 1, 1);
    EXPECT_FALSE(list.Add(a));
    EXPECT_FALSE(list.Add(nullptr));
    // Carrying this out would drop A and leave B in the list twice, so nothing may happen. Index 5
    // lies past the end, which means append, and that is refused for the same reason.
    list.SetFor(0, b);  // b is already at 1
    list.SetFor(5, a);  // appending a feed already there
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetFor(0), a);
    EXPECT_EQ(list.GetFor(1), b);
    list.Remove(a);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetFor(0), b);
}

// Every way a feed leaves a list lets it come back once, and every way it joins one
// refuses it a second time.
TEST_F(ForListeTest, AFeedThatLeftTheListComesBackOnce)
{
    TForListe list;
    TFor *a = addFeed(list, QStringLiteral("A"), 1, 1);
    TFor *b = addFeed(list, QStringLiteral("B"), 1, 1);

    // Take hands the feed over to the caller and gives null when the feed is not in the list, so a
    // second Take is harmless.
    ASSERT_EQ(list.Take(a), a);
    EXPECT_EQ(list.Take(a), nullptr);
    EXPECT_TRUE(list.Add(a));
    EXPECT_FALSE(list.Add(a));

    auto *c = new TFor;
    // A feed that comes back goes to the end: the order is now B, A, and index 0 is B.
    ASSERT_EQ(list.GetFor(0), b);
    list.SetFor(0, c);  // c replaces b, which is freed
    EXPECT_FALSE(list.Add(c));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetFor(0), c);
    EXPECT_EQ(list.GetFor(1), a);

    // Moves the feeds themselves, with no copies made: the same pointers are now refused by the
    // new list and accepted again by the old one.
    TForListe other;
    other.TakeFeedsFrom(list);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_FALSE(other.Add(a));
    EXPECT_FALSE(other.Add(c));
    EXPECT_EQ(other.Take(a), a);
    EXPECT_TRUE(list.Add(a)) << "a feed taken over by another list is no longer in this one";
    EXPECT_FALSE(list.Add(a));
    EXPECT_EQ(other.Count(), 1);

    // A list read from its text holds what it read, once each.
    const QByteArray text = WriteComponentToText(other);
    TForListe read;
    // This feed is there to be replaced; one feed after the read shows that reading does not add
    // to what was there.
    addFeed(read, QStringLiteral("Old"), 1, 1);
    EXPECT_TRUE(read.LoadFromText(text, QStringLiteral("memory")));
    ASSERT_EQ(read.Count(), 1);
    EXPECT_FALSE(read.Add(read.GetFor(0)));
    read.Clear();
    EXPECT_EQ(read.Count(), 0);
    EXPECT_TRUE(read.Add(new TFor));
}

// A read starts from the list's own properties: every property the text leaves out keeps the
// list's value (the EPString aside: a text without it gets the text of its five fields).
TEST_F(ForListeTest, ReadKeepsEveryPropertyTheTextLeavesOut)
{
    // Walks the class's own properties through Qt's meta object, so a property added later is
    // tested without a change here. Starting at the offset skips those inherited from base
    // classes.
    const QMetaObject &mo = TForListe::staticMetaObject;
    for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i) {
        const QMetaProperty p = mo.property(i);
        if (QLatin1String(p.name()) == QLatin1String("EPString"))
            continue;
        auto list = smallList();
        const QVariant value = p.read(list.get());
        QVariant changed;
        // Enums come first because their type is none of the plain ones tested below. Switching
        // between 0 and 1 gives another value whatever the current one is.
        if (p.isEnumType())
            changed = QVariant::fromValue(value.toInt() == 0 ? 1 : 0);
        else if (value.metaType().id() == QMetaType::QString)
            changed = value.toString() + QLatin1Char('x');
        else if (value.metaType().id() == QMetaType::Int)
            changed = value.toInt() + 1;
        else if (value.metaType().id() == QMetaType::Double)
            changed = value.toDouble() + 0.25;
        else if (value.metaType().id() == QMetaType::Bool)
            changed = !value.toBool();
        else if (value.metaType().id() == QMetaType::QDateTime)
            changed = value.toDateTime().addDays(1);
        ASSERT_TRUE(p.write(list.get(), changed)) << p.name();
        const QVariant set = p.read(list.get());
        // Guards the test itself: if the property still had its old value, the check after the
        // read could not tell a kept value from a reset one.
        ASSERT_NE(set, value) << p.name();
        ASSERT_TRUE(list->LoadFromText("object TForListe\r\nend\r\n", QStringLiteral("memory"))) << p.name();
        EXPECT_EQ(p.read(list.get()), set) << p.name();
        // The rule holds for properties and not for feeds: a text without feeds leaves an empty
        // list, although two were there before.
        EXPECT_EQ(list->Count(), 0) << p.name();
    }
}

// Changes one property at a time in a fresh list and expects another checksum, the change date
// being the one exception. A property that the sum missed would let an edit go unnoticed.
TEST_F(ForListeTest, CheckSumNoticesEveryStoredEdit)
{
    const QMetaObject &mo = TForListe::staticMetaObject;
    for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i) {
        const QMetaProperty p = mo.property(i);
        auto list = smallList();
        const int before = list->CheckSum();
        const QVariant value = p.read(list.get());
        QVariant changed;
        if (p.isEnumType())
            changed = QVariant::fromValue(value.toInt() == 0 ? 1 : 0);
        else if (value.metaType().id() == QMetaType::QString)
            changed = value.toString() + QLatin1Char('x');
        else if (value.metaType().id() == QMetaType::Int)
            changed = value.toInt() + 1;
        else if (value.metaType().id() == QMetaType::Double)
            changed = value.toDouble() + 0.25;
        else if (value.metaType().id() == QMetaType::Bool)
            changed = !value.toBool();
        else if (value.metaType().id() == QMetaType::QDateTime)
            changed = value.toDateTime().addDays(1);
        ASSERT_TRUE(p.write(list.get(), changed)) << p.name();
        if (QLatin1String(p.name()) == QLatin1String("EndretDato"))
            EXPECT_EQ(list->CheckSum(), before) << "setting the date of the change is no edit";
        else
            EXPECT_NE(list->CheckSum(), before) << p.name();
    }
    // The second half covers edits that are not properties of the list: inside a feed, in the meal
    // split, and a feed removed. The starting value is taken again after each step, so each edit
    // has to show by itself.
    auto list = smallList();
    int before = list->CheckSum();
    list->GetFor(1)->Analyser()->SetAnalyse(30, 0.5);
    EXPECT_NE(list->CheckSum(), before);
    before = list->CheckSum();
    list->GetFor(0)->SetUserText(QStringLiteral("x"));
    EXPECT_NE(list->CheckSum(), before);
    before = list->CheckSum();
    list->SetFordeling({{QDateTime(QDate(2024, 1, 1), QTime(7, 0)), 2.5}});
    EXPECT_NE(list->CheckSum(), before);
    before = list->CheckSum();
    list->Remove(list->GetFor(0));
    EXPECT_NE(list->CheckSum(), before);
}

// The checksum is that of the list's text without its date line, followed by the meals and
// the unallocated amounts: taken while the text is written, for a list of many pieces too.
TEST_F(ForListeTest, CheckSumIsThatOfTheTextWithoutTheDateLine)
{
    for (int feeds : {0, 3, 400}) {
        TForListe list;
        list.SetForlisteNavn(QStringLiteral("Lijst %1").arg(feeds));
        list.SetEndretDato(QDateTime(QDate(2025, 3, 4), QTime(5, 6)));
        // Each feed gets its own name, energy and remainder, with categories running from 1 to 4,
        // so feeds that were skipped or swapped would change the sum.
        for (int i = 0; i < feeds; ++i)
            addFeed(list, QStringLiteral("Voer %1").arg(i), 1 + i % 4, 0.5 + i)->SetUfordelt(i * 0.25);
        list.SetFordeling({{QDateTime(QDate(2024, 1, 1), QTime(7, 0)), 2.5}});
        QByteArray text = WriteComponentToText(list);
        // Two spaces of indent pick out the list's own date, as lines inside a feed are indented
        // by four. The marker begins with the line break before it, so the removal takes out one
        // whole line and leaves the breaks around it right.
        const QByteArray marker = "\r\n  EndretDato = ";
        const qsizetype at = text.indexOf(marker);
        ASSERT_GE(at, 0);
        // The search for the line's end starts after the marker; from its beginning it would find
        // the marker's own line break and remove nothing.
        text.remove(at, text.indexOf("\r\n", at + marker.size()) - at);
        // The order and form must match the program's own: each meal on a line, then the
        // remainders one after another with nothing between them.
        for (const TForForDeling &meal : list.Fordeling())
            text += DateTimeToText(meal.tid).toLatin1() + ' ' + FormatComponentReal(meal.mengde) + "\r\n";
        for (const TFor *feed : list.Liste())
            text += FormatComponentReal(feed->Ufordelt());
        EXPECT_EQ(list.CheckSum(), ChecksumOfBytes(text)) << feeds << " feeds";
        if (feeds == 400) {
            // Makes sure that the large case really is large, over 102400 bytes, should the text
            // of a feed ever become shorter.
            EXPECT_GT(text.size(), 100 * 1024);  // many pieces
        }
    }
}

// The fields of a list and a feed that are not among their published properties (the meal
// split, the working kilos per meal, the kilos not yet split, the list's type and unit of
// supplements) are set through setters: a real change is announced once, the same value
// not at all.
TEST_F(ForListeTest, TheUnpublishedFieldsAnnounceOnlyARealChange)
{
    auto list = smallList();
    TFor *feed = list->GetFor(0);
    const ForFordelingsArr meals{{QDateTime(QDate(2024, 1, 1), QTime(7, 0)), 2.5}};
    // The eight meals not named here are zero.
    const std::array<double, 10> kilos{1.5, 0.5};
    const struct {
        const char *field;
        // List and feed share this base class, whose signal is watched, so one table can serve
        // both.
        StreamedObject *object;
        std::function<void()> change;
    } cases[] = {
        {"Fordeling", list.get(), [&] { list->SetFordeling(meals); }},
        {"ForListeType", list.get(), [&] { list->SetForListeType(ForListeTyp::MixForliste); }},
        {"TilskuddsforIgram", list.get(), [&] { list->SetTilskuddsforIgram(true); }},
        {"ForFordeling", feed, [&] { feed->SetForFordeling(kilos); }},
        {"Ufordelt", feed, [&] { feed->SetUfordelt(0.75); }},
    };
    // The second call sets the value that is already there. Views and change marks that follow the
    // signal would otherwise react to nothing. The rows work on the same two objects, which the
    // checks after the loop rely on.
    for (const auto &c : cases) {
        QSignalSpy spy(c.object, &StreamedObject::changed);
        c.change();
        EXPECT_EQ(spy.count(), 1) << c.field;
        c.change();
        EXPECT_EQ(spy.count(), 1) << c.field << " set to its own value";
    }
    EXPECT_EQ(list->Fordeling(), meals);
    EXPECT_EQ(list->ForListeType(), ForListeTyp::MixForliste);
    EXPECT_TRUE(list->TilskuddsforIgram());
    EXPECT_EQ(feed->ForFordeling(), kilos);
    EXPECT_EQ(feed->Ufordelt(), 0.75);
}

// Every feed taken in or let go is announced by one pair of signals; a change of many feeds
// at once by one reset pair; reading a file announces nothing.
TEST_F(ForListeTest, AddedAndRemovedFeedsAreAnnouncedInPairs)
{
    auto list = smallList();
    const int count = list->AntallFor();
    QSignalSpy aboutToAdd(list.get(), &TForListe::feedAboutToBeAdded);
    QSignalSpy added(list.get(), &TForListe::feedAdded);
    QSignalSpy aboutToRemove(list.get(), &TForListe::feedAboutToBeRemoved);
    QSignalSpy removed(list.get(), &TForListe::feedRemoved);
    QSignalSpy aboutToReset(list.get(), &TForListe::feedsAboutToBeReset);
    QSignalSpy reset(list.get(), &TForListe::feedsReset);
    // The list is as announced when each signal comes.
    int countBeforeAdd = -1;
    // Looks at the list from inside the signal. The count must still be the old one, since a view
    // has to prepare before the feed is really in.
    QObject::connect(list.get(), &TForListe::feedAboutToBeAdded, list.get(),
                     [&] { countBeforeAdd = list->AntallFor(); });

    TFor *carrots = addFeed(*list, QStringLiteral("Wortelen"), 1, 0.5);
    ASSERT_EQ(aboutToAdd.count(), 1);
    ASSERT_EQ(added.count(), 1);
    // The position is that of the new feed: with two feeds present, an appended one is announced
    // at 2, before and after alike.
    EXPECT_EQ(aboutToAdd.first().at(0).toInt(), count);
    EXPECT_EQ(added.first().at(0).value<TFor *>(), carrots);
    EXPECT_EQ(added.first().at(1).toInt(), count);
    EXPECT_EQ(countBeforeAdd, count);
    EXPECT_FALSE(list->Add(carrots));  // already in the list: nothing to announce
    EXPECT_EQ(added.count(), 1);

    TFor *hay = list->GetFor(0);
    list->Remove(hay);
    ASSERT_EQ(aboutToRemove.count(), 1);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(aboutToRemove.first().at(1).toInt(), 0);
    // Taking a feed out is announced just as removing one is; the difference is that the caller
    // now has to delete it.
    TFor *taken = list->Take(carrots);
    ASSERT_EQ(taken, carrots);
    EXPECT_EQ(aboutToRemove.count(), 2);
    EXPECT_EQ(removed.last().at(0).value<TFor *>(), carrots);
    delete taken;
    list->Remove(nullptr);
    EXPECT_EQ(removed.count(), 2);

    // One feed is left, yet clearing announces a reset and no single removal, so the removal count
    // stays at 2.
    list->Clear();
    EXPECT_EQ(aboutToReset.count(), 1);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(removed.count(), 2);

    // A list read from its file announces nothing.
    auto written = smallList();
    const QString path = test::testRoot() + QStringLiteral("/announced.hvf");
    EXPECT_TRUE(written->writeToFile(path));
    TForListe read;
    QSignalSpy readAdded(&read, &TForListe::feedAdded);
    EXPECT_TRUE(read.LoadFromFile(path));
    EXPECT_EQ(read.AntallFor(), written->AntallFor());
    EXPECT_EQ(readAdded.count(), 0);
}

// The list opens windows through whatever window opening is installed, here one that only records
// the requests. The same test follows the question whether a list changed since it was saved.
TEST_F(ForListeTest, WindowsOpenThroughTheWindowOpening)
{
    auto list = smallList();
    list->OpprettfrmForListeChild();  // no window opening installed: nothing happens
    EXPECT_FALSE(list->frmForListeChildAktiv());

    test::RecordingWindows windows;
    list->SetErGarantiForliste(true);
    list->OpprettfrmForListeChild();
    EXPECT_TRUE(list->frmForListeChildAktiv());
    // The window's caption; the list as written to its own file counts as saved.
    EXPECT_EQ(list->WindowCaption(), QStringLiteral("Garantievoederlijst:  Winter"));
    ASSERT_TRUE(QDir().mkpath(feeds()));
    ASSERT_TRUE(list->writeToFile(list->GenerateDefaultFileName()));
    EXPECT_FALSE(ForListeChangedSinceStart(*list));

    // A save dates the change, with the time of the change.
    fixed.set(QDateTime(QDate(2024, 2, 1), QTime(15, 12, 27, 800)));
    list->DaterEndringen();
    EXPECT_EQ(list->EndretDato(), QDateTime(QDate(2024, 2, 1), QTime(15, 12, 27, 800)));
    EXPECT_FALSE(ForListeChangedSinceStart(*list));  // no edit: no save question
    // A real edit turns the answer round, where the new date alone did not.
    list->GetFor(0)->SetPris(list->GetFor(0)->Pris() + 1);
    EXPECT_TRUE(ForListeChangedSinceStart(*list));

    Owner horse(ForListeOwner::Horse, QStringLiteral("Bles"));
    auto *horseList = new TForListe(&horse);
    // For a horse's list the caption is built from the owner's name.
    EXPECT_EQ(horseList->WindowCaption(), QStringLiteral("Bles Voederlijst"));

    list->OpprettfrmFeedCalc_Child();
    // The list window from earlier is the first of the two; the mix window comes last and carries
    // this same list as its object.
    ASSERT_EQ(windows.opened.size(), 2);
    EXPECT_EQ(windows.opened.last().kind, WindowKind::FeedMix);
    EXPECT_EQ(windows.opened.last().object, list.get());
}

}  // namespace
}  // namespace havrion
