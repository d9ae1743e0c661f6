#include <gtest/gtest.h>

#include <QFile>

#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "horses/hest.h"
#include "horses/horsewindowcaptions.h"
#include "support/dutchsavefolder.h"
#include "support/localescope.h"

namespace havrion {
namespace {

class HorseWindowCaptionsTest : public ::testing::Test {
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
    // The text set on one control; fails when the control is not listed once.
    static HorseControlText of(const THest &horse, const char *control)
    {
        HorseControlText found;
        int count = 0;
        for (const HorseControlText &t : HorseWindowControlTexts(horse))
            if (t.control == QLatin1String(control)) {
                found = t;
                ++count;
            }
        EXPECT_EQ(count, 1) << control;
        return found;
    }

    FixedClock m_clock{QDateTime(QDate(2026, 12, 13), QTime(9, 0))};
};

TEST_F(HorseWindowCaptionsTest, TextsThatFollowTheHorseAreTakenAtTheCall)
{
    THest horse;
    EXPECT_EQ(of(horse, "lblRase").caption, QStringLiteral("Selecteer ras en foto"));
    EXPECT_EQ(of(horse, "btnNewMating").hint, QStringLiteral("Nieuwe datum voor dekken"));
    for (const HorseControlText &t : HorseWindowControlTexts(horse))
        EXPECT_NE(t.control, QStringLiteral("lblMealTimes")) << "a horse without meals shows no meal times";

    horse.SetRaseNavn(QStringLiteral("Fries"));
    horse.SetPartusDato(QDate(2026, 4, 1));
    horse.SetHestNoMeals(2);
    horse.SetHFTider({QStringLiteral("27000"), QStringLiteral("64800")});
    EXPECT_EQ(of(horse, "lblRase").caption, QStringLiteral("Ras"));
    EXPECT_EQ(of(horse, "btnNewMating").hint,
              QStringLiteral("Nieuwe datum voor dekken\rDekdatum 11-04-2026"));  // the Dutch short date
    EXPECT_EQ(of(horse, "lblMealTimes").caption, horse.MealHours());
}

TEST_F(HorseWindowCaptionsTest, ComposedTextsAreJoinedAsWritten)
{
    THest horse;
    const QStringList young = nationalTables().YoungTrainingNames;
    ASSERT_GE(young.size(), 4);
    EXPECT_EQ(of(horse, "rgYoungTraining").hint, QStringLiteral("Energiebehoefte: ") + young[1] +
                                                     QStringLiteral(" +20%, ") + young[2] + QStringLiteral(" +40%, ") +
                                                     young[3] + QStringLiteral(" +60%"));
    EXPECT_EQ(of(horse, "rgblodstype").caption, QStringLiteral(" Bloedtype "));
    EXPECT_EQ(of(horse, "btnFjernBilde").caption, QStringLiteral("Verwijder foto"));
    EXPECT_EQ(of(horse, "btnToggleText_Percentage").caption, QStringLiteral("% of tekst "));
    EXPECT_EQ(of(horse, "lblLett").caption, nationalTables().WorkNames.value(0));
    // Two treatment buttons show only their hint.
    EXPECT_EQ(of(horse, "btnEditTreatments").caption, QString());
    EXPECT_EQ(of(horse, "btnResetTreatment").hint, QStringLiteral("Reset behandeling "));
}

}  // namespace
}  // namespace havrion
