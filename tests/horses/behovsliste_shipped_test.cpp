// The requirement list the program ships (data/Resources/behovsliste.txt) is generated
// from the table below by the program's own writer:
//   HAVRION_WRITE_BEHOVSLISTE=1 build-test/tests/test_horses --gtest_filter=ShippedBehovsListe.*
// The expressions follow NRC (2007) Nutrient Requirements of Horses; data/README.md names
// the source of each coefficient. Energy in Mcal DE per day, protein, lysine and macro
// minerals in g, trace minerals in mg, vitamins A, D and E in IU per day.
//
// Left to the calculation in code, and so not in the list: the energy of working and
// pregnant horses (replaced by (1 + training amount) x maintenance), the young-horse
// training supplement to energy, the B vitamins and the optimum factors.

#include <gtest/gtest.h>

#include <QFile>

#include "foundation/componenttext.h"
#include "foundation/oldanalysesupport.h"
#include "horses/behovsliste.h"

namespace havrion {
namespace {

// One expression per category ordinal: Ungdyr, Vedlikehold, Trening, Drektig,
// Lakterende, Avlsdyr, Udefinert.
struct Requirement {
    int nutrientNo;
    QStringList lines;
};

QString s(const char *text) { return QString::fromLatin1(text); }

// By work intensity: light, moderate, hard, intense (a horse without a defined intensity
// counts as light).
QString byWork(const char *light, const char *moderate, const char *hard, const char *intense)
{
    return QStringLiteral("if ti = moderate then %2 else if ti = hard then %3 else if ti = intense then %4 else %1")
        .arg(s(light), s(moderate), s(hard), s(intense));
}

QString paren(const QString &text) { return QLatin1Char('(') + text + QLatin1Char(')'); }

// By maintenance level: minimum, average, elevated.
QString byLevel(const char *low, const char *average, const char *elevated)
{
    return QStringLiteral("if maintlevel = min then %1 else if maintlevel = average then %2 else %3")
        .arg(s(low), s(average), s(elevated));
}

// Dry-matter intake as a fraction of body weight, for the nutrients stated per kg DM.
const QString dmiWork = paren(byWork("0.02", "0.0225", "0.025", "0.025"));
const QString dmiLactation = s("(if mol <= 3 then 0.025 else 0.02)");

// Maintenance lines also serve Udefinert.
QStringList lines(const QString &young, const QString &maintenance, const QString &work, const QString &pregnant,
                  const QString &lactating, const QString &stallion)
{
    return {young, maintenance, work, pregnant, lactating, stallion, maintenance};
}

// A concentration in diet dry matter (per kg DM) times the dry-matter intake; pregnancy
// and lactation may differ.
QStringList perKgDryMatter(const char *conc, const QString &pregnant = {}, const QString &lactating = {})
{
    const QString c = s(conc);
    return lines(QStringLiteral("bw*0.025*") + c, QStringLiteral("bw*0.02*") + c,
                 QStringLiteral("bw*") + dmiWork + QLatin1Char('*') + c,
                 pregnant.isEmpty() ? QStringLiteral("bw*0.02*") + c : pregnant,
                 lactating.isEmpty() ? QStringLiteral("bw*") + dmiLactation + QLatin1Char('*') + c : lactating,
                 QStringLiteral("bw*0.02*") + c);
}

std::vector<Requirement> nrc2007Table()
{
    const QString growthProtein =
        s("bw*1.44 + adg*1000*0.2/(if moage <= 6 then 0.5 else if moage <= 8 then 0.45 else if moage <= 10 then 0.4 "
          "else if moage <= 11 then 0.35 else 0.3)/0.79 + sweat*7.8/0.79");
    const QString maintenanceProtein = byLevel("bw*1.08", "bw*1.26", "bw*1.44");
    const QString workProtein = QStringLiteral("bw*1.26 + bw*") + paren(byWork("0.089", "0.177", "0.266", "0.354")) +
                                QStringLiteral(" + sweat*7.8/0.79");
    const QString pregnantProtein = s("if mop >= 5 then bw*1.26 + fetus else bw*1.26");
    const QString stallionProtein = s("bw*1.26 + bw*0.089 + sweat*7.8/0.79");
    const auto lysine = [](const QString &protein) { return QStringLiteral("0.043*") + paren(protein); };

    return {
        {0, lines(s("bw*56.5*moage**(0-0.145)/1000 + (1.99 + 1.21*moage - 0.021*moage*moage)*adg"),
                  byLevel("bw*0.0303", "bw*0.0333", "bw*0.0363"),
                  QStringLiteral("bw*0.0333*") + paren(byWork("1.2", "1.4", "1.6", "1.9")),
                  s("if mop >= 5 then bw*0.0333 + fetus else bw*0.0333"), s("bw*0.0333 + milk*0.923"),
                  s("bw*0.0333*1.2"))},
        {1, lines(growthProtein, maintenanceProtein, workProtein, pregnantProtein,
                  s("bw*1.44 + milk*(if mol <= 3 then 50 else 40)"), stallionProtein)},
        {2, lines(lysine(growthProtein), lysine(maintenanceProtein), lysine(workProtein), lysine(pregnantProtein),
                  s("bw*1.44*0.043 + milk*3.3"), lysine(stallionProtein))},
        {3, lines(s("bw*0.072 + adg*32"), s("bw*0.04"),
                  QStringLiteral("bw*") + paren(byWork("0.06", "0.07", "0.08", "0.08")),
                  s("bw*(if mop >= 9 then 0.072 else if mop >= 7 then 0.056 else 0.04)"),
                  s("bw*0.04 + milk*(if mol <= 3 then 1.2 else 0.8)/0.5"), s("bw*0.06"))},
        {4, lines(s("bw*0.04 + adg*17.8"), s("bw*0.028"),
                  QStringLiteral("bw*") + paren(byWork("0.036", "0.042", "0.058", "0.058")),
                  s("bw*(if mop >= 9 then 0.0526 else if mop >= 7 then 0.04 else 0.028)"),
                  s("bw*0.028 + milk*(if mol <= 3 then 0.75 else 0.5)/0.5"), s("bw*0.036"))},
        {5, lines(s("bw*0.015 + adg*1.25"), s("bw*0.015"),
                  QStringLiteral("bw*") + paren(byWork("0.019", "0.023", "0.03", "0.03")),
                  s("bw*(if mop >= 9 then 0.0154 else 0.015)"),
                  s("bw*0.015 + milk*(if mol <= 3 then 0.09 else 0.045)/0.4"), s("bw*0.019"))},
        {6, lines(s("1"), s("1"), s("1"), s("1"), s("1"), s("1"))},
        {7, lines(s("bw*0.02 + adg*1 + sweat*3.1"), s("bw*0.02"), s("bw*0.02 + sweat*3.1"),
                  s("bw*(if mop >= 9 then 0.0222 else 0.02)"), s("bw*0.02 + milk*0.17"), s("bw*0.02 + sweat*3.1"))},
        {8, lines(s("bw*0.025*50"), s("bw*0.02*40"), QStringLiteral("bw*") + dmiWork + QStringLiteral("*40"),
                  s("bw*0.02*(if mop >= 9 then 50 else 40)"),
                  QStringLiteral("bw*") + dmiLactation + QStringLiteral("*50"), s("bw*0.02*40"))},
        {9, perKgDryMatter("10", s("if mop >= 9 then bw*0.25 else bw*0.02*10"), s("bw*0.25"))},
        {10, perKgDryMatter("40")},
        {11, perKgDryMatter("40")},
        {12, perKgDryMatter("0.1")},
        {13, perKgDryMatter("0.05")},
        {14, perKgDryMatter("0.35", s("bw*0.02*(if mop >= 9 then 0.4 else 0.35)"))},
        {15, lines(s("bw*45"), s("bw*30"), s("bw*45"), s("bw*(if mop >= 9 then 60 else 30)"), s("bw*60"), s("bw*45"))},
        {16,
         lines(s("bw*(if moage <= 6 then 22.2 else if moage <= 12 then 17.4 else if moage <= 18 then 15.9 else 13.7)"),
               s("bw*6.6"), s("bw*6.6"), s("bw*6.6"), s("bw*6.6"), s("bw*6.6"))},
        {17, lines(s("bw*2"), s("bw*1"), QStringLiteral("bw*") + paren(byWork("1.6", "1.8", "2", "2")),
                   s("bw*(if mop >= 9 then 1.6 else 1)"), s("bw*2"), s("bw*1.6"))},
        {29, lines(s("bw*0.05 + adg*3 + sweat*1.4"), s("bw*0.05"), s("bw*0.05 + sweat*1.4"),
                   s("bw*(if mop >= 9 then 0.0526 else 0.05)"), s("bw*0.05 + milk*(if mol <= 3 then 0.7 else 0.4)/0.5"),
                   s("bw*0.05 + sweat*1.4"))},
        {30, lines(s("bw*0.08 + sweat*5.3"), s("bw*0.08"), s("bw*0.08 + sweat*5.3"), s("bw*0.08"),
                   s("bw*0.08 + milk*0.6"), s("bw*0.08 + sweat*5.3"))},
        {31, perKgDryMatter("1.5")},
    };
}

std::unique_ptr<TBehovsListe> shippedList()
{
    auto list = std::make_unique<TBehovsListe>();
    // The date of this version of the content, not the day the file is written.
    list->SetEndretDato(QDate(2026, 12, 13));
    list->SetBehovslisteNavn(QStringLiteral("NRC 2007"));
    list->SetSpraakNr(44);
    list->SetVersjon(1.0);
    const TOldAnalyseSupport names;
    for (const Requirement &r : nrc2007Table()) {
        auto *behov = new TBehovsobj;
        behov->SetNutrientNo(r.nutrientNo);
        behov->SetGlobalNutrientName(names.GetNutrientNameFromIndex(r.nutrientNo));
        behov->SetBehovsstrenger(r.lines);
        list->add(behov);
    }
    return list;
}

TEST(ShippedBehovsListe, IsTheWritersFormOfTheTable)
{
    RegisterBehovsListeClasses();
    const QString path = QStringLiteral(HAVRION_SOURCE_DATA_DIR "/Resources/behovsliste.txt");
    const auto list = shippedList();
    if (qEnvironmentVariableIntValue("HAVRION_WRITE_BEHOVSLISTE") == 1) {
        EXPECT_TRUE(list->writeToFile(path));
    }

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    EXPECT_EQ(file.readAll(), WriteComponentToText(*list));
}

}  // namespace
}  // namespace havrion
