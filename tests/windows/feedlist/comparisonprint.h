#pragma once
// The comparison page as both feed-list windows give it: the rows of the feeds compared, as
// the user chooses them and reads them; and its print: the print dialog over the window and no
// second window; a shop's customer's print goes to the default printer at once, with no dialog.

#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMdiArea>
#include <QPrintDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <functional>
#include <utility>

#include "foundation/shopmode.h"
#include "support/defaultprinter.h"
#include "support/fieldinput.h"
#include "support/modalanswer.h"
#include "support/testenv.h"

namespace havrion::test {

// The rows of the comparison the window shows, each as its cells' texts (the feed's name
// first), for the feeds of those names.
inline QList<QStringList> comparisonRows(QWidget *window, const QStringList &feeds)
{
    QList<QTextTable *> tables;
    const std::function<void(QTextFrame *)> collect = [&](QTextFrame *frame) {
        if (auto *table = qobject_cast<QTextTable *>(frame))
            tables << table;
        for (QTextFrame *child : frame->childFrames())
            collect(child);
    };
    collect(window->findChild<QTextBrowser *>(QStringLiteral("wbCompare"))->document()->rootFrame());
    QList<QStringList> rows;
    for (const QString &feed : feeds)
        for (QTextTable *table : std::as_const(tables))
            for (int r = 0; r < table->rows(); ++r) {
                QStringList cells;
                for (int c = 0; c < table->columns(); ++c) {
                    const QTextTableCell cell = table->cellAt(r, c);
                    QTextCursor text = cell.firstCursorPosition();
                    text.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                    cells << text.selectedText().trimmed();
                }
                if (cells.value(0) == feed)
                    rows << cells;
            }
    return rows;
}

// The rows as one line of text, for a failure's message.
inline std::string comparisonRowsText(const QList<QStringList> &rows)
{
    QStringList lines;
    for (const QStringList &row : rows)
        lines << row.join(QLatin1Char('|'));
    return lines.join(QStringLiteral(" / ")).toStdString();
}

// The feeds of those names compared on the lines (indexes of the nutrient list) as the user
// compares them: the comparison page by its tab, the feeds and lines chosen, "Vergelijk"; the
// rows per kilo of feed, then per kilo of dry matter after the toggle.
inline std::pair<QList<QStringList>, QList<QStringList>> compareFeeds(QWidget *window, const QStringList &feeds,
                                                                      const QList<int> &lines)
{
    window->findChild<QTabWidget *>(QStringLiteral("pcForm"))
        ->setCurrentWidget(window->findChild<QWidget *>(QStringLiteral("tsFeedlist")));
    auto *pages = window->findChild<QTabWidget *>(QStringLiteral("pcFeedlist"));
    pages->setCurrentWidget(window->findChild<QWidget *>(QStringLiteral("tsInfo")));
    pages->setCurrentWidget(window->findChild<QWidget *>(QStringLiteral("tsCompareFeeds")));
    auto *feedList = window->findChild<QListWidget *>(QStringLiteral("lbPickFeeds"));
    auto *lineList = window->findChild<QListWidget *>(QStringLiteral("lbSelectedNutrients"));
    for (const QString &feed : feeds) {
        const QList<QListWidgetItem *> found = feedList->findItems(feed, Qt::MatchExactly);
        EXPECT_EQ(found.size(), 1) << feed.toStdString();
        if (!found.isEmpty())
            found.first()->setSelected(true);
    }
    for (int line : lines) {
        EXPECT_NE(lineList->item(line), nullptr) << line;
        if (QListWidgetItem *item = lineList->item(line))
            item->setSelected(true);
    }
    window->findChild<QPushButton *>(QStringLiteral("btnCompare"))->click();
    const QList<QStringList> perKg = comparisonRows(window, feeds);
    window->findChild<QPushButton *>(QStringLiteral("btnToggleDM_PerKg"))->click();
    return {perKg, comparisonRows(window, feeds)};
}

inline void expectTheComparisonPrints(QWidget *window, QMdiArea *area, const QString &pdfName)
{
    auto *print = window->findChild<QPushButton *>(QStringLiteral("btnPrintFeedComparison"));
    ASSERT_NE(print, nullptr);
    const int windows = int(area->subWindowList().size());
    bool asked = false;
    answerNextModal(
        [&asked](QWidget *dialog) {
            asked = qobject_cast<QPrintDialog *>(dialog) != nullptr;
            qobject_cast<QDialog *>(dialog)->reject();
        },
        QStringLiteral("printDialog"));
    print->click();
    EXPECT_TRUE(asked);
    EXPECT_EQ(area->subWindowList().size(), windows);

    struct ShopCustomer {
        ShopCustomer() { SetShopMode(true); }
        ~ShopCustomer() { SetShopMode(false); }
    } customer;
    const QString pdf = testRoot() + QLatin1Char('/') + pdfName;
    QFile::remove(pdf);
    const OpenedDialogs dialogs;
    {
        const DefaultPrinterScope printer(PrintDestination::pdfFile(pdf));
        print->click();
    }
    EXPECT_EQ(dialogs.names(), QStringList());
    EXPECT_GT(QFileInfo(pdf).size(), 500);
    EXPECT_EQ(area->subWindowList().size(), windows);
}

}  // namespace havrion::test
