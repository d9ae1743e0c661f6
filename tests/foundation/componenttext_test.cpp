/*
 * Exercises the text form of streamed objects in both directions: objects are written to text or
 * to a file, read back from memory or from a file, and compared by value or by their written
 * bytes. Small classes with Qt properties, and with properties defined in code, supply the value
 * forms; their names are registered so that child objects can be created from the class names in a
 * text. Exact texts and exact Dutch messages pin the format. Some file tests lower a process-wide
 * limit to make a write fail, and put it back before checking.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPointer>

#include <clocale>
#include <csignal>
#include <sys/resource.h>

#include "foundation/componenttext.h"
#include "support/testenv.h"

namespace havrion {

// Small stored classes covering every kind of property the form knows.
class TTestFont : public StreamedObject {
    Q_OBJECT
    Q_CLASSINFO("ComponentClass", "TTestFont")
    Q_PROPERTY(QString Name MEMBER m_name)
    Q_PROPERTY(int Size MEMBER m_size)
public:
    using StreamedObject::StreamedObject;
    QString m_name;
    // The start value shows up in the expected texts as Font.Size = 10 even for an untouched feed,
    // since integers are written without regard to what a new object holds.
    int m_size = 10;
};

// The main test class. Its text lines follow the order of the property declarations, with the
// properties from defineProperties after them. Teller has a declared default of 7, equal to the
// start value of m_teller: a feed holding 7 gets no Teller line, and reading a text without that
// line leaves the 7 of the new object in place. The two sevens therefore have to stay equal.
class TTestFeed : public StreamedObject {
    Q_OBJECT
    Q_CLASSINFO("ComponentClass", "TTestFeed")
    Q_CLASSINFO("Default:Teller", "7")
public:
    // The values count from 0, so a text may also give the number: ForType = 1 reads as
    // fkKraftfor. The order is part of what the tests expect.
    enum Kind { fkGrovfor, fkKraftfor, fkTilskudd };
    Q_ENUM(Kind)
    enum Option { foNone = 0, foOrganic = 1, foPellet = 2, foMash = 4 };
    // A set is written as the names of its members, as in [foOrganic, foMash] for 1 | 4. An empty
    // set becomes [], without the name foNone.
    Q_DECLARE_FLAGS(Options, Option)
    Q_FLAG(Options)

private:
    // Changing the order of these declarations changes the expected texts. Notat is declared as
    // not stored, so it stays out of the text, and Font has no setter: its values are reached
    // through dotted names such as Font.Name, and a plain Font = 1 is an error.
    Q_PROPERTY(QString Navn MEMBER m_navn)
    Q_PROPERTY(double Pris MEMBER m_pris)
    Q_PROPERTY(int Nr MEMBER m_nr)
    Q_PROPERTY(int Teller MEMBER m_teller)
    Q_PROPERTY(bool Valgt MEMBER m_valgt)
    Q_PROPERTY(Kind ForType MEMBER m_type)
    Q_PROPERTY(Options Egenskaper READ egenskaper WRITE setEgenskaper)
    Q_PROPERTY(QStringList Tider MEMBER m_tider)
    Q_PROPERTY(QDate Dato MEMBER m_dato)
    Q_PROPERTY(QDateTime Endret MEMBER m_endret)
    Q_PROPERTY(qint64 Stor MEMBER m_stor)
    Q_PROPERTY(QString Notat MEMBER m_notat STORED false)
    Q_PROPERTY(TTestFont *Font READ font)

public:
    // The font is made together with its feed and has it as parent, so Qt deletes it with the
    // feed. It exists before any Font line is read. Although it is a child object, the expected
    // texts hold it as dotted properties and not as a nested object block.
    explicit TTestFeed(QObject *parent = nullptr) : StreamedObject(parent), m_font(new TTestFont(this)) {}

    void defineProperties(ComponentFiler &filer) override
    {
        // The last argument says whether the property is written. It is a constant true here, so a
        // feed without bytes still gets the line Analyser = {}.
        filer.defineBinaryProperty(
            "Analyser", [this](const QByteArray &b) { m_analyser = b; }, [this] { return m_analyser; }, true);
        // Written only when the list has entries, unlike Analyser, so an empty feed has no
        // Merknader line.
        filer.defineStringListProperty(
            "Merknader", [this](const QStringList &l) { m_merknader = l; }, [this] { return m_merknader; },
            !m_merknader.isEmpty());
    }
    // Counts the calls, so that a test can tell that a feed was reported as loaded exactly once.
    void loaded() override { ++m_loadedCalls; }

    TTestFont *font() const { return m_font; }
    Options egenskaper() const { return m_options; }
    void setEgenskaper(Options options) { m_options = options; }

    QString m_navn;
    double m_pris = 0;
    int m_nr = 0;
    int m_teller = 7;
    bool m_valgt = false;
    Kind m_type = fkGrovfor;
    Options m_options;
    QStringList m_tider;
    QDate m_dato;
    QDateTime m_endret;
    qint64 m_stor = 0;
    QString m_notat;
    QByteArray m_analyser;
    QStringList m_merknader;
    int m_loadedCalls = 0;

private:
    TTestFont *m_font;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TTestFeed::Options)

class TTestList : public StreamedObject {
    Q_OBJECT
    Q_PROPERTY(QString ListeNavn MEMBER m_navn)
    Q_PROPERTY(int Antall MEMBER m_antall)
public:
    using StreamedObject::StreamedObject;
    // Keeps the children in the order they are reported. QPointer turns null when its object is
    // deleted, so the list holds no dangling pointers.
    void childLoaded(StreamedObject *child) override { m_loadedChildren.append(child); }
    // Direct children only, in the order they were added, which for a list read from text is the
    // order in the file.
    QList<TTestFeed *> feeds() const { return findChildren<TTestFeed *>(Qt::FindDirectChildrenOnly); }

    QString m_navn;
    int m_antall = 0;
    QList<QPointer<StreamedObject>> m_loadedChildren;
};

// An item collection streamed through the general hook.
class TTestCollection : public StreamedObject {
    Q_OBJECT
public:
    using StreamedObject::StreamedObject;
    // The two lambdas are a matched pair: the first takes a parsed value into m_items, the second
    // builds the value to write from them. The text form between them is a list of items in angle
    // brackets.
    void defineProperties(ComponentFiler &filer) override
    {
        filer.defineProperty(
            "Items",
            [this](const ComponentValue &v) {
                if (v.type != ComponentValue::Collection)
                    throw std::runtime_error("Collection expected");
                // Emptied first, so that a read replaces the old items and does not add to them.
                m_items.clear();
                // Stores the name together with the value, which makes the property name visible
                // to the test. The result differs from what was written: an item 'one' goes out as
                // Caption = 'one' and comes back as the string Caption=one.
                for (const ComponentItem &item : v.items())
                    for (const ComponentProperty &p : item.properties)
                        m_items.append(QString::fromLatin1(p.name) + QLatin1Char('=') + p.value.string);
            },
            [this] {
                ComponentValue v;
                v.type = ComponentValue::Collection;
                for (const QString &s : m_items) {
                    // One item for each string, with a single property. The item is moved into the
                    // value, so it must not be used after the push.
                    ComponentItem item;
                    item.properties.push_back({"Caption", ComponentValue::fromString(s), 0});
                    v.items().push_back(std::move(item));
                }
                return v;
            },
            !m_items.isEmpty());
    }
    QStringList m_items;
};

// Integer and real types of other widths.
class TTestWidths : public StreamedObject {
    Q_OBJECT
    Q_PROPERTY(quint64 Stor MEMBER m_stor)
    Q_PROPERTY(uint Positiv MEMBER m_positiv)
    Q_PROPERTY(short Kort MEMBER m_kort)
    Q_PROPERTY(float Enkel MEMBER m_enkel)
public:
    using StreamedObject::StreamedObject;
    quint64 m_stor = 0;
    uint m_positiv = 0;
    short m_kort = 0;
    float m_enkel = 0;
};

// A class whose new objects start with a real and a string that are not 0 and not empty.
class TTestStartValues : public StreamedObject {
    Q_OBJECT
    Q_CLASSINFO("ComponentClass", "TTestStartValues")
    Q_PROPERTY(double TorrStoff MEMBER m_torrstoff)
    Q_PROPERTY(QString Enhet MEMBER m_enhet)
    Q_PROPERTY(double Pris MEMBER m_pris)
public:
    using StreamedObject::StreamedObject;
    // Not 0 on purpose: a stored 0 differs from what a new object holds and has to be written, or
    // a read would bring back 85. m_pris starts at 0 and is the counterpart, whose 0 may be left
    // out.
    double m_torrstoff = 85;
    QString m_enhet = QStringLiteral("kg");
    double m_pris = 0;
};

namespace {

// Runs before each test of the fixture, so the same classes are registered again and again in one
// process. TTestFont and TTestWidths are not here, as no test creates them from a class name: a
// feed makes its own font, and the widths tests read into an object they already have.
void registerTestClasses()
{
    ComponentRegistry::registerClass<TTestStartValues>();
    ComponentRegistry::registerClass<TTestFeed>();
    ComponentRegistry::registerClass<TTestList>();
    ComponentRegistry::registerClass<TTestCollection>();
}

class ComponentText : public ::testing::Test {
protected:
    void SetUp() override { registerTestClasses(); }
};

// The message of a read that must fail.
QString readError(StreamedObject &into, const QByteArray &text)
{
    // The source name given here is the one the expected messages quote as the file. ADD_FAILURE
    // records the failure and goes on, so the caller still gets a string to compare.
    const Outcome read = ReadComponentFromText(into, text, QStringLiteral("test.hvf"));
    if (read)
        ADD_FAILURE() << "no error for:\n" << text.toStdString();
    else if (read.error().isEmpty())
        ADD_FAILURE() << "a failure without a reason for:\n" << text.toStdString();
    return read.error();
}

// Reads that must work.
void readOk(StreamedObject &into, const QByteArray &text, const QString &source)
{
    const Outcome read = ReadComponentFromText(into, text, source);
    EXPECT_TRUE(read) << read.error().toStdString();
}

// Turns the line ends of a literal into those the writer uses. The literal must hold bare \n: one
// that already had \r\n would end up with \r\r\n. As the argument is a plain C string, the text
// stops at its first zero byte.
QByteArray crlf(const char *text)
{
    QByteArray out(text);
    out.replace("\n", "\r\n");
    return out;
}

// Builds the objects that kSmallTree describes; a change to one needs the same change to the
// other. The list belongs to the owner given, or to the caller when that is null, and the two
// feeds belong to the list.
TTestList *makeSmallTree(QObject *owner)
{
    auto *list = new TTestList(owner);
    list->m_navn = QStringLiteral("Hestegård");
    list->m_antall = 2;
    // Keeps the start value 7 for Teller and sets no Endret, so neither has a line in the expected
    // text.
    auto *hay = new TTestFeed(list);
    hay->m_navn = QStringLiteral("Høy 'ekstra'");
    hay->m_pris = 2.5;
    hay->m_nr = 1;
    hay->m_valgt = true;
    hay->m_type = TTestFeed::fkKraftfor;
    hay->m_options = TTestFeed::foOrganic | TTestFeed::foMash;
    hay->m_tider = {QStringLiteral("07:00"), QStringLiteral("18:30")};
    hay->m_dato = QDate(2024, 1, 15);
    hay->font()->m_name = QStringLiteral("Arial");
    hay->m_analyser = QByteArray::fromHex("00FF10");
    // Leaves name, times, date and font name empty, so these lines are missing, while the number,
    // the flag, the kind and the empty set are still written.
    auto *oats = new TTestFeed(list);
    oats->m_nr = -3;
    oats->m_teller = 8;
    oats->m_pris = 123456.5;
    // 40 bytes pass the 32 that fit on one line, so the value is written as a line of 64 hex
    // digits and one of 16, after an opening brace on the property's own line. The three bytes of
    // the first feed stay on one line.
    oats->m_analyser = QByteArray(40, '\x5A');
    oats->m_merknader = {QStringLiteral("a"), QString()};
    return list;
}

// The expected text of makeSmallTree, with bare \n that crlf turns into the written line ends.
// Characters outside ASCII and quotes stand as character codes: å is #229, ø is #248 and the quote
// is #39. The date 15 January 2024 is the day number 45306, and reals have 18 decimals.
const char kSmallTree[] = "object TTestList\n"
                          "  ListeNavn = 'Hesteg'#229'rd'\n"
                          "  Antall = 2\n"
                          "  object TTestFeed\n"
                          "    Navn = 'H'#248'y '#39'ekstra'#39\n"
                          "    Pris = 2.500000000000000000\n"
                          "    Nr = 1\n"
                          "    Valgt = True\n"
                          "    ForType = fkKraftfor\n"
                          "    Egenskaper = [foOrganic, foMash]\n"
                          "    Tider.Strings = (\n"
                          "      '07:00'\n"
                          "      '18:30')\n"
                          "    Dato = 45306.000000000000000000\n"
                          "    Stor = 0\n"
                          "    Font.Name = 'Arial'\n"
                          "    Font.Size = 10\n"
                          "    Analyser = {00FF10}\n"
                          "  end\n"
                          "  object TTestFeed\n"
                          "    Pris = 123456.500000000000000000\n"
                          "    Nr = -3\n"
                          "    Teller = 8\n"
                          "    Valgt = False\n"
                          "    ForType = fkGrovfor\n"
                          "    Egenskaper = []\n"
                          "    Stor = 0\n"
                          "    Font.Size = 10\n"
                          "    Analyser = {\n"
                          "      5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A\n"
                          "      5A5A5A5A5A5A5A5A}\n"
                          "    Merknader = (\n"
                          "      'a'\n"
                          "      '')\n"
                          "  end\n"
                          "end\n";

}  // namespace

TEST_F(ComponentText, SmallTreeIsWrittenByteForByteAndReadsBackTheSame)
{
    // Owns the tree through the parent link and deletes it when the test ends.
    QObject owner;
    TTestList *list = makeSmallTree(&owner);
    const QByteArray text = WriteComponentToText(*list);
    // Compared as std::string, which GoogleTest prints as text when the two differ.
    EXPECT_EQ(text.toStdString(), crlf(kSmallTree).toStdString());

    TTestList copy;
    readOk(copy, text, QStringLiteral("copy"));
    // Writing the copy again compares the stored state of the whole tree in one step; the checks
    // below it look at single values, so that an error made alike in both directions still shows.
    EXPECT_EQ(WriteComponentToText(copy), text);
    ASSERT_EQ(copy.feeds().size(), 2);
    const TTestFeed *hay = copy.feeds().at(0);
    EXPECT_EQ(hay->m_navn, QStringLiteral("Høy 'ekstra'"));
    EXPECT_EQ(hay->m_type, TTestFeed::fkKraftfor);
    EXPECT_EQ(hay->m_options, TTestFeed::foOrganic | TTestFeed::foMash);
    EXPECT_EQ(hay->m_dato, QDate(2024, 1, 15));
    EXPECT_EQ(hay->font()->m_name, QStringLiteral("Arial"));
    EXPECT_EQ(hay->m_analyser, QByteArray::fromHex("00FF10"));
    EXPECT_EQ(hay->m_loadedCalls, 1);
    EXPECT_EQ(copy.feeds().at(1)->m_teller, 8);
    EXPECT_EQ(copy.feeds().at(1)->m_merknader, QStringList({QStringLiteral("a"), QString()}));
    // Children are owned by the object read into and reported in file order.
    ASSERT_EQ(copy.m_loadedChildren.size(), 2);
    EXPECT_EQ(copy.m_loadedChildren.at(0), copy.feeds().at(0));
}

// A new feed has no name, price, times or dates and holds the default Teller, so those lines are
// missing. Integers, booleans, enumerations and sets are written even at 0, and Analyser is there
// because its definition asks for it.
TEST_F(ComponentText, ObjectWithEmptyStringsAndZeroRealsWritesOnlyOrdinals)
{
    TTestFeed feed;
    EXPECT_EQ(WriteComponentToText(feed).toStdString(), crlf("object TTestFeed\n"
                                                             "  Nr = 0\n"
                                                             "  Valgt = False\n"
                                                             "  ForType = fkGrovfor\n"
                                                             "  Egenskaper = []\n"
                                                             "  Stor = 0\n"
                                                             "  Font.Size = 10\n"
                                                             "  Analyser = {}\n"
                                                             "end\n")
                                                            .toStdString());
}

// A 0 or an empty text where a new object holds something else is written, and comes back;
// a 0 or an empty text that a new object holds too stays out, and a file without them reads
// as before.
TEST_F(ComponentText, ValuesOtherThanANewObjectsAreWrittenEvenWhenZeroOrEmpty)
{
    // A new object: its own values as before, its 0 price (a new object's too) left out.
    TTestStartValues fresh;
    // Pris is 0 here and 0 in a new object, so it has no line; the other two equal the new
    // object's values as well but are written because they are not 0 or empty.
    EXPECT_EQ(WriteComponentToText(fresh).toStdString(), crlf("object TTestStartValues\n"
                                                              "  TorrStoff = 85.000000000000000000\n"
                                                              "  Enhet = 'kg'\n"
                                                              "end\n")
                                                             .toStdString());

    TTestStartValues changed;
    changed.m_torrstoff = 0;
    changed.m_enhet.clear();
    const QByteArray text = WriteComponentToText(changed);
    EXPECT_EQ(text.toStdString(), crlf("object TTestStartValues\n"
                                       "  TorrStoff = 0.000000000000000000\n"
                                       "  Enhet = ''\n"
                                       "end\n")
                                      .toStdString());
    // Starts with 85 and kg like each new object, so the two checks below fail if the zero or the
    // empty text was left out of the file or skipped by the reader.
    TTestStartValues back;
    readOk(back, text, QStringLiteral("test"));
    EXPECT_EQ(back.m_torrstoff, 0);
    EXPECT_TRUE(back.m_enhet.isEmpty());

    TTestStartValues older;
    // Names Pris alone; the other properties keep what the constructor gave them.
    readOk(older, crlf("object TTestStartValues\n  Pris = 2.5\nend\n"), QStringLiteral("old"));
    EXPECT_EQ(older.m_torrstoff, 85);
    EXPECT_EQ(older.m_enhet, QStringLiteral("kg"));
    EXPECT_EQ(older.m_pris, 2.5);
}

TEST_F(ComponentText, NamedObjectHeaderCarriesTheName)
{
    TTestList list;
    list.setObjectName(QStringLiteral("Liste1"));
    // Without a name the header is just the word object and the class; with one, the name and a
    // colon come before the class.
    EXPECT_TRUE(WriteComponentToText(list).startsWith("object Liste1: TTestList\r\n"));
    TTestList copy;
    readOk(copy, WriteComponentToText(list), QStringLiteral("x"));
    EXPECT_EQ(copy.objectName(), QStringLiteral("Liste1"));
}

// Pins the written form of single strings. Printable ASCII stands in quotes, other characters and
// the quote itself as # and the UTF-16 code, so the horse emoji takes two codes, 55357 and 56372.
// A string of up to 64 units stays on the line; a longer one starts on a new line and is cut into
// parts of 64, joined by +.
TEST(ComponentTextStrings, WrittenForms)
{
    // 130 is 64 + 64 + 2, which gives three parts with a short last one.
    const QString s130 = QString(130, QLatin1Char('x'));
    // 128 is exactly two parts: no + and no empty third part may follow.
    const QString s128 = QString(128, QLatin1Char('y'));
    const struct {
        QString value;
        std::string written;
    } cases[] = {
        {QString(), "''"},
        {QStringLiteral("abc"), "'abc'"},
        {QStringLiteral("it's"), "'it'#39's'"},
        {QStringLiteral("'"), "#39"},
        {QStringLiteral("a\r\nb"), "'a'#13#10'b'"},
        {QStringLiteral("\r\n"), "#13#10"},
        {QStringLiteral("Hestegård"), "'Hesteg'#229'rd'"},
        {QStringLiteral("€"), "#8364"},
        {QString::fromUtf8("\xF0\x9F\x90\xB4"), "#55357#56372"},
        {QString(64, QLatin1Char('z')), "'zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz'"},
        {s130, "\r\n    '" + std::string(64, 'x') + "' +\r\n    '" + std::string(64, 'x') + "' +\r\n    'xx'"},
        {s128, "\r\n    '" + std::string(64, 'y') + "' +\r\n    '" + std::string(64, 'y') + "'"},
        {QString(63, QLatin1Char('a')) + QStringLiteral("\t\t"),
         "\r\n    '" + std::string(63, 'a') + "'#9 +\r\n    #9"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        // The 2 is the indentation of the property, and the parts of a long string stand two
        // further in, at four spaces. In the last case the 63 letters and the first tab fill a
        // part of 64, so the cut counts characters of the value, not of the written text: #9
        // counts as one.
        EXPECT_EQ(FormatComponentString(c.value, 2).toStdString(), c.written);
    }
}

// The list has already begun the item's line with its four spaces when the long string begins a
// line of its own, so a line of blanks is left between them. 70 letters then give parts of 64 and
// 6 at six spaces. The read back shows that the blank line does no harm.
TEST_F(ComponentText, LongStringInAListStartsOnALineOfItsOwn)
{
    TTestFeed feed;
    feed.m_tider = {QString(70, QLatin1Char('t')), QStringLiteral("kort")};
    const QByteArray text = WriteComponentToText(feed);
    const std::string expected = "  Tider.Strings = (\r\n    \r\n      '" + std::string(64, 't') +
                                 "' +\r\n      'tttttt'\r\n" + "    'kort')\r\n";
    EXPECT_NE(text.toStdString().find(expected), std::string::npos) << text.toStdString();
    TTestFeed copy;
    readOk(copy, text, QStringLiteral("x"));
    EXPECT_EQ(copy.m_tider, feed.m_tider);
}

TEST(ComponentTextReals, WrittenForms)
{
    const struct {
        double value;
        const char *written;
    } cases[] = {
        {0, "0.000000000000000000"},
        {-0.0, "0.000000000000000000"},
        {0.5, "0.500000000000000000"},
        {1, "1.000000000000000000"},
        {-1.25, "-1.250000000000000000"},
        {123456.5, "123456.500000000000000000"},
        {0.1, "0.100000000000000000"},
        {1.0 / 3, "0.333333333333333300"},
        {2.0 / 3, "0.666666666666666600"},
        {1234567.123456789, "1234567.123456789000000000"},
        {123456789.123456789, "123456789.123456800000000000"},
        {0.001234567890123456789, "0.001234567890123457"},
        {0.0001234567890123456789, "0.000123456789012346"},
        {1e-20, "0.000000000000000000"},
        {9999999999999998.0, "9999999999999998.000000000000000000"},
        {1e16, "1E16"},
        {-1.5e20, "-1.5E20"},
        {45306.75, "45306.750000000000000000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(FormatComponentReal(c.value).toStdString(), std::string(c.written));
    }
}

TEST_F(ComponentText, RealsUseAPointWhateverTheLocale)
{
    // A default-constructed QLocale is a copy of the current default, so it can be set again
    // below.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    // Copied into a string because a later setlocale call may overwrite the text the returned
    // pointer refers to.
    const std::string savedC = std::setlocale(LC_NUMERIC, nullptr);
    // The call gives null and changes nothing on a machine without this locale. The test then
    // still runs under Qt's Dutch default; haveDutch is printed with a failure to tell the two
    // situations apart.
    const bool haveDutch = std::setlocale(LC_NUMERIC, "nl_NL.UTF-8") != nullptr;
    TTestFeed feed;
    feed.m_pris = 0.5;
    const QByteArray text = WriteComponentToText(feed);
    TTestFeed copy;
    readOk(copy, crlf("object TTestFeed\n  Pris = 1.25\nend\n"), QStringLiteral("x"));
    // Both locales go back before the checks, so that later tests start from the old settings
    // whatever the outcome.
    QLocale::setDefault(saved);
    std::setlocale(LC_NUMERIC, savedC.c_str());
    EXPECT_TRUE(text.contains("  Pris = 0.500000000000000000\r\n")) << text.toStdString() << haveDutch;
    EXPECT_EQ(copy.m_pris, 1.25);
}

TEST_F(ComponentText, EveryValueFormRoundTrips)
{
    // Chosen for the cases a writer or reader could confuse: a line break inside the value,
    // strings long enough to be cut into parts, strings made of quotes, and characters that need
    // codes or surrogate pairs.
    const QString strings[] = {
        QStringLiteral("a\r\nb"),       QString(130, QLatin1Char('q')),          QStringLiteral("''''"),
        QStringLiteral("Hestegård\t€"), QString::fromUtf8("\xF0\x9F\x90\xB4 x"), QString(200, QLatin1Char('\''))};
    for (const QString &s : strings) {
        TTestFeed feed;
        feed.m_navn = s;
        // The empty string between two full ones must come back as an item of its own, so the list
        // keeps three entries.
        feed.m_tider = {s, QString(), s};
        TTestFeed copy;
        readOk(copy, WriteComponentToText(feed), QStringLiteral("x"));
        EXPECT_EQ(copy.m_navn, s);
        EXPECT_EQ(copy.m_tider, feed.m_tider);
    }
    // Compared for exact equality after the round trip. That works because these values need no
    // more than 16 significant digits and 18 decimals; 1e20 goes through the exponent form, and
    // -3.5e-7 is written with leading zeros. 1.0 / 3 would not belong here.
    const double reals[] = {0.5, -1.25, 123456.5, 0.1, 1e20, -3.5e-7, 45306.75, 1234567890.12345};
    for (double r : reals) {
        TTestFeed feed;
        feed.m_pris = r;
        TTestFeed copy;
        readOk(copy, WriteComponentToText(feed), QStringLiteral("x"));
        EXPECT_EQ(copy.m_pris, r);
    }
    TTestFeed feed;
    // The digits after the minus sign are one more than the largest positive value of the type, so
    // a reader that fits the digits into the signed type before it applies the sign would fail
    // here.
    feed.m_nr = std::numeric_limits<int>::min();
    feed.m_stor = std::numeric_limits<qint64>::min();
    feed.m_type = TTestFeed::fkTilskudd;
    feed.m_options = TTestFeed::foPellet;
    // Lies before day 0 of the number form, so the date is written as a negative number.
    feed.m_dato = QDate(1850, 3, 1);
    // 18:00 is 0.75 of a day, which a double holds exactly, so the time comes back without
    // rounding.
    feed.m_endret = QDateTime(QDate(2023, 6, 30), QTime(18, 0));
    // 102 bytes in four lines of hex digits. The zeros and the 0xFE check that the value is
    // treated as bytes and not as a string that ends at a zero.
    feed.m_analyser = QByteArray(100, '\0') + QByteArray("\x01\xFE");
    feed.m_notat = QStringLiteral("not stored");
    TTestFeed copy;
    readOk(copy, WriteComponentToText(feed), QStringLiteral("x"));
    EXPECT_EQ(copy.m_nr, feed.m_nr);
    EXPECT_EQ(copy.m_stor, feed.m_stor);
    EXPECT_EQ(copy.m_type, feed.m_type);
    EXPECT_EQ(copy.m_options, feed.m_options);
    EXPECT_EQ(copy.m_dato, feed.m_dato);
    EXPECT_EQ(copy.m_endret, feed.m_endret);
    EXPECT_EQ(copy.m_analyser, feed.m_analyser);
    // Notat was set before writing but is not stored, so the copy still holds the empty text of a
    // new object.
    EXPECT_TRUE(copy.m_notat.isEmpty());

    TTestCollection collection;
    collection.m_items = {QStringLiteral("one"), QStringLiteral("two")};
    const QByteArray text = WriteComponentToText(collection);
    EXPECT_TRUE(text.contains("  Items = <\r\n    item\r\n      Caption = 'one'\r\n    end\r\n    item\r\n"))
        << text.toStdString();
    TTestCollection collectionCopy;
    readOk(collectionCopy, text, QStringLiteral("x"));
    // The prefix comes from the setter of the collection, which records the property name with the
    // value.
    EXPECT_EQ(collectionCopy.m_items, QStringList({QStringLiteral("Caption=one"), QStringLiteral("Caption=two")}));
}

TEST_F(ComponentText, IntegersOfEveryWidthRoundTripAndKeepTheirRange)
{
    TTestWidths wide;
    // 18446744073709551610, which is above the largest qint64: a value passed through a signed
    // 64-bit number on its way would come out wrong or be refused.
    wide.m_stor = std::numeric_limits<quint64>::max() - 5;
    wide.m_positiv = std::numeric_limits<uint>::max();
    wide.m_kort = -32768;
    // 1.5 is exact in binary, so the way from float to text and back loses nothing.
    wide.m_enkel = 1.5f;
    TTestWidths copy;
    readOk(copy, WriteComponentToText(wide), QStringLiteral("x"));
    EXPECT_EQ(copy.m_stor, wide.m_stor);
    EXPECT_EQ(copy.m_positiv, wide.m_positiv);
    EXPECT_EQ(copy.m_kort, wide.m_kort);
    EXPECT_EQ(copy.m_enkel, wide.m_enkel);

    // Each value is just outside its type: below 0, 2^32, one above 32767, and beyond the float
    // maximum of about 3.4e38. 1e39 is still a good double, so the refusal has to come from the
    // conversion to the property's type.
    const char *outOfRange[] = {"Positiv = -1", "Positiv = 4294967296", "Kort = 32768", "Enkel = 1e39"};
    for (const char *line : outOfRange) {
        SCOPED_TRACE(line);
        TTestWidths target;
        const QString e = readError(target, QByteArray("object TTestWidths\n  ") + line + "\nend\n");
        // Checked at the start and the end, as the property name between them changes from line to
        // line. The property stands on the second line of the text, hence regel 2.
        EXPECT_TRUE(e.startsWith(QStringLiteral("Fout bij het lezen van TTestWidths.")));
        EXPECT_TRUE(e.endsWith(QStringLiteral(": Ongeldige eigenschapswaarde (bestand \"test.hvf\", regel 2)")))
            << e.toStdString();
    }
}

TEST(ComponentTextDates, DelphiDateNumbers)
{
    // Day 0 is 30 December 1899. An invalid date gives 0 too, so the number alone cannot tell the
    // two apart.
    EXPECT_EQ(DateToDelphi(QDate(1899, 12, 30)), 0);
    EXPECT_EQ(DateToDelphi(QDate(1900, 1, 1)), 2);
    EXPECT_EQ(DateToDelphi(QDate()), 0);
    // The part after the point is the time of day and is cut off, not rounded: 45306.9 is still 15
    // January.
    EXPECT_EQ(DelphiToDate(45306.9), QDate(2024, 1, 15));
    EXPECT_EQ(DateTimeToDelphi(QDateTime(QDate(1899, 12, 30), QTime(6, 0))), 0.25);
    // For days before day 0 the time is still counted forward from midnight, but its fraction is
    // attached with the sign of the day. Day -1 at 6:00 is thus -1.25 and not -0.75, and the way
    // back has to split the number in the same manner.
    EXPECT_EQ(DateTimeToDelphi(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
    EXPECT_EQ(DelphiToDateTime(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    EXPECT_EQ(DelphiToDateTime(35065.5), QDateTime(QDate(1996, 1, 1), QTime(12, 0)));
    // Far outside what a date can hold; the answer is an invalid date and not a wrapped one.
    EXPECT_FALSE(DelphiToDate(1e300).isValid());
}

TEST_F(ComponentText, ReaderAcceptsTheLooserForms)
{
    TTestList list;
    // Packs many freedoms into one text: keywords and names in other case, line breaks between
    // tokens, several properties on a line, hex numbers, an inherited header with an index, and
    // letters after a real. 'a'#$41 + 'b'#98 joins to aAbb, and -$10 is -16. fortype stands twice
    // and the later value, 1, wins over FKTILSKUDD.
    readOk(list,
           "OBJECT   TTestList ListeNavn\n=\n'a'#$41 +\n\n  'b'#98 Antall=-$10\n"
           "  inherited f1: ttestfeed [0] pris = 5 Nr = 2 valgt = TRUE fortype = FKTILSKUDD fortype = 1\n"
           "  Egenskaper = [ foPellet ,foMash ] Tider.Strings = ( 'x' ) Dato = 45306d\n"
           "  Font.name='F' Analyser={ 0a0B\n 0C } Merknader = ()\n"
           "  Stor = 0 Endret = 12.5s End\nend   \n\n",
           QStringLiteral("loose"));
    EXPECT_EQ(list.m_navn, QStringLiteral("aAbb"));
    EXPECT_EQ(list.m_antall, -16);
    ASSERT_EQ(list.feeds().size(), 1);
    const TTestFeed *f = list.feeds().at(0);
    EXPECT_EQ(f->objectName(), QStringLiteral("f1"));
    EXPECT_EQ(f->m_pris, 5.0);
    EXPECT_TRUE(f->m_valgt);
    EXPECT_EQ(f->m_type, TTestFeed::fkKraftfor);
    EXPECT_EQ(f->m_options, TTestFeed::foPellet | TTestFeed::foMash);
    EXPECT_EQ(f->m_tider, QStringList{QStringLiteral("x")});
    EXPECT_EQ(f->m_dato, QDate(2024, 1, 15));
    EXPECT_EQ(f->font()->m_name, QStringLiteral("F"));
    EXPECT_EQ(f->m_analyser, QByteArray::fromHex("0A0B0C"));
    // Day 12.5: 1 January 1900 is day 2, so day 12 is 11 January, and the half is noon.
    EXPECT_EQ(f->m_endret, QDateTime(QDate(1900, 1, 11), QTime(12, 0)));

    TTestFeed currency;
    // With the letter c the number is in ten-thousandths: 125000 / 10000 = 12.5.
    readOk(currency, crlf("object TTestFeed\n  Pris = 125000c\nend\n"), QStringLiteral("c"));
    EXPECT_EQ(currency.m_pris, 12.5);
}

TEST_F(ComponentText, ALoneSurrogateReadsAsTheReplacementCharacter)
{
    const QChar fffd = QChar::ReplacementCharacter;
    // 55296 and 56320 are the first high and the first low surrogate, and 55357 with 56372 is the
    // pair of one emoji. In #55357#55357#56372 the first half has no partner and is replaced,
    // while the second forms a pair with the third. The last case has its halves in two parts
    // joined by +, so pairing has to look at the joined string.
    const struct {
        const char *written;
        QString read;
    } cases[] = {
        {"'A'#55296", QStringLiteral("A") + fffd},
        {"'A'#56320", QStringLiteral("A") + fffd},
        {"#56372#55357", QString(fffd) + fffd},  // halves in the wrong order
        {"#55357#55357#56372", QString(fffd) + QString::fromUtf8("\xF0\x9F\x90\xB4")},
        {"#55357#56372", QString::fromUtf8("\xF0\x9F\x90\xB4")},  // a pair stays
        {"'x'#55357 +\n    #56372", QStringLiteral("x") + QString::fromUtf8("\xF0\x9F\x90\xB4")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.written);
        TTestFeed feed;
        readOk(feed, crlf(("object TTestFeed\n  Navn = " + std::string(c.written) + "\nend\n").c_str()),
               QStringLiteral("s"));
        EXPECT_EQ(feed.m_navn, c.read);
        // Besides the expected text, no half may be left over in the result.
        EXPECT_TRUE(feed.m_navn.isValidUtf16());
    }
}

TEST_F(ComponentText, MalformedInputsGiveTheirErrors)
{
    using K = ComponentTextError;
    const struct {
        const char *text;
        // Selects the form of the message to expect. A number too big for 64 bits is a
        // ParserError; 4294967296 parses well, but does not fit the int property and is a
        // ReadError. Cut to 32 bits it would have become 0 unnoticed.
        ComponentTextError::Kind kind;
        const char *reason;
        int line;
    } cases[] = {
        {"", K::ParserError, "'object' verwacht op regel 1", 1},
        {"objekt TTestFeed\nend\n", K::ParserError, "'object' verwacht op regel 1", 1},
        {"object\n", K::ParserError, "Naam verwacht op regel 2", 2},
        {"object TTestFeed\n  Nr = 1\n", K::ParserError, "'end' verwacht op regel 3", 3},
        {"object TTestFeed\n  Nr = 1\n  End", K::ParserError, "Onverwacht einde van het bestand op regel 3", 3},
        {"object TTestFeed\n  Nr = 1\nend", K::ParserError, "Onverwacht einde van het bestand op regel 3", 3},
        {"object TTestFeed\n  Nr 1\nend\n", K::ParserError, "'=' verwacht op regel 2", 2},
        {"object TTestFeed\n  Nr =\nend\n", K::ParserError, "'end' verwacht op regel 4", 4},
        {"object TTestFeed\n  Navn = 'abc\nend\n", K::ParserError, "Tekst niet afgesloten op regel 2", 2},
        {"object TTestFeed\n  Navn = 'a' +\nend\n", K::ParserError, "Tekst verwacht op regel 3", 3},
        {"object TTestFeed\n  Navn = #\nend\n", K::ParserError, "Ongeldige tekencode op regel 2", 2},
        {"object TTestFeed\n  Navn = #65536\nend\n", K::ParserError, "Ongeldige tekencode op regel 2", 2},
        {"object TTestFeed\n  Nr = 99999999999999999999\nend\n", K::ParserError, "Getal te groot op regel 2", 2},
        {"object TTestFeed\n  Nr = 12abc\nend\n", K::ParserError, "Ongeldig getal op regel 2", 2},
        {"object TTestFeed\n  Pris = 1e999\nend\n", K::ParserError, "Ongeldig getal op regel 2", 2},
        {"object TTestFeed\n  Analyser = {0A0\n}\nend\n", K::ParserError, "Ongeldige binaire waarde op regel 3", 3},
        {"object TTestFeed\n  Analyser = {0G}\nend\n", K::ParserError, "Ongeldige binaire waarde op regel 2", 2},
        {"object TTestFeed\n  Analyser = {00", K::ParserError, "'}' verwacht op regel 2", 2},
        {"object TTestFeed\n  Tider.Strings = ('a'\n", K::ParserError, "')' verwacht op regel 3", 3},
        {"object TTestFeed\n  Egenskaper = [foMash foPellet]\nend\n", K::ParserError, "',' verwacht op regel 2", 2},
        {"object TTestFeed\n  Nr = @\nend\n", K::ParserError, "Ongeldige eigenschapswaarde op regel 2", 2},
        {"object TTestFeed\nend\nobject TTestFeed\nend\n", K::ParserError, "Einde van het bestand verwacht op regel 3",
         3},
        {"object TTestFeed\n  object TTestFeed\n  end\n  Nr = 1\nend\n", K::ParserError, "'end' verwacht op regel 4",
         4},
        {"object TTestFeed\n  Vekt = 1\nend\n", K::ReadError,
         "Fout bij het lezen van TTestFeed.Vekt: Eigenschap Vekt bestaat niet", 2},
        {"object TTestFeed\n  Font.Farge = 1\nend\n", K::ReadError,
         "Fout bij het lezen van TTestFeed.Font.Farge: Eigenschap Font.Farge bestaat niet", 2},
        {"object TTestFeed\n  Nr = 'x'\nend\n", K::ReadError,
         "Fout bij het lezen van TTestFeed.Nr: Ongeldige eigenschapswaarde", 2},
        {"object TTestFeed\n  Nr = 1.5\nend\n", K::ReadError,
         "Fout bij het lezen van TTestFeed.Nr: Ongeldige eigenschapswaarde", 2},
        {"object TTestFeed\n  Nr = 4294967296\nend\n", K::ReadError,
         "Fout bij het lezen van TTestFeed.Nr: Ongeldige eigenschapswaarde", 2},
        {"object TTestFeed\n  Valgt = Yes\nend\n", K::ReadError,
         "Fout bij het lezen van TTestFeed.Valgt: Ongeldige eigenschapswaarde", 2},
        {"object TTestFeed\n  ForType = fkHalm\nend\n", K::ReadError,
         "Fout bij het lezen van TTestFeed.ForType: Ongeldige eigenschapswaarde", 2},
        {"object TTestFeed\n  ForType = -3\nend\n", K::ReadError,
         "Fout bij het lezen van TTestFeed.ForType: Ongeldige eigenschapswaarde", 2},
        {"object TTestFeed\n  Egenskaper = [foHalm]\nend\n", K::ReadError,
         "Fout bij het lezen van TTestFeed.Egenskaper: Ongeldige eigenschapswaarde", 2},
        {"object TTestFeed\n  Tider.Strings = ('a' 1)\nend\n", K::ReadError,
         "Fout bij het lezen van TTestFeed.Tider.Strings: Ongeldige eigenschapswaarde", 2},
        {"object TTestFeed\n  Analyser = 'x'\nend\n", K::ReadError,
         "Fout bij het lezen van TTestFeed.Analyser: Ongeldige eigenschapswaarde", 2},
        {"object TTestFeed\n  Font = 1\nend\n", K::ReadError,
         "Fout bij het lezen van TTestFeed.Font: Ongeldige eigenschapswaarde", 2},
        {"object TTestFeed\n  objectName.x = 1\nend\n", K::ReadError,
         "Fout bij het lezen van TTestFeed.objectName.x: Eigenschap objectName.x bestaat niet", 2},
        {"object TTestList\nend\n", K::ReadError,
         "Fout bij het lezen van TTestFeed: de tekst bevat een object van klasse TTestList", 1},
        {"object TTestFeed\n  object TUkjent\n  end\nend\n", K::ClassNotFound, "Klasse TUkjent niet gevonden", 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // A new feed for each case, so that values read before one error cannot affect the next.
        TTestFeed feed;
        // A syntax error names its line in the reason; a read error after the file name.
        const QString where = c.kind == K::ParserError
                                  ? QStringLiteral(" (bestand \"test.hvf\")")
                                  : QStringLiteral(" (bestand \"test.hvf\", regel %1)").arg(c.line);
        if (c.kind == K::ParserError) {
            // Checks the table itself: the line in the reason and the line in the row have to
            // agree.
            EXPECT_TRUE(QString::fromLatin1(c.reason).endsWith(QStringLiteral(" op regel %1").arg(c.line)));
        }
        // The text is passed with its bare \n, so this also shows that lines are counted without
        // \r.
        EXPECT_EQ(readError(feed, c.text).toStdString(), std::string(c.reason) + where.toStdString());
    }
}

TEST_F(ComponentText, ErrorKeepsWhatWasReadAndOwnsTheChildrenMadeSoFar)
{
    TTestList list;
    const QString e = readError(list, crlf("object TTestList\n"
                                           "  ListeNavn = 'kept'\n"
                                           "  object TTestFeed\n"
                                           "    Nr = 1\n"
                                           "  end\n"
                                           "  object TTestFeed\n"
                                           "    Nr = 2\n"
                                           "    Ukjent = 3\n"
                                           "  end\n"
                                           "  object TTestFeed\n"
                                           "  end\n"
                                           "end\n"));
    EXPECT_EQ(
        e.toStdString(),
        "Fout bij het lezen van TTestFeed.Ukjent: Eigenschap Ukjent bestaat niet (bestand \"test.hvf\", regel 8)");
    EXPECT_EQ(list.m_navn, QStringLiteral("kept"));
    ASSERT_EQ(list.feeds().size(), 2);
    EXPECT_EQ(list.feeds().at(1)->m_nr, 2);
    EXPECT_EQ(list.m_loadedChildren.size(), 1);
}

// A block cut out of a larger file names the lines of that file.
TEST_F(ComponentText, ErrorsCountLinesFromTheFirstLineGiven)
{
    TTestFeed feed;
    const Outcome unknown =
        ReadComponentFromText(feed, crlf("object TTestFeed\n  Vekt = 1\nend\n"), QStringLiteral("f"), 10);
    EXPECT_EQ(unknown.error().toStdString(),
              "Fout bij het lezen van TTestFeed.Vekt: Eigenschap Vekt bestaat niet (bestand \"f\", regel 11)");
    // The text ends after two lines, so the missing 'end' is noticed on the third, 10 + 2 = 12.
    const Outcome cut = ReadComponentFromText(feed, crlf("object TTestFeed\n  Nr = 1\n"), QStringLiteral("f"), 10);
    EXPECT_EQ(cut.error().toStdString(), "'end' verwacht op regel 12 (bestand \"f\")");
}

TEST_F(ComponentText, ComponentFromTextCreatesTheNamedClass)
{
    // The reader makes the root object as well, from the class in the header, so the result owns
    // it through a unique_ptr. It has no parent, which leaves the pointer as the only owner; the
    // children belong to the object.
    Result<std::unique_ptr<StreamedObject>> object = ComponentFromText(
        crlf("object TTestList\n  Antall = 4\n  object TTestFeed\n  end\nend\n"), QStringLiteral("t"));
    ASSERT_TRUE(object) << object.error().toStdString();
    // Gives null if an object of another class was made, which the next line checks before the
    // pointer is used.
    auto *list = qobject_cast<TTestList *>(object->get());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->m_antall, 4);
    EXPECT_EQ(list->feeds().size(), 1);
    EXPECT_EQ(list->parent(), nullptr);

    const Result<std::unique_ptr<StreamedObject>> none =
        ComponentFromText("object TNone\nend\n", QStringLiteral("t.txt"));
    EXPECT_FALSE(none);
    EXPECT_EQ(none.error().toStdString(), "Klasse TNone niet gevonden (bestand \"t.txt\", regel 1)");
    // Here the root was already created when the text broke off, and still the caller gets an
    // error without an object, unlike a read into an existing one.
    const Result<std::unique_ptr<StreamedObject>> cut =
        ComponentFromText("object TTestList\n  Antall = 4\n", QStringLiteral("t.txt"));
    EXPECT_FALSE(cut);
    EXPECT_EQ(cut.error().toStdString(), "'end' verwacht op regel 3 (bestand \"t.txt\")");
    // Class names compare exactly first, then ignoring case.
    EXPECT_EQ(ComponentRegistry::find("ttestlist"), &TTestList::staticMetaObject);
    EXPECT_EQ(ComponentRegistry::find("TNone"), nullptr);
}

TEST_F(ComponentText, ParseTreeWritesBackTheSameText)
{
    QObject owner;
    const QByteArray text = WriteComponentToText(*makeSmallTree(&owner));
    // Parses into plain blocks, without creating objects, so the class names and values stay as
    // the text had them and can be written again.
    const Result<ComponentBlock> parsed = ParseComponentText(text, QStringLiteral("x"));
    ASSERT_TRUE(parsed) << parsed.error().toStdString();
    const ComponentBlock &block = *parsed;
    EXPECT_EQ(block.className, QByteArray("TTestList"));
    // property gives a pointer, so null has to be ruled out before the value is read through it.
    ASSERT_NE(block.property("ListeNavn"), nullptr);
    EXPECT_EQ(block.property("ListeNavn")->value.string, QStringLiteral("Hestegård"));
    EXPECT_EQ(block.children.size(), 2u);
    EXPECT_EQ(WriteComponentBlock(block), text);
}

TEST_F(ComponentText, FilesAreWrittenAndLoaded)
{
    const QString fileName = test::testRoot() + QStringLiteral("/tmp/list.hvf");
    QObject owner;
    ASSERT_TRUE(WriteComponentToFile(*makeSmallTree(&owner), fileName));
    TTestList copy;
    ASSERT_TRUE(LoadComponentFromFile(copy, fileName));
    EXPECT_EQ(copy.feeds().size(), 2);

    // The file cannot be opened, so reading does not begin and the object keeps the two feeds it
    // had, as the last check shows.
    const Outcome missing = LoadComponentFromFile(copy, fileName + QStringLiteral(".missing"));
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.error().startsWith(QStringLiteral("Kan bestand \"%1.missing\" niet openen. ").arg(fileName)))
        << missing.error().toStdString();
    EXPECT_FALSE(ReadComponentFile(fileName + QStringLiteral(".missing")));
    EXPECT_EQ(copy.feeds().size(), 2);
}

// A list of many objects goes to its file in pieces: the file holds exactly the text,
// and a write refused in a later piece keeps the old file.
TEST_F(ComponentText, LargeListsAreWrittenInPieces)
{
    // A folder of its own, so that the listing at the end shows whatever this test left behind.
    const QString dir = test::testRoot() + QStringLiteral("/tmp/pieces");
    QDir().mkpath(dir);
    const QString fileName = dir + QStringLiteral("/big.hvf");
    TTestList list;
    list.m_navn = QStringLiteral("Groot");
    for (int i = 0; i < 3000; ++i) {
        auto *feed = new TTestFeed(&list);
        feed->m_navn = QStringLiteral("Voer %1 \u00e9\u00e9n").arg(i);
        feed->m_nr = i;
        feed->m_analyser = QByteArray(40, char(i));
    }
    const QByteArray text = WriteComponentToText(list);
    // Makes sure the text is longer than four times 64 KiB; a shorter one might not show that
    // writing goes in pieces.
    ASSERT_GT(text.size(), 4 * 64 * 1024);
    ASSERT_TRUE(WriteComponentToFile(list, fileName));
    QFile written(fileName);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // A plain comparison inside EXPECT_TRUE, because EXPECT_EQ would print both long texts on a
    // failure.
    EXPECT_TRUE(written.readAll() == text);
    written.close();

    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // By default this signal ends the process when a file grows past the limit. Ignored, it lets
    // the write call return an error, which is what the test needs. The old handler is put back
    // below.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Half the text fits, so the first pieces are written and a later one is refused.
    limited.rlim_cur = rlim_t(text.size() / 2);
    setrlimit(RLIMIT_FSIZE, &limited);
    // The new text differs from the old one near its start, so even a partial overwrite would show
    // in the comparison.
    list.m_navn = QStringLiteral("Anders");
    const Outcome refused = WriteComponentToFile(list, fileName);
    // The limit holds for the whole process, including test output sent to a file, so it is
    // restored before anything is checked.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(refused);
    EXPECT_TRUE(refused.error().startsWith(QStringLiteral("Kan bestand \"%1\" niet schrijven. ").arg(fileName)))
        << refused.error().toStdString();
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll() == text);
    // Only the old file may be left: a refused write must not leave a half-written one beside it.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{QStringLiteral("big.hvf")});
}

// The checksum taken while the text is written is that of the whole text, one property
// line of the object left out when asked, for small texts and for texts of many pieces.
TEST_F(ComponentText, ChecksumIsTakenWhileTheTextIsWritten)
{
    const QByteArray bytes("object TTestList\r\n  Antall = 2\r\nend\r\n");
    // Splits the text at the start, inside the first word and at the end. Carrying the sum from
    // the first part into the second has to give the sum of the whole, also when one part is
    // empty.
    for (qsizetype cut : {qsizetype(0), qsizetype(7), bytes.size()})
        EXPECT_EQ(int(ContinueChecksum(ContinueChecksum(ChecksumStart, QByteArrayView(bytes).first(cut)),
                                       QByteArrayView(bytes).sliced(cut))),
                  ChecksumOfBytes(bytes));

    // Made without a parent, so the unique_ptr is the only owner.
    std::unique_ptr<TTestList> tree(makeSmallTree(nullptr));
    TTestList large;
    large.m_navn = QStringLiteral("Groot");
    large.m_antall = 3000;
    for (int i = 0; i < 3000; ++i) {
        auto *feed = new TTestFeed(&large);
        feed->m_navn = QStringLiteral("Voer %1 \u00e9\u00e9n").arg(i);
        feed->m_nr = i;
        feed->m_analyser = QByteArray(40, char(i));
    }
    // What the text gives with the line "\r\n  <name> = ..." taken out up to its line end.
    const auto expected = [](const StreamedObject &object, const QByteArray &drop) {
        QByteArray text = WriteComponentToText(object);
        if (!drop.isEmpty()) {
            // Exactly two spaces stand before the name, so this finds a property of the root
            // object. Properties of the feeds are indented by four and do not match.
            const QByteArray marker = "\r\n  " + drop + " = ";
            // Cuts from the line break before the property up to the one after it. The second
            // search starts behind the marker, as it would otherwise find the marker's own line
            // break. For Antall, "\r\n  Antall = 2" goes and the following "\r\n" stays.
            const qsizetype at = text.indexOf(marker);
            if (at >= 0)
                text.remove(at, text.indexOf("\r\n", at + marker.size()) - at);
        }
        return ChecksumOfBytes(text);
    };
    for (const StreamedObject *object :
         {static_cast<const StreamedObject *>(tree.get()), static_cast<const StreamedObject *>(&large)}) {
        // Navn belongs to the feeds and not to the list, and Absent to nothing, so for these two
        // the sum of the full text is expected.
        for (const QByteArray &drop :
             {QByteArray(), QByteArray("ListeNavn"), QByteArray("Antall"), QByteArray("Navn"), QByteArray("Absent")}) {
            EXPECT_EQ(int(ContinueChecksumWithText(ChecksumStart, *object, drop)), expected(*object, drop))
                << drop.constData() << " of " << object->children().size() << " children";
        }
    }
    EXPECT_GT(WriteComponentToText(large).size(), 4 * 64 * 1024);
    // Shows that leaving out a line really changes the sum, which the comparisons above would not
    // tell if both sides ignored the name.
    EXPECT_NE(ContinueChecksumWithText(ChecksumStart, large, "ListeNavn"),
              ContinueChecksumWithText(ChecksumStart, large));
}

TEST_F(ComponentText, FailedWriteKeepsTheOldFile)
{
    const QString dir = test::testRoot() + QStringLiteral("/tmp/failed");
    QDir().mkpath(dir);
    const QString fileName = dir + QStringLiteral("/list.hvf");
    TTestList small;
    ASSERT_TRUE(WriteComponentToFile(small, fileName));
    QFile before(fileName);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    // Kept in memory to compare with the file after the refused write.
    const QByteArray oldText = before.readAll();
    before.close();

    TTestList big;
    // The name alone is far longer than the 4096 bytes allowed below.
    big.m_navn = QString(100000, QLatin1Char('x'));
    // Let the operating system refuse writes beyond a few kilobytes, as on a full disk.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Without this the signal for passing the limit would end the test program, instead of making
    // the write fail.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &limited);
    const Outcome refused = WriteComponentToFile(big, fileName);
    // Limit and handler go back before the first check, so a failed check leaves later tests
    // unaffected.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(refused);
    EXPECT_TRUE(refused.error().startsWith(QStringLiteral("Kan bestand \"%1\" niet schrijven. ").arg(fileName)))
        << refused.error().toStdString();
    QFile after(fileName);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), oldText);
    // The listing must show the old file alone, with no remainder of the refused write.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{QStringLiteral("list.hvf")});

    // Fails at a different step, so the message says niet aanmaken and not niet schrijven.
    const Outcome folder = WriteComponentToFile(small, dir);  // a folder cannot be replaced by a file
    EXPECT_FALSE(folder);
    EXPECT_TRUE(folder.error().startsWith(QStringLiteral("Kan bestand \"%1\" niet aanmaken. ").arg(dir)))
        << folder.error().toStdString();
}

// ---- Files read piece by piece

namespace {

// A text read from its file and from memory: the two reads give the same outcome and the
// same objects.
template <class Root>
void expectFileReadsAsText(const QByteArray &text, const QString &fileName)
{
    // ASSERT leaves this helper only; the calling test goes on with its next text.
    ASSERT_TRUE(test::writeFileBytes(fileName, text));
    Root fromFile;
    Root fromText;
    const Outcome file = LoadComponentFromFile(fromFile, fileName);
    // Gets the file name as its source, so that the two messages can be compared in full. The
    // objects are compared after failed reads too, which checks that both ways stop at the same
    // point.
    const Outcome memory = ReadComponentFromText(fromText, text, fileName);
    EXPECT_EQ(file.ok(), memory.ok());
    EXPECT_EQ(file.error().toStdString(), memory.error().toStdString());
    EXPECT_TRUE(WriteComponentToText(fromFile) == WriteComponentToText(fromText));
}

// Creates the folder when needed and gives the path of a file in it. An empty name gives the path
// of the folder itself, which the last test uses as something that cannot be read as a file.
QString piecesFile(const char *name)
{
    const QString dir = test::testRoot() + QStringLiteral("/tmp/readpieces");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + QLatin1String(name);
}

// One feed of every value form, its strings with escapes and characters above 127.
void addFeed(TTestList &list, int i)
{
    // The list owns the feed. All values depend on i, so a feed read with parts of its neighbour
    // would be written differently.
    auto *feed = new TTestFeed(&list);
    feed->m_navn = QStringLiteral("Voer %1 '\u00e9\u00e9n' \u20ac\ttab").arg(i);
    feed->m_pris = i * 1.37 - 20;
    feed->m_nr = -i;
    // Feeds with i % 9 == 7 hold the default and have no Teller line, so the blocks differ in
    // which lines they have.
    feed->m_teller = i % 9;
    feed->m_valgt = i % 2 == 1;
    feed->m_type = TTestFeed::Kind(i % 3);
    // 0 to 7 are all the combinations of the three flags 1, 2 and 4, the empty set included.
    feed->m_options = TTestFeed::Options(i % 8);
    feed->m_tider = {QStringLiteral("%1:00").arg(i % 24), QString(), QStringLiteral("''")};
    feed->m_dato = QDate(2020, 1, 1).addDays(i);
    // From i = 1 on the value is above the 32-bit range.
    feed->m_stor = qint64(i) << 40;
    feed->font()->m_name = QStringLiteral("F%1").arg(i);
    // 0 to 49 bytes: empty values, values on one line, and from 33 bytes on values over two lines.
    feed->m_analyser = QByteArray(i % 50, char(i));
    if (i % 4 == 0)
        feed->m_merknader = {QStringLiteral("m%1").arg(i)};
}

}  // namespace

// Whole texts, sound and faulty, give the same objects and the same messages from a file.
TEST_F(ComponentText, AFileReadsAsItsText)
{
    const QString fileName = piecesFile("small.hvf");
    const char *const lists[] = {
        kSmallTree,
        "\xEF\xBB\xBFobject TTestList\n  ListeNavn = 'bom'\nend\n",
        "OBJECT   TTestList ListeNavn\n=\n'a'#$41 +\n\n  'b'#98 Antall=-$10\n"
        "  inherited f1: ttestfeed [0] pris = 5 Nr = 2 valgt = TRUE fortype = FKTILSKUDD\n"
        "  Egenskaper = [ foPellet ,foMash ] Tider.Strings = ( 'x' ) Dato = 45306d\n"
        "  Font.name='F' Analyser={ 0a0B\n 0C } Merknader = ()\n"
        "  Stor = 0 Endret = 12.5s End\nend   \n\n",
        "",
        "object TTestList\n  ListeNavn = 'a'",
        "object TTestList\n  ListeNavn = 'a' +\nend\n",
        "object TTestList\n  Antall = 1\n  End",
        "object TTestList\nend\nobject TTestList\nend\n",
        "object TTestList\n  object TTestFeed\n    Ukjent = 1\n  end\n  ListeNavn = @\nend\n",
        "object TTestList\n  object TUkjent\n  end\nend\n",
        "object TTestFeed\nend\n",
    };
    for (const char *text : lists) {
        SCOPED_TRACE(text);
        // Each text is read with \r\n and then with bare \n, so both kinds of line end go through
        // the file reader as well.
        expectFileReadsAsText<TTestList>(crlf(text), fileName);
        expectFileReadsAsText<TTestList>(QByteArray(text), fileName);
    }
}

// Strings with every escape are read at their length, from memory and from a file.
TEST_F(ComponentText, StringsWithEveryEscapeReadTheSameFromAFile)
{
    const struct {
        // In the bytes above 127, \x80 reads as € and \xE5 as å, which is the Windows-1252
        // meaning, not UTF-8. Two quotes inside a quoted part stand for one quote, and #0 gives a
        // string of one zero character, not an empty one.
        const char *written;
        QString read;
    } cases[] = {
        {"''", QString()},
        {"''''", QStringLiteral("'")},
        {"'a''b'''", QStringLiteral("a'b'")},
        {"'\x80\xE5'", QStringLiteral("\u20ac\u00e5")},
        {"'a'#9'b'", QStringLiteral("a\tb")},
        {"'a\tb'", QStringLiteral("a\tb")},
        {"#$41#66''", QStringLiteral("AB")},
        {"'ab' +\n      'cd' + #10", QStringLiteral("abcd\n")},
        {"'Hesteg'#229'rd'", QStringLiteral("Hesteg\u00e5rd")},
        {"#0", QString(QChar(0))},
    };
    const QString fileName = piecesFile("strings.hvf");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.written);
        const QByteArray text = crlf(("object TTestList\n  ListeNavn = " + std::string(c.written) + "\nend\n").c_str());
        TTestList fromText;
        readOk(fromText, text, QStringLiteral("s"));
        EXPECT_EQ(fromText.m_navn, c.read);
        // Checked apart from the value, so that a string holding a zero character is seen to have
        // its full length.
        EXPECT_EQ(fromText.m_navn.size(), c.read.size());
        ASSERT_TRUE(test::writeFileBytes(fileName, text));
        TTestList fromFile;
        ASSERT_TRUE(LoadComponentFromFile(fromFile, fileName));
        EXPECT_EQ(fromFile.m_navn, c.read);
    }
}

// Files many pieces long, their text shifted so that the pieces end in other tokens each
// time, with values longer than a piece (a string, a binary value, a list of strings).
TEST_F(ComponentText, LargeFilesReadPieceByPieceAsTheirText)
{
    const QString fileName = piecesFile("large.hvf");
    // The shift is the length of the list's name, which moves all later text along, and it also
    // lengthens the three big values below. With 0 the name is empty and its line is missing.
    for (const int shift : {0, 1, 7, 89, 610}) {
        SCOPED_TRACE(shift);
        TTestList list;
        list.m_navn = QString(shift, QLatin1Char('n'));
        for (int i = 0; i < 300; ++i) {
            // Feeds 100, 150 and 200 then get a value longer than 64 KiB in the text: 150000 bytes
            // are 300000 hex digits, and å is written as #229, four characters for each of 90000.
            addFeed(list, i);
            if (i == 100)
                list.feeds().last()->m_analyser = QByteArray(150000 + shift, '\x3C');
            if (i == 150)
                list.feeds().last()->m_navn = QString(90000 + shift, QChar(0xE5));
            if (i == 200)
                list.feeds().last()->m_tider = QStringList(9000, QStringLiteral("tid %1").arg(shift));
        }
        const QByteArray text = WriteComponentToText(list);
        // Guards the purpose of the test: if the written form became shorter, the text might no
        // longer span enough pieces.
        ASSERT_GT(text.size(), 6 * 64 * 1024);
        ASSERT_TRUE(test::writeFileBytes(fileName, text));
        TTestList read;
        const Outcome loaded = LoadComponentFromFile(read, fileName);
        // The checks below make sense only for a complete read, so the test stops here on a
        // failure.
        ASSERT_TRUE(loaded) << loaded.error().toStdString();
        EXPECT_TRUE(WriteComponentToText(read) == text);
        EXPECT_EQ(read.m_loadedChildren.size(), 300);

        // Faults late in a large file give the message and line the text gives.
        QByteArray unknown = text;
        // The last "  end" closes the last feed, so the unknown property lands in that feed, close
        // to the end of the file.
        unknown.insert(unknown.lastIndexOf("  end\r\n"), "    Ukjent = 1\r\n");
        expectFileReadsAsText<TTestList>(unknown, fileName);
        // Cuts 3 to 9 bytes off the end, for these shifts 3, 4, 3, 8 and 4. The final "end\r\n"
        // has 5 bytes, so the text breaks off inside that word or, with 8, inside the word closing
        // the last feed.
        expectFileReadsAsText<TTestList>(text.left(text.size() - 3 - shift % 7), fileName);
        QByteArray blanks = text;
        // Puts more than 64 KiB of blank lines before the final "end\r\n". They are sound text,
        // but the line count has to be carried across pieces that hold nothing else.
        blanks.insert(blanks.size() - 5, QByteArray(70000 + shift, '\n'));
        expectFileReadsAsText<TTestList>(blanks, fileName);
        // The stray x after the end has to be reported on the same line from the file as from
        // memory, some 70000 lines further down.
        expectFileReadsAsText<TTestList>(blanks + "x", fileName);
    }
}

TEST_F(ComponentText, AFileThatCannotBeReadGivesItsReason)
{
    TTestList list;
    const QString folder = piecesFile("");
    // The path is an existing folder, so the failure does not come from a missing name. The
    // message is checked by its start and the path in it, since the rest may depend on the system.
    const Outcome read = LoadComponentFromFile(list, folder);
    EXPECT_FALSE(read);
    EXPECT_TRUE(read.error().startsWith(QStringLiteral("Kan bestand ")) && read.error().contains(folder))
        << read.error().toStdString();
}

}  // namespace havrion

#include "componenttext_test.moc"
