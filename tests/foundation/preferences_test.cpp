#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaProperty>

#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "platform/knownfolders.h"
#include "support/localescope.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
        QFile::remove(TPreferences::PreferenceFileName());
        TPreferences::SetRootFolder(QString());
        TPreferences::SetMainWindowGeometrySource(nullptr);
    }
    void TearDown() override
    {
        if (HasPreferences()) {
            DestroyPreferences();
        }
        TPreferences::SetMainWindowGeometrySource(nullptr);
    }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    test::ScriptedMessages messages;
};

TEST_F(PreferencesTest, FirstRunHasTheDefaults)
{
    TPreferences &p = *CreatePreferences();
    EXPECT_FALSE(p.FileExistedAtStart());
    EXPECT_EQ(p.ActiveSaveDirectory(), TPreferences::UserMyDocumentsFolder() + "Save/");
    EXPECT_TRUE(QFileInfo(p.ActiveSaveDirectory()).isDir());
    EXPECT_TRUE(p.ShowWelcomeScreen());
    EXPECT_EQ(p.ForwardReportingDays(), 7);
    EXPECT_EQ(p.GSpraakNr(), 31);
    EXPECT_EQ(p.GarantiForlisteFilnavn(), "Garantie voeders.hvf");
    for (int i = 0; i < kStandardNutrientCount; ++i)
        EXPECT_TRUE(nationalTables().UseNutrientInRation[size_t(i)] && nationalTables().UseNutrientColumn[size_t(i)])
            << i;
    for (bool extra : nationalTables().UseExtraNutrient)
        EXPECT_FALSE(extra);
    // The register comes from the national file: six lines, one a treatment type.
    ASSERT_EQ(p.TreatmentRegister().size(), 6);
    QStringList names, comments;
    p.GetTreatmentNames(2, names, comments);
    EXPECT_TRUE(names.contains("Tetanus"));
    EXPECT_EQ(names.size(), comments.size());
    EXPECT_TRUE(messages.records.empty());
    EXPECT_TRUE(p.startWarnings().isEmpty());
    EXPECT_EQ(&preferences(), &p);
}

// The session state a new settings object starts with; none of it reaches the file.
TEST_F(PreferencesTest, SessionStateStartsEmptyAndOffWithTheLocalesLongDateMask)
{
    const test::LocaleScope dutch(QLocale(QStringLiteral("nl_NL")));
    TPreferences &p = *CreatePreferences();
    EXPECT_TRUE(p.GSpraak.isEmpty());
    EXPECT_EQ(p.DatoMaske, QStringLiteral("dddd d MMMM yyyy"));
    EXPECT_TRUE(p.Produksjonsdato.isEmpty());
    for (const bool *flag :
         {&p.VilSeForplan, &p.GiAutoForForslag, &p.BrukMinimalGrovformengde, &p.TillatHesteForFordeling,
          &p.SkrivForplanForklaring, &p.SkrivForAnalyserogForplan, &p.SkrivNaringsstoffGrafikk})
        EXPECT_FALSE(*flag);
    EXPECT_EQ(p.rgrNutrientsHuskItemIndex, 0);

    p.GSpraak = QStringLiteral("Nederlands");
    p.Produksjonsdato = QStringLiteral("01/02/2026");
    p.SkrivNaringsstoffGrafikk = true;
    p.rgrNutrientsHuskItemIndex = 2;
    const QString file = QDir(test::testRoot()).filePath("session.pref");
    ASSERT_TRUE(p.WriteToFile(file));
    QFile stored(file);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray text = stored.readAll();
    for (const char *name :
         {"GSpraak ", "DatoMaske", "Produksjonsdato", "SkrivNaringsstoffGrafikk", "rgrNutrientsHuskItemIndex"})
        EXPECT_FALSE(text.contains(name)) << name;
    // Back to the values of a new object.
    p.SetDefaults();
    EXPECT_TRUE(p.GSpraak.isEmpty());
    EXPECT_FALSE(p.SkrivNaringsstoffGrafikk);
    EXPECT_EQ(p.rgrNutrientsHuskItemIndex, 0);
}

TEST_F(PreferencesTest, RoundTripKeepsEveryPublishedProperty)
{
    TPreferences written;
    // Change every published property from its default.
    const QMetaObject *meta = written.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty prop = meta->property(i);
        const QString name = QString::fromLatin1(prop.name());
        QVariant value;
        switch (prop.metaType().id()) {
        case QMetaType::QString: value = name + QString::fromUtf8(" wärde 'x'"); break;
        case QMetaType::QStringList: value = QStringList{name + " 1", QString(), name + " 3"}; break;
        case QMetaType::Int: value = prop.read(&written).toInt() + 17 + i; break;
        case QMetaType::Bool: value = !prop.read(&written).toBool(); break;
        case QMetaType::QDate: value = QDate(2024, 2, 29); break;
        default: ASSERT_TRUE(prop.isEnumType()) << prop.name(); value = int(TPreferences::wsMaximized);
        }
        ASSERT_TRUE(prop.write(&written, value)) << prop.name();
        ASSERT_NE(prop.read(&written), TPreferences().property(prop.name())) << prop.name();
    }
    nationalTables().UseNutrientInRation.fill(false);
    nationalTables().UseNutrientInRation[4] = true;
    nationalTables().UseNutrientColumn[23] = false;
    nationalTables().UseExtraNutrient[8] = true;
    const QString file = QDir(test::testRoot()).filePath("round.pref");
    EXPECT_TRUE(written.WriteToFile(file));

    SetUp();  // fresh tables: flags back to their defaults
    TPreferences read;
    EXPECT_TRUE(read.Loadfromfile(file));
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty prop = meta->property(i);
        EXPECT_EQ(prop.read(&read), prop.read(&written)) << prop.name();
    }
    // The nutrient lists are rebuilt from the flags at saving.
    EXPECT_EQ(read.UseNutrientsList().size(), 24);
    EXPECT_EQ(read.UseNutrientsList()[0], "Energie:False");
    EXPECT_EQ(read.UseExtraNutrientsList()[2], "Zetmel:False");
    EXPECT_FALSE(nationalTables().UseNutrientInRation[0]);
    EXPECT_TRUE(nationalTables().UseNutrientInRation[4]);
    EXPECT_FALSE(nationalTables().UseNutrientColumn[23]);
    EXPECT_TRUE(nationalTables().UseExtraNutrient[8]);
    EXPECT_FALSE(nationalTables().UseExtraNutrient[7]);
}

TEST_F(PreferencesTest, StoredListsSetTheNutrientFlags)
{
    writeFile(TPreferences::PreferenceFileName(),
              "object TPreferences\r\n"
              "  UseNutrientsList.Strings = (\r\n    'Energie:False'\r\n    'Eiwit:maybe'\r\n    'x:True')\r\n"
              "  UseExtraNutrientsList.Strings = (\r\n    'Biotine:True')\r\n"
              "  MainFormHeight = 700\r\n"
              "end\r\n");
    TPreferences &p = *CreatePreferences();
    EXPECT_TRUE(p.FileExistedAtStart());
    EXPECT_EQ(p.MainFormHeight(), 700);
    EXPECT_FALSE(nationalTables().UseNutrientInRation[0]);
    EXPECT_FALSE(nationalTables().UseNutrientInRation[1]);  // no "True" anywhere counts as off
    EXPECT_TRUE(nationalTables().UseNutrientInRation[2]);
    EXPECT_TRUE(nationalTables().UseNutrientInRation[3]);  // beyond the stored lines: the default
    EXPECT_TRUE(nationalTables().UseExtraNutrient[0]);
    EXPECT_TRUE(messages.records.empty());
}

TEST_F(PreferencesTest, UnreadableFileLeavesDefaultsAndIsKeptAside)
{
    const QString file = TPreferences::PreferenceFileName();
    const QByteArray broken = "object TPreferences\r\n  ShopName = 'Stal'\r\n  NoSuchProperty = 1\r\nend\r\n";
    writeFile(file, broken);
    TPreferences &p = *CreatePreferences();
    EXPECT_TRUE(p.ShopName().isEmpty());  // nothing of the broken file stays
    EXPECT_TRUE(p.ShowWelcomeScreen());
    EXPECT_FALSE(p.ActiveSaveDirectory().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(file));
    QFile aside(file + ".unreadable");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), broken);
    // The start of the preferences shows nothing: the program's start shows the warning.
    EXPECT_TRUE(messages.records.empty());
    const QStringList warnings = p.startWarnings();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains("NoSuchProperty"));
    EXPECT_TRUE(warnings[0].contains(file + ".unreadable"));

    // The program then ends normally and writes a sound file in its place.
    DestroyPreferences();
    TPreferences reread;
    EXPECT_TRUE(reread.Loadfromfile(file));
    EXPECT_TRUE(reread.ShowWelcomeScreen());
}

TEST_F(PreferencesTest, MissingTreatmentRegisterWarnsAndGivesSixEmptyLines)
{
    nationalTables().iniGSpraaknr = 99;
    TPreferences &p = *CreatePreferences();
    EXPECT_EQ(p.TreatmentRegister(), QStringList(6, "%#"));
    EXPECT_TRUE(messages.records.empty());
    const QStringList warnings = p.startWarnings();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings[0], "Bestand niet gevonden\r" + TPreferences::ResourcesDirectory() +
                               "treatmentregister99.txt\rInformatie van behandeling ontbrekende ");
}

TEST_F(PreferencesTest, TreatmentNamesSplitTheRegisterLine)
{
    TPreferences p;
    p.SetTreatmentRegister(QStringList{"A%B#C%#", "", "Only%text", "X#Y%Z#"});
    struct Case {
        int type;
        QStringList names, comments;
    };
    const Case cases[] = {
        {0, {"A", "C"}, {"B", ""}}, {1, {""}, {""}}, {2, {""}, {""}},  // a line without "#"
        {3, {"X", "Y"}, {"", "Z"}}, {9, {""}, {""}},
    };
    for (const Case &c : cases) {
        QStringList names{"kept"}, comments{"kept"};
        p.GetTreatmentNames(c.type, names, comments);
        EXPECT_EQ(names, QStringList{"kept"} + c.names) << c.type;
        EXPECT_EQ(comments, QStringList{"kept"} + c.comments) << c.type;
    }
}

TEST_F(PreferencesTest, FoldersAndFilesFollowTheSettings)
{
    TPreferences p;
    const QString data = QDir(test::testRoot()).filePath("Data") + "/";
    p.SetActiveSaveDirectory(data);
    p.SetGSpraakNr(47);
    EXPECT_EQ(p.FeedsDirectory(), data + "Feeds/47/");
    EXPECT_TRUE(QFileInfo(data + "Feeds/47").isDir());
    p.SetActiveSaveDirectory(QDir(test::testRoot()).filePath("NoSlash"));
    EXPECT_EQ(p.FeedsDirectory(), p.ActiveSaveDirectory() + "/Feeds/47/");

    const QString root = QDir(test::testRoot()).filePath("relocated") + "/";
    TPreferences::SetRootFolder(root);
    EXPECT_EQ(TPreferences::PreferenceFileName(), root + "havrion.pref");
    EXPECT_EQ(p.DefaultSaveDirectory(), root + "Save/");
    EXPECT_EQ(p.TempTreatmentHTMLFile(), root + "temp/htmltreatments.htm");
    EXPECT_TRUE(QFileInfo(root + "temp").isDir());
    EXPECT_EQ(p.DefaultBackupDirectory(), root + "Havrion_Backup/");
    TPreferences::SetRootFolder(QString());

    p.SetGSpraakNr(31);
    EXPECT_EQ(p.FeedHelpFileName(), dataFolderPath() + "Resources/fpinf31.txt");
    EXPECT_TRUE(QFileInfo::exists(p.FeedHelpFileName()));
    EXPECT_EQ(p.TreatmentsRegisterFileName(), dataFolderPath() + "Resources/treatmentregister31.txt");
    EXPECT_EQ(TPreferences::EnergyProteinListPath(), dataFolderPath() + "Resources/EPListe.hve");
    EXPECT_EQ(TPreferences::Logosdirectory(), dataFolderPath() + "Images/logos/");
    p.SetGarantiForlisteFilnavn("Garantie voeders.hvf");
    p.SetActiveSaveDirectory(data);
    EXPECT_EQ(p.GuarantyFeedFile(), data + "Feeds/31/Garantie voeders.hvf");
    EXPECT_TRUE(p.NationalWebPage().endsWith("index.php/nl/"));
}

TEST_F(PreferencesTest, SavingTakesTheWindowSizeAndEndingWritesTheFile)
{
    TPreferences::SetMainWindowGeometrySource([](TPreferences::WindowGeometry &g) {
        g.height = 640;
        g.width = 1000;
        g.state = TPreferences::wsMaximized;
        return true;
    });
    CreatePreferences()->SetShopName("Ruiterwinkel");
    DestroyPreferences();
    TPreferences read;
    EXPECT_TRUE(read.Loadfromfile(TPreferences::PreferenceFileName()));
    EXPECT_EQ(read.ShopName(), "Ruiterwinkel");
    EXPECT_EQ(read.MainFormHeight(), 640);
    EXPECT_EQ(read.MainFormWidth(), 1000);
    EXPECT_EQ(read.MainFormWindowState(), TPreferences::wsMaximized);
}

TEST_F(PreferencesTest, ClosingGivesTheReasonTheFileWasNotWrittenAndShowsNothing)
{
    CreatePreferences()->SetShopName("Ruiterwinkel");
    const QString file = TPreferences::PreferenceFileName();
    ASSERT_TRUE(QDir().mkpath(file));  // a folder where the file belongs
    const Outcome closed = ClosePreferences();
    QDir(file).removeRecursively();
    EXPECT_FALSE(closed);
    EXPECT_FALSE(closed.error().isEmpty());
    EXPECT_FALSE(HasPreferences());
    EXPECT_TRUE(messages.records.empty());

    CreatePreferences()->SetShopName("Ruiterwinkel");
    EXPECT_TRUE(ClosePreferences());
    TPreferences read;
    EXPECT_TRUE(read.Loadfromfile(file));
    EXPECT_EQ(read.ShopName(), "Ruiterwinkel");
}

TEST_F(PreferencesTest, ABackupFolderThatCannotBeMadeGivesItsReasonAndStillItsPath)
{
    TPreferences p;
    const QString root = QDir(test::testRoot()).filePath("quietf7-backup-blocked") + "/";
    writeFile(root + "Havrion_Backup", "a file where the folder belongs");
    TPreferences::SetRootFolder(root);
    const Outcome made = p.CreateDefaultBackupDirectory();
    EXPECT_EQ(p.DefaultBackupDirectory(), root + "Havrion_Backup/");
    TPreferences::SetRootFolder(QString());
    EXPECT_FALSE(made);
    EXPECT_TRUE(made.error().endsWith(root + "Havrion_Backup/")) << made.error().toStdString();
    EXPECT_TRUE(messages.records.empty());
}

TEST_F(PreferencesTest, OrdinalsAreAlwaysWrittenAndEmptyTextsLeftOut)
{
    TPreferences p;
    const QString file = QDir(test::testRoot()).filePath("defaults.pref");
    EXPECT_TRUE(p.WriteToFile(file));
    QStringList lines;
    ASSERT_TRUE(LoadTextLines(file, lines));
    EXPECT_EQ(lines.first(), "object TPreferences");
    const QString text = lines.join('\n');
    for (const char *always :
         {"MainFormWindowState = wsNormal", "ShowWelcomeScreen = True", "NutrientErrorsInPrint = False",
          "ForwardReportingDays = 7", "LoadLogoInReportsFromServer = False", "UseNutrientsList.Strings = ("})
        EXPECT_TRUE(text.contains(always)) << always;
    for (const char *never : {"FirmaNavn", "ShopName", "OpenSourceLastDownloadDate", "TreatmentRegister"})
        EXPECT_FALSE(text.contains(never)) << never;
    // Ordinals in the order of the file.
    EXPECT_LT(text.indexOf("MainFormWindowState"), text.indexOf("MainFormHeight"));
    EXPECT_LT(text.indexOf("ShowPercentageDeviationInRation"), text.indexOf("DisableFeedUpdateFromVendrel"));
}

// A settings object made anywhere (a view's own, the defaults reached without the program's
// settings) is no settings applied: the user's nutrient choice stays in force.
struct DefaultSettingsWay {
    const char *name;
    void (*make)();
};

void PrintTo(const DefaultSettingsWay &way, std::ostream *out) { *out << way.name; }

class PreferencesUserChoiceTest : public PreferencesTest, public ::testing::WithParamInterface<DefaultSettingsWay> {};

TEST_P(PreferencesUserChoiceTest, AMadeSettingsObjectLeavesTheUserNutrientChoiceInForce)
{
    CreatePreferences();
    nationalTables().UseExtraNutrient[1] = true;
    nationalTables().UseExtraNutrient[4] = true;
    nationalTables().UseNutrientInRation[2] = false;
    nationalTables().UseNutrientColumn[5] = false;
    GetParam().make();
    EXPECT_TRUE(nationalTables().UseExtraNutrient[1]);
    EXPECT_TRUE(nationalTables().UseExtraNutrient[4]);
    EXPECT_FALSE(nationalTables().UseExtraNutrient[0]);
    EXPECT_FALSE(nationalTables().UseNutrientInRation[2]);
    EXPECT_FALSE(nationalTables().UseNutrientColumn[5]);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PreferencesUserChoiceTest,
    ::testing::Values(DefaultSettingsWay{"OwnObject",
                                         [] {
                                             const TPreferences own;
                                             EXPECT_EQ(own.ForwardReportingDays(), 7);
                                         }},
                      DefaultSettingsWay{"OwnedByAnotherObject",
                                         [] {
                                             QObject owner;
                                             new TPreferences(&owner);
                                         }},
                      DefaultSettingsWay{"DefaultsWithoutTheProgramSettings",
                                         [] {
                                             DestroyPreferences();
                                             EXPECT_EQ(preferencesOrDefaults().ForwardReportingDays(), 7);
                                         }}),
    [](const ::testing::TestParamInfo<DefaultSettingsWay> &info) { return std::string(info.param.name); });

// Settings applied to the program put their flags into force: a reset to the defaults.
TEST_F(PreferencesTest, ResetToTheDefaultsPutsTheDefaultNutrientFlagsIntoForce)
{
    TPreferences &p = *CreatePreferences();
    nationalTables().UseExtraNutrient[1] = true;
    nationalTables().UseNutrientInRation[2] = false;
    p.SetDefaults();
    EXPECT_FALSE(nationalTables().UseExtraNutrient[1]);
    EXPECT_TRUE(nationalTables().UseNutrientInRation[2]);
}

}  // namespace
}  // namespace havrion
