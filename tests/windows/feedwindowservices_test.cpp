// The feed, mixing, requirement and contact windows and the laboratory import's dialogs put
// their messages and questions to the messages they were given, not to the ones the program
// installed: a window made with a test's own messages talks to those alone.

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <functional>
#include <memory>
#include <ostream>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds/templatechoice.h"
#include "feeds_xml/feedlist.h"
#include "foundation/adresser.h"
#include "foundation/shopmode.h"
#include "horses/behovsliste.h"
#include "register/modelregister.h"
#include "support/defaultprinter.h"
#include "widgets/clicklabel.h"
#include "windows/feedlist/forlisteinfo.h"
#include "windows/feedlist/frmfeedlistinfo.h"
#include "windows/feedmix/frmfeedcalc_child.h"
#include "windows/feeds/frmacceptxmlfeed.h"
#include "windows/feeds/frmfeedsample_xmlfeed.h"
#include "windows/feeds/frmselectusertemplate.h"
#include "windows/person/frmperson_child.h"
#include "windows/requirements/frmuttr_child.h"
#include "windows/support/windowpages.h"
#include "windows/support/windowworld.h"

namespace havrion {
namespace {

// Declared ahead because the case's make function takes the fixture, while the fixture needs the
// complete case type as its parameter.
class GivenMessagesTest;

// One row of the table: how to make a window, what to do to it and which kind of message must
// follow. The widget that make returns is a raw pointer, which the test puts into m_window and so
// owns.
struct GivenMessagesCase {
    const char *name;
    // Makes the window or dialog with the given services.
    std::function<QWidget *(GivenMessagesTest &, const WindowServices &)> make;
    // What the user does that makes the window say or ask something.
    std::function<void(QWidget *)> act;
    // The kind of message the window puts (information, error, input, save); empty: any.
    QString kind;
};

// GoogleTest finds this by argument lookup and prints the row's name; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const GivenMessagesCase &row, std::ostream *os) { *os << row.name; }

// The using declarations make reg and world public here, since the lambdas of the table are not
// members and reach them through a reference to the fixture.
class GivenMessagesTest : public test::GivenMessagesWindowTest,
                          public ::testing::WithParamInterface<GivenMessagesCase> {
public:
    using WindowTest::reg;
    using WindowTest::world;
    // A register without feed lists, for the row in which the window has to report that there are
    // none.
    const ModelRegister &emptyRegister() const { return m_empty; }

protected:
    void TearDown() override
    {
        // The window refers to feed lists and registers of the test world, so it goes before the
        // base class tears that world down.
        m_window.reset();
        GivenMessagesWindowTest::TearDown();
    }

    ModelRegister m_empty;
    std::unique_ptr<QWidget> m_window;
};

TEST_P(GivenMessagesTest, TheWindowTalksToTheMessagesItWasGiven)
{
    const GivenMessagesCase &row = GetParam();
    // If both were the same object, a message sent to the wrong place could not be told from a
    // right one.
    ASSERT_NE(&userMessages(), &given()) << "the messages given are not the program's";
    m_window.reset(row.make(*this, WindowServices(given())));
    ASSERT_NE(m_window, nullptr);
    m_window->show();
    // Only the program's own recorder is cleared, so what it holds at the end comes from act. The
    // given messages are kept from the start, because a window may already speak while it is
    // shown.
    messages().records.clear();
    row.act(m_window.get());
    // A row without a kind accepts any message, for a window whose answer depends on the state it
    // finds.
    const QStringList heard = row.kind.isEmpty() ? given().texts() : given().texts(row.kind);
    EXPECT_FALSE(heard.isEmpty()) << given().texts().join('|').toStdString();
    EXPECT_TRUE(messages().records.empty()) << messages().texts().join('|').toStdString();
}

// For the row whose message already comes when the window is shown.
void noAction(QWidget *) {}

// Shop mode is global, so it is switched off again afterwards or the next rows would run in it.
// The inner block limits the missing printer to the click alone.
void printComparisonWithoutAPrinter(QWidget *w)
{
    SetShopMode(true);
    {
        const test::DefaultPrinterScope printer(PrintDestination::none());
        test::control<QPushButton>(w, "btnPrintFeedComparison")->click();
    }
    SetShopMode(false);
}

// The lambdas capture nothing and build their windows only when a test runs, because the table is
// set up before any test world exists.
const GivenMessagesCase kCases[] = {
    {"FeedListWindowSaveAs",
     [](GivenMessagesTest &t, const WindowServices &s) -> QWidget * {
         return new TForListeInfo(*t.world().feedList, s);
     },
     [](QWidget *w) { test::control<QAction>(w, "miSaveListAs")->trigger(); }, "save"},
    {"KeyedFeedListWindowSaveAs",
     [](GivenMessagesTest &t, const WindowServices &s) -> QWidget * {
         // The register takes the list over and returns a pointer to it; the window then works on
         // the registered list.
         auto list = std::make_unique<TFeedList>();
         list->SetFeedListName(QStringLiteral("Winter"));
         return new TfrmFeedListInfo(*t.reg().AddGlobalFeedlist(std::move(list)), s, {&t.reg()});
     },
     [](QWidget *w) { test::control<QAction>(w, "miSaveListAs")->trigger(); }, "input"},
    {"MixingWindowWithoutFeeds",
     [](GivenMessagesTest &t, const WindowServices &s) -> QWidget * {
         return new TfrmFeedCalc_Child(*t.world().feedList, s);
     },
     [](QWidget *w) { test::click(w, "btnFeedsOK"); }, "information"},
    {"RequirementEditorRestore",  // says there is no own list, or asks to restore
     [](GivenMessagesTest &, const WindowServices &s) -> QWidget * {
         return new TfrmUttr_Child(GlobalBehovsListe(), s);
     },
     [](QWidget *w) { test::click(w, "btnRestoreList"); }, ""},
    {"ContactsDeleteWithoutAContact",
     [](GivenMessagesTest &, const WindowServices &s) -> QWidget * {
         return new TfrmPerson_Child(GlobalAddressBook(), s);
     },
     [](QWidget *w) { test::click(w, "btnDelete"); }, "information"},
    {"RoughageKindWithoutAChoice",
     [](GivenMessagesTest &, const WindowServices &s) -> QWidget * { return new TfrmFeedSample_XMLFeed(s); },
     [](QWidget *w) { test::click(w, "btnContinue"); }, "information"},
    {"UserTemplateWithoutFeedLists",
     [](GivenMessagesTest &t, const WindowServices &s) -> QWidget * {
         return new TfrmSelectUserTemplate(s, &t.emptyRegister());
     },
     noAction, "information"},
    {"AnalysisAcceptedWithoutATemplateChoice",
     [](GivenMessagesTest &t, const WindowServices &s) -> QWidget * {
         // The choices are filled in but none is picked, which is what makes OK complain.
         auto *dialog = new TfrmAcceptXMLFeed(s, &t.reg());
         dialog->SetTemplateHandlingItems(TemplateHandlingItems(2));
         return dialog;
     },
     [](QWidget *w) { test::click(w, "btnOK"); }, "error"},
    // The comparison's print for a shop's customer (no print dialog) when there is no printer.
    {"FeedListComparisonPrintWithoutAPrinter",
     [](GivenMessagesTest &t, const WindowServices &s) -> QWidget * {
         return new TForListeInfo(*t.world().feedList, s);
     },
     printComparisonWithoutAPrinter, "warning"},
    {"KeyedFeedListComparisonPrintWithoutAPrinter",
     [](GivenMessagesTest &t, const WindowServices &s) -> QWidget * {
         auto list = std::make_unique<TFeedList>();
         list->SetFeedListName(QStringLiteral("Winter"));
         return new TfrmFeedListInfo(*t.reg().AddGlobalFeedlist(std::move(list)), s, {&t.reg()});
     },
     printComparisonWithoutAPrinter, "warning"},
    // A feed's web page at an address the program cannot show yet.
    {"FeedWebPageNotShownYet",
     [](GivenMessagesTest &t, const WindowServices &s) -> QWidget * {
         // Brand and address are set before the window is made, so it already finds them in the
         // feed. The .invalid domain is reserved and never resolves.
         TFor *oats = t.world().feedList->FinnForNodeFraNavn(QStringLiteral("Haver"));
         oats->SetBrand(QStringLiteral("HAVENS"));
         oats->SetFeedUrl(QStringLiteral("https://www.havens.invalid/TestPage"));
         return new TForListeInfo(*t.world().feedList, s);
     },
     [](QWidget *w) {
         auto *tree = test::control<QTreeView>(w, "tvFeeds");
         // The feed is opened from the tree first, so the label clicked next belongs to Haver.
         ASSERT_TRUE(test::doubleClickFeedNode(tree, QStringLiteral("Haver")).isValid());
         QTest::mouseClick(test::control<TClickLabel>(w, "lblFeedURL"), Qt::LeftButton);
     },
     "information"},
};

// The row's name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(FeedWindows, GivenMessagesTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<GivenMessagesCase> &info) { return info.param.name; });

}  // namespace
}  // namespace havrion
