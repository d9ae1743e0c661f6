#include <gtest/gtest.h>

#include <QDir>

#include "feeds/for.h"
#include "feeds/keyedlistoutput.h"
#include "feeds_xml/feedcollection.h"
#include "foundation/nationaltables.h"
#include "foundation/oldanalysesupport.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "horses/treatment.h"
#include "horses/treatmentreport.h"
#include "horses_xml/horse.h"
#include "horses_xml/horserecordsources.h"
#include "horses_xml/stable.h"
#include "support/localescope.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"
#include "support/xmltestsupport.h"

namespace havrion {
namespace {

// A horse of the XML model in a stable of a save folder of its own, today fixed.
class HorsePageSourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        save =
            test::testRoot() + "/pagesources_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        QDir().mkpath(save);
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
        CreatePreferences();
        preferences().SetActiveSaveDirectory(save);
        stable = std::make_unique<TStable>("Stall");
        horse = new THorse("Bella");
        stable->AddHorse(horse);
    }
    void TearDown() override
    {
        stable.reset();
        DestroyPreferences();
    }

    TTreatmentObj *addTreatment(TTreatmentType type, const QString &name, const QString &notes, double cost)
    {
        auto *t = new TTreatmentObj;
        t->SetTreatmentType(type);
        t->SetTreatmentName(name);
        t->SetNotes(notes);
        t->SetCost(cost);
        t->SetPlannedDate(QDate(2024, 5, 2));
        t->SetDoneDate(QDate(2024, 5, 3));
        t->SetOKToStartDate(QDate(2024, 5, 10));
        horse->TreatmentList()->AddTreatment(t);
        return t;
    }

    test::FixedToday today;
    test::ScriptedMessages messages;
    QString save;
    std::unique_ptr<TStable> stable;
    THorse *horse = nullptr;
};

TEST_F(HorsePageSourcesTest, TreatmentsTravelInTheHorsesElementAndAnOlderElementKeepsTheList)
{
    addTreatment(TTreatmentType::Worm, QStringLiteral("Pasta <A&B>"), QStringLiteral("Hele tube\nen nog één"), 18.5);
    addTreatment(TTreatmentType::Shoe, QStringLiteral("Hoefsmid"), QString(), 0);
    QStringList lines;
    horse->HorseAsXML(lines, 0);

    THorse read;
    read.LoadFromXMLNode(test::parseXml(lines.join("\n"))->root());
    ASSERT_EQ(read.TreatmentList()->count(), 2);
    const TTreatmentObj *worm = read.TreatmentList()->GetTreatment(0);
    EXPECT_EQ(worm->TreatmentType(), TTreatmentType::Worm);
    EXPECT_EQ(worm->TreatmentName(), QStringLiteral("Pasta <A&B>"));
    EXPECT_EQ(worm->Notes(), QStringLiteral("Hele tube\nen nog één"));
    EXPECT_DOUBLE_EQ(worm->Cost(), 18.5);
    EXPECT_EQ(worm->PlannedDate(), QDate(2024, 5, 2));
    EXPECT_EQ(worm->DoneDate(), QDate(2024, 5, 3));
    EXPECT_EQ(worm->OKToStartDate(), QDate(2024, 5, 10));
    EXPECT_EQ(read.TreatmentList()->GetTreatment(1)->TreatmentType(), TTreatmentType::Shoe);
    EXPECT_EQ(read.GetCheckSumNow(), horse->GetCheckSumNow());

    // A horse element written before horses kept treatments leaves the list as it is.
    read.LoadFromXMLNode(test::parseXml(QStringLiteral("<Horse><name>Bella</name></Horse>"))->root());
    EXPECT_EQ(read.TreatmentList()->count(), 2);
    // A treatment edit changes the checksum the close question compares.
    const int before = horse->GetCheckSumNow();
    horse->TreatmentList()->GetTreatment(1)->SetCost(40);
    EXPECT_NE(horse->GetCheckSumNow(), before);
}

TEST_F(HorsePageSourcesTest, ATreatmentThatDoesNotReadLeavesTheHorseAsItWas)
{
    addTreatment(TTreatmentType::Vet, QStringLiteral("Kolik"), QString(), 0);
    const char *bad[] = {
        "<Horse><name>X</name><Treatments><Treatment><TreatmentType>9</TreatmentType></Treatment></Treatments></Horse>",
        "<Horse><name>X</name><Treatments><Treatment><PlannedDate>31/02/x</PlannedDate></Treatment></Treatments></"
        "Horse>",
        "<Horse><name>X</name><Treatments><Treatment><Cost>veel</Cost></Treatment></Treatments></Horse>",
    };
    for (const char *xml : bad) {
        EXPECT_THROW(horse->LoadFromXMLNode(test::parseXml(QString::fromUtf8(xml))->root()), ConversionError) << xml;
        EXPECT_EQ(horse->HorseName(), QStringLiteral("Bella"));
        ASSERT_EQ(horse->TreatmentList()->count(), 1);
        EXPECT_EQ(horse->TreatmentList()->GetTreatment(0)->TreatmentName(), QStringLiteral("Kolik"));
    }
}

TEST_F(HorsePageSourcesTest, ATreatmentIsSavedWithTheStableAndItsReportNamesTheHorse)
{
    addTreatment(TTreatmentType::Vacc, QStringLiteral("Influenza"), QStringLiteral("Links"), 45);
    EXPECT_TRUE(TreatmentReport(*horse->TreatmentList()).contains(QStringLiteral("Bella")));
    const Result<QString> written = LagTreatmentreportAsHTMLFil(*horse->TreatmentList());
    ASSERT_TRUE(written.ok()) << written.error().toStdString();
    EXPECT_EQ(written.value(), horse->PathHorseInfoFileName(6));

    ASSERT_TRUE(horse->LagreHest());
    const std::unique_ptr<TStable> read = ReadStableFile(stable->StallDirNavn() + QStringLiteral("Stall.xml")).take();
    ASSERT_NE(read, nullptr);
    const THorse *stored = read->GetHorse(QStringLiteral("Bella"));
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->TreatmentList()->count(), 1);
    EXPECT_EQ(stored->TreatmentList()->GetTreatment(0)->TreatmentName(), QStringLiteral("Influenza"));
    EXPECT_EQ(stored->TreatmentList()->GetTreatment(0)->Notes(), QStringLiteral("Links"));
}

struct NoteCase {
    const char *name;
    QStringList lines;
    QString text;
};

class UserInfoNoteTest : public ::testing::TestWithParam<NoteCase> {};

TEST_P(UserInfoNoteTest, ANoteReadsAsThePageShowsIt) { EXPECT_EQ(UserInfoNoteText(GetParam().lines), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(
    Notes, UserInfoNoteTest,
    ::testing::Values(
        NoteCase{"empty", {}, QString()},
        NoteCase{"plain", {QStringLiteral("Bles"), QStringLiteral("sokken")}, QStringLiteral("Bles\nsokken")},
        NoteCase{
            "rtf", {QStringLiteral("{\\rtf1\\ansi Witte "), QStringLiteral("bles}")}, QStringLiteral("Witte bles")},
        NoteCase{"plain non-latin", {QStringLiteral("Ærlig blikk ✓")}, QStringLiteral("Ærlig blikk ✓")}),
    [](const auto &info) {
        QString name = QString::fromUtf8(info.param.name);
        return name.replace(QLatin1Char(' '), QLatin1Char('_'))
            .replace(QLatin1Char('-'), QLatin1Char('_'))
            .toStdString();
    });

TEST_F(HorsePageSourcesTest, TheInformationSourceWritesTheNotesAndTheDiaryThroughTheHorse)
{
    std::unique_ptr<HorseInformationSource> source = HorseXmlInformationSource(*horse);
    int changes = 0;
    QObject::connect(horse, &StreamedObject::changed, [&] { ++changes; });
    source->setMarkingsText(QStringLiteral("Bles\nvier sokken ✓"));
    EXPECT_EQ(horse->UserInfo().slHorseDescription, QStringList({"Bles", "vier sokken ✓"}));
    EXPECT_EQ(source->markingsText(), QStringLiteral("Bles\nvier sokken ✓"));
    source->setConditionText(QStringLiteral("Goed"));
    source->setOwnerInfoText(QString());
    EXPECT_EQ(horse->UserInfo().slHorseCondition, QStringList({"Goed"}));
    EXPECT_TRUE(horse->UserInfo().slOwnersHorseInfo.isEmpty());
    EXPECT_EQ(changes, 2);  // the empty owner note was empty already

    source->setDiaryRtf(QByteArray("{\\rtf1\\ansi Ontwormd\\par\r\n}"));
    EXPECT_EQ(horse->UserInfo().slHorseDiary, QStringList({"{\\rtf1\\ansi Ontwormd\\par", "}"}));
    EXPECT_EQ(source->diaryRtf(), QByteArray("{\\rtf1\\ansi Ontwormd\\par\r\n}"));
    EXPECT_EQ(changes, 3);
    // A horse without feeds has no ration lines.
    EXPECT_TRUE(source->diaryAdditionLines(DiaryAddition::Ration).isEmpty());
    EXPECT_FALSE(source->diaryAdditionLines(DiaryAddition::HorseInformation).isEmpty());
    EXPECT_FALSE(source->canMail());
    EXPECT_EQ(source->horseName(), QStringLiteral("Bella"));
}

TEST_F(HorsePageSourcesTest, TheGraphicsSnapshotHoldsTheRationsFeedsAndAmounts)
{
    const test::LocaleScope english{QLocale::c()};  // the legend is written with "."
    test::CollectionScope feeds{{11, TFeedType::hay}, {12, TFeedType::vitminmix}};
    horse->FeedList().Add(11, std::make_unique<TFeedInfo>(8, 0.2));
    horse->FeedList().Add(12, std::make_unique<TFeedInfo>(0.05, 2));
    const NutrientGraphicsValues v = NutrientGraphicsValuesOf(*horse, false);
    EXPECT_EQ(v.horseName, QStringLiteral("Bella"));
    ASSERT_EQ(v.feeds.size(), 2u);
    EXPECT_EQ(v.feeds[0].name, QStringLiteral("Feed 11"));
    EXPECT_DOUBLE_EQ(v.feeds[0].kg, 8);
    EXPECT_EQ(FeedLegendText(v.feeds[1]).trimmed(), QStringLiteral("0.050 kg Feed 12"));
    const TOldAnalyseSupport names;
    const auto protein = size_t(names.GetOldAnalysisIndex(QStringLiteral("Protein")));
    const auto calcium = size_t(names.GetOldAnalysisIndex(QStringLiteral("Calcium")));
    // Each feed's values are those of the feed as a feed list takes it: per kilo of feed,
    // energy and protein in the setting in force (what the information list and the first
    // model show of the same feed).
    const std::unique_ptr<TFor> hay = FeedAsListFeed(*GlobalFeedCollection()->GetFeed(11));
    const std::unique_ptr<TFor> minerals = FeedAsListFeed(*GlobalFeedCollection()->GetFeed(12));
    for (const size_t k : {size_t(0), protein, calcium})
        EXPECT_DOUBLE_EQ(v.feeds[0].values[k], hay->GetNutrientValue(QString::fromLatin1(OldAnalysisNames[k])));
    const auto amount = [&](const char *name) {
        return 8 * hay->GetNutrientValue(QString::fromLatin1(name)) +
               0.05 * minerals->GetNutrientValue(QString::fromLatin1(name));
    };
    EXPECT_DOUBLE_EQ(v.resultat[protein], amount("Protein"));
    EXPECT_DOUBLE_EQ(v.resultat[calcium], amount("Calcium"));
    EXPECT_DOUBLE_EQ(v.resultat[size_t(kRatioNutrient)], 1.5);
    // No requirement: nothing deviates and every bar of the ration graphic stays 0.
    for (size_t k = 0; k < 24; ++k) {
        EXPECT_EQ(v.behov[k], 0.0);
        EXPECT_FALSE(v.avvik[k]);
    }
    const std::vector<NutrientGraphicRow> rows = ContributionGraphicRows(v);
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto &r) { return r.nutrient == int(protein); });
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(row->contributions, std::vector<double>({8 * hay->GetNutrientValue(QStringLiteral("Protein")),
                                                       0.05 * minerals->GetNutrientValue(QStringLiteral("Protein"))}));
    EXPECT_FALSE(HorseXmlNutrientGraphicsSource(*horse)->hasRequirement());
}

}  // namespace
}  // namespace havrion
