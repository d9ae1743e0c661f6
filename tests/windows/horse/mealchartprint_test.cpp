#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPrinter>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "support/horseinstable.h"
#include "windows/common/windowtexts.h"
#include "windows/horse/mealchartprint.h"

namespace havrion {
namespace {

class MealchartPrintTest : public test::HorseInStableTest {
protected:
    MealchartPrintTest() : HorseInStableTest(QDateTime(QDate(2026, 12, 24), QTime(9, 5)), QStringLiteral("Blesen <3>"))
    {}
};

TEST_F(MealchartPrintTest, PrintedInLandscapeUnderTheHorseName)
{
    m_horse->SetHestNoMeals(2);
    m_horse->SetHFTider({QStringLiteral("27000"), QStringLiteral("64800")});
    auto *hay = new TFor;
    hay->SetFornavn(QStringLiteral("Hooi"));
    hay->SetFortype(1);
    hay->SetTildeltKg(7.5);
    hay->SetFordeling({QStringLiteral("3.5"), QStringLiteral("4")});
    m_horse->ForListe()->Add(hay);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_save + QStringLiteral("chart.pdf"));
    ASSERT_TRUE(PrintMealchart(m_messages, *m_horse, &printer));
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer.docName(), m_horse->Navn());
    EXPECT_GT(QFileInfo(printer.outputFileName()).size(), 1000);
}

// The print button without a printer set up: the user is told, nothing goes out as if printed.
TEST_F(MealchartPrintTest, APrintThatWouldGoNowhereTellsTheUser)
{
    m_horse->SetHestNoMeals(2);
    QPrinter nowhere(QPrinter::HighResolution);
    nowhere.setOutputFormat(QPrinter::PdfFormat);
    nowhere.setOutputFileName(QString());
    EXPECT_FALSE(PrintMealchart(m_messages, *m_horse, &nowhere));
    EXPECT_EQ(m_messages.texts(QStringLiteral("warning")), QStringList{windowtexts::GeenPrinter});
}

}  // namespace
}  // namespace havrion
