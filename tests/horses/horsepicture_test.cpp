#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <cstdlib>
#include <QTemporaryDir>

#include "horses/horsepicture.h"
#include "horses/standinhorse.h"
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

struct BreedPictureCase {
    const char *name;
    bool breedPictureThere;
    bool standInThere;
    const char *breedFile;  // the breed table's picture file, "" none
    const char *expected;   // in the images folder, "" none
};

class BreedPictureChoice : public ::testing::TestWithParam<BreedPictureCase> {};

TEST_P(BreedPictureChoice, ThePictureOfTheBreedOrTheStandInButNeverAFileThatIsNotThere)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString images = dir.path() + QStringLiteral("/Images/");
    ASSERT_TRUE(QDir().mkpath(images));
    const BreedPictureCase &c = GetParam();
    if (c.breedPictureThere) {
        ASSERT_TRUE(test::writeFileBytes(images + QStringLiteral("fries.jpg"), "x"));
    }
    if (c.standInThere) {
        ASSERT_TRUE(test::writeFileBytes(images + QStringLiteral("cavehorse.jpg"), "x"));
    }
    const QString expected = *c.expected ? QDir(images).filePath(QString::fromUtf8(c.expected)) : QString();
    EXPECT_EQ(BreedPictureFile(QString::fromUtf8(c.breedFile), images), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, BreedPictureChoice,
                         ::testing::Values(
                             BreedPictureCase{"TheBreedsOwn", true, true, "fries.jpg", "fries.jpg"},
                             BreedPictureCase{"TheStandInForAMissingOne", false, true, "fries.jpg", "cavehorse.jpg"},
                             BreedPictureCase{"TheStandInForABreedWithoutOne", false, true, "", "cavehorse.jpg"},
                             // The data tree without pictures: the horse takes none.
                             BreedPictureCase{"NoneWhenNeitherIsThere", false, false, "fries.jpg", ""},
                             BreedPictureCase{"NoneForABreedWithoutOne", true, false, "", ""}),
                         [](const ::testing::TestParamInfo<BreedPictureCase> &info) {
                             return std::string(info.param.name);
                         });

// The stand-in picture the data tree ships is the program's own drawing, saved as a JPEG.
// HAVRION_WRITE_STANDIN=1 writes the shipped file from the drawing.
TEST(ShippedStandInPicture, IsTheProgramsOwnDrawing)
{
    const QString path = QStringLiteral(HAVRION_SOURCE_DATA_DIR "/Images/cavehorse.jpg");
    const QImage drawn = DrawStandInHorse();
    if (qEnvironmentVariableIntValue("HAVRION_WRITE_STANDIN") == 1) {
        EXPECT_TRUE(drawn.save(path, "JPEG", 90));
    }
    const QImage shipped(path);
    ASSERT_FALSE(shipped.isNull()) << qPrintable(path);
    ASSERT_EQ(shipped.size(), drawn.size());
    // A JPEG keeps the drawing up to its small losses.
    long long difference = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor a = drawn.pixelColor(x, y);
            const QColor b = shipped.pixelColor(x, y);
            difference += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        }
    EXPECT_LT(double(difference) / (3.0 * drawn.width() * drawn.height()), 3.0);
}

}  // namespace
}  // namespace havrion
