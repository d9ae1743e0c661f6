#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "feeds/forliste.h"
#include "foundation/preferences.h"
#include "foundation/shellstate.h"
#include "horses/hest.h"
#include "register/modelregister.h"
#include "register/registercommands.h"
#include "shell/maincommands.h"
#include "shell/maintree.h"
#include "shell/mainwindow.h"
#include "shell/registertreemodel.h"
#include "shell/support/standinwindows.h"
#include "widgets/clicklabel.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

using Answer = UserMessages::Answer;

// The world's save folder in a register, the tree and an MDI area with stand-in windows.
class MainCommandsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_reg.LoadSaveFolder(SaveFolder(m_env->saveFolder()));
        m_tree = new MainTree(m_reg, services(), &m_frame);
        m_mdi = new QMdiArea(&m_frame);
        m_tree->setMdiArea(m_mdi);
        m_commands = std::make_unique<MainCommands>(m_reg, services(), *m_tree, *m_mdi);
        m_windows = std::make_unique<StandInWindows>(m_mdi);
        m_frame.resize(700, 500);
        m_frame.show();
    }
    void TearDown() override
    {
        m_windows.reset();
        m_commands.reset();
        m_reg.Clear();
        runDeferredDeletes();
        WindowTest::TearDown();
    }
    TStall *stal() const { return m_reg.LeverStallNode(QStringLiteral("Stal A")); }

    ModelRegister m_reg;
    QSplitter m_frame;
    MainTree *m_tree = nullptr;
    QMdiArea *m_mdi = nullptr;
    std::unique_ptr<MainCommands> m_commands;
    std::unique_ptr<StandInWindows> m_windows;
};

TEST_F(MainCommandsTest, SavingTheOpenWindowsSavesAChangedHorseAndItsWindowClosesWithoutAsking)
{
    THest *tinka = stal()->HestObjektFraNavn(QStringLiteral("Tinka"));
    m_tree->OpenNode(m_tree->registerModel()->indexOf(tinka));
    m_tree->OpenNode(m_tree->registerModel()->indexOf(stal()));
    auto *window = dynamic_cast<StandInHorseWindow *>(m_windows->manager().windowOf(*tinka));
    ASSERT_TRUE(window);
    window->edit()->selectAll();
    QTest::keyClicks(window->edit(), QStringLiteral("Vos met bles"));
    ASSERT_EQ(m_mdi->subWindowList().size(), 2);

    m_commands->btnSaveOpenWindowsDataClick();
    runDeferredDeletes();
    EXPECT_TRUE(m_mdi->subWindowList().isEmpty());
    EXPECT_FALSE(tinka->frmHestChildAktiv());
    EXPECT_FALSE(stal()->frmStallChildAktiv());
    // Nothing is left for closing to ask about, and the file holds the change.
    EXPECT_EQ(tinka->StartChecksum(), tinka->CheckSum());
    EXPECT_EQ(stal()->StartChecksum(), stal()->CheckSum());
    QString why;
    Result<std::unique_ptr<THest>> storedRead =
        LoadHorseFile(m_env->saveFolder() + QStringLiteral("Stal A/Tinka/Tinka.hvr"));
    why = storedRead.error();
    auto stored = storedRead.take();
    ASSERT_TRUE(stored) << why.toStdString();
    EXPECT_EQ(stored->Description(), QStringLiteral("Vos met bles"));
    EXPECT_TRUE(messages().records.empty());
}

TEST_F(MainCommandsTest, ANewStableIsNamedFreelyAddedToTheTreeAndOpened)
{
    m_commands->miMainNewStableClick();
    TStall *nieuw = m_reg.LeverStallNode(QStringLiteral("Mijn stal1"));
    ASSERT_TRUE(nieuw);
    EXPECT_EQ(m_tree->selectedObject(), nieuw);
    EXPECT_TRUE(nieuw->frmStallChildAktiv());
    m_commands->miMainNewStableClick();
    EXPECT_TRUE(m_reg.LeverStallNode(QStringLiteral("Mijn stal2")));
    EXPECT_EQ(m_reg.AntallStallerRegistrert(), 3);
}

// Where the country has an open-source feed list, a new stable gets its feeds beside the
// guaranty list's.
TEST_F(MainCommandsTest, ANewStableAlsoGetsTheOpenSourceFeeds)
{
    ModelRegister &started = mainWindow().Register();
    TForListe *guaranty = nullptr;
    for (TForListe *list : started.GlobaleForlister())
        if (list->ErGarantiForliste())
            guaranty = list;
    ASSERT_NE(guaranty, nullptr);
    m_reg.AddGlobalFeedlist(started.TakeForliste(guaranty));
    TForListe openSource;
    openSource.SetForlisteNavn(QStringLiteral("OpenSource31"));
    ASSERT_TRUE(openSource.Add(makeWorldFeed({"Open haver", 8, 88.0, 0.30, 0.0, 0.8, 90, 1, 3, 0.2, 4})));
    const QString file = preferences().FeedsDirectory() + QStringLiteral("OpenSource31.hvf");
    EXPECT_TRUE(openSource.writeToFile(file));
    const Outcome read = m_reg.LegginnForliste(file, guaranty->ForlisteNavn(), QStringLiteral("OpenSource31.hvf"));
    ASSERT_TRUE(read) << read.error().toStdString();
    ASSERT_NE(m_reg.OpenSourceForliste(), nullptr);
    shellState().openSourceAvailable = true;

    m_commands->miMainNewStableClick();
    TStall *nieuw = m_reg.LeverStallNode(QStringLiteral("Mijn stal1"));
    ASSERT_TRUE(nieuw);
    EXPECT_NE(nieuw->ForListe()->FinnForNodeFraNavn(QStringLiteral("Open haver")), nullptr);
    EXPECT_GT(nieuw->ForListe()->AntallFor(), 1);
    QFile::remove(file);
}

TEST_F(MainCommandsTest, ANewHorseNeedsAStableAndGoesIntoTheSelectedOne)
{
    m_commands->miOpprettHestClick();  // one stable: that one
    EXPECT_EQ(stal()->Hesteliste().last(), QStringLiteral("Mijn paard1"));
    EXPECT_EQ(m_tree->selectedObject(), stal()->Hester().last());
    EXPECT_FALSE(stal()->Hester().last()->IsModified()) << "nothing to ask about before an edit";

    m_commands->miMainNewStableClick();
    m_tree->selectObject(stal()->Hester().first());
    m_commands->miOpprettHestClick();
    EXPECT_EQ(messages().texts(QStringLiteral("information")).last(),
              QStringLiteral("Selecteer een stal door te klikken op een stal pictogram"));
    m_tree->selectObject(m_reg.LeverStallNode(QStringLiteral("Mijn stal1")));
    m_commands->miOpprettHestClick();
    EXPECT_EQ(m_reg.LeverStallNode(QStringLiteral("Mijn stal1"))->AntallHester(), 1);
}

// The new feed list's name and the new mix list's owner are asked by the window: Cancel
// ends the command, a taken owner's name is asked again, a refused name is told.
TEST_F(MainCommandsTest, NewFeedListsAndMixListsAskTheirNameFirst)
{
    const auto inputs = [this] { return messages().texts(QStringLiteral("input")); };
    const int lists = m_reg.GlobaleForlister().size();
    m_commands->miMainNewFeedlistClick();  // Cancel
    EXPECT_EQ(inputs(), QStringList{QStringLiteral("Nieuwe Voederlijst|Naam voederlijst")});
    EXPECT_EQ(m_reg.GlobaleForlister().size(), lists);

    messages().records.clear();
    messages().inputs = {QStringLiteral("../Zomer")};
    m_commands->miMainNewFeedlistClick();
    EXPECT_EQ(messages().texts(QStringLiteral("error")).size(), 1);
    EXPECT_EQ(m_reg.GlobaleForlister().size(), lists);

    messages().records.clear();
    messages().inputs = {QStringLiteral("Zomer")};
    m_commands->miMainNewFeedlistClick();
    ASSERT_NE(m_reg.LeverForlisteNode(QStringLiteral("Zomer")), nullptr);
    EXPECT_EQ(m_tree->selectedObject(), m_reg.LeverForlisteNode(QStringLiteral("Zomer")));
    EXPECT_TRUE(messages().texts(QStringLiteral("error")).isEmpty());

    messages().records.clear();
    messages().inputs = {QStringLiteral("Zomer"), QStringLiteral("Jan")};
    m_commands->miNewFeedMixClick();
    EXPECT_EQ(inputs(), (QStringList{QStringLiteral("Nieuwe voedermix|Eigenaar"),
                                     QStringLiteral("Zomer bestaat al! Opgeslagen waarden veranderen?!|Eigenaar")}));
    ASSERT_NE(m_reg.LeverForlisteNode(QStringLiteral("Jan")), nullptr);
    EXPECT_EQ(m_reg.GlobaleForlister().size(), lists + 2);

    messages().records.clear();
    messages().inputs = {QStringLiteral("Jan")};  // then Cancel
    m_commands->miNewFeedMixClick();
    EXPECT_EQ(inputs().size(), 2);
    EXPECT_EQ(m_reg.GlobaleForlister().size(), lists + 2);
}

// Deleting the model horses asks first, naming the model stable; No keeps them. On an
// ordinary stable the user is told, and nothing is asked.
TEST_F(MainCommandsTest, DeletingTheModelHorsesAsksFirst)
{
    m_commands->miOpprettModellhesterClick();
    TStall *model = m_reg.LeverStallNode(QStringLiteral("Model paardenstal1"));
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->AntallHester(), 6);

    messages().records.clear();
    m_tree->selectObject(stal());
    m_commands->miSlettModellhesterClick();
    EXPECT_TRUE(messages().texts(QStringLiteral("question")).isEmpty());
    ASSERT_EQ(messages().texts(QStringLiteral("information")).size(), 1);
    EXPECT_EQ(stal()->AntallHester(), 2);

    m_tree->selectObject(model);
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        messages().records.clear();
        messages().answers = {answer};
        m_commands->miSlettModellhesterClick();
        const QStringList asked = messages().texts(QStringLiteral("question"));
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked.first().contains(QStringLiteral("Model paardenstal1"))) << asked.first().toStdString();
        EXPECT_EQ(model->AntallHester(), answer == Answer::Yes ? 0 : 6);
    }
}

TEST_F(MainCommandsTest, DeletingTheSelectedStableAsksWithItsName)
{
    m_commands->miMainDeleteStableClick();
    EXPECT_EQ(messages().texts(QStringLiteral("information")),
              QStringList{QStringLiteral("Selecteer een stal door te klikken op een stal pictogram")});
    m_tree->selectObject(stal());
    messages().answers = {Answer::No};
    m_commands->miMainDeleteStableClick();
    EXPECT_EQ(messages().texts(QStringLiteral("question")),
              QStringList{QStringLiteral("Stal A: Wilt u de gegevens over stal en paarden verwijderen?")});
    ASSERT_TRUE(stal());
    messages().answers = {Answer::Yes};
    m_commands->miMainDeleteStableClick();
    EXPECT_EQ(stal(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(m_env->saveFolder() + QStringLiteral("Stal A")));
}

TEST_F(MainCommandsTest, TheFeedUpdateSwitchPressedTwiceShowsBothMessagesInTurn)
{
    QSignalSpy switched(m_commands.get(), &MainCommands::feedUpdateSwitched);
    const QString first = FeedUpdateMenuCaption();
    m_commands->miDisableFeedUpdateFromVendrelClick();
    m_commands->miDisableFeedUpdateFromVendrelClick();
    EXPECT_EQ(switched.count(), 2);
    EXPECT_EQ(messages().texts(QStringLiteral("information")),
              (QStringList{
                  QStringLiteral("Snelstart geselecteerd: Havrion maakt geen contact met voeder server bij de start"),
                  QStringLiteral("Normale voeder updates bij volgende programma start")}));
    EXPECT_EQ(FeedUpdateMenuCaption(), first);
}

// The Window menu lists the open windows below its own items, the active one ticked;
// choosing one brings it forward, also from its minimized state.
TEST_F(MainCommandsTest, TheWindowMenuListsTheOpenWindowsAndBringsTheChosenForward)
{
    Tmainform &form = mainWindow();
    form.show();
    THest *blesen = world().horse(QStringLiteral("Blesen"));
    ASSERT_NE(blesen, nullptr);
    ASSERT_EQ(world().horses.size(), 2);
    THest *other = world().horses.at(0) == blesen ? world().horses.at(1) : world().horses.at(0);
    QWidget *first = form.windowManager().open(*blesen);
    QWidget *second = form.windowManager().open(*other);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    QMdiArea *area = form.mdiArea();
    ASSERT_EQ(area->activeSubWindow()->widget(), second);

    auto *menu = control<QMenu>(&form, "miWindow");
    const auto listed = [menu] {
        QStringList items;
        for (QAction *a : menu->actions())
            if (!a->isSeparator() && a->property("windowListItem").toBool())
                items << a->text() + (a->isChecked() ? QStringLiteral(" [x]") : QString());
        return items;
    };
    emit menu->aboutToShow();
    const QList<QMdiSubWindow *> subs = area->subWindowList(QMdiArea::CreationOrder);
    QStringList expected;
    for (int i = 0; i < subs.size(); ++i)
        expected << QStringLiteral("&%1 %2").arg(i + 1).arg(subs.at(i)->windowTitle()) +
                        (subs.at(i)->widget() == second ? QStringLiteral(" [x]") : QString());
    EXPECT_EQ(listed(), expected);
    // Made anew each time: no item twice.
    emit menu->aboutToShow();
    EXPECT_EQ(listed(), expected);

    first->parentWidget()->showMinimized();
    QAction *chooseFirst = nullptr;
    for (QAction *a : menu->actions())
        if (a->property("windowListItem").toBool() && a->text().endsWith(first->parentWidget()->windowTitle()))
            chooseFirst = a;
    ASSERT_NE(chooseFirst, nullptr);
    chooseFirst->trigger();
    EXPECT_EQ(area->activeSubWindow()->widget(), first);
    EXPECT_FALSE(first->parentWidget()->isMinimized());
}

TEST_F(MainCommandsTest, TheMainWindowsMenusAndButtonsReachTheCommands)
{
    // The start loaded the world's stable and feed lists into the tree.
    Tmainform &form = mainWindow();
    const int rows = mainTree(&form).registerModel()->rowCount();
    EXPECT_EQ(form.Register().LeverStallNavneListe(), QStringList{QStringLiteral("Stal A")});
    control<QToolButton>(&form, "btnNewStable")->click();
    EXPECT_EQ(form.Register().LeverStallNavneListe(),
              (QStringList{QStringLiteral("Stal A"), QStringLiteral("Mijn stal1")}));
    EXPECT_EQ(mainTree(&form).registerModel()->rowCount(), rows + 1);
    EXPECT_TRUE(control<QToolButton>(&form, "btnNewHorse")->isEnabled());
    control<QToolButton>(&form, "btnNewHorse")->click();
    EXPECT_EQ(form.Register().LeverAntallHester_prStall(QStringLiteral("Mijn stal1")), 1);

    const QString first = control<QAction>(&form, "miDisableFeedUpdateFromVendrel")->text();
    control<QAction>(&form, "miDisableFeedUpdateFromVendrel")->trigger();
    EXPECT_EQ(control<QAction>(&form, "miDisableFeedUpdateFromVendrel")->text(),
              QStringLiteral("Zet voederupdate aan bij opstart Havrion (aanbevolen)"));
    EXPECT_TRUE(control<QLabel>(&form, "lblResetFeedDownload")->isVisibleTo(&form));
    control<QAction>(&form, "miDisableFeedUpdateFromVendrel")->trigger();
    EXPECT_EQ(control<QAction>(&form, "miDisableFeedUpdateFromVendrel")->text(), first);
    EXPECT_FALSE(control<QLabel>(&form, "lblResetFeedDownload")->isVisibleTo(&form));

    mainTree(&form).selectObject(form.Register().LeverStallNode(QStringLiteral("Mijn stal1")));
    messages().answers = {Answer::Yes};
    control<QAction>(&form, "miMainDeleteStable")->trigger();
    EXPECT_EQ(form.Register().LeverStallNavneListe(), QStringList{QStringLiteral("Stal A")});
    EXPECT_EQ(mainTree(&form).registerModel()->rowCount(), rows);
    // Without any stable there is no new horse.
    mainTree(&form).selectObject(form.Register().LeverStallNode(QStringLiteral("Stal A")));
    messages().answers = {Answer::Yes};
    control<QAction>(&form, "miMainDeleteStable")->trigger();
    EXPECT_EQ(form.Register().AntallStallerRegistrert(), 0);
    EXPECT_FALSE(control<QToolButton>(&form, "btnNewHorse")->isEnabled());
}

}  // namespace
}  // namespace havrion::test
