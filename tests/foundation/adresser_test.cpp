#include <gtest/gtest.h>

#include <QFile>

#include "foundation/adresser.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

TAdrRec address(const QString &name, TAdrKategori category, const QString &mail = QString())
{
    TAdrRec record;
    record.navn = name;
    record.epost = mail;
    record.AdressatKategori = category;
    return record;
}

TAdrRec fullRecord()
{
    TAdrRec r;
    r.navn = QStringLiteral("Åse Ødegård");
    r.Gate = QStringLiteral("Hovestraat 1");
    r.Post = QStringLiteral("1234 AB Dorp");
    r.Land = QStringLiteral("Nederland");
    r.Tel = QStringLiteral("020-123");
    r.mobiltelefon = QStringLiteral("06-1");
    r.epost = QStringLiteral("ase@example.org");
    r.webadr = QStringLiteral("www.example.org");
    r.Kontaktperson = QStringLiteral("Jürgen");
    r.Kommentar = QStringLiteral("Prijs € 5");
    r.AdressatKategori = TAdrKategori::Vet;
    return r;
}

TEST(AddressLine, RecordRoundTripsWithEmailAsSixthField)
{
    const TAdrRec r = fullRecord();
    const QString line = TAdresser::AdrRecToString(r);
    EXPECT_EQ(line, QStringLiteral("%Åse Ødegård%Hovestraat 1%1234 AB Dorp%Nederland%020-123%ase@example.org"
                                   "%www.example.org%06-1%Jürgen%Prijs € 5%4"));
    EXPECT_EQ(line.split(QLatin1Char('%')).at(6), r.epost);
    EXPECT_EQ(TAdresser::StringToAdrRec(line), r);
}

TEST(AddressLine, MissingExtraAndBadFields)
{
    TAdrRec nameOnly;
    nameOnly.navn = QStringLiteral("A");
    TAdrRec anna;
    anna.navn = QStringLiteral("Anna");
    anna.Gate = QStringLiteral("Main Road");
    TAdrRec owner = anna;
    owner.AdressatKategori = TAdrKategori::Horseowner;
    const struct {
        const char *line;
        TAdrRec record;
    } cases[] = {
        {"%A%%%%%%%%%%", nameOnly},                         // empty category text
        {"%Anna%Main Road", anna},                          // short line
        {"%Anna%Main Road%%%%%%%%%1%extra%fields", owner},  // fields beyond the eleventh ignored
        {"%Anna%Main Road%%%%%%%%%11", anna},               // unknown category
        {"%Anna%Main Road%%%%%%%%%-1", anna},
        {"%Anna%Main Road%%%%%%%%%x", anna},
        {"", TAdrRec{}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TAdresser::StringToAdrRec(QString::fromUtf8(c.line)), c.record) << c.line;
}

TEST(AddressBook, LookUpsByNameAndCategory)
{
    TAdresser book;
    ASSERT_TRUE(book.AddRecord(address(QStringLiteral("A"), TAdrKategori::Horseowner, QStringLiteral("first@x"))));
    ASSERT_TRUE(book.AddRecord(address(QStringLiteral("B"), TAdrKategori::Trainer)));
    ASSERT_TRUE(book.AddRecord(address(QStringLiteral("A"), TAdrKategori::Vet, QStringLiteral("second@x"))));

    EXPECT_EQ(book.GetAdresseNr(QStringLiteral("A"), TAdrKategori::Vet), 2);
    EXPECT_EQ(book.GetAdresseNr(QStringLiteral("A"), TAdrKategori::UnSpecified), 0);
    EXPECT_EQ(book.GetAdresseNr(QStringLiteral("a"), TAdrKategori::UnSpecified), -1);
    EXPECT_EQ(book.GetAdresseNr(QStringLiteral("B"), TAdrKategori::Vet), -1);
    EXPECT_EQ(book.GetEmail(QStringLiteral("A")), QStringLiteral("first@x"));
    EXPECT_EQ(book.GetEmail(QStringLiteral("nobody")), QString());
    EXPECT_EQ(book.GetAdresseRecord(QStringLiteral("A"), TAdrKategori::Vet).epost, QStringLiteral("second@x"));
    EXPECT_EQ(book.GetAdresseRecord(QStringLiteral("C"), TAdrKategori::UnSpecified), TAdrRec{});
    EXPECT_EQ(book.GetName(1), QStringLiteral("B"));
    EXPECT_EQ(book.GetName(3), QString());
    EXPECT_EQ(book.GetAdressatKategori(2), TAdrKategori::Vet);
    EXPECT_TRUE(book.DuplicateNameExists(QStringLiteral("B")));
    EXPECT_FALSE(book.DuplicateNameExists(QStringLiteral("b")));
    EXPECT_EQ(book.NameList(), (QStringList{"A", "B", "A"}));
    EXPECT_EQ(book.SelectedNameList(TAdrKategori::Vet), QStringList{"A"});
    EXPECT_EQ(book.SelectedNameList(TAdrKategori::UnSpecified), book.NameList());

    book.DeleteRecord(7);
    book.DeleteRecord(0);
    EXPECT_EQ(book.NameList(), (QStringList{"B", "A"}));
}

TEST(AddressBook, DuplicateIgnoresOnlyTheComment)
{
    TAdresser book;
    book.AddRecord(address(QStringLiteral("X"), TAdrKategori::Horseowner));
    book.AddRecord(fullRecord());
    TAdrRec probe = fullRecord();
    probe.Kommentar = QStringLiteral("another comment");
    int index = -1;
    EXPECT_TRUE(book.DuplicateExists(probe, index));
    EXPECT_EQ(index, 1);
    probe.AdressatKategori = TAdrKategori::Blacksmith;
    EXPECT_FALSE(book.DuplicateExists(probe, index));
}

TEST(AddressBook, FieldsThatWouldShiftTheLineAreRefused)
{
    test::ScriptedMessages messages;
    TAdresser book;
    ASSERT_TRUE(book.AddRecord(fullRecord()));
    const QStringList before = book.AdresseListe();
    for (const QString &bad : {QStringLiteral("50% korting"), QStringLiteral("two\nlines"), QStringLiteral("cr\r")}) {
        TAdrRec r = fullRecord();
        r.Kommentar = bad;
        EXPECT_FALSE(book.AddRecord(r)) << bad.toStdString();
        EXPECT_EQ(book.errorString(), TAdresser::UnstorableReason(r)) << bad.toStdString();
        EXPECT_FALSE(book.errorString().isEmpty()) << bad.toStdString();
        EXPECT_FALSE(book.UpdateRecord(0, r)) << bad.toStdString();
        EXPECT_EQ(book.errorString(), TAdresser::UnstorableReason(r)) << bad.toStdString();
    }
    EXPECT_EQ(book.AdresseListe(), before);
    TAdrRec percent = fullRecord();
    percent.Kommentar = QStringLiteral("50% korting");
    EXPECT_FALSE(book.AddRecord(percent));
    EXPECT_TRUE(book.errorString().contains(QStringLiteral("\"%\""))) << book.errorString().toStdString();
    EXPECT_TRUE(book.errorString().contains(QStringLiteral("50% korting")));
    EXPECT_TRUE(messages.records.empty());  // the caller decides what the user sees
    EXPECT_FALSE(book.UpdateRecord(5, fullRecord()));
    EXPECT_TRUE(book.AddRecord(fullRecord()));
    EXPECT_TRUE(book.errorString().isEmpty());
}

TEST(AddressBook, StreamsItsLinesInTheComponentTextForm)
{
    registerAddressBookClasses();
    TAdresser book;
    book.AddRecord(fullRecord());
    book.AddRecord(address(QStringLiteral("Bo"), TAdrKategori::Trainer));
    const auto copy = ComponentFromText(WriteComponentToText(book), QStringLiteral("test"));
    ASSERT_TRUE(copy) << copy.error().toStdString();
    const auto *loaded = qobject_cast<const TAdresser *>(copy->get());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->AdresseListe(), book.AdresseListe());
}

TEST(AddressBookFile, SavesInWindows1252AndReadsBack)
{
    test::ScriptedMessages messages;
    const QString path = test::testRoot() + QStringLiteral("/HorseOwners.txt");
    TAdresser book;
    book.AddRecord(fullRecord());
    book.AddRecord(address(QStringLiteral("Bo"), TAdrKategori::MyAdrKat2));
    ASSERT_TRUE(book.writeToFile(path));
    const QByteArray expected = "%\xC5se \xD8"
                                "deg\xE5rd%Hovestraat 1%1234 AB Dorp%Nederland%020-123%ase@example.org"
                                "%www.example.org%06-1%J\xFCrgen%Prijs \x80 5%4\r\n"
                                "%Bo%%%%%%%%%%10\r\n";
    EXPECT_EQ(test::readFileBytes(path), expected);

    TAdresser loaded;
    ASSERT_TRUE(loaded.LoadAdressesfromFile(path));
    EXPECT_EQ(loaded.AdresseListe(), book.AdresseListe());
    EXPECT_EQ(loaded.GetAdresseRecord(QStringLiteral("Åse Ødegård"), TAdrKategori::Vet), fullRecord());
    EXPECT_FALSE(loaded.isChanged());
    EXPECT_TRUE(messages.records.empty());
}

TEST(AddressBookFile, ReadsByteOrderMarksAndSkipsEmptyLines)
{
    const QString path = test::testRoot() + QStringLiteral("/bom.txt");
    const QString utf16 = QStringLiteral("%Øystein%%%%%%%%%%1\r\n%Ola");
    const QByteArray cases[] = {
        QByteArray("\xEF\xBB\xBF%\xC3\x98ystein%%%%%%%%%%1\r\n\r\n%Ola"),
        QByteArray("%\xD8ystein%%%%%%%%%%1\n\n%Ola\n"),
        QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * 2),
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(test::writeFileBytes(path, c));
        TAdresser book;
        ASSERT_TRUE(book.LoadAdressesfromFile(path));
        EXPECT_EQ(book.NameList(), (QStringList{"Øystein", "Ola"})) << c.toHex().toStdString();
        EXPECT_EQ(book.GetAdressatKategori(0), TAdrKategori::Horseowner);
    }
}

// A first line whose Windows-1252 bytes begin as a byte-order mark (after empty lines that
// are skipped on reading) is saved so that it reads back as it was, and so is a book that is
// nothing but a mark.
TEST(AddressBookFile, LinesThatBeginAsAByteOrderMarkSurviveASaveAndALoad)
{
    test::ScriptedMessages messages;
    const QString path = test::testRoot() + QStringLiteral("/lookalike.txt");
    const QString saved = test::testRoot() + QStringLiteral("/lookalike_saved.txt");
    const QByteArray cases[] = {
        QByteArray("\r\n\r\n\xFF\xFE%Anna%%%%%%%%%%1\r\n%Bo%%%%%%%%%%2\r\n"),
        QByteArray("\n\xFE\xFF%Anna\r\n"),
        QByteArray("\r\n\xEF\xBB\xBF%Anna\r\n"),
        QByteArray("\n\xFF\xFE\x00\x00x\r\n"),
        QByteArray("\xEF\xBB\xBF"),
    };
    for (const QByteArray &c : cases) {
        ASSERT_TRUE(test::writeFileBytes(path, c));
        TAdresser book;
        ASSERT_TRUE(book.LoadAdressesfromFile(path));
        ASSERT_TRUE(book.writeToFile(saved));
        TAdresser back;
        ASSERT_TRUE(back.LoadAdressesfromFile(saved));
        EXPECT_EQ(back.AdresseListe(), book.AdresseListe()) << c.toHex().toStdString();
    }
    // The first case: the lines are the Windows-1252 ones.
    ASSERT_TRUE(test::writeFileBytes(path, cases[0]));
    TAdresser book;
    ASSERT_TRUE(book.LoadAdressesfromFile(path));
    EXPECT_EQ(book.AdresseListe(),
              (QStringList{QStringLiteral("ÿþ%Anna%%%%%%%%%%1"), QStringLiteral("%Bo%%%%%%%%%%2")}));
    EXPECT_TRUE(messages.records.empty());
}

TEST(AddressBookFile, CharactersOutsideTheCodePageAreKeptInUtf8)
{
    const QString path = test::testRoot() + QStringLiteral("/greek.txt");
    TAdresser book;
    book.AddRecord(address(QStringLiteral("Ωmega"), TAdrKategori::Consult));
    ASSERT_TRUE(book.writeToFile(path));
    EXPECT_TRUE(test::readFileBytes(path).startsWith("\xEF\xBB\xBF%\xCE\xA9mega"));
    TAdresser loaded;
    ASSERT_TRUE(loaded.LoadAdressesfromFile(path));
    EXPECT_EQ(loaded.NameList(), QStringList{"Ωmega"});
}

TEST(AddressBookFile, LoneSurrogatesInAUtf16FileReadAsReplacementCharacters)
{
    // Halves of surrogate pairs alone, a high one before a normal letter and a low one
    // alone; the saved book used to read back with "?" in their place.
    const QString path = test::testRoot() + QStringLiteral("/surrogates.txt");
    const char16_t units[] = {u'%', 0xD820, u'd', u'e', 0xDC01, u'%', u'%', 0xD83D, 0xDE00};
    QByteArray bytes("\xFF\xFE");
    for (const char16_t u : units)
        bytes.append(char(u & 0xFF)).append(char(u >> 8));
    ASSERT_TRUE(test::writeFileBytes(path, bytes));
    TAdresser book;
    ASSERT_TRUE(book.LoadAdressesfromFile(path));
    const QString expected = QStringLiteral("%\uFFFDde\uFFFD%%") + QString::fromUcs4(U"\U0001F600", 1);
    EXPECT_EQ(book.AdresseListe(), QStringList{expected});

    const QString saved = test::testRoot() + QStringLiteral("/surrogates_saved.txt");
    ASSERT_TRUE(book.writeToFile(saved));
    TAdresser back;
    ASSERT_TRUE(back.LoadAdressesfromFile(saved));
    EXPECT_EQ(back.AdresseListe(), book.AdresseListe());
}

TEST(AddressBookFile, SaveIfChangedWritesOnlyAfterAChange)
{
    test::ScriptedMessages messages;
    const QString path = test::testRoot() + QStringLiteral("/changes.txt");
    ASSERT_TRUE(test::writeFileBytes(path, "%Ola%%%%%%%%%%1\r\n"));
    TAdresser book;
    ASSERT_TRUE(book.LoadAdressesfromFile(path));
    ASSERT_TRUE(test::writeFileBytes(path, "untouched"));
    EXPECT_TRUE(book.SaveIfChanged());
    EXPECT_EQ(test::readFileBytes(path), QByteArray("untouched"));

    book.AddRecord(address(QStringLiteral("Kari"), TAdrKategori::Trainer));
    EXPECT_TRUE(book.isChanged());
    EXPECT_TRUE(book.SaveIfChanged());
    EXPECT_EQ(test::readFileBytes(path), QByteArray("%Ola%%%%%%%%%%1\r\n%Kari%%%%%%%%%%3\r\n"));
    EXPECT_FALSE(book.isChanged());

    TAdresser fresh;  // no file yet: the shell names one before closing
    fresh.AddRecord(address(QStringLiteral("Kari"), TAdrKategori::Trainer));
    const Outcome unnamed = fresh.SaveIfChanged();
    EXPECT_FALSE(unnamed);
    EXPECT_FALSE(unnamed.error().isEmpty());
    EXPECT_TRUE(messages.records.empty());
    fresh.setFileName(test::testRoot() + QStringLiteral("/fresh.txt"));
    EXPECT_TRUE(fresh.SaveIfChanged());
    EXPECT_EQ(test::readFileBytes(fresh.fileName()), QByteArray("%Kari%%%%%%%%%%3\r\n"));
}

TEST(AddressBookFile, UnreadableFileKeepsTheBookAndNamesThePath)
{
    test::ScriptedMessages messages;
    TAdresser book;
    book.AddRecord(address(QStringLiteral("Ola"), TAdrKategori::Horseowner));
    const QString path = test::testRoot() + QStringLiteral("/missing/HorseOwners.txt");
    const Outcome read = book.LoadAdressesfromFile(path);
    EXPECT_FALSE(read);
    EXPECT_EQ(book.NameList(), QStringList{"Ola"});
    EXPECT_TRUE(read.error().contains(path)) << read.error().toStdString();
    const Outcome written = book.writeToFile(path);
    EXPECT_FALSE(written);
    EXPECT_TRUE(written.error().contains(path)) << written.error().toStdString();
    EXPECT_TRUE(messages.records.empty());
    EXPECT_TRUE(book.isChanged());
}

TEST(AddressBookFile, AFolderWithoutABookStartsEmptyAndUnchanged)
{
    TAdresser book;
    book.AddRecord(address(QStringLiteral("Ola"), TAdrKategori::Horseowner));
    int emitted = 0;
    QObject::connect(&book, &TAdresser::changed, [&emitted] { ++emitted; });
    const QString path = test::testRoot() + QStringLiteral("/other/HorseOwners.txt");
    book.StartEmpty(path);
    EXPECT_EQ(book.count(), 0);
    EXPECT_FALSE(book.isChanged());
    EXPECT_EQ(book.fileName(), path);
    EXPECT_EQ(emitted, 1);
    EXPECT_TRUE(book.SaveIfChanged());
    EXPECT_FALSE(QFile::exists(path)) << "an unchanged empty book writes no file";
    book.StartEmpty(path);
    EXPECT_EQ(emitted, 1) << "an empty book stays quiet";
}

}  // namespace
}  // namespace havrion
