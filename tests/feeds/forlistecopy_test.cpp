/*
 * Exercises copying feeds from a donor list into a target list, and deriving lists from a brand.
 * The copy runs in two stages: DonorFeedsOf chooses feeds, and CopySelectedFeeds adds the ones the
 * target lacks and returns the names of the rest. TakeOverDuplicateValues is then called per
 * returned name to overwrite that duplicate. Both stages convert when donor and target have
 * different energy settings, and the donor must come out unchanged. The later tests cover
 * captions, brand lists, and the names under which a list may become a file.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "feeds/feedtexts.h"
#include "feeds/forlistecopy.h"
#include "feeds_xml/feed.h"
#include "feeds_xml/feedxmltexts.h"
#include "forlistefixture.h"
#include "foundation/programversion.h"

namespace havrion {
namespace {

using Sys = TEnergyCalculation;
using Basis = TEnergyBasis;
using Unit = TEnergyUnit;
using Prot = TProteinCalculationSystem;

class ForListeCopy : public test::ForListeFixture {
protected:
    // A concentrate, a hay, a haylage and a mineral (energy and protein per kilo of feed).
    std::unique_ptr<TForListe> list(const TEnergiRec &setting, const QString &name = QStringLiteral("Lijst"))
    {
        // Amounts are written per kilo of dry matter times the dry-matter fraction, so Brok stores
        // 3.0 * 0.88 = 2.64. The order matters because tests address feeds by index, Brok being 0
        // and Mineraal 3. No feed starts out selected, which lets selection counts start from 0.
        auto l = listOf({{"Brok", 3, 88, 1, false, {{0, 3.0 * 0.88}, {1, 100 * 0.88}}},
                         {"Hooi", 1, 85, 8, false, {{0, 2.0 * 0.85}, {1, 30 * 0.85}}},
                         {"Kuil", 2, 50, 4, false, {{0, 2.2 * 0.5}, {1, 60 * 0.5}}},
                         {"Mineraal", 4, 95, 0.1, false, {{7, 80}}}});
        // Labels the values with a setting without converting them, so lists under different
        // settings start with the same numbers.
        l->SetEnergiRecordData(setting);
        l->SetForlisteNavn(name);
        return l;
    }
    // The name must be in the list, since the node found is dereferenced at once.
    static double energy(const TForListe &l, const char *feed)
    {
        return l.FinnForNodeFraNavn(QLatin1String(feed))->GetNutrientValue(QStringLiteral("Energy"));
    }
    // These two settings differ in system, basis, unit and protein and share just the factor, so a
    // copy between them has to convert both energy and protein.
    const TEnergiRec nrc{Sys::nrc2007, Basis::DE, Unit::MCal, 1.0, Prot::CP};
    const TEnergiRec french{Sys::fransk, Basis::NE, Unit::fe, 1.0, Prot::DCP};
};

TEST_F(ForListeCopy, GroupsAndTheirFeeds)
{
    auto donor = list(nrc);
    EXPECT_EQ(CopyFeedGroupNames(), (QStringList{"Ruwvoer", "Krachtvoer", "Vitaminen en mineralen"}));
    struct Case {
        CopyFeedGroup group;
        QStringList names;
    };
    // Categories 1 and 2 of the fixture's feeds count as roughage, 3 as concentrate and 4 as
    // supplement.
    const Case cases[] = {{CopyFeedGroup::Roughage, {"Hooi", "Kuil"}},
                          {CopyFeedGroup::Concentrate, {"Brok"}},
                          {CopyFeedGroup::Supplement, {"Mineraal"}}};
    const auto names = [](const QList<const TFor *> &feeds) {
        QStringList out;
        for (const TFor *feed : feeds)
            out.append(feed->Fornavn());
        return out;
    };
    for (const Case &c : cases) {
        EXPECT_EQ(DonorFeedNames(*donor, c.group), c.names);
        EXPECT_EQ(names(DonorFeedsOf(*donor, CopyCommand::Group, c.group)), c.names);
    }
    // By name: the donor's feeds of those names, in donor order.
    EXPECT_EQ(names(DonorFeedsOf(*donor, CopyCommand::Named, CopyFeedGroup::Roughage, {"Kuil", "Brok", "Onbekend"})),
              (QStringList{"Brok", "Kuil"}));
    EXPECT_EQ(names(DonorFeedsOf(*donor, CopyCommand::Whole)), (QStringList{"Brok", "Hooi", "Kuil", "Mineraal"}));
    EXPECT_EQ(donor->AntallValgteFor(), 0) << "choosing selects nothing in the donor";
}

TEST_F(ForListeCopy, OwnListCopiedWholeIsAllDuplicatesAndKeepsItsSelection)
{
    auto own = list(nrc);
    // An explicit version on Hooi keeps the later comparison with ProgramVersion from resting on
    // whatever version a new feed gets.
    own->GetFor(1)->SetVersjon(1.5);
    own->GetFor(0)->SetValgt(true);
    const double hayEnergy = energy(*own, "Hooi");
    // Source and target are the same object here. Each name is already present, so the four feeds
    // come back as duplicates and the count stays 4 instead of growing to 8.
    const QStringList duplicates = CopySelectedFeeds(*own, *own, DonorFeedsOf(*own, CopyCommand::Whole));
    EXPECT_EQ(duplicates, (QStringList{"Brok", "Hooi", "Kuil", "Mineraal"}));
    EXPECT_EQ(own->AntallFor(), 4);
    EXPECT_EQ(own->AntallValgteFor(), 1);
    EXPECT_EQ(DuplicateControllerCaption(int(duplicates.size()), own->ForlisteNavn()), "4 duplikaat: Lijst");
    // "Kopieer alle": each feed only takes the program version.
    for (const QString &name : duplicates)
        EXPECT_TRUE(TakeOverDuplicateValues(*own, *own, name));
    EXPECT_DOUBLE_EQ(own->GetFor(1)->Versjon(), ProgramVersion);
    EXPECT_DOUBLE_EQ(energy(*own, "Hooi"), hayEnergy);
    EXPECT_EQ(own->AntallValgteFor(), 1);
}

TEST_F(ForListeCopy, DonorUnderAnotherSettingArrivesConverted)
{
    auto donor = list(french, QStringLiteral("Frans"));
    auto target = list(nrc);
    // The target lacks the hay and the mineral; its concentrate is a duplicate with a price.
    target->Remove(target->FinnForNodeFraNavn("Hooi"));
    // Brok and Kuil remain, so the copy meets two duplicates and two newcomers, which gives the 2
    // + 2 = 4 feeds checked below.
    target->Remove(target->FinnForNodeFraNavn("Mineraal"));
    donor->FinnForNodeFraNavn("Brok")->SetPris(0.75);
    donor->FinnForNodeFraNavn("Kuil")->SetValgt(true);
    // A snapshot of the donor's file text, taken before any copying. Converting a feed in place
    // inside the donor would make the comparison at the end fail.
    const QByteArray donorText = WriteComponentToText(*donor);
    const double donorHay = energy(*donor, "Hooi");

    // What a converted arrival must hold: the donor's feed converted on its own.
    auto expected = list(nrc);
    // SynkForEP alters the feed it is given, so the reference values are made on copies. Its
    // second argument is the setting the feed comes from; the list it is called on supplies the
    // destination.
    std::unique_ptr<TFor> hay(donor->FinnForNodeFraNavn("Hooi")->Autokopier(nullptr));
    expected->SynkForEP(*hay, french);
    std::unique_ptr<TFor> brok(donor->FinnForNodeFraNavn("Brok")->Autokopier(nullptr));
    expected->SynkForEP(*brok, french);

    const QStringList duplicates = CopySelectedFeeds(*target, *donor, DonorFeedsOf(*donor, CopyCommand::Whole));
    EXPECT_EQ(duplicates, (QStringList{"Brok", "Kuil"}));
    ASSERT_EQ(target->AntallFor(), 4);
    // The next check compares two results of the same conversion and would also hold if neither
    // had changed anything. This one shows that a change took place.
    EXPECT_NE(energy(*target, "Hooi"), donorHay);
    EXPECT_NEAR(energy(*target, "Hooi"), hay->GetNutrientValue("Energy"), 1e-12);
    EXPECT_FALSE(target->FinnForNodeFraNavn("Hooi")->Valgt());
    EXPECT_TRUE(target->IdenticalEPCalculation(nrc));

    // An overwritten duplicate takes the converted values and the price; its name,
    // category and brand stay.
    target->FinnForNodeFraNavn("Brok")->SetBrand("EIGEN");
    ASSERT_TRUE(TakeOverDuplicateValues(*target, *donor, "Brok"));
    EXPECT_NEAR(energy(*target, "Brok"), brok->GetNutrientValue("Energy"), 1e-12);
    EXPECT_DOUBLE_EQ(target->FinnForNodeFraNavn("Brok")->Pris(), 0.75);
    EXPECT_EQ(target->FinnForNodeFraNavn("Brok")->Brand(), "EIGEN");
    EXPECT_FALSE(TakeOverDuplicateValues(*target, *donor, "Onbekend"));

    // The donor keeps everything its file holds, its selection included.
    EXPECT_EQ(WriteComponentToText(*donor), donorText);
    EXPECT_DOUBLE_EQ(energy(*donor, "Hooi"), donorHay);
}

TEST_F(ForListeCopy, NothingSelectedCopiesNothing)
{
    auto donor = list(nrc);
    auto target = list(nrc);
    // With its four feeds still present, the target could report a wrongly copied feed as a
    // duplicate and keep its count; emptied, it would show the arrival.
    target->Clear();
    EXPECT_TRUE(CopySelectedFeeds(*target, *donor, {}).isEmpty());
    EXPECT_EQ(target->AntallFor(), 0);
}

TEST_F(ForListeCopy, Captions)
{
    auto l = list(nrc);
    EXPECT_EQ(TargetListCaption(*l), "Lijst: 4 voeder(s)");
    // The question is the target caption, a carriage return and the confirmation text, so the feed
    // count appears in it too.
    EXPECT_EQ(ClearListQuestion(*l), "Lijst: 4 voeder(s)\rBevestig verwijdering");
    EXPECT_EQ(SelectedDuplicateLabel("Hooi"), "Geselecteerd: Hooi");
    EXPECT_EQ(BrandListCaption("ACME"), "Merk: ACME");
}

TEST_F(ForListeCopy, BrandLinesSelectByTheirRawKey)
{
    auto l = list(nrc);
    l->GetFor(0)->SetBrand("ACME");
    l->GetFor(1)->SetBrand(GenericBrand);
    l->GetFor(2)->SetBrand(MyFeedBrand);
    l->GetFor(3)->SetBrand(MyFeedBrand);
    QStringList lines;
    l->GetBrandsAsStringList(lines);
    struct Case {
        QString line;
        QStringList feeds;
    };
    // The own feeds are shown by their key: they must be found by it (their display text
    // is another).
    const Case cases[] = {{"ACME", {"Brok"}},
                          {"acme", {"Brok"}},
                          {feedxmltexts::AlgemeenVoeder, {"Hooi"}},
                          {MyFeedBrand, {"Kuil", "Mineraal"}},
                          {"ANDERS", {}}};
    // The same source list serves the successive cases, so feeds chosen for one line must not leak
    // into the next: MyFeedBrand yields two feeds, and ANDERS right after it must yield none. The
    // "acme" case shows that matching ignores case.
    for (const Case &c : cases) {
        EXPECT_EQ(SelectFeedsOfBrand(*l, c.line), c.feeds.size()) << c.line.toStdString();
        auto brandList = MakeBrandList(*l, c.line);
        QStringList names;
        brandList->GetFeedNamesAsStringList(names);
        EXPECT_EQ(names, c.feeds) << c.line.toStdString();
        // The list is named after the line as passed in, so "acme" stays in lower case although
        // the feed's brand is ACME.
        EXPECT_EQ(brandList->ForlisteNavn(), c.line);
        EXPECT_FALSE(brandList->ErGarantiForliste());
        auto prices = MakePriceWorkingList(*l, c.line);
        EXPECT_EQ(prices->AntallFor(), c.feeds.size());
    }
    EXPECT_TRUE(lines.contains(MyFeedBrand));
}

TEST_F(ForListeCopy, BrandListIsSavedOnlyUnderASafeName)
{
    auto l = list(nrc);
    l->GetFor(0)->SetBrand("ACME");
    auto brandList = MakeBrandList(*l, "ACME");
    // The result holds the path of the written file, or an error text when the save is refused.
    const Result<QString> saved = SaveBrandList(*brandList);
    ASSERT_TRUE(saved) << saved.error().toStdString();
    QString file = *saved;
    EXPECT_EQ(file, QDir(preferences().FeedsDirectory()).filePath("ACME.hvf"));
    EXPECT_EQ(BrandListSavedMessage(file), "Opgeslagen op path " + file);
    // An existing file is replaced.
    brandList->GetFor(0)->SetPris(4.5);
    // Saving again under the same name must succeed; reading the file back then gives the new
    // price 4.5.
    ASSERT_TRUE(SaveBrandList(*brandList));
    TForListe back;
    EXPECT_TRUE(back.LoadFromFile(file));
    EXPECT_DOUBLE_EQ(back.GetFor(0)->Pris(), 4.5);

    for (const char *bad : {"../ACME", "A/B", ".verborgen", "C\\D", ""}) {
        const QStringList before = QDir(preferences().FeedsDirectory()).entryList(QDir::Files);
        // Renaming the list is enough to change the destination, because SaveBrandList builds the
        // file name from the list's own name.
        brandList->SetForlisteNavn(QString::fromUtf8(bad));
        const Result<QString> refused = SaveBrandList(*brandList);
        EXPECT_FALSE(refused) << bad;
        EXPECT_FALSE(refused.error().isEmpty());
        EXPECT_EQ(QDir(preferences().FeedsDirectory()).entryList(QDir::Files), before);
    }
}

TEST_F(ForListeCopy, MixAndBrandListNamesThatCannotBeFileNamesGetNoFile)
{
    auto l = list(nrc);
    for (bool mix : {false, true}) {
        // The list type decides the extension: Mix_Zomer becomes Mix_Zomer.mix for a mix and
        // Mix_Zomer.hvf for a single list. An unusable name gives an empty string for both types.
        l->SetForListeType(mix ? ForListeTyp::MixForliste : ForListeTyp::Enkeltforliste);
        l->SetForlisteNavn("Mix_Zomer");
        EXPECT_TRUE(l->GenerateDefaultFileName().endsWith(mix ? "Mix_Zomer.mix" : "Mix_Zomer.hvf"));
        for (const char *bad : {"../Zomer", "a/b", ".z", ""}) {
            l->SetForlisteNavn(QString::fromUtf8(bad));
            EXPECT_TRUE(l->GenerateDefaultFileName().isEmpty()) << bad << " " << mix;
        }
    }
}

}  // namespace
}  // namespace havrion
