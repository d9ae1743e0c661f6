/*
 * Checks that a horse's data, its user notes and its weighings survive being written as XML and
 * read back, and that hand-written XML is understood. Reading usually starts from lines parsed
 * into a root node that is passed to LoadFromXMLNode; the round trips first produce those lines
 * with the object's own writer. The classes treat existing contents differently: a user info list
 * missing from the XML is emptied, while weighings are added to those already there. The
 * weighings' own list operations are tested as well: order by date, limits of the index and
 * refusal of values that are not numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/textroutines.h"
#include "horses_xml/animaldata.h"
#include "horses_xml/horseuserinfo.h"
#include "horses_xml/weights.h"
#include "support/xmltestsupport.h"

namespace havrion {
namespace {

// One line per element, so a test can replace a single field by index; index 1 is the birth date.
// Dates are day/month/year, and decimals appear with a comma as well as with a point.
const QStringList kAnimalDataFixture{"<AnimalData>",
                                     "  <BirthDate>03/04/2015</BirthDate>",
                                     "  <MatingDate>30/12/1899</MatingDate>",
                                     "  <PartusDate>01/05/2023</PartusDate>",
                                     "  <Sex>Female</Sex>",
                                     "  <RegNo>NO-123</RegNo>",
                                     "  <FathersName>Storm &amp; Co</FathersName>",
                                     "  <MothersName>Mira</MothersName>",
                                     "  <ImageFileName>/tmp/mira.jpg</ImageFileName>",
                                     "  <ImageSource>User</ImageSource>",
                                     "  <AnimalCategory>Lactating</AnimalCategory>",
                                     "  <WorkIntensity>Moderate</WorkIntensity>",
                                     "  <YoungHorseWorkIntensity>Max</YoungHorseWorkIntensity>",
                                     "  <YoungHorseWeightGain>Fast</YoungHorseWeightGain>",
                                     "  <LastWeightGain>0,450</LastWeightGain>",
                                     "  <ExpectedAdultWeight>550</ExpectedAdultWeight>",
                                     "  <MatchWeight>540</MatchWeight>",
                                     "  <UserDefEnergyFactor>1.05</UserDefEnergyFactor>",
                                     "  <UserDefWorkFactor>0.10</UserDefWorkFactor>",
                                     "  <BodyConditionFactor>1.10</BodyConditionFactor>",
                                     "  <Girth>185</Girth>",
                                     "  <PastureQuality>0.80</PastureQuality>",
                                     "  <HoursOnPasture>12</HoursOnPasture>",
                                     "</AnimalData>"};

TEST(AnimalDataTest, ReadsAHandWrittenElement)
{
    TAnimalData d;
    d.LoadFromXMLNode(test::parseXml(kAnimalDataFixture)->root());
    EXPECT_EQ(d.BirthDate, QDate(2015, 4, 3));
    // 30/12/1899 is how an absent date is written, so it has to come back as an invalid QDate and
    // not as a day in 1899.
    EXPECT_FALSE(d.MatingDate.isValid());
    EXPECT_EQ(d.PartusDate, QDate(2023, 5, 1));
    EXPECT_EQ(d.Sex, TSex::seFemale);
    EXPECT_EQ(d.RegNo, "NO-123");
    EXPECT_EQ(d.FathersName, "Storm & Co");
    EXPECT_EQ(d.ImageFileName, "/tmp/mira.jpg");
    EXPECT_EQ(d.HorseImageSource, THorseImageSource::hiUserHorse);
    EXPECT_EQ(d.AnimalCategory, TAnimalCategory::acLactating);
    EXPECT_EQ(d.WorkIntensity, TWorkIntensity::wiModerate);
    EXPECT_EQ(d.YoungHorseWorkIntensity, TYoungHorseWorkIntensity::wiYoungMaxTraining);
    EXPECT_EQ(d.YoungHorseWeightGainRate, TYoungHorseWeightGainRate::wgFast);
    // Written as 0,450 in the fixture: a decimal comma is accepted alongside the point used by the
    // other factors.
    EXPECT_DOUBLE_EQ(d.LastWeightGain, 0.45);
    EXPECT_DOUBLE_EQ(d.ExpectedAdultWeight, 550);
    EXPECT_DOUBLE_EQ(d.MatchWeight, 540);
    EXPECT_DOUBLE_EQ(d.UserDefMaintenanceEnergyFactor, 1.05);
    EXPECT_DOUBLE_EQ(d.UserDefWorkFactor, 0.1);
    EXPECT_DOUBLE_EQ(d.BodyConditionFactor, 1.1);
    EXPECT_DOUBLE_EQ(d.ChestGirth, 185);
    EXPECT_DOUBLE_EQ(d.UserDefPastureQualityFactor, 0.8);
    EXPECT_EQ(d.HoursOnPasture, 12);
}

TEST(AnimalDataTest, RoundTripKeepsEveryFieldWithAllItsDigits)
{
    test::FixedToday today;
    TAnimalData d = TAnimalData::CreateTest();
    // Two decimals, as in the fixture's 0.10, would turn this into 0.1 and lose the mark. The
    // other values below likewise need more digits than a fixed short format would keep.
    d.UserDefWorkFactor = 0.101;  // the active-horse mark
    d.ExpectedAdultWeight = 1234.5;
    d.ChestGirth = 181.5;
    d.UserDefPastureQualityFactor = 0.85;
    d.LastWeightGain = 0.4567;
    // Contains the characters XML reserves, so the writer must escape them and the reader must
    // restore them.
    d.RegNo = "<no> & \"yes\"";
    d.MatingDate = QDate();
    QStringList lines;
    // The second argument is the indent in spaces: the element itself gets 4, its children 6.
    d.AsXML(lines, 4);
    EXPECT_EQ(lines.first(), "    <AnimalData>");
    EXPECT_TRUE(lines.contains("      <MatingDate>30/12/1899</MatingDate>"));
    TAnimalData read;
    read.LoadFromXMLNode(test::parseXml(lines)->root());
    // Compares whole objects, so a value that differs from a new object's and is lost in writing
    // or reading shows up here.
    EXPECT_EQ(read, d);
}

TEST(AnimalDataTest, ANodeWithoutChildrenOrWithABadDateChangesNothing)
{
    const TAnimalData before = TAnimalData::CreateTest();
    TAnimalData d = before;
    d.LoadFromXMLNode(test::parseXml(QString("<AnimalData/>"))->root());
    EXPECT_EQ(d, before);
    QStringList bad = kAnimalDataFixture;
    // The bad date is the first child and good fields follow it. The load must throw, and none of
    // those fields may reach d, which still has to equal before.
    bad[1] = "  <BirthDate>3 april</BirthDate>";
    EXPECT_THROW(d.LoadFromXMLNode(test::parseXml(bad)->root()), ConversionError);
    EXPECT_EQ(d, before);
}

TEST(HorseUserInfoTest, RoundTripKeepsAllNineListsAndTheDates)
{
    test::FixedToday today;
    THorseUserInfo info = THorseUserInfo::CreateTest();
    info.slTrainingSessions << "10 km <trot> & canter";
    info.slHorseDiary << QString::fromUtf8("Grønn dag");
    // An absent date must pass through the file and still be absent, or the comparison of whole
    // objects fails.
    info.FirstRacingDate = QDate();
    QStringList lines;
    info.AsXML(lines, 0);
    THorseUserInfo read;
    read.LoadFromXMLNode(test::parseXml(lines)->root());
    EXPECT_EQ(read, info);
    // CreateTest had already put the first entry in the list, so the added session comes second;
    // order and reserved characters are kept.
    EXPECT_EQ(read.slTrainingSessions, QStringList({"TrainingSessions", "10 km <trot> & canter"}));
    // The list does hold this word as its first entry, yet the report must not: the report is no
    // plain listing of the contents.
    EXPECT_FALSE(read.TestReport().contains("TrainingSessions"));
}

TEST(HorseUserInfoTest, ReadsAHandWrittenElement)
{
    const auto xml = test::parseXml(
        QStringList{"<HorseUserInfo>", "<NextShoeing>01/07/2024</NextShoeing>", "<NextWorming>30/12/1899</NextWorming>",
                    "<NextVaccination>02/08/2024</NextVaccination>", "<FirstRacingDate>30/12/1899</FirstRacingDate>",
                    "<HorseDescription><Item>Bles</Item><Item>Sokker</Item></HorseDescription>",
                    "<Worming><Item>mars</Item></Worming>", "</HorseUserInfo>"});
    THorseUserInfo info;
    // The XML below has no element for this list. Loading must therefore empty it, so that entries
    // of an earlier horse do not linger in a reused object.
    info.slVetTreatments << "kept?";
    info.LoadFromXMLNode(xml->root());
    EXPECT_EQ(info.NextShoeing, QDate(2024, 7, 1));
    EXPECT_FALSE(info.NextWorming.isValid());
    EXPECT_EQ(info.slHorseDescription, QStringList({"Bles", "Sokker"}));
    EXPECT_EQ(info.slWorming, QStringList({"mars"}));
    EXPECT_TRUE(info.slVetTreatments.isEmpty());
}

TEST(WeightsTest, AWeighingKeepsItsDecimalsThroughWriteAndRead)
{
    TWeights weights;
    weights.Add(QDate(2024, 1, 2), 499.6);
    weights.Add(QDate(2024, 2, 3), 0.101);
    QStringList lines;
    weights.Asxml(lines, 0);
    EXPECT_EQ(lines.at(1), "    <Weight Date=\"02/01/2024\" Kg=\"499.6\" />");
    TWeights read;
    read.LoadFromXMLNode(test::parseXml(lines)->root());
    EXPECT_EQ(read, weights);
    EXPECT_DOUBLE_EQ(read.GetWeight(0)->Weight, 499.6);
}

// A weight that is no number would come back from the file as 0: it is refused where it
// would enter the weighings.
TEST(WeightsTest, AWeightThatIsNoNumberIsRefused)
{
    TWeights weights;
    weights.Add(QDate(2024, 1, 1), 500);
    // Tries both NaN and infinity through five ways in: adding, inserting at an index, inserting
    // by date, replacing an existing entry, and setting an index past the end, which would append
    // a valid weight.
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(weights.Add(QDate(2024, 1, 2), bad), nullptr);
        weights.Insert(0, std::make_unique<TWeight>(QDate(2024, 1, 2), bad));
        weights.InsertByDate(std::make_unique<TWeight>(QDate(2024, 1, 2), bad));
        weights.SetWeight(0, TWeight(QDate(2024, 1, 2), bad));
        weights.SetWeight(5, TWeight(QDate(2024, 1, 2), bad));
    }
    // The one good weighing must be neither joined nor replaced by a refused one.
    ASSERT_EQ(weights.Count(), 1);
    EXPECT_DOUBLE_EQ(weights.GetWeight(0)->Weight, 500);
}

TEST(WeightsTest, ReadsHandWrittenWeighingsAfterThoseAlreadyThere)
{
    TWeights weights;
    weights.Add(QDate(2020, 1, 1), 400);
    // The new weighings follow the one from 2020, which keeps index 0. A decimal comma is read
    // here too, so 512,5 becomes 512.5.
    weights.LoadFromXMLNode(test::parseXml(QString("<BodyWeights><Weight Date=\"05/03/2021\" Kg=\"512,5\"/>"
                                                   "<Weight Date=\"06/03/2021\" Kg=\"515\"/></BodyWeights>"))
                                ->root());
    ASSERT_EQ(weights.Count(), 3);
    EXPECT_EQ(weights.GetWeight(1)->Date, QDate(2021, 3, 5));
    EXPECT_DOUBLE_EQ(weights.GetWeight(1)->Weight, 512.5);
    // An element without Weight children adds nothing and removes nothing.
    weights.LoadFromXMLNode(test::parseXml(QString("<BodyWeights><Other/></BodyWeights>"))->root());
    EXPECT_EQ(weights.Count(), 3);
    // A date that cannot be read throws, and the list keeps its three weighings.
    EXPECT_THROW(weights.LoadFromXMLNode(
                     test::parseXml(QString("<BodyWeights><Weight Date=\"x\" Kg=\"1\"/></BodyWeights>"))->root()),
                 ConversionError);
    EXPECT_EQ(weights.Count(), 3);
}

TEST(WeightsTest, OrderByDateOperations)
{
    test::FixedToday fixed;
    // Taken from the pinned day, so the dates used here match those that CreateTest reckons from
    // today.
    const QDate today = fixed.today();
    TWeights weights = TWeights::CreateTest();
    weights.DeleteByDate(today);
    EXPECT_EQ(weights.Count(), 3);
    // Deletion goes by exact date: taking out yesterday's weighing leaves two, with 490 kg as the
    // last.
    weights.DeleteByDate(today.addDays(-1));
    ASSERT_EQ(weights.Count(), 2);
    EXPECT_DOUBLE_EQ(weights.GetLast()->Weight, 490);

    // Finds its place by date: 700 days back falls between the two that are left, so 480 goes to
    // index 1 and 490 moves to index 2. Today's weighing, inserted next, is the latest and goes to
    // the end.
    weights.InsertByDate(std::make_unique<TWeight>(today.addDays(-700), 480));
    EXPECT_DOUBLE_EQ(weights.GetWeight(1)->Weight, 480);
    EXPECT_DOUBLE_EQ(weights.GetWeight(2)->Weight, 490);
    weights.InsertByDate(std::make_unique<TWeight>(today, 505));
    EXPECT_DOUBLE_EQ(weights.GetLast()->Weight, 505);
}

TEST(WeightsTest, MaxGetAndSet)
{
    TWeights weights;
    // An empty list has neither a heaviest nor a last weighing, so callers must expect a null
    // pointer from both.
    EXPECT_EQ(weights.MaxWeight(), nullptr);
    EXPECT_EQ(weights.GetLast(), nullptr);
    weights.Add(QDate(2024, 1, 1), 500);
    weights.Add(QDate(2024, 1, 2), 510);
    weights.Add(QDate(2024, 1, 3), 510);
    // Two weighings share 510 kg and the first of them is returned. The pointers are compared,
    // since the weight alone could not tell the two apart.
    EXPECT_EQ(weights.MaxWeight(), weights.GetWeight(1));
    EXPECT_EQ(weights.GetWeight(-1), nullptr);
    EXPECT_EQ(weights.GetWeight(3), nullptr);
    // An index past the end appends one weighing, without filling the gap: three become four, not
    // eight.
    weights.SetWeight(7, TWeight(QDate(2024, 1, 4), 520));
    EXPECT_EQ(weights.Count(), 4);
    weights.SetWeight(0, TWeight(QDate(2023, 1, 4), 300));
    EXPECT_DOUBLE_EQ(weights.GetWeight(0)->Weight, 300);
    // A negative index is ignored, unlike one past the end.
    weights.SetWeight(-1, TWeight(QDate(2023, 1, 4), 1));
    EXPECT_EQ(weights.Count(), 4);
}

}  // namespace
}  // namespace havrion
