#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "foundation/foundationtexts.h"
#include "foundation/preferences.h"
#include "foundation/preferencesrules.h"
#include "foundation/proxyparams.h"
#include "support/dutchsavefolder.h"
#include "support/testenv.h"

namespace havrion {
namespace {

TEST(TreatmentRegisterEntry, JoinsNamesWithTheCommentOfTheSameIndex)
{
    EXPECT_EQ(BuildTreatmentEntry({QStringLiteral("Griep"), QStringLiteral("Tetanus")},
                                  {QStringLiteral("http://a"), QStringLiteral("http://b")}),
              QStringLiteral("Griep%http://a#Tetanus%http://b#"));
    EXPECT_EQ(BuildTreatmentEntry({QStringLiteral("Griep"), QStringLiteral("Nieuw")}, {QStringLiteral("x")}),
              QStringLiteral("Griep%x#Nieuw%#"));
}

TEST(TreatmentRegisterEntry, ReplacesTheTypesEntryOnlyWithComments)
{
    const QStringList reg = {QStringLiteral("a%#"), QStringLiteral("b%#")};
    EXPECT_EQ(RegisterWithTreatmentEntry(reg, 1, {QStringLiteral("c")}, {QString()}),
              (QStringList{QStringLiteral("a%#"), QStringLiteral("c%#")}));
    EXPECT_EQ(RegisterWithTreatmentEntry(reg, 1, {QStringLiteral("c")}, {}), reg);
    EXPECT_EQ(RegisterWithTreatmentEntry(reg, 3, {QStringLiteral("d")}, {QStringLiteral("u")}).size(), 4);
}

class PreferencesRules : public ::testing::Test {
protected:
    void SetUp() override { m_save = test::StartDutchSaveFolder(QStringLiteral("prefrules"), m_clock); }
    void TearDown() override
    {
        SetUserProxyParams(nullptr);
        setClock(nullptr);
        DestroyPreferences();
        QFile::remove(TPreferences::PreferenceFileName());
    }
    FixedClock m_clock{QDateTime(QDate(2026, 12, 14), QTime(10, 0))};
    QString m_save;
};

TEST_F(PreferencesRules, TheRegisterIsSavedOneEntryALineAndReadBackByTheStart)
{
    const QString file = m_save + QStringLiteral("treatments.txt");
    const QStringList reg = {QStringLiteral("Griep%http://a#"), QStringLiteral("Worm%#")};
    const Outcome saved = SaveTreatmentRegister(file, reg);
    ASSERT_TRUE(saved) << saved.error().toStdString();
    EXPECT_TRUE(test::readFileBytes(file).contains("Griep%http://a#\r\nWorm%#\r\n"));
    EXPECT_EQ(SaveTreatmentRegisterQuestion(file),
              QStringLiteral("Opslaan informatie van behandeling ->\r") + file + QStringLiteral(" ?"));
}

TEST_F(PreferencesRules, TheDiagnosticsListNamesElevenFoldersInOrder)
{
    const auto folders = DiagnosticFolders();
    ASSERT_EQ(folders.size(), 11);
    EXPECT_EQ(folders[0].first, QStringLiteral("My Documents folder"));
    EXPECT_EQ(folders[1].first, QStringLiteral("Default \"Save\" folder"));
    EXPECT_EQ(folders[2].first, QStringLiteral("Active \"Save\" folder"));
    EXPECT_EQ(folders[2].second, m_save);
    EXPECT_EQ(folders[10].first, QStringLiteral("User application data folder"));
}

TEST_F(PreferencesRules, TheStorageTestWritesAndRemovesItsFile)
{
    EXPECT_EQ(TestStorageFolder(m_save),
              QStringLiteral("Resultaat OK. Path beschikbaar voor input/output:\r\r") + m_save);
    EXPECT_FALSE(QFileInfo::exists(m_save + QStringLiteral("test.txt")));
    const QString missing = m_save + QStringLiteral("no/such/");
    EXPECT_EQ(TestStorageFolder(missing), QStringLiteral("Path niet beschikbaar voor input/output:\r\r") + missing);
    EXPECT_FALSE(QFileInfo::exists(missing + QStringLiteral("test.txt")));
}

TEST_F(PreferencesRules, ProxyFieldsAreTheDefaultsOnlyWhileUserSettingsExist)
{
    EXPECT_FALSE(ProxyFieldsAreDefaults(QString(), QStringLiteral("0"), QString(), QString()));
    SetUserProxyParams(
        std::make_unique<TProxyParams>(QStringLiteral("pw"), 8080, QStringLiteral("proxy"), QStringLiteral("jo")));
    EXPECT_TRUE(ProxyFieldsAreDefaults(QString(), QStringLiteral("0"), QString(), QString()));
    EXPECT_FALSE(ProxyFieldsAreDefaults(QStringLiteral("proxy"), QStringLiteral("0"), QString(), QString()));
    const QString question = DeleteProxyQuestion(*UserProxyParams());
    EXPECT_TRUE(question.startsWith(QStringLiteral("You will now delete the current Proxy definitions\r\r")));
    EXPECT_FALSE(question.contains(QStringLiteral("pw")));
}

TEST_F(PreferencesRules, ProxyFieldsAreTrimmedAndAPortMustBeAWholeNumber)
{
    const Result<TProxyParams> params = ProxyFromFields(QStringLiteral(" proxy "), QStringLiteral("3128"),
                                                        QStringLiteral(" jo "), QStringLiteral(" pw "));
    ASSERT_TRUE(params) << params.error().toStdString();
    EXPECT_EQ(*params, TProxyParams(QStringLiteral("pw"), 3128, QStringLiteral("proxy"), QStringLiteral("jo")));
    for (const char *bad : {"abc", "", "70000", "-1", "80.5"}) {
        const Result<TProxyParams> refused =
            ProxyFromFields(QStringLiteral("p"), QString::fromUtf8(bad), QString(), QString());
        EXPECT_FALSE(refused) << bad;
        EXPECT_EQ(refused.error(), foundationtexts::GeenGeheelGetal.arg(QString::fromUtf8(bad))) << bad;
    }
}

TEST_F(PreferencesRules, APreferencesFileThatCannotBeWrittenIsReportedWithItsPath)
{
    const Outcome written = WritePreferencesFile();
    ASSERT_TRUE(written) << written.error().toStdString();
    EXPECT_TRUE(QFileInfo::exists(TPreferences::PreferenceFileName()));
    // A folder where the file should be: the write fails and says where.
    QFile::remove(TPreferences::PreferenceFileName());
    ASSERT_TRUE(QDir().mkpath(TPreferences::PreferenceFileName()));
    const Outcome refused = WritePreferencesFile();
    EXPECT_FALSE(refused);
    EXPECT_TRUE(refused.error().contains(QStringLiteral("havrion.pref"))) << refused.error().toStdString();
    QDir(TPreferences::PreferenceFileName()).removeRecursively();
}

}  // namespace
}  // namespace havrion
