#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QDialog>
#include <QListWidget>
#include <QPrinter>
#include <functional>
#include <memory>

#include "horses/hest.h"
#include "horses/stall.h"
#include "horses_xml/horse.h"
#include "windows/horse/frmdefyounghorse.h"
#include "windows/horse/frmhorseinfo.h"
#include "windows/horse/horsefeedchoicepage.h"
#include "windows/horse/horsemealsheetpage.h"
#include "windows/horse/horserationpage.h"
#include "windows/horse_xml/frmviewhorsecontrol.h"
#include "windows/stable/stallinfo.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

// A horse, stable or dialog window made with services of its own speaks to the user through
// the messages it was given, not through the program's: a test's scripted answers reach the
// window that a test made, and a window never reaches past what it was given.
struct HorseStableGivenMessagesCase {
    const char *name;
    // Makes the window with the services given and runs one step that speaks to the user.
    std::function<void(WindowWorld &, const WindowServices &)> act;
    // The kind of message the step puts ("question", "warning", ...).
    const char *kind;
};

void PrintTo(const HorseStableGivenMessagesCase &c, std::ostream *os) { *os << c.name; }

// A printer that cannot print: the system's fallback to a PDF without a file.
struct PrinterNowhere : QPrinter {
    PrinterNowhere() : QPrinter(QPrinter::HighResolution)
    {
        setOutputFormat(QPrinter::PdfFormat);
        setOutputFileName(QString());
    }
};

class HorseStableGivenMessagesTest : public GivenMessagesWindowTest,
                                     public ::testing::WithParamInterface<HorseStableGivenMessagesCase> {};

TEST_P(HorseStableGivenMessagesTest, TheWindowSpeaksThroughTheMessagesItWasGiven)
{
    messages().records.clear();
    GetParam().act(*m_env, WindowServices(*m_given));
    EXPECT_FALSE(m_given->texts(QString::fromLatin1(GetParam().kind)).isEmpty())
        << "the given messages heard: " << m_given->texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(messages().records.empty())
        << "the program's messages heard: " << messages().texts().join(QLatin1Char('|')).toStdString();
}

const HorseStableGivenMessagesCase kCases[] = {
    // The horse window's delete asks first.
    {"frmHorseInfo",
     [](WindowWorld &w, const WindowServices &given) {
         TfrmHorseInfo window(*w.world().horse(QStringLiteral("Blesen")), given);
         QAction *remove = window.findChild<QAction *>(QStringLiteral("miDeleteHorse"));
         ASSERT_NE(remove, nullptr);
         remove->trigger();
     },
     "question"},
    // The feed choice page asks before it removes a feed from the horse.
    {"HorseFeedChoicePage",
     [](WindowWorld &w, const WindowServices &given) {
         THest *horse = w.world().horse(QStringLiteral("Blesen"));
         HorseFeedChoicePage page(*horse, given, w.world().stall, [] { return std::vector<TForListe *>{}; });
         page.prepare();
         auto *list = control<QListWidget>(&page, "lbHestensForliste");
         ASSERT_GT(list->count(), 0);
         list->setCurrentRow(0);
         list->currentItem()->setSelected(true);
         page.removeCurrentHorseFeed();
     },
     "question"},
    // The young-horse dialog refuses a weight that is no number.
    {"frmDefYoungHorse",
     [](WindowWorld &w, const WindowServices &given) {
         TfrmDefYoungHorse &dialog = frmDefYoungHorse(&w.mainWindow(), given);
         dialog.setAdultWeightText(QStringLiteral("zwaar"));
         dialog.accept();
     },
     "warning"},
    // The stable window's import asks for the horse's file.
    {"frmStallChild",
     [](WindowWorld &w, const WindowServices &given) {
         TStallinfo window(*w.world().stall, given);
         QAction *import = window.findChild<QAction *>(QStringLiteral("miStableImportHorse"));
         ASSERT_NE(import, nullptr);
         import->trigger();
     },
     "open"},
    // The control-data window of the second model greets on its start.
    {"frmViewHorseControl",
     [](WindowWorld &, const WindowServices &given) {
         THorse horse(QStringLiteral("Blakken"));
         auto window = std::make_unique<TfrmViewHorseControl>(nullptr, &horse, given);
     },
     "information"},
    // The meal sheet page's print with no printer ready.
    {"MealChartPrintWithoutAPrinter",
     [](WindowWorld &w, const WindowServices &given) {
         TfrmHorseInfo window(*w.world().horse(QStringLiteral("Blesen")), given);
         auto *page = window.findChild<THorseMealSheetPage *>();
         ASSERT_NE(page, nullptr);
         PrinterNowhere nowhere;
         page->btnShowWBClick(true, &nowhere);
     },
     "warning"},
    // The ration page's print with no printer ready.
    {"RationPrintWithoutAPrinter",
     [](WindowWorld &w, const WindowServices &given) {
         TfrmHorseInfo window(*w.world().horse(QStringLiteral("Blesen")), given);
         PrinterNowhere nowhere;
         auto *page = window.findChild<THorseRationPage *>();
         ASSERT_NE(page, nullptr);
         EXPECT_FALSE(page->btnPrint_RationClick(&nowhere, false));
     },
     "warning"},
    // A feed's report from the allocation table, when no page can be written for the viewer.
    {"AllocationFeedReportWithoutATemporaryFolder",
     [](WindowWorld &w, const WindowServices &given) {
         TfrmHorseInfo window(*w.world().horse(QStringLiteral("Blesen")), given);
         auto *table = control<QAbstractItemView>(&window, "otAllocations");
         ASSERT_NE(table, nullptr);
         TemporaryFolderBlocked blocked;
         emit table->doubleClicked(table->model()->index(0, 0));
     },
     "error"},
};

INSTANTIATE_TEST_SUITE_P(HorseAndStableWindows, HorseStableGivenMessagesTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HorseStableGivenMessagesCase> &info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace havrion::test
