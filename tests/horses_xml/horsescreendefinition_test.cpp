#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>

#include "horses_xml/breeds.h"
#include "horses_xml/horse.h"
#include "horses_xml/horsescreenrules.h"

namespace havrion {
namespace {

const QDate kToday(2024, 6, 15);

QDate day(const char *iso) { return iso ? QDate::fromString(QString::fromLatin1(iso), Qt::ISODate) : QDate(); }

// ---- Reproduction dates --------------------------------------------------------------------------

struct ReproductionCase {
    const char *name;
    TAnimalCategory category;
    const char *mating;
    const char *foaling;
    const char *matingAfter;   // the mating date the horse keeps
    const char *foalingAfter;  // the foaling date the horse keeps
    bool showsMating;          // the mating controls show
    bool showsFoaling;         // the foaling controls show
    bool newMating;            // the new-mating button shows
};

class XmlReproductionTest : public ::testing::TestWithParam<ReproductionCase> {};

TEST_P(XmlReproductionTest, DatesOutOfRangeBecomeTodayAndTheBoxShowsWhatCounts)
{
    const ReproductionCase &c = GetParam();
    THorse horse("Bella");
    horse.EditData([&](TAnimalData &data) { data.AnimalCategory = c.category; });
    horse.EditData([&](TAnimalData &data) { data.MatingDate = day(c.mating); });
    horse.EditData([&](TAnimalData &data) { data.PartusDate = day(c.foaling); });
    const ReproductionView v = ApplyReproductionData(horse, kToday);
    EXPECT_EQ(horse.Data().MatingDate, day(c.matingAfter));
    EXPECT_EQ(horse.Data().PartusDate, day(c.foalingAfter));
    EXPECT_TRUE(v.visible);
    EXPECT_EQ(v.mating, c.showsMating);
    EXPECT_EQ(v.foaling, c.showsFoaling);
    EXPECT_EQ(v.newMating, c.newMating);
}

INSTANTIATE_TEST_SUITE_P(
    Table, XmlReproductionTest,
    ::testing::Values(ReproductionCase{"PregnantKeepsAMatingOfTheLastYear", TAnimalCategory::acPregnant, "2023-06-16",
                                       nullptr, "2023-06-16", nullptr, true, false, false},
                      ReproductionCase{"PregnantMatedAYearAgoIsMatedToday", TAnimalCategory::acPregnant, "2023-06-15",
                                       nullptr, "2024-06-15", nullptr, true, false, false},
                      ReproductionCase{"PregnantWithoutMatingIsMatedToday", TAnimalCategory::acPregnant, nullptr,
                                       nullptr, "2024-06-15", nullptr, true, false, false},
                      ReproductionCase{"LactatingNineDaysAfterFoalingOffersNoMating", TAnimalCategory::acLactating,
                                       nullptr, "2024-06-06", nullptr, "2024-06-06", false, true, false},
                      ReproductionCase{"LactatingTenDaysAfterFoalingOffersANewMating", TAnimalCategory::acLactating,
                                       nullptr, "2024-06-05", nullptr, "2024-06-05", false, true, true},
                      ReproductionCase{"LactatingMatedTenDaysAfterFoalingShowsTheMating", TAnimalCategory::acLactating,
                                       "2024-05-11", "2024-05-01", "2024-05-11", "2024-05-01", true, true, false},
                      ReproductionCase{"LactatingFoaledTwoYearsAgoFoaledToday", TAnimalCategory::acLactating, nullptr,
                                       "2022-06-01", nullptr, "2024-06-15", false, true, false}),
    [](const auto &info) { return std::string(info.param.name); });

struct NewMatingCase {
    const char *foaling;
    const char *mating;
    const char *after;
};

class XmlNewMatingTest : public ::testing::TestWithParam<NewMatingCase> {};

TEST_P(XmlNewMatingTest, AMatingThatDoesNotCountAfterFoalingBecomesToday)
{
    THorse horse("Bella");
    horse.EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acLactating; });
    horse.EditData([&](TAnimalData &data) { data.PartusDate = day(GetParam().foaling); });
    horse.EditData([&](TAnimalData &data) { data.MatingDate = day(GetParam().mating); });
    QSignalSpy changed(&horse, &StreamedObject::changed);
    RegisterNewMating(horse, kToday);
    EXPECT_EQ(horse.Data().MatingDate, day(GetParam().after));
    EXPECT_EQ(changed.count(), day(GetParam().mating) == day(GetParam().after) ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Table, XmlNewMatingTest,
                         ::testing::Values(NewMatingCase{"2024-05-01", nullptr, "2024-06-15"},
                                           NewMatingCase{"2024-05-01", "2024-05-10", "2024-06-15"},
                                           NewMatingCase{"2024-05-01", "2024-05-11", "2024-05-11"},
                                           NewMatingCase{"2024-05-01", "2024-04-01", "2024-06-15"}));

TEST(XmlLactatingMatingTest, AMatingTooSoonAfterFoalingIsDropped)
{
    THorse horse("Bella");
    horse.EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acLactating; });
    horse.EditData([&](TAnimalData &data) { data.PartusDate = QDate(2024, 5, 1); });
    EXPECT_TRUE(SetLactatingMatingDate(horse, QDate(2024, 5, 11)));
    EXPECT_EQ(horse.Data().MatingDate, QDate(2024, 5, 11));
    EXPECT_FALSE(SetLactatingMatingDate(horse, QDate(2024, 5, 10)));
    EXPECT_FALSE(horse.Data().MatingDate.isValid());
}

// ---- Breeds ---------------------------------------------------------------------------------------

TEST(XmlBreedListTest, TheUsersListEndsWithTheItemForANewBreed)
{
    TBreedCollection breeds;
    auto own = std::make_unique<TBreed>();
    own->GlobalName = QStringLiteral("_Pony");
    own->AddAlias(31, QStringLiteral("Mijn pony"));
    breeds.AddBreed(std::move(own));
    EXPECT_EQ(HorseScreenBreedItems(breeds, 31, true), (QStringList{"Mijn pony", "Nieuwe ras"}));
    EXPECT_EQ(HorseScreenBreedItems(breeds, 31, false), QStringList{"Mijn pony"});
    EXPECT_EQ(HorseScreenBreedItems(TBreedCollection(), 31, true), QStringList{"Nieuwe ras"});

    // The define-breed window starts from the user's breed of the chosen name, or a new one.
    const TBreed known = UserBreedToDefine(breeds, QStringLiteral("Mijn pony"), 31);
    EXPECT_EQ(known.GlobalName, QStringLiteral("_Pony"));
    const TBreed fresh = UserBreedToDefine(breeds, QStringLiteral("Nieuwe ras"), 31);
    EXPECT_TRUE(fresh.GlobalName.isEmpty());
}

// ---- Picture ---------------------------------------------------------------------------------------

struct PictureCase {
    const char *file;  // "@" stands for the images folder
    THorseImageSource source;
    bool kept;  // the horse keeps the file as its own picture
};

class ChosenPictureTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(ChosenPictureTest, TheFoldersOfTheChosenFileDecideTheSource)
{
    const QString images = QDir::tempPath() + QStringLiteral("/Images/");
    const QString file = QString::fromLatin1(GetParam().file).replace(QLatin1Char('@'), images);
    THorse horse("Bella");
    horse.EditData([&](TAnimalData &data) { data.ImageFileName = QStringLiteral("/old/own.jpg"); });
    horse.EditData([&](TAnimalData &data) { data.HorseImageSource = THorseImageSource::hiUserHorse; });
    TakeChosenHorsePicture(horse, file, images);
    EXPECT_EQ(horse.Data().HorseImageSource, GetParam().source);
    EXPECT_EQ(horse.Data().ImageFileName, GetParam().kept ? file : QString());
}

INSTANTIATE_TEST_SUITE_P(Table, ChosenPictureTest,
                         ::testing::Values(PictureCase{"/home/me/photos/bella.jpg", THorseImageSource::hiUserHorse,
                                                       true},
                                           PictureCase{"@cavehorse.jpg", THorseImageSource::hiCaveHorse, false},
                                           PictureCase{"@CAVEHORSE.JPG", THorseImageSource::hiCaveHorse, false},
                                           PictureCase{"@FJORD.JPG", THorseImageSource::hiBreedHorse, false},
                                           PictureCase{"@sub/pony.jpg", THorseImageSource::hiUserHorse, true}));

}  // namespace
}  // namespace havrion
