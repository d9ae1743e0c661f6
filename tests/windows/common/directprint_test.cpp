#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPrinter>
#include <QTextDocument>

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

}  // namespace
}  // namespace havrion::test
