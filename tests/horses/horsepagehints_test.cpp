#include <gtest/gtest.h>

#include "horses/horsepagehints.h"

namespace havrion {
namespace {

struct TreeHintCase {
    bool editorOpen;
    int treatments;
    QString hint;
};

class GenerateTreeHintTest : public ::testing::TestWithParam<TreeHintCase> {};

TEST_P(GenerateTreeHintTest, TheOpenEditorComesFirstThenTheMissingTreatments)
{
    EXPECT_EQ(GenerateTreeHint(GetParam().editorOpen, GetParam().treatments), GetParam().hint);
}

INSTANTIATE_TEST_SUITE_P(Cases, GenerateTreeHintTest,
                         ::testing::Values(TreeHintCase{false, 2, QString()}, TreeHintCase{false, 1, QString()},
                                           TreeHintCase{false, 0, horsetexts::GeenBehandelingen},
                                           TreeHintCase{true, 3, horsetexts::BehandelingEerstOpslaan},
                                           TreeHintCase{true, 0, horsetexts::BehandelingEerstOpslaan}));

struct PastureHintCase {
    bool listShown;
    bool pastureChosen;
    QString hint;
};

class PastureButtonHintTest : public ::testing::TestWithParam<PastureHintCase> {};

TEST_P(PastureButtonHintTest, AShownListWithAPastureFeedChosenEnablesTheButton)
{
    EXPECT_EQ(PastureButtonHint(GetParam().listShown, GetParam().pastureChosen), GetParam().hint);
}

INSTANTIATE_TEST_SUITE_P(Cases, PastureButtonHintTest,
                         ::testing::Values(PastureHintCase{true, true, QString()},
                                           PastureHintCase{true, false, horsetexts::KiesEerstWeidevoer},
                                           PastureHintCase{false, false, horsetexts::EerstVoederlijstTonen},
                                           PastureHintCase{false, true, horsetexts::EerstVoederlijstTonen}));

TEST(OtherListsHint, OnlyWhenThereIsAnotherList)
{
    EXPECT_EQ(OtherListsHint(0), horsetexts::GeenAndereVoederlijsten);
    EXPECT_EQ(OtherListsHint(1), QString());
    EXPECT_EQ(OtherListsHint(3), QString());
}

TEST(PercentageToggleHint, OnlyWithNutrientLines)
{
    EXPECT_EQ(PercentageToggleHint(0), horsetexts::GeenAfwijkingenPerVoedingsstof);
    EXPECT_EQ(PercentageToggleHint(12), QString());
}

struct OwnerHintCase {
    const char *owner;
    bool hinted;
};

class OwnerRegisterHintTest : public ::testing::TestWithParam<OwnerHintCase> {};

TEST_P(OwnerRegisterHintTest, ANameMustBeTypedFirst)
{
    EXPECT_EQ(OwnerRegisterHint(QString::fromUtf8(GetParam().owner)),
              GetParam().hinted ? horsetexts::VulEerstEigenaarIn : QString());
}

INSTANTIATE_TEST_SUITE_P(Cases, OwnerRegisterHintTest,
                         ::testing::Values(OwnerHintCase{"", true}, OwnerHintCase{"   ", true},
                                           OwnerHintCase{"Kari Dijk", false}, OwnerHintCase{" Anna ", false}));

}  // namespace
}  // namespace havrion
