#include <gtest/gtest.h>

#include <QFile>

#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "horses/horsedefinition.h"
#include "support/dutchsavefolder.h"
#include "support/localescope.h"

namespace havrion {
namespace {

class HorseDefinitionCaptionsTest : public ::testing::Test {
protected:
    test::LocaleScope m_locale{QLocale(QStringLiteral("nl_NL"))};
    void SetUp() override { ASSERT_FALSE(test::StartDutchSaveFolder(QStringLiteral("captions"), m_clock).isEmpty()); }
    void TearDown() override
    {
        setClock(nullptr);
        DestroyPreferences();
        ResetNationalTables();
        QFile::remove(TPreferences::PreferenceFileName());
    }

    FixedClock m_clock{QDateTime(QDate(2026, 12, 13), QTime(9, 0))};
};

TEST_F(HorseDefinitionCaptionsTest, TextsThatFollowTheHorseAreTakenFromIt)
{
    EXPECT_EQ(BreedCaption(QString()), QStringLiteral("Selecteer ras en foto"));
    EXPECT_EQ(BreedCaption(QStringLiteral("Fries")), QStringLiteral("Ras"));
    EXPECT_EQ(NewMatingHint(QDate()), QStringLiteral("Nieuwe datum voor dekken"));
    EXPECT_EQ(NewMatingHint(QDate(2026, 4, 1)),
              QStringLiteral("Nieuwe datum voor dekken\rDekdatum 11-04-2026"));  // the Dutch short date
}

TEST_F(HorseDefinitionCaptionsTest, TheYoungHorsesTrainingHintNamesTheNationalTrainings)
{
    const QStringList young = nationalTables().YoungTrainingNames;
    ASSERT_GE(young.size(), 4);
    EXPECT_EQ(YoungTrainingHint(young), QStringLiteral("Energiebehoefte: ") + young[1] + QStringLiteral(" +20%, ") +
                                            young[2] + QStringLiteral(" +40%, ") + young[3] + QStringLiteral(" +60%"));
}

}  // namespace
}  // namespace havrion
