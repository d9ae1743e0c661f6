/*
 * Checks that an open horse window keeps up with changes made elsewhere, by comparing the text on
 * its ration page with that of a second page built at that moment over the same horse. The
 * parameterised test takes a snapshot, runs one edit, then waits while the event loop carries the
 * change to the page, the caption, the menu and the main tree. The edits work through other pages,
 * the feed list window, the tree's model or the settings command, so the horse data is what links
 * them to the open window. A separate test compares the save folder before and after the ration
 * page is shown.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTreeView>
#include <functional>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/enproobj.h"
#include "foundation/preferences.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "horses/weighingrules.h"
#include "register/preferencescommands.h"
#include "support/eventually.h"
#include "windows/common/reportview.h"
#include "windows/feedlist/forlisteinfo.h"
#include "windows/feedlist/forlistewindows.h"
#include "windows/horse/frmhorseinfo.h"
#include "windows/horse/horseallocationpage.h"
#include "windows/horse/horserationpage.h"
#include "windows/horse/horseweighingspage.h"
#include "windows/support/windowpages.h"
#include "windows/support/windowworld.h"

namespace havrion {
namespace {

using test::control;

// What the ration page shows: price line, table, nutrient lines and the report.
QStringList rationShown(const QWidget *page)
{
    QStringList shown{control<QLabel>(page, "lblPrice")->text()};
    // Cells are added row by row, and one without an item adds a null string, so that the texts
    // after it keep their places in the list.
    const auto *table = control<QTableWidget>(page, "otRation");
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            shown << (table->item(r, c) ? table->item(r, c)->data(Qt::DisplayRole).toString() : QString());
    const auto *lines = control<QListWidget>(page, "vlbGetNutrientInfo");
    for (int r = 0; r < lines->count(); ++r)
        shown << lines->item(r)->text();
    // The report is compared as plain text, so a difference in markup alone does not count.
    shown << control<TReportView>(page, "wbForplan")->browser()->toPlainText();
    return shown;
}

// Every file under the folder with its size and time of its last write.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    // Hidden files are asked for by name because QDir::Files alone leaves them out.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // The time of the last write is part of the entry, so a file rewritten with the same
        // length still gives a different string.
        files << info.filePath() + QLatin1Char(' ') + QString::number(info.size()) + QLatin1Char(' ') +
                     QString::number(info.lastModified().toMSecsSinceEpoch());
    }
    // QDirIterator promises no order; without sorting, two listings of an untouched folder could
    // differ.
    files.sort();
    return files;
}

// Blesen's horse window open on its ration page, with the main tree beside it.
class HorseWindowFollowsTest : public test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // A failed assertion here is fatal in SetUp, so the test body is skipped and may use
        // m_horse without checking it.
        m_horse = world().horse(QStringLiteral("Blesen"));
        ASSERT_NE(m_horse, nullptr);
    }
    TfrmHorseInfo *openOnRationPage()
    {
        TfrmHorseInfo *window = test::horseWindowPage(*m_env, "tsForplan");
        // Work queued while the window opened runs before the caller takes its first snapshot.
        QCoreApplication::processEvents();
        return window;
    }
    // The ration page as a page opened now over the horse would show it.
    QStringList freshRation()
    {
        // This page reads the horse anew and has no earlier state to go stale, which makes it the
        // expected value for the open window. It is gone on return; the caller keeps just the
        // strings.
        THorseRationPage page(*m_horse, services());
        page.resize(1000, 640);
        page.enterPage();
        return rationShown(&page);
    }

public:
    // These two are public because the edits are free lambdas, not members of the fixture.
    test::SaveFolderWorld &savedWorld() { return world(); }
    MainWindow &mainWindowOf() { return mainWindow(); }

protected:
    THest *m_horse = nullptr;
};

// One way of changing the horse from outside its window. The function returns void, as the ASSERT
// macros require; a failed ASSERT leaves the lambda but not the test that called it, which goes on
// to its own checks.
struct EditElsewhere {
    const char *what;
    std::function<void(HorseWindowFollowsTest &, THest &, ModelRegister &)> edit;
};

// GoogleTest finds this by argument lookup and prints the short name; otherwise it would dump the
// bytes of the struct.
void PrintTo(const EditElsewhere &e, std::ostream *os) { *os << e.what; }

class HorseWindowFollowsEdit : public HorseWindowFollowsTest, public ::testing::WithParamInterface<EditElsewhere> {};

// An edit made in another window reaches the open horse window (its ration page, caption
// and menu) and the tree through the event loop alone: nobody refreshes by hand.
TEST_P(HorseWindowFollowsEdit, ShowsInTheOpenHorseWindowAndTheTree)
{
    mainWindow().show();
    TfrmHorseInfo *window = openOnRationPage();
    ASSERT_NE(window, nullptr);
    const QStringList before = rationShown(window);
    // Both pages must agree before the edit, or a later match would say nothing about following
    // it.
    ASSERT_EQ(before, freshRation());
    auto *tree = control<QTreeView>(&mainWindow(), "tvAll");
    ASSERT_NE(tree, nullptr);

    GetParam().edit(*this, *m_horse, reg());

    EXPECT_EQ_EVENTUALLY(rationShown(window), freshRation());
    // Without this check an edit that changed nothing would pass, since the old text would still
    // equal the fresh one.
    EXPECT_NE(rationShown(window), before) << "the edit changes what the page shows";
    EXPECT_EQ_EVENTUALLY(window->windowTitle(), HorseWindowCaption(*m_horse));
    // The name is read after the edit, so the search follows a rename. It stops at the first hit:
    // the size is 0 or 1, which tells that the horse is found, not that it is there once.
    const QModelIndexList rows = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, m_horse->Navn(),
                                                      1, Qt::MatchRecursive | Qt::MatchContains);
    EXPECT_EQ(rows.size(), 1) << "the tree shows the horse by its name";
    const auto actions = window->findChildren<QAction *>();
    EXPECT_TRUE(std::any_of(actions.begin(), actions.end(), [this](const QAction *a) {
        return a->text() == m_horse->Navn();
    })) << "the window's menu carries the horse's name";
}

// Each value becomes a test of its own with a new fixture, so one edit does not build on another.
INSTANTIATE_TEST_SUITE_P(
    Edits, HorseWindowFollowsEdit,
    ::testing::Values(
        // The kilos of a feed, typed on an allocation page over the same horse.
        EditElsewhere{"kilos",
                      [](HorseWindowFollowsTest &fixture, THest &horse, ModelRegister &) {
                          // A second page over the same horse, destroyed when the lambda returns;
                          // the open window has to learn of the change through the horse.
                          HorseAllocationPage page(horse, fixture.mainWindowOf().services());
                          page.fill();
                          QAbstractItemModel *model = page.model();
                          const double kg = model->index(0, 1).data(Qt::EditRole).toDouble();
                          // Adding to the present amount makes sure that the value differs: 4.0 kg
                          // would become 5.5.
                          ASSERT_TRUE(model->setData(model->index(0, 1), kg + 1.5, Qt::EditRole));
                      }},
        // A price passed on from the stable's feed list to its horses.
        EditElsewhere{"price from the feed list",
                      [](HorseWindowFollowsTest &t, THest &, ModelRegister &) {
                          TForListe &stableList = *t.savedWorld().stall->ForListe();
                          // The feed list's window has to be created before windowOf can find it.
                          stableList.OpprettfrmForListeChild();
                          TForListeInfo *w = ForListeWindows::windowOf(stableList);
                          ASSERT_NE(w, nullptr);
                          // Emitting the signal runs the connected slots directly, whereas
                          // trigger() would do nothing on a disabled action.
                          emit control<QAction>(w, "miForpriser")->triggered();
                          // The box is checked, not set: the edit relies on it being ticked from
                          // the start.
                          ASSERT_TRUE(control<QCheckBox>(w, "cbChangeFeedPricesInHorses")->isChecked());
                          auto *brands = control<QListWidget>(w, "lbFeedListBrands");
                          ASSERT_GT(brands->count(), 0);
                          // The row is made current before the double click is emitted, as it
                          // would be with a real mouse.
                          brands->setCurrentRow(0);
                          emit brands->itemDoubleClicked(brands->item(0));
                          auto *grid = control<QTableWidget>(w, "otFeedprices");
                          const auto hay = grid->findItems(QStringLiteral("Weidehooi"), Qt::MatchExactly);
                          // Exactly one row must match, otherwise the price could land on another
                          // feed or on none.
                          ASSERT_EQ(hay.size(), 1);
                          grid->item(hay.first()->row(), 1)->setData(Qt::EditRole, 0.77);
                      }},
        // A weighing added on a weighings page over the same horse.
        EditElsewhere{"weighing",
                      [](HorseWindowFollowsTest &fixture, THest &horse, ModelRegister &) {
                          HorseWeighingsPage page(WeighingsOf(horse), fixture.mainWindowOf().services());
                          page.show();
                          test::click(&page, "btnAddVekt");
                          auto *grid = control<QTableView>(&page, "otWeights");
                          // Counted after the click, so that the added row is included: with three
                          // rows the last index is 2.
                          const int last = grid->model()->rowCount() - 1;
                          ASSERT_TRUE(grid->model()->setData(grid->model()->index(last, 1), 640.0, Qt::EditRole));
                      }},
        // A new name given in the main tree.
        EditElsewhere{"rename in the tree",
                      [](HorseWindowFollowsTest &t, THest &horse, ModelRegister &) {
                          auto *tree = control<QTreeView>(&t.mainWindowOf(), "tvAll");
                          QAbstractItemModel *model = tree->model();
                          const QModelIndexList rows = model->match(model->index(0, 0), Qt::DisplayRole, horse.Navn(),
                                                                    1, Qt::MatchRecursive | Qt::MatchContains);
                          ASSERT_EQ(rows.size(), 1);
                          // Writing through the model with the edit role is the path an in-place
                          // editor in the tree takes.
                          ASSERT_TRUE(model->setData(rows.first(), QStringLiteral("Bliksem"), Qt::EditRole));
                      }},
        // Another energy unit put in force by the settings' command.
        EditElsewhere{"setting", [](HorseWindowFollowsTest &, THest &, ModelRegister &reg) {
                          ASSERT_NE(GlobalEPObject(), nullptr);
                          std::unique_ptr<TEnergyProteinObj> other = GlobalEPObject()->Copy();
                          // The unit is switched on a copy to whichever of the two is not in
                          // force, so the conversion has something to do whatever the starting
                          // setting is.
                          other->SetEnergiEnhet(other->EnergiEnhet() == TEnergyUnit::MJ ? TEnergyUnit::MCal
                                                                                       : TEnergyUnit::MJ);
                          EXPECT_TRUE(ConvertRegisterToSetting(reg, *other, preferences().GSpraakNr()).isEmpty());
                      }}));

// Entering the ration page, and showing it again after a change, writes no file: the
// report files are written when the user asks for them (mail, print file, store).
TEST_F(HorseWindowFollowsTest, ShowingTheRationPageWritesNoFile)
{
    mainWindow().show();
    const QString save = world().saveFolder;
    // The window opens on another tab, so the listing below is taken before the ration page is
    // brought to the front.
    TfrmHorseInfo *window = test::horseWindowPage(*m_env, "tsAllocateFeed");
    ASSERT_NE(window, nullptr);
    QCoreApplication::processEvents();
    const QStringList before = filesUnder(save);
    auto *feeding = control<QTabWidget>(window, "pcForing");
    feeding->setCurrentWidget(control<QWidget>(window, "tsForplan"));
    QCoreApplication::processEvents();
    // Shows that the report really was filled; an empty page would write no file either.
    EXPECT_FALSE(control<TReportView>(window, "wbForplan")->browser()->toPlainText().isEmpty());
    m_horse->ForListe()->GetFor(0)->SetTildeltKg(m_horse->ForListe()->GetFor(0)->TildeltKg() + 1);
    // Waiting for the new amount comes before the last listing; comparing at once could pass
    // before the page had redrawn.
    EXPECT_EQ_EVENTUALLY(rationShown(window), freshRation());
    EXPECT_EQ(filesUnder(save), before);
}

}  // namespace
}  // namespace havrion
