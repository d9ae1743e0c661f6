/*
 * Checks a horse's XML form, file and picture names, the copy from the older THest model, and the
 * weight and feed-intake calculations. Changes to a horse's data, breed, weighings and user info
 * go through Edit... callbacks, while reading uses the plain accessors. XML cases compare either
 * single fields or the complete written lines. Calculation cases use worked figures or set up a
 * THest with the same values and expect both models to agree. Cases that depend on age pin the
 * current date with test::FixedToday, and those using the global feed collection must leave it
 * empty for the others.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cmath>
#include <sys/stat.h>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedtestdata.h"
#include "foundation/textroutines.h"
#include "horses/hest.h"
#include "horses/vekst.h"
#include "horses_xml/horse.h"
#include "horses_xml/stable.h"
#include "support/localescope.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"
#include "support/xmltestsupport.h"

namespace havrion {
namespace {

// A complete horse element, written by hand so that reading is tested apart from the writer. It
// mixes decimal marks on purpose: 455,5 for a weighing and 6.5 for a feed. Other cases copy it and
// swap the exact BirthDate text for an unreadable one. If that line changes here, their
// replacement finds nothing and the bad value they need is gone.
const QStringList kHorseFixture{"<Horse>",
                                "  <name>Blakken &lt;1&gt;</name>",
                                "  <HorseOwner>Kari</HorseOwner>",
                                "  <HorseContact>Ola</HorseContact>",
                                "  <Breed>",
                                "    <Name>Fjord</Name>",
                                "    <MaleWeight>450</MaleWeight>",
                                "    <FemaleWeight>430</FemaleWeight>",
                                "    <BloodType>Coldblood</BloodType>",
                                "    <NameAlias>",
                                "    </NameAlias>",
                                "  </Breed>",
                                "  <AnimalData>",
                                "    <BirthDate>01/05/2016</BirthDate>",
                                "    <MatingDate>30/12/1899</MatingDate>",
                                "    <PartusDate>30/12/1899</PartusDate>",
                                "    <Sex>Castrate</Sex>",
                                "    <RegNo></RegNo>",
                                "    <FathersName></FathersName>",
                                "    <MothersName></MothersName>",
                                "    <ImageFileName></ImageFileName>",
                                "    <ImageSource>Breed</ImageSource>",
                                "    <AnimalCategory>Training</AnimalCategory>",
                                "    <WorkIntensity>Hard</WorkIntensity>",
                                "    <YoungHorseWorkIntensity>No</YoungHorseWorkIntensity>",
                                "    <YoungHorseWeightGain>Normal</YoungHorseWeightGain>",
                                "    <LastWeightGain>0.000</LastWeightGain>",
                                "    <ExpectedAdultWeight>450</ExpectedAdultWeight>",
                                "    <MatchWeight>0</MatchWeight>",
                                "    <UserDefEnergyFactor>1.00</UserDefEnergyFactor>",
                                "    <UserDefWorkFactor>0.50</UserDefWorkFactor>",
                                "    <BodyConditionFactor>1.00</BodyConditionFactor>",
                                "    <Girth>180</Girth>",
                                "    <PastureQuality>1.00</PastureQuality>",
                                "    <HoursOnPasture>4</HoursOnPasture>",
                                "  </AnimalData>",
                                "  <BodyWeights>",
                                "      <Weight Date=\"01/03/2024\" Kg=\"452\" />",
                                "      <Weight Date=\"01/04/2024\" Kg=\"455,5\" />",
                                "  </BodyWeights>",
                                "  <FeedList>",
                                "    <Name>Voederlijst Blakken</Name>",
                                "    <LastUpdated>02/04/2024/10/30</LastUpdated>",
                                "    <FeedInfo>",
                                "      <FeedID>17</FeedID>",
                                "      <Kilo>6.5</Kilo>",
                                "      <Price>2.25</Price>",
                                "      <Meals>",
                                "      </Meals>",
                                "    </FeedInfo>",
                                "  </FeedList>",
                                "  <HorseUserInfo>",
                                "    <NextShoeing>01/07/2024</NextShoeing>",
                                "    <NextWorming>30/12/1899</NextWorming>",
                                "    <NextVaccination>30/12/1899</NextVaccination>",
                                "    <FirstRacingDate>30/12/1899</FirstRacingDate>",
                                "    <HorseDiary>",
                                "      <Item>{\\rtf1 Fin dag}</Item>",
                                "    </HorseDiary>",
                                "  </HorseUserInfo>",
                                "  <MealHours>",
                                "    <Item>25200</Item>",
                                "    <Item>0</Item>",
                                "  </MealHours>",
                                "</Horse>"};

TEST(HorseTest, ReadsAHandWrittenHorseElement)
{
    THorse horse;
    // LoadFromXMLNode takes the <Horse> element itself, which is the root of the parsed text.
    horse.LoadFromXMLNode(test::parseXml(kHorseFixture)->root());
    EXPECT_EQ(horse.HorseName(), "Blakken <1>");
    EXPECT_EQ(horse.HorseOwner(), "Kari");
    EXPECT_EQ(horse.HorseContactPerson(), "Ola");
    EXPECT_EQ(horse.Breed().GlobalName, "Fjord");
    EXPECT_EQ(horse.Breed().AliasCount(), 0);
    EXPECT_EQ(horse.Data().AnimalCategory, TAnimalCategory::acTraining);
    EXPECT_EQ(horse.Data().Sex, TSex::seCastrate);
    EXPECT_EQ(horse.Data().HoursOnPasture, 4);
    ASSERT_EQ(horse.BodyWeights().Count(), 2);
    // The second weighing is also the later one, 1 April after 1 March, and its comma value must
    // come out as 455.5.
    EXPECT_DOUBLE_EQ(horse.BodyWeights().GetLast()->Weight, 455.5);
    // Feeds are looked up by their FeedID, 17, not by their position in the list.
    EXPECT_DOUBLE_EQ(horse.FeedList().GetKilo(17), 6.5);
    EXPECT_DOUBLE_EQ(horse.FeedList().GetPrice(17), 2.25);
    EXPECT_EQ(horse.FeedList().FeedListName(), "Voederlijst Blakken");
    EXPECT_EQ(horse.UserInfo().NextShoeing, QDate(2024, 7, 1));
    // The braces and backslash of the diary text must pass through unchanged, as one list entry.
    EXPECT_EQ(horse.UserInfo().slHorseDiary, QStringList({"{\\rtf1 Fin dag}"}));
    EXPECT_EQ(horse.MealHours(), QStringList({"25200", "0"}));
    // The count is not stored: the horse has as many meals as meal hours.
    EXPECT_EQ(horse.NumberOfMeals(), 2);
}

TEST(HorseTest, RoundTripGivesTheSameElement)
{
    // The weighing below is dated today, so the date is fixed for the length of the test.
    test::FixedToday today;
    auto horse = THorse::CreateTest();
    horse->SetHorseName("Stjerne & <Måne>");
    horse->SetMealHours({"28800", "61200"});
    horse->FeedList().Add(3, std::make_unique<TFeedInfo>(1.25, 4.5));
    horse->FeedList().SetFeedListName("Voederlijst Stjerne");
    // 0.101 lies just above the limit that IsActiveHorse uses. Stored with two decimals it would
    // come back as 0.10, and the IsActiveHorse check at the end would fail.
    horse->EditData([&](TAnimalData &data) { data.UserDefWorkFactor = 0.101; });
    horse->EditBodyWeights([&](TWeights &weights) { weights.Add(today.today(), 499.6); });
    QStringList lines;
    horse->HorseAsXML(lines, 2);
    EXPECT_EQ(lines.first(), "  <Horse>");
    // Markup characters are escaped, but a letter such as å is written as it is.
    EXPECT_EQ(lines.at(1), "    <name>Stjerne &amp; &lt;Måne&gt;</name>");

    THorse read;
    read.LoadFromXMLNode(test::parseXml(lines)->root());
    QStringList again;
    read.HorseAsXML(again, 2);
    // Comparing the lines of a second write covers all the values that are written, without naming
    // each field. A value lost or rounded while reading would show up as a different line.
    EXPECT_EQ(again, lines);
    EXPECT_TRUE(read.IsActiveHorse());
    EXPECT_DOUBLE_EQ(read.LastBodyWeight(), 499.6);
}

TEST(HorseTest, AbsentPartsKeepWhatTheHorseHas)
{
    THorse horse;
    horse.SetMealHours({"28800"});
    // The alias is added before loading. The element below has an empty NameAlias, which must not
    // remove it.
    horse.EditBreed([&](TBreed &breed) { breed.AddAlias(47, "Fjordhest"); });
    horse.LoadFromXMLNode(
        test::parseXml(QString("<Horse><name>A</name><Breed><Name>Fjord</Name><NameAlias/></Breed></Horse>"))->root());
    // The element has no MealHours, so the hours set earlier remain.
    EXPECT_EQ(horse.MealHours(), QStringList({"28800"}));
    EXPECT_EQ(horse.Breed().AliasCount(), 1);
    EXPECT_EQ(horse.HorseOwner(), "");
}

TEST(HorseTest, AValueThatDoesNotReadLeavesTheHorseAsItWas)
{
    THorse horse("Before");
    horse.EditBodyWeights([&](TWeights &weights) { weights.Add(QDate(2024, 1, 1), 400); });
    // The copy leaves the shared fixture untouched for other tests. The name comes before the
    // birth date in the element, so a reader that filled in the horse as it went along would
    // already have changed the name when the date fails.
    QStringList bad = kHorseFixture;
    bad.replaceInStrings("<BirthDate>01/05/2016</BirthDate>", "<BirthDate>mai 2016</BirthDate>");
    EXPECT_THROW(horse.LoadFromXMLNode(test::parseXml(bad)->root()), ConversionError);
    EXPECT_EQ(horse.HorseName(), "Before");
    // The fixture has two weighings; a count of 1 shows that neither of them was taken over.
    EXPECT_EQ(horse.BodyWeights().Count(), 1);
}

TEST(HorseTest, RestoreFormPutsTheHorseBackOrGivesTheReason)
{
    test::FixedToday today;
    auto horse = THorse::CreateTest();
    horse->SetHorseName("Stjerne");
    horse->FeedList().Add(3, std::make_unique<TFeedInfo>(1.25, 4.5));
    horse->EditBodyWeights([&](TWeights &weights) { weights.Add(today.today(), 499.6); });
    QStringList stored;
    // The form is the horse's own XML lines. RestoreForm takes this same list, with no file in
    // between.
    horse->HorseAsXML(stored, 0);

    // Edited after the form was taken: the form's name, weighings and feeds come back.
    horse->SetHorseName("Maan");
    horse->EditBodyWeights([&](TWeights &weights) { weights.Add(today.today().addDays(1), 510); });
    // Feed 4 and the weighing of the next day are not in the form. Restoring has to remove them,
    // not merely put the stored values back over them, or the lines compared below would differ.
    horse->FeedList().Add(4, std::make_unique<TFeedInfo>(2.0, 1.0));
    const Outcome back = horse->RestoreForm(stored);
    ASSERT_TRUE(back.ok()) << back.error().toStdString();
    QStringList again;
    horse->HorseAsXML(again, 0);
    EXPECT_EQ(again, stored);
    // Kept for the failed restores below, which must leave the number of weighings as it is now.
    const int storedWeighings = horse->BodyWeights().Count();

    // A form that is no XML changes nothing; one whose values do not read says why.
    horse->SetHorseName("Maan");
    // The element is left unclosed, so the failure comes from parsing the text, before any value
    // is looked at.
    const Outcome noXml = horse->RestoreForm({QStringLiteral("<Horse><name>")});
    EXPECT_FALSE(noXml.ok());
    EXPECT_FALSE(noXml.error().isEmpty());
    EXPECT_EQ(horse->HorseName(), "Maan");
    EXPECT_EQ(horse->BodyWeights().Count(), storedWeighings);
    QStringList bad = kHorseFixture;
    bad.replaceInStrings("<BirthDate>01/05/2016</BirthDate>", "<BirthDate>mai 2016</BirthDate>");
    const Outcome badValue = horse->RestoreForm(bad);
    EXPECT_FALSE(badValue.ok());
    // The error quotes the text that could not be read, so a user can find the value in question.
    EXPECT_TRUE(badValue.error().contains("mai 2016"));
    EXPECT_EQ(horse->HorseName(), "Maan");
    EXPECT_EQ(horse->BodyWeights().Count(), storedWeighings);
    // The remaining feed is number 3. The count relies on THorse::CreateTest() starting with an
    // empty feed list, which it does while no global feed collection exists.
    EXPECT_EQ(horse->FeedList().Count(), 1);
}

TEST(HorseTest, ChecksumCoversEverythingStored)
{
    auto horse = THorse::CreateTest();
    const int start = horse->GetCheckSumNow();
    horse->SetHorseName("Renamed");
    EXPECT_NE(horse->GetCheckSumNow(), start);
    // "TestHorse" is the name the sample horse starts with. Putting it back must give the first
    // checksum again, so the sum depends on content and not on how often the horse was edited.
    horse->SetHorseName("TestHorse");
    EXPECT_EQ(horse->GetCheckSumNow(), start);
    // The diary lies in the user info, apart from the name and animal data; text added there has
    // to count as a change too.
    horse->EditUserInfo([&](THorseUserInfo &info) { info.slHorseDiary << "more"; });
    EXPECT_NE(horse->GetCheckSumNow(), start);
}

TEST(HorseTest, ReportFileNames)
{
    test::FixedToday today(QDate(2020, 2, 3));
    THorse horse("Bella");
    // Kind 0 gives an .rtf name without a date; the other kinds tested here give a dated .htm
    // name. The kind number leads the name, padded to two digits.
    EXPECT_EQ(horse.HorseInfoFileName(0), "00Journaal_Bella.rtf");
    {
        test::LocaleScope locale(QLocale(QLocale::Dutch, QLocale::Netherlands));  // dd-MM-yyyy
        // The date comes from the locale's short format. Dashes may stay in a file name, so 3
        // February 2020 appears as 03-02-2020.
        EXPECT_EQ(horse.HorseInfoFileName(1), "01Rantsoen_Bella_03-02-2020_00.htm");
    }
    {
        test::LocaleScope locale(QLocale(QLocale::English, QLocale::UnitedKingdom));  // dd/MM/yyyy
        // A slash would split the name into folders, so it is dropped: 03/02/2020 becomes
        // 03022020.
        EXPECT_EQ(horse.HorseInfoFileName(9), "09Rantsoen_Ext_Bella_03022020_00.htm");
        // Kind 12 has no report title of its own here and is named "Other".
        EXPECT_EQ(horse.HorseInfoFileName(12), "12Other_Bella_03022020_00.htm");
    }
    // Without a stable a horse has no folder and so no report path.
    EXPECT_EQ(horse.HorseDirectory(), "");
    EXPECT_EQ(horse.PathHorseInfoFileName(1), "");
}

TEST(HorseTest, ABreedPictureThatIsMissingShowsTheCaveHorse)
{
    THorse horse;
    // There is no picture for this breed name, so the search for a breed picture has to fall back.
    horse.EditBreed([&](TBreed &breed) { breed.GlobalName = "NoSuchBreed"; });
    horse.EditData([&](TAnimalData &data) { data.HorseImageSource = THorseImageSource::hiBreedHorse; });
    EXPECT_TRUE(horse.ActiveImageFileName().endsWith("/cavehorse.jpg"));
    horse.EditData([&](TAnimalData &data) { data.HorseImageSource = THorseImageSource::hiUserHorse; });
    horse.EditData([&](TAnimalData &data) { data.ImageFileName = test::testRoot() + "/mine.jpg"; });
    QFile::remove(horse.Data().ImageFileName);  // written by this case when it ran before
    // The user's picture is chosen and named, but the file does not exist yet; the same fallback
    // applies as for a missing breed picture.
    EXPECT_TRUE(horse.ActiveImageFileName().endsWith("/cavehorse.jpg"));
    // One byte is enough: the choice rests on the file being there, not on its content being a
    // picture.
    ASSERT_TRUE(test::writeFileBytes(horse.Data().ImageFileName, "x"));
    EXPECT_EQ(horse.ActiveImageFileName(), horse.Data().ImageFileName);
}

// A user's picture that is no regular file (a named pipe, a folder) is not the horse's
// picture: the cave horse shows, and nothing opens what would hold the window.
TEST(HorseTest, AUserPictureThatIsNoRegularFileShowsTheCaveHorse)
{
    const QString pipe = test::testRoot() + "/pipe.jpg";
    // mkfifo fails when the path already exists, so a pipe left by an interrupted run is removed
    // first.
    QFile::remove(pipe);
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folder = test::testRoot() + "/folder.jpg";
    ASSERT_TRUE(QDir().mkpath(folder));
    // Both names end in .jpg, so the extension alone cannot tell them from a picture.
    for (const QString &file : {pipe, folder}) {
        THorse horse;
        horse.EditData([&](TAnimalData &data) {
            data.HorseImageSource = THorseImageSource::hiUserHorse;
            data.ImageFileName = file;
        });
        EXPECT_TRUE(horse.ActiveImageFileName().endsWith("/cavehorse.jpg")) << file.toStdString();
        EXPECT_EQ(horse.Data().ImageFileName, file) << "the horse keeps its picture's name";
    }
    QFile::remove(pipe);
}

TEST(HorseTest, SavesAndReadsAHorseFileAndReportsAFailedWrite)
{
    test::ScriptedMessages messages;
    auto horse = THorse::CreateTest();
    const QString file = test::testRoot() + "/horse.xml";
    ASSERT_TRUE(horse->Savetofile(file));
    const QByteArray bytes = test::readFileBytes(file);
    // The file starts with the UTF-8 byte order mark, then the XML declaration, and its lines end
    // in CR LF.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Horse>\r\n"));
    const auto read = ReadHorseFile(file);
    ASSERT_TRUE(read) << read.error().toStdString();
    // Equal checksums compare the stored content of both horses without listing the fields. The
    // outcome holds a pointer to the horse, hence the double access.
    EXPECT_EQ((*read)->GetCheckSumNow(), horse->GetCheckSumNow());

    // The writer gives the reason and shows nothing: the caller decides.
    const QString nowhere = test::testRoot() + "/no/such/folder/horse.xml";
    const Outcome written = horse->Savetofile(nowhere);
    EXPECT_FALSE(written);
    EXPECT_TRUE(written.error().contains(QDir::toNativeSeparators(nowhere))) << written.error().toStdString();
    EXPECT_TRUE(messages.records.empty());
    // A horse without a stable cannot be saved where it lives.
    const Outcome saved = horse->LagreHest();
    EXPECT_FALSE(saved);
    EXPECT_TRUE(saved.error().contains(horse->HorseName())) << saved.error().toStdString();
    EXPECT_TRUE(messages.records.empty());

    // Element names are case-sensitive: a root of <horse> is well-formed XML but not a horse file.
    ASSERT_TRUE(test::writeFileBytes(file, "<horse><name>x</name></horse>"));
    const auto wrong = ReadHorseFile(file);
    EXPECT_FALSE(wrong);
    // The message joins the file and the reason with a carriage return, so the comparison is exact
    // down to that character.
    EXPECT_EQ(wrong.error(), "Error in " + file + "\rWrong DocumentElement horse");
    // Neither the writers nor the reader showed anything.
    EXPECT_TRUE(messages.records.empty());
}

TEST(HorseTest, StubsOnlyGiveTheirNotice)
{
    test::ScriptedMessages messages;
    auto horse = THorse::CreateTest();
    const int before = horse->GetCheckSumNow();
    const Outcome stubs[] = {horse->Horsemail(), horse->ResetHorseObjectvalues(true), horse->InitHorseFeedList()};
    QStringList notices;
    for (const Outcome &stub : stubs) {
        EXPECT_FALSE(stub);
        notices << stub.error();
    }
    EXPECT_EQ(notices, QStringList({" frmMail.HorseMail(Self, ') - Not impl 225FixMe",
                                    "THorse.ResetHorseObjectvalues  - Sjekke bruken - se THEst FixMe225",
                                    "THorse.InitHorseFeedList"}));
    EXPECT_TRUE(messages.records.empty());
    EXPECT_EQ(horse->GetCheckSumNow(), before);
    EXPECT_EQ(horse->MealStarchStatus(), "");
}

// ---- Copy from the first model ------------------------------------------------------------

std::unique_ptr<THest> firstModelHorse()
{
    // Builds the THest that the copy test starts from. Most fields get a value of their own, so
    // two fields swapped in the copy would show. The foaling date and the worming list are left
    // unset on purpose, because the copy test checks what happens to both.
    auto hest = std::make_unique<THest>();
    hest->SetNavn("Gamle Ruth");
    hest->SetEierNavn("Per");
    hest->SetKontaktPerson("Pål");
    hest->SetFodselsdato(QDate(2012, 5, 17));
    hest->SetParringsDato(QDate(2024, 1, 10));
    hest->SetKjonn(TKjonn::Hunn);
    hest->SetRegNr("N-42");
    hest->SetFather("Far");
    hest->SetMother("Mor");
    hest->SetKategori(TDyreKategori::Drektig);
    hest->SetArbeidsIntensitet(TArbeidsIntensitet::Moderat);
    hest->SetUngDyrTrening(TUngDyrTrening::YoungMediumTraining);
    hest->SetOnsketVekstHastighet(TWeightGainRate::Fast);
    hest->SetSistetilvekst(0.3);
    hest->SetForventetVoksenvekt(520);
    hest->SetMatchVekt(510);
    hest->SetVedlikeholdsTurbo(1.05);
    hest->SetTreningsMengde(0.101);
    hest->SetHoldFaktor(1.1);
    hest->Setbrystmal(190);
    hest->SetBeiteinntaksfaktor(0.9);
    hest->SetTimerBeiting(10);
    hest->SetRaseNavn("Dølahest");
    hest->SetBlodsType(TBlodsType::ColdBlood);
    hest->VektListe()->Add(QDate(2024, 3, 1), 515.5);
    hest->VektListe()->Add(QDate(2024, 5, 1), 521);
    hest->SetHFTider({"25200", "64800"});
    // The index varies the number, amount and price of each feed. The second one, i = 1, gets
    // number 101, 2.5 + 1 = 3.5 kg and price 1.5 * 2 = 3.0, the values the copy test looks up.
    for (int i = 0; i < 2; ++i) {
        auto *feed = new TFor;
        feed->SetVendrelID(100 + i);
        feed->SetTildeltKg(2.5 + i);
        feed->SetPris(1.5 * (i + 1));
        hest->ForListe()->Add(feed);
    }
    hest->SetNesteFotPleie(QDate(2024, 7, 1));
    hest->SetStartForbud(QDate(2024, 6, 1));
    // The line break inside this memo matters: the new model keeps the description as a list, so
    // the text must arrive as two entries.
    hest->SetAvtegnMemo("{\\rtf1 Stjerne}\r\nlinje 2");
    hest->SetDiaryMemo("Dagbok");
    hest->SetVetMemo("Vet");
    hest->SetTreningsMemo("Trening");
    hest->SetslVaccination(QStringList{"Influensa"});
    return hest;
}

TEST(HorseCopyTest, CopiesAHorseOfTheFirstModel)
{
    const auto hest = firstModelHorse();
    THorse horse;
    // The source horse has no worming entries, so this one must survive the copy.
    horse.EditUserInfo([&](THorseUserInfo &info) { info.slWorming = {"kept"}; });
    // This old weighing must disappear: the copied weighings replace the existing ones, and the
    // count of 2 below would otherwise be 3.
    horse.EditBodyWeights([&](TWeights &weights) { weights.Add(QDate(2000, 1, 1), 1); });
    horse.GetDataFromTHest(*hest);
    EXPECT_EQ(horse.HorseName(), "Gamle Ruth");
    EXPECT_EQ(horse.HorseOwner(), "Per");
    EXPECT_EQ(horse.HorseContactPerson(), "Pål");
    EXPECT_EQ(horse.Data().BirthDate, QDate(2012, 5, 17));
    EXPECT_EQ(horse.Data().MatingDate, QDate(2024, 1, 10));
    // No foaling date was set in the source; it must arrive as an invalid date and not as some
    // default day.
    EXPECT_FALSE(horse.Data().PartusDate.isValid());
    EXPECT_EQ(horse.Data().Sex, TSex::seFemale);
    EXPECT_EQ(horse.Data().AnimalCategory, TAnimalCategory::acPregnant);
    EXPECT_EQ(horse.Data().WorkIntensity, TWorkIntensity::wiModerate);
    EXPECT_EQ(horse.Data().YoungHorseWorkIntensity, TYoungHorseWorkIntensity::wiYoungModerateTraining);
    EXPECT_EQ(horse.Data().YoungHorseWeightGainRate, TYoungHorseWeightGainRate::wgFast);
    EXPECT_DOUBLE_EQ(horse.Data().UserDefWorkFactor, 0.101);
    EXPECT_DOUBLE_EQ(horse.Data().ChestGirth, 190);
    EXPECT_DOUBLE_EQ(horse.Data().UserDefPastureQualityFactor, 0.9);
    EXPECT_EQ(horse.Data().HoursOnPasture, 10);
    EXPECT_EQ(horse.Data().RegNo, "N-42");
    EXPECT_EQ(horse.Breed().GlobalName, "Dølahest");
    EXPECT_EQ(horse.Breed().BloodType, TBloodType::btColdBlood);
    ASSERT_EQ(horse.BodyWeights().Count(), 2);
    EXPECT_DOUBLE_EQ(horse.BodyWeights().GetWeight(0)->Weight, 515.5);
    EXPECT_EQ(horse.BodyWeights().GetWeight(1)->Date, QDate(2024, 5, 1));
    EXPECT_EQ(horse.MealHours(), QStringList({"25200", "64800"}));
    // The feed list's name is not copied but made from the horse's name, with "Voederlijst " in
    // front.
    EXPECT_EQ(horse.FeedList().FeedListName(), "Voederlijst Gamle Ruth");
    EXPECT_EQ(horse.FeedList().Count(), 2);
    EXPECT_DOUBLE_EQ(horse.FeedList().GetKilo(101), 3.5);
    EXPECT_DOUBLE_EQ(horse.FeedList().GetPrice(101), 3.0);
    EXPECT_EQ(horse.UserInfo().NextShoeing, QDate(2024, 7, 1));
    // StartForbud in the first model lands in FirstRacingDate here, as NesteFotPleie does in
    // NextShoeing.
    EXPECT_EQ(horse.UserInfo().FirstRacingDate, QDate(2024, 6, 1));
    EXPECT_EQ(horse.UserInfo().slHorseDescription, QStringList({"{\\rtf1 Stjerne}", "linje 2"}));
    EXPECT_EQ(horse.UserInfo().slHorseDiary, QStringList({"Dagbok"}));
    EXPECT_EQ(horse.UserInfo().slTrainingSessions, QStringList({"Trening"}));
    EXPECT_EQ(horse.UserInfo().slVaccinations, QStringList({"Influensa"}));
    EXPECT_EQ(horse.UserInfo().slWorming, QStringList({"kept"}));
    // The copied work factor of 0.101 is just above the limit of 0.1, so the horse counts as
    // active.
    EXPECT_TRUE(horse.IsActiveHorse());
}

TEST(HorseCopyTest, UndefinedCategoryAndWorkBecomeMaintenanceAndLightWork)
{
    THest hest;
    // The new model is expected to hold a usable category and work level, so the undefined values
    // of the first model are mapped to maintenance and light work.
    hest.SetKategori(TDyreKategori::Udefinert);
    hest.SetArbeidsIntensitet(TArbeidsIntensitet::Arbudef);
    THorse horse;
    horse.GetDataFromTHest(hest);
    EXPECT_EQ(horse.Data().AnimalCategory, TAnimalCategory::acMaintenance);
    EXPECT_EQ(horse.Data().WorkIntensity, TWorkIntensity::wiLigth);
}

// ---- Calculations ------------------------------------------------------------------------------

struct PastureCase {
    // One row: hours on pasture and the expected dry matter intake of a 500 kg horse on
    // maintenance.
    int hours;
    double expected;
};
class PastureIntakeTest : public ::testing::TestWithParam<PastureCase> {};

TEST_P(PastureIntakeTest, MatchesTheFigureAndTheFirstModel)
{
    THorse horse;
    horse.EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acMaintenance; });
    horse.EditData([&](TAnimalData &data) { data.HoursOnPasture = GetParam().hours; });
    horse.EditBodyWeights([&](TWeights &weights) { weights.Add(QDate(2024, 1, 1), 500); });
    EXPECT_NEAR(horse.PastureDMIntake(), GetParam().expected, 1e-9);

    THest hest;
    hest.SetKategori(TDyreKategori::Vedlikehold);
    hest.SetTimerBeiting(GetParam().hours);
    hest.VektListe()->Add(QDate(2024, 1, 1), 500);
    // The same weight, category and hours in the first model must give the same intake, so the
    // expected figure is checked against two implementations.
    EXPECT_NEAR(horse.PastureDMIntake(), hest.DMBeiteinntak(), 1e-9);

    // The figures in the rows hold for maintenance. For a lactating horse the first model alone
    // supplies the expected value.
    horse.EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acLactating; });
    hest.SetKategori(TDyreKategori::Lakterende);
    EXPECT_NEAR(horse.PastureDMIntake(), hest.DMBeiteinntak(), 1e-9);
}

// No hours give no intake. For 12 hours the row spells out the sum: 10.2 - 8 = 2.2, so 0.016 +
// 0.0022 = 0.0182 of 500 kg, which is 9.1 and lies between the figures for 8 and 24 hours.
INSTANTIATE_TEST_SUITE_P(Hours, PastureIntakeTest,
                         ::testing::Values(PastureCase{0, 0}, PastureCase{8, 7.3}, PastureCase{24, 11.9},
                                           PastureCase{12, 500 * (0.016 + (10.2 - 8) * 0.001)}));

TEST(HorseCalcTest, DryMatterLimitsOfAYoungHorse)
{
    test::FixedToday fixed;
    const QDate today = fixed.today();
    THorse horse;
    horse.EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acYoung; });
    horse.EditData([&](TAnimalData &data) { data.ExpectedAdultWeight = 500; });
    horse.EditBodyWeights([&](TWeights &weights) { weights.Add(today.addDays(-10), 190); });
    horse.EditBodyWeights([&](TWeights &weights) { weights.Add(today, 200); });
    // Called once both weighings are in. The assertion after it makes sure the horse weighs 200
    // kg, because the limits below are fractions of that weight.
    horse.SettDagensUngdyrvekt();
    ASSERT_DOUBLE_EQ(horse.BodyWeightNow(), 200);
    horse.EditData([&](TAnimalData &data) { data.BirthDate = today.addDays(-300); });
    // At 300 days the maximum is 3.5 % of 200 kg, which is 7, and the least roughage is 1.46 %,
    // which is 2.92.
    EXPECT_DOUBLE_EQ(horse.MaxDMIntake(), 7);
    EXPECT_DOUBLE_EQ(horse.MinRoughageDMIntake(), 200 * 0.0146);
    horse.EditData([&](TAnimalData &data) { data.BirthDate = today.addDays(-400); });
    // At 400 days the shares drop: 3 % gives 6 and 1.2 % gives 2.4. The change of age group lies
    // somewhere between the two ages tested.
    EXPECT_DOUBLE_EQ(horse.MaxDMIntake(), 6);
    EXPECT_DOUBLE_EQ(horse.MinRoughageDMIntake(), 200 * 0.012);
    horse.EditData(
        [&](TAnimalData &data) { data.YoungHorseWorkIntensity = TYoungHorseWorkIntensity::wiYoungLightTraining; });
    // Light training lowers the least roughage once more, to 1.06 % or 2.12, at the same age and
    // weight.
    EXPECT_DOUBLE_EQ(horse.MinRoughageDMIntake(), 200 * 0.0106);
}

// Without a weighing, a young horse weighs today's weight (set, or by its growth curve) and
// an adult its expected adult weight; the intake limits follow.
TEST(HorseCalcTest, AHorseWithoutWeighingsHasAWeight)
{
    test::FixedToday fixed;
    const QDate today = fixed.today();
    THorse young;
    young.EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acYoung; });
    young.EditData([&](TAnimalData &data) { data.ExpectedAdultWeight = 500; });
    young.EditData([&](TAnimalData &data) { data.BirthDate = today.addDays(-300); });
    // Neither a weighing nor a weight for today has been set, so the growth curve supplies the
    // weight. That curve needs the birth date and the expected adult weight given above.
    EXPECT_DOUBLE_EQ(young.BodyWeightNow(), young.TheoreticalBodyWeight(today));
    EXPECT_GT(young.BodyWeightNow(), 0);
    // A weight set for today takes precedence over the growth curve, and the intake limit follows
    // it: 3.5 % of 200 kg is 7.
    young.SetDagensUngdyrVekt(TWeight(today, 200));
    EXPECT_DOUBLE_EQ(young.BodyWeightNow(), 200);
    EXPECT_DOUBLE_EQ(young.MaxDMIntake(), 7);
    young.EditData([&](TAnimalData &data) { data.BirthDate = today.addDays(-400); });
    EXPECT_DOUBLE_EQ(young.MaxDMIntake(), 6);

    THorse adult;
    adult.EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acMaintenance; });
    adult.EditData([&](TAnimalData &data) { data.ExpectedAdultWeight = 550; });
    adult.EditData([&](TAnimalData &data) { data.BirthDate = today.addDays(-3000); });
    EXPECT_DOUBLE_EQ(adult.BodyWeightNow(), 550);
    // An adult on maintenance may take 2.5 % of its weight: 13.75 for 550 kg.
    EXPECT_DOUBLE_EQ(adult.MaxDMIntake(), 550 * 2.5 / 100);
    // As soon as there is a weighing, it counts instead of the expected adult weight.
    adult.EditBodyWeights([&](TWeights &weights) { weights.Add(today, 530); });
    EXPECT_DOUBLE_EQ(adult.BodyWeightNow(), 530);
}

TEST(HorseCalcTest, IntakeLimitsMatchTheFirstModel)
{
    test::FixedToday fixed;
    const QDate today = fixed.today();
    // Pairs each category of the first model with its counterpart here. GetDataFromTHest does the
    // actual translation; this table gives the expected side a readable form and is the list the
    // loop runs through.
    const std::pair<TDyreKategori, TAnimalCategory> categories[] = {
        {TDyreKategori::Ungdyr, TAnimalCategory::acYoung},
        {TDyreKategori::Vedlikehold, TAnimalCategory::acMaintenance},
        {TDyreKategori::Trening, TAnimalCategory::acTraining},
        {TDyreKategori::Drektig, TAnimalCategory::acPregnant},
        {TDyreKategori::Lakterende, TAnimalCategory::acLactating},
        {TDyreKategori::Avlsdyr, TAnimalCategory::acBreedingMale}};
    for (const auto &[old, now] : categories) {
        // The ages lie on both sides of the change between 300 and 400 days seen in the young
        // horse's limits. Four ages for six categories make 24 comparisons.
        for (int days : {100, 320, 600, 2000}) {
            THest hest;
            hest.SetKategori(old);
            hest.SetArbeidsIntensitet(TArbeidsIntensitet::Intens);
            hest.SetFodselsdato(today.addDays(-days));
            hest.SetForventetVoksenvekt(480);
            hest.VektListe()->Add(today.addDays(-30), 300);
            hest.VektListe()->Add(today, 320);
            // Today's young-horse weight is worked out in each model separately. In both it comes
            // after the weighings are present, which for the new horse means after the copy.
            hest.SettDagensUngdyrvekt();
            THorse horse;
            horse.GetDataFromTHest(hest);
            horse.SettDagensUngdyrvekt();
            // Category and age are added to the message, since a failure inside the loops would
            // otherwise not tell which combination it came from.
            EXPECT_NEAR(horse.MaxDMIntake(), hest.MaxForTs(), 1e-9) << int(old) << " " << days;
            EXPECT_NEAR(horse.MinRoughageDMIntake(), hest.MinGrovforTs(), 1e-9) << int(old) << " " << days;
            EXPECT_NEAR(horse.BodyWeightNow(), hest.Vekt(), 1e-9);
            EXPECT_NEAR(horse.TheoreticalBodyWeight(today), hest.TeoretiskVekt(today), 1e-9);
            EXPECT_NEAR(horse.CalculateBodyWeight(), hest.BeregnKroppsVekt(), 1e-9);
        }
    }
}

TEST(HorseCalcTest, GrowthCurveAndBirthWeight)
{
    test::FixedToday fixed;
    THorse horse;
    horse.EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acYoung; });
    horse.EditData([&](TAnimalData &data) { data.ExpectedAdultWeight = 600; });
    horse.EditData([&](TAnimalData &data) { data.BirthDate = fixed.today(); });
    // On the day of birth the curve starts at 9.7 % of the adult weight, 58.2 kg for 600 kg, which
    // must equal the birth weight.
    EXPECT_NEAR(horse.TheoreticalBodyWeight(fixed.today()), 0.097 * 600, 1e-9);
    EXPECT_NEAR(horse.GetBirthWeight(), 0.097 * 600, 1e-9);
    // The gain on the first day is 6.971 * 600 / 3040, about 1.376 a day.
    EXPECT_NEAR(horse.TheoreticalGain(fixed.today()), 6.971 * 600 / 3040, 1e-9);
    horse.EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acMaintenance; });
    // The growth curve applies to young horses; in another category both the gain and the
    // theoretical weight are 0, even with a birth date set.
    EXPECT_DOUBLE_EQ(horse.TheoreticalGain(fixed.today()), 0);
    EXPECT_DOUBLE_EQ(horse.TheoreticalBodyWeight(fixed.today()), 0);
}

TEST(HorseCalcTest, ChestGirthFormulasByAgeAndBloodType)
{
    test::FixedToday fixed;
    const QDate today = fixed.today();
    // The expected formulas are written out again here, independent of the class: g is the chest
    // girth and m the age in months. With g = 150 the adult one is the mean of 305 and 312.5,
    // which is 308.75.
    auto adult = [](double g) { return ((4.5 * g - 370) + (6.25 * g - 625)) / 2; };
    auto cold = [](double m, double g) { return 20.85 * m + 38.4 - 0.378 * m * m + 0.598 * g; };
    auto warm = [](double m, double g) { return 16.47 * m - 122.4 - 0.321 * m * m + 1.848 * g; };
    THorse horse;
    horse.EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acYoung; });
    horse.EditData([&](TAnimalData &data) { data.ChestGirth = 150; });
    // Kept at 1 because the formulas above contain no term for body condition.
    horse.EditData([&](TAnimalData &data) { data.BodyConditionFactor = 1; });
    horse.EditData([&](TAnimalData &data) { data.BirthDate = today.addDays(-480); });  // 16 months
    horse.EditBreed([&](TBreed &breed) { breed.BloodType = TBloodType::btColdBlood; });
    // Months are counted as 30 days, so 480 days are 16. At that age the result is the mean of
    // both formulas: cold(16, 150) is 364.932, and with 308.75 that gives 336.841.
    EXPECT_NEAR(horse.CalculateBodyWeight(), (adult(150) + cold(16, 150)) / 2, 1e-9);
    horse.EditBreed([&](TBreed &breed) { breed.BloodType = TBloodType::btFullBlood; });
    // At 16 months the blood type makes no difference: a full-blood horse gets the same figure as
    // a cold-blood one.
    EXPECT_NEAR(horse.CalculateBodyWeight(), (adult(150) + cold(16, 150)) / 2, 1e-9);
    horse.EditData([&](TAnimalData &data) { data.BirthDate = today.addDays(-420); });  // 14 months
    // At 14 months the full-blood horse uses the warm formula on its own, without the adult mean:
    // 322.464.
    EXPECT_NEAR(horse.CalculateBodyWeight(), warm(14, 150), 1e-9);
}

TEST(HorseCalcTest, ChestGirthForTheWeightStaysWithinItsRange)
{
    THorse horse;
    horse.EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acMaintenance; });
    horse.EditData([&](TAnimalData &data) { data.BodyConditionFactor = 1; });
    horse.EditBodyWeights([&](TWeights &weights) { weights.Add(QDate(2024, 1, 1), 5000); });
    // The weight is far too large for a real girth, so the search stops at its upper end, 358,
    // instead of running on.
    EXPECT_EQ(horse.CalculateChestGirth(), 358);
    // The later date makes this the current weighing; the 5000 kg entry stays in the list but no
    // longer counts.
    horse.EditBodyWeights([&](TWeights &weights) { weights.Add(QDate(2024, 3, 1), 500); });
    const int girth = horse.CalculateChestGirth();
    horse.EditData([&](TAnimalData &data) { data.ChestGirth = girth; });
    // The girth found is the largest whole number whose calculated weight does not exceed the
    // horse's weight. Feeding it back must give at most 500 kg, and one more must go above it.
    EXPECT_LE(horse.CalculateBodyWeight(), 500);
    horse.EditData([&](TAnimalData &data) { data.ChestGirth = girth + 1; });
    EXPECT_GT(horse.CalculateBodyWeight(), 500);
}

TEST(HorseCalcTest, ActiveAndOnPasture)
{
    test::FixedToday fixed;
    THorse horse;
    horse.EditData([&](TAnimalData &data) { data.UserDefWorkFactor = 0.101; });
    EXPECT_TRUE(horse.IsActiveHorse());
    // The limit itself does not count: 0.1 is inactive, 0.101 above is active.
    horse.EditData([&](TAnimalData &data) { data.UserDefWorkFactor = 0.1; });
    EXPECT_FALSE(horse.IsActiveHorse());
    horse.EditData([&](TAnimalData &data) { data.HoursOnPasture = 5; });
    // Hours on pasture alone do not put the horse on pasture; this horse has no pasture feed in
    // its list.
    EXPECT_FALSE(horse.IsOnPasture());
    EXPECT_EQ(horse.GetFirstPastureFeed(), nullptr);
}

// The test horse's feed list is the test feed list: "FeedListTest" with the two lowest feed
// numbers from 0 up of the feed collection, kilos the number and price the number x 2.5.
TEST(HorseTest, TheTestHorseHasTheTestFeedList)
{
    // The feed collection is global, so an earlier test could have filled it; the first check
    // needs it gone.
    ResetGlobalFeedCollection();
    EXPECT_EQ(TFeedList::CreateTest()->Count(), 0) << "no collection, no entries";
    // The numbers are added out of order, with a negative one among them. From 0 up they are 3, 7
    // and 12, so the list must take 3 and 7 and pass over -950.
    for (int number : {12, -950, 7, 3})
        EnsureGlobalFeedCollection().AddFeed(number, test::sampleFeed(QStringLiteral("Voer %1").arg(number), number));
    const std::unique_ptr<TFeedList> made = TFeedList::CreateTest();
    const std::unique_ptr<THorse> horse = THorse::CreateTest();
    // The same checks run on a list made directly and on the one inside the test horse, so both
    // ways of making it must agree.
    for (const TFeedList *list : {made.get(), &horse->FeedList()}) {
        EXPECT_EQ(list->FeedListName(), QStringLiteral("FeedListTest"));
        ASSERT_EQ(list->Count(), 2);
        for (int number : {3, 7}) {
            ASSERT_NE(list->GetInfo(number), nullptr) << number;
            EXPECT_DOUBLE_EQ(list->GetInfo(number)->Kilo(), number);
            // For feed 7 this means 7 kilos at a price of 17.5.
            EXPECT_DOUBLE_EQ(list->GetInfo(number)->Price(), number * 2.5);
        }
    }
    // Leaves no collection behind: other cases count the feeds of a test horse and expect it to
    // start with none.
    ResetGlobalFeedCollection();
}

}  // namespace
}  // namespace havrion
