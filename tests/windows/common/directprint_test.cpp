#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <memory>

#include "platform/defaultprinter.h"
#include "support/defaultprinter.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"
#include "windows/common/directprint.h"
#include "windows/common/windowtexts.h"

namespace havrion::test {
namespace {

TEST(DirectPrint, APrintThatWouldGoNowhereTellsTheUserAndAPdfFileIsWritten)
{
    ScriptedMessages messages;
    QTextDocument document;
    document.setPlainText(QStringLiteral("Dagboek van Blesen"));

    // No printer set up: the system's printing falls back to a PDF without a file.
    QPrinter nowhere;
    nowhere.setOutputFormat(QPrinter::PdfFormat);
    nowhere.setOutputFileName(QString());
    EXPECT_FALSE(PrintOnPrinter(document, nowhere, messages));
    EXPECT_EQ(messages.texts(QStringLiteral("warning")), QStringList{windowtexts::GeenPrinter});

    QPrinter pdf;
    pdf.setOutputFormat(QPrinter::PdfFormat);
    const QString file = testRoot() + QStringLiteral("/dagboek.pdf");
    pdf.setOutputFileName(file);
    EXPECT_TRUE(PrintOnPrinter(document, pdf, messages));
    EXPECT_GT(QFileInfo(file).size(), 0);
    EXPECT_EQ(messages.records.size(), 1u);
}

// A print without the dialog goes to the default printer; without one, and when the printer
// does not take the print, the user is told and the print is not reported as done.
struct DefaultPrintCase {
    const char *name;
    PrintDestination::Kind kind;
    const char *file;  // under the test's folder; nullptr: no file
    bool printed;
    const char *kindOfMessage;  // nullptr: none
};

class DefaultPrint : public ::testing::TestWithParam<DefaultPrintCase> {};

TEST_P(DefaultPrint, GoesToTheDefaultPrinterOrSaysWhyNot)
{
    const DefaultPrintCase &c = GetParam();
    const QString file = c.file ? testRoot() + QLatin1Char('/') + QLatin1String(c.file) : QString();
    QFile::remove(file);
    const DefaultPrinterScope printer({c.kind, file});
    ScriptedMessages messages;
    QTextDocument document;
    document.setPlainText(QStringLiteral("Rantsoen van Blesen"));
    EXPECT_EQ(PrintOnDefaultPrinter(document, messages), c.printed);
    if (c.kindOfMessage) {
        ASSERT_EQ(messages.records.size(), 1u);
        EXPECT_EQ(messages.records.front().kind, QLatin1String(c.kindOfMessage));
        EXPECT_EQ(messages.records.front().text, QLatin1String(c.kindOfMessage) == QLatin1String("warning")
                                                     ? windowtexts::GeenPrinter
                                                     : windowtexts::AfdrukkenMislukt);
    } else {
        EXPECT_TRUE(messages.records.empty());
    }
    if (c.printed) {
        EXPECT_GT(QFileInfo(file).size(), 500);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Destinations, DefaultPrint,
    ::testing::Values(DefaultPrintCase{"pdf", PrintDestination::Kind::PdfFile, "rantsoen.pdf", true, nullptr},
                      DefaultPrintCase{"noPrinter", PrintDestination::Kind::None, nullptr, false, "warning"},
                      DefaultPrintCase{"pdfWithoutName", PrintDestination::Kind::PdfFile, nullptr, false, "warning"},
                      DefaultPrintCase{"unwritable", PrintDestination::Kind::PdfFile, "geen-map/rantsoen.pdf", false,
                                       "error"}),
    [](const ::testing::TestParamInfo<DefaultPrintCase> &info) { return std::string(info.param.name); });

// A report's table whose rows wrap over two and three lines, long enough for several pages.
std::unique_ptr<QTextDocument> longReport()
{
    auto document = std::make_unique<QTextDocument>();
    QString html = QStringLiteral("<h2>Rantsoen</h2><table border=\"1\" cellspacing=\"0\">");
    for (int row = 0; row < 160; ++row) {
        html += QStringLiteral("<tr><td>Vitamine B%1</td><td>%2 mg</td><td>").arg(row).arg(row * 3);
        for (int words = 0; words < 6 + row % 9; ++words)
            html += QStringLiteral("Berust op onbekende waarden ");
        html += QStringLiteral("</td></tr>");
    }
    html += QStringLiteral("</table>");
    document->setHtml(html);
    return document;
}

// The rows of the document's tables whose blocks reach across a page boundary.
QStringList rowsCutAcrossPages(QTextDocument &document)
{
    QStringList cut;
    const qreal page = document.pageSize().height();
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextTable *table = QTextCursor(block).currentTable();
        if (!table)
            continue;
        const QTextTableCell cell = table->cellAt(block.position());
        if (cell.column() != 0)
            continue;
        // The row's extent: from the highest top to the lowest bottom of its cells' blocks.
        qreal top = 1e12, bottom = -1;
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCell other = table->cellAt(cell.row(), column);
            for (QTextBlock b = other.firstCursorPosition().block();
                 b.isValid() && b.position() <= other.lastCursorPosition().position(); b = b.next()) {
                const QRectF r = layout->blockBoundingRect(b);
                top = std::min(top, r.top());
                bottom = std::max(bottom, r.bottom());
            }
        }
        if (int(top / page) != int((bottom - 0.5) / page))
            cut << block.text();
    }
    return cut;
}

TEST(DirectPrint, APrintedTableRowStaysWholeOnOnePage)
{
    const std::unique_ptr<QTextDocument> report = longReport();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString file = testRoot() + QStringLiteral("/lang-rapport.pdf");
    printer.setOutputFileName(file);

    // The document as it goes to the printer: several pages, no row across two.
    const std::unique_ptr<QTextDocument> printed = PrintedDocument(*report, printer);
    ASSERT_GT(printed->pageCount(), 2);
    EXPECT_EQ(rowsCutAcrossPages(*printed), QStringList());

    // The same printed through the program's print on the default printer, a PDF file here.
    const DefaultPrinterScope destination(PrintDestination::pdfFile(file));
    ScriptedMessages messages;
    ASSERT_TRUE(PrintOnDefaultPrinter(*report, messages));
    EXPECT_GT(QFileInfo(file).size(), 5000);
    EXPECT_TRUE(messages.records.empty());
}

}  // namespace
}  // namespace havrion::test
