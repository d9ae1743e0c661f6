#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <memory>

#include "foundation/preferences.h"
#include "foundation/shellstate.h"
#include "register/modelregister.h"
#include "register/registercommands.h"
#include "shell/maintree.h"
#include "shell/registertreemodel.h"
#include "shell/support/standinwindows.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

using Answer = UserMessages::Answer;

// The world's save folder loaded into a register, shown by the tree beside an MDI area.
class MainTreeTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        auto list = std::make_unique<TForListe>();
        EXPECT_TRUE(list->LoadFromFile(world().feedList->GenerateDefaultFileName()));
        list->SetForListeFilNavn(world().feedList->GenerateDefaultFileName());
        m_reg.AddGlobalFeedlist(std::move(list));
        m_reg.LoadSaveFolder(SaveFolder(m_env->saveFolder()));
        m_frame.resize(700, 500);
        m_tree = new MainTree(m_reg, services(), &m_frame);
        m_mdi = new QMdiArea(&m_frame);
        m_tree->setMdiArea(m_mdi);
        // No window of the program is registered until installWindows.
        m_noWindows = std::make_unique<WindowManager>(m_mdi, WindowServices(messages()));
        m_noWindows->install();
        m_frame.show();
        m_tree->expandAll();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_frame));
    }
    void TearDown() override
    {
        m_windows.reset();
        m_reg.Clear();
        runDeferredDeletes();
        m_noWindows.reset();
        runDeferredDeletes();
        WindowTest::TearDown();
    }

    QModelIndex indexOf(const QObject *object) const { return m_tree->registerModel()->indexOf(object); }
    TStall *stal() const { return m_reg.LeverStallNode(QStringLiteral("Stal A")); }
    THest *horse(const char *name) const { return stal()->HestObjektFraNavn(QString::fromUtf8(name)); }
    void doubleClick(const QObject *object)
    {
        const QModelIndex index = indexOf(object);
        m_tree->scrollTo(index);
        const QPoint at = m_tree->visualRect(index).center();
        QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(m_tree->viewport(), Qt::LeftButton, {}, at);
    }
    QAction *popupItem(const char *name) const { return control<QAction>(m_tree->popupMenu(), name); }
    void installWindows() { m_windows = std::make_unique<StandInWindows>(m_mdi); }

    ModelRegister m_reg;
    QSplitter m_frame;
    MainTree *m_tree = nullptr;
    QMdiArea *m_mdi = nullptr;
    std::unique_ptr<WindowManager> m_noWindows;
    std::unique_ptr<StandInWindows> m_windows;
};

TEST_F(MainTreeTest, ADoubleClickOpensTheNodesWindowOnceAndWithoutAWindowSaysSo)
{
    // No horse window is installed: nothing opens, the user is told so (a double-click that
    // does nothing at all would look broken), and the popup's show item is disabled.
    doubleClick(horse("Blesen"));
    EXPECT_TRUE(m_mdi->subWindowList().isEmpty());
    EXPECT_EQ(messages().texts(QStringLiteral("information")),
              QStringList{QStringLiteral("Dit venster is nog niet beschikbaar in deze versie van Havrion.")});
    m_tree->selectObject(horse("Blesen"));
    m_tree->pop_tvAllPopup();
    EXPECT_FALSE(popupItem("popShowItem")->isEnabled());

    installWindows();
    const int made = StandInWindows::horseWindowsMade;
    doubleClick(horse("Blesen"));
    ASSERT_EQ(m_mdi->subWindowList().size(), 1);
    EXPECT_TRUE(horse("Blesen")->frmHestChildAktiv());
    EXPECT_EQ(m_mdi->subWindowList().first()->windowTitle(), QStringLiteral("Blesen  (Stal A)"));
    doubleClick(horse("Blesen"));
    EXPECT_EQ(m_mdi->subWindowList().size(), 1);
    EXPECT_EQ(StandInWindows::horseWindowsMade, made + 1);

    doubleClick(stal());
    EXPECT_EQ(m_mdi->subWindowList().size(), 2);
    EXPECT_TRUE(stal()->frmStallChildAktiv());
    m_tree->pop_tvAllPopup();
    EXPECT_TRUE(popupItem("popShowItem")->isEnabled());
}

// A horse pressed in the tree is dragged once the mouse has moved 20 pixels; a shorter move,
// longer than the desktop's own drag distance, drags nothing.
TEST_F(MainTreeTest, AHorseIsDraggedOnceTheMouseHasMovedTwentyPixels)
{
    const QModelIndex index = indexOf(horse("Blesen"));
    m_tree->scrollTo(index);
    const QPoint at = m_tree->visualRect(index).center() - QPoint(30, 0);
    ASSERT_LT(QApplication::startDragDistance(), 19);
    QWidget *view = m_tree->viewport();
    const auto send = [view](QEvent::Type type, const QPoint &pos, Qt::MouseButtons buttons) {
        QMouseEvent event(type, pos, view->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
    };
    const struct {
        QPoint moved;
        bool drags;
    } cases[] = {{{19, 0}, false}, {{0, 19}, false}, {{20, 0}, true}, {{0, 20}, true}};
    for (const auto &c : cases) {
        send(QEvent::MouseButtonPress, at, Qt::LeftButton);
        send(QEvent::MouseMove, at + QPoint(1, 0), Qt::LeftButton);
        send(QEvent::MouseMove, at + c.moved, Qt::LeftButton);
        // A drag that began leaves its drag object with the tree until the events run.
        EXPECT_EQ(!m_tree->findChildren<QDrag *>().isEmpty(), c.drags) << c.moved.x() << "," << c.moved.y();
        send(QEvent::MouseButtonRelease, at + c.moved, Qt::NoButton);
        QCoreApplication::processEvents();
        runDeferredDeletes();
        EXPECT_EQ(m_tree->registerModel()->dragHorse(), nullptr);
    }
}

TEST_F(MainTreeTest, F2RenamesAStableWithItsFolderAndItsOpenWindowShowsTheNewName)
{
    installWindows();
    doubleClick(stal());
    auto *window = dynamic_cast<StandInStableWindow *>(m_windows->manager().windowOf(*stal()));
    ASSERT_TRUE(window);
    m_tree->setFocus();
    m_tree->selectObject(stal());
    QTest::keyClick(m_tree, Qt::Key_F2);
    auto *editor = m_tree->viewport()->findChild<QLineEdit *>();
    ASSERT_TRUE(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Stal B"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the editor's value is taken after the key
    EXPECT_EQ(stal(), nullptr);
    TStall *renamed = m_reg.LeverStallNode(QStringLiteral("Stal B"));
    ASSERT_TRUE(renamed);
    EXPECT_EQ(indexOf(renamed).data().toString(), QStringLiteral("Stal B"));
    EXPECT_EQ(window->nameField()->text(), QStringLiteral("Stal B"));
    EXPECT_TRUE(QFileInfo(m_env->saveFolder() + QStringLiteral("Stal B/Stal B.hvs")).isFile());
    EXPECT_FALSE(QFileInfo::exists(m_env->saveFolder() + QStringLiteral("Stal A")));
}

TEST_F(MainTreeTest, ThePopupNamesTheNodeAndOffersWhatItsKindAllows)
{
    struct Case {
        const QObject *object;
        QString show, save, del, mail;
        bool deleteShown, copyShown, importShown;
    };
    const Case cases[] = {
        {stal(), "Toon Stal A", "Opslaan Stal A", "Verwijder Stal A", "Exporteer Stal A (Email)", true, false, true},
        {horse("Tinka"), "Toon Tinka", "Opslaan Tinka", "Verwijder Tinka", "Exporteer paard Tinka (Email)", true, true,
         false},
        {stal()->ForListe(), "Toon Voederlijst_Stal A", "Opslaan Voederlijst_Stal A", "Verwijder Voederlijst_Stal A",
         "Exporteer Voederlijst_Stal A (Email)", false, false, false},
        {m_reg.GlobaleForlister().first(), "Toon Winterrantsoen", "Opslaan Winterrantsoen", "Verwijder Winterrantsoen",
         "Exporteer Winterrantsoen (Email)", true, false, false},
    };
    for (const Case &c : cases) {
        m_tree->selectObject(c.object);
        m_tree->pop_tvAllPopup();
        EXPECT_EQ(popupItem("popShowItem")->text(), c.show);
        EXPECT_EQ(popupItem("popSaveItem")->text(), c.save);
        EXPECT_EQ(popupItem("popDeleteItem")->text(), c.del);
        EXPECT_EQ(popupItem("popEmailItem")->text(), c.mail);
        EXPECT_EQ(popupItem("popDeleteItem")->isVisible(), c.deleteShown) << c.show.toStdString();
        EXPECT_EQ(popupItem("popCopyHorse")->isVisible(), c.copyShown) << c.show.toStdString();
        EXPECT_EQ(popupItem("popReadObject")->isVisible(), c.importShown) << c.show.toStdString();
    }
    m_tree->selectObject(horse("Tinka"));
    m_tree->pop_tvAllPopup();
    EXPECT_EQ(popupItem("popCopyHorse")->text(), QStringLiteral("Maak een kopie van het paard Tinka"));
}

TEST_F(MainTreeTest, DeletingAsksFirstAndTakesTheHorseWithItsFolder)
{
    installWindows();
    doubleClick(horse("Tinka"));
    ASSERT_TRUE(horse("Tinka")->frmHestChildAktiv());
    m_tree->selectObject(horse("Tinka"));
    messages().answers = {Answer::No};
    m_tree->popDeleteItemClick();
    EXPECT_EQ(messages().texts(QStringLiteral("question")), QStringList{QStringLiteral("Bevestig verwijdering Tinka")});
    ASSERT_TRUE(horse("Tinka"));

    messages().answers = {Answer::Yes};
    m_tree->popDeleteItemClick();
    runDeferredDeletes();
    EXPECT_EQ(horse("Tinka"), nullptr);
    EXPECT_EQ(stal()->Hesteliste(), QStringList{QStringLiteral("Blesen")});
    EXPECT_FALSE(QFileInfo::exists(m_env->saveFolder() + QStringLiteral("Stal A/Tinka")));
    EXPECT_TRUE(m_mdi->subWindowList().isEmpty());
    EXPECT_TRUE(m_tree->isExpanded(indexOf(stal())));
}

TEST_F(MainTreeTest, TheGuarantyListIsNotDeletedAndAnotherListGoesWithItsFile)
{
    auto guaranty = std::make_unique<TForListe>();
    guaranty->SetForlisteNavn(QStringLiteral("Garantie voeders"));
    guaranty->SetErGarantiForliste(true);
    TForListe *kept = m_reg.AddGlobalFeedlist(std::move(guaranty));
    m_tree->selectObject(kept);
    m_tree->popDeleteItemClick();
    EXPECT_EQ(messages().texts(QStringLiteral("warning")),
              QStringList{QStringLiteral("Garantievoederlijst\nVerwijder fout")});
    EXPECT_EQ(m_reg.GlobaleForlister().size(), 2);

    TForListe *winter = m_reg.GlobaleForlister().last();
    const QString file = winter->ForListeFilNavn();
    ASSERT_TRUE(QFileInfo(file).isFile());
    m_tree->selectObject(winter);
    messages().answers = {Answer::Yes};
    m_tree->popDeleteItemClick();
    EXPECT_EQ(messages().texts(QStringLiteral("question")),
              QStringList{QStringLiteral("Bevestig verwijdering: Winterrantsoen")});
    EXPECT_EQ(m_reg.GlobaleForlister(), QList<TForListe *>{kept});
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(MainTreeTest, TheOpenSourceListGoesWithItsDownloadedFileAfterItsOwnQuestion)
{
    ShellState &state = shellState();
    const ShellState before = state;
    const std::shared_ptr<void> restore(nullptr, [&state, before](void *) { state = before; });
    state.openSourceListName = QStringLiteral("OpenSource31");
    state.openSourceFileName = QStringLiteral("OpenSource31.hvf");
    const QString file = preferences().FeedsDirectory() + state.openSourceFileName;
    {
        QFile downloaded(file);
        ASSERT_TRUE(downloaded.open(QIODevice::WriteOnly));
        downloaded.write("downloaded list");
    }
    auto open = std::make_unique<TForListe>();
    open->SetForlisteNavn(state.openSourceListName);
    TForListe *list = m_reg.AddGlobalFeedlist(std::move(open));
    ASSERT_EQ(OpenSourceFeedList(m_reg), list);
    int handled = 0;
    m_tree->setOpenSourceRemoved([&handled] { ++handled; });

    // No: the list, its node and its file stay.
    m_tree->selectObject(list);
    messages().answers = {Answer::No};
    m_tree->popDeleteItemClick();
    EXPECT_EQ(messages().texts(QStringLiteral("question")),
              QStringList{QStringLiteral("OpenSource voederlijst!\nBevestig verwijdering: OpenSource31")});
    EXPECT_EQ(OpenSourceFeedList(m_reg), list);
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(handled, 0);

    // Yes: the file in the feeds folder, the list and its node go; the open-source
    // handling runs again.
    const int rows = m_tree->registerModel()->rowCount();
    messages().answers = {Answer::Yes};
    m_tree->popDeleteItemClick();
    EXPECT_EQ(OpenSourceFeedList(m_reg), nullptr);
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_EQ(m_tree->registerModel()->rowCount(), rows - 1);
    EXPECT_EQ(handled, 1);
}

TEST_F(MainTreeTest, DeletingAStableTakesItsHorsesAndFilesAndRefreshesTheCommands)
{
    QSignalSpy refreshed(m_tree, &MainTree::programFunctionsChanged);
    m_tree->selectObject(stal());
    messages().answers = {Answer::Yes};
    m_tree->popDeleteItemClick();
    EXPECT_EQ(messages().texts(QStringLiteral("question")),
              QStringList{QStringLiteral("Bevestig verwijdering: Stal A")});
    EXPECT_EQ(m_reg.AntallStallerRegistrert(), 0);
    EXPECT_FALSE(QFileInfo::exists(m_env->saveFolder() + QStringLiteral("Stal A")));
    EXPECT_EQ(refreshed.count(), 1);
}

TEST_F(MainTreeTest, CopyAndImportAddAHorseToTheStable)
{
    m_tree->selectObject(horse("Tinka"));
    m_tree->popCopyHorseClick();
    EXPECT_EQ(stal()->Hesteliste(),
              (QStringList{QStringLiteral("Blesen"), QStringLiteral("Tinka"), QStringLiteral("Tinka_Kopieer1")}));
    EXPECT_EQ(m_tree->selectedObject(), horse("Tinka_Kopieer1"));

    m_tree->selectObject(stal());
    messages().fileNames = {QString()};
    m_tree->popReadObjectClick();
    EXPECT_EQ(stal()->AntallHester(), 3);
    ASSERT_FALSE(messages().records.empty());
    EXPECT_EQ(messages().records.back().kind, QStringLiteral("open"));
    EXPECT_EQ(messages().records.back().text, QStringLiteral("Selecteer bestand met paardennaam"));
    EXPECT_EQ(messages().records.back().filter, QStringLiteral("Horse files (*.hvr)|*.hvr"));

    messages().fileNames = {m_env->saveFolder() + QStringLiteral("Stal A/Blesen/Blesen.hvr")};
    m_tree->popReadObjectClick();
    EXPECT_EQ(stal()->AntallHester(), 4);
    EXPECT_EQ(indexOf(stal()).model()->rowCount(indexOf(stal())), 5);
}

}  // namespace
}  // namespace havrion::test
