#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds_xml/feedcollection.h"
#include "foundation/enproobj.h"
#include "foundation/preferences.h"
#include "foundation/vekt.h"
#include "horses/hest.h"
#include "horses/savefolder.h"
#include "horses/stall.h"
#include "register/modelregister.h"
#include "register/preferencescommands.h"
#include "register/savefolderlock.h"
#include "register/programstart.h"
#include "register/startloading.h"
#include "support/dutchsavefolder.h"
#include "support/recordingprogress.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

class PreferencesCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_save = test::StartDutchSaveFolder(QStringLiteral("prefcommands"), m_clock);
        ASSERT_FALSE(m_save.isEmpty());
        registerStableClasses();
        ResetGlobalFeedCollection();
        PutSettingInForce(SettingFromCountryDefault(31), 31);
        ASSERT_NE(GlobalEPObject(), nullptr);
    }
    void TearDown() override
    {
        ResetGlobalFeedCollection();
        SetGlobalEPObject(nullptr);
        setClock(nullptr);
        DestroyPreferences();
        QFile::remove(TPreferences::PreferenceFileName());
    }

    // A stable with its horses written into the save folder `folder`.
    void writeStable(const QString &folder, const QString &name, const QStringList &horses)
    {
        const QString active = preferences().ActiveSaveDirectory();
        preferences().SetActiveSaveDirectory(folder);
        TStall stall;
        stall.SetstallNavn(name);
        auto *hay = new TFor(stall.ForListe());
        hay->SetFornavn(QStringLiteral("Hooi"));
        hay->SetVersjon(CurrentFeedDefinitionVersion);
        stall.ForListe()->Add(hay);
        for (const QString &horseName : horses)
            stall.OpprettNyHest()->SetNavn(horseName);
        ASSERT_TRUE(stall.LagreStallen());
        ASSERT_TRUE(stall.LagreStallenshester());
        preferences().SetActiveSaveDirectory(active);
    }

    QString otherFolder(const QString &name)
    {
        const QString folder = QFileInfo(m_save).dir().absolutePath() + QLatin1Char('/') + name + QLatin1Char('/');
        QDir().mkpath(folder);
        return folder;
    }

    test::ScriptedMessages m_messages;
    FixedClock m_clock{QDateTime(QDate(2026, 12, 14), QTime(10, 0))};
    QString m_save;
};

TEST_F(PreferencesCommands, ASwitchTakesTheNewFolderIntoUseAfterItLoaded)
{
    writeStable(m_save, QStringLiteral("Oost"), {QStringLiteral("Storm")});
    const QString other = otherFolder(QStringLiteral("other"));
    writeStable(other, QStringLiteral("West"), {QStringLiteral("Bles"), QStringLiteral("Tinka")});
    ModelRegister reg;
    LoadUserData(reg, m_messages);
    ASSERT_NE(reg.LeverStallNode(QStringLiteral("Oost")), nullptr);
    QPointer<TStall> old = reg.LeverStallNode(QStringLiteral("Oost"));

    const Result<SaveFolderSwitch> switched = SwitchSaveFolder(reg, other, m_messages);
    ASSERT_TRUE(switched) << switched.error().toStdString();
    EXPECT_EQ(preferences().ActiveSaveDirectory(), other);
    EXPECT_EQ(reg.LeverStallNode(QStringLiteral("Oost")), nullptr);
    EXPECT_TRUE(old.isNull());  // the old folder's objects are freed
    TStall *west = reg.LeverStallNode(QStringLiteral("West"));
    ASSERT_NE(west, nullptr);
    EXPECT_EQ(west->Hester().size(), 2);
    EXPECT_EQ(RegisterOf(west), &reg);
    EXPECT_EQ(RegisterOf(west->Hester().first()), &reg);
}

TEST_F(PreferencesCommands, AFolderThatCannotBeMadeLeavesTheOldOneInUse)
{
    writeStable(m_save, QStringLiteral("Oost"), {QStringLiteral("Storm")});
    ModelRegister reg;
    LoadUserData(reg, m_messages);
    TStall *oost = reg.LeverStallNode(QStringLiteral("Oost"));
    ASSERT_NE(oost, nullptr);
    const QString blocker = otherFolder(QStringLiteral("blocked")) + QStringLiteral("file");
    ASSERT_TRUE(test::writeFileBytes(blocker, "x"));

    const Result<SaveFolderSwitch> switched = SwitchSaveFolder(reg, blocker + QStringLiteral("/Havrion/Save/"), m_messages);
    EXPECT_FALSE(switched);
    EXPECT_TRUE(switched.error().contains(blocker)) << switched.error().toStdString();
    EXPECT_EQ(preferences().ActiveSaveDirectory(), m_save);
    EXPECT_EQ(reg.LeverStallNode(QStringLiteral("Oost")), oost);
    EXPECT_EQ(oost->Hester().size(), 1);
}

// A folder another run works in is not taken: the switch says so, and the run goes on in
// its own folder with what it loaded.
TEST_F(PreferencesCommands, AFolderAnotherRunWorksInLeavesTheOldOneInUse)
{
    writeStable(m_save, QStringLiteral("Oost"), {QStringLiteral("Storm")});
    const QString other = otherFolder(QStringLiteral("inuse"));
    writeStable(other, QStringLiteral("West"), {QStringLiteral("Bles")});
    QLockFile otherRun(other + QLatin1String(SaveFolderLockFileName));
    ASSERT_TRUE(otherRun.tryLock(0));
    ModelRegister reg;
    LoadUserData(reg, m_messages);
    TStall *oost = reg.LeverStallNode(QStringLiteral("Oost"));
    ASSERT_NE(oost, nullptr);

    const Result<SaveFolderSwitch> switched = SwitchSaveFolder(reg, other, m_messages);
    ASSERT_FALSE(switched);
    EXPECT_TRUE(switched.error().contains(QDir::toNativeSeparators(QDir::cleanPath(other))))
        << switched.error().toStdString();
    EXPECT_EQ(preferences().ActiveSaveDirectory(), m_save);
    EXPECT_EQ(reg.LeverStallNode(QStringLiteral("Oost")), oost);
    EXPECT_EQ(reg.LeverStallNode(QStringLiteral("West")), nullptr);
}

TEST_F(PreferencesCommands, ASwitchCopiesTheGuarantyListIntoTheNewFeedsFolder)
{
    const QString guaranty = preferences().GuarantyFeedFile();
    ASSERT_TRUE(test::writeFileBytes(guaranty, "object TForListe\r\nend\r\n"));
    const QString other = otherFolder(QStringLiteral("copy"));
    ModelRegister reg;
    const Result<SaveFolderSwitch> switched = SwitchSaveFolder(reg, other, m_messages);
    ASSERT_TRUE(switched) << switched.error().toStdString();
    EXPECT_EQ(preferences().ActiveSaveDirectory(), other);
    EXPECT_TRUE(QFileInfo::exists(preferences().GuarantyFeedFile()));
    EXPECT_TRUE(preferences().GuarantyFeedFile().startsWith(other));
}

// A switch into a folder that holds feed lists (a stable's among them) shows the loading's
// progress and closes it once the folder is in use, as the start does.
TEST_F(PreferencesCommands, ASwitchIntoAFolderWithFeedListsClosesItsProgress)
{
    const QString other = otherFolder(QStringLiteral("progress"));
    writeStable(other, QStringLiteral("West"), {QStringLiteral("Bles")});
    ModelRegister reg;
    test::RecordingProgress progress;
    const Result<SaveFolderSwitch> switched = SwitchSaveFolder(reg, other, m_messages);
    ASSERT_TRUE(switched) << switched.error().toStdString();
    ASSERT_NE(reg.LeverStallNode(QStringLiteral("West")), nullptr);
    ASSERT_FALSE(progress.calls.isEmpty());
    EXPECT_EQ(progress.calls.last(), QStringLiteral("dismiss")) << progress.calls.join(QLatin1Char('|')).toStdString();
}

TEST_F(PreferencesCommands, ASettingChangeConvertsAndSavesEveryListButTheGuarantyList)
{
    writeStable(m_save, QStringLiteral("Oost"), {QStringLiteral("Storm")});
    ModelRegister reg;
    LoadUserData(reg, m_messages);
    auto guaranty = std::make_unique<TForListe>();
    guaranty->SetForlisteNavn(QStringLiteral("Garantie"));
    guaranty->SetErGarantiForliste(true);
    const TEnergiRec before = GlobalEPObject()->EnergiRec();
    guaranty->SetEnergiRecordData(before);
    THest *horse = reg.LeverStallNode(QStringLiteral("Oost"))->Hester().first();
    horse->SetFodselsdato(clock().today().addYears(-8));
    horse->VektListe()->Add(clock().today(), 500.0);
    horse->Beregnbehov();
    const double energyBefore = horse->Behov()->GetAnalyse(0);
    ASSERT_GT(energyBefore, 0.0);
    TForListe *kept = reg.AddGlobalFeedlist(std::move(guaranty));

    TEnergyProteinObj other;
    other.SetNavn(QStringLiteral("MJ setting"));
    other.SetCountryNo(31);
    TEnergiRec rec = before;
    rec.EnergiEnhet = before.EnergiEnhet == TEnergyUnit::MJ ? TEnergyUnit::MCal : TEnergyUnit::MJ;
    other.SetEnergiRec(rec);
    const QStringList failures = ConvertRegisterToSetting(reg, other, 31);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();

    EXPECT_EQ(GlobalEPObject()->Navn(), QStringLiteral("MJ setting"));
    EXPECT_NE(GlobalEPObject(), &other);
    TStall *oost = reg.LeverStallNode(QStringLiteral("Oost"));
    ASSERT_NE(oost, nullptr);
    EXPECT_EQ(oost->ForListe()->EnergiRecord().EnergiEnhet, rec.EnergiEnhet);
    EXPECT_EQ(oost->Hester().first()->ForListe()->EnergiRecord().EnergiEnhet, rec.EnergiEnhet);
    // The horse's requirement is the same energy in the new unit.
    THest *storm = oost->Hester().first();
    const double expected =
        GlobalEPObject()->TranslateEnergy(energyBefore, before.EnergiBasis, before.EnergiEnhet, before.EnergiFaktor);
    EXPECT_NE(storm->Beregnet().Behov()->GetAnalyse(0), energyBefore);
    EXPECT_NEAR(storm->Beregnet().Behov()->GetAnalyse(0), expected, expected * 0.01);
    EXPECT_EQ(kept->EnergiRecord().EnergiEnhet, before.EnergiEnhet);
    // Saved: the stable file carries the new setting.
    EXPECT_EQ(*GetEPStringFromForlisteFile(SaveFolder::active().stableFile(QStringLiteral("Oost"))),
              other.GenerateEPString());
}

}  // namespace
}  // namespace havrion
