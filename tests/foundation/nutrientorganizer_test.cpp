#include <gtest/gtest.h>

#include <optional>

#include <QDir>
#include <QFile>
#include <set>

#include "foundation/nutrientorganizer.h"
#include "foundation/oldanalysesupport.h"
#include "support/addressspacelimit.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

const char *const SampleXml = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<NutrientOrganizer>
  <NutrientSchemas>
    <NutrientSchema Name="AllNutrients">
      <NutrientGroup Name="Minerals">
        <Nutrient Value="Calcium"/>
        <Nutrient Value="Biotin"/>
      </NutrientGroup>
      <NutrientGroup Name="Energy">
        <Nutrient Value="Energy"/>
        <Nutrient Value="Unknown"/>
      </NutrientGroup>
    </NutrientSchema>
    <NutrientSchema Name="Short">
      <NutrientGroup Name="One"><Nutrient Value="Energy"/></NutrientGroup>
    </NutrientSchema>
  </NutrientSchemas>
  <NutrientInfo>
    <NutrientElement Name="Energy" Unit="MJ" Decimals="1"/>
    <NutrientElement Name="Calcium" Unit="g" Decimals="2"/>
    <NutrientElement Name="Calcium" Unit="mg" Decimals="4"/>
    <NutrientElement Name="Biotin" Unit="mg &amp; &lt;more&gt;" Decimals="3"/>
  </NutrientInfo>
  <NutrientNames>
    <Country CountryCode="31">
      <Name Global="Energy" Value="Energie"/>
      <Name Global="Calcium" Value="Calcium (Ca)"/>
    </Country>
    <Country CountryCode="44">
      <Name Global="Energy" Value="Energy"/>
    </Country>
  </NutrientNames>
</NutrientOrganizer>
)xml";

QString writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(test::testRoot()).filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class NutrientOrganizerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = writeFile(QStringLiteral("sample.xml"), SampleXml);
        ASSERT_TRUE(organizer.LoadfromXMLFile(path));
        organizer.NutrientSchemas.FActiveSchema = QStringLiteral("AllNutrients");
    }

    test::ScriptedMessages messages;
    TNutrientOrganizer organizer;
    QString path;
};

}  // namespace

TEST_F(NutrientOrganizerTest, LoadsElementsFirstDefinitionWinning)
{
    EXPECT_TRUE(messages.records.empty());
    EXPECT_EQ(organizer.NutrientInformation.names(), (QStringList{"Energy", "Calcium", "Biotin"}));
    EXPECT_EQ(organizer.GetUnit(QStringLiteral("Calcium")), QStringLiteral("g"));
    EXPECT_EQ(organizer.GetDec(QStringLiteral("Calcium")), 2);
    EXPECT_EQ(organizer.GetUnit(QStringLiteral("Biotin")), QStringLiteral("mg & <more>"));
    EXPECT_TRUE(organizer.HasNutrientElement(QStringLiteral("Energy")));
    EXPECT_FALSE(organizer.HasNutrientElement(QStringLiteral("energy")));
    EXPECT_THROW(organizer.GetUnit(QStringLiteral("Unknown")), LookupError);
    EXPECT_THROW(organizer.GetDec(QStringLiteral("Unknown")), LookupError);

    std::set<int> ids;
    for (const QString &name : organizer.NutrientInformation.names()) {
        const int id = organizer.NutrientInformation.GetInternalId(name);
        EXPECT_GE(id, 0);
        EXPECT_LT(id, TNutrientInfo::KeySpace);
        EXPECT_EQ(organizer.NutrientInformation.GetDisplayName(id), name);
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_THROW(organizer.NutrientInformation.GetInternalId(QStringLiteral("Unknown")), LookupError);
}

TEST_F(NutrientOrganizerTest, DisplayNamesFollowTheActiveCountry)
{
    struct Case {
        int country;
        const char *name;
        const char *expected;
    };
    const Case cases[] = {
        {31, "Energy", "Energie"},
        {31, "Biotin", "Biotin"},    // table without the name: the global name
        {31, "Unknown", "Unknown"},  // also for an undefined name
        {46, "Calcium", "Calcium"},  // no table: the element's base name
        {46, "Unknown", "Unknown has no Nutrient Element"},
    };
    for (const Case &c : cases) {
        organizer.SetActiveCountry(c.country);
        EXPECT_EQ(organizer.GetName(QString::fromLatin1(c.name)), QString::fromLatin1(c.expected))
            << c.country << " " << c.name;
    }
    EXPECT_TRUE(organizer.NutrientInformation.HasCountryInfo(44));
    EXPECT_FALSE(organizer.NutrientInformation.HasCountryInfo(46));
}

TEST_F(NutrientOrganizerTest, SequencesFollowFileOrder)
{
    QStringList sequence;
    organizer.GetNutrientSequence(sequence);
    EXPECT_EQ(sequence, (QStringList{"Calcium", "Biotin", "Energy", "Unknown"}));

    organizer.SetActiveCountry(31);
    QStringList names{QStringLiteral("kept")};
    organizer.GetNutrientSequenceForActiveCountry(names);
    EXPECT_EQ(names, (QStringList{"kept", "Calcium (Ca)", "Biotin", "Energie", "Unknown"}));

    QStringList xml;
    organizer.NutrientSchemas.FActiveSchema = QStringLiteral("Short");
    organizer.GetNutrientSequenceAsXML(xml);
    EXPECT_EQ(xml, (QStringList{"<NutrientSchema Name=\"Short\">", "  <NutrientGroup Name=\"One\">",
                                "    <Nutrient Value=\"Energy\"/>", "  </NutrientGroup>", "</NutrientSchema>"}));

    const TNutrientSchema *all = organizer.NutrientSchemas.GetNutrientSchema(QStringLiteral("AllNutrients"));
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all->count(), 2);
    EXPECT_TRUE(all->HasGroup(QStringLiteral("Energy")));
    EXPECT_EQ(all->GetGroup(QStringLiteral("Minerals"))->GetNutrient(1), QStringLiteral("Biotin"));
    EXPECT_EQ(all->GetGroup(QStringLiteral("Minerals"))->GetNutrient(7), QString());

    QStringList everything;
    organizer.NutrientSchemas.GetNutrientSequence(everything);
    EXPECT_EQ(everything.size(), 5);

    organizer.NutrientSchemas.FActiveSchema = QStringLiteral("AllNutrients");
    EXPECT_TRUE(organizer.HasActiveSchema());
    organizer.NutrientSchemas.FActiveSchema = QStringLiteral("Missing");
    EXPECT_FALSE(organizer.HasActiveSchema());
    QStringList none;
    EXPECT_THROW(organizer.GetNutrientSequence(none), LookupError);
    EXPECT_THROW(organizer.GetNutrientSequenceAsXML(none), LookupError);
    EXPECT_THROW(organizer.GetNutrientSequenceForActiveCountry(none), LookupError);
}

TEST_F(NutrientOrganizerTest, SaveAndLoadRoundTripGivesTheSameTextAndFreshIdentifiers)
{
    const QString saved = QDir(test::testRoot()).filePath(QStringLiteral("saved.xml"));
    ASSERT_TRUE(organizer.SaveToXMLFile(saved));
    const QByteArray bytes = readFile(saved);
    EXPECT_FALSE(bytes.startsWith("<?xml"));
    EXPECT_TRUE(bytes.startsWith("<NutrientOrganizer>\r\n  <NutrientInfo>\r\n"));
    EXPECT_TRUE(
        bytes.contains("    <NutrientElement Name=\"Biotin\" Unit=\"mg &amp; &lt;more&gt;\" Decimals=\"3\"/>\r\n"));
    EXPECT_TRUE(
        bytes.contains("    <Country CountryCode=\"31\">\r\n      <Name Global=\"Energy\" Value=\"Energie\"/>"));
    EXPECT_TRUE(bytes.contains("  </NutrientNames>\r\n\r\n  <NutrientSchemas>\r\n"));
    EXPECT_TRUE(bytes.endsWith("  </NutrientSchemas>\r\n</NutrientOrganizer>\r\n"));

    TNutrientOrganizer again;
    ASSERT_TRUE(again.LoadfromXMLFile(saved));
    EXPECT_EQ(again.toXmlBytes(), bytes);
    EXPECT_EQ(again.GetUnit(QStringLiteral("Biotin")), QStringLiteral("mg & <more>"));
    again.SetActiveCountry(31);
    EXPECT_EQ(again.GetName(QStringLiteral("Calcium")), QStringLiteral("Calcium (Ca)"));
}

TEST_F(NutrientOrganizerTest, AFileThatCannotBeWrittenGivesTheReason)
{
    test::ScriptedMessages messages;
    // A folder in the file's place: the writer cannot replace it.
    const QString blocked = QDir(test::testRoot()).filePath(QStringLiteral("blocked-organizer.xml"));
    ASSERT_TRUE(QDir().mkpath(blocked));
    const Outcome saved = organizer.SaveToXMLFile(blocked);
    QDir(blocked).removeRecursively();
    EXPECT_FALSE(saved);
    EXPECT_TRUE(
        saved.error().startsWith(QStringLiteral("Kan bestand \"") + blocked + QStringLiteral("\" niet schrijven. ")))
        << saved.error().toStdString();
    EXPECT_TRUE(messages.records.empty());
}

TEST(NutrientOrganizer, FilesThatAreNotOrganizerFilesLoadNothingAndGiveTheReason)
{
    test::ScriptedMessages messages;
    struct Case {
        const char *file;
        QByteArray bytes;
        const char *extra;  // expected beginning of the second message line, or empty
    };
    const Case cases[] = {
        {"wrongroot.xml", "<Organizer><NutrientInfo/></Organizer>", ""},
        {"broken.xml", "<NutrientOrganizer><NutrientInfo>", "regel "},
        {"empty.xml", "", "regel "},
    };
    for (const Case &c : cases) {
        messages.records.clear();
        TNutrientOrganizer organizer;
        const QString path = writeFile(QString::fromLatin1(c.file), c.bytes);
        const Result<QStringList> loaded = organizer.LoadfromXMLFile(path);
        EXPECT_FALSE(loaded);
        const QStringList lines = loaded.error().split(QLatin1Char('\n'));
        EXPECT_EQ(lines.first(), path + QStringLiteral(": Not valid NutrientOrganizer-file"));
        if (*c.extra) {
            EXPECT_TRUE(lines.value(1).startsWith(QLatin1String(c.extra))) << c.file;
        } else {
            EXPECT_EQ(lines.size(), 1);
        }
        EXPECT_EQ(organizer.NutrientInformation.count(), 0);
    }
    TNutrientOrganizer organizer;
    const QString absent = QDir(test::testRoot()).filePath(QStringLiteral("absent.xml"));
    const Result<QStringList> loaded = organizer.LoadfromXMLFile(absent);
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(loaded.error().startsWith(absent + QStringLiteral(": Not valid NutrientOrganizer-file")));
    EXPECT_TRUE(messages.records.empty());
}

TEST(NutrientOrganizer, MissingSectionsAreGivenBackAndTheOthersLoad)
{
    test::ScriptedMessages messages;
    TNutrientOrganizer organizer;
    const QString path =
        writeFile(QStringLiteral("partial.xml"), "<NutrientOrganizer><NutrientInfo>"
                                                 "<NutrientElement Name=\"Fat\" Unit=\"g\" Decimals=\"1\"/>"
                                                 "</NutrientInfo></NutrientOrganizer>");
    const Result<QStringList> loaded = organizer.LoadfromXMLFile(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded.value(), (QStringList{"NutrientNames Missing", "NutrientSchemas Missing"}));
    EXPECT_TRUE(messages.records.empty());
    EXPECT_EQ(organizer.GetDec(QStringLiteral("Fat")), 1);
    EXPECT_EQ(organizer.NutrientSchemas.count(), 0);
}

TEST(NutrientOrganizer, BadNumbersAndDuplicateKeysStopTheLoad)
{
    test::ScriptedMessages messages;
    const char *const bad[] = {
        "<NutrientOrganizer><NutrientInfo><NutrientElement Name=\"A\" Unit=\"g\" Decimals=\"two\"/>"
        "</NutrientInfo></NutrientOrganizer>",
        "<NutrientOrganizer><NutrientInfo/><NutrientNames><Country CountryCode=\"x31\"/>"
        "</NutrientNames></NutrientOrganizer>",
        "<NutrientOrganizer><NutrientInfo/><NutrientNames><Country CountryCode=\"31\"/>"
        "<Country CountryCode=\"31\"/></NutrientNames></NutrientOrganizer>",
        "<NutrientOrganizer><NutrientInfo/><NutrientNames><Country CountryCode=\"31\">"
        "<Name Global=\"A\" Value=\"a\"/><Name Global=\"A\" "
        "Value=\"b\"/></Country></NutrientNames></NutrientOrganizer>",
        "<NutrientOrganizer><NutrientInfo/><NutrientNames/><NutrientSchemas><NutrientSchema Name=\"S\"/>"
        "<NutrientSchema Name=\"S\"/></NutrientSchemas></NutrientOrganizer>",
    };
    for (const char *xml : bad) {
        TNutrientOrganizer organizer;
        const QString path = writeFile(QStringLiteral("bad.xml"), xml);
        EXPECT_THROW(static_cast<void>(organizer.LoadfromXMLFile(path)), ConversionError) << xml;
    }
    // What was read before the error stays.
    TNutrientOrganizer organizer;
    const QString path = writeFile(QStringLiteral("bad.xml"), bad[2]);
    EXPECT_THROW(static_cast<void>(organizer.LoadfromXMLFile(path)), ConversionError);
    EXPECT_TRUE(organizer.NutrientInformation.HasCountryInfo(31));
}

TEST(NutrientOrganizer, StandAloneSectionFiles)
{
    test::ScriptedMessages messages;
    TNutrientInfo info;
    const QString elements = writeFile(QStringLiteral("elements.xml"),
                                       "<NutrientInfo><NutrientElement Name=\"Fat\" Unit=\"g\" Decimals=\"1\"/>"
                                       "</NutrientInfo>");
    EXPECT_TRUE(info.LoadNutrientElementsFromXMLFile(elements));
    EXPECT_TRUE(info.HasNutrientelement(QStringLiteral("Fat")));
    const QString names = writeFile(QStringLiteral("names.xml"),
                                    "<NutrientNames><Country CountryCode=\"31\"><Name Global=\"Fat\" Value=\"Vet\"/>"
                                    "</Country></NutrientNames>");
    EXPECT_TRUE(info.LoadCountryNutrientNamesFromXMLFile(names));
    info.SetActiveCountry(31);
    EXPECT_EQ(info.GetDisplayName(QStringLiteral("Fat")), QStringLiteral("Vet"));

    // A file of the wrong kind gives its reason and shows nothing.
    const QString empty = writeFile(QStringLiteral("noelements.xml"), "<NutrientInfo/>");
    const Outcome noElements = info.LoadNutrientElementsFromXMLFile(empty);
    const Outcome wrongNames = info.LoadCountryNutrientNamesFromXMLFile(elements);
    EXPECT_EQ(noElements.error(), empty + QStringLiteral(": Not valid NutrientElement-file"));
    EXPECT_EQ(wrongNames.error(), elements + QStringLiteral(": Not valid NutrientNames-file"));
    EXPECT_EQ(info.GetDisplayName(QStringLiteral("Fat")), QStringLiteral("Vet"));
    EXPECT_TRUE(messages.records.empty());
}

TEST(NutrientOrganizer, KeyDrawingStopsWhenTheKeySpaceIsFull)
{
    TNutrientInfo info;
    for (int i = 0; i < TNutrientInfo::KeySpace; ++i)
        info.AddNutrient(QString::number(i), std::make_unique<TNutrientElement>(QString::number(i), "g", 1));
    EXPECT_EQ(int(info.NutrientKeys.size()), TNutrientInfo::KeySpace);
    EXPECT_EQ(*info.NutrientKeys.begin(), 0);
    EXPECT_EQ(*info.NutrientKeys.rbegin(), TNutrientInfo::KeySpace - 1);
    EXPECT_THROW(info.AddNutrient(QStringLiteral("one more"), std::make_unique<TNutrientElement>("x", "g", 1)),
                 LookupError);
    EXPECT_FALSE(info.HasNutrientelement(QStringLiteral("one more")));
    EXPECT_EQ(info.count(), TNutrientInfo::KeySpace);
}

TEST(NutrientOrganizer, RefreshReplacesTheLocalCopyOnlyWithACompleteFile)
{
    const QString local = writeFile(QStringLiteral("NutrientOrganizer.xml"), SampleXml);
    const QByteArray full(SampleXml);
    struct Case {
        const char *what;
        QByteArray reply;
        const char *reason;  // the beginning of the reason
    };
    QByteArray noAll = full;
    noAll.replace("\"AllNutrients\"", "\"Other\"");
    QByteArray noNames = full;
    noNames.replace("NutrientNames", "NutrientNamen");
    QByteArray badDecimals = full;
    badDecimals.replace("Decimals=\"1\"", "Decimals=\"1.5\"");
    const Case refused[] = {
        {"empty", "", "het antwoord is leeg"},
        {"html error page", "<html><body>Not found</body></html>", "het antwoord is geen NutrientOrganizer-bestand"},
        {"cut off", full.left(full.size() / 2), "het antwoord is geen XML (regel "},
        {"no AllNutrients", noAll, "het antwoord bevat geen schema AllNutrients"},
        {"section missing", noNames, "NutrientNames Missing"},
        {"bad number", badDecimals, "'1.5' is geen geldig geheel getal"},
        {"no elements",
         "<NutrientOrganizer><NutrientInfo/><NutrientNames/><NutrientSchemas>"
         "<NutrientSchema Name=\"AllNutrients\"><NutrientGroup Name=\"G\"><Nutrient Value=\"A\"/>"
         "</NutrientGroup></NutrientSchema></NutrientSchemas></NutrientOrganizer>",
         "het antwoord bevat geen nutri\u00EBnten"},
    };
    test::ScriptedMessages messages;
    for (const Case &c : refused) {
        const Outcome accepted = AcceptNutrientOrganizerDownload(c.reply, local);
        EXPECT_FALSE(accepted) << c.what;
        EXPECT_TRUE(accepted.error().startsWith(QString::fromUtf8(c.reason)))
            << c.what << ": " << accepted.error().toStdString();
        EXPECT_EQ(readFile(local), full) << c.what;
    }
    EXPECT_TRUE(messages.records.empty());

    QByteArray fresh = full;
    fresh.replace("Energie", "Energiewaarde");
    EXPECT_TRUE(AcceptNutrientOrganizerDownload(fresh, local).ok());
    EXPECT_EQ(readFile(local), fresh);
}

TEST(NutrientOrganizer, StartLoadsTheFileOrAsksToInstallIt)
{
    test::ScriptedMessages messages;
    const QString folder = QDir(test::testRoot()).filePath(QStringLiteral("resources-start"));
    QDir(folder).removeRecursively();  // this case writes the file further on
    QDir().mkpath(folder);
    TNutrientOrganizer organizer;
    const Result<QStringList> missing = LoadNutrientOrganizerAtStart(organizer, folder, 31);
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error(), QStringLiteral("Please Install file ") + folder +
                                   QStringLiteral("/NutrientOrganizer.xml\nThis is a very unlikely "
                                                  "error. Contact Havrion to get help"));
    EXPECT_TRUE(messages.records.empty());

    // A bad number: the error's text after the path.
    QFile bad(QDir(folder).filePath(QStringLiteral("NutrientOrganizer.xml")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("<NutrientOrganizer><NutrientInfo><NutrientElement Name=\"A\" Unit=\"g\" Decimals=\"two\"/>"
              "</NutrientInfo></NutrientOrganizer>");
    bad.close();
    const Result<QStringList> thrown = LoadNutrientOrganizerAtStart(organizer, folder, 31);
    EXPECT_FALSE(thrown);
    EXPECT_TRUE(thrown.error().startsWith(bad.fileName() + QStringLiteral(": "))) << thrown.error().toStdString();
    EXPECT_TRUE(messages.records.empty());

    QFile file(QDir(folder).filePath(QStringLiteral("NutrientOrganizer.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(SampleXml);
    file.close();
    TNutrientOrganizer fresh;
    const Result<QStringList> loaded = LoadNutrientOrganizerAtStart(fresh, folder, 31);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded.value().isEmpty());
    EXPECT_EQ(fresh.GetActiveCountry(), 31);
    EXPECT_EQ(fresh.NutrientSchemas.FActiveSchema, QStringLiteral("AllNutrients"));
    EXPECT_EQ(fresh.GetName(QStringLiteral("Energy")), QStringLiteral("Energie"));
}

// The start reads the file ahead, on a thread, while its windows are made. What the load
// then gives is what it gives without the read ahead, whatever happened to the file
// meanwhile: kept, replaced (a download), damaged, written only after the read began, or
// read ahead from another folder.
TEST(NutrientOrganizer, StartLoadAfterTheReadAheadIsTheLoadOfTheFileAsItIsThen)
{
    test::ScriptedMessages messages;
    const QString folder = QDir(test::testRoot()).filePath(QStringLiteral("resources-ahead"));
    const QString other = QDir(test::testRoot()).filePath(QStringLiteral("resources-ahead-other"));
    const QString path = QDir(folder).filePath(QStringLiteral("NutrientOrganizer.xml"));
    QByteArray renamed = SampleXml;
    renamed.replace("Energie", "Energiewaarde");
    const QByteArray damaged = QByteArray(SampleXml).left(int(qstrlen(SampleXml) / 2));
    struct Case {
        const char *what;
        std::optional<QByteArray> before;  // the file when the read ahead begins
        std::optional<QByteArray> after;   // written over it before the load, when given
        bool elsewhere;                    // the read ahead was of another folder
        const char *energy;                // the name the load gives, or null: it fails
    };
    const Case cases[] = {
        {"kept", QByteArray(SampleXml), std::nullopt, false, "Energie"},
        {"replaced", QByteArray(SampleXml), renamed, false, "Energiewaarde"},
        {"damaged", QByteArray(SampleXml), damaged, false, nullptr},
        {"damaged, then mended", damaged, QByteArray(SampleXml), false, "Energie"},
        {"written after the read began", std::nullopt, renamed, false, "Energiewaarde"},
        {"read ahead elsewhere", QByteArray(SampleXml), std::nullopt, true, "Energie"},
    };
    const auto write = [&](const QByteArray &bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    for (const Case &c : cases) {
        QDir(folder).removeRecursively();
        QDir(other).removeRecursively();
        QDir().mkpath(folder);
        QDir().mkpath(other);
        if (c.before)
            write(*c.before);
        if (c.elsewhere)
            QFile::copy(path, QDir(other).filePath(QStringLiteral("NutrientOrganizer.xml")));
        BeginNutrientOrganizerReadAhead(c.elsewhere ? other : folder);
        WaitForNutrientOrganizerReadAhead();
        if (c.after)
            write(*c.after);
        TNutrientOrganizer ahead;
        const Result<QStringList> loaded = LoadNutrientOrganizerAtStart(ahead, folder, 31);
        EndNutrientOrganizerReadAhead();
        TNutrientOrganizer plain;
        const Result<QStringList> plainly = LoadNutrientOrganizerAtStart(plain, folder, 31);
        ASSERT_EQ(loaded.ok(), plainly.ok()) << c.what;
        EXPECT_EQ(loaded.ok(), c.energy != nullptr) << c.what;
        if (!loaded) {
            EXPECT_EQ(loaded.error(), plainly.error()) << c.what;
            continue;
        }
        EXPECT_EQ(ahead.toXmlBytes(), plain.toXmlBytes()) << c.what;
        EXPECT_EQ(ahead.GetName(QStringLiteral("Energy")), QString::fromUtf8(c.energy)) << c.what;
    }
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join('\n').toStdString();
}

// In a process at its address-space limit, where no thread can be had: the start's read ahead
// starts none and the start's load reads the file itself. Ends the process, with 0 when the
// shipped list loaded so.
[[noreturn]] void loadWithoutAThread()
{
    const QString folder = QStringLiteral(HAVRION_SOURCE_DATA_DIR "/Resources");
    if (!test::limitAddressSpaceToWhatIsMapped())
        std::_Exit(2);
    BeginNutrientOrganizerReadAhead(folder);
    TNutrientOrganizer organizer;
    const Result<QStringList> loaded = LoadNutrientOrganizerAtStart(organizer, folder, 31);
    EndNutrientOrganizerReadAhead();
    std::_Exit(loaded && organizer.NutrientInformation.count() > 0 ? 0 : 3);
}

TEST(NutrientOrganizer, WithoutAThreadToBeHadTheStartReadsTheListItself)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(loadWithoutAThread(), ::testing::ExitedWithCode(0), "");
}

TEST(NutrientOrganizer, ShippedVocabularyDefinesEveryNutrientOfTheProgram)
{
    test::ScriptedMessages messages;
    TNutrientOrganizer organizer;
    const QString path = QStringLiteral(HAVRION_SOURCE_DATA_DIR "/Resources/NutrientOrganizer.xml");
    ASSERT_TRUE(organizer.LoadfromXMLFile(path));
    EXPECT_TRUE(messages.records.empty()) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(organizer.toXmlBytes(), readFile(path));  // the file is kept in the program's own form
    const QString copy = QDir(test::testRoot()).filePath(QStringLiteral("shipped-copy.xml"));
    const Outcome accepted = AcceptNutrientOrganizerDownload(readFile(path), copy);
    EXPECT_TRUE(accepted) << accepted.error().toStdString();

    organizer.NutrientSchemas.FActiveSchema = QStringLiteral("AllNutrients");
    QStringList all;
    organizer.GetNutrientSequence(all);
    for (const char *name : OldAnalysisNames) {
        const QString key = QString::fromLatin1(name);
        EXPECT_TRUE(organizer.HasNutrientElement(key)) << name;
        for (int country : {31, 44}) {
            organizer.SetActiveCountry(country);
            EXPECT_TRUE(organizer.NutrientInformation.CountryNutrientNames.at(country).byGlobal.count(key))
                << name << " " << country;
        }
        if (key != QStringLiteral("CalciumPhosporus")) {
            EXPECT_TRUE(all.contains(key)) << name;
        }
    }
    for (const QString &key : all)
        EXPECT_TRUE(organizer.HasNutrientElement(key)) << key.toStdString();
    EXPECT_EQ(all.removeDuplicates(), 0);
}

}  // namespace havrion
