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

// A shop's first start with a customer at the horse window, on its shop page.
class ShopCustomer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shop.started());
        ASSERT_NE(shop.startCustomer(), nullptr);
    }

    DutchFreshRun run;
    ShopCustomerRun shop;
};

// The staff quit while the customer's horse window is open: every window that comes up can be
// answered, one after the other; none comes over a question that is up, nor after the program
// has closed.
TEST_F(ShopCustomer, TheStaffQuitWithTheCustomersHorseOpenAsksOneThingAtATime)
{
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
TEST_F(ShopCustomer, ACustomerCannotHideTheStaffsToolBar)
{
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
TEST_F(ShopCustomer, TheTreatmentPageLeadsACustomerToNoWebPage)
{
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

// "R" beside the owner: the customer's own record only, and each command says what it did.
TEST_F(ShopCustomer, TheContactsWindowGivesACustomerTheOwnRecordOnly)
{
    shop.describeHorse();
    DesktopUrlRecorder desktop;
    shop.showPage("tsHest");
    QTest::mouseClick(control<QPushButton>(shop.horseWindow(), "btnRegistrer"), Qt::LeftButton);
    QCoreApplication::processEvents();
    QWidget *contacts = nullptr;
    for (QMdiSubWindow *sub : shop.main().mdiArea()->subWindowList())
        if (sub->widget()->objectName() == QLatin1String("frmPerson_Child") && sub->isVisible())
            contacts = sub->widget();
    ASSERT_NE(contacts, nullptr);
    auto *name = control<QLineEdit>(contacts, "edNavn");
    EXPECT_EQ(name->text(), QStringLiteral("Jan Jansen"));
    // The own record: no other name, no list of the others, no new or deleted contact.
    EXPECT_TRUE(name->isReadOnly());
    EXPECT_FALSE(control<QWidget>(contacts, "btnDelete")->isVisible());
    EXPECT_FALSE(control<QWidget>(contacts, "btnNew")->isVisible());
    EXPECT_FALSE(control<QWidget>(contacts, "grbSelect")->isVisible());

    // Nothing is handed to the desktop in a shop: the mail and web fields promise nothing and
    // a double-click on them opens nothing.
    auto *mail = control<QLineEdit>(contacts, "edEmail");
    auto *web = control<QLineEdit>(contacts, "edWeb");
    QTest::keyClicks(mail, QStringLiteral("jan@example.org"));
    QTest::keyClicks(web, QStringLiteral("www.example.org"));
    const size_t told = run.messages.records.size();
    for (QLineEdit *field : {mail, web}) {
        EXPECT_TRUE(field->toolTip().isEmpty()) << field->toolTip().toStdString();
        QTest::mouseDClick(field, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_EQ(run.messages.records.size(), told) << run.messages.texts().join(QLatin1Char('|')).toStdString();

    // Save: the record is written and the customer is told; the window stays on the record.
    QTest::keyClicks(control<QLineEdit>(contacts, "edAdresse1"), QStringLiteral("Dorpsstraat 1"));
    QTest::mouseClick(control<QPushButton>(contacts, "btnSave"), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(run.messages.records.size(), told + 1) << run.messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(run.messages.records.back().kind, QStringLiteral("information"));
    EXPECT_TRUE(run.messages.records.back().text.contains(QStringLiteral("Jan Jansen")))
        << run.messages.records.back().text.toStdString();
    QFile book(GlobalAddressBook().fileName());
    ASSERT_TRUE(book.open(QIODevice::ReadOnly)) << book.fileName().toStdString();
    const QByteArray stored = book.readAll();
    EXPECT_TRUE(stored.contains("%Jan Jansen%Dorpsstraat 1%")) << stored.toStdString();
    EXPECT_TRUE(stored.contains("%jan@example.org%www.example.org%")) << stored.toStdString();
    EXPECT_FALSE(control<QWidget>(contacts, "grbSelect")->isVisible());
    EXPECT_TRUE(control<QWidget>(contacts, "grbEierInfo")->isVisible());
    EXPECT_FALSE(control<QWidget>(contacts, "btnDelete")->isVisible());
    shop.quit(run.messages);
}

}  // namespace
}  // namespace havrion::test
