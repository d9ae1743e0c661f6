// Every window, page and dialog fits a 1366 x 768 screen: shown in a main window of that
// size (MDI children maximised in it, dialogs on their own), its minimum size fits the
// room it gets, so nothing is clipped without a scroll bar.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <functional>
#include <ostream>

#include "feeds/for.h"
#include "feeds_xml/feed.h"
#include "feeds/forliste.h"
#include "foundation/foundationtexts.h"
#include "foundation/mainformsize.h"
#include "foundation/notices.h"
#include "foundation/preferences.h"
#include "foundation/progress.h"
#include "foundation/shellstate.h"
#include "foundation/shopmode.h"
#include "foundation/shoppassword.h"
#include "foundation/vekt.h"
#include "foundation/windowopening.h"
#include "horses/animal.h"
#include "horses/hest.h"
#include "horses/horsetexts.h"
#include "horses_xml/breed.h"
#include "register/registercommands.h"
#include "shell/frmbackupchoice.h"
#include "shell/frmhavriondownload.h"
#include "shell/frmsplash.h"
#include "shell/frmtestxml.h"
#include "windows/common/dlgbilde_hest.h"
#include "windows/common/frmedit.h"
#include "windows/common/frmmail.h"
#include "windows/common/frmmemo.h"
#include "windows/common/frmprogress.h"
#include "windows/common/info_child.h"
#include "widgets/picturelabel.h"
#include "widgets/windowplacement.h"
#include "windows/common/sharedwindows.h"
#include "windows/feedmix/frmfeedcalc_child.h"
#include "windows/feedmix/frmgenerateforliste.h"
#include "windows/feeds/frmfeedsample_xmlfeed.h"
#include "windows/feeds/frmteststringsinlistbox.h"
#include "windows/horse/frmdefyounghorse.h"
#include "windows/horse/frmroughages.h"
#include "windows/horse_xml/frmdefinebreed.h"
#include "windows/horse_xml/frmviewhorsecontrol.h"
#include "windows/person/frmperson_child.h"
#include "windows/settings/frmglobalconfig.h"
#include "windows/settings/frmservers.h"
#include "windows/stable/stallinfo.h"
#include "support/modalanswer.h"
#include "windows/support/windowpages.h"
#include "windows/support/windowworld.h"
#include "windows/support/xmlfeedlistworld.h"
#include "windows/support/xmlhorseworld.h"
#include "windows/welcome/frmwelcome_child.h"
#include <QAbstractScrollArea>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include "shell/maintree.h"
#include "shell/mainwindow.h"
#include "shell/messageboxes.h"
#include "shell/registertreemodel.h"
#include "windows/requirements/frmuttr_child.h"
#include "windows/shop/frmshopstart.h"

namespace havrion {
namespace {

constexpr int kScreenWidth = 1366;
constexpr int kScreenHeight = 768;
// A dialog of its own keeps room for its title bar.
constexpr int kTitleBar = 32;

// A window or page of the program and how a user reaches it; open returns the page (the
// dialog, for a window of its own).
struct FitCase {
    const char *name;
    std::function<QWidget *(test::WindowWorld &)> open;
};

void PrintTo(const FitCase &c, std::ostream *os) { *os << c.name; }

QWidget *page(QWidget *window, const char *name)
{
    return window ? window->findChild<QWidget *>(QLatin1String(name)) : nullptr;
}

QWidget *horseWindowPageOf(test::WindowWorld &w, const char *name)
{
    return page(test::horseWindowPage(w, name), name);
}

QWidget *feedListPageOf(test::WindowWorld &w, const char *name) { return page(test::feedListPage(w, name), name); }

template <typename D>
QWidget *shown(D *dialog)
{
    dialog->show();
    return dialog;
}

// Blesen's weighings page with two weighings (the curve drawn), after a click on the
// button of that objectName (when given).
QWidget *weighingsPageWith(test::WindowWorld &w, const char *button)
{
    THest *horse = w.world().horse(QStringLiteral("Blesen"));
    horse->VektListe()->Insert(0, horse->VektListe()->GetVekt(0)->date().addMonths(-3), 505);
    QWidget *window = test::horseWindowPage(w, "tsVekt");
    if (window && button)
        if (auto *b = window->findChild<QPushButton *>(QLatin1String(button)))
            b->click();
    return page(window, "tsVekt");
}

// The feed-mixing window of the loose list, maximised, with two feeds in its mix, on that page.
QWidget *feedMixPageOf(test::WindowWorld &w, const char *name)
{
    TForListe &list = *w.world().feedList;
    list.OpprettfrmFeedCalc_Child();
    auto *window = qobject_cast<TfrmFeedCalc_Child *>(OpenedWindow(list, WindowKind::FeedMix));
    if (!window)
        return nullptr;
    for (int i = 0; i < 2; ++i) {
        TFor *feed = list.GetFor(i)->Autokopier(&window->mixList());
        feed->SetTildeltKg(2.0 + i);
        window->mixList().Add(feed);
    }
    window->mdiFrame()->showMaximized();
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("pcForm"));
    QWidget *shownPage = page(window, name);
    tabs->setTabVisible(tabs->indexOf(shownPage), true);
    tabs->setCurrentWidget(shownPage);
    return shownPage;
}

const FitCase kFitCases[] = {
    {"frmMain", [](test::WindowWorld &w) -> QWidget * { return &w.mainWindow(); }},
    {"frmHorseInfo_tsHesteInformasjon",
     [](test::WindowWorld &w) { return horseWindowPageOf(w, "tsHesteInformasjon"); }},
    {"frmHorseInfo_tsHesteInformasjon_young",
     [](test::WindowWorld &w) {
         return page(test::horseDefinitionAs(w, -1, int(TDyreKategori::Ungdyr)), "tsHesteInformasjon");
     }},
    {"frmHorseInfo_tsHesteInformasjon_pregnant",
     [](test::WindowWorld &w) {
         return page(test::horseDefinitionAs(w, int(TKjonn::Hunn), int(TDyreKategori::Drektig)), "tsHesteInformasjon");
     }},
    {"frmHorseInfo_tsVekt", [](test::WindowWorld &w) { return horseWindowPageOf(w, "tsVekt"); }},
    {"frmHorseInfo_tsTrening", [](test::WindowWorld &w) { return horseWindowPageOf(w, "tsTrening"); }},
    {"frmHorseInfo_tsRequirements", [](test::WindowWorld &w) { return horseWindowPageOf(w, "tsRequirements"); }},
    {"frmHorseInfo_tsSelectFeeds", [](test::WindowWorld &w) { return horseWindowPageOf(w, "tsSelectFeeds"); }},
    {"frmHorseInfo_tsAllocateFeed", [](test::WindowWorld &w) { return horseWindowPageOf(w, "tsAllocateFeed"); }},
    {"frmHorseInfo_tsForplan", [](test::WindowWorld &w) { return horseWindowPageOf(w, "tsForplan"); }},
    {"frmHorseInfo_tsDiethelp", [](test::WindowWorld &w) { return horseWindowPageOf(w, "tsDiethelp"); }},
    {"frmHorseInfo_tsForplanSoyler", [](test::WindowWorld &w) { return horseWindowPageOf(w, "tsForplanSoyler"); }},
    {"frmHorseInfo_tsNutrientContribution",
     [](test::WindowWorld &w) { return horseWindowPageOf(w, "tsNutrientContribution"); }},
    {"frmHorseInfo_tsMealSheet", [](test::WindowWorld &w) { return horseWindowPageOf(w, "tsMealSheet"); }},
    {"frmHorseInfo_tsOptimize", [](test::WindowWorld &w) { return horseWindowPageOf(w, "tsOptimize"); }},
    {"frmHorseInfo_tsHesteOpplysninger",
     [](test::WindowWorld &w) { return horseWindowPageOf(w, "tsHesteOpplysninger"); }},
    {"frmHorseInfo_tsReportSummary", [](test::WindowWorld &w) { return horseWindowPageOf(w, "tsReportSummary"); }},
    {"frmHorseInfo_tsTreatments", [](test::WindowWorld &w) { return horseWindowPageOf(w, "tsTreatments"); }},
    {"frmHorseInfo_tsShop", [](test::WindowWorld &w) { return horseWindowPageOf(w, "tsShop"); }},
    {"TForListeInfo_tsInfo", [](test::WindowWorld &w) { return feedListPageOf(w, "tsInfo"); }},
    {"TForListeInfo_tsCompareFeeds", [](test::WindowWorld &w) { return feedListPageOf(w, "tsCompareFeeds"); }},
    {"TForListeInfo_tsRekkeFolge", [](test::WindowWorld &w) { return feedListPageOf(w, "tsRekkeFolge"); }},
    {"TForListeInfo_tsFeedEdit", [](test::WindowWorld &w) { return feedListPageOf(w, "tsFeedEdit"); }},
    {"TForListeInfo_tsFeedPrices", [](test::WindowWorld &w) { return feedListPageOf(w, "tsFeedPrices"); }},
    {"TForListeInfo_tsNewFeed", [](test::WindowWorld &w) { return feedListPageOf(w, "tsNewFeed"); }},
    {"frmRoughages",
     [](test::WindowWorld &w) {
         THest *horse = w.world().horse(QStringLiteral("Blesen"));
         return shown(new TfrmRoughages(&w.mainWindow(), w.world().stall->ForListe(), horse, w.services(), nullptr));
     }},
    {"frmMail",
     [](test::WindowWorld &w) -> QWidget * {
         w.world().horse(QStringLiteral("Blesen"))->HorseMail();
         return &frmMail();
     }},
    {"frmDefYoungHorse", [](test::WindowWorld &w) { return shown(&frmDefYoungHorse(&w.mainWindow(), w.services())); }},
    {"frmEdit", [](test::WindowWorld &) { return shown(&frmEdit()); }},
    {"frmMemo", [](test::WindowWorld &) { return shown(&frmMemo()); }},
    {"dlgBilde_Hest", [](test::WindowWorld &) { return shown(&dlgBilde_Hest()); }},
    {"frmProgress", [](test::WindowWorld &) { return shown(&frmProgress()); }},
    {"Info_Child",
     [](test::WindowWorld &w) -> QWidget * {
         THest *horse = w.world().horse(QStringLiteral("Blesen"));
         return VisHTMLText(w.services(), horse->ForplanExtendedAsHTML(false), QStringLiteral("Rantsoen Blesen"), 2,
                            false);
     }},
    {"frmSplash", [](test::WindowWorld &w) { return shown(new TfrmSplash(w.services(), &w.mainWindow(), &w.mainWindow())); }},
    {"frmServers", [](test::WindowWorld &w) { return shown(new TfrmServers(w.services(), &w.mainWindow())); }},
    {"frmGlobalConfig", [](test::WindowWorld &w) { return shown(new TfrmGlobalConfig(w.services(), &w.mainWindow())); }},
    {"frmBackupChoice", [](test::WindowWorld &w) { return shown(new TfrmBackupChoice(w.services(), &w.mainWindow())); }},
    {"frmHavrionDownload", [](test::WindowWorld &w) { return shown(new TfrmHavrionDownload(w.services(), &w.mainWindow())); }},
    {"frmTestXML", [](test::WindowWorld &w) { return shown(new TfrmTestXML(w.services(), &w.mainWindow())); }},
    {"frmFeedSample_XMLFeed", [](test::WindowWorld &w) { return shown(new TfrmFeedSample_XMLFeed(w.services(), &w.mainWindow())); }},
    {"frmTestStringsInListbox",
     [](test::WindowWorld &w) { return shown(new TfrmTestStringsInListbox(&w.mainWindow())); }},
    // The treatments page with its editor open and a report shown; the diary page with text.
    {"frmHorseInfo_tsTreatments_editorAndReport",
     [](test::WindowWorld &w) -> QWidget * {
         QWidget *p = horseWindowPageOf(w, "tsTreatments");
         for (const char *button : {"btnNewTreatment", "btnShowHTML"})
             if (auto *b = p ? p->findChild<QPushButton *>(QLatin1String(button)) : nullptr)
                 b->click();
         return p;
     }},
    // The weighings page with its curve, weight help and report, a young horse's growth
    // curve, the training page of a pregnant mare.
    {"frmHorseInfo_tsVekt_chart", [](test::WindowWorld &w) { return weighingsPageWith(w, nullptr); }},
    {"frmHorseInfo_tsVekt_weighthelp",
     [](test::WindowWorld &w) { return weighingsPageWith(w, "btnShowWeightHelp"); }},
    {"frmHorseInfo_tsVekt_report", [](test::WindowWorld &w) { return weighingsPageWith(w, "btnVisVektRapport"); }},
    {"frmHorseInfo_tsVekt_young",
     [](test::WindowWorld &w) {
         QWidget *window = test::horseDefinitionAs(w, -1, int(TDyreKategori::Ungdyr));
         if (window)
             test::showPageChain(window->findChild<QWidget *>(QStringLiteral("tsVekt")), window);
         return page(window, "tsVekt");
     }},
    {"frmHorseInfo_tsTrening_pregnant",
     [](test::WindowWorld &w) {
         QWidget *window = test::horseDefinitionAs(w, int(TKjonn::Hunn), int(TDyreKategori::Drektig));
         if (window)
             test::showPageChain(window->findChild<QWidget *>(QStringLiteral("tsTrening")), window);
         return page(window, "tsTrening");
     }},
    {"TfrmStableInfo_tsOpplysninger",
     [](test::WindowWorld &w) { return page(test::xmlStableWindowPage(w, "tsOpplysninger"), "tsOpplysninger"); }},
    {"TfrmStableInfo_tsDagbok",
     [](test::WindowWorld &w) { return page(test::xmlStableWindowPage(w, "tsDagbok"), "tsDagbok"); }},
    {"TfrmStableInfo_tsForing",
     [](test::WindowWorld &w) { return page(test::xmlStableWindowPage(w, "tsForing"), "tsForing"); }},
    {"TfrmFeedCalc_Child_tsFeedselection", [](test::WindowWorld &w) { return feedMixPageOf(w, "tsFeedselection"); }},
    {"TfrmFeedCalc_Child_tsFeedMixing", [](test::WindowWorld &w) { return feedMixPageOf(w, "tsFeedMixing"); }},
    {"TfrmFeedCalc_Child_tsSaveMix", [](test::WindowWorld &w) { return feedMixPageOf(w, "tsSaveMix"); }},
    {"frmGenerateForliste",
     [](test::WindowWorld &w) {
         auto *d = new TfrmGenerateForliste(&w.mainWindow().Register(), &w.mainWindow());
         d->prepare(QStringLiteral("Selecteer voerleveranciers"), *w.world().stall->ForListe(),
                    {QStringLiteral("Winterrantsoen")});
         return shown(d);
     }},
    // The feed-list window's copy page with the duplicate controller open, and the new-feed
    // page with its template choice open.
    {"TForListeInfo_tsCopyFeeds_gbDuplicateController",
     [](test::WindowWorld &w) {
         TForListeInfo *window = test::feedListPage(w, "tsCopyFeeds");
         test::click(window, "btnCopyFullList");
         return page(window, "tsCopyFeeds");
     }},
    {"TForListeInfo_tsNewFeed_grbMalValg",
     [](test::WindowWorld &w) {
         TForListeInfo *window = test::feedListPage(w, "tsNewFeed");
         test::click(window, "btnCreateFeedWithMissingAnalysis");
         test::click(window, "btnFeedTemplate");
         return page(window, "tsNewFeed");
     }},
    {"TForListeInfo_tsDownloadAnalysis", [](test::WindowWorld &w) { return feedListPageOf(w, "tsDownloadAnalysis"); }},
    // The meal sheet with its meal chart shown, the diet help with a nutrient's help shown.
    {"frmHorseInfo_tsMealSheet_chart",
     [](test::WindowWorld &w) -> QWidget * {
         QWidget *sheet = horseWindowPageOf(w, "tsMealSheet");
         if (auto *chart = sheet ? sheet->findChild<QPushButton *>(QStringLiteral("btnShowWB")) : nullptr)
             chart->click();
         return sheet;
     }},
    {"frmHorseInfo_tsDiethelp_nutrient",
     [](test::WindowWorld &w) -> QWidget * {
         QWidget *help = horseWindowPageOf(w, "tsDiethelp");
         auto *list = help ? help->findChild<QListWidget *>(QStringLiteral("vlbNutrients")) : nullptr;
         if (list && list->count() > 0)
             emit list->itemDoubleClicked(list->item(0));
         return help;
     }},
    // The person register in its selection mode with a contact opened, and as the stable's
    // owner box opens it.
    {"frmPerson_Child",
     [](test::WindowWorld &) -> QWidget * {
         TfrmPerson_Child *p = OpenPersonRegister();
         if (!p)
             return nullptr;
         if (auto *button = p->findChild<QPushButton *>(QStringLiteral("btnNew")))
             button->click();
         p->parentWidget()->showMaximized();
         return p;
     }},
    {"frmPerson_Child_single",
     [](test::WindowWorld &w) -> QWidget * {
         w.world().stall->OpprettfrmStallChild();
         TStallinfo *stable = StableWindowOf(w.world().stall);
         if (auto *r = stable ? stable->findChild<QPushButton *>(QStringLiteral("btnRegistrer")) : nullptr)
             r->click();
         auto *p = qobject_cast<TfrmPerson_Child *>(OpenedWindow(GlobalAddressBook()));
         if (p)
             p->parentWidget()->showMaximized();
         return p;
     }},
    {"frmHorse_tsHesteInformasjon",
     [](test::WindowWorld &w) { return test::horseScreenPageOf(w, "tsHesteInformasjon"); }},
    {"frmHorse_tsRequirements", [](test::WindowWorld &w) { return test::horseScreenPageOf(w, "tsRequirements"); }},
    {"frmHorse_tsSelectFeeds", [](test::WindowWorld &w) { return test::horseScreenPageOf(w, "tsSelectFeeds"); }},
    {"frmHorse_tsAllocateFeed", [](test::WindowWorld &w) { return test::horseScreenPageOf(w, "tsAllocateFeed"); }},
    {"frmHorse_tsForplan", [](test::WindowWorld &w) { return test::horseScreenPageOf(w, "tsForplan"); }},
    // The feed-list window of the XML model, on each page it builds.
    {"frmFeedListInfo_tsInfo", [](test::WindowWorld &w) { return test::feedListInfoPageOf(w, "tsInfo"); }},
    {"frmFeedListInfo_tsCopyFeeds", [](test::WindowWorld &w) { return test::feedListInfoPageOf(w, "tsCopyFeeds"); }},
    {"frmFeedListInfo_tsRekkeFolge", [](test::WindowWorld &w) { return test::feedListInfoPageOf(w, "tsRekkeFolge"); }},
    {"frmFeedListInfo_tsFeedEdit", [](test::WindowWorld &w) { return test::feedListInfoPageOf(w, "tsFeedEdit"); }},
    {"frmHorse_tsDiethelp", [](test::WindowWorld &w) { return test::horseScreenPageOf(w, "tsDiethelp"); }},
    {"frmHorse_tsForplanSoyler", [](test::WindowWorld &w) { return test::horseScreenPageOf(w, "tsForplanSoyler"); }},
    {"frmHorse_tsNutrientContribution",
     [](test::WindowWorld &w) { return test::horseScreenPageOf(w, "tsNutrientContribution"); }},
    {"frmHorse_tsTreatments", [](test::WindowWorld &w) { return test::horseScreenPageOf(w, "tsTreatments"); }},
    {"frmHorse_tsHesteOpplysninger",
     [](test::WindowWorld &w) { return test::horseScreenPageOf(w, "tsHesteOpplysninger"); }},
    {"frmHorse_tsVekt", [](test::WindowWorld &w) { return test::horseScreenPageOf(w, "tsVekt"); }},
    {"frmHorse_tsTrening",
     [](test::WindowWorld &w) -> QWidget * {
         TfrmHorse *window = test::horseScreenPage(w, "tsHesteInformasjon");
         THorse *horse = window ? test::importXmlStable(w)->GetHorse(QStringLiteral("Zwerver")) : nullptr;
         if (!horse)
             return nullptr;
         horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acTraining; });
         horse->MarkChanged();
         QApplication::processEvents();  // the window follows the horse
         QWidget *page = window->findChild<QWidget *>(QStringLiteral("tsTrening"));
         test::showPageChain(page, window);
         return page;
     }},
    {"frmHorse_tsMealSheet", [](test::WindowWorld &w) { return test::horseScreenPageOf(w, "tsMealSheet"); }},
    // The XML feed-list window's new-feed page with its template choice open.
    {"frmFeedListInfo_tsNewFeed_grbMalValg",
     [](test::WindowWorld &w) -> QWidget * {
         QWidget *window = test::feedListInfoPage(w, "tsInfo");
         if (!window)
             return nullptr;
         test::click(window, "btnNewFeed");
         test::click(window, "btnCreateFeedWithMissingAnalysis");
         test::click(window, "btnFeedTemplate");
         return window->findChild<QWidget *>(QStringLiteral("tsNewFeed"));
     }},
};

// The least size the widget's layout lets it have.
QSize leastSize(const QWidget *w) { return w->minimumSizeHint().expandedTo(w->minimumSize()); }

QString sizeText(QSize s) { return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height()); }

// The main window shown at the size `Size` gives.
template <QSize (*Size)()>
class MainWindowSizedTest : public test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        mainWindow().resize(Size());
        mainWindow().show();
        QApplication::processEvents();
    }
};

QSize screenSize() { return {kScreenWidth, kScreenHeight}; }
// The size the first start gives the main window on that screen.
QSize firstStartSize() { return FirstStartMainFormSize(screenSize()); }

// The main window at the screen's size.
using ScreenSizedWindowTest = MainWindowSizedTest<screenSize>;
// The main window at the size the first start gives it on a 1366 x 768 screen.
using FirstStartSizedWindowTest = MainWindowSizedTest<firstStartSize>;

class WindowFitTest : public ScreenSizedWindowTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(WindowFitTest, FitsTheScreenWithoutClipping)
{
    QWidget *shownPage = GetParam().open(*m_env);
    ASSERT_NE(shownPage, nullptr);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    QWidget *top = shownPage->window();
    if (top == &mainWindow() && shownPage != &mainWindow()) {
        // An MDI child, maximised: the window as a whole fits the MDI area, and the page
        // gets at least its minimum inside it.
        QWidget *sub = shownPage;
        while (sub && !qobject_cast<QMdiSubWindow *>(sub))
            sub = sub->parentWidget();
        ASSERT_NE(sub, nullptr);
        // A maximised child's minimum size is the MDI area's, and so the main window's: a
        // window too big for the screen makes the main window grow past it.
        const QSize screen(kScreenWidth, kScreenHeight);
        const QSize mainLeast = leastSize(&mainWindow());
        RecordProperty("mainWindowLeast", sizeText(mainLeast).toStdString());
        EXPECT_TRUE(mainLeast.width() <= screen.width() && mainLeast.height() <= screen.height())
            << "main window needs " << sizeText(mainLeast).toStdString() << " with this window maximised";
        EXPECT_TRUE(mainWindow().width() <= screen.width() && mainWindow().height() <= screen.height())
            << "main window grew to " << sizeText(mainWindow().size()).toStdString();
        const QSize room = mainWindow().mdiArea()->viewport()->size();
        const QSize least = leastSize(sub);
        RecordProperty("windowLeast", sizeText(least).toStdString());
        EXPECT_TRUE(least.width() <= room.width() && least.height() <= room.height())
            << "window needs " << sizeText(least).toStdString() << ", MDI area " << sizeText(room).toStdString();
        const QSize pageLeast = leastSize(shownPage);
        RecordProperty("pageLeast", sizeText(pageLeast).toStdString());
        EXPECT_TRUE(pageLeast.width() <= shownPage->width() && pageLeast.height() <= shownPage->height())
            << "page needs " << sizeText(pageLeast).toStdString() << ", gets "
            << sizeText(shownPage->size()).toStdString();
    } else {
        const QSize room(kScreenWidth, kScreenHeight - (top == &mainWindow() ? 0 : kTitleBar));
        const QSize least = leastSize(top);
        RecordProperty("windowLeast", sizeText(least).toStdString());
        EXPECT_TRUE(least.width() <= room.width() && least.height() <= room.height())
            << "needs " << sizeText(least).toStdString() << ", screen " << sizeText(room).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowFitTest, ::testing::ValuesIn(kFitCases),
                         [](const ::testing::TestParamInfo<FitCase> &info) { return std::string(info.param.name); });

// The XML feed-list window's download page, offered while the program is on-line.
const FitCase kFeedListDownloadFitCases[] = {
    {"frmFeedListInfo_tsDownloadAnalysis",
     [](test::WindowWorld &w) {
         shellState().online = true;
         QWidget *page = test::feedListInfoPageOf(w, "tsDownloadAnalysis");
         shellState().online = false;
         return page;
     }},
};

INSTANTIATE_TEST_SUITE_P(FeedListDownload, WindowFitTest, ::testing::ValuesIn(kFeedListDownloadFitCases),
                         [](const ::testing::TestParamInfo<FitCase> &info) { return std::string(info.param.name); });

// The XML horse's control-data window, a form of its own.
const FitCase kHorseControlDataFitCases[] = {
    {"frmViewHorseControl",
     [](test::WindowWorld &w) -> QWidget * {
         TStable *stable = test::importXmlStable(w);
         THorse *horse = stable ? stable->GetHorse(QStringLiteral("Zwerver")) : nullptr;
         if (!horse)
             return nullptr;
         horse->ShowViewControlData();
         return w.mainWindow().windowManager().windowOf<TfrmViewHorseControl>(*horse, WindowKind::ControlData);
     }},
};

INSTANTIATE_TEST_SUITE_P(HorseControlData, WindowFitTest, ::testing::ValuesIn(kHorseControlDataFitCases),
                         [](const ::testing::TestParamInfo<FitCase> &info) { return std::string(info.param.name); });

// The dialog in which the user defines a breed of his own, a dialog of its own.
const FitCase kDefineBreedFitCases[] = {
    {"frmDefineBreed",
     [](test::WindowWorld &w) -> QWidget * {
         static TBreed breed = TBreed::CreateTest();
         auto *dialog = new TfrmDefineBreed(w.services(), &w.mainWindow());
         dialog->setBreed(&breed, 0);
         dialog->show();
         return dialog;
     }},
};

INSTANTIATE_TEST_SUITE_P(DefineBreed, WindowFitTest, ::testing::ValuesIn(kDefineBreedFitCases),
                         [](const ::testing::TestParamInfo<FitCase> &info) { return std::string(info.param.name); });

// ---- The weighings page and the meal chart, maximised at 1366 x 768 ------------------------

// The rectangle of w in the coordinates of `window`.
QRect rectIn(const QWidget *w, const QWidget *window) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); }

// The part of w that its ancestors up to `window` leave in view.
QRect shownPartOf(const QWidget *w, const QWidget *window)
{
    QRect visible = rectIn(w, window);
    for (const QWidget *up = w->parentWidget(); up && up != window; up = up->parentWidget())
        visible &= rectIn(up, window);
    return visible & window->rect();
}

// The horse window (the MDI child's widget) a page belongs to.
QWidget *windowOfPage(QWidget *page)
{
    for (QWidget *w = page; w; w = w->parentWidget())
        if (qobject_cast<QMdiSubWindow *>(w->parentWidget()))
            return w;
    return nullptr;
}

// The texts a chart draws that end cut short.
QStringList elidedChartTexts(QWidget *page)
{
    QStringList cut;
    for (QGraphicsView *view : page->findChildren<QGraphicsView *>()) {
        if (!view->isVisible() || !view->scene())
            continue;
        for (QGraphicsItem *item : view->scene()->items())
            if (auto *text = dynamic_cast<QGraphicsTextItem *>(item); text && text->isVisible()) {
                const QString shown = text->toPlainText();
                if (shown.contains(QChar(0x2026)) || shown.contains(QLatin1String("...")))
                    cut << shown;
            }
    }
    return cut;
}

struct WeighingsPageCase {
    const char *name;
    std::function<QWidget *(test::WindowWorld &)> open;
};

void PrintTo(const WeighingsPageCase &c, std::ostream *os) { *os << c.name; }

QWidget *openTreeNode(test::WindowWorld &w, QObject *object);

// A horse's window opened from the main tree, on its weighings page.
QWidget *weighingsPageOpened(test::WindowWorld &w, QObject *horse)
{
    QWidget *window = openTreeNode(w, horse);
    QWidget *shownPage = window ? window->findChild<QWidget *>(QStringLiteral("tsVekt")) : nullptr;
    if (shownPage)
        test::showPageChain(shownPage, window);
    return shownPage;
}

const WeighingsPageCase kWeighingsPageCases[] = {
    {"frmHorseInfo_adult",
     [](test::WindowWorld &w) {
         THest *horse = w.world().horse(QStringLiteral("Blesen"));
         horse->VektListe()->Insert(0, horse->VektListe()->GetVekt(0)->date().addMonths(-3), 505);
         horse->SetNyopprettet(false);
         return weighingsPageOpened(w, horse);
     }},
    {"frmHorseInfo_young",
     [](test::WindowWorld &w) -> QWidget * {
         THest *horse = w.world().horse(QStringLiteral("Blesen"));
         horse->SetNyopprettet(false);
         QWidget *window = openTreeNode(w, horse);
         if (!window)
             return nullptr;
         test::chooseSexAndCategory(window, -1, int(TDyreKategori::Ungdyr));
         return weighingsPageOpened(w, horse);
     }},
    {"frmHorse_adult",
     [](test::WindowWorld &w) -> QWidget * {
         TStable *stable = test::importXmlStable(w);
         THorse *horse = stable ? stable->GetHorse(QStringLiteral("Zwerver")) : nullptr;
         if (!horse)
             return nullptr;
         horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acMaintenance; });
         horse->EditBodyWeights([&](TWeights &weights) {
             weights.Add(QDate(2026, 9, 1), 470);
             weights.Add(QDate(2026, 12, 1), 480);
         });
         return weighingsPageOpened(w, horse);
     }},
    {"frmHorse_young",
     [](test::WindowWorld &w) -> QWidget * {
         TStable *stable = test::importXmlStable(w);
         THorse *horse = stable ? stable->GetHorse(QStringLiteral("Zwerver")) : nullptr;
         if (!horse)
             return nullptr;
         horse->EditData([&](TAnimalData &data) {
             data.AnimalCategory = TAnimalCategory::acYoung;
             data.BirthDate = clock().today().addMonths(-10);
             data.ExpectedAdultWeight = 500;
         });
         horse->EditBodyWeights([&](TWeights &weights) { weights.Add(horse->Data().BirthDate, 48.5); });
         return weighingsPageOpened(w, horse);
     }},
};

// The date labels a weight chart draws below its plot area, each with its rectangle in the
// chart view's viewport.
QList<std::pair<QString, QRect>> drawnDateLabels(QChartView *view)
{
    QList<std::pair<QString, QRect>> labels;
    QChart *chart = view->chart();
    const QRectF plot = chart->mapRectToScene(chart->plotArea());
    for (QGraphicsItem *item : view->scene()->items(Qt::AscendingOrder)) {
        auto *text = dynamic_cast<QGraphicsTextItem *>(item);
        if (!text || !text->isVisible() || text->toPlainText().isEmpty())
            continue;
        const QRectF where = text->sceneBoundingRect();
        if (where.top() >= plot.bottom() - 1)
            labels.append({text->toPlainText(), view->mapFromScene(where).boundingRect()});
    }
    return labels;
}

// Each scroll area shown on the page opens at its top and needs no scrolling either way at the
// window's opening size.
void expectNoScrolling(const QWidget *shownPage, const QWidget *window)
{
    for (const QScrollArea *scroll : shownPage->findChildren<QScrollArea *>()) {
        if (!scroll->isVisibleTo(window))
            continue;
        EXPECT_EQ(scroll->verticalScrollBar()->value(), scroll->verticalScrollBar()->minimum());
        EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0)
            << scroll->objectName().toStdString() << " scrolls up and down, " << scroll->verticalScrollBar()->value()
            << " of " << scroll->verticalScrollBar()->maximum();
        EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0)
            << scroll->objectName().toStdString() << " scrolls sideways in a viewport " << scroll->viewport()->width()
            << " px wide; its page needs " << scroll->widget()->minimumSizeHint().width();
    }
}

class WeighingsPageFitTest : public FirstStartSizedWindowTest,
                             public ::testing::WithParamInterface<WeighingsPageCase> {};

// The weighings page, in the window as the program opens it on a 1366 x 768 screen, needs
// no scrolling: its first line shows whole, the chart lies inside the window, and the
// chart's date labels are not cut.
TEST_P(WeighingsPageFitTest, OpensWholeWithTheChartAndItsDatesInView)
{
    QWidget *shownPage = GetParam().open(*m_env);
    ASSERT_NE(shownPage, nullptr);
    QWidget *window = windowOfPage(shownPage);
    ASSERT_NE(window, nullptr);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    expectNoScrolling(shownPage, window);
    auto *first = shownPage->findChild<QLabel *>(QStringLiteral("lblContinueInfo"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(shownPartOf(first, window), rectIn(first, window)) << first->text().toStdString();
    auto *chart = shownPage->findChild<QWidget *>(QStringLiteral("VektGraf"));
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(chart->isVisibleTo(window));
    EXPECT_EQ(shownPartOf(chart, window), rectIn(chart, window))
        << "chart " << sizeText(chart->size()).toStdString() << " in a window of "
        << sizeText(window->size()).toStdString();
    const QStringList cut = elidedChartTexts(shownPage);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('|')).toStdString();
    // The dates along the bottom: each a whole date of the axis' format, inside the view and
    // clear of the others.
    auto *view = qobject_cast<QChartView *>(chart);
    ASSERT_NE(view, nullptr);
    const auto *axis = qobject_cast<QDateTimeAxis *>(view->chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(axis, nullptr);
    EXPECT_FALSE(axis->labelsTruncated());
    const auto labels = drawnDateLabels(view);
    EXPECT_GE(labels.size(), 2);
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const auto &[text, where] = labels.at(i);
        EXPECT_TRUE(QDateTime::fromString(text, axis->format()).isValid())
            << "\"" << text.toStdString() << "\" is no whole date of " << axis->format().toStdString();
        EXPECT_TRUE(view->viewport()->rect().contains(where))
            << "\"" << text.toStdString() << "\" at " << where.x() << " .. " << where.right() << ", " << where.y()
            << " .. " << where.bottom() << " in a view of " << sizeText(view->viewport()->size()).toStdString();
        for (qsizetype j = 0; j < i; ++j)
            EXPECT_FALSE(where.intersects(labels.at(j).second))
                << "\"" << text.toStdString() << "\" lies over \"" << labels.at(j).first.toStdString() << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(BothModels, WeighingsPageFitTest, ::testing::ValuesIn(kWeighingsPageCases),
                         [](const ::testing::TestParamInfo<WeighingsPageCase> &info) {
                             return std::string(info.param.name);
                         });

// The training page of a horse in training, in the window as the tree opens it: Blesen's
// category chosen on his definition page; Zwerver with the stable's three feeds.
const WeighingsPageCase kTrainingPageCases[] = {
    {"frmHorseInfo",
     [](test::WindowWorld &w) -> QWidget * {
         THest *horse = w.world().horse(QStringLiteral("Blesen"));
         horse->SetNyopprettet(false);
         QWidget *window = openTreeNode(w, horse);
         if (!window)
             return nullptr;
         test::chooseSexAndCategory(window, -1, int(TDyreKategori::Trening));
         QWidget *shownPage = window->findChild<QWidget *>(QStringLiteral("tsTrening"));
         test::showPageChain(shownPage, window);
         return shownPage;
     }},
    // A mare late in her pregnancy, trained: the page warns against the training.
    {"frmHorseInfo_pregnant",
     [](test::WindowWorld &w) -> QWidget * {
         THest *horse = w.world().horse(QStringLiteral("Blesen"));
         horse->SetNyopprettet(false);
         horse->SetParringsDato(clock().today().addDays(-290));
         QWidget *window = openTreeNode(w, horse);
         if (!window)
             return nullptr;
         test::chooseSexAndCategory(window, int(TKjonn::Hunn), int(TDyreKategori::Drektig));
         QWidget *shownPage = window->findChild<QWidget *>(QStringLiteral("tsTrening"));
         test::showPageChain(shownPage, window);
         window->findChild<QSlider *>(QStringLiteral("tbTreningsMengde"))->setValue(50);
         return shownPage->findChild<QWidget *>(QStringLiteral("lblAdvarselTreningDrektig"))->isVisibleTo(window)
                    ? shownPage
                    : nullptr;
     }},
    {"frmHorse",
     [](test::WindowWorld &w) -> QWidget * {
         TStable *stable = test::importXmlStable(w);
         THorse *horse = stable ? stable->GetHorse(QStringLiteral("Zwerver")) : nullptr;
         if (!horse)
             return nullptr;
         const double kilos[] = {0.05, 8.0, 1.5};
         for (int i = 0; i < 3; ++i)
             horse->FeedList().Add(test::kXmlFeeds[i].number,
                                   std::make_unique<TFeedInfo>(kilos[i], test::kXmlFeeds[i].price));
         horse->EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acTraining; });
         QWidget *window = openTreeNode(w, horse);
         QWidget *shownPage = window ? window->findChild<QWidget *>(QStringLiteral("tsTrening")) : nullptr;
         if (shownPage)
             test::showPageChain(shownPage, window);
         return shownPage;
     }},
};

class TrainingPageFitTest : public FirstStartSizedWindowTest,
                            public ::testing::WithParamInterface<WeighingsPageCase> {};

// The training page with its feed table (and the first model's energy picture), in the window
// as the program opens it on a 1366 x 768 screen, needs no scrolling either way.
TEST_P(TrainingPageFitTest, OpensWholeWithoutScrolling)
{
    QWidget *shownPage = GetParam().open(*m_env);
    ASSERT_NE(shownPage, nullptr);
    QWidget *window = windowOfPage(shownPage);
    ASSERT_NE(window, nullptr);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    ASSERT_TRUE(shownPage->findChild<QWidget *>(QStringLiteral("otAllocations2"))->isVisibleTo(window));
    expectNoScrolling(shownPage, window);
}

INSTANTIATE_TEST_SUITE_P(BothModels, TrainingPageFitTest, ::testing::ValuesIn(kTrainingPageCases),
                         [](const ::testing::TestParamInfo<WeighingsPageCase> &info) {
                             return std::string(info.param.name);
                         });

// Blesen with feeds enough for eight rows of the meal grids.
QWidget *mealSheetWithEightFeeds(test::WindowWorld &w)
{
    THest *horse = w.world().horse(QStringLiteral("Blesen"));
    for (int i = 0; i < 5; ++i) {
        test::FeedRow row = test::kWorldFeeds[i % 3];
        const QByteArray name = QByteArray(row.name) + ' ' + QByteArray::number(i + 2);
        row.name = name.constData();
        horse->ForListe()->Add(test::makeWorldFeed(row));
    }
    horse->Beregnresultat();
    return horseWindowPageOf(w, "tsMealSheet");
}

const WeighingsPageCase kMealChartCases[] = {
    {"frmHorseInfo", mealSheetWithEightFeeds},
    {"frmHorse", [](test::WindowWorld &w) { return test::horseScreenPageOf(w, "tsMealSheet"); }},
};

class MealChartFitTest : public ScreenSizedWindowTest, public ::testing::WithParamInterface<WeighingsPageCase> {};

// "Toon maaltijd menu" in the maximised window: the chart shows its whole height, and the
// meal buttons stand clear of the grids of feeds and meals.
TEST_P(MealChartFitTest, ShowsTheWholeChartAndLeavesTheGridsClear)
{
    QWidget *shownPage = GetParam().open(*m_env);
    ASSERT_NE(shownPage, nullptr);
    QWidget *window = windowOfPage(shownPage);
    ASSERT_NE(window, nullptr);
    window->parentWidget()->showMaximized();
    QTest::mouseClick(shownPage->findChild<QPushButton *>(QStringLiteral("btnShowWB")), Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    auto *area = shownPage->findChild<QScrollArea *>(QStringLiteral("paMealSheetBrowser"));
    auto *picture = shownPage->findChild<QLabel *>(QStringLiteral("imgMealSheet"));
    ASSERT_TRUE(area && picture);
    ASSERT_TRUE(area->isVisibleTo(window));
    const int chartHeight = picture->pixmap().height();
    ASSERT_GT(chartHeight, 0);
    EXPECT_GE(area->viewport()->height(), chartHeight) << "the chart's area is " << area->height() << " px high";
    for (const char *grid : {"otFeeds", "otMealSheet"}) {
        auto *table = shownPage->findChild<QWidget *>(QLatin1String(grid));
        ASSERT_NE(table, nullptr);
        EXPECT_GE(table->height(), leastSize(table).height()) << grid;
        for (const char *button : {"btnFordelLikt", "btnGiResten", "btnNullstill"}) {
            auto *b = shownPage->findChild<QWidget *>(QLatin1String(button));
            ASSERT_NE(b, nullptr);
            EXPECT_FALSE(rectIn(b, window).intersects(rectIn(table, window)))
                << button << " at " << rectIn(b, window).y() << " lies over " << grid << " ("
                << rectIn(table, window).y() << " .. " << rectIn(table, window).bottom() << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothModels, MealChartFitTest, ::testing::ValuesIn(kMealChartCases),
                         [](const ::testing::TestParamInfo<WeighingsPageCase> &info) {
                             return std::string(info.param.name);
                         });

// ---- Windows as the program opens them ---------------------------------------------------
// Each window opened the way a user opens it (a double click in the main tree, a menu
// command), at the size the program gives it, in the main window at the size the first
// start gives it on a 1366 x 768 screen: the window's frame lies inside the work area and
// gets the least size its layout needs, and on every page a user can switch to no visible
// text is cut or elided. A dialog of its own fits the screen the same way.

// Where a visible control's text does not get the room it needs, as "objectName: reason".
QStringList cutTexts(QWidget *window)
{
    QStringList cut;
    const auto name = [](const QWidget *w) {
        if (qobject_cast<const QTabBar *>(w) && w->parentWidget())
            return w->parentWidget()->objectName() + QStringLiteral(" tabs");
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    };
    // The part of the widget its ancestors up to the window show: a control cut at the edge
    // of a box or a page (a scroll area's viewport scrolls to it, so that is no cut).
    const auto clippedByAncestor = [window](const QWidget *w) {
        QRect visible(w->mapTo(window, QPoint(0, 0)), w->size());
        for (const QWidget *up = w->parentWidget(); up && up != window; up = up->parentWidget()) {
            if (qobject_cast<const QAbstractScrollArea *>(up->parentWidget()) &&
                static_cast<const QAbstractScrollArea *>(up->parentWidget())->viewport() == up)
                return false;
            visible &= QRect(up->mapTo(window, QPoint(0, 0)), up->size());
        }
        visible &= window->rect();
        return visible.width() < w->width() - 1 || visible.height() < w->height() - 1;
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->width() <= 0)
            continue;
        // The widgets inside a scroll area's viewport can be scrolled to; the rest is checked.
        QString reason;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (!label->text().isEmpty() && !label->wordWrap() && label->width() < label->sizeHint().width() - 1)
                reason = QStringLiteral("label \"%1\" is %2 px wide, needs %3").arg(label->text()).arg(label->width()).arg(label->sizeHint().width());
            // The text's lines inside the label: a label lower than they are cuts them at its
            // top and bottom.
            else if (!label->text().isEmpty() && !label->wordWrap() && label->height() < label->sizeHint().height() - 1)
                reason = QStringLiteral("label \"%1\" is %2 px high, its lines need %3").arg(label->text()).arg(label->height()).arg(label->sizeHint().height());
            // A wrapped text needs the height of its lines at the width it gets.
            else if (!label->text().isEmpty() && label->wordWrap() && label->height() < label->heightForWidth(label->width()) - 1)
                reason = QStringLiteral("wrapped label \"%1\" is %2 px high, its lines need %3").arg(label->text()).arg(label->height()).arg(label->heightForWidth(label->width()));
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            // A push button's size hint has a least width of the style's; its text needs
            // its own width and the button's margins.
            const QString text = QString(button->text()).remove(QLatin1Char('&'));
            const int needed = qobject_cast<QPushButton *>(w)
                                   ? button->fontMetrics().horizontalAdvance(text) + 8 +
                                         (button->icon().isNull() ? 0 : button->iconSize().width() + 4)
                                   : button->sizeHint().width() - 1;
            if (!text.isEmpty() && !qobject_cast<QToolButton *>(w) && button->width() < needed)
                reason = QStringLiteral("button \"%1\" is %2 px wide, needs %3").arg(text).arg(button->width()).arg(needed);
            else if (auto *tool = qobject_cast<QToolButton *>(w); tool && !tool->text().isEmpty() &&
                     (tool->icon().isNull() || tool->toolButtonStyle() != Qt::ToolButtonIconOnly) && tool->width() < tool->sizeHint().width() - 1)
                reason = QStringLiteral("tool button \"%1\" is %2 px wide, needs %3").arg(tool->text()).arg(tool->width()).arg(tool->sizeHint().width());
        } else if (auto *box = qobject_cast<QGroupBox *>(w)) {
            const int needed = box->fontMetrics().horizontalAdvance(box->title()) + 8;
            if (!box->title().isEmpty() && box->width() < needed)
                reason = QStringLiteral("group \"%1\" is %2 px wide, its title needs %3").arg(box->title()).arg(box->width()).arg(needed);
        } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            if (tabs->count() > 0 && tabs->width() < tabs->sizeHint().width() - 1)
                reason = QStringLiteral("tab bar of %1 tabs is %2 px wide, needs %3").arg(tabs->count()).arg(tabs->width()).arg(tabs->sizeHint().width());
        } else if (auto *picture = qobject_cast<TPictureLabel *>(w)) {
            // A picture drawn smaller than it is made takes at least half of the area it is
            // given, and at least half of its own size: else the area's shape, not the room of
            // the window, makes it too small to read.
            const QSize drawn = picture->pictureRect().size();
            const QSize made = picture->picture().size();
            if (!drawn.isEmpty() && drawn != made &&
                (2 * qint64(drawn.width()) * drawn.height() < qint64(w->width()) * w->height() ||
                 2 * drawn.width() < made.width()))
                reason = QStringLiteral("picture of %1 drawn at %2 in an area of %3")
                             .arg(sizeText(made), sizeText(drawn), sizeText(w->size()));
        } else if (auto *bar = qobject_cast<QToolBar *>(w)) {
            const auto *more = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
            if (more && more->isVisible())
                reason = QStringLiteral("tool bar hides commands behind its extension button");
        }
        if (reason.isEmpty() && (qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w) ||
                                 qobject_cast<QGroupBox *>(w) || qobject_cast<QLineEdit *>(w) ||
                                 qobject_cast<QComboBox *>(w)) &&
            clippedByAncestor(w))
            reason = QStringLiteral("cut at the edge of its box or page");
        if (!reason.isEmpty())
            cut << name(w) + QStringLiteral(": ") + reason;
    }
    return cut;
}

// Shows every page of every page control of the window in turn, as a user's clicks would,
// and gives the cut texts of each, named by its page.
QStringList cutTextsOnEveryPage(QWidget *window)
{
    QStringList cut;
    const auto check = [&](const QString &where) {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        for (const QString &c : cutTexts(window))
            if (!cut.contains(where + QStringLiteral(" / ") + c))
                cut << where + QStringLiteral(" / ") + c;
    };
    check(QStringLiteral("opened"));
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i) || !tabs->isTabEnabled(i))
                continue;
            QWidget *p = tabs->widget(i);
            test::showPageChain(p, window);
            check(p->objectName());
        }
    }
    return cut;
}

struct OpenCase {
    const char *name;
    std::function<QWidget *(test::WindowWorld &)> open;
};

void PrintTo(const OpenCase &c, std::ostream *os) { *os << c.name; }

// The window a main-tree node opens with a double click.
QWidget *openTreeNode(test::WindowWorld &w, QObject *object)
{
    if (!object)
        return nullptr;
    w.mainWindow().show();
    MainTree &tree = test::mainTree(&w.mainWindow());
    tree.OpenNode(tree.registerModel()->indexOf(object));
    return w.mainWindow().windowManager().windowOf(*object);
}

QWidget *triggerCommand(test::WindowWorld &w, const char *action)
{
    w.mainWindow().show();
    if (auto *command = w.mainWindow().findChild<QAction *>(QLatin1String(action)))
        command->trigger();
    else if (auto *button = w.mainWindow().findChild<QAbstractButton *>(QLatin1String(action)))
        button->click();
    else
        return nullptr;
    QMdiSubWindow *active = w.mainWindow().mdiArea()->activeSubWindow();
    return active ? active->widget() : nullptr;
}

const OpenCase kOpenCases[] = {
    {"frmHorseInfo",
     [](test::WindowWorld &w) {
         THest *horse = w.world().horse(QStringLiteral("Blesen"));
         horse->SetNyopprettet(false);
         return openTreeNode(w, horse);
     }},
    {"Stallinfo", [](test::WindowWorld &w) { return openTreeNode(w, w.world().stall); }},
    {"TForListeInfo", [](test::WindowWorld &w) { return openTreeNode(w, w.world().feedList); }},
    // The shipped guaranty list, the one list a first start shows, as the user finds its
    // window again after working in another (the window takes its size at every activation).
    {"TForListeInfo_guaranty",
     [](test::WindowWorld &w) -> QWidget * {
         QWidget *window = nullptr;
         for (QObject *top : w.mainWindow().Register().topObjects())
             if (auto *list = qobject_cast<TForListe *>(top); list && list->ErGarantiForliste())
                 window = openTreeNode(w, list);
         if (!window)
             return nullptr;
         for (int i = 0; i < 3; ++i)
             QApplication::processEvents();
         QMdiArea *area = w.mainWindow().mdiArea();
         auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget());
         area->setActiveSubWindow(nullptr);
         area->setActiveSubWindow(frame);
         return window;
     }},
    {"frmFindHorse_Child", [](test::WindowWorld &w) { return triggerCommand(w, "btnFindHorse"); }},
    {"frmUttr_Child", [](test::WindowWorld &) -> QWidget * { return OpenRequirementEditor(); }},
    {"frmPerson_Child", [](test::WindowWorld &) -> QWidget * { return OpenPersonRegister(); }},
    {"frmFeedCalc_Child",
     [](test::WindowWorld &w) {
         TForListe &list = *w.world().feedList;
         list.OpprettfrmFeedCalc_Child();
         return qobject_cast<QWidget *>(OpenedWindow(list, WindowKind::FeedMix));
     }},
    {"frmHorse",
     [](test::WindowWorld &w) -> QWidget * {
         TStable *stable = test::importXmlStable(w);
         return openTreeNode(w, stable ? stable->GetHorse(QStringLiteral("Zwerver")) : nullptr);
     }},
    {"frmStableInfo", [](test::WindowWorld &w) -> QWidget * { return openTreeNode(w, test::importXmlStable(w)); }},
    {"frmFeedListInfo",
     [](test::WindowWorld &w) -> QWidget * {
         TStable *stable = test::importXmlStable(w);
         return openTreeNode(w, stable ? w.mainWindow().Register().xmlRowsOf(stable) : nullptr);
     }},
    {"frmWelcome_Child",
     [](test::WindowWorld &w) -> QWidget * {
         w.mainWindow().show();
         return w.mainWindow().ShowWelcomeWindow();
     }},  // The customer start window, as a shop that is set up starts: its stable is the one of the
    // save folder and the staff's password is stored.
    {"frmShopStart",
     [](test::WindowWorld &w) -> QWidget * {
         TPreferences &prefs = preferences();
         prefs.SetShopName(QStringLiteral("Ruiterhuis"));
         prefs.SetShopStableName(w.world().stall->stallNavn());
         if (!SetShopPassword(prefs, QStringLiteral("hooiberg")))
             return nullptr;
         SetShopMode(true);
         w.mainWindow().show();
         if (!w.mainWindow().StartShopMode())
             return nullptr;
         return w.mainWindow().frmShopStart();
     }},
    // The horse's control data, a window inside the main window.
    {"frmViewHorseControl",
     [](test::WindowWorld &w) -> QWidget * {
         TStable *stable = test::importXmlStable(w);
         THorse *horse = stable ? stable->GetHorse(QStringLiteral("Zwerver")) : nullptr;
         if (!horse)
             return nullptr;
         w.mainWindow().show();
         horse->ShowViewControlData();
         return w.mainWindow().windowManager().windowOf<TfrmViewHorseControl>(*horse, WindowKind::ControlData);
     }},
};

class WindowOpenFitTest : public FirstStartSizedWindowTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(WindowOpenFitTest, OpensInsideTheWorkAreaWithNoTextCut)
{
    QWidget *window = GetParam().open(*m_env);
    ASSERT_NE(window, nullptr);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    ASSERT_NE(sub, nullptr) << "not a window of the work area";
    EXPECT_FALSE(sub->isMaximized());
    // The frame gets the least size its window's layout needs: a smaller one cuts controls.
    EXPECT_TRUE(leastSize(sub).width() <= sub->width() && leastSize(sub).height() <= sub->height())
        << "frame " << sizeText(sub->size()).toStdString() << " is cut, it needs "
        << sizeText(leastSize(sub)).toStdString();
    const QRect area = mainWindow().mdiArea()->viewport()->rect();
    EXPECT_TRUE(area.contains(sub->geometry()))
        << "frame " << sizeText(sub->size()).toStdString() << " at " << sub->x() << ", " << sub->y()
        << " in a work area of " << sizeText(area.size()).toStdString() << "; frame least "
        << sizeText(leastSize(sub)).toStdString() << ", window least " << sizeText(leastSize(window)).toStdString()
        << ", window hint " << sizeText(window->sizeHint()).toStdString();
    // A scroll area inside the window scrolls only where the work area has no more room.
    for (const QScrollArea *scroll : window->findChildren<QScrollArea *>()) {
        if (!scroll->isVisibleTo(window))
            continue;
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible() && sub->width() < area.width() - 1)
            << scroll->objectName().toStdString() << " scrolls sideways in a frame of " << sub->width()
            << " px, the work area has " << area.width();
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible() && sub->height() < area.height() - 1)
            << scroll->objectName().toStdString() << " scrolls up and down in a frame of " << sub->height()
            << " px, the work area has " << area.height();
    }
    const QStringList cut = cutTextsOnEveryPage(window);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(AsTheProgramOpensThem, WindowOpenFitTest, ::testing::ValuesIn(kOpenCases),
                         [](const ::testing::TestParamInfo<OpenCase> &info) { return std::string(info.param.name); });

// Windows opened one after another, as a user opens them from the tree beside the start's
// welcome window: the cascade that places them keeps every frame inside the work area, so
// no window's buttons end up under its edge and the area needs no scroll bars.
class WindowsOpenedInTurnTest : public FirstStartSizedWindowTest {};

TEST_F(WindowsOpenedInTurnTest, EveryFrameStaysInsideTheWorkArea)
{
    test::WindowWorld &w = *m_env;
    // A new stable from the welcome window, a new horse from that stable's window, then
    // windows of the tree.
    QWidget *welcome = w.mainWindow().ShowWelcomeWindow();
    ASSERT_NE(welcome, nullptr);
    welcome->findChild<QPushButton *>(QStringLiteral("btnNewStable"))->click();
    QMdiSubWindow *stableFrame = mainWindow().mdiArea()->activeSubWindow();
    ASSERT_NE(stableFrame, nullptr);
    auto *newHorse = stableFrame->widget()->findChild<QPushButton *>(QStringLiteral("btnNyHest"));
    ASSERT_NE(newHorse, nullptr);
    newHorse->click();
    // The new horse's weight page, then its requirements, as a new user goes on.
    QWidget *horseWindow = mainWindow().mdiArea()->activeSubWindow()->widget();
    for (const char *name : {"tsVekt", "tsRequirements"}) {
        QWidget *shownPage = page(horseWindow, name);
        ASSERT_NE(shownPage, nullptr) << name;
        test::showPageChain(shownPage, horseWindow);
        QApplication::processEvents();
    }
    THest *horse = w.world().horse(QStringLiteral("Blesen"));
    horse->SetNyopprettet(false);
    for (QObject *object : std::initializer_list<QObject *>{w.world().stall, horse, w.world().feedList})
        ASSERT_NE(openTreeNode(w, object), nullptr);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    QMdiArea &area = *mainWindow().mdiArea();
    const QRect room = area.viewport()->rect();
    for (const QMdiSubWindow *sub : area.subWindowList())
        EXPECT_TRUE(room.contains(sub->geometry()))
            << sub->widget()->objectName().toStdString() << ": frame " << sizeText(sub->size()).toStdString() << " at "
            << sub->x() << ", " << sub->y() << " in a work area of " << sizeText(room.size()).toStdString();
    // The cascade gives each window the room its contents need, as far as the area reaches
    // from the window's place: no window is cut to scroll bars while the area has room.
    for (const QMdiSubWindow *sub : area.subWindowList()) {
        const QSize lack = ScrolledContentLack(sub->widget());
        const QSize fromPlace(room.width() - sub->x(), room.height() - sub->y());
        EXPECT_TRUE((lack.width() <= 0 || sub->width() >= fromPlace.width()) &&
                    (lack.height() <= 0 || sub->height() >= fromPlace.height()))
            << sub->widget()->objectName().toStdString() << ": frame " << sizeText(sub->size()).toStdString()
            << " lacks " << sizeText(lack).toStdString() << " for its contents, with "
            << sizeText(fromPlace).toStdString() << " of room from its place";
    }
    EXPECT_FALSE(area.verticalScrollBar()->isVisible());
    EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
    // Arranging the windows anew cuts the texts of none of them (the welcome window's tabs
    // among them).
    for (QMdiSubWindow *sub : area.subWindowList()) {
        const QStringList cut = cutTexts(sub->widget());
        EXPECT_TRUE(cut.isEmpty()) << sub->widget()->objectName().toStdString() << ": "
                                   << cut.join(QLatin1Char('\n')).toStdString();
    }
}

// A window the user has open keeps its size when a feed-list window opens from the tree
// beside it: the cascade that places the new window moves the others, it does not resize them.
class FeedListOpenedBesideTest : public FirstStartSizedWindowTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(FeedListOpenedBesideTest, TheWindowOpenBeforeKeepsItsSize)
{
    QWidget *before = GetParam().open(*m_env);
    ASSERT_NE(before, nullptr);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    auto *frame = qobject_cast<QMdiSubWindow *>(before->parentWidget());
    ASSERT_NE(frame, nullptr);
    const QSize size = frame->size();
    TStable *xml = test::importXmlStable(*m_env);
    ASSERT_NE(xml, nullptr);
    const struct {
        const char *what;
        QObject *list;
    } lists[] = {{"the feed list", m_env->world().feedList},
                 {"the second model's feed list", mainWindow().Register().xmlRowsOf(xml)}};
    for (const auto &l : lists) {
        SCOPED_TRACE(l.what);
        ASSERT_NE(openTreeNode(*m_env, l.list), nullptr);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        EXPECT_EQ(frame->size(), size) << sizeText(frame->size()).toStdString() << " after "
                                       << sizeText(size).toStdString();
    }
}

const OpenCase kOpenBeforeCases[] = {kOpenCases[0], kOpenCases[1], kOpenCases[6], kOpenCases[9]};

INSTANTIATE_TEST_SUITE_P(AsTheProgramOpensThem, FeedListOpenedBesideTest, ::testing::ValuesIn(kOpenBeforeCases),
                         [](const ::testing::TestParamInfo<OpenCase> &info) { return std::string(info.param.name); });

// The prices page's brand list shows each brand whole, "ALGEMEEN VOEDER" among them, in both
// models' feed-list windows as the tree opens them.
class PriceBrandListTest : public FirstStartSizedWindowTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(PriceBrandListTest, ShowsEveryBrandWhole)
{
    // A generic feed of the guaranty list in the loose list beside the user's own.
    for (TForListe *list : mainWindow().Register().GlobaleForlister())
        if (list->ErGarantiForliste())
            for (const TFor *feed : list->Liste())
                if (feed->Brand() == GenericBrand) {
                    m_env->world().feedList->Add(feed->Autokopier(m_env->world().feedList));
                    break;
                }
    QWidget *window = GetParam().open(*m_env);
    ASSERT_NE(window, nullptr);
    QWidget *prices = page(window, "tsFeedPrices");
    ASSERT_NE(prices, nullptr);
    test::showPageChain(prices, window);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    auto *brands = test::control<QListWidget>(window, "lbFeedListBrands");
    ASSERT_GT(brands->count(), 0);
    QStringList lines;
    for (int i = 0; i < brands->count(); ++i) {
        const QString text = brands->item(i)->text();
        lines << text;
        const int needed = brands->fontMetrics().horizontalAdvance(text) + 2 * brands->spacing() + 6;
        EXPECT_GE(brands->viewport()->width(), needed) << text.toStdString();
    }
    EXPECT_TRUE(lines.contains(QStringLiteral("ALGEMEEN VOEDER")) || GetParam().name != std::string("TForListeInfo"))
        << lines.join(QLatin1Char('|')).toStdString();
}

const OpenCase kPriceBrandCases[] = {kOpenCases[2], kOpenCases[10]};

INSTANTIATE_TEST_SUITE_P(BothFeedListWindows, PriceBrandListTest, ::testing::ValuesIn(kPriceBrandCases),
                         [](const ::testing::TestParamInfo<OpenCase> &info) { return std::string(info.param.name); });

// The dialogs and the windows of their own, shown over the main window as the program
// shows them: each fits the screen
// with its title bar, gets at least its layout's least size, and cuts no text.
class DialogOpenFitTest : public FirstStartSizedWindowTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(DialogOpenFitTest, FitsTheScreenWithNoTextCut)
{
    QWidget *dialog = GetParam().open(*m_env);
    ASSERT_NE(dialog, nullptr);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    ASSERT_TRUE(dialog->isWindow());
    const QSize room(kScreenWidth, kScreenHeight - kTitleBar);
    EXPECT_TRUE(dialog->width() <= room.width() && dialog->height() <= room.height())
        << sizeText(dialog->size()).toStdString() << " on a screen of " << sizeText(room).toStdString();
    EXPECT_TRUE(leastSize(dialog).width() <= dialog->width() && leastSize(dialog).height() <= dialog->height())
        << sizeText(dialog->size()).toStdString() << " is cut, it needs " << sizeText(leastSize(dialog)).toStdString();
    const QStringList cut = cutTextsOnEveryPage(dialog);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

const OpenCase kDialogOpenCases[] = {
    {"frmDefYoungHorse",
     [](test::WindowWorld &w) -> QWidget * {
         TfrmDefYoungHorse &dialog = frmDefYoungHorse(&w.mainWindow(), w.services());
         dialog.setWindowTitle(QStringLiteral("Blesen: Definieer Geboortedatum + Verwacht volwassen gewicht"));
         dialog.setAdultWeightText(QStringLiteral("  550"));
         return shown(&dialog);
     }},
    {"frmGlobalConfig",
     [](test::WindowWorld &w) -> QWidget * { return shown(new TfrmGlobalConfig(w.services(), &w.mainWindow())); }},
    {"frmServers",
     [](test::WindowWorld &w) -> QWidget * { return shown(new TfrmServers(w.services(), &w.mainWindow())); }},
    {"frmBackupChoice",
     [](test::WindowWorld &w) -> QWidget * { return shown(new TfrmBackupChoice(w.services(), &w.mainWindow())); }},
    {"frmRoughages",
     [](test::WindowWorld &w) -> QWidget * {
         THest *horse = w.world().horse(QStringLiteral("Blesen"));
         return shown(new TfrmRoughages(&w.mainWindow(), w.world().stall->ForListe(), horse, w.services(), nullptr));
     }},
    {"frmDefineBreed",
     [](test::WindowWorld &w) -> QWidget * {
         static TBreed breed = TBreed::CreateTest();
         auto *dialog = new TfrmDefineBreed(w.services(), &w.mainWindow());
         dialog->setBreed(&breed, 0);
         return shown(dialog);
     }},
    // The shared small dialogs and the windows of the run.
    {"frmMail",
     [](test::WindowWorld &w) -> QWidget * {
         w.mainWindow().show();
         w.world().horse(QStringLiteral("Blesen"))->HorseMail();
         return &frmMail();
     }},
    {"frmMemo",
     [](test::WindowWorld &w) -> QWidget * {
         w.mainWindow().show();
         TfrmMemo &memo = frmMemo();
         memo.setWindowTitle(horsetexts::ConsultantAdvies);
         return shown(&memo);
     }},
    {"frmProgress",
     [](test::WindowWorld &w) -> QWidget * {
         w.mainWindow().show();
         progress().start(QStringLiteral("Opstarten van Havrion"), 3);
         for (const char *line : {"Voedercollectie geladen", "Stal A geladen", "Voederlijst Stal A geladen"})
             progress().step(QLatin1String(line));
         return &frmProgress();
     }},
    {"frmSplash",
     [](test::WindowWorld &w) -> QWidget * {
         w.mainWindow().show();
         return shown(new TfrmSplash(w.services(), &w.mainWindow(), &w.mainWindow()));
     }},
    {"frmHavrionDownload",
     [](test::WindowWorld &w) -> QWidget * {
         w.mainWindow().show();
         return shown(new TfrmHavrionDownload(w.services(), &w.mainWindow()));
     }},
    {"frmTestXML",
     [](test::WindowWorld &w) -> QWidget * {
         w.mainWindow().show();
         return shown(new TfrmTestXML(w.services(), &w.mainWindow()));
     }},
};

INSTANTIATE_TEST_SUITE_P(AsTheProgramOpensThem, DialogOpenFitTest, ::testing::ValuesIn(kDialogOpenCases),
                         [](const ::testing::TestParamInfo<OpenCase> &info) { return std::string(info.param.name); });

// The program's input boxes, as its own messages show them over the main window: each is wide
// enough for its whole title as the window system shows it (the program's name after the
// caption) beside the title bar's icon and buttons, and cuts no text.
struct InputBoxCase {
    const char *name;
    std::function<TextQuestion(test::WindowWorld &)> question;
};

void PrintTo(const InputBoxCase &c, std::ostream *os) { *os << c.name; }

// The title bar's icon and its three buttons.
constexpr int kTitleBarControls = 100;

const InputBoxCase kInputBoxCases[] = {
    {"NewFeedList", [](test::WindowWorld &) { return NewFeedListQuestion(); }},
    {"NewMixList", [](test::WindowWorld &w) { return NewMixListQuestion(w.mainWindow().Register()); }},
};

class InputBoxFitTest : public FirstStartSizedWindowTest, public ::testing::WithParamInterface<InputBoxCase> {};

TEST_P(InputBoxFitTest, ShowsItsWholeTitleWithNoTextCut)
{
    const TextQuestion question = GetParam().question(*m_env);
    MessageBoxes boxes(&mainWindow());
    QString shownTitle;
    int width = 0;
    int titleNeeds = 0;
    QStringList cut;
    test::answerNextModal(
        [&](QWidget *box) {
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
            shownTitle = box->windowTitle() + QStringLiteral(" \u2014 ") + foundationtexts::ProductName;
            width = box->width();
            titleNeeds = box->fontMetrics().horizontalAdvance(shownTitle) + kTitleBarControls;
            cut = cutTexts(box);
            box->close();
        },
        QLatin1String(MessageBoxes::kInputBoxName));
    QString value = question.value;
    EXPECT_FALSE(boxes.inputText(question.caption, question.prompt, value));
    ASSERT_FALSE(shownTitle.isEmpty()) << "no input box";
    EXPECT_GE(width, titleNeeds) << "the title \"" << shownTitle.toStdString() << "\" is elided in a box of " << width
                                 << " px";
    EXPECT_LE(width, kScreenWidth);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(AsTheProgramAsks, InputBoxFitTest, ::testing::ValuesIn(kInputBoxCases),
                         [](const ::testing::TestParamInfo<InputBoxCase> &info) { return std::string(info.param.name); });

// The dialog that asks the description of a stored report, as the ration page's store opens
// it over the horse window: its explanation shows whole in its label, and it fits the screen.
class StoreDescriptionFitTest : public FirstStartSizedWindowTest {};

TEST_F(StoreDescriptionFitTest, ShowsItsWholeExplanation)
{
    QWidget *window = test::horseWindowPage(*m_env, "tsForplan");
    ASSERT_NE(window, nullptr);
    QSize size;
    QStringList cut;
    bool shown = false;
    test::answerNextModal(
        [&](QWidget *dialog) {
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
            shown = true;
            size = dialog->size();
            cut = cutTexts(dialog);
            qobject_cast<QDialog *>(dialog)->reject();
        },
        QStringLiteral("frmEdit"));
    test::click(window, "btnStore_Ration");
    ASSERT_TRUE(shown) << "no description asked";
    EXPECT_TRUE(size.width() <= kScreenWidth && size.height() <= kScreenHeight - kTitleBar) << sizeText(size).toStdString();
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

// Both feed editors on a 1366 x 768 screen: each of the two analysis grids shows a useful
// number of rows (at least six) in the room the page gives it.
class FeedEditorGridsTest : public ScreenSizedWindowTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(FeedEditorGridsTest, BothGridsShowSixRowsOrMore)
{
    const bool xml = QLatin1String(GetParam()) == QLatin1String("frmFeedListInfo");
    QWidget *shownPage = xml ? test::feedListInfoPageOf(*m_env, "tsFeedEdit") : feedListPageOf(*m_env, "tsFeedEdit");
    ASSERT_NE(shownPage, nullptr);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    for (const char *name : {"otAnalysis", "otExtraNutrients"}) {
        auto *grid = shownPage->findChild<QTableView *>(QLatin1String(name));
        ASSERT_NE(grid, nullptr) << name;
        // The rows shown whole, from the first on.
        int whole = 0;
        while (whole < grid->model()->rowCount() &&
               grid->rowViewportPosition(whole) + grid->rowHeight(whole) <= grid->viewport()->height())
            ++whole;
        EXPECT_GE(whole, 6) << name << ": " << grid->viewport()->height() << " px for rows of "
                            << grid->rowHeight(0);
    }
}

INSTANTIATE_TEST_SUITE_P(BothEditors, FeedEditorGridsTest, ::testing::Values("TForListeInfo", "frmFeedListInfo"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

}  // namespace
}  // namespace havrion
