/*
 * Checks how requirement lists and their requirement objects are written to text and read back.
 * The tests build objects in memory, write them into a folder of their own, and compare either the
 * exact bytes or the fields of a second object loaded from the same file. The clock is fixed for
 * each test, because a new list takes its date from it. The last test works on the one global list
 * instead of a local one, so it has to clear that list before and after use.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "foundation/clock.h"
#include "horses/behovsliste.h"
#include "support/qtprinters.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

class BehovsListeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterBehovsListeClasses();
        setClock(&m_clock);
        // The running test's name is part of the folder, so files such as list.txt and broken.txt
        // of different tests cannot be mistaken for each other.
        m_folder = test::testRoot() + QStringLiteral("/behovsliste-") +
                   QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        QDir().mkpath(m_folder);
    }
    // The clock is a member of the fixture, so the global pointer to it has to be taken back
    // before the fixture is destroyed.
    void TearDown() override { setClock(nullptr); }

    // Returns a bare new object that the caller must give an owner: the tests hand it to a list or
    // put it in a unique_ptr.
    static TBehovsobj *behov(int no, const QString &name, const QStringList &lines)
    {
        auto *b = new TBehovsobj;
        b->SetNutrientNo(no);
        b->SetGlobalNutrientName(name);
        b->SetBehovsstrenger(lines);
        return b;
    }

    // A file that cannot be opened reads as empty, so a comparison with expected text fails
    // instead of stopping the test.
    static QByteArray readAll(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A failed ASSERT leaves only this helper, not the test that called it. The file is closed,
    // and its bytes flushed, when f goes out of scope, so the caller can read it at once.
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    FixedClock m_clock{QDateTime(QDate(2024, 5, 17), QTime(9, 0))};
    QString m_folder;
};

TEST_F(BehovsListeTest, NewListIsEmptyTestListOfToday)
{
    TBehovsListe list;
    // The name and date come from the constructor alone; the date is that of the fixed clock. An
    // index in an empty list gives null, so callers must test the result of GetBehov.
    EXPECT_EQ(list.BehovslisteNavn(), QStringLiteral("Test-liste"));
    EXPECT_EQ(list.EndretDato(), QDate(2024, 5, 17));
    EXPECT_EQ(list.DyreartNr(), 0);
    EXPECT_EQ(list.AntallBehovsobjekter(), 0);
    EXPECT_EQ(list.GetBehov(0), nullptr);
}

TEST_F(BehovsListeTest, WritesOneNestedBlockPerObjectInOrder)
{
    TBehovsListe list;
    list.SetSpraakNr(31);
    list.SetVersjon(1.5);
    // The same expression is given twice on purpose: equal lines must both survive, since an
    // expression is found by its position.
    list.add(behov(0, QStringLiteral("Energy"), {QStringLiteral("bw*0.0333"), QStringLiteral("bw*0.0333")}));
    list.add(behov(3, QStringLiteral("Calcium"), {QStringLiteral("if mop > 6 then bw*0.056 else bw*0.04")}));
    const QString path = m_folder + QStringLiteral("/behovsliste.txt");
    EXPECT_TRUE(list.writeToFile(path));

    // The layout is compared byte for byte, including the CRLF endings and two more spaces for
    // each level. The date is a day count from 30 December 1899: 17 May 2024 is 45429, and the
    // clock's 9:00 leaves no fraction. The closing parenthesis of a string list stands on the line
    // of its last string.
    const QByteArray expected = "object TBehovsListe\r\n"
                                "  BehovslisteNavn = 'Test-liste'\r\n"
                                "  SpraakNr = 31\r\n"
                                "  Versjon = 1.500000000000000000\r\n"
                                "  EndretDato = 45429.000000000000000000\r\n"
                                "  DyreartNr = 0\r\n"
                                "  object TBehovsobj\r\n"
                                "    NutrientNo = 0\r\n"
                                "    GlobalNutrientName = 'Energy'\r\n"
                                "    Behovsstrenger.Strings = (\r\n"
                                "      'bw*0.0333'\r\n"
                                "      'bw*0.0333')\r\n"
                                "  end\r\n"
                                "  object TBehovsobj\r\n"
                                "    NutrientNo = 3\r\n"
                                "    GlobalNutrientName = 'Calcium'\r\n"
                                "    Behovsstrenger.Strings = (\r\n"
                                "      'if mop > 6 then bw*0.056 else bw*0.04')\r\n"
                                "  end\r\n"
                                "end\r\n";
    EXPECT_EQ(readAll(path), expected);
    EXPECT_EQ(list.AntallBehovsobjekter(), 2);  // writing leaves the list as it was
}

TEST_F(BehovsListeTest, LoadAppendsTheObjectsOfTheFileInOrder)
{
    TBehovsListe written;
    written.SetBehovslisteNavn(QStringLiteral("NRC 2007"));
    written.add(behov(0, QStringLiteral("Energy"), {QStringLiteral("1"), QStringLiteral("2")}));
    written.add(behov(1, QStringLiteral("Protein"), {QStringLiteral("bw*1.26")}));
    // A requirement without expressions must come back with an empty list, not with one empty
    // string.
    written.add(behov(18, QStringLiteral("VitaminB1"), {}));
    const QString path = m_folder + QStringLiteral("/list.txt");
    EXPECT_TRUE(written.writeToFile(path));

    TBehovsListe read;
    EXPECT_TRUE(read.LoadFromFile(path));
    EXPECT_EQ(read.BehovslisteNavn(), QStringLiteral("NRC 2007"));
    ASSERT_EQ(read.AntallBehovsobjekter(), 3);
    EXPECT_EQ(read.NutrientNames(), (QStringList{"Energy", "Protein", "VitaminB1"}));
    EXPECT_EQ(read.GetBehov(1)->NutrientNo(), 1);
    EXPECT_EQ(read.GetBehov(1)->Uttrykk(0), QStringLiteral("bw*1.26"));
    // Protein has a single expression, so index 1 is past its end and gives an empty string.
    EXPECT_EQ(read.GetBehov(1)->Uttrykk(1), QString());
    EXPECT_TRUE(read.GetBehov(2)->Behovsstrenger().isEmpty());
    EXPECT_EQ(read.GetBehov(3), nullptr);
}

TEST_F(BehovsListeTest, SetbehovReplacesOrAppends)
{
    TBehovsListe list;
    list.add(behov(0, QStringLiteral("Energy"), {}));
    // Index 0 exists, so its object is replaced. Index 7 lies beyond the one object in the list,
    // so the new one is appended at position 1 without a gap: two names result, not eight.
    list.Setbehov(0, behov(0, QStringLiteral("DE"), {}));
    list.Setbehov(7, behov(1, QStringLiteral("Protein"), {}));
    EXPECT_EQ(list.NutrientNames(), (QStringList{"DE", "Protein"}));
}

TEST_F(BehovsListeTest, OneObjectAloneRoundTrips)
{
    // No list takes this object over, hence the unique_ptr.
    std::unique_ptr<TBehovsobj> one(behov(5, QStringLiteral("Magnesium"), {QStringLiteral("bw*0.015")}));
    const QString path = m_folder + QStringLiteral("/one.txt");
    EXPECT_TRUE(one->writeToFile(path));
    TBehovsobj back;
    EXPECT_TRUE(back.LoadFromFile(path));
    EXPECT_EQ(back.NutrientNo(), 5);
    EXPECT_EQ(back.Behovsstrenger(), QStringList{"bw*0.015"});
}

TEST_F(BehovsListeTest, BrokenOrMissingFileGivesItsReasonShowsNothingAndKeepsWhatWasRead)
{
    test::ScriptedMessages messages;
    const QString path = m_folder + QStringLiteral("/broken.txt");
    // The first requirement is well formed and the second has text where a number belongs, so
    // reading breaks off with one object already complete.
    writeFile(path, "object TBehovsListe\r\n"
                    "  BehovslisteNavn = 'Broken'\r\n"
                    "  object TBehovsobj\r\n"
                    "    NutrientNo = 0\r\n"
                    "  end\r\n"
                    "  object TBehovsobj\r\n"
                    "    NutrientNo = 'not a number'\r\n"
                    "  end\r\n"
                    "end\r\n");
    // The global list outlives each test; without this the count of 1 below could include objects
    // left from earlier.
    GlobalBehovsListe().clear();
    const Outcome broken = LoadGlobalBehovsListe(path);
    EXPECT_FALSE(broken);
    EXPECT_TRUE(broken.error().contains(path)) << broken.error().toStdString();
    EXPECT_EQ(GlobalBehovsListe().BehovslisteNavn(), QStringLiteral("Broken"));
    // The list keeps its name and the first requirement although the load failed; the requirement
    // that broke off is not counted.
    EXPECT_EQ(GlobalBehovsListe().AntallBehovsobjekter(), 1);

    const QString missing = m_folder + QStringLiteral("/missing.txt");
    const Outcome absent = LoadGlobalBehovsListe(missing);
    EXPECT_FALSE(absent);
    EXPECT_TRUE(absent.error().contains(missing)) << absent.error().toStdString();
    // Neither failure may show a message: the reason travels only in the returned outcome, and the
    // caller decides what to do with it.
    EXPECT_TRUE(messages.records.empty());
    GlobalBehovsListe().clear();
}

}  // namespace
}  // namespace havrion
