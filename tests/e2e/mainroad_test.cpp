// The main road, walked as a new user walks it, through the program's own start: national
// tables from the locale, the program block (main window creation, splash), the splash's
// Start, the seeded data tree in a fresh user folder, off-line by the shipped server
// settings. New stable, rename, new horse, its requirements, feeds from the guaranty list,
// kilos, the ration, its report stored and printed, save, quit and start again.
// Later window issues add their steps here instead of writing their own fixture.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <memory>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/analysearray.h"
#include "foundation/componenttext.h"
#include "foundation/clock.h"
#include "foundation/preferences.h"
#include "foundation/shellstate.h"
#include "horses/behovsliste.h"
#include "horses/hest.h"
#include "register/modelregister.h"
#include "horses/stall.h"
#include "register/programstart.h"
#include "shell/frmsplash.h"
#include "shell/maintree.h"
#include "shell/mainwindow.h"
#include "shell/programblock.h"
#include "shell/registertreemodel.h"
#include "shell/frmhavriondownload.h"
#include "support/fakewebservice.h"
#include "support/localescope.h"
#include "support/scriptedmessages.h"
#include "windows/horse/horserationpage.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

// The moment the road is walked.
const QDateTime kNow(QDate(2026, 12, 14), QTime(10, 0));

// The program as main() runs it, up to the main loop: the start before any window, the
// program block, the splash shown and its Start clicked.
class RunningProgram {
public:
    explicit RunningProgram(const QLocale &locale)
    {
        m_ok = BeginProgramStart(locale).ok;
        if (!m_ok)
            return;
        m_block = std::make_unique<ProgramBlock>();
        m_ok = m_block->started();
        if (!m_ok)
            return;
        TfrmSplash &splash = frmSplash();
        splash.show();
        auto *start = splash.findChild<QWidget *>(QStringLiteral("lblStart"));
        m_ok = start != nullptr;
        if (m_ok)
            QTest::mouseClick(start, Qt::LeftButton);
    }
    // Leaving the main loop, as main() does after it.
    ~RunningProgram()
    {
        const bool started = m_block && m_block->started();
        m_block.reset();
        if (started)
            DestroyPreferences();
        else
            DiscardPreferences();
        EndProgramStart();
    }

    bool ok() const { return m_ok; }
    Tmainform &main() const { return frmMain(); }
    ModelRegister &reg() const { return frmMain().Register(); }

private:
    bool m_ok = false;
    std::unique_ptr<ProgramBlock> m_block;
};

// A click on the tab of `page`, as the user switches pages.
void clickTab(QWidget *page)
{
    for (QWidget *p = page ? page->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(p)) {
            const int index = tabs->indexOf(page);
            if (index < 0)
                continue;
            QTabBar *bar = tabs->tabBar();
            ASSERT_TRUE(bar->isVisible()) << page->objectName().toStdString();
            ASSERT_TRUE(bar->isTabVisible(index)) << page->objectName().toStdString();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
            ASSERT_EQ(tabs->currentWidget(), page)
                << page->objectName().toStdString() << " at " << bar->tabRect(index).x() << ","
                << bar->tabRect(index).y() << " of " << bar->width() << "x" << bar->height();
            return;
        }
    FAIL() << "no tab for the page";
}

// Double-click on the node of the object in the main window's tree.
void doubleClickNode(Tmainform &form, const QObject *object)
{
    const QModelIndex index = form.tvAll->registerModel()->indexOf(object);
    ASSERT_TRUE(index.isValid());
    form.tvAll->scrollTo(index);
    const QRect rect = form.tvAll->visualRect(index);
    QTest::mouseDClick(form.tvAll->viewport(), Qt::LeftButton, {}, rect.center());
}

// The horse as a fresh object of the core, from the stored form of the window's horse:
// nothing of a window in it.
std::unique_ptr<THest> coreCopy(const THest &shown)
{
    registerHorseClasses();
    auto copy = std::make_unique<THest>();
    ReadComponentFromText(*copy, WriteComponentToText(shown), QStringLiteral("horse"));
    return copy;
}

// The feeds of the list in the category group of `category` (6 hay, 7/8 concentrates,
// 9 supplements), first by name order of the list.
const TFor *firstOfCategory(const TForListe &list, std::initializer_list<int> categories)
{
    for (int i = 0; i < list.AntallFor(); ++i)
        for (int c : categories)
            if (list.GetFor(i)->Fortype() == c && list.GetFor(i)->Fornavn().indexOf(QLatin1Char(':')) < 0)
                return list.GetFor(i);
    return nullptr;
}

class MainRoad : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        setClock(&m_clock);
        // A new user: no documents folder yet (the data tree stays as the first start made it).
        QDir(TPreferences::UserMyDocumentsFolder()).removeRecursively();
    }
    void TearDown() override { setClock(nullptr); }

    LocaleScope m_locale{QLocale(QLatin1String(GetParam()))};
    FixedClock m_clock{kNow};
    ScriptedMessages m_messages;
};

TEST_P(MainRoad, AWorkingHorsesRationFromTheGuarantyListSurvivesAQuitAndAStart)
{
    const QLocale locale{QString::fromLatin1(GetParam())};
    const QString stableName = QStringLiteral("Stal Noord");
    QString horseName, reportFile;
    struct Chosen {
        QString name;
        double kg;
        double price;
    };
    QList<Chosen> chosen;
    {
        RunningProgram program(locale);
        ASSERT_TRUE(program.ok());
        Tmainform &form = program.main();
        // Off-line by the shipped settings: no probe, no message, the window says so.
        EXPECT_TRUE(shellState().offlineByConfiguration);
        EXPECT_TRUE(m_messages.texts().isEmpty()) << m_messages.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(control<QWidget>(&form, "lblOffline")->isHidden());
        // The start closed its progress window.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("frmProgress")) {
                EXPECT_FALSE(w->isVisible());
            }
        }
        // The requirement list the start loaded.
        ASSERT_GT(GlobalBehovsListe().AntallBehovsobjekter(), 18);

        // New stable, from the tool bar; it takes the guaranty list's feeds, hays included.
        QTest::mouseClick(control<QToolButton>(&form, "btnNewStable"), Qt::LeftButton);
        ASSERT_EQ(program.reg().Staller().size(), 1);
        TStall *stall = program.reg().Staller().first();
        const TFor *hay = firstOfCategory(*stall->ForListe(), {6});
        const TFor *concentrate = firstOfCategory(*stall->ForListe(), {8, 7});
        const TFor *mineral = firstOfCategory(*stall->ForListe(), {9});
        ASSERT_NE(hay, nullptr);
        ASSERT_NE(concentrate, nullptr);
        ASSERT_NE(mineral, nullptr);

        // Renamed in the tree.
        QAbstractItemModel *tree = form.tvAll->model();
        ASSERT_TRUE(tree->setData(form.tvAll->registerModel()->indexOf(stall), stableName, Qt::EditRole));
        EXPECT_EQ(program.reg().LeverStallNode(stableName), stall);

        // New horse, opened from the tree.
        form.tvAll->selectObject(stall);
        QTest::mouseClick(control<QToolButton>(&form, "btnNewHorse"), Qt::LeftButton);
        ASSERT_EQ(stall->Hester().size(), 1);
        THest *horse = stall->Hester().first();
        horseName = horse->Navn();
        form.tvAll->expandAll();
        doubleClickNode(form, horse);
        QMdiSubWindow *sub = form.mdiArea()->activeSubWindow();
        ASSERT_NE(sub, nullptr);
        QWidget *window = sub->widget();

        // An adult working horse of a breed, eight years old.
        auto *category = control<QWidget>(window, "rgHestetype");
        QList<QRadioButton *> categories = category->findChildren<QRadioButton *>();
        ASSERT_GT(categories.size(), int(TDyreKategori::Trening));
        categories[int(TDyreKategori::Trening)]->click();
        auto *breed = control<QComboBox>(window, "cbbreed");
        ASSERT_GT(breed->count(), 1);
        breed->setFocus();
        QTest::keyClick(breed, Qt::Key_Down);
        auto *age = control<QSpinBox>(window, "pfAlder");
        age->setFocus();
        age->selectAll();
        QTest::keyClicks(age, QStringLiteral("8"));
        QTest::keyClick(age, Qt::Key_Return);
        categories[int(TDyreKategori::Trening)]->setFocus();

        // A new horse shows its other pages once the user has been to its weights page, as
        // the new-horse hint says.
        clickTab(control<QWidget>(window, "tsVekt"));

        // The requirement page: every nutrient the list defines for the category is there,
        // and the figures are the core's for the same horse.
        clickTab(control<QWidget>(window, "tsRequirements"));
        EXPECT_EQ(horse->property("Kategori").value<TDyreKategori>(), TDyreKategori::Trening);
        EXPECT_FALSE(horse->RaseNavn().isEmpty());
        std::unique_ptr<THest> core = coreCopy(*horse);
        core->Beregnbehov();
        const int kategori = int(TDyreKategori::Trening);
        int defined = 0;
        for (int i = 0; i < GlobalBehovsListe().AntallBehovsobjekter(); ++i) {
            const TBehovsobj *need = GlobalBehovsListe().GetBehov(i);
            if (need->Uttrykk(kategori).trimmed().isEmpty() || need->NutrientNo < 0)
                continue;
            ++defined;
            // The main nutrients' requirement; the others' (potassium, chlorine, sulphur) as
            // the list gives them.
            const auto *shown = need->NutrientNo < 24 ? horse->Behov : horse->NRC;
            const auto *computed = need->NutrientNo < 24 ? core->Behov : core->NRC;
            EXPECT_GT(shown->GetAnalyse(need->NutrientNo), 0.0) << "nutrient " << need->NutrientNo;
            EXPECT_DOUBLE_EQ(shown->GetAnalyse(need->NutrientNo), computed->GetAnalyse(need->NutrientNo))
                << "nutrient " << need->NutrientNo;
        }
        EXPECT_GT(defined, 18);

        // A hay, a concentrate and a mineral supplement from the stable's list, which came
        // from the guaranty list.
        clickTab(control<QWidget>(window, "tsFeedsAndfeeding"));
        clickTab(control<QWidget>(window, "tsSelectFeeds"));
        auto *feeds = control<QTreeWidget>(window, "tvFeeds");
        for (const TFor *feed : {hay, concentrate, mineral}) {
            const QList<QTreeWidgetItem *> items =
                feeds->findItems(feed->Fornavn(), Qt::MatchExactly | Qt::MatchRecursive);
            ASSERT_FALSE(items.isEmpty()) << feed->Fornavn().toStdString();
            feeds->scrollToItem(items.first());
            emit feeds->itemDoubleClicked(items.first(), 0);
        }
        QTest::mouseClick(control<QPushButton>(window, "btnForvalgOK"), Qt::LeftButton);
        ASSERT_EQ(horse->ForListe()->AntallFor(), 3);

        // Kilos on the allocation page.
        clickTab(control<QWidget>(window, "tsAllocateFeed"));
        auto *grid = control<QTableView>(window, "otAllocations");
        const double kilos[] = {9.0, 2.0, 0.1};
        for (int row = 0; row < 3; ++row) {
            const TFor *feed = horse->ForListe()->GetFor(row);
            const double kg = feed->Fortype() == 6 ? kilos[0] : feed->Fortype() == 9 ? kilos[2] : kilos[1];
            ASSERT_TRUE(grid->model()->setData(grid->model()->index(row, 1), kg, Qt::EditRole));
        }
        for (int row = 0; row < 3; ++row) {
            const TFor *feed = horse->ForListe()->GetFor(row);
            chosen.append({feed->Fornavn(), feed->TildeltKg(), feed->Pris()});
            EXPECT_GT(feed->TildeltKg(), 0.0);
        }

        // The ration page: the verdicts are those of the core's ration for the same horse.
        clickTab(control<QWidget>(window, "tsForplan"));
        core = coreCopy(*horse);
        core->Beregnbehov();
        core->Beregnresultat();
        for (int n = 0; n < 24; ++n) {
            EXPECT_DOUBLE_EQ(horse->Resultat->GetAnalyse(n), core->Resultat->GetAnalyse(n)) << n;
            EXPECT_DOUBLE_EQ(horse->Balanse->GetAnalyse(n), core->Balanse->GetAnalyse(n)) << n;
        }
        EXPECT_GT(horse->Resultat->GetAnalyse(0), 0.0);
        auto *page = window->findChild<THorseRationPage *>();
        ASSERT_NE(page, nullptr);
        EXPECT_GT(page->vlbGetNutrientInfo->count(), 0);

        // The ration report stored under a description, and printed to a PDF file.
        QTimer::singleShot(0, [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("frmEdit") && w->isVisible()) {
                    auto *text = w->findChild<QLineEdit *>(QStringLiteral("edText"));
                    QTest::keyClicks(text, QStringLiteral("winter"));
                    QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnOK")), Qt::LeftButton);
                }
        });
        const StoredReportResult stored = page->btnStore_RationClick();
        ASSERT_FALSE(stored.path.isEmpty()) << m_messages.texts().join(QLatin1Char('|')).toStdString();
        reportFile = stored.path;
        EXPECT_TRUE(QFileInfo(reportFile).size() > 0);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = QDir::temp().filePath(QStringLiteral("mainroad-%1.pdf").arg(QLatin1String(GetParam())));
        printer.setOutputFileName(pdf);
        ASSERT_TRUE(page->btnPrint_RationClick(&printer, false));
        EXPECT_TRUE(QFile(pdf).open(QIODevice::ReadOnly) && QFile(pdf).size() > 1000);

        // Saved: the horse from its window, the stable with its horses from the File menu.
        QTest::mouseClick(control<QAbstractButton>(window, "btnSave"), Qt::LeftButton);
        form.tvAll->selectObject(stall);
        QAction *saveAll = control<QAction>(&form, "miSaveStableAndHorses");
        ASSERT_TRUE(saveAll->isEnabled());
        saveAll->trigger();
    }

    // Started again: the stable, the horse, its feeds with kilos and prices, the report.
    RunningProgram again(locale);
    ASSERT_TRUE(again.ok());
    TStall *stall = again.reg().LeverStallNode(stableName);
    ASSERT_NE(stall, nullptr);
    THest *horse = again.reg().LeverHesteNode_prStall(stableName, horseName);
    ASSERT_NE(horse, nullptr);
    EXPECT_EQ(horse->property("Kategori").value<TDyreKategori>(), TDyreKategori::Trening);
    ASSERT_EQ(horse->ForListe()->AntallFor(), chosen.size());
    for (const Chosen &c : chosen) {
        const TFor *feed = horse->ForListe()->FinnForNodeFraNavn(c.name);
        ASSERT_NE(feed, nullptr) << c.name.toStdString();
        EXPECT_DOUBLE_EQ(feed->TildeltKg(), c.kg);
        EXPECT_DOUBLE_EQ(feed->Pris(), c.price);
    }
    EXPECT_TRUE(QFileInfo::exists(reportFile));
}

// A newer program on the server: the start shows the new-version notice before the user's
// data loads; "later" goes on with the start as usual.
TEST(MainRoadOnline, ANewerVersionIsNoticedAtStartAndLaterGoesOn)
{
    LocaleScope locale{QLocale(QStringLiteral("nl_NL"))};
    FixedClock clock{kNow};
    setClock(&clock);
    ScriptedMessages messages;
    QDir(TPreferences::UserMyDocumentsFolder()).removeRecursively();
    FakeWebService web;
    UseFakeWebService use{web};
    web.setReply(QStringLiteral("/feedanalysis/getall/"), {200, "<FeedAnalyses/>"});
    web.setReply(QStringLiteral("/res/general/havrionversion.txt"), {200, "*31=9.90*"});
    bool noticeShown = false;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *notice = qobject_cast<TfrmHavrionDownload *>(w); notice && notice->isVisible()) {
                noticeShown = true;
                notice->btnDownloadLater->click();
            }
    });
    watcher.start(10);
    {
        RunningProgram program(QLocale(QStringLiteral("nl_NL")));
        ASSERT_TRUE(program.ok());
        EXPECT_TRUE(shellState().online);
        EXPECT_TRUE(shellState().newVersion);
        EXPECT_TRUE(noticeShown);
        // The start went on: the guaranty list is in the tree.
        EXPECT_FALSE(program.reg().GlobaleForlister().isEmpty());
        EXPECT_FALSE(control<QWidget>(&program.main(), "lblGetNewVersion")->isHidden());
    }
    watcher.stop();
    setClock(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Locales, MainRoad, ::testing::Values("nl_NL", "en_GB", "C"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return QString::fromLatin1(info.param).remove(QLatin1Char('_')).toStdString();
                         });

}  // namespace
}  // namespace havrion::test
