// The saved collection file, byte for byte: a collection of feeds with every kind of text and
// number a feed can hold (the XML characters, the code page's upper half, characters outside
// it, values to round, to cut and with no digits) against fixed expected files, and against
// the code page's bytes of each feed's own text, in locales with different decimal separators.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTimeZone>
#include <cmath>
#include <limits>

#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedtestdata.h"
#include "foundation/htmlfragments.h"
#include "foundation/textroutines.h"
#include "platform/codepage.h"
#include "support/localescope.h"
#include "support/testenv.h"

using namespace havrion;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

void addNutrient(TFeed &feed, const QString &name, double value, TNutrientSource source)
{
    feed.SetNutrient(name, TNutrient(name, value, source));
}

// Texts that need escaping, bytes of the code page's upper half, characters it lacks (one
// outside the Basic Multilingual Plane, lone surrogates), line ends and control characters.
std::shared_ptr<TFeed> textFeed()
{
    auto feed = std::make_shared<TFeed>(&test::shippedVocabulary());
    feed->SetFeedName(QStringLiteral("Oats & barley <\"best\"> &amp; &#38; &#x26; &nbsp &"));
    feed->BrandID = -1;
    feed->SetBrandName(QStringLiteral("M\u00fcller & Zn. \u20ac\u201a\u0192\u201e\u2026\u2020\u2021\u02c6\u2030"
                                      "\u0160\u2039\u0152\u017d\u2018\u2019\u201c\u201d\u2022\u2013\u2014\u02dc"
                                      "\u2122\u0161\u203a\u0153\u017e\u0178"));
    feed->SetFeedType(TFeedType::feedmix_tmr);
    feed->SetFeedSource(TFeedSource::ownersource);
    feed->SetFeedTemplate(TFeedTemplate::TemplateFeed_HayLateCut);
    feed->SetOrigin(-31);
    feed->SetDryMatter(99.999);
    feed->SetCarotenRich(true);
    QString userText = QStringLiteral("Line one\r\nline\ttwo \u00a0 \u0100\u0141\u4e2d ");
    userText += QChar(0xD83D);  // a horse, outside the Basic Multilingual Plane
    userText += QChar(0xDC0E);
    userText += QStringLiteral(" lone ");
    userText += QChar(0xD800);
    userText += QStringLiteral("&");
    userText += QChar(0xDC00);
    userText += QStringLiteral(" undefined \u0081\u008d\u008f\u0090\u009d and \u0080\u009f end>");
    feed->SetUserText(userText);
    feed->SetFeedUrl(QStringLiteral("http://feeds.example/find?a=1&b=\"2\"&c=<3>"));
    feed->SetLastUpDated(QDateTime(QDate(999, 2, 3), QTime(4, 5)));
    feed->SetVendrelID(-7);
    addNutrient(*feed, QStringLiteral("Energy"), 9.207, TNutrientSource::nsAnalysed);
    addNutrient(*feed, QStringLiteral("Zinc & copper"), 0.0005, TNutrientSource::nsTemplated);
    addNutrient(*feed, QStringLiteral("a<b>\"c\""), -12.345, TNutrientSource::nsUserdefined);
    addNutrient(*feed, QStringLiteral("\u00dcn\u00efcode \u20ac \u0100"), 2.675, TNutrientSource::nsAnalysed);
    return feed;
}

// Numbers: halves, cuts, the very large and small, values without digits, and the update
// times of every kind.
std::shared_ptr<TFeed> numberFeed(int variant)
{
    auto feed = std::make_shared<TFeed>(&test::shippedVocabulary());
    feed->SetFeedName(QStringLiteral("Numbers %1").arg(variant));
    feed->BrandID = variant == 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    feed->SetOrigin(variant == 0 ? 0 : 2147483647);
    feed->SetFeedType(TFeedType(variant % 10));
    feed->SetFeedSource(TFeedSource(variant % 3));
    static const double dryMatters[] = {0.0, -0.005, 123456.789, kNaN, -kInf, 1e-9, 88.125};
    feed->SetDryMatter(dryMatters[variant % std::size(dryMatters)]);
    static const QDateTime updates[] = {
        QDateTime(),                                              // none
        QDateTime(QDate(2024, 12, 31), QTime(23, 59), Qt::UTC),  // not local
        QDateTime(QDate(1899, 12, 30), QTime(0, 0)),             // the zero date
        QDateTime(QDate(9999, 1, 9), QTime(0, 1, 2, 3)),
        QDateTime(QDate(2024, 3, 5), QTime()),
        QDateTime(QDate(2024, 3, 5), QTime(14, 7), QTimeZone(3600)),
        QDateTime(QDate(10000, 1, 1), QTime(1, 1)),
    };
    feed->SetLastUpDated(updates[variant % std::size(updates)]);
    static const double values[] = {0.0,         -0.0,     0.0005,   0.0015,  -0.0015, 1.0 / 3.0,  2.0 / 3.0,
                                    123456789.123, 1e15,   -1e15,    1e-300,  1e300,   kNaN,       kInf,
                                    -kInf,       99.9995,  -99.9995, 12.3456, 1e9,     999999999.9995,
                                    0.1 + 0.2,   4.35,     5e-4,     -5e-4,   1e18,    12345678901234.5};
    const QStringList names = {QStringLiteral("Energy"), QStringLiteral("Protein"), QStringLiteral("Calcium"),
                               QStringLiteral("Phosphorus"), QStringLiteral("Zinc")};
    int at = variant;
    for (const QString &name : names) {
        addNutrient(*feed, name, values[size_t(at) % std::size(values)], TNutrientSource(at % 3));
        at += 7;
    }
    for (int k = 0; k < 4; ++k, ++at)
        addNutrient(*feed, QStringLiteral("Other %1").arg(k), values[size_t(at) % std::size(values)],
                    TNutrientSource(at % 3));
    return feed;
}

void fillCollection(TFeedCollection &collection)
{
    collection.AddFeed(-7, textFeed());
    collection.AddFeed(3, FeedPtr(test::sampleFeed(QStringLiteral("Hay"), 3)));
    collection.AddFeed(std::numeric_limits<int>::min(), std::make_shared<TFeed>(&test::shippedVocabulary()));
    for (int variant = 0; variant < 8; ++variant)
        collection.AddFeed(100 + variant, numberFeed(variant));
}

QString saveFolder(const char *name)
{
    const QString folder = test::testRoot() + QStringLiteral("/saved/") + QString::fromLatin1(name);
    QDir().mkpath(folder);
    return folder;
}

struct ExpectedFile {
    const char *locale;
    const char *file;  // under the test data's feeds folder
    friend void PrintTo(const ExpectedFile &c, std::ostream *out) { *out << c.locale; }
};

class SavedCollectionFile : public ::testing::TestWithParam<ExpectedFile> {};
struct SeparatorCase {
    const char *locale;
    char16_t separator;  // its decimal separator
    friend void PrintTo(const SeparatorCase &c, std::ostream *out) { *out << c.locale; }
};

class SavedCollectionText : public ::testing::TestWithParam<SeparatorCase> {};

}  // namespace

// The file's bytes as the program has always saved them: the fixed expected file of each
// locale (HAVRION_WRITE_GOLDEN set writes it instead).
TEST_P(SavedCollectionFile, HoldsTheExpectedBytes)
{
    test::LocaleScope locale{QLocale(QString::fromLatin1(GetParam().locale))};
    TFeedCollection collection;
    fillCollection(collection);
    collection.SetCollFileName(saveFolder(GetParam().locale) + QStringLiteral("/GlobalFeedCollection.xml"));
    ASSERT_TRUE(collection.SaveToFile()) << collection.errorString().toStdString();
    const QByteArray saved = test::readFileBytes(collection.CollFileName());

    const QString expectedPath =
        QStringLiteral(HAVRION_TEST_DATA_DIR "/feeds/") + QString::fromLatin1(GetParam().file);
    if (qEnvironmentVariableIsSet("HAVRION_WRITE_GOLDEN")) {
        ASSERT_TRUE(test::writeFileBytes(expectedPath, saved)) << expectedPath.toStdString();
        return;
    }
    const QByteArray expected = test::readFileBytes(expectedPath);
    ASSERT_FALSE(expected.isEmpty()) << expectedPath.toStdString();
    EXPECT_EQ(saved.toStdString(), expected.toStdString());
}

// The clear text inside the file is the code page's bytes of the feeds' own texts, each
// followed by a line end, between the declaration and the closing element.
TEST_P(SavedCollectionText, IsEachFeedsTextInTheCodePage)
{
    test::LocaleScope locale{QLocale(QString::fromLatin1(GetParam().locale))};
    ASSERT_EQ(QLocale().decimalPoint(), QString(QChar(GetParam().separator)));
    TFeedCollection collection;
    fillCollection(collection);
    collection.SetCollFileName(saveFolder(GetParam().locale) + QStringLiteral("/Clear.xml"));
    ASSERT_TRUE(collection.SaveToFile()) << collection.errorString().toStdString();

    const QString crlf = QStringLiteral("\r\n");
    QByteArray expected = toWindows1252(XMLHeaderLine + crlf + QStringLiteral("<FeedCollection>") + crlf);
    for (const auto &entry : collection.Feeds())
        expected += toWindows1252(entry.second->FeedAsXMLString() + crlf);
    expected += toWindows1252(QStringLiteral("</FeedCollection>") + crlf);
    const QByteArray saved = test::readFileBytes(collection.CollFileName());
    EXPECT_EQ(QByteArray::fromBase64(saved).toStdString(), expected.toStdString());
    EXPECT_EQ(saved, TFeedCollection::EncodeCollectionFile(fromWindows1252(expected)));
}

// Each character a text can hold, at every place of a text around the groups of four the
// writer takes at once, is written as the code page's byte of the feed's own text: the four
// escaped characters, characters of the upper half, a character the code page lacks, a pair of
// surrogates and lone ones.
TEST(FeedBytesWriter, EveryCharacterAtEveryPlaceIsTheCodePagesByteOfTheText)
{
    const QString characters[] = {QStringLiteral("&"),      QStringLiteral("<"),      QStringLiteral(">"),
                                  QStringLiteral("\""),     QStringLiteral("'"),      QStringLiteral("%"),
                                  QStringLiteral("\u00e9"), QStringLiteral("\u20ac"), QStringLiteral("\u0100"),
                                  QString::fromUcs4(U"\U0001F40E"), QString(QChar(0xD800)), QString(QChar(0xDC00)),
                                  QStringLiteral("\u007f"), QStringLiteral("\u0080"), QStringLiteral("\r")};
    const FeedBytesWriter writer;
    for (const QString &character : characters)
        for (int length = 1; length <= 11; ++length)
            for (int at = 0; at < length; ++at) {
                QString text(length, QLatin1Char('a'));
                text.replace(at, 1, character);
                TFeed feed(&test::shippedVocabulary());
                feed.SetFeedName(text);
                feed.SetUserText(text + text);
                feed.SetNutrient(text, TNutrient(text, 1.5, TNutrientSource::nsAnalysed));
                QByteArray bytes = "before ";
                writer.append(feed, bytes);
                ASSERT_EQ(bytes.toStdString(), ("before " + toWindows1252(feed.FeedAsXMLString())).toStdString())
                    << length << " " << at << " U+" << std::hex << int(character.at(0).unicode());
            }
}

INSTANTIATE_TEST_SUITE_P(Locales, SavedCollectionFile,
                         ::testing::Values(ExpectedFile{"C", "savedcollection-C.xml"},
                                           ExpectedFile{"nl_NL", "savedcollection-nl_NL.xml"}),
                         [](const ::testing::TestParamInfo<ExpectedFile> &info) {
                             return std::string(info.param.locale);
                         });

INSTANTIATE_TEST_SUITE_P(Locales, SavedCollectionText,
                         ::testing::Values(SeparatorCase{"C", u'.'}, SeparatorCase{"nl_NL", u','},
                                           SeparatorCase{"ar_EG", u'\u066b'}),  // outside the code page
                         [](const ::testing::TestParamInfo<SeparatorCase> &info) {
                             return std::string(info.param.locale);
                         });
