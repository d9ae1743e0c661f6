#include <gtest/gtest.h>

#include <memory>

#include "horses/hest.h"
#include "horses/stall.h"
#include "register/findhorse.h"
#include "register/modelregister.h"

namespace havrion {
namespace {

const QStringList kHorses = {QStringLiteral("Blesen  [Stal A]"), QStringLiteral("Tinka  [Stal A]"),
                             QStringLiteral("Abcde  [Stal B]"), QStringLiteral("Zabc  [Wei]")};

struct SearchCase {
    const char *name;
    int minimum;
    QStringList shown;  // the list before the change
    const char *text;
    QStringList expected;
};

class FindSearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(FindSearchTest, ShowsWhatTheTextSelects)
{
    const SearchCase &c = GetParam();
    EXPECT_EQ(FindSearchResult(kHorses, c.shown, QString::fromUtf8(c.text), c.minimum), c.expected) << c.name;
}

const QStringList kSome = {QStringLiteral("Tinka  [Stal A]")};
const QStringList kAbc = {QStringLiteral("Abcde  [Stal B]"), QStringLiteral("Zabc  [Wei]")};

const SearchCase kSearchCases[] = {
    {"two characters on the horse page show every horse", HorseSearchMinimum, kSome, "ab", kHorses},
    {"three characters filter", HorseSearchMinimum, kHorses, "abc", kAbc},
    {"upper and lower case are alike", HorseSearchMinimum, kHorses, "ABC", kAbc},
    {"the stable part of a line is searched too",
     HorseSearchMinimum,
     kHorses,
     "stal b",
     {QStringLiteral("Abcde  [Stal B]")}},
    {"no match keeps the last result", HorseSearchMinimum, kAbc, "xyz", kAbc},
    {"an empty text shows every line", HorseSearchMinimum, kAbc, "", kHorses},
    {"two characters on the stable page filter", StableSearchMinimum, kHorses, "wE", {QStringLiteral("Zabc  [Wei]")}},
    {"one character on the stable page shows every line", StableSearchMinimum, kSome, "w", kHorses},
    {"only ASCII letters change case", HorseSearchMinimum, kHorses, "ÉÉÉ", kHorses},
};

INSTANTIATE_TEST_SUITE_P(Cases, FindSearchTest, ::testing::ValuesIn(kSearchCases));

// The lines changed under a standing search (a horse added, removed or renamed).
struct ChangeCase {
    const char *name;
    QStringList all;    // the lines after the change
    QStringList shown;  // the list before the change
    const char *text;
    QStringList expected;
};

class FindAfterChangeTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(FindAfterChangeTest, ShowsTheSearchOverTheNewLines)
{
    const ChangeCase &c = GetParam();
    EXPECT_EQ(FindResultAfterChange(c.all, c.shown, QString::fromUtf8(c.text), HorseSearchMinimum), c.expected)
        << c.name;
}

const QString kTinka = QStringLiteral("Tinka  [Stal A]");
const QString kBlesen = QStringLiteral("Blesen  [Stal A]");
const QString kTina = QStringLiteral("Tina  [Stal B]");
const QString kBliksem = QStringLiteral("Bliksem  [Stal A]");

const ChangeCase kChangeCases[] = {
    {"without a search every new line shows", {kBlesen, kTina}, {kBlesen, kTinka}, "", {kBlesen, kTina}},
    {"an added horse that matches joins the result", {kBlesen, kTinka, kTina}, {kTinka}, "tin", {kTinka, kTina}},
    {"an added horse that does not match stays out", {kBlesen, kTinka, kBliksem}, {kTinka}, "tin", {kTinka}},
    {"a removed horse leaves the result", {kBlesen, kTina}, {kTinka, kTina}, "tin", {kTina}},
    {"a horse renamed away from the text leaves an empty result", {kBlesen, kBliksem}, {kTinka}, "tin", {}},
    {"a horse renamed to the text comes in", {kTina, kBliksem}, {kBlesen}, "tin", {kTina}},
    {"no match keeps the lines shown before that still exist",
     {kBlesen, kTinka},
     {kBlesen, kTina},
     "xyz",
     {kBlesen}},
};

INSTANTIATE_TEST_SUITE_P(Cases, FindAfterChangeTest, ::testing::ValuesIn(kChangeCases));

TEST(FindEnter, OpensTheOnlyLineAndNothingWithTwo)
{
    EXPECT_EQ(LineOpenedByEnter(kSome), std::optional<QString>(kSome.first()));
    EXPECT_FALSE(LineOpenedByEnter(kAbc).has_value());
    EXPECT_FALSE(LineOpenedByEnter({}).has_value());
}

struct SplitCase {
    const char *line;
    const char *horse;
    const char *stable;
};

class SplitHorseLineTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitHorseLineTest, NamesHorseAndStable)
{
    const SplitCase &c = GetParam();
    const HorseLine split = SplitHorseLine(QString::fromUtf8(c.line));
    EXPECT_EQ(split.horse, QString::fromUtf8(c.horse)) << c.line;
    EXPECT_EQ(split.stable, QString::fromUtf8(c.stable)) << c.line;
}

const SplitCase kSplitCases[] = {
    {"Blesen  [Stal A]", "Blesen", "Stal A"},
    {"Mijn paard 1  [Ny Stall]", "Mijn paard 1", "Ny Stall"},
    {"Zonder stal", "Zonder stal", ""},
    {"Open  [Stal", "Open", "Stal"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SplitHorseLineTest, ::testing::ValuesIn(kSplitCases));

TEST(FindOwner, TheStableMetLastHoldsTheOwnersHorse)
{
    ModelRegister reg;
    auto add = [&reg](const QString &stable, const QString &horse, const QString &owner) {
        TStall *stall = reg.LeverStallNode(stable);
        if (!stall) {
            auto made = std::make_unique<TStall>();
            made->SetstallNavn(stable);
            stall = reg.AddStall(std::move(made));
        }
        auto *h = new THest;
        h->SetNavn(horse);
        h->SetEierNavn(owner);
        stall->AddHest(h);
    };
    add(QStringLiteral("Noord"), QStringLiteral("Bles"), QStringLiteral("Anna"));
    add(QStringLiteral("Zuid"), QStringLiteral("Bles"), QStringLiteral("Anna"));
    add(QStringLiteral("West"), QStringLiteral("Bles"), QStringLiteral("Bert"));
    EXPECT_EQ(StableOfOwnersHorse(reg, QStringLiteral("Bles"), QStringLiteral("Anna")), QStringLiteral("Zuid"));
    EXPECT_EQ(StableOfOwnersHorse(reg, QStringLiteral("Bles"), QStringLiteral("Bert")), QStringLiteral("West"));
    EXPECT_EQ(StableOfOwnersHorse(reg, QStringLiteral("Bles"), QStringLiteral("anna")), QString());
    EXPECT_EQ(StableOfOwnersHorse(reg, QStringLiteral("Tinka"), QStringLiteral("Anna")), QString());
    reg.Clear();
}

TEST(FindTexts, CaptionAndMissingHorse)
{
    EXPECT_EQ(OwnerHorsesCaption(QStringLiteral("Anna")), QStringLiteral("Paarden eigendom \"Anna\""));
    EXPECT_EQ(OwnersHorseMissingText(), QStringLiteral("Fout Paard ontbrekende !"));
}

}  // namespace
}  // namespace havrion
