#pragma once
// A shop run as "--shop" makes it, started as main() starts it, set up by the staff at its
// first start, and a customer as a customer starts: "Start nieuw paard" in the customer start
// window, the shop page of the horse window filled in and continued, the roughage of the
// feeding page's first visit ticked.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <memory>

#include "e2e/runningprogram.h"
#include "feeds/forliste.h"
#include "foundation/shopmode.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "shell/mainwindow.h"
#include "windows/shop/frmshopstart.h"
#include "windows/support/windowworld.h"

namespace havrion::test {

inline const QString kShopStaffPassword = QStringLiteral("Hooi&Haver-7");
// The mail address the customer gives on the shop page.
inline const QString kShopCustomerMail = QStringLiteral("jan@example.org");

// The run is a shop while it lives.
struct ShopModeRun {
    ShopModeRun() { SetShopMode(ShopModeRequested({QStringLiteral("havrion"), QStringLiteral("--shop")})); }
    ~ShopModeRun() { SetShopMode(false); }
    ShopModeRun(const ShopModeRun &) = delete;
    ShopModeRun &operator=(const ShopModeRun &) = delete;
};

// The staff's answers while it lives: the set-up of the first start (shop name and
// password), and the password whenever the password dialog asks for it.
class ShopStaff {
public:
    ShopStaff()
    {
        m_poll.setInterval(5);
        QObject::connect(&m_poll, &QTimer::timeout, [] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (!w->isVisible() || w->objectName() != QLatin1String("frmShopKeeper"))
                    continue;
                auto *shopName = w->findChild<QLineEdit *>(QStringLiteral("edShopName"));
                if (!shopName->text().isEmpty())
                    continue;
                shopName->setFocus();
                QTest::keyClicks(shopName, QStringLiteral("Ruiterhuis"));
                QTest::keyClick(shopName, Qt::Key_Return);
                QTest::keyClicks(w->findChild<QLineEdit *>(QStringLiteral("edShopPassword")), kShopStaffPassword);
                QTest::keyClicks(w->findChild<QLineEdit *>(QStringLiteral("edShopPasswordRepeat")),
                                 kShopStaffPassword);
                QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnOK")), Qt::LeftButton);
            }
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != QLatin1String("PasswordDlg"))
                return;
            auto *ok = modal->findChild<QPushButton *>(QStringLiteral("OKBtn"));
            auto *edit = modal->findChild<QLineEdit *>(QStringLiteral("Password"));
            if (!ok || !edit || !ok->isEnabled() || !edit->text().isEmpty())
                return;
            QTest::keyClicks(edit, kShopStaffPassword);
            QTest::mouseClick(ok, Qt::LeftButton);
        });
        m_poll.start();
    }

    // Away, the staff answer nothing: the customer alone at the kiosk, who does not know the
    // password. Back, they answer again.
    void away() { m_poll.stop(); }
    void back() { m_poll.start(); }

private:
    QTimer m_poll;
};

// What a customer enters on the horse's shop page.
struct ShopCustomerHorse {
    QString name = QStringLiteral("Bles");
    int breed = 0;
    bool stallion = false;
    int years = 9;
    bool includeHorseData = false;
};

// A shop's first start on an empty documents folder, with a customer at the horse window.
class ShopCustomerRun {
public:
    explicit ShopCustomerRun(const QLocale &locale = QLocale(QStringLiteral("nl_NL")))
    {
        m_program = std::make_unique<RunningProgram>(locale);
    }

    bool started() const { return m_program->ok() && ShopMode() && main().frmShopStart(); }
    Tmainform &main() const { return m_program->main(); }
    ModelRegister &reg() const { return m_program->reg(); }

    // The staff leave the customer alone at the kiosk (till they close the program).
    void staffAway() { m_staff.away(); }

    // The staff close the program, keeping nothing of the visit.
    void quit(ScriptedMessages &messages)
    {
        m_staff.back();
        for (int i = 0; i < 8; ++i)
            messages.answers.push_back(UserMessages::Answer::No);
        main().close();
        QCoreApplication::processEvents();
        EXPECT_FALSE(main().isVisible());
    }

    // "Start nieuw paard": the customer's horse window, or null.
    QWidget *startCustomer()
    {
        QTest::mouseClick(control<QPushButton>(main().frmShopStart(), "btnRestart"), Qt::LeftButton);
        QCoreApplication::processEvents();
        m_horseWindow = nullptr;
        for (QMdiSubWindow *sub : main().mdiArea()->subWindowList())
            if (sub->widget() != main().frmShopStart() && sub->isVisible())
                m_horseWindow = sub->widget();
        return m_horseWindow;
    }
    QWidget *horseWindow() const { return m_horseWindow; }
    THest *horse() const
    {
        const auto stables = reg().Staller();
        return stables.size() == 1 && stables.first()->AntallHester() == 1 ? stables.first()->Hester().first()
                                                                            : nullptr;
    }

    // The shop page filled in as given and continued.
    void fillShopPage(const ShopCustomerHorse &horse = {})
    {
        QWidget *w = m_horseWindow;
        QTest::keyClicks(control<QLineEdit>(w, "edShopHorseName"), horse.name);
        QTest::keyClicks(control<QLineEdit>(w, "edShopHorseOwner"), QStringLiteral("Jan Jansen"));
        QTest::keyClicks(control<QLineEdit>(w, "edOwnEmail"), kShopCustomerMail);
        control<QDateTimeEdit>(w, "dtpShopHorseBirthdate")->setDate(kNow.date().addYears(-horse.years));
        control<QComboBox>(w, "cbShopHorseSelectBreed")->setCurrentIndex(horse.breed);
        if (horse.stallion)
            QTest::mouseClick(control<QRadioButton>(w, "rbStallion"), Qt::LeftButton);
        if (horse.includeHorseData) {
            auto *box = control<QCheckBox>(w, "cbIncludeHorseData");
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Space);
            EXPECT_TRUE(box->isChecked());
        }
        QTest::mouseClick(control<QPushButton>(w, "btnShopContinue"), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // The shop page filled in and continued, and the weights page looked at.
    void describeHorse()
    {
        fillShopPage();
        // The weights page: from here on the horse is no longer new, its feeding page shows.
        showPage("tsVekt");
    }

    // The feeding page's first visit: the first dry roughage of its question ticked.
    void chooseRoughage()
    {
        showPage("tsFeedsAndfeeding");
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String("frmRoughages")) {
                auto *dry = w->findChild<QListWidget *>(QStringLiteral("clDryRoughages"));
                if (dry && dry->count() > 0)
                    dry->item(0)->setCheckState(Qt::Checked);
                w->close();
            }
        QCoreApplication::processEvents();
    }

    // Shows a page of the horse window by a click on its tab, which the customer must see.
    void showPage(const char *page)
    {
        auto *shown = control<QWidget>(m_horseWindow, page);
        for (QTabWidget *tabs : m_horseWindow->findChildren<QTabWidget *>())
            if (const int i = tabs->indexOf(shown); i >= 0) {
                EXPECT_TRUE(tabs->isVisible() && tabs->isTabVisible(i) && tabs->isTabEnabled(i))
                    << "the customer cannot reach " << page;
                QTabBar *bar = tabs->tabBar();
                if (bar->rect().contains(bar->tabRect(i).center()))
                    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                else
                    tabs->setCurrentIndex(i);  // behind the bar's scroll arrows
                QCoreApplication::processEvents();
            }
    }

private:
    ShopModeRun m_shop;
    ShopStaff m_staff;
    std::unique_ptr<RunningProgram> m_program;
    QPointer<QWidget> m_horseWindow;
};

}  // namespace havrion::test
