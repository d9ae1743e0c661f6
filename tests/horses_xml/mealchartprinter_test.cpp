#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>

#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "horses_xml/horse.h"
#include "horses_xml/stable.h"
#include "horses_xml/ui/mealchartprinter.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"
#include "xmltestsupport.h"

namespace havrion {
namespace {

// The meal chart of a horse of two feeds and three meals, printed to a PDF file.
class MealchartPrinterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = test::testRoot() + "/mealchartprint_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        QDir().mkpath(folder);
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok);
        CreatePreferences();
        preferences().ActiveSaveDirectory = folder;
        stable = std::make_unique<TStable>("Stall");
        horse = new THorse("Bella");
        stable->AddHorse(horse);
        horse->NumberOfMeals = 3;
        horse->MealHours = {"28800", "0", "64800"};
        auto hay = std::make_unique<TFeedInfo>(6, 1);
        hay->Meals = {"2", "0", "4"};
        horse->FeedList().Add(11, std::move(hay));
        horse->FeedList().Add(12, std::make_unique<TFeedInfo>(0.05, 10));
    }
    void TearDown() override
    {
        stable.reset();
        DestroyPreferences();
    }

    // A printer writing a PDF file of the folder.
    std::unique_ptr<QPrinter> pdfPrinter(const QString &name)
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(folder + name);
        return printer;
    }
    static QByteArray contentOf(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    test::FixedToday today;
    test::CollectionScope feeds{{11, TFeedType::hay}, {12, TFeedType::vitminmix}};
    test::ScriptedMessages messages;
    QString folder;
    std::unique_ptr<TStable> stable;
    THorse *horse = nullptr;
};

TEST_F(MealchartPrinterTest, PrintsOneLandscapePageTitledWithTheHorse)
{
    auto printer = pdfPrinter("chart.pdf");
    ASSERT_TRUE(PrintMealchart(*horse, printer.get()));
    EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer->docName(), "Bella");
    const QByteArray pdf = contentOf(folder + "chart.pdf");
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // One page object, wider than high.
    EXPECT_EQ(QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page(?!s)")), 1);
    const QRegularExpressionMatch box =
        QRegularExpression("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)").match(QString::fromLatin1(pdf));
    ASSERT_TRUE(box.hasMatch());
    EXPECT_GT(box.captured(1).toDouble(), box.captured(2).toDouble());
}

TEST_F(MealchartPrinterTest, AHorseWithoutMealsPrintsNothing)
{
    horse->NumberOfMeals = 0;
    auto printer = pdfPrinter("none.pdf");
    EXPECT_FALSE(PrintMealchart(*horse, printer.get()));
    EXPECT_FALSE(QFile::exists(folder + "none.pdf"));
}

}  // namespace
}  // namespace havrion
