// What a shop's customer meets beside the road to a ration: the staff's quit while the
// customer's horse window is open, the staff's tool bar, the treatment page's web link and
// the contacts window of the horse's owner. Each over a shop's first start, with the customer
// started through "Start nieuw paard".

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "e2e/shopcustomer.h"
#include "foundation/adresser.h"
#include "support/urlrecorder.h"
#include "widgets/clicklabel.h"
#include "windows/common/info_child.h"

namespace havrion::test {
namespace {

// The staff quit while the customer's horse window is open: every window that comes up can be
// answered, one after the other; none comes over a question that is up, nor after the program
// has closed.
TEST(ShopCustomer, TheStaffQuitWithTheCustomersHorseOpenAsksOneThingAtATime)
{
    DutchFreshRun run;
    ShopCustomerRun shop;
    ASSERT_TRUE(shop.started());
    ASSERT_NE(shop.startCustomer(), nullptr);
    shop.describeHorse();
    shop.chooseRoughage();
    ASSERT_NE(shop.horse(), nullptr);
    ASSERT_GT(shop.horse()->ForListe()->AntallValgteFor(), 0) << "the customer chose no feed";

    // What came up, in order; a window of the visit's end is closed as the staff close it.
    QStringList shown;
    bool questionUp = false;
    QTimer visitEnd;
    visitEnd.setInterval(5);
    QObject::connect(&visitEnd, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != QLatin1String("frmShopTermination"))
            return;
        shown << (questionUp ? QStringLiteral("termination over the question") : QStringLiteral("termination"));
        QTest::mouseClick(modal->findChild<QPushButton *>(QStringLiteral("btnDone")), Qt::LeftButton);
    });
    visitEnd.start();
    // A message box runs the event loop while its question is up.
    run.messages.whileAsked = [&](const ScriptedMessages::Record &question) {
        shown << QStringLiteral("question: ") + question.text;
        questionUp = true;
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
        questionUp = false;
    };
    for (int i = 0; i < 4; ++i)
        run.messages.answers.push_back(UserMessages::Answer::No);

    shop.main().close();
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    visitEnd.stop();
    run.messages.whileAsked = nullptr;

    EXPECT_FALSE(shop.main().isVisible());
    // The visit ends first, then the horse's question comes; nothing after the close.
    EXPECT_EQ(shown.join(QLatin1Char('|')).toStdString(), "termination|question: Bles: Opslaan bijgewerkte informatie?");
}

// The staff's tool bar (Shop Admin, Sluit Havrion af) stays whatever a customer picks in the
// menu a right click on it brings.
TEST(ShopCustomer, ACustomerCannotHideTheStaffsToolBar)
{
    DutchFreshRun run;
    ShopCustomerRun shop;
    ASSERT_TRUE(shop.started());
    ASSERT_NE(shop.startCustomer(), nullptr);
    auto *bar = control<QToolBar>(&shop.main(), "ToolBar2");
    auto *admin = control<QAction>(&shop.main(), "actShopKeeper");
    auto *quit = control<QAction>(&shop.main(), "actClose");
    ASSERT_TRUE(bar->isVisible());
    for (QWidget *target : {static_cast<QWidget *>(bar), bar->widgetForAction(admin), bar->widgetForAction(quit)}) {
        ASSERT_NE(target, nullptr);
        // A right click on the bar's blank end and on its buttons.
        const QPoint at = target == bar ? QPoint(bar->width() - 3, bar->height() / 2) : target->rect().center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &click);
        QCoreApplication::processEvents();
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            const QList<QAction *> items = menu->actions();
            menu->close();
            for (QAction *item : items)
                if (item->isVisible() && item->isEnabled())
                    item->trigger();
        }
        QCoreApplication::processEvents();
        ASSERT_TRUE(bar->isVisible());
        EXPECT_TRUE(bar->widgetForAction(admin) && bar->widgetForAction(admin)->isVisible());
        EXPECT_TRUE(bar->widgetForAction(quit) && bar->widgetForAction(quit)->isVisible());
    }
    shop.quit(run.messages);
}

// The program's viewer windows that are open.
int openViewers()
{
    int viewers = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        viewers += qobject_cast<TInfo_Child *>(w) && w->isVisible() ? 1 : 0;
    return viewers;
}

// The treatment page offers a customer no web link: the kiosk follows none.
TEST(ShopCustomer, TheTreatmentPageLeadsACustomerToNoWebPage)
{
    DutchFreshRun run;
    ShopCustomerRun shop;
    ASSERT_TRUE(shop.started());
    ASSERT_NE(shop.startCustomer(), nullptr);
    shop.describeHorse();
    DesktopUrlRecorder desktop;
    shop.showPage("tsTreatments");
    QTest::mouseClick(control<QPushButton>(shop.horseWindow(), "btnNewTreatment"), Qt::LeftButton);
    QCoreApplication::processEvents();
    auto *editor = control<QGroupBox>(shop.horseWindow(), "grbTreatment");
    ASSERT_TRUE(editor->isVisible());
    auto *link = control<TClickLabel>(shop.horseWindow(), "lblTreatmentURL");
    EXPECT_FALSE(link->isVisible()) << link->text().toStdString();
    const size_t told = run.messages.records.size();
    if (link->isVisible()) {
        QTest::mouseClick(link, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(openViewers(), 0);
    EXPECT_EQ(run.messages.records.size(), told) << run.messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(desktop.opened.isEmpty());
    shop.quit(run.messages);
}

}  // namespace
}  // namespace havrion::test
