// The main road, walked as a new user walks it, through the program's own start: national
// tables from the locale, the program block (main window creation, splash), the splash's
// Start, the seeded data tree in a fresh user folder, off-line by the shipped server
// settings. New stable, rename, new horse, its requirements, feeds from the guaranty list,
// kilos, the ration, its report stored and printed, save, quit and start again.
// Later window issues add their steps here instead of writing their own fixture.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "e2e/runningprogram.h"
#include "e2e/usablecontrols.h"
#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedlist.h"
#include "foundation/labeltext.h"
#include "foundation/adresser.h"
#include "foundation/analysearray.h"
#include "foundation/clock.h"
#include "foundation/componenttext.h"
#include "foundation/enproobj.h"
#include "foundation/epcalculations.h"
#include "foundation/mailsending.h"
#include "foundation/preferences.h"
#include "foundation/shellstate.h"
#include "foundation/shopmode.h"
#include "foundation/vekt.h"
#include "foundation/windowopening.h"
#include "horses/behovsliste.h"
#include "horses/hest.h"
#include "horses/hestberegning.h"
#include "horses/requirementeditorrules.h"
#include "horses/stall.h"
#include "horses/treatment.h"
#include "horses_xml/breeds.h"
#include "horses_xml/horse.h"
#include "horses_xml/stable.h"
#include "horses_xml/xmlmodelio.h"
#include "platform/knownfolders.h"
#include "register/registertexts.h"
#include "register/modelregister.h"
#include "register/programstart.h"
#include "shell/frmhavriondownload.h"
#include "shell/frmsplash.h"
#include "shell/maintree.h"
#include "shell/mainwindow.h"
#include "shell/programblock.h"
#include "shell/registertreemodel.h"
#include "support/fakewebservice.h"
#include "support/localescope.h"
#include "support/modalanswer.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"
#include "widgets/clicklabel.h"
#include "widgets/mdichildwindow.h"
#include "widgets/radiogroup.h"
#include "widgets/windowmanager.h"
#include "windows/common/frmmail.h"
#include "windows/common/sharedwindows.h"
#include "windows/horse/horserationpage.h"
#include "windows/horse_xml/frmdefinebreed.h"
#include "windows/settings/frmpreferences.h"
#include "windows/shop/frmshopkeeper.h"
#include "windows/shop/frmshopstart.h"
#include "windows/support/windowpages.h"
#include "windows/support/windowworld.h"
#include "windows/welcome/frmwelcome_child.h"
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidgetItemIterator>
#include "support/eventually.h"

namespace havrion::test {
namespace {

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

// In a stable window (either model's): the number of meals typed, the meal table grown to
// it, the first meal's time set, and the focus moved on so that the edits are taken.
bool typeMealTimes(QWidget *window, int count, const QTime &firstMeal)
{
    auto *meals = control<QSpinBox>(window, "nfNoMeals");
    meals->setFocus();
    meals->selectAll();
    QTest::keyClicks(meals, QString::number(count));
    auto *table = control<QTableWidget>(window, "otMealTimes");
    if (table->rowCount() != count) {
        ADD_FAILURE() << "meal table has " << table->rowCount() << " rows";
        return false;
    }
    auto *first = qobject_cast<QTimeEdit *>(table->cellWidget(0, 1));
    if (!first) {
        ADD_FAILURE() << "no time field in the first meal row";
        return false;
    }
    first->setFocus();
    first->setTime(firstMeal);
    control<QLineEdit>(window, "eStallNavn")->setFocus();
    return true;
}

// Double-click on the node of the object in the main window's tree.
void doubleClickNode(Tmainform &form, const QObject *object)
{
    const QModelIndex index = mainTree(&form).registerModel()->indexOf(object);
    ASSERT_TRUE(index.isValid());
    mainTree(&form).scrollTo(index);
    const QRect rect = mainTree(&form).visualRect(index);
    QTest::mouseDClick(mainTree(&form).viewport(), Qt::LeftButton, {}, rect.center());
}

// The horse as a fresh object of the core, from the stored form of the window's horse:
// nothing of a window in it.
std::unique_ptr<THest> coreCopy(const THest &shown)
{
    registerHorseClasses();
    auto copy = std::make_unique<THest>();
    EXPECT_TRUE(ReadComponentFromText(*copy, WriteComponentToText(shown), QStringLiteral("horse")));
    return copy;
}

// The ration the window shows for the horse (result and balance) is the one the core
// computes for a fresh copy of it, and the feeds give energy.
void expectRationAsTheCoreComputesIt(const THest &horse)
{
    std::unique_ptr<THest> core = coreCopy(horse);
    core->Beregnbehov();
    core->Beregnresultat();
    for (int n = 0; n < 24; ++n) {
        EXPECT_DOUBLE_EQ(horse.Resultat()->GetAnalyse(n), core->Resultat()->GetAnalyse(n)) << n;
        EXPECT_DOUBLE_EQ(horse.Balanse()->GetAnalyse(n), core->Balanse()->GetAnalyse(n)) << n;
    }
    EXPECT_GT(horse.Resultat()->GetAnalyse(0), 0.0);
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

// On a horse window's feed pages: the feeds chosen from the stable's list, a double click
// each and OK, then their kilos typed on the allocation page (a hay 9 kg, a supplement
// 0.1 kg, the others 2 kg).
void chooseFeedsWithKilos(QWidget *window, const THest &horse, std::initializer_list<const TFor *> feeds)
{
    clickTab(control<QWidget>(window, "tsFeedsAndfeeding"));
    clickTab(control<QWidget>(window, "tsSelectFeeds"));
    auto *tree = control<QTreeWidget>(window, "tvFeeds");
    for (const TFor *feed : feeds) {
        const QList<QTreeWidgetItem *> items = tree->findItems(feed->Fornavn(), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(items.isEmpty()) << feed->Fornavn().toStdString();
        tree->scrollToItem(items.first());
        emit tree->itemDoubleClicked(items.first(), 0);
    }
    QTest::mouseClick(control<QPushButton>(window, "btnForvalgOK"), Qt::LeftButton);
    ASSERT_EQ(horse.ForListe()->AntallFor(), int(feeds.size()));
    clickTab(control<QWidget>(window, "tsAllocateFeed"));
    auto *grid = control<QTableView>(window, "otAllocations");
    for (int row = 0; row < horse.ForListe()->AntallFor(); ++row) {
        const TFor *feed = horse.ForListe()->GetFor(row);
        const double kg = feed->Fortype() == 6 ? 9.0 : feed->Fortype() == 9 ? 0.1 : 2.0;
        ASSERT_TRUE(grid->model()->setData(grid->model()->index(row, 1), kg, Qt::EditRole));
    }
}

// The File menu's XML stable import of `file`, picked in the file dialog: the stable the
// register holds last, or nullptr when it holds none.
TStable *importXmlStable(RunningProgram &program, ScriptedMessages &messages, const QString &file)
{
    messages.fileNames = {file};
    control<QAction>(&program.main(), "miImportXmlStable")->trigger();
    return program.reg().XmlStables().isEmpty() ? nullptr : program.reg().XmlStables().last();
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
    QString horseName, reportFile, pdf;
    double weighed = 0;
    struct Chosen {
        QString name;
        double kg;
        double price;
        QStringList meals;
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
        // A first start: the welcome window greets the new user.
        ASSERT_NE(form.welcomeWindow(), nullptr);
        EXPECT_TRUE(form.welcomeWindow()->isVisible());
        // The start closed its progress window.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("frmProgress")) {
                EXPECT_FALSE(w->isVisible());
            }
        }
        // The requirement list the start loaded.
        ASSERT_GT(GlobalBehovsListe().AntallBehovsobjekter(), 18);

        // New stable, from the welcome window; its window opens, and it takes the guaranty
        // list's feeds, hays included.
        click(form.welcomeWindow(), "btnNewStable");
        ASSERT_EQ(program.reg().Staller().size(), 1);
        TStall *stall = program.reg().Staller().first();
        ASSERT_NE(form.mdiArea()->activeSubWindow(), nullptr);
        EXPECT_EQ(form.mdiArea()->activeSubWindow()->widget()->objectName(), QStringLiteral("frmStallChild"));
        EXPECT_TRUE(stall->frmStallChildAktiv());
        const TFor *hay = firstOfCategory(*stall->ForListe(), {6});
        const TFor *concentrate = firstOfCategory(*stall->ForListe(), {8, 7});
        const TFor *mineral = firstOfCategory(*stall->ForListe(), {9});
        ASSERT_NE(hay, nullptr);
        ASSERT_NE(concentrate, nullptr);
        ASSERT_NE(mineral, nullptr);

        // Renamed in the tree.
        QAbstractItemModel *tree = mainTree(&form).model();
        ASSERT_TRUE(tree->setData(mainTree(&form).registerModel()->indexOf(stall), stableName, Qt::EditRole));
        EXPECT_EQ(program.reg().LeverStallNode(stableName), stall);

        // New horse, opened from the tree.
        THest *horse = program.newHorse(*stall);
        ASSERT_NE(horse, nullptr);
        horseName = horse->Navn();
        mainTree(&form).expandAll();
        doubleClickNode(form, horse);
        QMdiSubWindow *sub = form.mdiArea()->activeSubWindow();
        ASSERT_NE(sub, nullptr);
        QWidget *window = sub->widget();
        ASSERT_EQ(window->objectName(), QStringLiteral("frmHorseInfo"));
        sub->showMaximized();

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
        // the new-horse hint says. Today's weight is typed there: the editor opens on the
        // weight of a new weighing, Return stores it.
        clickTab(control<QWidget>(window, "tsVekt"));
        QTest::mouseClick(control<QPushButton>(window, "btnAddVekt"), Qt::LeftButton);
        QApplication::processEvents();
        auto *weightEditor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_NE(weightEditor, nullptr);
        ASSERT_EQ(weightEditor->objectName(), QStringLiteral("otWeightkgField"));
        weightEditor->selectAll();
        weighed = 545;
        QTest::keyClicks(weightEditor, QStringLiteral("545"));
        QTest::keyClick(weightEditor, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(horse->Vekt(), weighed);
        EXPECT_EQ(horse->VektListe()->GetLast()->date(), kNow.date());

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
            if (need->Uttrykk(kategori).trimmed().isEmpty() || need->NutrientNo() < 0)
                continue;
            ++defined;
            // The main nutrients' requirement; the others' (potassium, chlorine, sulphur) as
            // the list gives them.
            const auto *shown = need->NutrientNo() < 24 ? horse->Behov() : horse->NRC();
            const auto *computed = need->NutrientNo() < 24 ? core->Behov() : core->NRC();
            EXPECT_GT(shown->GetAnalyse(need->NutrientNo()), 0.0) << "nutrient " << need->NutrientNo();
            EXPECT_DOUBLE_EQ(shown->GetAnalyse(need->NutrientNo()), computed->GetAnalyse(need->NutrientNo()))
                << "nutrient " << need->NutrientNo();
        }
        EXPECT_GT(defined, 18);

        // A hay, a concentrate and a mineral supplement from the stable's list, which came
        // from the guaranty list, with their kilos.
        ASSERT_NO_FATAL_FAILURE(chooseFeedsWithKilos(window, *horse, {hay, concentrate, mineral}));

        // The meal sheet: each feed's kilos split evenly over the stable's meals.
        clickTab(control<QWidget>(window, "tsMealSheet"));
        EXPECT_EQ(horse->HestNoMeals(), stall->StallNoMeals());
        auto *meals = control<QTableView>(window, "otMealSheet");
        ASSERT_EQ(meals->model()->rowCount(), 3);
        ASSERT_EQ(meals->model()->columnCount(), horse->HestNoMeals());
        for (int row = 0; row < 3; ++row) {
            meals->setCurrentIndex(meals->model()->index(row, 0));
            QTest::mouseClick(control<QPushButton>(window, "btnFordelLikt"), Qt::LeftButton);
        }
        for (int row = 0; row < 3; ++row) {
            const TFor *feed = horse->ForListe()->GetFor(row);
            EXPECT_GT(feed->TildeltKg(), 0.0);
            EXPECT_NEAR(feed->Ufordelt(), 0.0, 1e-9) << feed->Fornavn().toStdString();
            EXPECT_EQ(feed->Fordeling().size(), horse->HestNoMeals());
            chosen.append({feed->Fornavn(), feed->TildeltKg(), feed->Pris(), feed->Fordeling()});
        }

        // The ration page: the verdicts are those of the core's ration for the same horse.
        clickTab(control<QWidget>(window, "tsForplan"));
        expectRationAsTheCoreComputesIt(*horse);
        auto *page = window->findChild<THorseRationPage *>();
        ASSERT_NE(page, nullptr);
        EXPECT_GT(control<QListWidget>(page, "vlbGetNutrientInfo")->count(), 0);

        // The ration report stored under a description, and printed to a PDF file.
        QTimer::singleShot(0, [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("frmEdit") && w->isVisible()) {
                    auto *text = w->findChild<QLineEdit *>(QStringLiteral("edText"));
                    QTest::keyClicks(text, QStringLiteral("winter"));
                    QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnOK")), Qt::LeftButton);
                }
        });
        const Result<StoredReport> stored = page->btnStore_RationClick();
        ASSERT_TRUE(stored.ok()) << stored.error().toStdString();
        ASSERT_FALSE(stored->cancelled()) << m_messages.texts().join(QLatin1Char('|')).toStdString();
        reportFile = stored->path;
        EXPECT_TRUE(QFileInfo(reportFile).size() > 0);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        pdf = QDir::temp().filePath(QStringLiteral("mainroad-%1.pdf").arg(QLatin1String(GetParam())));
        QFile::remove(pdf);
        printer.setOutputFileName(pdf);
        ASSERT_TRUE(page->btnPrint_RationClick(&printer, false));
        EXPECT_TRUE(QFile(pdf).open(QIODevice::ReadOnly) && QFile(pdf).size() > 1000);

        // Mailed: the mail window takes the written ration report, and the transport gets it.
        QList<MailMessage> sent;
        SetMailTransport([&sent](const MailMessage &m) {
            sent.append(m);
            return Outcome();
        });
        QTest::mouseClick(control<QPushButton>(page, "btnEmail_Ration"), Qt::LeftButton);
        TfrmMail &mail = frmMail();
        EXPECT_TRUE(mail.isVisible());
        ASSERT_EQ(mail.composer().LAttachMentListe.size(), 1);
        const QString attached = mail.composer().LAttachMentListe.first();
        click(&mail, "btnExecute");
        SetMailTransport({});
        ASSERT_EQ(sent.size(), 1);
        ASSERT_EQ(sent.first().Attachments.size(), 1);
        EXPECT_GT(QFileInfo(attached).size(), 0);
        const QString mailed = QString::fromUtf8(test::readFileBytes(sent.first().Attachments.first()));
        EXPECT_TRUE(mailed.contains(horseName)) << mailed.left(300).toStdString();
        EXPECT_TRUE(mailed.contains(chosen.first().name)) << mailed.left(300).toStdString();
        RemoveTemporaryMailFiles();

        // Closed from the File menu: it asks about the unsaved horse in its open window and
        // the unsaved stable, and Yes saves both.
        m_messages.records.clear();
        m_messages.answers = {UserMessages::Answer::Yes, UserMessages::Answer::Yes};
        control<QAction>(&form, "FileExitItem")->trigger();
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(m_messages.texts(QStringLiteral("question")),
                  (QStringList{CloseQuestionText(horseName), CloseQuestionText(stableName)}));
        EXPECT_TRUE(QFileInfo::exists(stall->StallFilPath()));
        EXPECT_TRUE(QFileInfo::exists(horse->Hestedir() + horse->HorseObjectFilename()));
    }

    // Started again: the stable, the horse with today's weight, its feeds with kilos, prices
    // and meals, the stored report and the printed one.
    RunningProgram again(locale);
    ASSERT_TRUE(again.ok());
    TStall *stall = again.reg().LeverStallNode(stableName);
    ASSERT_NE(stall, nullptr);
    THest *horse = again.reg().LeverHesteNode_prStall(stableName, horseName);
    ASSERT_NE(horse, nullptr);
    EXPECT_EQ(horse->property("Kategori").value<TDyreKategori>(), TDyreKategori::Trening);
    ASSERT_NE(horse->VektListe()->GetLast(), nullptr);
    EXPECT_EQ(horse->VektListe()->GetLast()->date(), kNow.date());
    EXPECT_EQ(horse->VektListe()->GetLast()->Vekt(), weighed);
    ASSERT_EQ(horse->ForListe()->AntallFor(), chosen.size());
    for (const Chosen &c : chosen) {
        const TFor *feed = horse->ForListe()->FinnForNodeFraNavn(c.name);
        ASSERT_NE(feed, nullptr) << c.name.toStdString();
        EXPECT_DOUBLE_EQ(feed->TildeltKg(), c.kg);
        EXPECT_DOUBLE_EQ(feed->Pris(), c.price);
        EXPECT_EQ(feed->Fordeling(), c.meals) << c.name.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(reportFile));
    EXPECT_TRUE(QFileInfo::exists(pdf));
    // Nothing left to ask about: the saved objects are as their files hold them.
    m_messages.records.clear();
    control<QAction>(&again.main(), "FileExitItem")->trigger();
    EXPECT_TRUE(m_messages.texts(QStringLiteral("question")).isEmpty())
        << m_messages.texts().join(QLatin1Char('|')).toStdString();
}

// A first start with the program's server answering from 127.0.0.1; a watcher looks at the
// top-level windows every 10 ms while the start runs.
class MainRoadOnline : public ::testing::Test {
protected:
    void SetUp() override
    {
        setClock(&clock);
        QDir(TPreferences::UserMyDocumentsFolder()).removeRecursively();
        QObject::connect(&watcher, &QTimer::timeout, [this] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (look)
                    look(w);
        });
        watcher.start(10);
    }
    void TearDown() override
    {
        watcher.stop();
        setClock(nullptr);
    }

    LocaleScope locale{QLocale(QStringLiteral("nl_NL"))};
    FixedClock clock{kNow};
    ScriptedMessages messages;
    FakeWebService web;
    UseFakeWebService use{web};
    std::function<void(QWidget *)> look;
    QTimer watcher;
};

// A slow server at start: while the start waits for it, the start picture is on screen,
// not kept on top of the start's own questions, and it is gone when the splash is there.
TEST_F(MainRoadOnline, WhileTheStartWaitsForASlowServerItsPictureIsOnScreen)
{
    web.setReply(QStringLiteral("/feedanalysis/getall/"), {200, "<FeedAnalyses/>", 800});
    bool pictureShown = false;
    bool keptOnTop = false;
    look = [&](QWidget *w) {
        if (w->objectName() == QLatin1String("frmStartPicture") && w->isVisible()) {
            pictureShown = true;
            keptOnTop = keptOnTop || w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        }
    };
    {
        RunningProgram program(QLocale(QStringLiteral("nl_NL")));
        ASSERT_TRUE(program.ok());
        EXPECT_TRUE(pictureShown);
        EXPECT_FALSE(keptOnTop);
        for (QWidget *w : QApplication::topLevelWidgets())
            EXPECT_NE(w->objectName(), QLatin1String("frmStartPicture"));
    }
}

// The tree's popup menu is not made by the start, which never shows it: the first right
// click on a node makes it, and it pops up there with every item it had when it was made
// with the tree.
TEST(MainRoadStartLeavesUnshown, TheTreesPopupMenuIsMadeAtTheFirstRightClick)
{
    FreshRun run;
    RunningProgram program(QLocale(QStringLiteral("nl_NL")));
    ASSERT_TRUE(program.ok());
    auto *tree = program.main().findChild<MainTree *>(QStringLiteral("tvAll"));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(program.main().findChild<QMenu *>(QStringLiteral("pop_tvAll")), nullptr);

    tree->expandAll();
    QModelIndex node;
    for (QModelIndex i = tree->model()->index(0, 0); i.isValid() && !node.isValid(); i = tree->indexBelow(i))
        if (tree->registerModel()->objectAt(i))
            node = i;
    ASSERT_TRUE(node.isValid()) << "the start's tree holds the guaranty list at least";
    tree->scrollTo(node);
    QStringList shownItems;
    QTimer::singleShot(0, [&] {
        if (auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            EXPECT_EQ(popup->objectName(), QStringLiteral("pop_tvAll"));
            for (QAction *item : popup->actions())
                shownItems << item->objectName();
            popup->close();
        }
    });
    const QPoint at = tree->visualRect(node).center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(tree->viewport(), &click);
    EXPECT_EQ(shownItems, QStringList({QStringLiteral("popShowItem"), QStringLiteral("popSaveItem"),
                                       QStringLiteral("popDeleteItem"), QStringLiteral("popEmailItem"),
                                       QStringLiteral("popCopyHorse"), QStringLiteral("popReadObject"),
                                       QStringLiteral("popDefineBreed")}));
    EXPECT_EQ(tree->popupMenu(), program.main().findChild<QMenu *>(QStringLiteral("pop_tvAll")));
}

// A newer program on the server: the start shows the new-version notice before the user's
// data loads; "later" goes on with the start as usual.
TEST_F(MainRoadOnline, ANewerVersionIsNoticedAtStartAndLaterGoesOn)
{
    web.setReply(QStringLiteral("/feedanalysis/getall/"), {200, "<FeedAnalyses/>"});
    web.setReply(QStringLiteral("/res/general/havrionversion.txt"), {200, "*31=9.90*"});
    bool noticeShown = false;
    look = [&](QWidget *w) {
        if (auto *notice = qobject_cast<TfrmHavrionDownload *>(w); notice && notice->isVisible()) {
            noticeShown = true;
            notice->findChild<QPushButton *>(QStringLiteral("btnDownloadLater"))->click();
        }
    };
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
}

INSTANTIATE_TEST_SUITE_P(Locales, MainRoad, ::testing::Values("nl_NL", "en_GB", "C"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return QString::fromLatin1(info.param).remove(QLatin1Char('_')).toStdString();
                         });

// The road's other steps, each walked in the three locales the program meets: the
// numbers it reads and writes must not depend on the user's locale.
class MainRoadSteps : public ::testing::TestWithParam<const char *> {
protected:
    static QLocale locale() { return QLocale(QLatin1String(GetParam())); }
};

INSTANTIATE_TEST_SUITE_P(Locales, MainRoadSteps, ::testing::Values("nl_NL", "en_GB", "C"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             return QString::fromLatin1(info.param).remove(QLatin1Char('_')).toStdString();
                         });

// The tool bar's language box shows the language the program started in; a locale whose
// own abbreviation the box does not hold shows the box's entry of its language (the C
// locale reads the English tables).
TEST_P(MainRoadSteps, TheLanguageBoxShowsTheLanguageOfTheStart)
{
    FreshRun run(locale());
    RunningProgram program(locale());
    ASSERT_TRUE(program.ok());
    const QString expected =
        QLatin1String(GetParam()) == QLatin1String("nl_NL") ? QStringLiteral("NLD") : QStringLiteral("ENG");
    EXPECT_EQ(control<QComboBox>(&program.main(), "cbLanguage")->currentText(), expected);
}

// The treatment report a horse window shows lies in the temporary folder only while the
// program runs: the quit removes it.
TEST_P(MainRoadSteps, TheShownTreatmentReportIsGoneWhenTheProgramEnds)
{
    FreshRun run(locale());
    QString page;
    {
        RunningProgram program(locale());
        ASSERT_TRUE(program.ok());
        Tmainform &form = program.main();
        control<QAction>(&form, "miOpprettModellhester")->trigger();
        ASSERT_EQ(program.reg().Staller().size(), 1) << run.messages.texts().join(QLatin1Char('|')).toStdString();
        THest *horse = program.reg().Staller().first()->Hester().value(0);
        ASSERT_NE(horse, nullptr);
        mainTree(&form).OpenNode(mainTree(&form).registerModel()->indexOf(horse));
        QWidget *window = form.windowManager().windowOf(*horse);
        ASSERT_NE(window, nullptr) << run.messages.texts().join(QLatin1Char('|')).toStdString();
        // A treatment planned and stored, then the list's report shown.
        clickTab(control<QWidget>(window, "tsTreatments"));
        QTest::mouseClick(control<QAbstractButton>(window, "btnNewTreatment"), Qt::LeftButton);
        QTest::mouseClick(control<QAbstractButton>(window, "btnControlsToTreatment"), Qt::LeftButton);
        ASSERT_TRUE(control<QAbstractButton>(window, "btnReport")->isEnabled());
        QTest::mouseClick(control<QAbstractButton>(window, "btnReport"), Qt::LeftButton);
        page = preferences().TempTreatmentHTMLFile();
        ASSERT_TRUE(QFileInfo(page).isFile());

        // Nothing of the run is kept: every question of the quit is answered No.
        run.messages.answers.assign(8, UserMessages::Answer::No);
        control<QAction>(&form, "FileExitItem")->trigger();
        ASSERT_FALSE(form.isVisible()) << run.messages.texts().join(QLatin1Char('|')).toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(page));
}

// Model horses from their menu: the first time a model stable with one horse of each
// category; with an ordinary stable selected, the six go into that stable, whose list came
// from the guaranty list. The working horse there shows the requirements the core computes
// for it and, with feeds and kilos, its ration; the next start finds both stables' horses.
TEST_P(MainRoadSteps, ModelHorsesAreMadeAndTheWorkingHorseShowsItsRequirementsAndRation)
{
    FreshRun run(locale());
    auto workingHorse = [](const TStall &stall) -> THest * {
        for (THest *h : stall.Hester())
            if (h->Kategori() == TDyreKategori::Trening)
                return h;
        return nullptr;
    };
    QString modelStable, ownStable, horseName;
    {
        RunningProgram program(locale());
        ASSERT_TRUE(program.ok());
        Tmainform &form = program.main();
        control<QAction>(&form, "miOpprettModellhester")->trigger();
        ASSERT_EQ(program.reg().Staller().size(), 1) << run.messages.texts().join(QLatin1Char('|')).toStdString();
        TStall *model = program.reg().Staller().first();
        EXPECT_TRUE(model->ErModellHestStall());
        EXPECT_EQ(model->Hester().size(), 6);
        modelStable = model->stallNavn();

        QTest::mouseClick(control<QToolButton>(&form, "btnNewStable"), Qt::LeftButton);
        ASSERT_EQ(program.reg().Staller().size(), 2);
        TStall *stall = program.reg().Staller().last();
        ownStable = stall->stallNavn();
        mainTree(&form).selectObject(stall);
        control<QAction>(&form, "miOpprettModellhester")->trigger();
        ASSERT_EQ(stall->Hester().size(), 6);
        EXPECT_EQ(model->Hester().size(), 6);
        THest *horse = workingHorse(*stall);
        ASSERT_NE(horse, nullptr);
        horseName = horse->Navn();

        // The tree's double-click step on the horse's node.
        mainTree(&form).OpenNode(mainTree(&form).registerModel()->indexOf(horse));
        QWidget *window = form.windowManager().windowOf(*horse);
        ASSERT_NE(window, nullptr) << run.messages.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(run.messages.texts().isEmpty()) << run.messages.texts().join(QLatin1Char('|')).toStdString();
        clickTab(control<QWidget>(window, "tsVekt"));
        clickTab(control<QWidget>(window, "tsRequirements"));
        std::unique_ptr<THest> core = coreCopy(*horse);
        core->Beregnbehov();
        for (int n = 0; n < 24; ++n)
            EXPECT_DOUBLE_EQ(horse->Behov()->GetAnalyse(n), core->Behov()->GetAnalyse(n)) << n;
        EXPECT_GT(horse->Behov()->GetAnalyse(0), 0.0);
        EXPECT_GT(horse->Behov()->GetAnalyse(2), 0.0);

        const TFor *hay = firstOfCategory(*stall->ForListe(), {6});
        const TFor *concentrate = firstOfCategory(*stall->ForListe(), {8, 7});
        ASSERT_NE(hay, nullptr);
        ASSERT_NE(concentrate, nullptr);
        ASSERT_NO_FATAL_FAILURE(chooseFeedsWithKilos(window, *horse, {hay, concentrate}));
        clickTab(control<QWidget>(window, "tsForplan"));
        expectRationAsTheCoreComputesIt(*horse);
        EXPECT_GT(control<QListWidget>(window, "vlbGetNutrientInfo")->count(), 0);

        QTest::mouseClick(control<QAbstractButton>(window, "btnSave"), Qt::LeftButton);
        mainTree(&form).selectObject(stall);
        control<QAction>(&form, "miSaveStableAndHorses")->trigger();
    }
    RunningProgram again(locale());
    ASSERT_TRUE(again.ok());
    for (const QString &name : {modelStable, ownStable}) {
        TStall *stall = again.reg().LeverStallNode(name);
        ASSERT_NE(stall, nullptr) << name.toStdString();
        EXPECT_EQ(stall->ErModellHestStall(), name == modelStable);
        EXPECT_EQ(stall->Hester().size(), 6);
    }
    THest *horse = again.reg().LeverHesteNode_prStall(ownStable, horseName);
    ASSERT_NE(horse, nullptr);
    EXPECT_EQ(horse->ForListe()->AntallFor(), 2);
}

// Closing with a new stable and the unsaved window of its new horse open: File > Sluiten
// asks for each; Cancel keeps the program open with both, Yes saves both for the next start,
// No drops them. The find window then finds the saved horse by part of its name.
TEST_P(MainRoadSteps, FileSluitenAsksForTheNewStableAndHorseAndTheFindWindowFindsThem)
{
    using Answer = UserMessages::Answer;
    FreshRun run(locale());
    ScriptedMessages &messages = run.messages;
    auto newStableAndHorse = [](const RunningProgram &program) -> std::pair<TStall *, THest *> {
        TStall *stall = program.newStable();
        return {stall, stall ? program.newHorse(*stall) : nullptr};
    };
    auto sluiten = [](Tmainform &form) {
        control<QAction>(&form, "FileExitItem")->trigger();
        return !form.isVisible();
    };
    QString stableName, horseName, droppedStable;
    {
        RunningProgram program(locale());
        ASSERT_TRUE(program.ok());
        Tmainform &form = program.main();
        auto [stall, horse] = newStableAndHorse(program);
        ASSERT_NE(horse, nullptr);
        ASSERT_NE(form.mdiArea()->activeSubWindow(), nullptr);  // the new horse's window
        stableName = stall->stallNavn();
        horseName = horse->Navn();
        messages.answers = {Answer::Cancel};
        EXPECT_FALSE(sluiten(form));
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(program.reg().LeverHesteNode_prStall(stableName, horseName), horse);
        messages.records.clear();
        messages.answers = {Answer::Yes, Answer::Yes};
        EXPECT_TRUE(sluiten(form));
        EXPECT_EQ(messages.texts(QStringLiteral("question")),
                  (QStringList{CloseQuestionText(stableName), CloseQuestionText(horseName)}));
    }
    {
        RunningProgram again(locale());
        ASSERT_TRUE(again.ok());
        ASSERT_NE(again.reg().LeverHesteNode_prStall(stableName, horseName), nullptr);
        auto [stall, horse] = newStableAndHorse(again);
        ASSERT_NE(horse, nullptr);
        droppedStable = stall->stallNavn();
        const QString droppedHorse = horse->Navn();
        messages.records.clear();
        messages.answers = {Answer::No, Answer::No, Answer::No};
        EXPECT_TRUE(sluiten(again.main()));
        // The stable window, in front again once the horse's window is gone, has shown its
        // horses page, which writes its report into the stable's folder: the dropped stable's
        // folder keeps that file, and the close names it once (No: it stays, not named again).
        const QStringList asked = messages.texts(QStringLiteral("question"));
        ASSERT_EQ(asked.size(), 3) << messages.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(asked.mid(0, 2), (QStringList{CloseQuestionText(droppedStable), CloseQuestionText(droppedHorse)}));
        EXPECT_TRUE(asked.at(2).startsWith(registertexts::MappenBlijven)) << asked.at(2).toStdString();
        EXPECT_TRUE(asked.at(2).contains(droppedStable)) << asked.at(2).toStdString();
    }
    RunningProgram third(locale());
    ASSERT_TRUE(third.ok());
    EXPECT_EQ(third.reg().LeverStallNode(droppedStable), nullptr);
    THest *horse = third.reg().LeverHesteNode_prStall(stableName, horseName);
    ASSERT_NE(horse, nullptr);
    // The find button: part of the horse's name and Enter open its window.
    Tmainform &form = third.main();
    QTest::mouseClick(control<QToolButton>(&form, "btnFindHorse"), Qt::LeftButton);
    QMdiSubWindow *sub = form.mdiArea()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    auto *edit = control<QLineEdit>(sub->widget(), "edHorseNameSearch");
    edit->setFocus();
    QTest::keyClicks(edit, horseName.left(4));
    EXPECT_EQ(control<QListWidget>(sub->widget(), "lbFindHorse")->count(), 1);
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_EVENTUALLY(OpenedWindow(*horse) != nullptr);
}

// A newer version known at closing: the preferences file is written before the new-version
// notice shows, and "later" ends the program all the same.
TEST(MainRoadClosing, ThePreferencesAreWrittenBeforeTheNewVersionNotice)
{
    DutchFreshRun run;
    RunningProgram program(QLocale(QStringLiteral("nl_NL")));
    ASSERT_TRUE(program.ok());
    shellState().newVersion = true;
    QFile::remove(TPreferences::PreferenceFileName());
    bool noticeShown = false;
    bool writtenBefore = false;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *notice = qobject_cast<TfrmHavrionDownload *>(w); notice && notice->isVisible()) {
                noticeShown = true;
                writtenBefore = QFileInfo(TPreferences::PreferenceFileName()).isFile();
                notice->findChild<QPushButton *>(QStringLiteral("btnDownloadLater"))->click();
            }
    });
    watcher.start(10);
    control<QAction>(&program.main(), "FileExitItem")->trigger();
    watcher.stop();
    EXPECT_FALSE(program.main().isVisible());
    EXPECT_TRUE(noticeShown);
    EXPECT_TRUE(writtenBefore);
    shellState().newVersion = false;
}

// ---- The stable window on the main road ------------------------------------------------------------

// New stable: its window opens, the owner is typed there and saved, the meal times are set,
// a horse is made from the window, and a later time change reaches the horse whose window
// is open (the stable window then closes with its save question).
TEST_P(MainRoad, TheNewStablesWindowTakesOwnerAndMealTimesAndTheHorseFollows)
{
    const QLocale locale{QString::fromLatin1(GetParam())};
    RunningProgram program(locale);
    ASSERT_TRUE(program.ok());
    Tmainform &form = program.main();
    TStall *stall = program.newStable();
    ASSERT_NE(stall, nullptr);
    QMdiSubWindow *sub = form.mdiArea()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    QWidget *window = sub->widget();
    EXPECT_EQ(window->objectName(), QStringLiteral("frmStallChild"));
    EXPECT_EQ(control<QLineEdit>(window, "eStallNavn")->text(), stall->stallNavn());

    // The owner, typed and saved from the window's menu.
    auto *owner = control<QComboBox>(window, "cbStallEier");
    owner->setFocus();
    owner->lineEdit()->selectAll();
    QTest::keyClicks(owner, QStringLiteral("Eigenaar Noord"));
    control<QAction>(window, "miStableSave")->trigger();
    EXPECT_EQ(stall->StallEier(), QStringLiteral("Eigenaar Noord"));

    // Three meals, the first at 07:00.
    ASSERT_TRUE(typeMealTimes(window, 3, QTime(7, 0)));
    EXPECT_EQ(stall->StallNoMeals(), 3);
    EXPECT_EQ(stall->SFTider().value(0), QStringLiteral("25200"));

    // A horse from the stable window; its window opens.
    QTest::mouseClick(control<QPushButton>(window, "btnNyHest"), Qt::LeftButton);
    ASSERT_EQ(stall->Hester().size(), 1);
    THest *horse = stall->Hester().first();
    EXPECT_TRUE(horse->frmHestChildAktiv());
    EXPECT_EQ(control<QListWidget>(window, "lbHorseNameList")->count(), 1);

    // A new time for the second meal reaches the horse; the stable window closes, saved.
    form.mdiArea()->setActiveSubWindow(sub);
    auto *second = qobject_cast<QTimeEdit *>(control<QTableWidget>(window, "otMealTimes")->cellWidget(1, 1));
    ASSERT_NE(second, nullptr);
    second->setFocus();
    second->setTime(QTime(13, 0));
    m_messages.answers = {UserMessages::Answer::Yes};
    control<QLineEdit>(window, "eStallNavn")->setFocus();
    EXPECT_EQ(horse->HestNoMeals(), 3);
    EXPECT_EQ(horse->HFTider().value(1), QStringLiteral("46800"));
    ASSERT_EVENTUALLY(!stall->frmStallChildAktiv());
    TStall stored;
    EXPECT_TRUE(stored.LoadFromFile(stall->StallFilPath()));
    EXPECT_EQ(stored.StallEier(), QStringLiteral("Eigenaar Noord"));
    EXPECT_EQ(stored.SFTider(), stall->SFTider());
}

// The requirement editor on the main road: the tool bar's requirement button opens it over
// the list the start loaded; a breaking edit is refused with the evaluator's message, a
// good one is saved as the user's own list, which the next start reads, and the shipped
// list comes back from the editor.
TEST(MainRoadRequirements, AnEditedRequirementSurvivesAQuitAndTheShippedListComesBack)
{
    DutchFreshRun run;
    ScriptedMessages &messages = run.messages;
    QFile::remove(UserRequirementListFile());
    const auto editCell = [](QWidget *editor, int row, const QString &text) {
        auto *grid = control<QTableView>(editor, "otUttrykk");
        const QModelIndex cell = grid->model()->index(row, 1);
        grid->setCurrentIndex(cell);
        QTest::keyClick(grid, Qt::Key_F2);
        // The open editor; one closed before may still wait for its deletion.
        QLineEdit *edit = nullptr;
        for (QLineEdit *open : grid->viewport()->findChildren<QLineEdit *>())
            if (open->isVisible())
                edit = open;
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        QCoreApplication::processEvents();  // the grid stores the cell once the key is handled
    };
    const int maintenance = int(TDyreKategori::Vedlikehold);
    QString shipped;
    {
        RunningProgram program(QLocale(QStringLiteral("nl_NL")));
        ASSERT_TRUE(program.ok());
        Tmainform &form = program.main();
        auto *button = control<QToolButton>(&form, "btnBehov");
        ASSERT_TRUE(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QMdiSubWindow *sub = form.mdiArea()->activeSubWindow();
        ASSERT_NE(sub, nullptr);
        QWidget *editor = sub->widget();
        ASSERT_EQ(editor->objectName(), QStringLiteral("frmUttr_Child"));
        shipped = GlobalBehovsListe().GetBehov(0)->Uttrykk(maintenance);
        ASSERT_FALSE(shipped.isEmpty());

        editCell(editor, maintenance, QStringLiteral("bw*"));
        ASSERT_EQ(messages.texts(QStringLiteral("error")).size(), 1)
            << messages.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(messages.texts(QStringLiteral("error")).first().contains(QStringLiteral("Pos = ")));
        EXPECT_EQ(GlobalBehovsListe().GetBehov(0)->Uttrykk(maintenance), shipped);

        editCell(editor, maintenance, QStringLiteral("bw*0.0345"));
        EXPECT_EQ(GlobalBehovsListe().GetBehov(0)->Uttrykk(maintenance), QStringLiteral("bw*0.0345"));
        QTest::mouseClick(control<QPushButton>(editor, "btnSaveList"), Qt::LeftButton);
        EXPECT_TRUE(QFileInfo::exists(UserRequirementListFile()));
    }
    {
        RunningProgram again(QLocale(QStringLiteral("nl_NL")));
        ASSERT_TRUE(again.ok());
        EXPECT_EQ(GlobalBehovsListe().GetBehov(0)->Uttrykk(maintenance), QStringLiteral("bw*0.0345"));
        QAction *item = control<QAction>(&again.main(), "miRequirementEditor");
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
        QMdiSubWindow *sub = again.main().mdiArea()->activeSubWindow();
        ASSERT_NE(sub, nullptr);
        messages.answers.push_back(UserMessages::Answer::Yes);
        QTest::mouseClick(control<QPushButton>(sub->widget(), "btnRestoreList"), Qt::LeftButton);
        EXPECT_EQ(GlobalBehovsListe().GetBehov(0)->Uttrykk(maintenance), shipped);
        EXPECT_FALSE(QFileInfo::exists(UserRequirementListFile()));
    }
}

// A new user's first start shows the welcome window; a stable made from it, a horse, and a
// user energy and protein setting put in force from the preferences dialog: the horse's
// feed list and requirement follow the setting at once, and the setting, the converted
// stable and the "do not show" choice survive a quit and a start. In each locale the user's
// setting is made for the locale's own line of the country list, and the requirement page
// offers it beside the settings it offered before, the one in force among them.
struct WelcomeLocale {
    const char *locale;
    const char *countryLine;  // the user's own line of the country list
    int choicesBefore;        // the requirement page's choices before the user's setting
};

class MainRoadWelcome : public ::testing::TestWithParam<WelcomeLocale> {
protected:
    static QLocale locale() { return QLocale(QLatin1String(GetParam().locale)); }
};

INSTANTIATE_TEST_SUITE_P(Locales, MainRoadWelcome,
                         ::testing::Values(WelcomeLocale{"nl_NL", "31 Netherlands", 1},
                                           WelcomeLocale{"en_GB", "44 United Kingdom", 1},
                                           // Language number 44, the settings of country 1 in force.
                                           WelcomeLocale{"C", "1 Canada, USA", 2}),
                         [](const ::testing::TestParamInfo<WelcomeLocale> &info) {
                             return QString::fromLatin1(info.param.locale).remove(QLatin1Char('_')).toStdString();
                         });

TEST_P(MainRoadWelcome, AFirstStartWelcomesAndAChangedSettingReachesTheHorse)
{
    FreshRun run(locale());
    // A first start seeds the data tree as well: the settings list an earlier run of this
    // test program stored there (with its own "Mijn stal MJ") is not the shipped one.
    QDir(dataFolderPath()).removeRecursively();
    ScriptedMessages &messages = run.messages;
    QString stableName;
    TEnergyUnit newUnit = TEnergyUnit::MJ;
    {
        RunningProgram program(locale());
        ASSERT_TRUE(program.ok());
        Tmainform &form = program.main();
        TfrmWelcome_Child *welcome = form.welcomeWindow();
        ASSERT_NE(welcome, nullptr);
        EXPECT_TRUE(welcome->isVisible());
        EXPECT_FALSE(control<QAction>(&form, "miShowWelcomeWindow")->isEnabled());
        EXPECT_EQ(control<QTabWidget>(welcome, "pcWelcome")->currentWidget()->objectName(),
                  QStringLiteral("tsWelcome"));

        // A new stable from the welcome window; its picker shows it.
        click(welcome, "btnNewStable");
        ASSERT_EQ(program.reg().Staller().size(), 1);
        TStall *stall = program.reg().Staller().first();
        stableName = stall->stallNavn();
        EXPECT_EQ(control<QComboBox>(welcome, "cbStables")->itemText(0), stableName);

        // A horse with a requirement under the setting in force.
        THest *horse = program.newHorse(*stall);
        ASSERT_NE(horse, nullptr);
        // Eight years old and weighed today.
        horse->SetFodselsdato(run.clock.today().addYears(-8));
        horse->VektListe()->Add(run.clock.today(), 500.0);
        horse->Beregnbehov();
        const double energyBefore = horse->Behov()->GetAnalyse(0);
        ASSERT_GT(energyBefore, 0.0);
        const TEnergiRec before = GlobalEPObject()->EnergiRec();
        const QString inForce = GlobalEPObject()->Navn();
        newUnit = before.EnergiEnhet == TEnergyUnit::MJ ? TEnergyUnit::MCal : TEnergyUnit::MJ;

        // The preferences dialog: a user setting of the other unit, stored in the list file...
        control<QAction>(&form, "miEnergyProteinRules")->trigger();
        TfrmPreferences &prefs = form.preferencesDialog();
        ASSERT_TRUE(prefs.isVisible());
        click(&prefs, "btnNy");
        auto *name = control<QLineEdit>(&prefs, "edNavn");
        name->clear();
        QTest::keyClicks(name, QStringLiteral("Mijn stal MJ"));
        auto *country = control<QComboBox>(&prefs, "cbCountry");
        const int ownLine = country->findText(QLatin1String(GetParam().countryLine));
        ASSERT_GE(ownLine, 0);
        country->setCurrentIndex(ownLine);
        control<QComboBox>(&prefs, "cbRequirementCalc")->setCurrentIndex(int(before.EnergiBeregning));
        control<QComboBox>(&prefs, "cbEnergyType")->setCurrentIndex(int(before.EnergiBasis));
        control<QComboBox>(&prefs, "cbEnergyUnit")->setCurrentIndex(int(newUnit));
        click(&prefs, "btnAccept");
        click(&prefs, "btnLagreliste");
        // ...put in force on the requirement page.
        click(&prefs, "btnClose");
        control<QAction>(&form, "miRequirementCalculation")->trigger();
        auto *systems = control<TRadioGroup>(&prefs, "rgEPObjects");
        ASSERT_EQ(systems->count(), GetParam().choicesBefore + 1);
        // The setting in force is selected; the user's own is the list's last.
        ASSERT_GE(systems->itemIndex(), 0);
        EXPECT_TRUE(systems->button(systems->itemIndex())->text().startsWith(inForce + QStringLiteral(": ")));
        const int own = systems->count() - 1;
        ASSERT_NE(systems->itemIndex(), own);
        ASSERT_TRUE(systems->button(own)->text().startsWith(QStringLiteral("Mijn stal MJ: ")));
        messages.answers = {UserMessages::Answer::Yes};
        systems->button(own)->click();
        ASSERT_EQ(GlobalEPObject()->Navn(), QStringLiteral("Mijn stal MJ"));

        // The horse's list follows, and its requirement is the same energy in the new unit.
        EXPECT_EQ(horse->ForListe()->EnergiRecord().EnergiEnhet, newUnit);
        horse->Beregnbehov();
        const double expected = GlobalEPObject()->TranslateEnergy(energyBefore, before.EnergiBasis, before.EnergiEnhet,
                                                                  before.EnergiFaktor);
        EXPECT_NE(horse->Behov()->GetAnalyse(0), energyBefore);
        EXPECT_NEAR(horse->Behov()->GetAnalyse(0), expected, expected * 0.01);

        // The welcome window is not wanted next time.
        control<QCheckBox>(welcome, "cbDoNotShow")->setChecked(true);
        click(welcome, "btnClose");
    }
    {
        RunningProgram again(locale());
        ASSERT_TRUE(again.ok());
        EXPECT_EQ(again.main().welcomeWindow(), nullptr);
        ASSERT_NE(GlobalEPObject(), nullptr);
        EXPECT_EQ(GlobalEPObject()->Navn(), QStringLiteral("Mijn stal MJ"));
        TStall *stall = again.reg().LeverStallNode(stableName);
        ASSERT_NE(stall, nullptr);
        ASSERT_EQ(stall->Hester().size(), 1);
        EXPECT_EQ(stall->Hester().first()->ForListe()->EnergiRecord().EnergiEnhet, newUnit);
    }
}

// ---- Shop mode ----------------------------------------------------------------------------------
// A run with "--shop": the staff set the shop up on the first shop start (a password, never
// stored in clear), the ordinary user's stable stays where it is, a customer describes a
// horse, chooses feeds from the shop stable's list, sets meal times and gets the ration
// mailed when closing the horse's window; the program closes only with the staff's password
// and leaves the shop backup.
namespace shoproad {

const QString kPassword = QStringLiteral("Hooi&Haver-7");

// The shop's dialogs answered as the staff and the customer answer them, whenever one shows.
class ShopPeople : public QObject {
public:
    ShopPeople()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { answer(); });
        m_timer.start(10);
    }
    QString password = kPassword;
    int mealCount = 3;
    QString customerMail = QStringLiteral("jan@example.org");
    QStringList seen;

private:
    void answer()
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || !qobject_cast<QDialog *>(w))
                continue;
            const QString name = w->objectName();
            if (name == QLatin1String("frmShopKeeper")) {
                seen << name;
                auto *shop = w->findChild<QLineEdit *>(QStringLiteral("edShopName"));
                shop->setFocus();
                QTest::keyClicks(shop, QStringLiteral("Ruiterhuis"));
                QTest::keyClick(shop, Qt::Key_Return);
                QTest::keyClicks(w->findChild<QLineEdit *>(QStringLiteral("edShopPassword")), password);
                QTest::keyClicks(w->findChild<QLineEdit *>(QStringLiteral("edShopPasswordRepeat")), password);
                QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnOK")), Qt::LeftButton);
            } else if (name == QLatin1String("PasswordDlg")) {
                // After a wrong password the next try waits: OK is disabled until then.
                auto *ok = w->findChild<QPushButton *>(QStringLiteral("OKBtn"));
                if (!ok->isEnabled())
                    continue;
                seen << name;
                QTest::keyClicks(w->findChild<QLineEdit *>(QStringLiteral("Password")), password);
                QTest::mouseClick(ok, Qt::LeftButton);
            } else if (name == QLatin1String("frmShopMealTimes")) {
                seen << name;
                w->findChild<QSpinBox *>(QStringLiteral("nfNoMealsShop"))->setValue(mealCount);
                QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnContinue")), Qt::LeftButton);
            } else if (name == QLatin1String("frmShopTermination")) {
                seen << name;
                auto *mail = w->findChild<QLineEdit *>(QStringLiteral("edEmailAdress"));
                EXPECT_EQ(mail->text(), customerMail);
                QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnEmail_Ration")), Qt::LeftButton);
                QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnDone")), Qt::LeftButton);
            }
        }
    }
    QTimer m_timer;
};

// Shop mode for one run, as the command line sets it.
struct ShopRun {
    ShopRun() { SetShopMode(ShopModeRequested({QStringLiteral("havrion"), QStringLiteral("--shop")})); }
    ~ShopRun() { SetShopMode(false); }
};

}  // namespace shoproad

TEST_P(MainRoadSteps, ACustomersRationIsMailedAndTheUsersOwnStableIsKept)
{
    using namespace shoproad;
    FreshRun run(locale());
    ScriptedMessages &messages = run.messages;
    QDir(ShopBackupDirectory()).removeRecursively();
    QList<MailMessage> sent;
    SetMailTransport([&sent](const MailMessage &m) {
        sent.append(m);
        return Outcome();
    });

    // An ordinary run first: the user's own stable, saved.
    QString ownStable;
    {
        RunningProgram program(locale());
        ASSERT_TRUE(program.ok());
        EXPECT_FALSE(ShopMode());
        TStall *stall = program.newStable();
        ASSERT_NE(stall, nullptr);
        ownStable = stall->StallFilPath();
        mainTree(&program.main()).selectObject(stall);
        control<QAction>(&program.main(), "miSaveStableAndHorses")->trigger();
        ASSERT_TRUE(QFileInfo::exists(ownStable));
    }
    // (What the ordinary run said is the main road's business.)
    messages.records.clear();

    ShopRun shop;
    ShopPeople people;
    THest *customer = nullptr;
    {
        RunningProgram program(locale());
        ASSERT_TRUE(program.ok());
        Tmainform &form = program.main();
        ASSERT_TRUE(ShopMode());
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
        // The first shop start asked for the set-up; the shop's save folder holds the
        // shop stable only, with the guaranty list's feeds.
        EXPECT_EQ(people.seen, QStringList({QStringLiteral("frmShopKeeper")}));
        const QString prefsFile = TPreferences::PreferenceFileName();
        const QByteArray stored = test::readFileBytes(prefsFile);
        EXPECT_FALSE(stored.isEmpty());
        EXPECT_FALSE(stored.contains(kPassword.toUtf8()));
        EXPECT_TRUE(stored.contains(preferences().ShopPasswordHash().toLatin1()));
        ASSERT_EQ(program.reg().Staller().size(), 1);
        TStall *stall = program.reg().Staller().first();
        EXPECT_EQ(stall->stallNavn(), QStringLiteral("Stal Ruiterhuis"));
        ASSERT_FALSE(program.reg().GlobaleForlister().isEmpty());
        EXPECT_EQ(stall->ForListe()->AntallFor(), program.reg().GlobaleForlister().first()->AntallFor());
        EXPECT_GT(stall->ForListe()->AntallFor(), 3);
        EXPECT_TRUE(QFileInfo::exists(ownStable));
        EXPECT_TRUE(form.windowTitle().startsWith(QStringLiteral("Havrion - Shop")));
        ASSERT_NE(form.frmShopStart(), nullptr);
        EXPECT_TRUE(control<QToolButton>(&form, "btnShopKeeper")->isEnabled());

        // A customer: a fresh horse opens on its shop page.
        stall->SetStallNoMeals(2);
        stall->SetSFTider({QStringLiteral("28800"), QStringLiteral("64800")});
        QTest::mouseClick(control<QPushButton>(form.frmShopStart(), "btnRestart"), Qt::LeftButton);
        ASSERT_EQ(stall->AntallHester(), 1);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
        customer = stall->Hester().first();
        EXPECT_EQ(customer->HFTider(), stall->SFTider());
        QWidget *window = form.windowManager().windowOf(*customer);
        ASSERT_NE(window, nullptr);
        auto *name = control<QLineEdit>(window, "edShopHorseName");
        EXPECT_TRUE(name->isVisible());
        QTest::keyClicks(name, QStringLiteral("Bles"));
        QTest::keyClicks(control<QLineEdit>(window, "edShopHorseOwner"), QStringLiteral("Jan Jansen"));
        QTest::keyClicks(control<QLineEdit>(window, "edOwnEmail"), people.customerMail);
        auto *birth = control<QDateTimeEdit>(window, "dtpShopHorseBirthdate");
        birth->setDate(kNow.date().addYears(-9));
        EXPECT_EQ(name->text(), QStringLiteral("Bles"));
        QTest::mouseClick(control<QPushButton>(window, "btnShopContinue"), Qt::LeftButton);
        // The customer's entries are the horse's (the horse's own page shows them now).
        EXPECT_EQ(customer->Navn(), QStringLiteral("Bles"));
        EXPECT_EQ(customer->EierNavn(), QStringLiteral("Jan Jansen"));

        // Feeds from the shop stable's list.
        const TFor *hay = firstOfCategory(*stall->ForListe(), {6});
        const TFor *concentrate = firstOfCategory(*stall->ForListe(), {8, 7});
        ASSERT_NE(hay, nullptr);
        ASSERT_NE(concentrate, nullptr);
        for (const TFor *feed : {hay, concentrate}) {
            TFor *copy = feed->Autokopier(customer->ForListe());
            copy->SetValgt(true);
            customer->ForListe()->Add(copy);
        }
        // Meal times from the meal page's button; the page's text of them is the horse's.
        auto *mealTimes = control<QPushButton>(window, "btnShopMealTimes");
        ASSERT_NE(mealTimes, nullptr);
        EXPECT_EQ(control<QLabel>(window, "lblShopMealHours")->text(), LabelText(customer->MealHours()).trimmed());
        mealTimes->click();
        EXPECT_EQ(customer->HestNoMeals(), 3);
        EXPECT_EQ(customer->HFTider(), QStringList(3, QStringLiteral("0")));
        EXPECT_TRUE(control<QLabel>(window, "lblShopMealHours")->text().contains(QStringLiteral("3")));

        // Closing the horse's window ends the visit: the ration goes by mail.
        static_cast<MdiChildWindow *>(window)->closeFrame();
        ASSERT_EVENTUALLY(people.seen.contains(QStringLiteral("frmShopTermination")));
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.first().Recipients, QStringList({people.customerMail}));
        EXPECT_TRUE(sent.first().Subject.endsWith(QStringLiteral("Ruiterhuis")));
        ASSERT_FALSE(sent.first().Attachments.isEmpty());
        EXPECT_TRUE(QFileInfo::exists(customer->PathHorseInfoFileName(1)));

        // The staff's wrong password keeps the program open and says so; theirs closes it
        // with a backup.
        messages.records.clear();
        people.password = QStringLiteral("hooi&haver-7");
        form.close();
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(messages.texts(QStringLiteral("warning")),
                  QStringList({QStringLiteral("Het paswoord is niet juist.")}));
        EXPECT_FALSE(QFileInfo::exists(ShopBackupDirectory()));
        people.password = kPassword;
        form.close();
        EXPECT_TRUE(QFileInfo::exists(ShopBackupDirectory() + QStringLiteral("Stal Ruiterhuis.hvs")));
    }
    // The user's own stable is where it was.
    EXPECT_TRUE(QFileInfo::exists(ownStable));
    SetMailTransport({});
    RemoveTemporaryMailFiles();
}

namespace shoproad {

// The commands the shop hides from its customers.
const QStringList kShutInAShop = {QStringLiteral("miMainNewStable"),
                                  QStringLiteral("miMainNewFeedlist"),
                                  QStringLiteral("miNewFeedMix"),
                                  QStringLiteral("miSaveStableAndHorses"),
                                  QStringLiteral("miMainDeleteStable"),
                                  QStringLiteral("miBackupData"),
                                  QStringLiteral("miChangeSaveFolder"),
                                  QStringLiteral("miImportStable"),
                                  QStringLiteral("miImportFeedlist"),
                                  QStringLiteral("miImportXmlStable"),
                                  QStringLiteral("miShowWelcomeWindow"),
                                  QStringLiteral("miCascadeWindows"),
                                  QStringLiteral("btnNewStable"),
                                  QStringLiteral("btnNewHorse"),
                                  QStringLiteral("btnSaveOpenWindowsData"),
                                  QStringLiteral("btnMyPage"),
                                  QStringLiteral("btnBehov"),
                                  QStringLiteral("btnFindHorse"),
                                  QStringLiteral("lblShowWelcomepage")};

// The commands a user can reach in the window now: the visible and enabled actions of its
// visible menus and tool bars (with their buttons' menus), its visible and enabled buttons
// and clickable labels, and every enabled action with a key (a key works without a menu).
// Commands inside `except` (the main window's work area, whose windows are walked on their
// own) are left out.
QStringList reachableCommands(QWidget *window, QWidget *except = nullptr)
{
    const auto outside = [except](QObject *o) {
        for (; o; o = o->parent())
            if (o == except)
                return false;
        return true;
    };
    const auto name = [](QObject *o) {
        return o->objectName().isEmpty() ? QStringLiteral("<%1>").arg(QLatin1String(o->metaObject()->className()))
                                         : o->objectName();
    };
    QStringList found;
    for (QObject *control : UsableControls(window, except, false))
        found << name(control);
    for (QAction *a : window->findChildren<QAction *>())
        if (a->isEnabled() && !a->shortcut().isEmpty() && outside(a) && !found.contains(name(a)))
            found << name(a) + QStringLiteral(" (") + a->shortcut().toString() + QLatin1Char(')');
    found.removeDuplicates();
    found.sort();
    return found;
}

}  // namespace shoproad

// A customer in the shop reaches the shop's commands only: no stable, horse or file command,
// no Configurations, Mail, Window or Model horses menu, no welcome window (with its new
// stable), no save of the open windows and no My page, no keys of those, and no file
// dialog. Every command of the main window and of its windows is walked.
TEST(MainRoadShop, ACustomerReachesOnlyTheShopsCommands)
{
    using namespace shoproad;
    DutchFreshRun run;
    ScriptedMessages &messages = run.messages;
    ShopRun shop;
    ShopPeople people;
    RunningProgram program(QLocale(QStringLiteral("nl_NL")));
    ASSERT_TRUE(program.ok());
    Tmainform &form = program.main();
    ASSERT_NE(form.frmShopStart(), nullptr);
    EXPECT_FALSE(ShopStaffPresent());

    // The main window: closing (with the staff's password), the help pages and the staff's button.
    EXPECT_EQ(reachableCommands(&form, form.mdiArea()),
              QStringList({QStringLiteral("FileExitItem"), QStringLiteral("btnClose"), QStringLiteral("btnShopKeeper"),
                           QStringLiteral("btnStartHelp"), QStringLiteral("miAbout"), QStringLiteral("miDigestion"),
                           QStringLiteral("miNorms"), QStringLiteral("miStartInformation")}));
    // The hidden commands are shut too: a trigger or a key from anywhere does nothing.
    for (const QString &hidden : kShutInAShop) {
        QObject *command = form.findChild<QObject *>(hidden);
        ASSERT_NE(command, nullptr) << hidden.toStdString();
        if (auto *action = qobject_cast<QAction *>(command))
            EXPECT_FALSE(action->isEnabled()) << hidden.toStdString();
        else
            EXPECT_FALSE(static_cast<QWidget *>(command)->isEnabled()) << hidden.toStdString();
    }
    EXPECT_EQ(form.ShowWelcomeWindow(), nullptr);
    EXPECT_FALSE(control<QWidget>(&form, "grbNavigate")->isVisible());
    const int stables = program.reg().Staller().size();
    control<QAction>(&form, "miMainNewStable")->trigger();
    EXPECT_EQ(program.reg().Staller().size(), stables);

    // The customer start window, and the customer's horse window it opens.
    const auto windowCommands = [&form] {
        QStringList all;
        for (QMdiSubWindow *sub : form.mdiArea()->subWindowList())
            if (sub->isVisible() && !sub->isMinimized())
                all << reachableCommands(sub->widget());
        return all;
    };
    EXPECT_EQ(windowCommands(), QStringList({QStringLiteral("btnRestart"), QStringLiteral("btnShopHelp")}));
    QTest::mouseClick(control<QPushButton>(form.frmShopStart(), "btnRestart"), Qt::LeftButton);
    const QStringList customer = windowCommands();
    EXPECT_FALSE(customer.isEmpty());
    for (const QString &command : customer)
        EXPECT_FALSE(kShutInAShop.contains(command)) << command.toStdString();
    // Whatever the customer's window offers, no file dialog opens for the customer.
    EXPECT_FALSE(FileDialogAllowed());
    // And the main window is still the shop's.
    EXPECT_FALSE(reachableCommands(&form, form.mdiArea()).contains(QStringLiteral("btnMyPage")));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();

    // The staff's way in and out: with the password the set-up opens (file dialogs allowed),
    // its OK gives the shop back to the customers.
    control<QToolButton>(&form, "btnShopKeeper")->click();
    EXPECT_TRUE(ShopStaffPresent());
    form.frmShopKeeper().btnOKClick();
    EXPECT_FALSE(ShopStaffPresent());
}

// A feed list kept under another energy and protein setting stays out of the tree at the
// start and on disk in the feeds folder, where the import's file dialog opens. Imported from
// there, it is converted to the setting in force and written over its own file, and the next
// start reads it into the tree.
TEST(MainRoadFeedListImport, AListOfAnotherSettingInTheFeedsFolderIsImportedOverItsOwnFile)
{
    DutchFreshRun run;
    ScriptedMessages &messages = run.messages;
    const QString name = QStringLiteral("Buitenland");
    QString file;
    QString inForce;
    {
        RunningProgram program(QLocale(QStringLiteral("nl_NL")));
        ASSERT_TRUE(program.ok());
        ASSERT_NE(GlobalEPObject(), nullptr);
        inForce = GlobalEPObject()->GenerateEPString();
        TForListe list;
        list.SetForlisteNavn(name);
        list.Add(makeWorldFeed(kWorldFeeds[0]));
        file = list.GenerateDefaultFileName();
        ASSERT_TRUE(list.writeToFile(file));
        QByteArray text = readFileBytes(file);
        const qsizetype at = text.indexOf("EPString = '");
        ASSERT_GE(at, 0);
        text.replace(at, text.indexOf('\r', at) - at, "EPString = 'NRC2007_DE_MJ_1.00_CP'");
        ASSERT_TRUE(writeFileBytes(file, text));
        ASSERT_FALSE(EPStringsAreIdentical(QStringLiteral("NRC2007_DE_MJ_1.00_CP"), inForce));
        control<QAction>(&program.main(), "FileExitItem")->trigger();
    }
    {
        RunningProgram program(QLocale(QStringLiteral("nl_NL")));
        ASSERT_TRUE(program.ok());
        EXPECT_EQ(program.reg().LeverForlisteNode(name), nullptr);
        messages.records.clear();
        messages.fileNames = {file};
        control<QAction>(&program.main(), "miImportFeedlist")->trigger();
        EXPECT_EQ(messages.records.front().kind, QStringLiteral("open"));
        EXPECT_EQ(QDir(messages.records.front().folder).absolutePath(), QFileInfo(file).absolutePath());
        EXPECT_TRUE(messages.texts(QStringLiteral("error")).isEmpty())
            << messages.texts(QStringLiteral("error")).join(QLatin1Char('|')).toStdString();
        auto *imported = qobject_cast<TForListe *>(program.reg().LeverForlisteNode(name));
        ASSERT_NE(imported, nullptr);
        EXPECT_EQ(imported->ForListeFilNavn(), file);
        EXPECT_TRUE(readFileBytes(file).contains(QStringLiteral("EPString = '%1'").arg(inForce).toUtf8()));
        control<QAction>(&program.main(), "FileExitItem")->trigger();
    }
    RunningProgram again(QLocale(QStringLiteral("nl_NL")));
    ASSERT_TRUE(again.ok());
    auto *read = qobject_cast<TForListe *>(again.reg().LeverForlisteNode(name));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->AntallFor(), 1);
}

// A new mix list from the File menu opens the feed-mixing window; hay and a concentrate of
// the guaranty list are mixed, rescaled to a total, and the mix is saved as a mix list,
// which the next start shows in the tree and opens again in the mixing window.
TEST(MainRoadFeedMix, ANewMixListIsMixedSavedAndThereAfterAStart)
{
    DutchFreshRun run;
    ScriptedMessages &messages = run.messages;
    const QString mixName = QStringLiteral("Mix_Mijn mix");
    {
        RunningProgram program(QLocale(QStringLiteral("nl_NL")));
        ASSERT_TRUE(program.ok());
        Tmainform &form = program.main();
        form.resize(1366, 768);
        form.show();
        messages.inputs.push_back(QStringLiteral("Mijn mix"));
        ASSERT_TRUE(control<QAction>(&form, "miNewFeedMix")->isEnabled());
        control<QAction>(&form, "miNewFeedMix")->trigger();
        auto *list = qobject_cast<TForListe *>(program.reg().LeverForlisteNode(QStringLiteral("Mijn mix")));
        ASSERT_NE(list, nullptr);
        QWidget *window = form.windowManager().windowOf(*list, WindowKind::FeedMix);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->objectName(), QStringLiteral("TfrmFeedCalc_Child"));
        EXPECT_FALSE(messages.texts(QStringLiteral("information")).contains(QStringLiteral("Nog niet beschikbaar")));

        // The feeds come from the first other list of the tree.
        auto *source = control<QComboBox>(window, "cbMixFeedlist");
        ASSERT_GT(source->count(), 1);
        const int other = source->currentText() == QStringLiteral("Mijn mix") ? (source->currentIndex() == 0 ? 1 : 0)
                                                                              : source->currentIndex();
        source->setCurrentIndex(other);
        auto *from = qobject_cast<TForListe *>(program.reg().LeverForlisteNode(source->currentText()));
        ASSERT_NE(from, nullptr);
        const TFor *hay = firstOfCategory(*from, {6, 1, 2});
        const TFor *concentrate = firstOfCategory(*from, {7, 8, 3});
        ASSERT_NE(hay, nullptr);
        ASSERT_NE(concentrate, nullptr);
        auto *tree = control<QTreeWidget>(window, "tvFeeds");
        for (const TFor *feed : {hay, concentrate}) {
            QTreeWidgetItem *node = nullptr;
            for (QTreeWidgetItem *item : tree->findItems(feed->Fornavn(), Qt::MatchExactly | Qt::MatchRecursive))
                if (item->childCount() == 0)
                    node = item;
            ASSERT_NE(node, nullptr) << feed->Fornavn().toStdString();
            tree->scrollToItem(node);
            ASSERT_TRUE(tree->isVisible());
            ASSERT_TRUE(tree->visualItemRect(node).isValid()) << feed->Fornavn().toStdString();
            // A click, then the second click of the double-click.
            const QPoint at = tree->visualItemRect(node).center();
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
        }
        ASSERT_EQ(control<QListWidget>(window, "lbMixFor")->count(), 2);
        QTest::mouseClick(control<QPushButton>(window, "btnFeedsOK"), Qt::LeftButton);
        auto *grid = control<QTableView>(window, "otFeedMix");
        ASSERT_EQ(grid->model()->rowCount(), 2);
        grid->model()->setData(grid->model()->index(0, 3), QStringLiteral("2"));
        grid->model()->setData(grid->model()->index(1, 3), QStringLiteral("3"));
        auto *total = control<QLineEdit>(window, "nfTotalMengde");
        total->setFocus();
        total->selectAll();
        QTest::keyClicks(total, QStringLiteral("10"));
        QTest::keyClick(total, Qt::Key_Return);
        EXPECT_EQ(grid->model()->index(0, 3).data().toString(), QStringLiteral("4,00"));
        EXPECT_EQ(grid->model()->index(1, 3).data().toString(), QStringLiteral("6,00"));

        clickTab(control<QWidget>(window, "tsSaveMix"));
        EXPECT_EQ(control<QLineEdit>(window, "edFeedMixListName")->text(), mixName);
        QTest::mouseClick(control<QPushButton>(window, "btnSaveList"), Qt::LeftButton);
        EXPECT_TRUE(messages.texts(QStringLiteral("error")).isEmpty())
            << messages.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(QFileInfo::exists(preferences().FeedsDirectory() + mixName + QStringLiteral(".mix")));
    }
    {
        RunningProgram again(QLocale(QStringLiteral("nl_NL")));
        ASSERT_TRUE(again.ok());
        Tmainform &form = again.main();
        form.resize(1366, 768);
        form.show();
        auto *mix = qobject_cast<TForListe *>(again.reg().LeverForlisteNode(mixName));
        ASSERT_NE(mix, nullptr);
        EXPECT_EQ(mix->ForListeType(), ForListeTyp::MixForliste);
        ASSERT_EQ(mix->Count(), 2);
        EXPECT_DOUBLE_EQ(mix->KiloFormiddelTotalt(), 10.0);
        const QModelIndex node = mainTree(&form).registerModel()->indexOf(mix);
        mainTree(&form).scrollTo(node);
        QTest::mouseClick(mainTree(&form).viewport(), Qt::LeftButton, {}, mainTree(&form).visualRect(node).center());
        doubleClickNode(form, mix);
        QWidget *window = form.windowManager().windowOf(*mix, WindowKind::FeedMix);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(control<QListWidget>(window, "lbMixFor")->count(), 2);
        EXPECT_TRUE(control<QTabWidget>(window, "pcForm")->isTabVisible(2));
    }
}

// The stable's feed list takes a new feed made from a template of the list, then a new hay
// price on its prices page; the price reaches the stable's horse, whose open window refreshes.
TEST_P(MainRoadSteps, ANewFeedFromATemplateAndAPricePassedToTheStablesHorse)
{
    WindowWorld w(testRoot() + QStringLiteral("/mainroad_feedpages_") + QLatin1String(GetParam()), locale());
    ASSERT_TRUE(w.ok());
    w.mainWindow().resize(1366, 768);
    w.mainWindow().show();
    THest *blesen = w.world().horse(QStringLiteral("Blesen"));
    QWidget *horseWindow = horseWindowPage(w, "tsAllocateFeed");
    ASSERT_NE(horseWindow, nullptr);
    auto *horsePrice = control<QLabel>(horseWindow, "PrisLbl");
    const QString priceShown = horsePrice->text();
    QSignalSpy refreshed(&blesen->Beregning(), &THestBeregning::changed);

    TForListe &stableList = *w.world().stall->ForListe();
    stableList.OpprettfrmForListeChild();
    QMdiSubWindow *sub = w.mainWindow().mdiArea()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    QWidget *window = sub->widget();
    click(window, "btnNewFeed");
    click(window, "btnCreateFeedWithMissingAnalysis");
    enterText(control<QLineEdit>(window, "edFeedName_NewFeed"), QStringLiteral("Eigen hooi"));
    click(window, "btnFeedTemplate");
    auto *templates = control<QListWidget>(window, "lbselectfeed");
    const auto hay = templates->findItems(QStringLiteral("Weidehooi"), Qt::MatchExactly);
    ASSERT_EQ(hay.size(), 1);
    QTest::mouseClick(templates->viewport(), Qt::LeftButton, {}, templates->visualItemRect(hay.first()).center());
    click(window, "btnInfoReady");
    click(window, "btnOKFeedEditor");
    TFor *made = stableList.FinnForNodeFraNavn(QStringLiteral("Eigen hooi"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->UserText(), QStringLiteral("Sjabloon voeder gebruikt: Weidehooi"));

    control<QAction>(window, "miForpriser")->trigger();
    auto *brands = control<QListWidget>(window, "lbFeedListBrands");
    ASSERT_GT(brands->count(), 0);
    const QString hayBrand = stableList.FinnForNodeFraNavn(QStringLiteral("Weidehooi"))->Brand();
    const auto line = brands->findItems(hayBrand.isEmpty() ? brands->item(0)->text() : hayBrand, Qt::MatchFixedString);
    ASSERT_FALSE(line.isEmpty());
    brands->setCurrentItem(line.first());
    const QPoint at = brands->visualItemRect(line.first()).center();
    QTest::mouseClick(brands->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(brands->viewport(), Qt::LeftButton, {}, at);
    auto *grid = control<QTableWidget>(window, "otFeedprices");
    ASSERT_TRUE(grid->isVisible());
    const auto row = grid->findItems(QStringLiteral("Weidehooi"), Qt::MatchExactly);
    ASSERT_EQ(row.size(), 1);
    grid->item(row.first()->row(), 1)->setData(Qt::EditRole, 0.31);
    EXPECT_DOUBLE_EQ(stableList.FinnForNodeFraNavn(QStringLiteral("Weidehooi"))->Pris(), 0.31);
    EXPECT_DOUBLE_EQ(blesen->ForListe()->FinnForNodeFraNavn(QStringLiteral("Weidehooi"))->Pris(), 0.31);
    // The horse's open window shows the ration's new price.
    EXPECT_TRUE(refreshed.count() >= 1 || refreshed.wait(2000));
    ASSERT_EVENTUALLY(horsePrice->text() != priceShown);

    // Saved from the list's menu: the stable's file holds the new feed and the price.
    control<QAction>(window, "miSaveList")->trigger();
    EXPECT_TRUE(w.messages().texts(QStringLiteral("error")).isEmpty())
        << w.messages().texts().join(QLatin1Char('|')).toStdString();
    TStall stored;
    ASSERT_TRUE(stored.LoadFromFile(w.world().stall->StallFilPath()));
    EXPECT_NE(stored.ForListe()->FinnForNodeFraNavn(QStringLiteral("Eigen hooi")), nullptr);
    ASSERT_NE(stored.ForListe()->FinnForNodeFraNavn(QStringLiteral("Weidehooi")), nullptr);
    EXPECT_DOUBLE_EQ(stored.ForListe()->FinnForNodeFraNavn(QStringLiteral("Weidehooi"))->Pris(), 0.31);
    stableList.TakeStartChecksum();
}

// ---- The meal sheet on the main road -----------------------------------------------------------------

// A new horse's kilos, allocated on the allocation page, are split over the stable's meals
// on the meal sheet: the hay evenly, the concentrate a spinner step at a time, the rest of it
// to one meal; the ration's graphics follow from the ration page; the horse is saved with its
// split and reads it back.
TEST(MainRoadMealSheet, AllocatedKilosAreSplitOverTheMealsAndSavedWithTheHorse)
{
    DutchFreshRun run;
    ScriptedMessages &messages = run.messages;
    {
        RunningProgram program(QLocale(QStringLiteral("nl_NL")));
        ASSERT_TRUE(program.ok());
        Tmainform &form = program.main();
        TStall *stall = program.newStable();
        ASSERT_NE(stall, nullptr);
        const TFor *hay = firstOfCategory(*stall->ForListe(), {6});
        const TFor *concentrate = firstOfCategory(*stall->ForListe(), {8, 7});
        ASSERT_NE(hay, nullptr);
        ASSERT_NE(concentrate, nullptr);
        THest *horse = program.newHorse(*stall);
        ASSERT_NE(horse, nullptr);
        mainTree(&form).expandAll();
        doubleClickNode(form, horse);
        QMdiSubWindow *sub = form.mdiArea()->activeSubWindow();
        ASSERT_NE(sub, nullptr);
        QWidget *window = sub->widget();
        clickTab(control<QWidget>(window, "tsVekt"));

        // Two feeds from the stable's list, with kilos.
        clickTab(control<QWidget>(window, "tsFeedsAndfeeding"));
        clickTab(control<QWidget>(window, "tsSelectFeeds"));
        auto *feeds = control<QTreeWidget>(window, "tvFeeds");
        for (const TFor *feed : {hay, concentrate}) {
            const QList<QTreeWidgetItem *> items =
                feeds->findItems(feed->Fornavn(), Qt::MatchExactly | Qt::MatchRecursive);
            ASSERT_FALSE(items.isEmpty()) << feed->Fornavn().toStdString();
            emit feeds->itemDoubleClicked(items.first(), 0);
        }
        QTest::mouseClick(control<QPushButton>(window, "btnForvalgOK"), Qt::LeftButton);
        ASSERT_EQ(horse->ForListe()->AntallFor(), 2);
        clickTab(control<QWidget>(window, "tsAllocateFeed"));
        auto *grid = control<QTableView>(window, "otAllocations");
        for (int row = 0; row < 2; ++row) {
            const double kg = horse->ForListe()->GetFor(row)->Fortype() == 6 ? 8.0 : 1.0;
            ASSERT_TRUE(grid->model()->setData(grid->model()->index(row, 1), kg, Qt::EditRole));
        }
        const int hayRow = horse->ForListe()->GetFor(0)->Fortype() == 6 ? 0 : 1;
        const int oatsRow = 1 - hayRow;

        // The meal sheet: the stable's four meals, everything still to give.
        clickTab(control<QWidget>(window, "tsMealSheet"));
        EXPECT_EQ(horse->HestNoMeals(), stall->StallNoMeals());
        auto *meals = control<QTableView>(window, "otMealSheet");
        ASSERT_EQ(meals->model()->rowCount(), 2);
        ASSERT_EQ(meals->model()->columnCount(), stall->StallNoMeals());
        TFor *hayFeed = horse->ForListe()->GetFor(hayRow);
        TFor *oatsFeed = horse->ForListe()->GetFor(oatsRow);
        EXPECT_EQ(hayFeed->Ufordelt(), 8.0);

        // The hay evenly: 2 kg a meal.
        meals->setCurrentIndex(meals->model()->index(hayRow, 0));
        QTest::mouseClick(control<QPushButton>(window, "btnFordelLikt"), Qt::LeftButton);
        EXPECT_EQ(hayFeed->Fordeling(), QStringList(4, QStringLiteral("  2.00")));
        EXPECT_EQ(hayFeed->Ufordelt(), 0.0);
        // The oats: two steps of 0.1 kg into the first meal, the rest to the last.
        meals->setCurrentIndex(meals->model()->index(oatsRow, 0));
        auto *spinner = control<QWidget>(window, "OvcSpinner1");
        QToolButton *up = spinner->findChildren<QToolButton *>().value(0);
        ASSERT_NE(up, nullptr);
        QTest::mouseClick(up, Qt::LeftButton);
        QTest::mouseClick(up, Qt::LeftButton);
        EXPECT_NEAR(oatsFeed->ForFordeling()[0], 0.2, 1e-9);
        meals->setCurrentIndex(meals->model()->index(oatsRow, 3));
        QTest::mouseClick(control<QPushButton>(window, "btnGiResten"), Qt::LeftButton);
        EXPECT_NEAR(oatsFeed->ForFordeling()[3], 0.8, 1e-9);
        EXPECT_EQ(oatsFeed->Ufordelt(), 0.0);
        // The meal chart on screen.
        QTest::mouseClick(control<QPushButton>(window, "btnShowWB"), Qt::LeftButton);
        EXPECT_FALSE(control<QLabel>(window, "imgMealSheet")->pixmap().isNull());

        // From the ration page to the nutrient bars.
        clickTab(control<QWidget>(window, "tsForplan"));
        QTest::mouseClick(control<QPushButton>(window, "btnGrafikk"), Qt::LeftButton);
        EXPECT_EQ(control<QTabWidget>(window, "pcNutrientGraph")->currentWidget()->objectName(),
                  QStringLiteral("tsForplanSoyler"));
        EXPECT_FALSE(control<QLabel>(window, "imgArk")->pixmap().isNull());

        // Saved with the horse, read back as it was split.
        QTest::mouseClick(control<QPushButton>(window, "btnSave"), Qt::LeftButton);
        QString why;
        registerHorseClasses();
        Result<std::unique_ptr<THest>> storedRead = LoadHorseFile(horse->Hestedir() + horse->HorseObjectFilename());
        why = storedRead.error();
        std::unique_ptr<THest> stored = storedRead.take();
        ASSERT_TRUE(stored) << why.toStdString();
        EXPECT_EQ(stored->HestNoMeals(), stall->StallNoMeals());
        EXPECT_EQ(stored->ForListe()->GetFor(hayRow)->Fordeling(), hayFeed->Fordeling());
        EXPECT_EQ(stored->ForListe()->GetFor(oatsRow)->Fordeling(), oatsFeed->Fordeling());
        messages.answers = {UserMessages::Answer::No, UserMessages::Answer::No};
    }
}

// The person register as Configurations > Contacts opens it; nullptr when it does not open.
QWidget *openContacts(Tmainform &form)
{
    QAction *item = control<QAction>(&form, "miContacts");
    if (!item || !item->isEnabled())
        return nullptr;
    item->trigger();
    QMdiSubWindow *sub = form.mdiArea()->activeSubWindow();
    return sub ? sub->widget() : nullptr;
}

// The lines of the person register's name list.
QStringList contactNames(QWidget *contacts)
{
    QStringList lines;
    auto *list = control<QListWidget>(contacts, "lbNameList");
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    return lines;
}

// Text typed into an edit of the person register.
void typeIntoContact(QWidget *contacts, const char *edit, const QString &text)
{
    auto *e = control<QLineEdit>(contacts, edit);
    e->setFocus();
    QTest::keyClicks(e, text);
}

// A double click on a line of the person register's name list opens that contact.
void openContactLine(QWidget *contacts, int row)
{
    auto *list = control<QListWidget>(contacts, "lbNameList");
    list->setCurrentRow(row);
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// The person register on the main road: Configurations > Contacts opens it over an empty
// address book; a vet added there and saved is written at the quit and listed, with its
// address, after the next start.
TEST(MainRoadContacts, AContactAddedUnderContactsIsThereAfterAQuitAndAStart)
{
    DutchFreshRun run;
    ScriptedMessages &messages = run.messages;
    const int vet = 4;  // the address type of vets
    QString saveFolder;
    {
        RunningProgram program(QLocale(QStringLiteral("nl_NL")));
        ASSERT_TRUE(program.ok());
        Tmainform &form = program.main();
        saveFolder = preferences().ActiveSaveDirectory();
        QWidget *contacts = openContacts(form);
        ASSERT_NE(contacts, nullptr);
        EXPECT_EQ(contacts->objectName(), QStringLiteral("frmPerson_Child"));
        EXPECT_EQ(contactNames(contacts), QStringList{});
        QTest::mouseClick(control<QPushButton>(contacts, "btnNew"), Qt::LeftButton);
        auto *category = control<QComboBox>(contacts, "cbAdressCathegory");
        ASSERT_TRUE(category->hasFocus());
        for (int i = 0; i < vet; ++i)
            QTest::keyClick(category, Qt::Key_Down);
        ASSERT_EQ(category->currentIndex(), vet);
        typeIntoContact(contacts, "edNavn", QStringLiteral("Dierenkliniek Oost"));
        typeIntoContact(contacts, "edAdresse1", QStringLiteral("Kliniekweg 9"));
        typeIntoContact(contacts, "edEmail", QStringLiteral("info@kliniek.example.org"));
        QTest::mouseClick(control<QPushButton>(contacts, "btnSave"), Qt::LeftButton);
        EXPECT_EQ(contactNames(contacts), QStringList{"Dierenkliniek Oost"});
        EXPECT_EQ(control<QComboBox>(contacts, "cbSelectCathegory")->currentIndex(), vet);
        control<QAction>(&form, "FileExitItem")->trigger();
        EXPECT_FALSE(form.isVisible());
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(saveFolder + QStringLiteral("HorseOwners.txt")));
    {
        RunningProgram again(QLocale(QStringLiteral("nl_NL")));
        ASSERT_TRUE(again.ok());
        QWidget *contacts = openContacts(again.main());
        ASSERT_NE(contacts, nullptr);
        EXPECT_EQ(contactNames(contacts), QStringList{"Dierenkliniek Oost"});
        openContactLine(contacts, 0);
        EXPECT_EQ(control<QLineEdit>(contacts, "edAdresse1")->text(), QStringLiteral("Kliniekweg 9"));
        EXPECT_EQ(control<QLineEdit>(contacts, "edEmail")->text(), QStringLiteral("info@kliniek.example.org"));
        EXPECT_EQ(control<QComboBox>(contacts, "cbAdressCathegory")->currentIndex(), vet);
    }
}

// A contact saved without a type, opened again and given "My category 1", is one contact of
// that type after a quit and a start (not a second one beside the first, which opened first).
TEST(MainRoadContacts, AContactsChangedTypeIsKeptAfterAQuitAndAStart)
{
    DutchFreshRun run;
    const int myCategory1 = int(TAdrKategori::MyAdrKat1);
    {
        RunningProgram program(QLocale(QStringLiteral("nl_NL")));
        ASSERT_TRUE(program.ok());
        Tmainform &form = program.main();
        QWidget *contacts = openContacts(form);
        ASSERT_NE(contacts, nullptr);
        QTest::mouseClick(control<QPushButton>(contacts, "btnNew"), Qt::LeftButton);
        typeIntoContact(contacts, "edNavn", QStringLiteral("Piet Smit"));
        QTest::mouseClick(control<QPushButton>(contacts, "btnSave"), Qt::LeftButton);
        ASSERT_EQ(contactNames(contacts), QStringList{"Piet Smit"});
        openContactLine(contacts, 0);
        auto *category = control<QComboBox>(contacts, "cbAdressCathegory");
        ASSERT_EQ(category->currentIndex(), 0);
        category->setFocus();
        for (int i = 0; i < myCategory1; ++i)
            QTest::keyClick(category, Qt::Key_Down);
        ASSERT_EQ(category->currentIndex(), myCategory1);
        QTest::mouseClick(control<QPushButton>(contacts, "btnSave"), Qt::LeftButton);
        control<QAction>(&form, "FileExitItem")->trigger();
        EXPECT_FALSE(form.isVisible());
    }
    RunningProgram again(QLocale(QStringLiteral("nl_NL")));
    ASSERT_TRUE(again.ok());
    QWidget *contacts = openContacts(again.main());
    ASSERT_NE(contacts, nullptr);
    EXPECT_EQ(contactNames(contacts), QStringList{"Piet Smit"});
    openContactLine(contacts, 0);
    EXPECT_EQ(control<QComboBox>(contacts, "cbAdressCathegory")->currentIndex(), myCategory1);
    EXPECT_EQ(GlobalAddressBook().count(), 1);
}

// A horse of the XML model on the main road: its stable imported from a file, the horse
// opened from the tree in its own window, edited and saved there; the stable's file holds
// the edits and the horse opens again as it was saved.
TEST_P(MainRoadSteps, AnImportedHorseIsEditedInItsWindowSavedAndOpensAgainAsSaved)
{
    FixedClock clock{kNow};
    setClock(&clock);
    ScriptedMessages messages;
    QDir(TPreferences::UserMyDocumentsFolder()).removeRecursively();
    {
        RunningProgram program(locale());
        ASSERT_TRUE(program.ok());
        Tmainform &form = program.main();
        form.show();

        const QString file = testRoot() + QStringLiteral("/xmlroad/weide.xml");
        QDir().mkpath(QFileInfo(file).path());
        {
            TStable stable(QStringLiteral("Weide"));
            stable.SetStableOwner(QStringLiteral("Anna"));
            stable.AddHorse(new THorse(QStringLiteral("Zwerver")));
            ASSERT_TRUE(stable.Savetofile(file));
        }
        TStable *stable = importXmlStable(program, messages, file);
        ASSERT_NE(stable, nullptr);
        THorse *horse = stable->GetHorse(QStringLiteral("Zwerver"));
        ASSERT_NE(horse, nullptr);
        messages.records.clear();

        // The tree's open step, as a double-click on the horse's node runs it.
        mainTree(&form).expandAll();
        mainTree(&form).selectObject(horse);
        mainTree(&form).OpenNode(mainTree(&form).currentIndex());
        QWidget *window = form.windowManager().windowOf(*horse, WindowKind::Own);
        ASSERT_NE(window, nullptr) << messages.texts().join("|").toStdString();
        EXPECT_EQ(window->objectName(), QStringLiteral("frmHorse"));
        EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Zwerver  (Weide)")));

        // Name, owner and category, as the user gives them.
        enterText(control<QLineEdit>(window, "edHorseName"), QStringLiteral("Zwerver II"));
        auto *owner = control<QComboBox>(window, "cbHesteeier");
        owner->setFocus();
        owner->lineEdit()->selectAll();
        QTest::keyClicks(owner, QStringLiteral("Kari"));
        auto *category = control<TRadioGroup>(window, "rgHestetype");
        QTest::mouseClick(category->button(int(TAnimalCategory::acTraining)), Qt::LeftButton);
        EXPECT_EQ(horse->HorseName(), QStringLiteral("Zwerver II"));
        EXPECT_EQ(horse->Data().AnimalCategory, TAnimalCategory::acTraining);

        QTest::mouseClick(control<QPushButton>(window, "btnSave"), Qt::LeftButton);
        EXPECT_EQ(messages.texts("information"), QStringList{QStringLiteral("Zwerver II opgeslagen")});
        EXPECT_EQ(horse->ChecksumStart(), horse->GetCheckSumNow());
        const int saved = horse->GetCheckSumNow();

        // Saved: closing asks nothing.
        static_cast<MdiChildWindow *>(window)->closeFrame();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(messages.texts("question").isEmpty());
        EXPECT_EQ(form.windowManager().windowOf(*horse, WindowKind::Own), nullptr);

        // The stable's file holds the horse as saved.
        std::unique_ptr<TStable> read = ReadStableFile(stable->StallDirNavn() + QStringLiteral("Weide.xml")).take();
        ASSERT_NE(read, nullptr);
        const THorse *stored = read->GetHorse(QStringLiteral("Zwerver II"));
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->HorseOwner(), QStringLiteral("Kari"));
        EXPECT_EQ(stored->Data().AnimalCategory, TAnimalCategory::acTraining);
        EXPECT_EQ(stored->GetCheckSumNow(), saved);

        // Opened again from the tree: the same horse in the controls.
        mainTree(&form).selectObject(horse);
        mainTree(&form).OpenNode(mainTree(&form).currentIndex());
        window = form.windowManager().windowOf(*horse, WindowKind::Own);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(control<QLineEdit>(window, "edHorseName")->text(), QStringLiteral("Zwerver II"));
        EXPECT_EQ(control<QComboBox>(window, "cbHesteeier")->currentText(), QStringLiteral("Kari"));
        EXPECT_EQ(control<TRadioGroup>(window, "rgHestetype")->itemIndex(), int(TAnimalCategory::acTraining));
        EXPECT_EQ(horse->GetCheckSumNow(), saved);
        static_cast<MdiChildWindow *>(window)->closeFrame();
        EXPECT_TRUE(messages.texts("question").isEmpty());
    }
    setClock(nullptr);
}

// A treatment and a diary line entered in the horse window, saved, and found again after a
// quit and a start: in the horse and in its window.
TEST(MainRoadTreatmentsAndDiary, ATreatmentAndABoldDiaryLineSurviveAQuitAndAStart)
{
    DutchFreshRun run;
    QString stableName, horseName;
    {
        RunningProgram program(QLocale(QStringLiteral("nl_NL")));
        ASSERT_TRUE(program.ok());
        Tmainform &form = program.main();
        TStall *stall = program.newStable();
        ASSERT_NE(stall, nullptr);
        stableName = stall->stallNavn();
        THest *horse = program.newHorse(*stall);
        ASSERT_NE(horse, nullptr);
        horseName = horse->Navn();
        mainTree(&form).expandAll();
        doubleClickNode(form, horse);
        QMdiSubWindow *sub = form.mdiArea()->activeSubWindow();
        ASSERT_NE(sub, nullptr);
        QWidget *window = sub->widget();

        // A worming, done today, with a note and its cost.
        clickTab(control<QWidget>(window, "tsTreatments"));
        QTest::mouseClick(control<QPushButton>(window, "btnNewTreatment"), Qt::LeftButton);
        auto *type = control<QComboBox>(window, "cbTreatmenttype");
        type->setCurrentIndex(int(TTreatmentType::Worm));
        QTest::mouseClick(control<QPushButton>(window, "btnDoneDate"), Qt::LeftButton);
        auto *notes = control<QPlainTextEdit>(window, "meNotes");
        notes->setFocus();
        QTest::keyClicks(notes, QStringLiteral("Hele tube"));
        auto *cost = control<QDoubleSpinBox>(window, "nfCost");
        cost->setFocus();
        cost->selectAll();
        QTest::keyClicks(cost, QStringLiteral("18"));
        QTest::mouseClick(control<QPushButton>(window, "btnControlsToTreatment"), Qt::LeftButton);
        ASSERT_EQ(horse->TreatmentListe()->count(), 1);
        auto *tree = control<QTreeWidget>(window, "tvTreatments");
        EXPECT_FALSE(tree->findItems(QStringLiteral(": "), Qt::MatchContains | Qt::MatchRecursive).isEmpty());

        // A bold line in the diary.
        clickTab(control<QWidget>(window, "tsOpplysninger"));
        auto *diary = control<QTextEdit>(window, "reDagBok");
        diary->setFocus();
        QTest::mouseClick(control<QToolButton>(window, "BoldButton"), Qt::LeftButton);
        QTest::keyClicks(diary, QStringLiteral("Ontwormd"));

        QTest::mouseClick(control<QAbstractButton>(window, "btnSave"), Qt::LeftButton);
        mainTree(&form).selectObject(stall);
        control<QAction>(&form, "miSaveStableAndHorses")->trigger();
    }

    RunningProgram again(QLocale(QStringLiteral("nl_NL")));
    ASSERT_TRUE(again.ok());
    THest *horse = again.reg().LeverHesteNode_prStall(stableName, horseName);
    ASSERT_NE(horse, nullptr);
    ASSERT_EQ(horse->TreatmentListe()->count(), 1);
    const TTreatmentObj *worming = horse->TreatmentListe()->GetTreatment(0);
    EXPECT_EQ(worming->TreatmentType(), TTreatmentType::Worm);
    EXPECT_EQ(worming->DoneDate(), kNow.date());
    EXPECT_EQ(worming->Notes(), QStringLiteral("Hele tube"));
    EXPECT_DOUBLE_EQ(worming->Cost(), 18.0);

    // The window shows both again (opened as the tree opens it).
    Tmainform &form = again.main();
    horse->OpprettfrmHorseInfo();
    QWidget *window = form.windowManager().windowOf(*horse);
    ASSERT_NE(window, nullptr);
    clickTab(control<QWidget>(window, "tsOpplysninger"));
    auto *diary = control<QTextEdit>(window, "reDagBok");
    EXPECT_EQ(diary->toPlainText(), QStringLiteral("Ontwormd"));
    QTextCursor at(diary->document());
    at.setPosition(3);
    EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);
    clickTab(control<QWidget>(window, "tsTreatments"));
    auto *tree = control<QTreeWidget>(window, "tvTreatments");
    EXPECT_NE(tree->findItems(worming->Nodetekst(), Qt::MatchExactly | Qt::MatchRecursive).value(0), nullptr);
}

// ---- A stable of the XML model on the main road -------------------------------------------------

// An XML stable imported from File, opened with a double click on its node, edited in its
// window and saved from its menu, reads back as edited and opens again as it was left.
TEST_P(MainRoadSteps, AnImportedStableIsEditedSavedAndOpensAgainAsSaved)
{
    FreshRun run(locale());
    ScriptedMessages &messages = run.messages;
    {
        RunningProgram program(locale());
        ASSERT_TRUE(program.ok());
        Tmainform &form = program.main();
        const QString file = testRoot() + QStringLiteral("/weiland.xml");
        {
            TStable made(QStringLiteral("Weiland"));
            made.SetStableOwner(QStringLiteral("Anna"));
            made.AddHorse(new THorse(QStringLiteral("Appel")));
            ASSERT_TRUE(made.Savetofile(file));
        }
        TStable *stable = importXmlStable(program, messages, file);
        ASSERT_EQ(program.reg().XmlStables().size(), 1);
        messages.records.clear();
        QCoreApplication::processEvents();

        // The tree's double-click step on the stable's node.
        const QModelIndex node = mainTree(&form).registerModel()->indexOf(stable);
        ASSERT_TRUE(node.isValid());
        mainTree(&form).OpenNode(node);
        QWidget *window = form.windowManager().windowOf(*stable);
        ASSERT_NE(window, nullptr) << messages.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(window->objectName(), QStringLiteral("frmStableInfo"));
        EXPECT_EQ(control<QComboBox>(window, "cbStallEier")->currentText(), QStringLiteral("Anna"));

        // The owner and a diary line typed, three meals with the first at 06:30.
        auto *owner = control<QComboBox>(window, "cbStallEier");
        owner->setFocus();
        owner->lineEdit()->selectAll();
        QTest::keyClicks(owner, QStringLiteral("Bert Weiland"));
        clickTab(control<QWidget>(window, "tsDagbok"));
        auto *diary = control<QTextEdit>(window, "reDivOpplysninger");
        diary->setFocus();
        QTest::keyClicks(diary, QStringLiteral("Hooi binnen"));
        clickTab(control<QWidget>(window, "tsOpplysninger"));
        ASSERT_TRUE(typeMealTimes(window, 3, QTime(6, 30)));
        EXPECT_EQ(stable->GetHorse(QStringLiteral("Appel"))->MealHours(), stable->MealHours());
        control<QAction>(window, "miStableSave")->trigger();
        static_cast<MdiChildWindow *>(window)->closeFrame();
        QCoreApplication::processEvents();
        EXPECT_EQ(form.windowManager().windowOf(*stable), nullptr);
        EXPECT_TRUE(messages.texts(QStringLiteral("question")).isEmpty()) << "saved: no question";

        // The stored stable is the edited one.
        std::unique_ptr<TStable> stored = ReadStableFile(stable->StallDirNavn() + QStringLiteral("Weiland.xml")).take();
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->StableOwner(), QStringLiteral("Bert Weiland"));
        EXPECT_EQ(stored->NumberOfMeals(), 3);
        EXPECT_EQ(stored->MealHours().value(0), QStringLiteral("23400"));
        // The diary is kept as plain text lines.
        EXPECT_EQ(stored->StableDiary(), QStringList{QStringLiteral("Hooi binnen")});

        // Opened again, it shows what was saved.
        mainTree(&form).OpenNode(mainTree(&form).registerModel()->indexOf(stable));
        window = form.windowManager().windowOf(*stable);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(control<QComboBox>(window, "cbStallEier")->currentText(), QStringLiteral("Bert Weiland"));
        EXPECT_EQ(control<QTextEdit>(window, "reDivOpplysninger")->toPlainText(), QStringLiteral("Hooi binnen"));
        EXPECT_EQ(control<QSpinBox>(window, "nfNoMeals")->value(), 3);
        EXPECT_EQ(qobject_cast<QTimeEdit *>(control<QTableWidget>(window, "otMealTimes")->cellWidget(0, 1))->time(),
                  QTime(6, 30));
        static_cast<MdiChildWindow *>(window)->closeFrame();
        QCoreApplication::processEvents();
        EXPECT_TRUE(messages.texts(QStringLiteral("question")).isEmpty()) << "unchanged: no question";
    }
}

// Today's weight of an adult horse on the main road: the new horse's weighings page takes
// a new weighing typed into its grid; the requirement follows it, the weight curve is
// drawn, and the saved horse keeps the weighing.
TEST_P(MainRoad, TodaysWeightTypedForAnAdultHorseChangesItsRequirement)
{
    const QLocale locale{QString::fromLatin1(GetParam())};
    RunningProgram program(locale);
    ASSERT_TRUE(program.ok());
    Tmainform &form = program.main();
    TStall *stall = program.newStable();
    ASSERT_NE(stall, nullptr);
    QWidget *stallWindow = form.mdiArea()->activeSubWindow()->widget();
    QTest::mouseClick(control<QPushButton>(stallWindow, "btnNyHest"), Qt::LeftButton);
    ASSERT_EQ(stall->Hester().size(), 1);
    THest *horse = stall->Hester().first();
    ASSERT_TRUE(horse->frmHestChildAktiv());
    QMdiSubWindow *sub = form.mdiArea()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    QWidget *window = sub->widget();
    ASSERT_EQ(window->objectName(), QStringLiteral("frmHorseInfo"));
    sub->showMaximized();
    ASSERT_NE(horse->Kategori(), TDyreKategori::Ungdyr);

    // The weights tab: the horse's one weighing in the grid.
    clickTab(window->findChild<QWidget *>(QStringLiteral("tsVekt")));
    auto *grid = control<QTableView>(window, "otWeights");
    ASSERT_EQ(grid->model()->rowCount(), horse->VektListe()->count());
    const double weightBefore = horse->Vekt();
    horse->Beregnbehov();
    const double energyBefore = horse->Behov()->GetAnalyse(0);

    // A new weighing of today, typed as the user does: the editor opens on the weight,
    // Return stores it (the grid's delegate commits on the next turn of the event loop).
    QTest::mouseClick(control<QPushButton>(window, "btnAddVekt"), Qt::LeftButton);
    QApplication::processEvents();
    QWidget *focus = QApplication::focusWidget();
    auto *editor = qobject_cast<QLineEdit *>(focus);
    ASSERT_NE(editor, nullptr) << (focus ? focus->objectName().toStdString() : std::string("no focus"));
    ASSERT_EQ(editor->objectName(), QStringLiteral("otWeightkgField"));
    editor->selectAll();
    const double typed = weightBefore + 120;
    QTest::keyClicks(editor, QString::number(int(typed)));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(horse->Vekt(), typed);
    EXPECT_TRUE(control<QWidget>(window, "grbVektgrafikk")->isVisible());

    // The requirement page shows the heavier horse's larger requirement.
    clickTab(window->findChild<QWidget *>(QStringLiteral("tsRequirements")));
    EXPECT_GT(horse->Behov()->GetAnalyse(0), energyBefore);

    // Saved from the weights page, the horse file keeps the weighing.
    clickTab(window->findChild<QWidget *>(QStringLiteral("tsVekt")));
    QTest::mouseClick(control<QPushButton>(window, "btnSaveBodyWeights"), Qt::LeftButton);
    registerHorseClasses();
    QString error;
    Result<std::unique_ptr<THest>> storedRead = LoadHorseFile(horse->Hestedir() + horse->HorseObjectFilename());
    error = storedRead.error();
    const std::unique_ptr<THest> stored = storedRead.take();
    ASSERT_TRUE(stored) << error.toStdString();
    EXPECT_EQ(stored->VektListe()->GetLast()->Vekt(), typed);
}

// The feed list of an imported XML stable on the main road: opened from its node in the
// tree, a feed's price typed in the feed editor and taken with OK (which saves the stable),
// and the price is there when the saved stable is imported again after a new start.
// Feeds the walks' stables list, put into the collection when it lacks them; with a brand and
// an analysed energy when `analysed`.
struct XmlWalkFeed {
    int number;
    const char *name;
    TFeedType type;
};

void ensureXmlWalkFeeds(std::initializer_list<XmlWalkFeed> feeds, bool analysed)
{
    TFeedCollection &collection = EnsureGlobalFeedCollection();
    for (const auto &f : feeds)
        if (!collection.HasFeed(f.number)) {
            auto feed = std::make_shared<TFeed>();
            feed->SetFeedName(QString::fromUtf8(f.name));
            feed->SetFeedType(f.type);
            if (analysed) {
                feed->SetBrandName(QStringLiteral("Boer"));
                feed->AddNutrient(QStringLiteral("Energy"),
                                  TNutrient(QStringLiteral("Energy"), 8.6, TNutrientSource::nsAnalysed));
            }
            feed->SetDryMatter(87);
            collection.AddFeed(f.number, feed);
        }
}

// The feed-list window of an XML stable, opened from the stable's feed-list node in the tree
// as a double-click does, and maximized; nullptr when none opens.
QWidget *openXmlFeedListWindow(RunningProgram &program, TStable *stable)
{
    XmlStableRows *rows = program.reg().xmlRowsOf(stable);
    if (!rows)
        return nullptr;
    Tmainform &form = program.main();
    mainTree(&form).OpenNode(mainTree(&form).registerModel()->indexOf(rows));
    QCoreApplication::processEvents();
    QWidget *window = form.windowManager().windowOf(*rows);
    if (window)
        window->parentWidget()->showMaximized();
    return window;
}

TEST(MainRoadXmlFeedList, APriceTypedInTheEditorIsSavedAndFoundAfterAStart)
{
    DutchFreshRun run;
    ScriptedMessages &messages = run.messages;
    const auto ensureFeeds = [] {
        ensureXmlWalkFeeds({{-811, "Weidehooi", TFeedType::hay}, {-812, "Sportbrok", TFeedType::concentrate}}, false);
    };
    QString storedFile;
    const QString typed = QLocale().toString(0.31, 'f', 2);
    {
        RunningProgram program(QLocale(QStringLiteral("nl_NL")));
        ASSERT_TRUE(program.ok());
        Tmainform &form = program.main();
        ensureFeeds();
        const QString file = testRoot() + QStringLiteral("/dalzicht.xml");
        {
            TStable made(QStringLiteral("Dalzicht"));
            made.FeedList().Clear();
            made.FeedList().Add(-811, std::make_unique<TFeedInfo>(0, 0.2));
            made.FeedList().Add(-812, std::make_unique<TFeedInfo>(0, 0.5));
            made.AddHorse(new THorse(QStringLiteral("Bles")));
            ASSERT_TRUE(made.Savetofile(file));
        }
        TStable *stable = importXmlStable(program, messages, file);
        ASSERT_EQ(program.reg().XmlStables().size(), 1);
        ASSERT_TRUE(stable->LagreStallen());
        messages.records.clear();

        // The tree's double-click step on the stable's feed-list node opens its window.
        XmlStableRows *rows = program.reg().xmlRowsOf(stable);
        ASSERT_NE(rows, nullptr);
        QWidget *window = openXmlFeedListWindow(program, stable);
        ASSERT_NE(window, nullptr) << messages.texts().join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(window->objectName(), QStringLiteral("frmFeedListInfo"));

        // Weidehooi clicked in the feed tree, shown in the editor, its price typed and taken.
        auto *tree = control<QTreeWidget>(window, "tvFeeds");
        tree->expandAll();
        QTreeWidgetItem *hay = nullptr;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->text(0) == QStringLiteral("Weidehooi"))
                hay = *it;
        ASSERT_NE(hay, nullptr);
        tree->scrollToItem(hay);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(hay).center());
        QTest::mouseClick(control<QPushButton>(window, "btnVisValgte"), Qt::LeftButton);
        ASSERT_EQ(control<QLineEdit>(window, "ForNavnEdit")->text(), QStringLiteral("Weidehooi"));
        auto *price = control<QDoubleSpinBox>(window, "PrisFelt");
        price->setFocus();
        price->selectAll();
        QTest::keyClicks(price, typed);
        EXPECT_DOUBLE_EQ(price->value(), 0.31);
        EXPECT_DOUBLE_EQ(stable->FeedList().GetPrice(-811), 0.2) << "the typed price waits for OK";
        QTest::mouseClick(control<QPushButton>(window, "btnOKFeedEditor"), Qt::LeftButton);
        EXPECT_DOUBLE_EQ(stable->FeedList().GetPrice(-811), 0.31);
        static_cast<MdiChildWindow *>(window)->closeFrame();
        QCoreApplication::processEvents();
        EXPECT_EQ(form.windowManager().windowOf(*rows), nullptr);
        EXPECT_TRUE(messages.texts(QStringLiteral("question")).isEmpty()) << "saved with OK: no question";
        storedFile = stable->StallDirNavn() + QStringLiteral("Dalzicht.xml");
    }

    // A new start: the saved stable, imported again, has the price.
    {
        RunningProgram program(QLocale(QStringLiteral("nl_NL")));
        ASSERT_TRUE(program.ok());
        ensureFeeds();
        messages.records.clear();
        importXmlStable(program, messages, storedFile);
        ASSERT_EQ(program.reg().XmlStables().size(), 1) << messages.texts().join(QLatin1Char('|')).toStdString();
        const TFeedList &list = program.reg().XmlStables().first()->FeedList();
        EXPECT_DOUBLE_EQ(list.GetPrice(-811), 0.31);
        EXPECT_DOUBLE_EQ(list.GetPrice(-812), 0.5);
    }
}

// The opening steps of the XML horse's main-road walks: a stable "Weide" with the horse
// "Zwerver" written to <folder>/weide.xml (`made` gives the stable and the horse what a walk
// needs before the file is written), imported through the File menu, and the horse's
// window opened from the tree as a double-click does. Call under ASSERT_NO_FATAL_FAILURE.
struct ImportedXmlHorse {
    TStable *stable = nullptr;
    THorse *horse = nullptr;
    QWidget *window = nullptr;
};

void openImportedXmlHorse(RunningProgram &program, ScriptedMessages &messages, const QString &folder,
                          const std::function<void(TStable &, THorse &)> &made, ImportedXmlHorse &out)
{
    Tmainform &form = program.main();
    form.show();
    const QString file = testRoot() + QLatin1Char('/') + folder + QStringLiteral("/weide.xml");
    QDir().mkpath(QFileInfo(file).path());
    {
        TStable stable(QStringLiteral("Weide"));
        auto *zwerver = new THorse(QStringLiteral("Zwerver"));
        if (made)
            made(stable, *zwerver);
        stable.AddHorse(zwerver);
        ASSERT_TRUE(stable.Savetofile(file));
    }
    out.stable = importXmlStable(program, messages, file);
    ASSERT_NE(out.stable, nullptr);
    out.horse = out.stable->GetHorse(QStringLiteral("Zwerver"));
    ASSERT_NE(out.horse, nullptr);
    messages.records.clear();

    mainTree(&form).expandAll();
    mainTree(&form).selectObject(out.horse);
    mainTree(&form).OpenNode(mainTree(&form).currentIndex());
    out.window = form.windowManager().windowOf(*out.horse, WindowKind::Own);
    ASSERT_NE(out.window, nullptr) << messages.texts().join("|").toStdString();
}

// Today's weight of a horse of the XML model: its window's weighings page takes a new
// weighing typed into its grid; saved, the stable's file keeps it, and the window opened
// again shows it.
TEST(MainRoadXmlHorseWeight, TodaysWeightIsKeptAfterSavingAndOpeningTheHorseAgain)
{
    FixedClock clock{kNow};
    setClock(&clock);
    ScriptedMessages messages;
    QDir(TPreferences::UserMyDocumentsFolder()).removeRecursively();
    {
        RunningProgram program(QLocale(QStringLiteral("nl_NL")));
        ASSERT_TRUE(program.ok());
        Tmainform &form = program.main();
        ImportedXmlHorse opened;
        ASSERT_NO_FATAL_FAILURE(openImportedXmlHorse(
            program, messages, QStringLiteral("xmlweight"),
            [](TStable &, THorse &zwerver) {
                zwerver.EditData([&](TAnimalData &data) { data.AnimalCategory = TAnimalCategory::acMaintenance; });
                zwerver.EditBodyWeights([&](TWeights &weights) { weights.Add(kNow.date().addDays(-20), 480); });
            },
            opened));
        TStable *stable = opened.stable;
        THorse *horse = opened.horse;
        QWidget *window = opened.window;
        window->parentWidget()->showMaximized();

        // The weights tab: the horse's one weighing in the grid.
        clickTab(window->findChild<QWidget *>(QStringLiteral("tsVekt")));
        auto *grid = control<QTableView>(window, "otWeights");
        ASSERT_EQ(grid->model()->rowCount(), 1);

        // A new weighing of today, typed as the user does; Return stores it.
        QTest::mouseClick(control<QPushButton>(window, "btnAddVekt"), Qt::LeftButton);
        QApplication::processEvents();
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        ASSERT_EQ(editor->objectName(), QStringLiteral("otWeightkgField"));
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("512"));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_EQ(horse->BodyWeights().Count(), 2);
        EXPECT_EQ(horse->BodyWeights().GetLast()->Date, kNow.date());
        EXPECT_EQ(horse->LastBodyWeight(), 512.0);
        EXPECT_TRUE(control<QWidget>(window, "grbVektgrafikk")->isVisible());

        // Saved from the weights page: closing asks nothing, the stable's file keeps it.
        QTest::mouseClick(control<QPushButton>(window, "btnSaveBodyWeights"), Qt::LeftButton);
        EXPECT_EQ(messages.texts("information"), QStringList{QStringLiteral("Zwerver opgeslagen")});
        static_cast<MdiChildWindow *>(window)->closeFrame();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(messages.texts("question").isEmpty());
        std::unique_ptr<TStable> read = ReadStableFile(stable->StallDirNavn() + QStringLiteral("Weide.xml")).take();
        ASSERT_NE(read, nullptr);
        const THorse *stored = read->GetHorse(QStringLiteral("Zwerver"));
        ASSERT_NE(stored, nullptr);
        ASSERT_EQ(stored->BodyWeights().Count(), 2);
        EXPECT_EQ(stored->BodyWeights().GetLast()->Date, kNow.date());
        EXPECT_EQ(stored->BodyWeights().GetLast()->Weight, 512.0);

        // Opened again: the weighings page shows today's weight as the last row.
        mainTree(&form).selectObject(horse);
        mainTree(&form).OpenNode(mainTree(&form).currentIndex());
        window = form.windowManager().windowOf(*horse, WindowKind::Own);
        ASSERT_NE(window, nullptr);
        clickTab(window->findChild<QWidget *>(QStringLiteral("tsVekt")));
        grid = control<QTableView>(window, "otWeights");
        ASSERT_EQ(grid->model()->rowCount(), 2);
        EXPECT_EQ(grid->model()->index(1, 1).data().toString(), QStringLiteral("512"));
        EXPECT_EQ(grid->model()->index(1, 0).data(Qt::EditRole).toDate(), kNow.date());
        static_cast<MdiChildWindow *>(window)->closeFrame();
        EXPECT_TRUE(messages.texts("question").isEmpty());
    }
    setClock(nullptr);
}

}  // namespace
}  // namespace havrion::test

namespace havrion::test {
namespace {

// An imported horse of the XML model gets a breed of the user's own and a new owner,
// registered through the person register; after a quit and a start both are still there.
TEST(MainRoadXmlHorseDefinition, AnOwnBreedAndARegisteredOwnerSurviveAQuitAndAStart)
{
    FixedClock clock{kNow};
    setClock(&clock);
    ScriptedMessages messages;
    QDir(TPreferences::UserMyDocumentsFolder()).removeRecursively();
    QString stableFile;
    {
        RunningProgram program(QLocale(QStringLiteral("nl_NL")));
        ASSERT_TRUE(program.ok());
        Tmainform &form = program.main();
        ImportedXmlHorse opened;
        ASSERT_NO_FATAL_FAILURE(openImportedXmlHorse(program, messages, QStringLiteral("xmldefinition"), {}, opened));
        THorse *horse = opened.horse;
        stableFile = opened.stable->StallDirNavn() + QStringLiteral("Weide.xml");
        QWidget *window = opened.window;

        // The user's own breeds: "Nieuwe ras" opens the define-breed window.
        // The choice's own label is clicked (the middle of its row may lie beside the text).
        control<TRadioGroup>(window, "rgBreedSource")->button(1)->click();
        auto *breeds = control<QComboBox>(window, "cbbreed");
        answerNextModal(
            [](QWidget *modal) {
                auto *dialog = static_cast<TfrmDefineBreed *>(modal);
                dialog->setRowValue(dialog->nameTag(), QStringLiteral("Polderpony"));
                dialog->setRowValue(dialog->maleWeightTag(), QStringLiteral("420"));
                dialog->setRowValue(dialog->femaleWeightTag(), QStringLiteral("400"));
                QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnSave")), Qt::LeftButton);
            },
            QStringLiteral("frmDefineBreed"));
        breeds->setFocus();
        breeds->setCurrentIndex(-1);
        QTest::keyClick(breeds, Qt::Key_Down);
        EXPECT_EQ(breeds->currentText(), QStringLiteral("Polderpony"));
        EXPECT_DOUBLE_EQ(horse->Breed().MaleWeight, 420);

        // A new owner, typed and registered with "R".
        auto *owner = control<QComboBox>(window, "cbHesteeier");
        owner->setFocus();
        owner->lineEdit()->selectAll();
        QTest::keyClicks(owner, QStringLiteral("Kari Dijk"));
        QTest::mouseClick(control<QPushButton>(window, "btnRegistrer"), Qt::LeftButton);
        QCoreApplication::processEvents();
        auto *people = qobject_cast<QWidget *>(OpenedWindow(GlobalAddressBook()));
        ASSERT_NE(people, nullptr);
        auto *street = control<QLineEdit>(people, "edAdresse1");
        street->setFocus();
        QTest::keyClicks(street, QStringLiteral("Dijkweg 2"));
        QTest::mouseClick(control<QPushButton>(people, "btnSave"), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(GlobalAddressBook().GetAdresseRecord(QStringLiteral("Kari Dijk"), TAdrKategori::Horseowner).Gate,
                  QStringLiteral("Dijkweg 2"))
            << control<QLineEdit>(people, "edAdresse1")->text().toStdString();
        EXPECT_GE(owner->findText(QStringLiteral("Kari Dijk")), 0);
        EXPECT_EQ(horse->HorseOwner(), QStringLiteral("Kari Dijk"));

        QTest::mouseClick(control<QPushButton>(window, "btnSave"), Qt::LeftButton);
        EXPECT_EQ(horse->ChecksumStart(), horse->GetCheckSumNow());
        control<QAction>(&form, "FileExitItem")->trigger();
        EXPECT_FALSE(form.isVisible());
    }
    {
        // Started again: the user's breed, the contact and the stored horse.
        RunningProgram program(QLocale(QStringLiteral("nl_NL")));
        ASSERT_TRUE(program.ok());
        const TBreed *breed = BreedRegister().UserBreeds.FindByDisplayName(QStringLiteral("Polderpony"),
                                                                           preferencesOrDefaults().GSpraakNr());
        ASSERT_NE(breed, nullptr);
        EXPECT_DOUBLE_EQ(breed->FemaleWeight, 400);
        EXPECT_EQ(GlobalAddressBook().GetAdresseRecord(QStringLiteral("Kari Dijk"), TAdrKategori::Horseowner).Gate,
                  QStringLiteral("Dijkweg 2"));
        std::unique_ptr<TStable> stored = ReadStableFile(stableFile).take();
        ASSERT_NE(stored, nullptr);
        const THorse *horse = stored->GetHorse(QStringLiteral("Zwerver"));
        ASSERT_NE(horse, nullptr);
        EXPECT_EQ(horse->HorseOwner(), QStringLiteral("Kari Dijk"));
        EXPECT_EQ(horse->Breed().GlobalName, breed->GlobalName);
    }
    setClock(nullptr);
}

}  // namespace
}  // namespace havrion::test

// ---- Treatments and diary of a horse of the XML model -------------------------------------------

namespace havrion::test {
namespace {

// A treatment and a diary line entered in the window of an imported XML horse, saved into
// its stable's file, are read back from the file and shown again when the window opens anew.
TEST(MainRoadXmlHorseTreatmentsAndDiary, ATreatmentAndADiaryLineAreSavedWithTheStableAndShownAgain)
{
    DutchFreshRun run;
    ScriptedMessages &messages = run.messages;
    RunningProgram program(QLocale(QStringLiteral("nl_NL")));
    ASSERT_TRUE(program.ok());
    Tmainform &form = program.main();
    ImportedXmlHorse opened;
    ASSERT_NO_FATAL_FAILURE(openImportedXmlHorse(
        program, messages, QStringLiteral("xmldiary"),
        [](TStable &made, THorse &) { made.SetStableOwner(QStringLiteral("Anna")); }, opened));
    TStable *stable = opened.stable;
    THorse *horse = opened.horse;
    QWidget *window = opened.window;

    // A worming, done today, with a note.
    clickTab(control<QWidget>(window, "tsTreatments"));
    QTest::mouseClick(control<QPushButton>(window, "btnNewTreatment"), Qt::LeftButton);
    control<QComboBox>(window, "cbTreatmenttype")->setCurrentIndex(int(TTreatmentType::Worm));
    QTest::mouseClick(control<QPushButton>(window, "btnDoneDate"), Qt::LeftButton);
    auto *notes = control<QPlainTextEdit>(window, "meNotes");
    notes->setFocus();
    QTest::keyClicks(notes, QStringLiteral("Hele tube"));
    QTest::mouseClick(control<QPushButton>(window, "btnControlsToTreatment"), Qt::LeftButton);
    ASSERT_EQ(horse->TreatmentList()->count(), 1);

    // A line in the diary.
    clickTab(control<QWidget>(window, "tsOpplysninger"));
    auto *diary = control<QTextEdit>(window, "reDagBok");
    diary->setFocus();
    QTest::keyClicks(diary, QStringLiteral("Ontwormd"));

    QTest::mouseClick(control<QPushButton>(window, "btnSave"), Qt::LeftButton);
    EXPECT_EQ(messages.texts("information"), QStringList{QStringLiteral("Zwerver opgeslagen")});
    static_cast<MdiChildWindow *>(window)->closeFrame();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(messages.texts("question").isEmpty());

    // The stable's file holds both.
    std::unique_ptr<TStable> read = ReadStableFile(stable->StallDirNavn() + QStringLiteral("Weide.xml")).take();
    ASSERT_NE(read, nullptr);
    const THorse *stored = read->GetHorse(QStringLiteral("Zwerver"));
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->TreatmentList()->count(), 1);
    const TTreatmentObj *worming = stored->TreatmentList()->GetTreatment(0);
    EXPECT_EQ(worming->TreatmentType(), TTreatmentType::Worm);
    EXPECT_EQ(worming->DoneDate(), kNow.date());
    EXPECT_EQ(worming->Notes(), QStringLiteral("Hele tube"));
    EXPECT_TRUE(stored->UserInfo().slHorseDiary.join(QString()).contains(QStringLiteral("Ontwormd")));

    // Opened again from the tree: the diary and the treatment are there.
    mainTree(&form).selectObject(horse);
    mainTree(&form).OpenNode(mainTree(&form).currentIndex());
    window = form.windowManager().windowOf(*horse, WindowKind::Own);
    ASSERT_NE(window, nullptr);
    clickTab(control<QWidget>(window, "tsOpplysninger"));
    EXPECT_EQ(control<QTextEdit>(window, "reDagBok")->toPlainText(), QStringLiteral("Ontwormd"));
    clickTab(control<QWidget>(window, "tsTreatments"));
    auto *tree = control<QTreeWidget>(window, "tvTreatments");
    EXPECT_NE(
        tree->findItems(horse->TreatmentList()->GetTreatment(0)->Nodetekst(), Qt::MatchExactly | Qt::MatchRecursive)
            .value(0),
        nullptr);
    static_cast<MdiChildWindow *>(window)->closeFrame();
    EXPECT_TRUE(messages.texts("question").isEmpty());
}

// A feed analysis downloaded on the download page of an XML stable's feed-list window
// becomes an own feed of the stable's list; after a quit and a new start the feed
// collection holds it and the stable, imported again, lists it.
TEST(MainRoadXmlFeedDownload, ADownloadedAnalysisIsAnOwnFeedOfTheListAfterAStart)
{
    DutchFreshRun run;
    ScriptedMessages &messages = run.messages;
    test::FakeWebService web;
    QFile lab(QStringLiteral(HAVRION_TEST_DATA_DIR "/lab/eurofins_hay.xml"));
    ASSERT_TRUE(lab.open(QIODevice::ReadOnly));
    web.setReply("/feedanalysis/download/*", {200, lab.readAll().replace("Sverige", "Netherlands")});
    QString storedFile;
    int number = 0;
    {
        RunningProgram program(QLocale(QStringLiteral("nl_NL")));
        ASSERT_TRUE(program.ok());
        Tmainform &form = program.main();
        TFeedCollection &collection = EnsureGlobalFeedCollection();
        if (!collection.HasFeed(-821)) {
            auto hay = std::make_shared<TFeed>();
            hay->SetFeedName(QStringLiteral("Kievithooi"));
            hay->SetFeedType(TFeedType::hay);
            hay->SetDryMatter(86);
            collection.AddFeed(-821, hay);
        }
        const QString file = testRoot() + QStringLiteral("/kievit.xml");
        {
            TStable made(QStringLiteral("Kievit"));
            made.FeedList().Clear();
            made.FeedList().Add(-821, std::make_unique<TFeedInfo>(0, 0.2));
            made.AddHorse(new THorse(QStringLiteral("Vos")));
            ASSERT_TRUE(made.Savetofile(file));
        }
        TStable *stable = importXmlStable(program, messages, file);
        ASSERT_EQ(program.reg().XmlStables().size(), 1);
        ASSERT_TRUE(stable->LagreStallen());
        messages.records.clear();

        // The program on-line (over the stand-in server): the list's window offers its download page.
        test::UseFakeWebService use(web);
        shellState().online = true;
        XmlStableRows *rows = program.reg().xmlRowsOf(stable);
        ASSERT_NE(rows, nullptr);
        mainTree(&form).OpenNode(mainTree(&form).registerModel()->indexOf(rows));
        QCoreApplication::processEvents();
        QWidget *window = form.windowManager().windowOf(*rows);
        ASSERT_NE(window, nullptr);
        window->parentWidget()->showMaximized();

        // The download page: the code typed, downloaded and accepted as it stands.
        clickTab(control<QWidget>(window, "tsDownloadAnalysis"));
        auto *code = control<QLineEdit>(window, "edGiveFeedAnalysisID");
        code->setFocus();
        QTest::keyClicks(code, QStringLiteral("HV-7"));
        test::answerNextModal(
            [](QWidget *dialog) {
                control<TRadioGroup>(dialog, "rgTemplateHandling")->button(0)->click();
                QTest::mouseClick(control<QPushButton>(dialog, "btnOK"), Qt::LeftButton);
            },
            QStringLiteral("frmAcceptXMLFeed"));
        QTest::mouseClick(control<QPushButton>(window, "btnGetFeedByID"), Qt::LeftButton);
        shellState().online = false;
        ASSERT_EQ(web.requests().size(), 1);
        const FeedPtr made = collection.GetFeed(QStringLiteral("Late Haylage"));
        ASSERT_NE(made, nullptr) << messages.texts().join(QLatin1Char('|')).toStdString();
        number = made->VendrelID();
        EXPECT_LT(number, 0) << "an own feed's number";
        EXPECT_TRUE(stable->FeedList().HasFeed(number));
        // The editor shows it; OK keeps it as it is.
        ASSERT_EQ(control<QLineEdit>(window, "ForNavnEdit")->text(), QStringLiteral("Late Haylage"));
        QTest::mouseClick(control<QPushButton>(window, "btnOKFeedEditor"), Qt::LeftButton);
        static_cast<MdiChildWindow *>(window)->closeFrame();
        QCoreApplication::processEvents();
        EXPECT_TRUE(messages.texts(QStringLiteral("question")).isEmpty()) << "saved already: no question";
        storedFile = stable->StallDirNavn() + QStringLiteral("Kievit.xml");
    }

    // A new start: the collection read from its file holds the feed, and the stable lists it.
    {
        RunningProgram program(QLocale(QStringLiteral("nl_NL")));
        ASSERT_TRUE(program.ok());
        const TFeedCollection *collection = GlobalFeedCollection();
        ASSERT_NE(collection, nullptr);
        const FeedPtr kept = collection->GetFeed(number);
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->FeedName(), QStringLiteral("Late Haylage"));
        EXPECT_EQ(kept->FeedSource(), TFeedSource::ownersource);
        messages.records.clear();
        importXmlStable(program, messages, storedFile);
        ASSERT_EQ(program.reg().XmlStables().size(), 1) << messages.texts().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(program.reg().XmlStables().first()->FeedList().HasFeed(number));
    }
}

// The XML model's feed-list window: a new own feed made from a template feed of the list,
// taken with OK and saved (the feed into the feed collection's file under its own number,
// the entry with the stable), found again after a quit and a start; a price set on the
// prices page passed to the stable's horse.
TEST(MainRoadXmlNewFeed, ANewFeedFromATemplateIsFoundAfterAStartAndAPriceReachesTheHorse)
{
    DutchFreshRun run;
    ScriptedMessages &messages = run.messages;
    const auto ensureFeeds = [] {
        ensureXmlWalkFeeds({{-821, "Weidehooi", TFeedType::hay}, {-822, "Sportbrok", TFeedType::concentrate}}, true);
    };
    const auto feedNames = [](QWidget *window) {
        QStringList names;
        for (QTreeWidgetItemIterator it(control<QTreeWidget>(window, "tvFeeds")); *it; ++it)
            names << (*it)->text(0);
        return names;
    };
    QString storedFile;
    int ownNumber = 0;
    {
        RunningProgram program(QLocale(QStringLiteral("nl_NL")));
        ASSERT_TRUE(program.ok());
        ensureFeeds();
        const QString file = testRoot() + QStringLiteral("/hoefslag.xml");
        {
            TStable made(QStringLiteral("Hoefslag"));
            made.FeedList().Clear();
            made.FeedList().Add(-821, std::make_unique<TFeedInfo>(0, 0.2));
            made.FeedList().Add(-822, std::make_unique<TFeedInfo>(0, 0.5));
            auto *bles = new THorse(QStringLiteral("Bles"));
            bles->FeedList().Clear();
            bles->FeedList().Add(-821, std::make_unique<TFeedInfo>(6, 0.2));
            made.AddHorse(bles);
            ASSERT_TRUE(made.Savetofile(file));
        }
        TStable *stable = importXmlStable(program, messages, file);
        ASSERT_EQ(program.reg().XmlStables().size(), 1);
        ASSERT_TRUE(stable->LagreStallen());
        messages.records.clear();
        QWidget *window = openXmlFeedListWindow(program, stable);
        ASSERT_NE(window, nullptr) << messages.texts().join(QLatin1Char('|')).toStdString();

        // The new-feed page: a feed without analysis, named, from the template Weidehooi.
        QTest::mouseClick(control<QPushButton>(window, "btnNewFeed"), Qt::LeftButton);
        ASSERT_TRUE(control<QWidget>(window, "tsNewFeed")->isVisible());
        QTest::mouseClick(control<QPushButton>(window, "btnCreateFeedWithMissingAnalysis"), Qt::LeftButton);
        auto *name = control<QLineEdit>(window, "edFeedName_NewFeed");
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("Eigen hooi"));
        QTest::mouseClick(control<QPushButton>(window, "btnFeedTemplate"), Qt::LeftButton);
        auto *templates = control<QListWidget>(window, "lbselectfeed");
        const QList<QListWidgetItem *> found = templates->findItems(QStringLiteral("Weidehooi"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        templates->scrollToItem(found.first());
        QTest::mouseClick(templates->viewport(), Qt::LeftButton, {}, templates->visualItemRect(found.first()).center());
        ASSERT_TRUE(control<QPushButton>(window, "btnInfoReady")->isEnabled());
        QTest::mouseClick(control<QPushButton>(window, "btnInfoReady"), Qt::LeftButton);
        ASSERT_EQ(control<QLineEdit>(window, "ForNavnEdit")->text(), QStringLiteral("Eigen hooi"));
        auto *price = control<QDoubleSpinBox>(window, "PrisFelt");
        price->setFocus();
        price->selectAll();
        QTest::keyClicks(price, QLocale().toString(0.27, 'f', 2));
        ownNumber = GlobalFeedCollection()->GetFirstFreeUserFeedID();
        QTest::mouseClick(control<QPushButton>(window, "btnOKFeedEditor"), Qt::LeftButton);
        ASSERT_TRUE(stable->FeedList().HasFeed(ownNumber));
        EXPECT_DOUBLE_EQ(stable->FeedList().GetPrice(ownNumber), 0.27);
        EXPECT_TRUE(feedNames(window).contains(QStringLiteral("Eigen hooi")));
        EXPECT_EQ(stable->GetCheckSumNow(), stable->StartChecksum()) << "OK saved the stable with its list";

        // The prices page: Weidehooi's new price goes to the list and to Bles.
        control<QAction>(window, "miForpriser")->trigger();
        QCoreApplication::processEvents();
        auto *brands = control<QListWidget>(window, "lbFeedListBrands");
        QListWidgetItem *boer = brands->findItems(QStringLiteral("Boer"), Qt::MatchExactly).value(0);
        ASSERT_NE(boer, nullptr);
        ASSERT_TRUE(brands->isVisible());
        brands->scrollToItem(boer);
        QTest::mouseClick(brands->viewport(), Qt::LeftButton, {}, brands->visualItemRect(boer).center());
        QTest::mouseDClick(brands->viewport(), Qt::LeftButton, {}, brands->visualItemRect(boer).center());
        auto *table = control<QTableWidget>(window, "otFeedprices");
        ASSERT_EQ(table->rowCount(), 2);
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, 0)->text() == QStringLiteral("Weidehooi"))
                table->item(r, 1)->setData(Qt::EditRole, 0.45);
        EXPECT_TRUE(control<QCheckBox>(window, "cbChangeFeedPricesInHorses")->isChecked());
        QTest::mouseClick(control<QPushButton>(window, "btnFinishedFeedPrices"), Qt::LeftButton);
        EXPECT_DOUBLE_EQ(stable->FeedList().GetPrice(-821), 0.45);
        EXPECT_DOUBLE_EQ(stable->GetHorse(QStringLiteral("Bles"))->FeedList().GetPrice(-821), 0.45);

        // Closing asks to save the changed list: Yes saves the stable, its horse with it.
        messages.answers = {UserMessages::Answer::Yes};
        static_cast<MdiChildWindow *>(window)->closeFrame();
        QCoreApplication::processEvents();
        EXPECT_EQ(messages.texts(QStringLiteral("question")).size(), 1);
        storedFile = stable->StallDirNavn() + QStringLiteral("Hoefslag.xml");
    }

    // A new start: the collection's file has the own feed; the stable imported again lists it
    // and Bles has the new price.
    {
        RunningProgram program(QLocale(QStringLiteral("nl_NL")));
        ASSERT_TRUE(program.ok());
        ASSERT_NE(GlobalFeedCollection(), nullptr);
        ASSERT_TRUE(GlobalFeedCollection()->HasFeed(ownNumber)) << "the own feed was kept in the collection's file";
        EXPECT_EQ(GlobalFeedCollection()->GetFeed(ownNumber)->FeedName(), QStringLiteral("Eigen hooi"));
        EXPECT_EQ(GlobalFeedCollection()->GetFeed(ownNumber)->FeedSource(), TFeedSource::ownersource);
        ensureFeeds();
        messages.records.clear();
        importXmlStable(program, messages, storedFile);
        ASSERT_EQ(program.reg().XmlStables().size(), 1) << messages.texts().join(QLatin1Char('|')).toStdString();
        TStable *stable = program.reg().XmlStables().first();
        EXPECT_DOUBLE_EQ(stable->FeedList().GetPrice(ownNumber), 0.27);
        EXPECT_DOUBLE_EQ(stable->FeedList().GetPrice(-821), 0.45);
        ASSERT_NE(stable->GetHorse(QStringLiteral("Bles")), nullptr);
        EXPECT_DOUBLE_EQ(stable->GetHorse(QStringLiteral("Bles"))->FeedList().GetPrice(-821), 0.45);
        QWidget *window = openXmlFeedListWindow(program, stable);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(feedNames(window).contains(QStringLiteral("Eigen hooi")));
    }
}

// ---- The guaranty list's close question ---------------------------------------------------------

// The guaranty list the start made, or null.
TForListe *guarantyListOf(const RunningProgram &program)
{
    TForListe *guaranty = nullptr;
    for (TForListe *list : program.reg().GlobaleForlister())
        if (list->ErGarantiForliste())
            guaranty = list;
    return guaranty;
}

// The guaranty list the start made opens in its window; a feed ticked in its tree makes the
// close ask, the tick taken back again closes the window without a question.
TEST(MainRoadGuarantyList, ATickAsksAtCloseAndATickTakenBackDoesNot)
{
    using Answer = UserMessages::Answer;
    DutchFreshRun run;
    RunningProgram program(QLocale(QStringLiteral("nl_NL")));
    ASSERT_TRUE(program.ok());
    TForListe *guaranty = guarantyListOf(program);
    ASSERT_NE(guaranty, nullptr);
    ASSERT_GT(guaranty->AntallFor(), 0);
    guaranty->OpprettfrmForListeChild();
    QMdiSubWindow *sub = program.main().mdiArea()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    auto *tree = control<QTreeView>(sub->widget(), "tvFeeds");
    const QString feedName = guaranty->GetFor(0)->Fornavn();
    const auto tick = [&] {
        QAbstractItemModel *model = tree->model();
        const QModelIndexList found =
            model->match(model->index(0, 0), Qt::DisplayRole, feedName, 1, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1);
        for (QModelIndex p = found.first().parent(); p.isValid(); p = p.parent())
            tree->expand(p);
        tree->scrollTo(found.first());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(found.first()).center());
    };
    tick();
    EXPECT_TRUE(guaranty->GetFor(0)->Valgt());
    run.messages.answers = {Answer::Cancel};
    EXPECT_FALSE(sub->close());
    EXPECT_EQ(run.messages.texts(QStringLiteral("question")).size(), 1);
    run.messages.records.clear();
    tick();
    EXPECT_FALSE(guaranty->GetFor(0)->Valgt());
    EXPECT_TRUE(sub->close());
    EXPECT_TRUE(run.messages.texts(QStringLiteral("question")).isEmpty());
}

// ---- The feed editor's view per kg of dry matter -------------------------------------------------

// Feeds of the guaranty list the start made, each opened in the feed editor, shown per kg of
// dry matter and taken back with OK, nothing edited: the list is as it was and its window
// closes without a question.
TEST(MainRoadFeedEditorDryMatterView, AnOkWithNothingEditedLeavesTheListAsItWas)
{
    DutchFreshRun run;
    RunningProgram program(QLocale(QStringLiteral("nl_NL")));
    ASSERT_TRUE(program.ok());
    TForListe *guaranty = guarantyListOf(program);
    ASSERT_NE(guaranty, nullptr);
    QStringList feeds;
    for (const TFor *feed : guaranty->Liste())
        if (feed->TorrStoff() > 0 && feeds.size() < 12 && !feeds.contains(feed->Fornavn()))
            feeds << feed->Fornavn();
    ASSERT_FALSE(feeds.isEmpty());
    QStringList before;
    for (const TFor *feed : guaranty->Liste())
        before << feed->TforAsTFeedXML(false);
    guaranty->OpprettfrmForListeChild();
    QMdiSubWindow *sub = program.main().mdiArea()->activeSubWindow();
    ASSERT_NE(sub, nullptr);
    QWidget *window = sub->widget();
    auto *tree = control<QTreeView>(window, "tvFeeds");
    for (const QString &name : std::as_const(feeds)) {
        QAbstractItemModel *model = tree->model();
        const QModelIndexList found =
            model->match(model->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        for (QModelIndex p = found.first().parent(); p.isValid(); p = p.parent())
            tree->expand(p);
        tree->setCurrentIndex(found.first());
        emit tree->doubleClicked(found.first());
        ASSERT_TRUE(showsFeedEditor(window)) << name.toStdString();
        control<TRadioGroup>(window, "rgTorrstoff")->setItemIndex(1);
        QTest::mouseClick(control<QPushButton>(window, "btnOKFeedEditor"), Qt::LeftButton);
        ASSERT_FALSE(showsFeedEditor(window)) << name.toStdString();
    }
    QStringList after;
    for (const TFor *feed : guaranty->Liste())
        after << feed->TforAsTFeedXML(false);
    EXPECT_EQ(after, before);
    run.messages.records.clear();
    run.messages.answers = {UserMessages::Answer::Cancel};
    EXPECT_TRUE(sub->close());
    EXPECT_TRUE(run.messages.texts(QStringLiteral("question")).isEmpty())
        << run.messages.texts().join(QLatin1Char('|')).toStdString();
}

}  // namespace
}  // namespace havrion::test
