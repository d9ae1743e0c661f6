#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include "foundation/clock.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "horses/behovsliste.h"
#include "horses/requirementeditorrules.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

TBehovsobj *behov(int no, const QString &name, const QStringList &lines)
{
    auto *b = new TBehovsobj;
    b->SetNutrientNo(no);
    b->SetGlobalNutrientName(name);
    b->SetBehovsstrenger(lines);
    return b;
}

// A list of two nutrients with lines for the six categories the editor shows.
void fill(TBehovsListe &list)
{
    list.SetBehovslisteNavn(QStringLiteral("Proef"));
    list.add(behov(0, QStringLiteral("Energy"),
                   {QStringLiteral("bw*0.04"), QStringLiteral("bw*0.0333"), QStringLiteral("bw*0.04"),
                    QStringLiteral("bw*0.035"), QStringLiteral("bw*0.05"), QStringLiteral("bw*0.036")}));
    list.add(behov(1, QStringLiteral("Protein"),
                   {QStringLiteral("bw*1.44"), QStringLiteral("bw*1.26"), QStringLiteral("bw*1.4"),
                    QStringLiteral("bw*1.3"), QStringLiteral("bw*1.5"), QStringLiteral("bw*1.26")}));
}

// ---- An edit is taken only when it evaluates -------------------------------------------

struct EditCase {
    const char *name;
    const char *text;
    bool taken;
    const char *stored;   // the line afterwards
    const char *message;  // the evaluator's message when refused
    int position;         // where the evaluator found the error
};

class RequirementEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(RequirementEdit, IsTakenOrKeepsTheOldExpressionWithTheEvaluatorsMessage)
{
    const EditCase &c = GetParam();
    TBehovsListe list;
    fill(list);
    QSignalSpy changed(&list, &TBehovsListe::changed);
    UttrykkVerdier horse;
    horse.vekt = 500;
    const UttrykkSjekk result = EditRequirement(list, 1, 2, QString::fromUtf8(c.text), horse);
    EXPECT_EQ(result.ok, c.taken);
    EXPECT_EQ(list.GetBehov(1)->Uttrykk(2), QString::fromUtf8(c.stored));
    EXPECT_EQ(changed.count(), c.taken && QString::fromUtf8(c.stored) != QStringLiteral("bw*1.4") ? 1 : 0);
    EXPECT_EQ(result.message, QString::fromUtf8(c.message));
    EXPECT_EQ(result.position, c.position);
    if (!c.taken) {
        EXPECT_TRUE(result.errorText.startsWith(QStringLiteral("Error: ") + QString::fromUtf8(c.message) +
                                                QStringLiteral(", Pos = ") + QString::number(c.position)))
            << result.errorText.toStdString();
    }
    // The other lines and the other object are untouched.
    EXPECT_EQ(list.GetBehov(1)->Uttrykk(1), QStringLiteral("bw*1.26"));
    EXPECT_EQ(list.GetBehov(0)->Uttrykk(2), QStringLiteral("bw*0.04"));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RequirementEdit,
    ::testing::Values(EditCase{"Formula", "bw*1.5+2", true, "bw*1.5+2", "", 0},
                      EditCase{"IfThenElse", "if mop > 5 then bw*0.1 else bw*0.05", true,
                               "if mop > 5 then bw*0.1 else bw*0.05", "", 0},
                      EditCase{"Unchanged", "bw*1.4", true, "bw*1.4", "", 0},
                      EditCase{"Emptied", "   ", true, "", "", 0},
                      EditCase{"OperandMissing", "bw*", false, "bw*1.4", "Operand missing or misplaced", 5},
                      EditCase{"UpperCaseName", "BW*2", false, "bw*1.4", "Undefined keyword or name: BW", 3},
                      EditCase{"NegativeRoot", "sqrt(0-bw)", false, "bw*1.4", "negative number to \"sqrt\"", 12},
                      EditCase{"Unterminated", "1 < 2 < 3", false, "bw*1.4", "String not correctly terminated", 8}),
    [](const ::testing::TestParamInfo<EditCase> &info) { return std::string(info.param.name); });

TEST(RequirementEditLimits, ALongTextIsCutAndAnObjectOrCategoryOutOfRangeChangesNothing)
{
    TBehovsListe list;
    fill(list);
    UttrykkVerdier horse;
    QString longText = QStringLiteral("bw");
    while (longText.size() < 300)
        longText += QStringLiteral("+1");
    EXPECT_TRUE(EditRequirement(list, 0, 0, longText, horse).ok);
    EXPECT_EQ(list.GetBehov(0)->Uttrykk(0).size(), MaxUttrykkLengde);
    QSignalSpy changed(&list, &TBehovsListe::changed);
    EXPECT_FALSE(EditRequirement(list, 2, 0, QStringLiteral("bw"), horse).ok);
    EXPECT_FALSE(EditRequirement(list, 0, KategoriLinjer, QStringLiteral("bw"), horse).ok);
    EXPECT_EQ(changed.count(), 0);
    // A line beyond the object's lines is added, the lines before it empty.
    auto *kort = behov(5, QStringLiteral("Calcium"), {QStringLiteral("bw*0.04")});
    list.add(kort);
    EXPECT_TRUE(EditRequirement(list, 2, 3, QStringLiteral("bw*0.05"), horse).ok);
    EXPECT_EQ(kort->Behovsstrenger(),
              (QStringList{QStringLiteral("bw*0.04"), QString(), QString(), QStringLiteral("bw*0.05")}));
}

// ---- The tests' texts ------------------------------------------------------------------

TEST(RequirementTests, OneRuleShowsTheValueOrTheProofreadText)
{
    UttrykkVerdier horse;
    horse.vekt = 480;
    EXPECT_EQ(TestOneRuleText(TestUttrykk(QStringLiteral("bw*0.0333"), 0, horse)),
              QStringLiteral("Value: ") + FloatToFixedPadded(8, 3, 15.984));
    EXPECT_EQ(TestOneRuleText(TestUttrykk(QStringLiteral("bw*"), 0, horse)),
              QStringLiteral("Syntax error, proofread rule!"));
}

TEST(RequirementTests, AllRulesNameEachFailingCategoryOrSayNoneFailed)
{
    TBehovsListe list;
    fill(list);
    const QStringList categories{QStringLiteral("Jong"),     QStringLiteral("Onderhoud"), QStringLiteral("Training"),
                                 QStringLiteral("Drachtig"), QStringLiteral("Lacterend"), QStringLiteral("Fokhengst"),
                                 QStringLiteral("Onbekend")};
    UttrykkVerdier horse;
    EXPECT_EQ(TestAllRules(list, horse, categories), QStringList{QStringLiteral("Syntax errors not detected")});
    list.SetUttrykk(1, 1, QStringLiteral("BW"));
    list.SetUttrykk(1, 4, QStringLiteral("bw**"));
    // The seventh line (Udefinert) is not tested.
    QStringList lines = list.GetBehov(0)->Behovsstrenger();
    lines << QStringLiteral("bw*");
    list.GetBehov(0)->SetBehovsstrenger(lines);
    const QStringList messages = TestAllRules(list, horse, categories);
    EXPECT_EQ(messages, (QStringList{QStringLiteral("Protein: Onderhoud - Syntax error!"),
                                     QStringLiteral("Protein: Lacterend - Syntax error!")}));
    EXPECT_EQ(MessageNutrientName(messages.first()), QStringLiteral("Protein"));
}

TEST(RequirementTests, ObjectLineCountsFromNought)
{
    TBehovsListe list;
    fill(list);
    EXPECT_EQ(ObjectLine(list, 0), QStringLiteral("Energy,  nutrient no 0   (0/2)"));
    EXPECT_EQ(ObjectLine(list, 1), QStringLiteral("Protein,  nutrient no 1   (1/2)"));
    EXPECT_EQ(ObjectLine(list, 2), QString());
}

struct EntryCase {
    const char *entry;
    const char *stable;
    const char *horse;
};

class HorseEntries : public ::testing::TestWithParam<EntryCase> {};

TEST_P(HorseEntries, GiveTheStableBetweenTheBracketsAndTheHorseBeforeThem)
{
    const HorseEntry e = ParseHorseEntry(QString::fromUtf8(GetParam().entry));
    EXPECT_EQ(e.stable, QString::fromUtf8(GetParam().stable));
    EXPECT_EQ(e.horse, QString::fromUtf8(GetParam().horse));
}

INSTANTIATE_TEST_SUITE_P(Entries, HorseEntries,
                         ::testing::Values(EntryCase{"Blesen  [Stal A]", "Stal A", "Blesen"},
                                           EntryCase{"  Grote Tinka   [Stal B] ", "Stal B", "Grote Tinka"},
                                           EntryCase{"Zonder stal", "", "Zonder stal"},
                                           EntryCase{"Open  [Stal", "Stal", "Open"}));

TEST(RequirementTests, WithoutAHorseTheTestsUseAPlainAdultHorse)
{
    const std::unique_ptr<UttrykkKilde> plain = TestHorseValues(nullptr);
    EXPECT_EQ(plain->Vekt(), 500.0);
    EXPECT_TRUE(TestUttrykk(QStringLiteral("bw*0.0333"), 0, *plain).ok);
}

// ---- The files ---------------------------------------------------------------------------

class RequirementFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterBehovsListeClasses();
        QFile::remove(UserRequirementListFile());
        m_shipped = test::readFileBytes(ShippedRequirementListFile());
        ASSERT_FALSE(m_shipped.isEmpty());
    }
    void TearDown() override
    {
        QFile::setPermissions(ShippedRequirementListFile(), QFile::ReadOwner | QFile::WriteOwner);
        test::writeFileBytes(ShippedRequirementListFile(), m_shipped);
        QFile::remove(UserRequirementListFile());
    }
    QByteArray m_shipped;
    test::ScriptedMessages m_messages;
};

TEST_F(RequirementFiles, TheShippedListIsReadUntilTheUserHasAnOwnCopy)
{
    EXPECT_FALSE(HasUserRequirementList());
    EXPECT_EQ(RequirementListFileToRead(), ShippedRequirementListFile());
    EXPECT_TRUE(UserRequirementListFile().startsWith(TPreferences::UserAppDataFolder()));
    EXPECT_NE(UserRequirementListFile(), ShippedRequirementListFile());
}

// Saving never writes the shipped list, whether it may be written or not.
class RequirementSave : public RequirementFiles, public ::testing::WithParamInterface<bool> {};

TEST_P(RequirementSave, WritesTheUsersCopyWhichIsReadFromThenOn)
{
    if (!GetParam()) {
        ASSERT_TRUE(QFile::setPermissions(ShippedRequirementListFile(), QFile::ReadOwner | QFile::ReadGroup));
    }
    TBehovsListe list;
    ASSERT_TRUE(ReloadRequirementList(list, ShippedRequirementListFile()));
    UttrykkVerdier horse;
    ASSERT_TRUE(EditRequirement(list, 0, 1, QStringLiteral("bw*0.0345"), horse).ok);
    const Result<QString> saved = SaveRequirementList(list);
    ASSERT_TRUE(saved) << saved.error().toStdString();
    EXPECT_EQ(*saved, UserRequirementListFile());
    EXPECT_EQ(test::readFileBytes(ShippedRequirementListFile()), m_shipped);
    EXPECT_EQ(RequirementListFileToRead(), UserRequirementListFile());
    TBehovsListe again;
    ASSERT_TRUE(ReloadRequirementList(again, RequirementListFileToRead()));
    EXPECT_EQ(again.GetBehov(0)->Uttrykk(1), QStringLiteral("bw*0.0345"));
    EXPECT_EQ(RequirementListChecksum(again), RequirementListChecksum(list));
}

INSTANTIATE_TEST_SUITE_P(Shipped, RequirementSave, ::testing::Bool(), [](const ::testing::TestParamInfo<bool> &info) {
    return std::string(info.param ? "Writable" : "ReadOnly");
});

TEST_F(RequirementFiles, RestoringTheShippedListRemovesTheOwnCopyAndRefillsTheSameList)
{
    TBehovsListe list;
    ASSERT_TRUE(ReloadRequirementList(list, ShippedRequirementListFile()));
    const QString shippedLine = list.GetBehov(0)->Uttrykk(1);
    const int count = list.AntallBehovsobjekter();
    UttrykkVerdier horse;
    ASSERT_TRUE(EditRequirement(list, 0, 1, QStringLiteral("bw*0.0345"), horse).ok);
    ASSERT_TRUE(SaveRequirementList(list));
    QSignalSpy changed(&list, &TBehovsListe::changed);
    const Outcome restored = RestoreShippedRequirementList(list);
    ASSERT_TRUE(restored) << restored.error().toStdString();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(HasUserRequirementList());
    EXPECT_EQ(list.AntallBehovsobjekter(), count);
    EXPECT_EQ(list.GetBehov(0)->Uttrykk(1), shippedLine);
}

TEST_F(RequirementFiles, AFileThatDoesNotReadLeavesTheListAndTheOwnCopyAsTheyWere)
{
    TBehovsListe list;
    fill(list);
    ASSERT_TRUE(SaveRequirementList(list));
    ASSERT_TRUE(test::writeFileBytes(ShippedRequirementListFile(), "no requirement list"));
    QSignalSpy changed(&list, &TBehovsListe::changed);
    const Outcome restored = RestoreShippedRequirementList(list);
    EXPECT_FALSE(restored);
    EXPECT_TRUE(restored.error().contains(ShippedRequirementListFile())) << restored.error().toStdString();
    EXPECT_TRUE(HasUserRequirementList());
    EXPECT_EQ(list.AntallBehovsobjekter(), 2);
    EXPECT_EQ(list.BehovslisteNavn(), QStringLiteral("Proef"));
    EXPECT_EQ(changed.count(), 0);
    // An empty list is no list either.
    ASSERT_TRUE(test::writeFileBytes(ShippedRequirementListFile(),
                                     "object TBehovsListe\r\n  BehovslisteNavn = 'Leeg'\r\nend\r\n"));
    const Outcome empty = ReloadRequirementList(list, ShippedRequirementListFile());
    EXPECT_FALSE(empty);
    EXPECT_TRUE(empty.error().contains(ShippedRequirementListFile())) << empty.error().toStdString();
    EXPECT_EQ(list.AntallBehovsobjekter(), 2);
}

}  // namespace
}  // namespace havrion
