#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "horses/horsepicture.h"
#include "support/testenv.h"

namespace havrion {
namespace {

struct PictureCase {
    const char *name;
    const char *kept;   // relative to the folder, "" none
    const char *breed;  // "" none
    const char *expected;
};

class PictureChoice : public ::testing::TestWithParam<PictureCase> {};

TEST_P(PictureChoice, KeptFileFirstThenTheBreedsPicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString images = dir.path() + QStringLiteral("/Images/");
    ASSERT_TRUE(QDir().mkpath(images));
    ASSERT_TRUE(test::writeFileBytes(dir.path() + QStringLiteral("/mine.jpg"), "x"));
    ASSERT_TRUE(test::writeFileBytes(images + QStringLiteral("Fries.jpg"), "x"));
    const PictureCase &c = GetParam();
    const auto inDir = [&](const char *relative) {
        return *relative ? dir.path() + QLatin1Char('/') + QString::fromUtf8(relative) : QString();
    };
    EXPECT_EQ(HorsePictureFile(inDir(c.kept), QString::fromUtf8(c.breed), images),
              *c.expected ? QDir::cleanPath(inDir(c.expected)) : QString());
}

INSTANTIATE_TEST_SUITE_P(Cases, PictureChoice,
                         ::testing::Values(
                             // A chosen picture stays, also for a horse without a breed.
                             PictureCase{"ChosenWithoutBreed", "mine.jpg", "", "mine.jpg"},
                             PictureCase{"ChosenWithBreed", "mine.jpg", "Fries", "mine.jpg"},
                             PictureCase{"MissingChosenFallsToTheBreed", "gone.jpg", "Fries", "Images/Fries.jpg"},
                             PictureCase{"NoBreedNoPicture", "gone.jpg", "", ""},
                             PictureCase{"BreedWithoutPicture", "", "Shetlander", ""}),
                         [](const ::testing::TestParamInfo<PictureCase> &info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace havrion
