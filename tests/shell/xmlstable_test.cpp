#include <gtest/gtest.h>

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "horses_xml/breeds.h"
#include "horses_xml/horse.h"
#include "horses_xml/stable.h"
#include "register/modelregister.h"
#include "shell/maincommands.h"
#include "shell/maintree.h"
#include "shell/mainwindow.h"
#include "shell/registertreemodel.h"
#include "support/modalanswer.h"
#include "widgets/windowmanager.h"
#include "windows/horse_xml/frmdefinebreed.h"
#include "windows/horse_xml/frmviewhorsecontrol.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

// A stable file of the XML model reaches the main window's tree through File > import XML
// stable; its horses open their control-data window and take a breed of the user's own.
class XmlStableInTreeTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        mainWindow().show();
    }
    void TearDown() override
    {
        BreedRegister().UserBreeds.Clear();
        WindowTest::TearDown();
    }

    // Writes a stable "Weide" of the horses Zwerver and Appel (in that order) to a file.
    QString writeStableFile()
    {
        TStable stable(QStringLiteral("Weide"));
        stable.SetStableOwner(QStringLiteral("Anna"));
        stable.AddHorse(new THorse(QStringLiteral("Zwerver")));
        stable.AddHorse(new THorse(QStringLiteral("Appel")));
        const QString file = m_env->saveFolder() + QStringLiteral("/weide.xml");
        EXPECT_TRUE(stable.Savetofile(file));
        return file;
    }

    QAction *importAction() { return control<QAction>(&mainWindow(), "miImportXmlStable"); }

    // Imports the stable file through the menu; the imported stable.
    TStable *importThroughMenu(const QString &file)
    {
        QAction *action = importAction();
        EXPECT_NE(action, nullptr);
        if (!action)
            return nullptr;
        EXPECT_TRUE(action->isEnabled());
        messages().fileNames = {file};
        action->trigger();
        const QList<TStable *> stables = mainWindow().Register().XmlStables();
        return stables.isEmpty() ? nullptr : stables.last();
    }

    RegisterTreeModel &model() { return *mainTree(&mainWindow()).registerModel(); }
};

TEST_F(XmlStableInTreeTest, AnImportedStableIsATopNodeWithItsFeedListAndHorsesInNameOrder)
{
    ModelRegister &reg = mainWindow().Register();
    const int before = model().rowCount();
    QSignalSpy resets(&model(), &QAbstractItemModel::modelReset);
    TStable *stable = importThroughMenu(writeStableFile());
    ASSERT_NE(stable, nullptr);
    EXPECT_TRUE(messages().texts("information").contains(QStringLiteral("Hester lagt inn")));
    EXPECT_EQ(model().rowCount(), before + 1);
    EXPECT_EQ(resets.count(), 0);

    const QModelIndex node = model().indexOf(stable);
    ASSERT_TRUE(node.isValid());
    EXPECT_EQ(node.row(), before);
    EXPECT_EQ(mainTree(&mainWindow()).currentIndex(), node);
    EXPECT_EQ(node.data().toString(), QStringLiteral("Weide"));
    EXPECT_EQ(node.data(RegisterTreeModel::ImageIndexRole).toInt(), 18);
    ASSERT_EQ(model().rowCount(node), 3);
    EXPECT_EQ(model().index(0, 0, node).data().toString(), QStringLiteral("Voederlijst-Weide"));
    EXPECT_EQ(model().index(0, 0, node).data(RegisterTreeModel::ImageIndexRole).toInt(), 20);
    EXPECT_EQ(model().index(1, 0, node).data().toString(), QStringLiteral("Appel"));
    EXPECT_EQ(model().index(2, 0, node).data().toString(), QStringLiteral("Zwerver"));
    EXPECT_EQ(model().parent(model().index(2, 0, node)), node);

    // The objects know their nodes; the queries recognise the XML model.
    EXPECT_NE(stable->StableOwnerNode(), nullptr);
    EXPECT_NE(stable->FeedList().FeedListOwnerNode(), nullptr);
    THorse *appel = stable->GetHorse(QStringLiteral("Appel"));
    ASSERT_NE(appel, nullptr);
    EXPECT_NE(appel->HorseOwnerNode(), nullptr);
    EXPECT_EQ(appel->OwnerStablePtr(), stable);
    EXPECT_EQ(reg.LeverForlisteNode(QStringLiteral("Weide")), stable);
    EXPECT_EQ(reg.LeverForlisteNode(QStringLiteral("Appel")), appel);
    EXPECT_EQ(reg.GetAllFeedListNames(), QStringList{QStringLiteral("Voederlijst-Weide")});
    EXPECT_TRUE(reg.Navneliste_GlobaleForlister().contains(QStringLiteral("Voederlijst-Weide")));
    // Only the world's stable of the first model counts as a stable.
    EXPECT_EQ(reg.LeverStallNavneListe(), QStringList{QStringLiteral("Stal A")});

    // Saving from the popup writes the stable file into the save folder.
    mainTree(&mainWindow()).selectObject(appel);
    mainTree(&mainWindow()).pop_tvAllPopup();
    EXPECT_FALSE(mainTree(&mainWindow()).findChild<QAction *>(QStringLiteral("popDeleteItem"))->isVisible());
    mainTree(&mainWindow()).popSaveItemClick();
    EXPECT_TRUE(QFileInfo::exists(stable->StallDirNavn() + QStringLiteral("Weide.xml")));

    // Leaving the register clears the links.
    std::unique_ptr<TStable> taken = reg.TakeXmlStable(stable);
    ASSERT_EQ(taken.get(), stable);
    EXPECT_EQ(stable->StableOwnerNode(), nullptr);
    EXPECT_EQ(appel->HorseOwnerNode(), nullptr);
    EXPECT_EQ(stable->FeedList().FeedListOwnerNode(), nullptr);
    EXPECT_EQ(model().rowCount(), before);
}

TEST_F(XmlStableInTreeTest, AFileThatIsNoStableIsToldAndAddsNothing)
{
    const QString file = m_env->saveFolder() + QStringLiteral("/paard.xml");
    THorse horse(QStringLiteral("Los"));
    ASSERT_TRUE(horse.Savetofile(file));
    const int before = model().rowCount();
    EXPECT_EQ(importThroughMenu(file), nullptr);
    EXPECT_EQ(model().rowCount(), before);
    ASSERT_EQ(messages().texts("error").size(), 1);
    EXPECT_TRUE(messages().texts("error").first().contains(QStringLiteral("Wrong DocumentElement Horse")));

    // No file chosen: nothing at all.
    messages().records.clear();
    importAction()->trigger();
    EXPECT_EQ(model().rowCount(), before);
    EXPECT_TRUE(messages().texts("error").isEmpty());
}

TEST_F(XmlStableInTreeTest, AHorseOpensItsControlWindowAndARenameChangesOnlyItsRow)
{
    TStable *stable = importThroughMenu(writeStableFile());
    ASSERT_NE(stable, nullptr);
    THorse *horse = stable->GetHorse(QStringLiteral("Zwerver"));
    const QModelIndex row = model().indexOf(horse);
    ASSERT_TRUE(row.isValid());
    EXPECT_TRUE(MainTree::canOpen(horse));
    QSignalSpy resets(&model(), &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model(), &QAbstractItemModel::dataChanged);

    // The tree opens the horse's own window; the control-data window opens on request.
    horse->ShowViewControlData();
    auto *window = mainWindow().windowManager().windowOf<TfrmViewHorseControl>(*horse, WindowKind::ControlData);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    // It opens inside the main window, as a window of its area.
    QPointer<QMdiSubWindow> frame = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(mainWindow().mdiArea()->subWindowList().contains(frame.data()));
    auto *name = window->findChild<QLineEdit *>(QStringLiteral("edHorseName"));
    name->clear();
    QTest::keyClicks(name, QStringLiteral("Bliksem"));
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("btnClose")), Qt::LeftButton);
    QCoreApplication::processEvents();
    runDeferredDeletes();
    // Its close takes its frame along.
    EXPECT_TRUE(frame.isNull());
    EXPECT_EQ(horse->HorseName(), QStringLiteral("Bliksem"));
    EXPECT_EQ(row.data().toString(), QStringLiteral("Bliksem"));
    EXPECT_EQ(resets.count(), 0);
    ASSERT_GE(changes.count(), 1);
    EXPECT_EQ(changes.first().at(0).value<QModelIndex>(), row);
}

TEST_F(XmlStableInTreeTest, AHorsesPopupDefinesABreedOfTheUsersOwn)
{
    TStable *stable = importThroughMenu(writeStableFile());
    ASSERT_NE(stable, nullptr);
    THorse *horse = stable->GetHorse(QStringLiteral("Appel"));
    MainTree &tree = mainTree(&mainWindow());
    tree.selectObject(horse);
    tree.pop_tvAllPopup();
    QAction *define = tree.findChild<QAction *>(QStringLiteral("popDefineBreed"));
    ASSERT_NE(define, nullptr);
    EXPECT_TRUE(define->isVisible());
    EXPECT_EQ(define->text(), QStringLiteral("Geef afstamming gegevens Appel"));

    answerNextModal(
        [](QWidget *modal) {
            auto *dialog = qobject_cast<TfrmDefineBreed *>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->setRowValue(dialog->nameTag(), QStringLiteral("Veenpony"));
            dialog->setRowValue(dialog->maleWeightTag(), QStringLiteral("400"));
            dialog->setRowValue(dialog->femaleWeightTag(), QStringLiteral("380"));
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnSave")), Qt::LeftButton);
        },
        QStringLiteral("frmDefineBreed"));
    define->trigger();

    EXPECT_EQ(horse->Breed().GlobalName, QStringLiteral("_Veenpony"));
    EXPECT_DOUBLE_EQ(horse->Breed().MaleWeight, 400);
    const TBreed *user = BreedRegister().UserBreeds.FindByGlobalName(QStringLiteral("_Veenpony"));
    ASSERT_NE(user, nullptr);
    EXPECT_DOUBLE_EQ(user->FemaleWeight, 380);
    // Defining it again updates the one user breed.
    tree.pop_tvAllPopup();
    answerNextModal(
        [](QWidget *modal) {
            auto *dialog = qobject_cast<TfrmDefineBreed *>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->rowValue(dialog->nameTag()), QStringLiteral("Veenpony"));
            dialog->setRowValue(dialog->maleWeightTag(), QStringLiteral("420"));
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnSave")), Qt::LeftButton);
        },
        QStringLiteral("frmDefineBreed"));
    define->trigger();
    EXPECT_EQ(BreedRegister().UserBreeds.Count(), 1);
    EXPECT_DOUBLE_EQ(user->MaleWeight, 420);
}

}  // namespace
}  // namespace havrion::test
