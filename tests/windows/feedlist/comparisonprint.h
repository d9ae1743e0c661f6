#pragma once
// The comparison page's print, as both feed-list windows give it: the print dialog over the
// window and no second window; a shop's customer's print goes to the default printer at once,
// with no dialog. The window shows a comparison already.

#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QPrintDialog>
#include <QPushButton>

#include "foundation/shopmode.h"
#include "support/defaultprinter.h"
#include "support/fieldinput.h"
#include "support/modalanswer.h"
#include "support/testenv.h"

namespace havrion::test {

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
