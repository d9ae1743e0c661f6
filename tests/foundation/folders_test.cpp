#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/countries.h"
#include "foundation/directories.h"
#include "foundation/safenames.h"
#include "platform/knownfolders.h"
#include "support/testenv.h"

namespace havrion {

TEST(Directories, ProductFolderNameComesFromTheProgramFile)
{
    struct Case {
        const char *program;
        const char *product;
    };
    const Case cases[] = {
        {"/usr/bin/havrion", "Havrion"},
        {"C:/Program Files/MyHavrion2.exe", "Havrion"},
        {"x.exe", "x"},
        {"/opt/feed.planner.bin", "feed"},
        {"tool", "tool"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ProductFolderName(QString::fromLatin1(c.program)), QString::fromLatin1(c.product)) << c.program;
}

TEST(Directories, FoldersAreCreatedBelowDocumentsAndTheDataTree)
{
    const QString user = documentsFolder() + ProductFolderName() + QLatin1Char('/');
    QDir(user).removeRecursively();
    EXPECT_EQ(UserTempFolder(), user + QStringLiteral("temp/"));
    EXPECT_TRUE(QFileInfo(user + QStringLiteral("temp")).isDir());
    EXPECT_EQ(UserDataFolder(), user);

    EXPECT_EQ(CommonDataFolder(), dataFolder());
    EXPECT_EQ(CommonResourcesFolder(), dataFolder() + QStringLiteral("Resources/"));
    EXPECT_EQ(CommonImagesFolder(), dataFolder() + QStringLiteral("Images/"));
    EXPECT_TRUE(QFileInfo(CommonImagesFolder()).isDir());
    EXPECT_EQ(ProgramFilesFolder(), programFolder());
}

TEST(Countries, NamesCurrencyAndTheValidList)
{
    EXPECT_EQ(CountryName(34), QStringLiteral("Espania"));
    EXPECT_EQ(CountryName(0), QStringLiteral("Unknown country"));
    EXPECT_EQ(CountryName(45), QStringLiteral("Danmark"));

    EXPECT_EQ(HomeCountry(), 31);
    struct Case {
        int home;
        int code;
        const char *symbol;
    };
    const Case cases[] = {
        {31, 44, "€"}, {353, 44, "€"}, {44, 44, "£"},   {44, 353, "€"}, {31, 358, "€"},
        {31, 1, "$"},  {31, 46, "kr"}, {31, 61, "AU$"}, {31, 999, "€"},
    };
    for (const Case &c : cases) {
        SetHomeCountry(c.home);
        EXPECT_EQ(CurrencySymbol(c.code), QString::fromUtf8(c.symbol)) << c.home << " " << c.code;
    }
    SetHomeCountry(31);

    QStringList list{QStringLiteral("old")};
    ValidCountryList(list);
    ASSERT_EQ(list.size(), 9);
    EXPECT_EQ(list.first(), QStringLiteral("[31] Netherlands"));
    EXPECT_EQ(list.last(), QStringLiteral("[358] Finland"));
}

struct LocalCountryCase {
    int code;
    const char *name;
};

class CountryNameByPhoneCodeTest : public ::testing::TestWithParam<LocalCountryCase> {};

// The names in the program's language; a code it does not know gives its unknown-country text.
TEST_P(CountryNameByPhoneCodeTest, NameInTheProgramsLanguage)
{
    EXPECT_EQ(CountryNameByPhoneCode(GetParam().code), QString::fromUtf8(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Countries, CountryNameByPhoneCodeTest,
                         ::testing::Values(LocalCountryCase{1, "Canada, VS"}, LocalCountryCase{31, "Nederland"},
                                           LocalCountryCase{33, "Frankrijk"},
                                           LocalCountryCase{44, "Verenigd Koninkrijk"},
                                           LocalCountryCase{45, "Denemarken"}, LocalCountryCase{46, "Zweden"},
                                           LocalCountryCase{47, "Noorwegen"}, LocalCountryCase{49, "Duitsland"},
                                           LocalCountryCase{353, "Ierland"}, LocalCountryCase{358, "Finland"},
                                           LocalCountryCase{0, "Onbekend land"}, LocalCountryCase{32, "Onbekend land"},
                                           LocalCountryCase{34, "Onbekend land"},
                                           LocalCountryCase{-31, "Onbekend land"}));

TEST(SafeNames, FileNames)
{
    struct Case {
        QString name;
        bool safe;
    };
    const Case cases[] = {
        {QStringLiteral("Stall 1"), true},
        {QStringLiteral("Hæst (2021)"), true},
        {QStringLiteral("a.b"), true},
        {QString(), false},
        {QStringLiteral("  "), false},
        {QStringLiteral(".hidden"), false},
        {QStringLiteral(".."), false},
        {QStringLiteral("a/b"), false},
        {QStringLiteral("a\\b"), false},
        {QStringLiteral("a\nb"), false},
        {QStringLiteral("a\tb"), false},
        {QString(QChar(0x7F)), false},
        {QStringLiteral("a") + QChar(0x85), false},
        {QStringLiteral("a") + QChar(0xD800), false},
        {QChar(0xDC00) + QStringLiteral("b"), false},
        {QString(QChar(0xDBFF)) + QChar(0xD800), false},
        {QString::fromUtf8("\xF0\x9F\x90\xB4"), true},
        {QString(QChar(0xFFFD)), true},
    };
    for (const Case &c : cases) {
        const Outcome safe = IsSafeFileName(c.name);
        EXPECT_EQ(safe.ok(), c.safe) << c.name.toStdString();
        EXPECT_EQ(safe.error().isEmpty(), c.safe) << c.name.toStdString();
    }
}

TEST(SafeNames, PathsStayInsideTheirFolder)
{
    const QString base = test::testRoot() + QStringLiteral("/safenames");
    QDir(base).removeRecursively();
    QDir().mkpath(base + QStringLiteral("/save/stable"));
    QDir().mkpath(base + QStringLiteral("/outside"));
    QFile::link(base + QStringLiteral("/outside"), base + QStringLiteral("/save/link"));
    const QString folder = base + QStringLiteral("/save");
    struct Case {
        QString path;
        bool inside;
    };
    const Case cases[] = {
        {folder + QStringLiteral("/stable/horse.hst"), true},
        {folder + QStringLiteral("/new/horse.hst"), true},  // need not exist yet
        {folder + QStringLiteral("/stable/../other"), true},
        {folder + QStringLiteral("/../outside/x"), false},
        {folder + QStringLiteral("/link/x"), false},  // a link out of the folder
        {folder, false},
        {folder + QStringLiteral("/"), false},
        {base + QStringLiteral("/saveother/x"), false},  // a name that merely begins alike
        {QString(), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsInsideFolder(c.path, folder), c.inside) << c.path.toStdString();
    EXPECT_TRUE(IsInsideFolder(folder + QStringLiteral("/x"), folder + QStringLiteral("/")));
}

}  // namespace havrion
