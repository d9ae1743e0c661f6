#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/safenames.h"
#include "foundation/vekt.h"
#include "horses/hest.h"
#include "horses/hesttekster.h"
#include "horses/horsewindowrules.h"
#include "horses/vekst.h"
#include "horses/savefolder.h"
#include "horses/stall.h"
#include "support/dutchsavefolder.h"
#include "support/localescope.h"
#include "support/recordingwindows.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

const QDate kToday(2026, 12, 13);

// A stable "Stal A" in a fresh save folder with the horses "Blesen" and "Tinka".
class HorseWindowRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_save = test::StartDutchSaveFolder(QStringLiteral("horsewindowrules"), m_clock);
        ASSERT_FALSE(m_save.isEmpty());
        registerHorseClasses();
        m_stall = std::make_unique<TStall>();
        m_stall->SetstallNavn(QStringLiteral("Stal A"));
        blesen = m_stall->AddHest(new THest);
        blesen->SetNavn(QStringLiteral("Blesen"));
        blesen->SetNyopprettet(false);
        tinka = m_stall->AddHest(new THest);
        tinka->SetNavn(QStringLiteral("Tinka"));
    }
    void TearDown() override
    {
        m_stall.reset();
        setClock(nullptr);
        DestroyPreferences();
    }

    static TFor *feed(int category, double kg)
    {
        auto *f = new TFor;
        f->SetFornavn(QStringLiteral("Voer %1 %2").arg(category).arg(kg));
        f->SetFortype(category);
        f->SetTorrStoff(88);
        f->SetValgt(true);
        f->SetTildeltKg(kg);
        return f;
    }

    test::ScriptedMessages m_messages;
    test::LocaleScope m_locale{QLocale(QStringLiteral("nl_NL"))};
    FixedClock m_clock{QDateTime(kToday, QTime(9, 0))};
    std::unique_ptr<TStall> m_stall;
    THest *blesen = nullptr;
    THest *tinka = nullptr;
    QString m_save;
};

// ---- Page visibility -------------------------------------------------------------------

struct TabCase {
    const char *what;
    bool isNew;
    std::vector<std::pair<int, double>> feeds;  // category, kg
    int stableMeals;
    bool shop;
    TDyreKategori category;
    // expected: feeding, requirements, training, allocate, ration, graphics, meal sheet, shop
    std::array<bool, 8> expected;
};

class HorseTabsTest : public HorseWindowRulesTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(HorseTabsTest, PagesFollowTheHorse)
{
    const TabCase &c = GetParam();
    blesen->SetNyopprettet(c.isNew);
    blesen->SetKategori(c.category);
    m_stall->SetStallNoMeals(c.stableMeals);
    for (const auto &[category, kg] : c.feeds)
        blesen->ForListe()->Add(feed(category, kg));
    const HorseTabVisibility v = HorseTabsFor(*blesen, c.shop);
    const std::array<bool, 8> got{v.FeedsAndfeeding, v.Requirements,     v.Trening,   v.AllocateFeed,
                                  v.Forplan,         v.NutrientGraphics, v.MealSheet, v.Shop};
    EXPECT_EQ(got, c.expected) << c.what;
    EXPECT_FALSE(v.Optimize) << c.what;
    EXPECT_FALSE(v.ReportSummary) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, HorseTabsTest,
                         ::testing::Values(TabCase{"new horse",
                                                   true,
                                                   {},
                                                   4,
                                                   false,
                                                   TDyreKategori::Vedlikehold,
                                                   {false, false, false, false, false, false, false, false}},
                                           TabCase{"no feeds",
                                                   false,
                                                   {},
                                                   4,
                                                   false,
                                                   TDyreKategori::Vedlikehold,
                                                   {true, true, false, false, false, false, false, false}},
                                           TabCase{"feeds with 0 kg",
                                                   false,
                                                   {{1, 0.0}, {8, 0.0}},
                                                   4,
                                                   false,
                                                   TDyreKategori::Vedlikehold,
                                                   {true, true, false, true, false, false, false, false}},
                                           TabCase{"hay and oats",
                                                   false,
                                                   {{1, 8.0}, {8, 1.5}},
                                                   4,
                                                   false,
                                                   TDyreKategori::Vedlikehold,
                                                   {true, true, false, true, true, true, true, false}},
                                           TabCase{"pasture only",
                                                   false,
                                                   {{0, 10.0}, {10, 5.0}},
                                                   4,
                                                   false,
                                                   TDyreKategori::Vedlikehold,
                                                   {true, true, false, true, true, true, false, false}},
                                           TabCase{"stable without meal times",
                                                   false,
                                                   {{1, 8.0}},
                                                   0,
                                                   false,
                                                   TDyreKategori::Vedlikehold,
                                                   {true, true, false, true, true, true, false, false}},
                                           TabCase{"training horse",
                                                   false,
                                                   {{1, 8.0}},
                                                   4,
                                                   false,
                                                   TDyreKategori::Trening,
                                                   {true, true, true, true, true, true, true, false}},
                                           TabCase{"pregnant mare",
                                                   false,
                                                   {},
                                                   4,
                                                   false,
                                                   TDyreKategori::Drektig,
                                                   {true, true, true, false, false, false, false, false}},
                                           TabCase{"shop mode",
                                                   false,
                                                   {{1, 8.0}},
                                                   4,
                                                   true,
                                                   TDyreKategori::Vedlikehold,
                                                   {true, true, false, true, true, true, true, true}}));

// ---- Name --------------------------------------------------------------------------------

TEST_F(HorseWindowRulesTest, NameEditChecks)
{
    struct Case {
        const char *text;
        bool refused;
        const char *name;
        const char *message;
    } cases[] = {
        {"Blesen", false, "Blesen", ""},
        {"Bles", false, "Bles", ""},
        {"Tinka", true, "Tinka", "Paard bestaat al. Geef nieuwe naam"},
        {"  Tinka ", true, "  Tinka ", "Paard bestaat al. Geef nieuwe naam"},
        {"xxx_Bles", true, "xxx_Bles", "Foute naam. Verwijder xxx_"},
        {"Bles.2", false, "Bles-2", ". fout"},
        {"   ", true, "   ", "Foute naam"},
    };
    for (const Case &c : cases) {
        const HorseNameCheck check = CheckHorseNameEdit(*blesen, QString::fromUtf8(c.text));
        EXPECT_EQ(check.refused, c.refused) << c.text;
        EXPECT_EQ(check.name, QString::fromUtf8(c.name)) << c.text;
        EXPECT_EQ(check.message, QString::fromUtf8(c.message)) << c.text;
    }
}

// A name too long for the files made from it is refused where it is typed, with a message
// that says so; the longest that fits is taken.
TEST_F(HorseWindowRulesTest, ANameTooLongForItsFilesIsRefusedWhereItIsTyped)
{
    const QString longest(FileNameLimitBytes - NameFileRoomBytes, QLatin1Char('a'));
    EXPECT_FALSE(CheckHorseNameEdit(*blesen, longest).refused);
    for (const QString &name : {longest + QLatin1Char('a'), QString(300, QLatin1Char('b')),
                                QString(FileNameLimitBytes - NameFileRoomBytes, QChar(0x00E9))}) {
        const HorseNameCheck check = CheckHorseNameEdit(*blesen, name);
        EXPECT_TRUE(check.refused) << name.size();
        EXPECT_TRUE(check.message.startsWith(QStringLiteral("Foute naam. De naam is te lang: hij neemt ")))
            << check.message.toStdString();
        EXPECT_FALSE(check.message.contains(QStringLiteral("Administrator")));
    }
    const Outcome tooLong = IsSafeNewName(QString(300, QLatin1Char('b')));
    EXPECT_FALSE(tooLong);
    EXPECT_TRUE(tooLong.error().contains(QStringLiteral("hoogstens 191 ("))) << tooLong.error().toStdString();
    // A stable or horse already on disk keeps working while its file name fits.
    EXPECT_TRUE(SaveFolder(test::testRoot()).checkStableName(QString(240, QLatin1Char('c'))));
    EXPECT_FALSE(SaveFolder(test::testRoot()).checkStableName(QString(252, QLatin1Char('c'))));
}

// ---- Sex and category ----------------------------------------------------------------------

TEST_F(HorseWindowRulesTest, SexAndCategoryCrossRules)
{
    using K = TDyreKategori;
    using S = TKjonn;
    EXPECT_EQ(SexForCategory(K::Drektig, S::Hann), S::Hunn);
    EXPECT_EQ(SexForCategory(K::Lakterende, S::Hann), S::Hunn);
    EXPECT_EQ(SexForCategory(K::Avlsdyr, S::Hunn), S::Hann);
    EXPECT_EQ(SexForCategory(K::Avlsdyr, S::Hann), S::Hann);
    EXPECT_EQ(SexForCategory(K::Vedlikehold, S::Hann), S::Hann);
    EXPECT_EQ(SexForCategory(K::Trening, S::Hunn), S::Hunn);

    EXPECT_EQ(CategoryForSex(K::Drektig, S::Hann), K::Vedlikehold);
    EXPECT_EQ(CategoryForSex(K::Lakterende, S::Hann), K::Vedlikehold);
    EXPECT_EQ(CategoryForSex(K::Avlsdyr, S::Hunn), K::Vedlikehold);
    EXPECT_EQ(CategoryForSex(K::Drektig, S::Hunn), K::Drektig);
    EXPECT_EQ(CategoryForSex(K::Avlsdyr, S::Hann), K::Avlsdyr);
    EXPECT_EQ(CategoryForSex(K::Trening, S::Hann), K::Trening);
}

// ---- Reproduction --------------------------------------------------------------------------

// A horse made young: an adult birth date becomes the young default, with the birth weighing,
// at once; a birth date in the young range stays.
TEST_F(HorseWindowRulesTest, AHorseMadeYoungTakesAYoungBirthDateAtOnce)
{
    blesen->SetFodselsdato(kToday.addDays(-1825));
    blesen->SetForventetVoksenvekt(500.0);
    blesen->VektListe()->Add(kToday, 480.0);
    blesen->SetKategori(TDyreKategori::Ungdyr);
    EXPECT_TRUE(ApplyYoungCategoryBirthDate(*blesen, kToday));
    EXPECT_EQ(blesen->Fodselsdato(), kToday.addMonths(-6));
    ASSERT_GE(blesen->VektListe()->count(), 1);
    EXPECT_EQ(blesen->VektListe()->GetVekt(0)->date(), blesen->Fodselsdato());
    EXPECT_DOUBLE_EQ(blesen->VektListe()->GetVekt(0)->Vekt(), 500.0 * BirthWeightFactor());

    const QDate young = kToday.addMonths(-10);
    tinka->SetFodselsdato(young);
    tinka->SetKategori(TDyreKategori::Ungdyr);
    EXPECT_FALSE(ApplyYoungCategoryBirthDate(*tinka, kToday));
    EXPECT_EQ(tinka->Fodselsdato(), young);
}

TEST_F(HorseWindowRulesTest, MatingAndFoalingDateLimits)
{
    EXPECT_TRUE(MatingDateInRange(kToday, kToday));
    EXPECT_TRUE(MatingDateInRange(kToday.addDays(-375), kToday));
    EXPECT_FALSE(MatingDateInRange(kToday.addDays(-376), kToday));
    EXPECT_FALSE(MatingDateInRange(kToday.addDays(1), kToday));
    EXPECT_FALSE(MatingDateInRange(QDate(), kToday));
    EXPECT_TRUE(FoalingDateInRange(kToday.addDays(-515), kToday));
    EXPECT_FALSE(FoalingDateInRange(kToday.addDays(-516), kToday));
    EXPECT_FALSE(FoalingDateInRange(kToday.addDays(1), kToday));
    EXPECT_EQ(MatingDateMessage(kToday),
              QStringLiteral("Dekdatum Moet binnen de interval liggen 03-12-2025 - 13-12-2026"));
}

TEST_F(HorseWindowRulesTest, LactatingMareKeepsAMatingOnlyWellAfterFoaling)
{
    blesen->SetKategori(TDyreKategori::Lakterende);
    blesen->SetPartusDato(kToday.addDays(-30));

    for (int days : {0, 8, 9}) {
        blesen->SetParringsDato(kToday);
        EXPECT_FALSE(SetLactatingMatingDate(*blesen, blesen->PartusDato().addDays(days))) << days;
        EXPECT_FALSE(blesen->ParringsDato().isValid()) << days;
    }
    ReproductionView v = ApplyReproductionData(*blesen, kToday);
    EXPECT_TRUE(v.foaling);
    EXPECT_FALSE(v.mating);
    EXPECT_TRUE(v.newMating);  // 30 days after foaling

    EXPECT_TRUE(SetLactatingMatingDate(*blesen, blesen->PartusDato().addDays(10)));
    EXPECT_EQ(blesen->ParringsDato(), blesen->PartusDato().addDays(10));
    v = ApplyReproductionData(*blesen, kToday);
    EXPECT_TRUE(v.mating);
    EXPECT_FALSE(v.newMating);
}

TEST_F(HorseWindowRulesTest, NewMatingButtonAppearsTenDaysAfterFoaling)
{
    blesen->SetKategori(TDyreKategori::Lakterende);
    for (int days : {0, 9, 10, 11}) {
        blesen->SetPartusDato(kToday.addDays(-days));
        blesen->SetParringsDato(QDate());
        EXPECT_EQ(ApplyReproductionData(*blesen, kToday).newMating, days > 9) << days;
    }
    blesen->SetPartusDato(kToday.addDays(-20));
    RegisterNewMating(*blesen, kToday);
    EXPECT_EQ(blesen->ParringsDato(), kToday);
}

TEST_F(HorseWindowRulesTest, ReproductionDatesOutOfRangeBecomeToday)
{
    blesen->SetKategori(TDyreKategori::Drektig);
    blesen->SetParringsDato(kToday.addYears(-2));
    const ReproductionView v = ApplyReproductionData(*blesen, kToday);
    EXPECT_TRUE(v.mating);
    EXPECT_FALSE(v.foaling);
    EXPECT_EQ(blesen->ParringsDato(), kToday);

    blesen->SetKategori(TDyreKategori::Lakterende);
    blesen->SetPartusDato(kToday.addYears(-3));
    blesen->SetParringsDato(kToday.addDays(-5));
    blesen->SetTreningsMengde(0.5);
    ApplyAdultCategoryDates(*blesen, kToday);
    EXPECT_EQ(blesen->PartusDato(), kToday);
    EXPECT_FALSE(blesen->ParringsDato().isValid());
    EXPECT_EQ(blesen->TreningsMengde(), 0.0);
}

// ---- Young horse -----------------------------------------------------------------------------

TEST_F(HorseWindowRulesTest, YoungHorseDialogDateLimits)
{
    const QDate earliest = kToday.addMonths(-36);
    EXPECT_EQ(YoungHorseDialogDate(kToday.addDays(3), kToday), kToday);
    EXPECT_EQ(YoungHorseDialogDate(earliest.addDays(-1), kToday), earliest.addDays(1));
    EXPECT_EQ(YoungHorseDialogDate(earliest, kToday), earliest);
    EXPECT_EQ(YoungHorseDialogDate(kToday.addMonths(-5), kToday), kToday.addMonths(-5));
    EXPECT_EQ(YoungAgeInMonths(kToday.addDays(-20), kToday), 0);
    EXPECT_EQ(YoungAgeInMonths(kToday.addMonths(-3), kToday), 3);
    EXPECT_EQ(YoungAgeInMonths(kToday.addYears(-10), kToday), 35);
    EXPECT_EQ(YoungBirthDateFromDialog(kToday.addDays(2), kToday), kToday);
    EXPECT_EQ(YoungBirthDateFromDialog(earliest.addDays(-10), kToday), earliest);
}

// The age field's value for a birth date: months for a young horse, years for the others.
TEST_F(HorseWindowRulesTest, ShownAgeIsMonthsForAYoungHorseAndYearsForOthers)
{
    EXPECT_EQ(ShownAgeOfBirthDate(TDyreKategori::Ungdyr, kToday.addMonths(-3), kToday), 3);
    EXPECT_EQ(ShownAgeOfBirthDate(TDyreKategori::Vedlikehold, kToday.addYears(-9).addDays(-100), kToday),
              BeregnVoksenAlder(kToday.addYears(-9).addDays(-100), kToday));
    EXPECT_EQ(ShownAgeOfBirthDate(TDyreKategori::Trening, kToday.addYears(-9).addDays(-100), kToday),
              ShownAgeOfBirthDate(TDyreKategori::Avlsdyr, kToday.addYears(-9).addDays(-100), kToday));
}

TEST_F(HorseWindowRulesTest, ExpectedWeightAndGainLimits)
{
    EXPECT_EQ(ExpectedAdultWeightProblem(1601), QStringLiteral("Fout gewicht (max 1600 kg)"));
    EXPECT_EQ(ExpectedAdultWeightProblem(49), QStringLiteral("Fout gewicht (min 50 kg)"));
    EXPECT_TRUE(ExpectedAdultWeightProblem(1600).isEmpty());
    EXPECT_TRUE(ExpectedAdultWeightProblem(50).isEmpty());
    EXPECT_EQ(DailyGainProblem(2.01), QStringLiteral("Fout! Te grote dagelijkse groei (max. 2.0 kg)"));
    EXPECT_TRUE(DailyGainProblem(2.0).isEmpty());
    double v = 0;
    EXPECT_TRUE(ReadUserNumber(QStringLiteral(" 0,75 "), v));
    EXPECT_DOUBLE_EQ(v, 0.75);
    EXPECT_FALSE(ReadUserNumber(QStringLiteral("abc"), v));
    EXPECT_FALSE(ReadUserNumber(QStringLiteral("nan"), v));
    EXPECT_FALSE(ReadUserNumber(QString(), v));
}

TEST_F(HorseWindowRulesTest, RationPriceLineAddsWeekAndMonthOnlyForARationThatCosts)
{
    TFor *hay = feed(1, 8.0);
    blesen->ForListe()->Add(hay);
    const RationPriceLine free = RationPriceText(*blesen, 31);
    EXPECT_FALSE(free.costly);
    EXPECT_FALSE(free.text.contains(QStringLiteral("/week")));
    hay->SetPris(0.25);  // 2 a day
    const RationPriceLine costly = RationPriceText(*blesen, 31);
    EXPECT_TRUE(costly.costly);
    EXPECT_TRUE(costly.text.endsWith(QStringLiteral(".  (14,00 €/week,  60,00 €/maand)"))) << costly.text.toStdString();
    EXPECT_TRUE(costly.text.startsWith(ByggForPrisStreng(*blesen)));
}

// ---- One window per horse; dropping unsaved changes --------------------------------------------

TEST_F(HorseWindowRulesTest, ASecondOpenOnlyAsksAgainAndKeepsTheStartChecksum)
{
    test::RecordingWindows windows;
    blesen->TakeStartChecksum();
    blesen->OpprettfrmHorseInfo();
    const int start = blesen->StartChecksum();
    blesen->SetRegNr(QStringLiteral("528003"));  // an edit not yet saved
    blesen->OpprettfrmHorseInfo();
    ASSERT_EQ(windows.opened.size(), 2);
    EXPECT_EQ(windows.opened[1].object, blesen);
    EXPECT_TRUE(blesen->frmHestChildAktiv());
    EXPECT_EQ(blesen->StartChecksum(), start);
    EXPECT_EQ(HorseWindowCaption(*blesen), QStringLiteral("Blesen  (Stal A)"));

    windows.closeWindows(*blesen);
    EXPECT_FALSE(blesen->frmHestChildAktiv());
}

TEST_F(HorseWindowRulesTest, ReloadPutsTheStoredHorseInTheSamePlaceAndUndoesAnUnsavedRename)
{
    blesen->SetRegNr(QStringLiteral("stored"));
    ASSERT_TRUE(blesen->LagrehestiStallen());
    blesen->SetRegNr(QStringLiteral("edited"));
    ASSERT_TRUE(blesen->RegistrerNyttNavn(QStringLiteral("Bles")));
    ASSERT_TRUE(QFileInfo::exists(m_save + QStringLiteral("Stal A/Bles/Bles.hvr")));

    const Result<THest *> reloaded = m_stall->ReloadHest(blesen);
    ASSERT_TRUE(reloaded) << reloaded.error().toStdString();
    THest *fresh = *reloaded;
    ASSERT_NE(fresh, nullptr);
    blesen = nullptr;
    EXPECT_EQ(m_stall->Hester().indexOf(fresh), 0);
    EXPECT_EQ(m_stall->AntallHester(), 2);
    EXPECT_EQ(fresh->Navn(), QStringLiteral("Blesen"));
    EXPECT_EQ(fresh->RegNr(), QStringLiteral("stored"));
    EXPECT_EQ(fresh->parent(), m_stall.get());
    EXPECT_EQ(fresh->StartChecksum(), fresh->CheckSum());
    EXPECT_TRUE(QFileInfo::exists(m_save + QStringLiteral("Stal A/Blesen/Blesen.hvr")));
    EXPECT_FALSE(QFileInfo::exists(m_save + QStringLiteral("Stal A/Bles")));
}

// A file that does not read, or a folder in the way of the stored name: the reason, and the
// changed horse stays where it is; nothing is shown.
TEST_F(HorseWindowRulesTest, ReloadThatCannotBeDoneGivesTheReasonAndKeepsTheChangedHorse)
{
    ASSERT_TRUE(blesen->LagrehestiStallen());
    ASSERT_TRUE(blesen->RegistrerNyttNavn(QStringLiteral("Bles")));
    ASSERT_TRUE(QDir().mkpath(m_save + QStringLiteral("Stal A/Blesen")));
    blesen->SetRegNr(QStringLiteral("edited"));
    const size_t shown = m_messages.records.size();
    Result<THest *> reloaded = m_stall->ReloadHest(blesen);
    EXPECT_FALSE(reloaded);
    EXPECT_FALSE(reloaded.error().isEmpty());
    EXPECT_EQ(m_stall->Hester().at(0), blesen);
    EXPECT_EQ(blesen->Navn(), QStringLiteral("Bles"));
    EXPECT_EQ(blesen->RegNr(), QStringLiteral("edited"));

    ASSERT_TRUE(test::writeFileBytes(m_save + QStringLiteral("Stal A/Bles/Bles.hvr"), "object THest\r\n  Navn = "));
    reloaded = m_stall->ReloadHest(blesen);
    EXPECT_FALSE(reloaded);
    EXPECT_FALSE(reloaded.error().isEmpty());
    EXPECT_EQ(m_stall->Hester().at(0), blesen);
    EXPECT_EQ(m_messages.records.size(), shown);
}

TEST_F(HorseWindowRulesTest, ReloadWithoutAFileKeepsTheChangedHorse)
{
    blesen->SetRegNr(QStringLiteral("edited"));
    const Result<THest *> reloaded = m_stall->ReloadHest(blesen);
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(*reloaded, nullptr);
    EXPECT_EQ(m_stall->Hester().at(0), blesen);
    EXPECT_EQ(blesen->RegNr(), QStringLiteral("edited"));
}

// The daily-gain field keeps digits and one decimal separator, the user's own.
struct GainKeysCase {
    const char *typed;
    char separator;
    const char *kept;
};

class DailyGainKeysTest : public ::testing::TestWithParam<GainKeysCase> {};

TEST_P(DailyGainKeysTest, KeepsDigitsAndOneSeparator)
{
    const GainKeysCase &c = GetParam();
    EXPECT_EQ(DailyGainTyped(QString::fromUtf8(c.typed), QLatin1Char(c.separator)), QString::fromUtf8(c.kept));
}

INSTANTIATE_TEST_SUITE_P(Keys, DailyGainKeysTest,
                         ::testing::Values(GainKeysCase{"0.65", ',', "0,65"}, GainKeysCase{"0,65", '.', "0.65"},
                                           GainKeysCase{"0,6,5", ',', "0,65"}, GainKeysCase{"1..2", '.', "1.2"},
                                           GainKeysCase{"-0.5kg", '.', "0.5"}, GainKeysCase{"", ',', ""},
                                           GainKeysCase{"\xd9\xa3", '.', ""}));

TEST(AdultWeightKeysTest, KeepsDigitsOnly)
{
    EXPECT_EQ(AdultWeightTyped(QStringLiteral("  500")), QStringLiteral("500"));
    EXPECT_EQ(AdultWeightTyped(QStringLiteral("5a0.0-1")), QStringLiteral("5001"));
    EXPECT_EQ(AdultWeightTyped(QString()), QString());
}

}  // namespace
}  // namespace havrion
