#include <gtest/gtest.h>

#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/shownlongdate.h"
#include "horses/hest.h"
#include "horses/hestrapporter.h"
#include "horses/hesttekster.h"
#include "support/localescope.h"

namespace havrion {
namespace {

const QDate kToday(2026, 3, 15);

// A small national table of its own, restored afterwards, and the Dutch locale.
class HestTeksterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = {nationalTables().CategoryNames, nationalTables().WorkNames, nationalTables().YoungTrainingNames,
                   nationalTables().SexTypeNames};
        nationalTables().CategoryNames = {"Jong",      "Onderhoud", "Training", "Drachtig",
                                          "Lacterend", "Dekhengst", "Overig"};
        nationalTables().WorkNames = {"Licht", "Matig", "Zwaar", "Intensief", "Geen"};
        nationalTables().YoungTrainingNames = {"Geen training", "Lichte training", "Matige training", "Zware training"};
        nationalTables().SexTypeNames = {"Hengst", "Merrie, drachtig of niet", "Ruin"};
        setClock(&m_clock);
        registerHorseClasses();
        m_horse.SetNavn(QStringLiteral("Blesen"));
        m_horse.SetFodselsdato(QDate(2015, 5, 1));
        m_horse.SetKjonn(TKjonn::Hunn);
    }
    void TearDown() override
    {
        nationalTables().CategoryNames = m_saved[0];
        nationalTables().WorkNames = m_saved[1];
        nationalTables().YoungTrainingNames = m_saved[2];
        nationalTables().SexTypeNames = m_saved[3];
        setClock(nullptr);
    }

    TTreatmentObj *plan(TTreatmentType type, int plannedInDays, int doneInDays = 5000)
    {
        auto *t = new TTreatmentObj(m_horse.TreatmentListe());
        t->SetTreatmentType(type);
        t->SetPlannedDate(kToday.addDays(plannedInDays));
        t->SetDoneDate(kToday.addDays(doneInDays));
        m_horse.TreatmentListe()->AddTreatment(t);
        return t;
    }
    static QString day(int inDays) { return QLocale().toString(kToday.addDays(inDays), QLocale::ShortFormat); }
    static QString longDay(const QDate &d) { return ShownLongDate(d); }

    std::array<QStringList, 4> m_saved;
    test::LocaleScope m_locale{QLocale(QStringLiteral("nl_NL"))};
    FixedClock m_clock{QDateTime(kToday, QTime(9, 0))};
    THest m_horse;
};

TEST_F(HestTeksterTest, StatusLineByCategory)
{
    struct Case {
        TDyreKategori kategori;
        TArbeidsIntensitet work;
        double training;
        QString expected;
    };
    m_horse.SetParringsDato(QDate(2025, 11, 20));
    m_horse.SetPartusDato(QDate(2025, 12, 20));
    const QString training = QStringLiteral("Trainingsintensiteit: Matig (1,35*Onderhoud)");
    const Case cases[] = {
        {TDyreKategori::Trening, TArbeidsIntensitet::Arbudef, 0, QStringLiteral("Training. ")},
        {TDyreKategori::Trening, TArbeidsIntensitet::Moderat, 0.35, QStringLiteral("Training. ") + training},
        {TDyreKategori::Drektig, TArbeidsIntensitet::Moderat, 0.35,
         QStringLiteral("Drachtig ,  %1. maand ").arg(m_horse.DrektighetsManed()) + training},
        {TDyreKategori::Lakterende, TArbeidsIntensitet::Arbudef, 0,
         QStringLiteral("Lacterend, %1. maand").arg(m_horse.LaktasjonsManed())},
        {TDyreKategori::Avlsdyr, TArbeidsIntensitet::Hard, 0, QStringLiteral("Dekhengst")},
    };
    for (const Case &c : cases) {
        m_horse.SetKategori(c.kategori);
        m_horse.SetArbeidsIntensitet(c.work);
        m_horse.SetTreningsMengde(c.training);
        EXPECT_EQ(finnStatus(m_horse), c.expected) << int(c.kategori);
    }
    m_horse.SetKategori(TDyreKategori::Ungdyr);
    m_horse.SetFodselsdato(QDate(2025, 6, 1));
    m_horse.SetSistetilvekst(0.456);
    m_horse.SetForventetVoksenvekt(550);
    EXPECT_EQ(finnStatus(m_horse),
              QStringLiteral("Jong Geboren %1. Toename 0,46 kg/dag. Verwacht volwassen gewicht 550 kg")
                  .arg(QLocale().toString(QDate(2025, 6, 1), QLocale::ShortFormat)));
}

TEST_F(HestTeksterTest, InformationLinesOfALactatingMareMatedAgain)
{
    m_horse.SetKategori(TDyreKategori::Lakterende);
    m_horse.SetDescription(QStringLiteral("Bruine merrie"));
    m_horse.SetPartusDato(QDate(2026, 1, 5));
    m_horse.SetParringsDato(QDate(2026, 2, 14));
    m_horse.VektListe()->Add(QDate(2026, 3, 1), 540);
    m_horse.SetUtegang(true);
    auto *quarantine = plan(TTreatmentType::Vacc, -3, -3);
    quarantine->SetOKToStartDate(kToday.addDays(4));
    m_horse.TreatmentListe()->SetDominantTreatment();

    QStringList lines;
    LeverHesteInfoStrenger(m_horse, lines, false);
    const QStringList expected = {
        QStringLiteral("Gegevens over \"Blesen\" - ") + longDay(kToday),
        QStringLiteral("Quarantaine  --> ") + day(4),
        QStringLiteral("Bruine merrie"),
        QStringLiteral("Merrie - Lacterend"),
        QStringLiteral("Geboren: %1 (11 Jaar)").arg(QLocale().toString(QDate(2015, 5, 1), QLocale::ShortFormat)),
        QStringLiteral("Lich.gewicht kg:   540"),
        QStringLiteral("Geboortedatum ") + longDay(QDate(2026, 1, 5)),
        QStringLiteral("Dekdatum ") + longDay(QDate(2026, 2, 14)),
        QStringLiteral("Hoger activiteitsniveau geselecteerd. Energiebehoefte toegenomen met 10%"),
    };
    EXPECT_EQ(lines, expected);

    lines.clear();
    LeverHesteInfoStrenger(m_horse, lines, true);  // a change message leaves out the birth line
    EXPECT_EQ(lines.size(), expected.size() - 1);
}

TEST_F(HestTeksterTest, AgeOfAYoungHorse)
{
    m_horse.SetKategori(TDyreKategori::Ungdyr);
    m_horse.SetUtegang(true);
    struct Case {
        QDate born;
        bool inMonths;
    };
    for (const Case &c : {Case{QDate(2023, 9, 10), false}, Case{QDate(2024, 3, 10), true}}) {
        m_horse.SetFodselsdato(c.born);
        QStringList lines;
        LeverHesteInfoStrenger(m_horse, lines, false);
        const QString born = lines.at(2);
        if (c.inMonths) {
            ASSERT_LT(m_horse.ManedAlder(), 25);
            EXPECT_EQ(
                born,
                QStringLiteral("Geboren ") + longDay(c.born) +
                    QStringLiteral(" (%1. maand, - %2 dagen)").arg(m_horse.ManedAlder()).arg(c.born.daysTo(kToday)));
        } else {
            EXPECT_EQ(born, QStringLiteral("Geboren ") + longDay(c.born) + QStringLiteral(" (3 Jaar)"));
        }
        EXPECT_EQ(lines.at(3), QStringLiteral("Geen training, actief paard"));
    }
}

TEST_F(HestTeksterTest, FutureActivities)
{
    QString worm, shoe, vacc, ban, vet, own;
    EXPECT_FALSE(HasFutureActivities(m_horse, worm, shoe, vacc, ban, vet, own));
    EXPECT_TRUE(worm.isEmpty() && ban.isEmpty() && own.isEmpty());

    plan(TTreatmentType::Worm, -20);   // overdue, not done: included
    plan(TTreatmentType::Worm, 7);     // on the last day ahead (7 days without preferences)
    plan(TTreatmentType::Worm, 8);     // too far ahead
    plan(TTreatmentType::Vet, 1, -1);  // done
    plan(TTreatmentType::Repro, 1);    // no text of its own
    plan(TTreatmentType::Own, 0);
    ASSERT_TRUE(HasFutureActivities(m_horse, worm, shoe, vacc, ban, vet, own));
    EXPECT_EQ(worm, day(-20) + QStringLiteral("<br>") + day(7));
    EXPECT_EQ(own, day(0));
    for (const QString *empty : {&shoe, &vacc, &ban, &vet})
        EXPECT_EQ(*empty, QStringLiteral("-"));
}

TEST_F(HestTeksterTest, FeedingLinesPriceAndConsultantBlock)
{
    QStringList lines;
    LeverHesteForStrenger(m_horse, &lines);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(ByggForPrisStreng(m_horse), QStringLiteral("Voederkosten niet berekend"));

    EXPECT_TRUE(ConsultantRationMessage(QString()).isEmpty());
    const QString block = ConsultantRationMessage(QStringLiteral("Meer hooi <b>nu</b> & minder brok"));
    EXPECT_TRUE(block.contains(
        QStringLiteral("<tr bgcolor=\"#FFFFFF\"><td>Meer hooi &lt;b&gt;nu&lt;/b&gt; &amp; minder brok</td></tr>")));
    EXPECT_TRUE(block.contains(QStringLiteral("Consultants voederadvies")));
}

}  // namespace
}  // namespace havrion
