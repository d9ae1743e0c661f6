#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "horses_xml/horse.h"
#include "horses_xml/stable.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"
#include "support/xmltestsupport.h"
#include "windows/horse_xml/mealchartprinter.h"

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
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
        CreatePreferences();
        preferences().SetActiveSaveDirectory(folder);
        stable = std::make_unique<TStable>("Stall");
        horse = new THorse("Bella");
        stable->AddHorse(horse);
        horse->SetNumberOfMeals(3);
        horse->SetMealHours({"28800", "0", "64800"});
        auto hay = std::make_unique<TFeedInfo>(6, 1);
        hay->SetMeals({"2", "0", "4"});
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
    ASSERT_TRUE(PrintMealchart(messages, *horse, printer.get()));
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

// A page that keeps the texts and pictures painted on it.
class RecordingPage : public QPaintDevice {
public:
    RecordingPage(int width, int height) : m_width(width), m_height(height) {}
    QPaintEngine *paintEngine() const override { return &m_engine; }
    QStringList texts() const { return m_engine.texts; }
    QList<QRect> pictures() const { return m_engine.pictures; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return m_width;
        case PdmHeight: return m_height;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 300;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 1000;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &r, const QPixmap &, const QRectF &) override { pictures << r.toRect(); }
        void drawImage(const QRectF &r, const QImage &, const QRectF &, Qt::ImageConversionFlags) override
        {
            pictures << r.toRect();
        }
        void drawTextItem(const QPointF &, const QTextItem &item) override { texts << item.text(); }
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath &) override {}
        Type type() const override { return User; }
        QStringList texts;
        QList<QRect> pictures;
    };
    mutable Engine m_engine;
    int m_width;
    int m_height;
};

// The printed chart's footer names the user, not the consultant, and carries the logo of
// the resources folder in its right end.
TEST_F(MealchartPrinterTest, TheFooterNamesTheUserAndCarriesTheLogo)
{
    qputenv("USER", "gebruiker");
    preferences().SetKonsulentNavn("Consulent");
    preferences().SetFirmaInfoTekst("Firma BV");
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    const QString logoFile = TPreferences::ResourcesDirectory() + "havrion_logo.bmp";
    ASSERT_TRUE(logo.save(logoFile, "BMP"));
    RecordingPage page(3000, 2000);
    {
        QPainter painter(&page);
        ASSERT_TRUE(horse->PaintMealchartPage(painter, 3000, 2000));
    }
    QFile::remove(logoFile);
    const QString footer = page.texts().filter("Voedingsspecialist").value(0);
    EXPECT_TRUE(footer.endsWith("Voedingsspecialist: gebruiker, Firma BV")) << footer.toStdString();
    EXPECT_FALSE(footer.contains("Consulent"));
    // The logo at the right end of the footer band: from 1860 to 1980, keeping its proportions.
    EXPECT_TRUE(page.pictures().contains(QRect(QPoint(2730, 1860), QPoint(2970, 1980)))) << page.pictures().size();
}

TEST_F(MealchartPrinterTest, AHorseWithoutMealsPrintsNothing)
{
    horse->SetNumberOfMeals(0);
    auto printer = pdfPrinter("none.pdf");
    EXPECT_FALSE(PrintMealchart(messages, *horse, printer.get()));
    EXPECT_FALSE(QFile::exists(folder + "none.pdf"));
}

}  // namespace
}  // namespace havrion
