#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <map>
#include <memory>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedlist.h"
#include "foundation/clock.h"
#include "foundation/enproobj.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "horses/behovsliste.h"
#include "horses/stall.h"
#include "horses_xml/horse.h"
#include "horses_xml/stable.h"
#include "register/modellhester.h"
#include "register/modelregister.h"
#include "register/startloading.h"
#include "foundation/shownfigures.h"
#include "support/dutchsavefolder.h"
#include "support/localescope.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// Every file below a folder with its bytes and modification time.
struct FileState {
    QByteArray bytes;
    QDateTime modified;
    bool operator==(const FileState &o) const { return bytes == o.bytes && modified == o.modified; }
};
using Snapshot = std::map<QString, FileState>;

// A save folder written through the model itself, and a start over it as the program
// runs it (feed system offline, no collection file unless a test writes one).
class StartLoadingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_save = test::StartDutchSaveFolder(QStringLiteral("start"), m_clock);
        ASSERT_FALSE(m_save.isEmpty());
        m_feeds = preferences().FeedsDirectory();
        registerStableClasses();
        ResetGlobalFeedCollection();
    }
    void TearDown() override
    {
        ResetGlobalFeedCollection();
        setClock(nullptr);
        DestroyPreferences();
        QFile::remove(TPreferences::PreferenceFileName());
    }

    void writeStable(const QString &name, const QStringList &horses)
    {
        TStall stall;
        stall.SetstallNavn(name);
        auto *hay = new TFor(stall.ForListe());
        hay->SetFornavn(QStringLiteral("Hooi"));
        hay->SetVersjon(CurrentFeedDefinitionVersion);
        stall.ForListe()->Add(hay);
        for (const QString &horseName : horses) {
            THest *horse = stall.OpprettNyHest();
            horse->SetNavn(horseName);
        }
        ASSERT_TRUE(stall.LagreStallen());
        ASSERT_TRUE(stall.LagreStallenshester());
    }
    // A feed list of the feeds folder with one feed of the given nutrient-definition version.
    QString writeFeedList(const QString &name, double version, bool mix = false)
    {
        TForListe list;
        list.SetForlisteNavn(name);
        list.SetForBlanding(mix);
        auto *feed = new TFor(&list);
        feed->SetFornavn(QStringLiteral("Haver"));
        feed->SetFortype(3);
        feed->SetVersjon(version);
        list.Add(feed);
        const QString file = m_feeds + name + (mix ? MixListExtension : FeedListExtension);
        EXPECT_TRUE(list.writeToFile(file));
        return file;
    }

    // Sets every file's modification time well into the past and returns the state.
    Snapshot ageAndSnapshot() const
    {
        const QDateTime old(QDate(2020, 1, 1), QTime(12, 0));
        QDirIterator it(m_save, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadWrite))
                file.setFileTime(old, QFileDevice::FileModificationTime);
        }
        return snapshot();
    }
    Snapshot snapshot() const
    {
        Snapshot files;
        QDirIterator it(m_save, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files[path] = {test::readFileBytes(path), QFileInfo(path).lastModified()};
        }
        return files;
    }
    static QStringList changedFiles(const Snapshot &before, const Snapshot &after)
    {
        QStringList changed;
        for (const auto &[path, state] : after) {
            const auto old = before.find(path);
            if (old == before.end() || !(old->second == state))
                changed.append(QFileInfo(path).fileName());
        }
        for (const auto &[path, state] : before)
            if (!after.count(path))
                changed.append(QStringLiteral("gone: ") + QFileInfo(path).fileName());
        return changed;
    }

    // One start over the save folder into a fresh register.
    // The feeds folder's collection with one feed, number 7 (its server number too when given).
    void writeCollectionOfOne(const QString &name, TFeedType type, double dryMatter, int vendrelId = 0)
    {
        TFeedCollection &collection = EnsureGlobalFeedCollection();
        collection.SetCollFileName(m_feeds + TFeedCollection::CollectionFileName);
        auto feed = std::make_shared<TFeed>();
        feed->SetFeedName(name);
        feed->SetFeedType(type);
        feed->SetBrandName(GenericBrand);
        feed->SetDryMatter(dryMatter);
        if (vendrelId != 0)
            feed->SetVendrelID(vendrelId);
        collection.AddFeed(7, feed);
        ASSERT_TRUE(collection.SaveToFile());
        ResetGlobalFeedCollection();
    }
    std::unique_ptr<ModelRegister> start(StartLoading **loader = nullptr, bool disableUpdates = false)
    {
        auto reg = std::make_unique<ModelRegister>();
        m_loader = std::make_unique<StartLoading>(*reg, m_messages);
        m_loader->feedSystem.guarantyName = QStringLiteral("Garantie voeders");
        m_loader->feedSystem.disableFeedUpdate = disableUpdates;
        m_loader->InitialiserMain2();
        if (loader)
            *loader = m_loader.get();
        return reg;
    }

    test::ScriptedMessages m_messages;
    FixedClock m_clock{QDateTime(QDate(2026, 3, 15), QTime(9, 30))};
    QString m_save;
    QString m_feeds;
    std::unique_ptr<StartLoading> m_loader;
};

TEST_F(StartLoadingTest, LoadsTheSaveFolderAndRewritesNothingThatDidNotChange)
{
    writeStable(QStringLiteral("West"), {QStringLiteral("Bles")});
    writeStable(QStringLiteral("Oost"), {QStringLiteral("Storm"), QStringLiteral("Blesen")});
    writeFeedList(QStringLiteral("Winter"), CurrentFeedDefinitionVersion);
    writeFeedList(QStringLiteral("Mengsel"), CurrentFeedDefinitionVersion, true);
    // A list whose file name ends in capitals is a list too; other files are not.
    ASSERT_TRUE(QFile::rename(writeFeedList(QStringLiteral("Herfst"), CurrentFeedDefinitionVersion),
                              m_feeds + QStringLiteral("Herfst.HVF")));
    ASSERT_TRUE(test::writeFileBytes(m_feeds + QStringLiteral("Notities.txt"), "geen voederlijst"));
    const Snapshot before = ageAndSnapshot();

    StartLoading *loader = nullptr;
    const auto reg = start(&loader);
    EXPECT_TRUE(loader->Errors.isEmpty()) << loader->Errors.join(QLatin1Char('\n')).toStdString();
    // The feed lists by name, then the mix lists by name.
    EXPECT_EQ(reg->Navneliste_GlobaleForlister(),
              (QStringList{QStringLiteral("Herfst"), QStringLiteral("Winter"), QStringLiteral("Mengsel")}));
    EXPECT_EQ(reg->LeverStallNavneListe(), (QStringList{QStringLiteral("Oost"), QStringLiteral("West")}));
    EXPECT_EQ(reg->LeverHesteNavnListe(QStringLiteral("Oost")),
              (QStringList{QStringLiteral("Blesen"), QStringLiteral("Storm")}));
    EXPECT_EQ(loader->Garantiforliste, nullptr) << "no collection, no guaranty list";
    EXPECT_EQ(changedFiles(before, snapshot()), QStringList());
    EXPECT_TRUE(m_messages.records.empty());
}

// The feed collection's file that does not read is the start's to tell, as an error naming
// it; the file stays as it was and the rest of the folder loads.
TEST_F(StartLoadingTest, ACollectionFileThatDoesNotReadIsShownByTheStartAndKept)
{
    writeStable(QStringLiteral("Oost"), {QStringLiteral("Storm")});
    const QString file = m_feeds + TFeedCollection::CollectionFileName;
    const QByteArray cut = TFeedCollection::EncodeCollectionFile(
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<FeedCollection>\r\n<Feed><FeedName>Hooi"));
    ASSERT_TRUE(test::writeFileBytes(file, cut));

    const auto reg = start();
    const QStringList errors = m_messages.texts(QStringLiteral("error"));
    ASSERT_EQ(errors.size(), 1) << m_messages.texts().join('|').toStdString();
    EXPECT_TRUE(errors.first().startsWith(QStringLiteral("Error in ") + file + QLatin1Char('\r')))
        << errors.first().toStdString();
    EXPECT_TRUE(m_loader->feedSystem.Errors.isEmpty());
    EXPECT_EQ(test::readFileBytes(file), cut);
    EXPECT_EQ(reg->LeverStallNavneListe(), QStringList{QStringLiteral("Oost")});
}

TEST_F(StartLoadingTest, UnreadableStableAndHorseAreListedLeftAsTheyAreAndTheRestLoads)
{
    writeStable(QStringLiteral("Kapot"), {QStringLiteral("Bles")});
    writeStable(QStringLiteral("Oost"), {QStringLiteral("Storm"), QStringLiteral("Blesen")});
    const QString badStable = m_save + QStringLiteral("Kapot/Kapot.hvs");
    const QString badHorse = m_save + QStringLiteral("Oost/Storm/Storm.hvr");
    ASSERT_TRUE(test::writeFileBytes(badStable, "object TStall\r\n  stallNavn = 'Kapot\r\n"));
    QByteArray horseBytes = test::readFileBytes(badHorse);
    horseBytes.truncate(horseBytes.size() / 2);
    ASSERT_TRUE(test::writeFileBytes(badHorse, horseBytes));
    const Snapshot before = ageAndSnapshot();

    StartLoading *loader = nullptr;
    const auto reg = start(&loader);
    ASSERT_EQ(loader->Errors.size(), 2) << loader->Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(loader->Errors.join(QLatin1Char('\n')).contains(QStringLiteral("Kapot.hvs")));
    EXPECT_TRUE(loader->Errors.join(QLatin1Char('\n')).contains(QStringLiteral("Storm.hvr")));
    EXPECT_EQ(reg->LeverStallNavneListe(), QStringList{QStringLiteral("Oost")});
    EXPECT_EQ(reg->LeverHesteNavnListe(QStringLiteral("Oost")), QStringList{QStringLiteral("Blesen")});
    EXPECT_EQ(changedFiles(before, snapshot()), QStringList());
}

// The stables and feed lists of the XML model that the program saved are read by the start
// without a change to any file; one that does not read is listed with the other damaged
// files, and an XML file of another kind in the feeds folder is passed over.
TEST_F(StartLoadingTest, XmlStablesAndFeedListsTheProgramSavedAreReadAndADamagedOneListed)
{
    writeStable(QStringLiteral("Oost"), {QStringLiteral("Storm")});
    {
        TStable weide(QStringLiteral("Weide"));
        weide.SetStableOwner(QStringLiteral("Anna"));
        weide.AddHorse(new THorse(QStringLiteral("Appel")));
        ASSERT_TRUE(weide.LagreStallen());
        TStable kapot(QStringLiteral("Kapot"));
        ASSERT_TRUE(kapot.LagreStallen());
        TFeedList zomer;
        zomer.SetFeedListName(QStringLiteral("Zomer"));
        zomer.Add(-907, std::make_unique<TFeedInfo>(6.5, 0.21));
        ASSERT_TRUE(zomer.SaveToFile(m_feeds + QStringLiteral("Zomer.xml")));
        // The first file of a brand list, saved since from its window as "Zomer.xml".
        ASSERT_TRUE(zomer.SaveToFile(m_feeds + zomer.DefaultFileName()));
        TFeedList merk;
        merk.SetFeedListName(QStringLiteral("Merk"));
        ASSERT_TRUE(merk.SaveToFile(m_feeds + merk.DefaultFileName()));
    }
    const QString badStable = m_save + QStringLiteral("Kapot/Kapot.xml");
    const QString badList = m_feeds + QStringLiteral("Half.xml");
    ASSERT_TRUE(test::writeFileBytes(badStable, "<?xml version=\"1.0\"?>\r\n<Stable><StableName>Kapot"));
    ASSERT_TRUE(test::writeFileBytes(badList, "<?xml version=\"1.0\"?>\r\n<FeedList><Name>Half"));
    ASSERT_TRUE(test::writeFileBytes(m_feeds + QStringLiteral("LAB01.xml"), "<Analysis><Code>LAB01</Code></Analysis>"));
    const Snapshot before = ageAndSnapshot();

    StartLoading *loader = nullptr;
    const auto reg = start(&loader);
    ASSERT_EQ(loader->Errors.size(), 2) << loader->Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(loader->Errors.join(QLatin1Char('\n')).contains(badStable));
    EXPECT_TRUE(loader->Errors.join(QLatin1Char('\n')).contains(badList));
    EXPECT_EQ(reg->LeverStallNavneListe(), QStringList{QStringLiteral("Oost")});
    ASSERT_EQ(reg->XmlStables().size(), 1);
    TStable *weide = reg->XmlStables().first();
    EXPECT_EQ(weide->StableName(), QStringLiteral("Weide"));
    EXPECT_EQ(weide->StableOwner(), QStringLiteral("Anna"));
    EXPECT_TRUE(weide->HasHorse(QStringLiteral("Appel")));
    EXPECT_EQ(weide->StartChecksum(), weide->GetCheckSumNow());
    QStringList lists;
    for (const XmlFeedListNode *node : reg->XmlFeedLists())
        lists << node->list().FeedListName();
    EXPECT_EQ(lists, (QStringList{QStringLiteral("Merk"), QStringLiteral("Zomer")}));
    EXPECT_EQ(reg->XmlFeedLists().last()->list().StartChecksum(), reg->XmlFeedLists().last()->list().CheckSumNow());
    EXPECT_EQ(changedFiles(before, snapshot()), QStringList());
    EXPECT_TRUE(m_messages.records.empty());
}

TEST_F(StartLoadingTest, OldFeedDefinitionsAreAdjustedAndSavedWhereTheyLiveAMixListAsAMixList)
{
    writeStable(QStringLiteral("Oost"), {QStringLiteral("Storm")});
    writeFeedList(QStringLiteral("Mengsel"), CurrentFeedDefinitionVersion, true);
    writeFeedList(QStringLiteral("Winter"), CurrentFeedDefinitionVersion);
    writeFeedList(QStringLiteral("Zomer"), CurrentFeedDefinitionVersion);
    const Snapshot before = ageAndSnapshot();

    ModelRegister reg;
    StartLoading loader(reg, m_messages);
    loader.feedSystem.guarantyName = QStringLiteral("Garantie voeders");
    loader.LesinnForlistefiler();
    loader.LesinnStaller();
    ASSERT_TRUE(loader.Errors.isEmpty());
    // Feeds of an older nutrient definition, as lists from older program versions hold them.
    auto *mix = qobject_cast<TForListe *>(reg.LeverForlisteNode(QStringLiteral("Mengsel")));
    auto *winter = qobject_cast<TForListe *>(reg.LeverForlisteNode(QStringLiteral("Winter")));
    ASSERT_TRUE(mix && winter);
    mix->GetFor(0)->SetVersjon(2.1);
    TStall *oost = reg.LeverStallNode(QStringLiteral("Oost"));
    oost->ForListe()->GetFor(0)->SetVersjon(2.1);
    oost->ForListe()->GetFor(0)->SetFortype(7);
    loader.AdjustNutrientDefinitions();

    EXPECT_DOUBLE_EQ(mix->GetFor(0)->Versjon(), CurrentFeedDefinitionVersion);
    EXPECT_EQ(mix->GetFor(0)->GetNutrAn(0), TNutrientAnalyse::Userdefined) << "category 3 is an own-feed category";
    EXPECT_NE(oost->ForListe()->GetFor(0)->GetNutrAn(0), TNutrientAnalyse::Userdefined) << "category 7 is not";
    QStringList changed = changedFiles(before, snapshot());
    changed.sort();
    EXPECT_EQ(changed, (QStringList{QStringLiteral("Mengsel.mix"), QStringLiteral("Oost.hvs")}));
    EXPECT_FALSE(QFileInfo::exists(m_feeds + QStringLiteral("Mengsel.hvf")));

    // The rest of the start writes nothing more, and neither does a second start.
    const Snapshot adjusted = ageAndSnapshot();
    loader.BootGuarantyFeedlist();
    loader.UpdateAllFeedLists(nullptr);
    EXPECT_EQ(changedFiles(adjusted, snapshot()), QStringList());
    const auto again = start();
    EXPECT_EQ(changedFiles(adjusted, snapshot()), QStringList());
}

TEST_F(StartLoadingTest, CorrectedHorsesAreListedAndSavedOnceUnlessUpdatesAreDisabled)
{
    writeStable(QStringLiteral("Oost"), {QStringLiteral("Storm"), QStringLiteral("Bles")});
    {
        std::unique_ptr<THest> horse = LoadHorseFile(m_save + QStringLiteral("Oost/Storm/Storm.hvr")).take();
        ASSERT_TRUE(horse);
        horse->SetKategori(TDyreKategori::Ungdyr);
        horse->SetFodselsdato(m_clock.today().addYears(-6));
        EXPECT_TRUE(horse->WriteToFile(m_save + QStringLiteral("Oost/Storm/Storm.hvr")));
    }
    const Snapshot before = ageAndSnapshot();

    StartLoading *loader = nullptr;
    {
        const auto reg = start(&loader, /*disableUpdates=*/true);
        ASSERT_EQ(loader->Errors.size(), 1);
        EXPECT_TRUE(loader->Errors.first().startsWith(QStringLiteral("Storm [Oost]")));
    }
    EXPECT_EQ(changedFiles(before, snapshot()), QStringList()) << "feed updates disabled: nothing written";

    {
        const auto reg = start(&loader);
        EXPECT_EQ(loader->Errors.size(), 1);
    }
    EXPECT_EQ(changedFiles(before, snapshot()), QStringList{QStringLiteral("Storm.hvr")});
    const auto reg = start(&loader);
    EXPECT_TRUE(loader->Errors.isEmpty()) << "the saved correction holds";
}

TEST_F(StartLoadingTest, GuarantyListIsBuiltOnceFromTheCollectionAndPutFirst)
{
    writeStable(QStringLiteral("Oost"), {QStringLiteral("Storm")});
    writeFeedList(QStringLiteral("Winter"), CurrentFeedDefinitionVersion);
    ASSERT_NO_FATAL_FAILURE(writeCollectionOfOne(QStringLiteral("Hooi"), TFeedType::hay, 88));
    const QString guarantyFile = m_feeds + QStringLiteral("Garantie voeders.hvf");
    StartLoading *loader = nullptr;
    {
        const auto reg = start(&loader);
        ASSERT_TRUE(loader->Garantiforliste);
        EXPECT_EQ(reg->topObjects().first(), loader->Garantiforliste);
        EXPECT_EQ(reg->Navneliste_GlobaleForlister(),
                  (QStringList{QStringLiteral("Garantie voeders"), QStringLiteral("Winter")}));
        EXPECT_EQ(loader->Garantiforliste->AntallFor(), 1);
        EXPECT_FALSE(loader->NyGarantiforlisteFunnet) << "only a server update or a forced rebuild makes it new";
        EXPECT_TRUE(QFileInfo::exists(guarantyFile));
    }
    // The next start reads the file: it is neither deleted as a stray guaranty list nor rewritten.
    const Snapshot before = ageAndSnapshot();
    const auto reg = start(&loader);
    ASSERT_TRUE(loader->Garantiforliste);
    EXPECT_EQ(reg->Navneliste_GlobaleForlister(),
              (QStringList{QStringLiteral("Garantie voeders"), QStringLiteral("Winter")}));
    EXPECT_EQ(changedFiles(before, snapshot()), QStringList());
}

// The country's open-source list is read whatever setting it was saved under and is known
// as the open-source list; another file of that setting stays out of the tree, and without
// the open-source name the open-source file is an ordinary one.
TEST_F(StartLoadingTest, TheOpenSourceListIsReadWhateverItsSettingAndKnownAsSuch)
{
    SetGlobalEPObject(std::make_unique<TEnergyProteinObj>());
    // A list file kept under another energy and protein setting.
    auto writeForeign = [&](const QString &name) {
        TForListe list;
        list.SetForlisteNavn(name);
        const QString file = m_feeds + name + FeedListExtension;
        EXPECT_TRUE(list.writeToFile(file));
        QByteArray text = test::readFileBytes(file);
        const qsizetype at = text.indexOf("EPString = '");
        ASSERT_GE(at, 0);
        const qsizetype end = text.indexOf('\r', at);
        text.replace(at, end - at, "EPString = 'NRC2007_OTHER_1.5'");
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text);
    };
    writeForeign(QStringLiteral("OpenSource31"));
    writeForeign(QStringLiteral("Buitenland"));
    writeFeedList(QStringLiteral("Winter"), CurrentFeedDefinitionVersion);
    ASSERT_FALSE(EPStringsAreIdentical(QStringLiteral("NRC2007_OTHER_1.5"), GlobalEPObject()->GenerateEPString()));
    {
        auto reg = std::make_unique<ModelRegister>();
        StartLoading loader(*reg, m_messages);
        loader.feedSystem.guarantyName = QStringLiteral("Garantie voeders");
        loader.openSourceFileName = QStringLiteral("OpenSource31.hvf");
        loader.InitialiserMain2();
        EXPECT_EQ(reg->Navneliste_GlobaleForlister(),
                  (QStringList{QStringLiteral("OpenSource31"), QStringLiteral("Winter")}));
        ASSERT_NE(reg->OpenSourceForliste(), nullptr);
        EXPECT_EQ(reg->OpenSourceForliste()->ForlisteNavn(), QStringLiteral("OpenSource31"));
        // Taken out of the tree, it is no longer the tree's open-source list.
        const std::unique_ptr<TForListe> taken = reg->TakeForliste(reg->OpenSourceForliste());
        EXPECT_EQ(reg->OpenSourceForliste(), nullptr);
    }
    const auto reg = start();
    EXPECT_EQ(reg->Navneliste_GlobaleForlister(), QStringList{QStringLiteral("Winter")});
    EXPECT_EQ(reg->OpenSourceForliste(), nullptr);
    EXPECT_TRUE(QFileInfo::exists(m_feeds + QStringLiteral("OpenSource31.hvf")));
    SetGlobalEPObject(nullptr);
}

// A save folder kept under another energy and protein setting: every stable and feed list
// of that setting stays out (and on disk, unchanged), and the start's error list names each
// file, the setting it is kept under, the setting in force and how to open it; the stable
// and list of the setting in force load as ever.
TEST_F(StartLoadingTest, StablesAndListsOfAnotherSettingAreListedWithTheSettingThatOpensThem)
{
    TEnProList settings;
    EXPECT_TRUE(settings.LoadFromFile(TPreferences::EnergyProteinListPath()));
    SetGlobalEPList(&settings);
    const auto putInForce = [&](const QString &name) {
        const TEnergyProteinObj *setting = settings.LeverObjektFraNavn(name);
        ASSERT_TRUE(setting) << name.toStdString();
        auto copy = std::make_unique<TEnergyProteinObj>();
        copy->SetNavn(setting->Navn());
        copy->SetCountryNo(setting->CountryNo());
        copy->SetEnergiberegning(setting->Energiberegning());
        copy->SetEnergiBasis(setting->EnergiBasis());
        copy->SetEnergiEnhet(setting->EnergiEnhet());
        copy->SetEnergiFaktor(setting->EnergiFaktor());
        copy->SetProteinBeregning(setting->ProteinBeregning());
        SetGlobalEPObject(std::move(copy));
    };
    // A Dutch user's folder saved under NRC 2007 ...
    preferences().SetGSpraakNr(31);
    putInForce(QStringLiteral("44 United Kingdom"));
    const QString nrc = GlobalEPObject()->GenerateEPString();
    writeStable(QStringLiteral("Noord"), {QStringLiteral("Storm")});
    writeStable(QStringLiteral("Oost"), {QStringLiteral("Bles")});
    const QString summer = writeFeedList(QStringLiteral("Zomer"), CurrentFeedDefinitionVersion);
    // ... and under the Dutch setting, which is in force at the start.
    putInForce(QStringLiteral("31 Netherlands"));
    writeStable(QStringLiteral("Zuid"), {QStringLiteral("Blesen")});
    writeFeedList(QStringLiteral("Winter"), CurrentFeedDefinitionVersion);
    const Snapshot before = ageAndSnapshot();

    StartLoading *loader = nullptr;
    const auto reg = start(&loader, true);
    EXPECT_EQ(reg->LeverStallNavneListe(), QStringList{QStringLiteral("Zuid")});
    EXPECT_EQ(reg->Navneliste_GlobaleForlister(), QStringList{QStringLiteral("Winter")});
    const QStringList expected{OtherSettingText(summer, nrc),
                               OtherSettingText(m_save + QStringLiteral("Noord/Noord.hvs"), nrc),
                               OtherSettingText(m_save + QStringLiteral("Oost/Oost.hvs"), nrc)};
    EXPECT_EQ(loader->Errors, expected);
    EXPECT_EQ(expected.at(1),
              QStringLiteral("\"") + m_save +
                  QStringLiteral("Noord/Noord.hvs\": niet geladen: het is bewaard onder de energie- en eiwitinstelling "
                                 "\"44 United Kingdom\" of \"353 Ireland\" of \"45 Danmark NRC\" of \"46 Sverige "
                                 "NRC\" of \"47 Norge NRC\" (NRC2007_DE_MJ_1.00_CP), en de geldende instelling is "
                                 "\"31 Netherlands\" (DUTCH_NE_FU_1.00_DCP). Om het te openen, voeg een instelling met "
                                 "deze waarden voor dit land toe aan de energie- en eiwitlijst (voorkeuren), zet ze in "
                                 "werking en start het programma opnieuw."));
    EXPECT_EQ(changedFiles(before, snapshot()), QStringList());
    SetGlobalEPObject(nullptr);
    SetGlobalEPList(nullptr);
}

// The setting a skipped file needs: the settings of the program's country with its text
// (those the preferences offer), else those of other countries or the text alone, with the
// way to make such a setting. The setting in force is the Dutch one.
struct OtherSettingCase {
    int country;
    const char *epString;
    const char *kept;    // what follows "bewaard onder de energie- en eiwitinstelling "
    const char *toOpen;  // the last sentence
};

class OtherSettingTextTest : public ::testing::TestWithParam<OtherSettingCase> {};

TEST_P(OtherSettingTextTest, NamesTheSettingsThatOpenTheFile)
{
    ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
    CreatePreferences();
    preferences().SetGSpraakNr(GetParam().country);
    TEnProList settings;
    EXPECT_TRUE(settings.LoadFromFile(TPreferences::EnergyProteinListPath()));
    SetGlobalEPList(&settings);
    auto inForce = std::make_unique<TEnergyProteinObj>();
    inForce->SetNavn(QStringLiteral("31 Netherlands"));
    inForce->SetEnergiberegning(TEnergyCalculation::dutch);
    inForce->SetEnergiBasis(TEnergyBasis::NE);
    inForce->SetEnergiEnhet(TEnergyUnit::fe);
    inForce->SetProteinBeregning(TProteinCalculationSystem::DCP);
    SetGlobalEPObject(std::move(inForce));
    const QString text = OtherSettingText(QStringLiteral("/s/A/A.hvs"), QString::fromUtf8(GetParam().epString));
    EXPECT_EQ(text,
              QStringLiteral("\"/s/A/A.hvs\": niet geladen: het is bewaard onder de energie- en eiwitinstelling ") +
                  QString::fromUtf8(GetParam().kept) +
                  QStringLiteral(", en de geldende instelling is \"31 Netherlands\" (DUTCH_NE_FU_1.00_DCP). ") +
                  QString::fromUtf8(GetParam().toOpen));
    SetGlobalEPObject(nullptr);
    SetGlobalEPList(nullptr);
    DestroyPreferences();
}

constexpr const char *kPutInForce44 =
    "Om het te openen, zet de instelling \"44 United Kingdom\" in werking "
    "(voorkeuren, pagina \"Berekening van behoefte\") en start het programma opnieuw.";
constexpr const char *kAddSetting = "Om het te openen, voeg een instelling met deze waarden voor dit land toe aan de "
                                    "energie- en eiwitlijst (voorkeuren), zet ze in werking en start het programma "
                                    "opnieuw.";

INSTANTIATE_TEST_SUITE_P(
    Settings, OtherSettingTextTest,
    ::testing::Values(
        OtherSettingCase{44, "NRC2007_DE_MJ_1.00_CP", "\"44 United Kingdom\" (NRC2007_DE_MJ_1.00_CP)", kPutInForce44},
        // The text is compared as the start compares it: case and decimal comma aside.
        OtherSettingCase{44, "nrc2007_de_mj_1,00_cp", "\"44 United Kingdom\" (nrc2007_de_mj_1,00_cp)", kPutInForce44},
        OtherSettingCase{45, "NRC2007_DE_MJ_1.00_CP", "\"45 Danmark NRC\" (NRC2007_DE_MJ_1.00_CP)",
                         "Om het te openen, zet de instelling \"45 Danmark NRC\" in werking (voorkeuren, pagina "
                         "\"Berekening van behoefte\") en start het programma opnieuw."},
        // The country has no such setting: the others of that text are named.
        OtherSettingCase{1, "NRC2007_DE_MJ_1.00_CP",
                         "\"44 United Kingdom\" of \"353 Ireland\" of \"45 Danmark NRC\" of \"46 Sverige NRC\" of "
                         "\"47 Norge NRC\" (NRC2007_DE_MJ_1.00_CP)",
                         kAddSetting},
        // No setting has that text at all.
        OtherSettingCase{31, "NRC2007_DE_MCal_1.50_CP", "NRC2007_DE_MCal_1.50_CP", kAddSetting}));

TEST_F(StartLoadingTest, ForcedRebuildCorrectsListsAndSavesOnlyWhatChanged)
{
    writeStable(QStringLiteral("Oost"), {QStringLiteral("Storm")});
    writeStable(QStringLiteral("West"), {QStringLiteral("Bles")});
    ASSERT_NO_FATAL_FAILURE(writeCollectionOfOne(QStringLiteral("Haver"), TFeedType::grain, 86, 7));
    // Storm eats "Haver" with another dry matter than the guaranty list's.
    {
        std::unique_ptr<THest> horse = LoadHorseFile(m_save + QStringLiteral("Oost/Storm/Storm.hvr")).take();
        ASSERT_TRUE(horse);
        auto *oats = new TFor(horse->ForListe());
        oats->SetFornavn(QStringLiteral("Haver"));
        oats->SetFortype(3);
        oats->SetTorrStoff(50);
        oats->SetVendrelID(7);
        oats->SetVersjon(CurrentFeedDefinitionVersion);
        horse->ForListe()->Add(oats);
        EXPECT_TRUE(horse->WriteToFile(m_save + QStringLiteral("Oost/Storm/Storm.hvr")));
    }
    const Snapshot before = ageAndSnapshot();

    auto reg = std::make_unique<ModelRegister>();
    StartLoading loader(*reg, m_messages);
    loader.feedSystem.guarantyName = QStringLiteral("Garantie voeders");
    loader.feedSystem.ForceNewGuarantyFeedlist = true;
    loader.InitialiserMain2();
    EXPECT_TRUE(loader.NyGarantiforlisteFunnet);
    const THest *storm = reg->LeverHesteNode_prStall(QStringLiteral("Oost"), QStringLiteral("Storm"));
    ASSERT_TRUE(storm);
    EXPECT_DOUBLE_EQ(storm->ForListe()->FinnForNodeFraNavn(QStringLiteral("Haver"))->TorrStoff(), 86);
    QStringList changed = changedFiles(before, snapshot());
    changed.sort();
    EXPECT_EQ(changed, (QStringList{QStringLiteral("Garantie voeders.hvf"), QStringLiteral("Storm.hvr")}));
}

// ---- Feeds made only where a start step changes them ------------------------------------------

// Where the start's steps leave a list (a feed list's file or a stable's) as it was, its feeds
// are not made and its file is not touched; a list that a new guaranty list corrects is made,
// corrected and written as a list read whole and corrected is written.
struct LazyStartCase {
    const char *name;
    bool newGuaranty;        // the start builds the guaranty list anew from the collection
    bool listHoldsOats;      // the feed list "Winter" holds the collection's oats (number 7)
    bool stableHoldsOats;    // so does the stable "Oost"
};

class LazyStartFeedsTest : public StartLoadingTest, public ::testing::WithParamInterface<LazyStartCase> {
protected:
    static TFor *oats(QObject *owner)
    {
        auto *feed = new TFor(owner);
        feed->SetFornavn(QStringLiteral("Haver"));
        feed->SetFortype(3);
        feed->SetTorrStoff(50);
        feed->SetVendrelID(7);
        feed->SetVersjon(CurrentFeedDefinitionVersion);
        return feed;
    }
};

TEST_P(LazyStartFeedsTest, OnlyAListAStepChangesIsMadeAndWritten)
{
    const LazyStartCase &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(writeCollectionOfOne(QStringLiteral("Haver"), TFeedType::grain, 86, 7));
    writeStable(QStringLiteral("Oost"), {QStringLiteral("Storm")});
    const QString stableFile = m_save + QStringLiteral("Oost/Oost.hvs");
    if (c.stableHoldsOats) {
        TStall stall;
        ASSERT_TRUE(stall.LoadFromFile(stableFile));
        stall.SetstallNavn(QStringLiteral("Oost"));
        stall.ForListe()->Add(oats(stall.ForListe()));
        ASSERT_TRUE(stall.writeToFile(stableFile));
    }
    const QString listFile = writeFeedList(QStringLiteral("Winter"), CurrentFeedDefinitionVersion);
    if (c.listHoldsOats) {
        TForListe list;
        ASSERT_TRUE(list.LoadFromFile(listFile));
        list.Add(oats(&list));
        ASSERT_TRUE(list.writeToFile(listFile));
    }
    // What the start writes for a corrected list: the file read whole, corrected by the new
    // guaranty list and written.
    TForListe expectedList;
    ASSERT_TRUE(expectedList.LoadFromFile(listFile));
    TStall expectedStable;
    ASSERT_TRUE(expectedStable.LoadFromFile(stableFile));
    expectedStable.SetstallNavn(QStringLiteral("Oost"));
    expectedStable.ForListe()->SetForlisteNavn(StableFeedListName(QStringLiteral("Oost")));
    ASSERT_EQ(expectedStable.ForListe()->AntallFor(), c.stableHoldsOats ? 2 : 1);
    start();  // the guaranty list's file, built from the collection by a first start
    ASSERT_TRUE(QFileInfo::exists(m_feeds + QStringLiteral("Garantie voeders.hvf")));
    const Snapshot before = ageAndSnapshot();

    auto reg = std::make_unique<ModelRegister>();
    StartLoading loader(*reg, m_messages);
    loader.feedSystem.guarantyName = QStringLiteral("Garantie voeders");
    loader.feedSystem.ForceNewGuarantyFeedlist = c.newGuaranty;
    loader.InitialiserMain2();
    EXPECT_TRUE(loader.Errors.isEmpty()) << qPrintable(loader.Errors.join(QLatin1Char('\n')));
    EXPECT_TRUE(m_messages.records.empty()) << qPrintable(m_messages.texts().join(QLatin1Char('|')));

    auto *winter = qobject_cast<TForListe *>(reg->LeverForlisteNode(QStringLiteral("Winter")));
    TStall *oost = reg->LeverStallNode(QStringLiteral("Oost"));
    ASSERT_TRUE(winter && oost);
    const bool listCorrected = c.newGuaranty && c.listHoldsOats;
    const bool stableCorrected = c.newGuaranty && c.stableHoldsOats;
    EXPECT_EQ(winter->FeedsPending(), !listCorrected);
    EXPECT_EQ(oost->ForListe()->FeedsPending(), !stableCorrected);

    QStringList expectedChanged;
    if (c.newGuaranty)
        expectedChanged << QStringLiteral("Garantie voeders.hvf");
    if (listCorrected)
        expectedChanged << QStringLiteral("Winter.hvf");
    if (stableCorrected)
        expectedChanged << QStringLiteral("Oost.hvs");
    QStringList changed = changedFiles(before, snapshot());
    changed.sort();
    expectedChanged.sort();
    EXPECT_EQ(changed, expectedChanged);

    const QString expectedFolder = test::testRoot() + QStringLiteral("/expected-%1/").arg(QLatin1String(c.name));
    ASSERT_TRUE(QDir().mkpath(expectedFolder));
    if (listCorrected) {
        expectedList.KorrigerAnalyser(*loader.Garantiforliste);
        ASSERT_TRUE(expectedList.writeToFile(expectedFolder + QStringLiteral("Winter.hvf")));
        EXPECT_EQ(test::readFileBytes(listFile), test::readFileBytes(expectedFolder + QStringLiteral("Winter.hvf")));
    }
    if (stableCorrected) {
        expectedStable.ForListe()->KorrigerAnalyser(*loader.Garantiforliste);
        expectedStable.ForListe()->SetEPString(expectedStable.ForListe()->GenerateEPString());
        ASSERT_TRUE(expectedStable.writeToFile(expectedFolder + QStringLiteral("Oost.hvs")));
        EXPECT_EQ(test::readFileBytes(stableFile), test::readFileBytes(expectedFolder + QStringLiteral("Oost.hvs")));
    }

    // Made later, the feeds are the file's, and a stable whose feeds were made for it counts
    // as unchanged (its window asks nothing), as does one edited and edited back.
    EXPECT_EQ(winter->AntallFor(), c.listHoldsOats ? 2 : 1);
    EXPECT_EQ(winter->GetFor(0)->Fornavn(), QStringLiteral("Haver"));
    EXPECT_EQ(oost->CheckSum(), oost->StartChecksum());
    ASSERT_EQ(oost->ForListe()->AntallFor(), c.stableHoldsOats ? 2 : 1);
    EXPECT_EQ(oost->ForListe()->GetFor(0)->Fornavn(), QStringLiteral("Hooi"));
    EXPECT_EQ(oost->CheckSum(), oost->StartChecksum());
    oost->ForListe()->GetFor(0)->SetPris(3.25);
    EXPECT_NE(oost->CheckSum(), oost->StartChecksum());
}

INSTANTIATE_TEST_SUITE_P(
    StartSteps, LazyStartFeedsTest,
    ::testing::Values(LazyStartCase{"OrdinaryStart", false, true, true},
                      LazyStartCase{"NewGuarantyNoFeedOfIt", true, false, false},
                      LazyStartCase{"NewGuarantyCorrectsTheFeedList", true, true, false},
                      LazyStartCase{"NewGuarantyCorrectsTheStable", true, false, true}),
    [](const ::testing::TestParamInfo<LazyStartCase> &info) { return std::string(info.param.name); });

// A stable edited while its feeds are still in its file, and a stable whose feed block does
// not read: the first counts as changed once its feeds are made; the second loads, its list
// tells why, and the stable is not written over its file.
TEST_F(StartLoadingTest, AStablesFeedsMadeLaterKeepItsEditsAndADamagedBlockIsKept)
{
    writeStable(QStringLiteral("Oost"), {QStringLiteral("Storm")});
    writeStable(QStringLiteral("West"), {QStringLiteral("Bles")});
    const QString westFile = m_save + QStringLiteral("West/West.hvs");
    QByteArray text = test::readFileBytes(westFile);
    ASSERT_TRUE(text.contains("    object TFor\r\n"));
    text.replace("    object TFor\r\n", "    object TFor\r\n      Fortype = 'hooi'\r\n");
    ASSERT_TRUE(test::writeFileBytes(westFile, text));
    const Snapshot before = ageAndSnapshot();

    StartLoading *loader = nullptr;
    const auto reg = start(&loader);
    EXPECT_TRUE(loader->Errors.isEmpty()) << qPrintable(loader->Errors.join(QLatin1Char('\n')));
    TStall *oost = reg->LeverStallNode(QStringLiteral("Oost"));
    TStall *west = reg->LeverStallNode(QStringLiteral("West"));
    ASSERT_TRUE(oost && west);
    ASSERT_TRUE(oost->ForListe()->FeedsPending());
    oost->SetStallEier(QStringLiteral("Anna"));
    ASSERT_EQ(oost->ForListe()->AntallFor(), 1);
    EXPECT_NE(oost->CheckSum(), oost->StartChecksum());
    oost->SetStallEier(QString());
    EXPECT_EQ(oost->CheckSum(), oost->StartChecksum()) << "an edit undone is no change";

    const Outcome feeds = west->ForListe()->FeedBlockRead();
    ASSERT_FALSE(feeds);
    EXPECT_TRUE(feeds.error().contains(westFile)) << qPrintable(feeds.error());
    const Outcome saved = west->LagreStallen();
    ASSERT_FALSE(saved);
    EXPECT_TRUE(saved.error().contains(westFile)) << qPrintable(saved.error());
    EXPECT_EQ(changedFiles(before, snapshot()), QStringList());
}

// ---- Model horses ----------------------------------------------------------------------------

TEST_F(StartLoadingTest, ModelHorsesCreatedTwiceGetNumberedNamesAndSurviveARestart)
{
    ModelRegister reg;
    const Reported<TStall *> made = OpprettModellhester(reg, nullptr);
    TStall *model = made.value;
    ASSERT_TRUE(model);
    EXPECT_TRUE(made.notices.isEmpty());
    EXPECT_EQ(model->stallNavn(), QStringLiteral("Model paardenstal1"));
    EXPECT_TRUE(model->ErModellHestStall());
    ASSERT_EQ(OpprettModellhester(reg, model).value, model);
    EXPECT_EQ(model->Hesteliste(),
              (QStringList{QStringLiteral("Jong paard_Model"), QStringLiteral("Onderhoud_Model"),
                           QStringLiteral("Werk_Model"), QStringLiteral("Drachtige merrie_Model"),
                           QStringLiteral("Lacterende merrie_Model"), QStringLiteral("Dekhengst_Model"),
                           QStringLiteral("Jong paard1_Model"), QStringLiteral("Onderhoud1_Model"),
                           QStringLiteral("Werk1_Model"), QStringLiteral("Drachtige merrie1_Model"),
                           QStringLiteral("Lacterende merrie1_Model"), QStringLiteral("Dekhengst1_Model")}));
    const THest *young = model->HestObjektFraNavn(QStringLiteral("Jong paard_Model"));
    ASSERT_EQ(young->VektListe()->count(), 2);
    EXPECT_EQ(young->VektListe()->GetVekt(0)->date(), young->Fodselsdato());
    EXPECT_DOUBLE_EQ(young->VektListe()->GetVekt(0)->Vekt(), 50);
    EXPECT_EQ(young->Fodselsdato(), m_clock.today().addMonths(-6));
    EXPECT_DOUBLE_EQ(model->HestObjektFraNavn(QStringLiteral("Werk_Model"))->TreningsMengde(), 0.5);

    // Each model horse computes a requirement under the shipped requirement list.
    RegisterBehovsListeClasses();
    GlobalBehovsListe().clear();
    EXPECT_TRUE(GlobalBehovsListe().LoadFromFile(QStringLiteral(HAVRION_SOURCE_DATA_DIR "/Resources/behovsliste.txt")));
    for (THest *horse : model->Hester()) {
        horse->Beregnbehov();
        horse->Beregnresultat();
        EXPECT_GT(horse->Behov()->GetAnalyse(0), 0) << horse->Navn().toStdString();
    }
    GlobalBehovsListe().clear();

    // A restart shows the same stable and horses, and adds nothing to the error list.
    StartLoading *loader = nullptr;
    const auto again = start(&loader);
    EXPECT_TRUE(loader->Errors.isEmpty());
    QStringList names = model->Hesteliste();
    names.sort();
    EXPECT_EQ(again->LeverHesteNavnListe(QStringLiteral("Model paardenstal1")), names) << "folders in name order";
    EXPECT_TRUE(again->ModellStallFinnes());
}

TEST_F(StartLoadingTest, ModelHorsesGoIntoTheSelectedOrdinaryStableOnceAModelStableExists)
{
    ModelRegister reg;
    ASSERT_TRUE(OpprettModellstall(reg));
    auto ordinary = std::make_unique<TStall>();
    ordinary->SetstallNavn(QStringLiteral("Oost"));
    TStall *oost = reg.AddStall(std::move(ordinary));
    EXPECT_EQ(OpprettModellhester(reg, oost).value, oost);
    EXPECT_EQ(oost->AntallHester(), 6);
    const Reported<TStall *> none = OpprettModellhester(reg, nullptr);
    EXPECT_EQ(none.value, nullptr);
    EXPECT_EQ(none.notices.texts(Notice::Kind::Information), QStringList{QStringLiteral("Selecteer model paardenstal")});
    EXPECT_EQ(none.notices.all().size(), 1);
    EXPECT_TRUE(m_messages.records.empty());
    const Result<TStall *> second = OpprettModellstall(reg);
    ASSERT_TRUE(second);
    EXPECT_EQ((*second)->stallNavn(), QStringLiteral("Model paardenstal2"));
}

// A model stable that cannot be saved is not kept; the maker gives the reason, the command
// that makes the model horses shows it before asking for a model stable.
TEST_F(StartLoadingTest, AModelStableThatCannotBeSavedGivesItsReasonToTheCommand)
{
    ASSERT_TRUE(test::writeFileBytes(m_save + QStringLiteral("Model paardenstal1"), "a file where the folder belongs"));
    ModelRegister reg;
    const Result<TStall *> made = OpprettModellstall(reg);
    EXPECT_FALSE(made);
    EXPECT_FALSE(made.error().isEmpty());
    EXPECT_TRUE(reg.Staller().isEmpty());
    EXPECT_TRUE(m_messages.records.empty());

    const Reported<TStall *> none = OpprettModellhester(reg, nullptr);
    EXPECT_EQ(none.value, nullptr);
    ASSERT_EQ(none.notices.all().size(), 2);
    EXPECT_EQ(none.notices.all().at(0).kind, Notice::Kind::Error);
    EXPECT_EQ(none.notices.all().at(0).text, made.error());
    EXPECT_EQ(none.notices.all().at(1).kind, Notice::Kind::Information);
    EXPECT_EQ(none.notices.all().at(1).text, QStringLiteral("Selecteer model paardenstal"));
    EXPECT_TRUE(m_messages.records.empty());
    QFile::remove(m_save + QStringLiteral("Model paardenstal1"));
}

TEST_F(StartLoadingTest, PregnantModelHorseStaysSixMonthsPregnantAMonthLater)
{
    {
        ModelRegister reg;
        ASSERT_TRUE(OpprettModellhester(reg, nullptr).value);
    }
    const QDate made = m_clock.today();
    const THest *before = nullptr;
    const qint64 pregnantDays = made.addMonths(-6).daysTo(made);
    const qint64 ageDays = made.addDays(-1825).daysTo(made);
    (void)before;

    m_clock.set(QDateTime(made.addMonths(1), QTime(8, 0)));
    const Snapshot aged = ageAndSnapshot();
    const auto reg = start();
    const THest *pregnant =
        reg->LeverHesteNode_prStall(QStringLiteral("Model paardenstal1"), QStringLiteral("Drachtige merrie_Model"));
    ASSERT_TRUE(pregnant);
    const QDate today = m_clock.today();
    EXPECT_EQ(pregnant->ParringsDato().daysTo(today), pregnantDays);
    EXPECT_EQ(pregnant->Fodselsdato().daysTo(today), ageDays);
    EXPECT_EQ(pregnant->InnPaStall(), today);
    const THest *lactating =
        reg->LeverHesteNode_prStall(QStringLiteral("Model paardenstal1"), QStringLiteral("Lacterende merrie_Model"));
    EXPECT_EQ(lactating->PartusDato().daysTo(today), pregnantDays);
    // The moved dates are saved by the start, so the next start finds them in the files.
    EXPECT_EQ(changedFiles(aged, snapshot()).size(), 6);
}

TEST_F(StartLoadingTest, DeleteModelHorsesOnlyEmptiesAModelStableAfterConfirmation)
{
    ModelRegister reg;
    TStall *model = OpprettModellhester(reg, nullptr).value;
    ASSERT_TRUE(model);
    auto ordinary = std::make_unique<TStall>();
    ordinary->SetstallNavn(QStringLiteral("Oost"));
    TStall *oost = reg.AddStall(std::move(ordinary));
    ASSERT_EQ(OpprettModellhester(reg, oost).value, oost);
    ASSERT_EQ(oost->AntallHester(), 6);

    // An ordinary stable, or none: the user is told instead of asked, and nothing goes.
    const Result<QString> ordinaryAsked = ModelHorsesDeleteQuestion(oost);
    EXPECT_FALSE(ordinaryAsked);
    EXPECT_TRUE(ordinaryAsked.error().contains(QStringLiteral("geen model paardenstal")));
    EXPECT_TRUE(SlettModellhester(*oost).isEmpty());
    EXPECT_EQ(oost->AntallHester(), 6);
    const Result<QString> noneAsked = ModelHorsesDeleteQuestion(nullptr);
    EXPECT_FALSE(noneAsked);
    EXPECT_EQ(noneAsked.error(), QStringLiteral("Selecteer model paardenstal"));

    // The model stable: the question names it; confirmed, its horses go.
    const Result<QString> asked = ModelHorsesDeleteQuestion(model);
    ASSERT_TRUE(asked);
    EXPECT_TRUE(asked->contains(model->stallNavn())) << asked->toStdString();
    EXPECT_EQ(model->AntallHester(), 6);
    EXPECT_TRUE(SlettModellhester(*model).isEmpty());
    EXPECT_EQ(model->AntallHester(), 0);
    EXPECT_FALSE(QFileInfo::exists(m_save + QStringLiteral("Model paardenstal1/Werk_Model")));
    EXPECT_TRUE(m_messages.records.empty());
}

// The guaranty list's feeds are read when the list is first used; feeds that then do not
// read are built again from the collection, written to the file, and the user is told.
TEST_F(StartLoadingTest, GuarantyFeedsAreReadWhenFirstUsed)
{
    ASSERT_NO_FATAL_FAILURE(writeCollectionOfOne(QStringLiteral("Hooi"), TFeedType::hay, 88));
    const QString guarantyFile = m_feeds + QStringLiteral("Garantie voeders.hvf");
    StartLoading *loader = nullptr;
    start(&loader);
    ASSERT_TRUE(QFileInfo::exists(guarantyFile));
    {
        const auto reg = start(&loader);
        TForListe *guaranty = loader->Garantiforliste;
        ASSERT_TRUE(guaranty);
        EXPECT_EQ(guaranty->ForlisteNavn(), QStringLiteral("Garantie voeders"));
        EXPECT_TRUE(guaranty->ErGarantiForliste());
        EXPECT_TRUE(guaranty->FeedsPending());
        const TFeedList &keyed = guaranty->FeedList();
        EXPECT_FALSE(guaranty->FeedsPending());
        ASSERT_EQ(guaranty->AntallFor(), 1);
        EXPECT_EQ(guaranty->GetFor(0)->Fornavn(), QStringLiteral("Hooi"));
        EXPECT_TRUE(keyed.HasFeed(guaranty->GetFor(0)->VendrelID()))
            << "the keyed list is made when the feeds are read";
    }
    QByteArray text = test::readFileBytes(guarantyFile);
    ASSERT_TRUE(text.contains("  object TFor\r\n"));
    text.replace("  object TFor\r\n", "  object TFor\r\n    Fortype = 'hooi'\r\n");
    ASSERT_TRUE(test::writeFileBytes(guarantyFile, text));
    const auto reg = start(&loader);
    TForListe *guaranty = loader->Garantiforliste;
    ASSERT_TRUE(guaranty);
    EXPECT_TRUE(loader->Errors.isEmpty()) << qPrintable(loader->Errors.join(QLatin1Char('\n')));
    const qsizetype told = m_messages.texts().size();
    ASSERT_EQ(guaranty->AntallFor(), 1);
    EXPECT_EQ(guaranty->GetFor(0)->Fornavn(), QStringLiteral("Hooi"));
    ASSERT_EQ(m_messages.texts().size(), told + 1);
    EXPECT_TRUE(m_messages.texts().last().contains(guarantyFile)) << qPrintable(m_messages.texts().last());
    TForListe again;
    ASSERT_TRUE(again.LoadFromFile(guarantyFile));
    EXPECT_EQ(again.AntallFor(), 1);
}

// The main window's line about the guaranty list shows its change date as every shown date
// is shown: no month name of the locale in the Dutch window (the C locale's short date is
// "d MMM yyyy").
TEST(FeedlistInfoText, ShowsTheChangeDateAsTheProgramShowsDates)
{
    for (const char *name : {"C", "nl_NL", "en_GB"}) {
        const test::LocaleScope locale{QLocale(QString::fromLatin1(name))};
        TForListe list;
        list.SetForlisteNavn(QStringLiteral("Garantie"));
        list.SetEndretDato(QDateTime(QDate(2026, 12, 15), QTime(9, 5, 7)));
        const QStringList lines = FeedlistInfoText(&list).split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 3) << name;
        EXPECT_EQ(lines[0], QStringLiteral("Garantie"));
        EXPECT_TRUE(lines[2].startsWith(ShownDate(QDate(2026, 12, 15)) + QLatin1Char(' '))) << name << ": " << lines[2].toStdString();
        EXPECT_FALSE(lines[2].contains(QStringLiteral("Dec"))) << name;
        EXPECT_TRUE(lines[2].contains(QStringLiteral("09:05:07"))) << name;
    }
    EXPECT_TRUE(FeedlistInfoText(nullptr).isEmpty());
}

}  // namespace
}  // namespace havrion
