/*
 * Checks how a horse entered in the shop is validated and turned into a horse object, and which
 * logo pictures are found for a partner box. Dates are counted back from one fixed day that is
 * passed in, so the results do not depend on the system clock. The entry tests swap the shared
 * breed table for two known breeds, build an entry from it and read the outcome back from the
 * horse. The logo tests write small files under the test root and compare the paths that come
 * back.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "foundation/nationaltables.h"
#include "foundation/vekt.h"
#include "horses/hest.h"
#include "horses/shophorse.h"
#include "support/testenv.h"

namespace havrion {
namespace {

const QDate kToday(2026, 12, 13);

QDateTime daysBack(int days, QTime time = QTime(0, 0)) { return QDateTime(kToday.addDays(-days), time); }

// Accepted and young are judged separately: a horse of 59 days is refused and still counts as
// young.
struct BirthCase {
    int daysBack;
    QTime time;
    bool accepted;
    bool young;
};

class ShopBirthDateTest : public ::testing::TestWithParam<BirthCase> {};

TEST_P(ShopBirthDateTest, LimitsComparedWithTodayAtMidnight)
{
    const BirthCase c = GetParam();
    EXPECT_EQ(ShopBirthDateAccepted(daysBack(c.daysBack, c.time), kToday), c.accepted);
    EXPECT_EQ(ShopHorseIsYoung(daysBack(c.daysBack, c.time), kToday), c.young);
}

// The age runs up to today's midnight. 1095 days back at noon is 1094.5 days, so still young;
// 11001 days back at 23:00 is 11000 days and one hour, just past the upper limit.
INSTANTIATE_TEST_SUITE_P(
    Limits, ShopBirthDateTest,
    ::testing::Values(BirthCase{59, QTime(0, 0), false, true}, BirthCase{60, QTime(0, 0), true, true},
                      // The picker's time counts: later on the 60th day back is too late.
                      BirthCase{60, QTime(10, 0), false, true}, BirthCase{1094, QTime(0, 0), true, true},
                      BirthCase{1095, QTime(0, 0), true, false}, BirthCase{1095, QTime(12, 0), true, true},
                      BirthCase{11000, QTime(0, 0), true, false}, BirthCase{11001, QTime(23, 0), false, false}));

// BreedWeights is shared by the whole program, so it is saved before each test and put back
// afterwards; otherwise later tests would see these two breeds.
class ShopHorseEntryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerHorseClasses();
        m_saved = nationalTables().BreedWeights;
        // Position matters: entry() picks a breed by index, 0 for Fjord and 1 for Volbloed. Sex
        // index 0 is expected to take the first weight and 1 the second. "490,5" has a decimal
        // comma and must be read as 490.5.
        nationalTables().BreedWeights = {BreedWeightRec{QStringLiteral("Fjord"), QStringLiteral("480"),
                                                        QStringLiteral("450"), TBlodsType::ColdBlood, QString()},
                                         BreedWeightRec{QStringLiteral("Volbloed"), QStringLiteral("520"),
                                                        QStringLiteral("490,5"), TBlodsType::FullBlood, QString()}};
    }
    void TearDown() override { nationalTables().BreedWeights = m_saved; }

    static ShopHorseEntry entry(int daysOld, int sex, int breed)
    {
        ShopHorseEntry e;
        e.name = QStringLiteral("Bella");
        e.owner = QStringLiteral("Jansen");
        e.birth = daysBack(daysOld);
        e.sexIndex = sex;
        e.breedIndex = breed;
        // value() gives a default record for an index outside the table, so such an entry gets
        // that record's breed name instead of reading past the end.
        e.breedName = nationalTables().BreedWeights.value(breed).BreedName;
        return e;
    }

    QVector<BreedWeightRec> m_saved;
};

TEST_F(ShopHorseEntryTest, YoungMareGetsTheFemaleWeightAndATenthAsBirthWeight)
{
    THest h;
    // An earlier weighing that must be gone afterwards: a young horse ends with an empty list.
    h.VektListe()->Add(kToday.addDays(-5), 300);
    ASSERT_EQ(ApplyShopHorseEntry(h, entry(400, 1, 1), kToday), ShopEntryFault::None);
    EXPECT_EQ(h.Kategori(), TDyreKategori::Ungdyr);
    EXPECT_DOUBLE_EQ(h.ForventetVoksenvekt(), 490.5);
    EXPECT_DOUBLE_EQ(h.Fodselsvekt(), 49.05);
    EXPECT_EQ(h.VektListe()->count(), 0);
    EXPECT_EQ(h.BlodsType(), TBlodsType::FullBlood);
    EXPECT_EQ(h.RaseNavn(), QStringLiteral("Volbloed"));
    EXPECT_EQ(h.Kjonn(), TKjonn::Hunn);
    EXPECT_EQ(h.Fodselsdato(), kToday.addDays(-400));
}

TEST_F(ShopHorseEntryTest, AdultStallionKeepsItsCategoryAndIsWeighedToday)
{
    THest h;
    // 3000 days is past the 1095-day limit for young horses, so the category the horse started
    // with must survive.
    const TDyreKategori before = h.Kategori();
    ASSERT_EQ(ApplyShopHorseEntry(h, entry(3000, 0, 0), kToday), ShopEntryFault::None);
    EXPECT_EQ(h.Kategori(), before);
    EXPECT_EQ(h.Kjonn(), TKjonn::Hann);
    ASSERT_EQ(h.VektListe()->count(), 1);
    EXPECT_DOUBLE_EQ(h.VektListe()->GetVekt(0)->Vekt(), 480.0);
    EXPECT_EQ(h.EierNavn(), QStringLiteral("Jansen"));
}

// One horse goes through three failing entries, which shows the order of the steps: name, owner,
// birth date, breed. What a step stored stays when a later step fails.
TEST_F(ShopHorseEntryTest, FaultsStopTheStepsAfterThemAndKeepWhatWasStored)
{
    THest h;
    ShopHorseEntry e = entry(3000, 0, 0);
    e.name.clear();
    EXPECT_EQ(ApplyShopHorseEntry(h, e, kToday), ShopEntryFault::MissingName);
    EXPECT_EQ(ShopEntryFaultText(ShopEntryFault::MissingName), QStringLiteral("Naam van het paard  Ontbrekende "));

    e = entry(3000, 0, 0);
    e.owner.clear();
    EXPECT_EQ(ApplyShopHorseEntry(h, e, kToday), ShopEntryFault::MissingOwner);
    // The name was stored by this second call, although it failed on the owner.
    EXPECT_EQ(h.Navn(), QStringLiteral("Bella"));

    e = entry(30, 0, 0);
    EXPECT_EQ(ApplyShopHorseEntry(h, e, kToday), ShopEntryFault::BirthDateOutOfRange);
    EXPECT_EQ(ShopEntryFaultText(ShopEntryFault::BirthDateOutOfRange), QStringLiteral("Geboortedatum fout"));
    EXPECT_EQ(h.EierNavn(), QStringLiteral("Jansen"));
    // Holds for an unset date as well as for a different one; what may not appear is the refused
    // date.
    EXPECT_FALSE(h.Fodselsdato().isValid() && h.Fodselsdato() == kToday.addDays(-30));
    EXPECT_TRUE(h.RaseNavn().isEmpty());
}

// The partner box's pictures come from the images and logos folders; a missing file gives
// none, and a consultant's logo stored as a path is still read from the logos folder only.
struct PartnerLogoCase {
    const char *name;
    int language;
    const char *consultantLogo;
    bool product;
    bool consultant;
};

// GoogleTest finds this through argument-dependent lookup and prints the case name instead of raw
// bytes.
void PrintTo(const PartnerLogoCase &c, std::ostream *os) { *os << c.name; }

class ShopPartnerLogosTest : public ::testing::TestWithParam<PartnerLogoCase> {};

TEST_P(ShopPartnerLogosTest, TakesTheFilesThatExistFromTheirFolders)
{
    const PartnerLogoCase &c = GetParam();
    const QString root = test::testRoot() + QStringLiteral("/partnerlogos/");
    const QString images = root + QStringLiteral("Images/");
    const QString logos = images + QStringLiteral("logos/");
    QDir().mkpath(logos);
    for (const QString &file : {images + QStringLiteral("HVRlogo31.jpg"), logos + QStringLiteral("ruiterhuis.jpg"),
                                root + QStringLiteral("elders.jpg")}) {
        // WriteOnly empties an existing file, so each case can write the same files again. f
        // closes at the end of each round, before the lookup below.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("jpg");
    }
    const ShopPartnerLogos found = ShopPartnerLogoFiles(c.language, QString::fromUtf8(c.consultantLogo), images, logos);
    EXPECT_EQ(found.product, c.product ? images + QStringLiteral("HVRlogo31.jpg") : QString());
    EXPECT_EQ(found.consultant, c.consultant ? logos + QStringLiteral("ruiterhuis.jpg") : QString());
}

// The names end up in the test names, where GoogleTest wants letters and digits. For StoredAsAPath
// the folders in the stored text are dropped and the last part is looked up in logos.
INSTANTIATE_TEST_SUITE_P(
    Files, ShopPartnerLogosTest,
    ::testing::Values(PartnerLogoCase{"Both", 31, "ruiterhuis.jpg", true, true},
                      PartnerLogoCase{"StoredAsAPath", 31, "/home/winkel/ruiterhuis.jpg", true, true},
                      PartnerLogoCase{"OtherLanguageNoConsultant", 44, "", false, false},
                      PartnerLogoCase{"ConsultantLogoMissing", 31, "ander.jpg", true, false},
                      PartnerLogoCase{"OutsideTheLogosFolder", 31, "../elders.jpg", true, false},
                      PartnerLogoCase{"HiddenName", 31, "..", true, false}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace havrion
