/*
 * Checks that a horse changed directly through its own setters and the core rules reaches both its
 * open window and the main tree. The fixture opens the two, and the tests then change the horse
 * and let the event loop run until the controls agree. One test also watches the tree model's
 * dataChanged signal; the other makes sure that such a refresh leaves a half-typed field alone.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include "horses/horsewindowrules.h"
#include "horses/stall.h"
#include "widgets/radiogroup.h"
#include "windows/horse/frmhorseinfo.h"
#include "windows/horse/horsewindowmanager.h"
#include "windows/support/windowworld.h"
#include "support/eventually.h"

namespace havrion {
namespace {

using test::control;

// A horse changed by a core rule, with its window open and the main tree showing it.
class HorseWindowSignalsTest : public test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        mainWindow().show();
        m_horse = world().horse(QStringLiteral("Blesen"));
        ASSERT_NE(m_horse, nullptr);
        m_horse->OpprettfrmHorseInfo();
        QCoreApplication::processEvents();
        // The window is looked up after OpprettfrmHorseInfo has opened it and pending events have
        // run.
        m_window = HorseWindowOf(m_horse);
        ASSERT_NE(m_window, nullptr);
        m_tree = control<QTreeView>(&mainWindow(), "tvAll");
        ASSERT_NE(m_tree, nullptr);
    }

    // True when the tree's model announced a change of the horse's row.
    static bool rowAnnounced(const QSignalSpy &spy, const QString &text)
    {
        for (const QList<QVariant> &args : spy) {
            // The first argument of dataChanged is the top left index, so a horse further down a
            // changed range is not noticed. The text is read now, not when the signal came.
            const QModelIndex from = args.at(0).value<QModelIndex>();
            if (from.isValid() && from.data(Qt::DisplayRole).toString().contains(text))
                return true;
        }
        return false;
    }

    THest *m_horse = nullptr;
    TfrmHorseInfo *m_window = nullptr;
    QTreeView *m_tree = nullptr;
};

TEST_F(HorseWindowSignalsTest, CoreRulesReachTheOpenWindowAndTheTree)
{
    struct Case {
        const char *what;
        std::function<void(THest &, const QDate &)> rule;
        const char *dateControl;
        std::function<QDate(const THest &)> expected;
    };
    const Case cases[] = {
        {"new mating",
         [](THest &h, const QDate &today) {
             h.SetKategori(TDyreKategori::Drektig);
             // The date is emptied first, so that today's date can come from nowhere but the rule.
             h.SetParringsDato(QDate());
             RegisterNewMating(h, today);
         },
         "dtpBedekkingsDato", [](const THest &h) { return h.ParringsDato(); }},
        {"category change",
         [](THest &h, const QDate &today) {
             h.SetKategori(TDyreKategori::Lakterende);
             h.SetPartusDato(QDate());
             ApplyAdultCategoryDates(h, today);
         },
         "dtpPartusDato", [](const THest &h) { return h.PartusDato(); }},
    };
    const QDate today = test::windowWorldNow().date();
    // The cases share one horse, so each sets the category and date it starts from.
    for (const Case &c : cases) {
        // A new spy for each case keeps the announcements of the case before from counting.
        QSignalSpy treeSpy(m_tree->model(), &QAbstractItemModel::dataChanged);
        c.rule(*m_horse, today);
        // Checked without waiting: the rule must have changed the horse itself before the controls
        // are looked at.
        ASSERT_EQ(c.expected(*m_horse), today) << c.what;
        // No hand-made refresh: the event loop alone brings the window and the tree along.
        EXPECT_EQ_EVENTUALLY(control<TRadioGroup>(m_window, "rgHestetype")->itemIndex(), int(m_horse->Kategori()));
        EXPECT_EQ_EVENTUALLY(control<QDateEdit>(m_window, c.dateControl)->date(), today);
        ASSERT_EVENTUALLY(rowAnnounced(treeSpy, m_horse->Navn()));
    }
}

TEST_F(HorseWindowSignalsTest, ARefreshKeepsTheTextBeingTyped)
{
    // A widget gets the application's focus when its window is active, so this comes before
    // setFocus.
    mainWindow().activateWindow();
    QLineEdit *father = control<QLineEdit>(m_window, "eFar");
    father->setFocus();
    EXPECT_EQ_EVENTUALLY(QApplication::focusWidget(), father);
    father->clear();
    QTest::keyClicks(father, QStringLiteral("Donner"));
    // Meanwhile the horse changes elsewhere: the other controls follow, the typing stays.
    m_horse->SetRegNr(QStringLiteral("528003201012345"));
    // Once the new number is visible the refresh has run, which gives the checks on the typed text
    // their meaning.
    EXPECT_EQ_EVENTUALLY(control<QLineEdit>(m_window, "edUELN")->text(), QStringLiteral("528003201012345"));
    EXPECT_EQ(father->text(), QStringLiteral("Donner"));
    // QLineEdit::setText clears this flag, so it also reveals a refresh that wrote the very same
    // text back.
    EXPECT_TRUE(father->isModified());
}

}  // namespace
}  // namespace havrion
