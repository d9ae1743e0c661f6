#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimeEdit>
#include <QTreeWidget>

#include "feeds_xml/feedlist.h"
#include "foundation/adresser.h"
#include "foundation/shownfigures.h"
#include "foundation/windowopening.h"
#include "horses/horsetexts.h"
#include "horses/stallinforules.h"
#include "horses_xml/horse.h"
#include "horses_xml/stable.h"
#include "horses_xml/stableinforules.h"
#include "horses_xml/xmlmodelio.h"
#include "register/modelregister.h"
#include "shell/maintree.h"
#include "shell/mainwindow.h"
#include "shell/registertreemodel.h"
#include "widgets/imagelist.h"
#include "widgets/windowmanager.h"
#include "windows/common/reportview.h"
#include "windows/common/windowtexts.h"
#include "windows/person/frmperson_child.h"
#include "windows/stable/frmstableinfo.h"
#include "windows/support/windowworld.h"
#include "windows/support/xmlhorseworld.h"

namespace havrion::test {
namespace {

using Answer = UserMessages::Answer;

// A stable of the XML model reaches the tree through File > import XML stable and opens
// its window with a double click on its node.
class XmlStableWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        mainWindow().show();
    }

    // Imports the stable "Weide" (owner Anna, the horses Appel and Zwerver, a diary line,
    // four meals) and saves it into the save folder.
    TStable *importStable()
    {
        TStable stable(QStringLiteral("Weide"));
        stable.SetStableOwner(QStringLiteral("Anna"));
        stable.SetStableDiary({QStringLiteral("Hoefsmid komt dinsdag")});
        stable.AddHorse(new THorse(QStringLiteral("Zwerver")));
        stable.AddHorse(new THorse(QStringLiteral("Appel")));
        const QString file = m_env->saveFolder() + QStringLiteral("/weide-import.xml");
        EXPECT_TRUE(stable.Savetofile(file));
        messages().fileNames = {file};
        control<QAction>(&mainWindow(), "miImportXmlStable")->trigger();
        const QList<TStable *> stables = mainWindow().Register().XmlStables();
        if (stables.isEmpty())
            return nullptr;
        EXPECT_TRUE(stables.last()->LagreStallen());
        messages().records.clear();
        return stables.last();
    }

    TfrmStableInfo *doubleClick(TStable &stable)
    {
        MainTree &tree = mainTree(&mainWindow());
        tree.OpenNode(tree.registerModel()->indexOf(&stable));
        QCoreApplication::processEvents();
        return mainWindow().windowManager().windowOf<TfrmStableInfo>(stable);
    }

    static void closeWindow(QWidget *w)
    {
        if (auto *frame = qobject_cast<QMdiSubWindow *>(w->parentWidget()))
            frame->close();
        QCoreApplication::processEvents();
        runDeferredDeletes();
    }
};

TEST_F(XmlStableWindowTest, ADoubleClickWhileOpenFillsEveryControlFromTheStableAgain)
{
    TStable *stable = importStable();
    ASSERT_NE(stable, nullptr);
    TfrmStableInfo *w = doubleClick(*stable);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Weide"));
    EXPECT_EQ(control<QLineEdit>(w, "eStallNavn")->text(), QStringLiteral("Weide"));
    EXPECT_EQ(control<QComboBox>(w, "cbStallEier")->currentText(), QStringLiteral("Anna"));
    EXPECT_EQ(control<QTextEdit>(w, "reDivOpplysninger")->toPlainText(), QStringLiteral("Hoefsmid komt dinsdag"));
    auto *horses = control<QListWidget>(w, "lbHorseNameList");
    ASSERT_EQ(horses->count(), 2);
    EXPECT_EQ(horses->item(0)->text(), QStringLiteral("Appel"));
    EXPECT_EQ(control<QGroupBox>(w, "gbStallensForliste")->title(),
              QString::number(stable->FeedList().Count()) + QStringLiteral(" Voeders"));
    EXPECT_EQ(control<QPushButton>(w, "btnEmailStableInfo")->text(), QStringLiteral("Email stal"));

    // Changed behind the window's back (no announcement): the next double click shows it.
    stable->SetStableDiary({QStringLiteral("Weide gemaaid")});
    stable->SetIsModelHorseStable(true);
    {
        const QSignalBlocker quiet(stable);
        stable->SetStableOwner(QStringLiteral("Bert"));
    }
    EXPECT_EQ(doubleClick(*stable), w);
    EXPECT_EQ(mainWindow().mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(w->windowTitle(), StableInfoCaption(QStringLiteral("Weide")));
    EXPECT_EQ(control<QComboBox>(w, "cbStallEier")->currentText(), QStringLiteral("Bert"));
    EXPECT_EQ(control<QTextEdit>(w, "reDivOpplysninger")->toPlainText(), QStringLiteral("Weide gemaaid"));
    EXPECT_TRUE(control<QCheckBox>(w, "cbStallForModellhester")->isChecked());
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(XmlStableWindowTest, WhatTheModelLacksIsDisabledAndSaysSo)
{
    TStable *stable = importStable();
    ASSERT_NE(stable, nullptr);
    TfrmStableInfo *w = doubleClick(*stable);
    ASSERT_NE(w, nullptr);
    for (const char *name :
         {"btnVisForliste", "btnNewFeed", "btnNyHest", "btnSlettHest", "btnModelStableHelp", "btnEmailStableInfo",
          "btnStableFeedReq", "btnPrint_tsHester", "btnEmail_tsForing", "btnDeleteReports"}) {
        EXPECT_FALSE(control<QWidget>(w, name)->isEnabled()) << name;
        EXPECT_EQ(control<QWidget>(w, name)->toolTip(), windowtexts::NietBeschikbaar) << name;
    }
    for (const char *name : {"miStableSaveAs", "miStableDelete", "miStableEmail", "miBrands", "miStableShowFeedlist",
                             "miFeedsFromNewList", "miStableCreateHorse", "miStableImportHorse", "miStableExportHorse"})
        EXPECT_FALSE(control<QAction>(w, name)->isEnabled()) << name;
    EXPECT_TRUE(control<QAction>(w, "miStableSave")->isEnabled());
    EXPECT_TRUE(control<QAction>(w, "miDeleteAllfeeds")->isEnabled());
    // The horses and feeding pages show; their missing reports trouble nobody.
    auto *pages = control<QTabWidget>(w, "pcStallinfo");
    pages->setCurrentWidget(control<QWidget>(w, "tsHester"));
    pages->setCurrentWidget(control<QWidget>(w, "tsForing"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(control<QGroupBox>(w, "grbStallForing")->title().startsWith(QStringLiteral("2 Paarden op stal")));
    EXPECT_TRUE(pages->isTabEnabled(pages->indexOf(control<QWidget>(w, "tsStallBehandlinger"))));
    // The report views of those pages say the reports are not there rather than stay blank;
    // the window carries the stable's picture.
    for (const char *name : {"wbStallenshester", "wbStableFeedUse"})
        EXPECT_EQ(control<TReportView>(w, name)->browser()->toPlainText(), windowtexts::NietBeschikbaar) << name;
    EXPECT_EQ(w->windowIcon().pixmap(16).toImage(), TImageList::icon(18).pixmap(16).toImage());
}

// The feeding page's daily cost is the sum of what the horses' rations cost a day, each as
// its horse's ration page tells it, in the user's number text.
TEST_F(XmlStableWindowTest, TheFeedingPagesCostIsWhatTheHorsesRationsCostADay)
{
    // Zwerver fed as the world feeds him, on his ration page; Appel with hay alone.
    TfrmHorse *horseWindow = horseScreenPage(*m_env, "tsForplan");
    ASSERT_NE(horseWindow, nullptr);
    TStable *stable = importXmlStable(*m_env);
    ASSERT_NE(stable, nullptr);
    THorse *zwerver = stable->GetHorse(QStringLiteral("Zwerver"));
    THorse *appel = stable->GetHorse(QStringLiteral("Appel"));
    ASSERT_NE(appel, nullptr);
    appel->FeedList().Add(kXmlFeeds[1].number, std::make_unique<TFeedInfo>(4.0, kXmlFeeds[1].price));
    const double zwerverADay = zwerver->FeedList().RationPrice();
    ASSERT_GT(zwerverADay, 0.0);
    EXPECT_TRUE(control<QLabel>(horseWindow, "navnlabel")->text().startsWith(zwerver->FeedList().RationPriceInfo()));

    TfrmStableInfo *w = doubleClick(*stable);
    ASSERT_NE(w, nullptr);
    auto *pages = control<QTabWidget>(w, "pcStallinfo");
    pages->setCurrentWidget(control<QWidget>(w, "tsForing"));
    QCoreApplication::processEvents();
    const double aDay = zwerverADay + 4.0 * kXmlFeeds[1].price;
    EXPECT_EQ(control<QGroupBox>(w, "grbStallForing")->title(),
              StableFeedingCaption(stable->AntallHester(), aDay, ShownCurrency()));
    EXPECT_TRUE(control<QGroupBox>(w, "grbStallForing")->title().contains(ShownNumber(aDay, 1) + QLatin1Char(' ')))
        << control<QGroupBox>(w, "grbStallForing")->title().toStdString();
}

TEST_F(XmlStableWindowTest, TheMealTableFollowsTheNumberOfMealsAndNotTheWindow)
{
    TStable *stable = importStable();
    ASSERT_NE(stable, nullptr);
    TfrmStableInfo *w = doubleClick(*stable);
    ASSERT_NE(w, nullptr);
    auto *count = control<QSpinBox>(w, "nfNoMeals");
    auto *table = control<QTableWidget>(w, "otMealTimes");
    EXPECT_EQ(count->value(), 4);
    EXPECT_EQ(table->rowCount(), 4);
    const QSize window = w->size();
    const int fourRows = table->height();

    count->setFocus();
    count->setValue(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(stable->NumberOfMeals(), 2);
    EXPECT_EQ(stable->MealHours(), (QStringList{"0", "0"}));
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_LT(table->height(), fourRows);
    count->setValue(7);
    QCoreApplication::processEvents();
    EXPECT_EQ(table->rowCount(), 7);
    const int sevenRows = table->height();
    count->setValue(8);
    QCoreApplication::processEvents();
    EXPECT_EQ(table->height(), sevenRows) << "five meals in view, the rest scroll";
    EXPECT_EQ(w->size(), window);

    // A time typed in its cell, then leaving the group: the horses take the meals.
    auto *first = qobject_cast<QTimeEdit *>(table->cellWidget(0, 1));
    ASSERT_NE(first, nullptr);
    first->setFocus();
    first->setTime(QTime(7, 30));
    control<QLineEdit>(w, "eStallNavn")->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(stable->MealHours().first(), QStringLiteral("27000"));
    EXPECT_TRUE(messages().texts().contains(MealTimesChangedMessage(false)));
    for (const THorse *horse : stable->Horses().HorsesInOrder()) {
        EXPECT_EQ(horse->NumberOfMeals(), 8);
        EXPECT_EQ(horse->MealHours(), stable->MealHours());
    }
}

TEST_F(XmlStableWindowTest, NoOnClosingLeavesTheStableAndItsDiaryAsStored)
{
    TStable *stable = importStable();
    ASSERT_NE(stable, nullptr);
    const QString file = stable->StallDirNavn() + QStringLiteral("Weide.xml");
    QFile stored(file);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray bytes = stored.readAll();
    stored.close();
    const QStringList diary = stable->StableDiary();
    const int feeds = stable->FeedList().Count();
    const int checksum = stable->GetCheckSumNow();
    const QStringList horseMeals = stable->GetHorse(QStringLiteral("Appel"))->MealHours();

    TfrmStableInfo *w = doubleClick(*stable);
    ASSERT_NE(w, nullptr);
    control<QComboBox>(w, "cbStallEier")->setEditText(QStringLiteral("Iemand anders"));
    auto *notes = control<QTextEdit>(w, "reDivOpplysninger");
    notes->setPlainText(QStringLiteral("Weg ermee"));
    notes->document()->setModified(true);
    control<QCheckBox>(w, "cbStallForModellhester")->setChecked(true);
    control<QSpinBox>(w, "nfNoMeals")->setValue(3);
    control<QAction>(w, "miDeleteAllfeeds")->trigger();
    EXPECT_EQ(stable->FeedList().Count(), 0);
    messages().answers = {Answer::No};
    closeWindow(w);

    ASSERT_EQ(messages().texts(QStringLiteral("question")).size(), 1);
    EXPECT_EQ(messages().texts(QStringLiteral("question")).first(), CloseQuestionText(QStringLiteral("Weide")));
    EXPECT_EQ(mainWindow().windowManager().windowOf(*stable), nullptr);
    EXPECT_EQ(stable->StableOwner(), QStringLiteral("Anna"));
    EXPECT_EQ(stable->StableDiary(), diary);
    EXPECT_FALSE(stable->IsModelHorseStable());
    EXPECT_EQ(stable->NumberOfMeals(), 4);
    EXPECT_EQ(stable->MealHours(), DefaultStableMealHours());
    EXPECT_EQ(stable->FeedList().Count(), feeds);
    for (const THorse *horse : stable->Horses().HorsesInOrder())
        EXPECT_EQ(horse->MealHours(), horseMeals) << "the horses' meal times as stored";
    EXPECT_EQ(stable->GetCheckSumNow(), checksum);
    EXPECT_EQ(stable->StartChecksum(), checksum);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), bytes) << "nothing written";
}

TEST_F(XmlStableWindowTest, YesOnClosingAndTheSaveCommandWriteTheStable)
{
    TStable *stable = importStable();
    ASSERT_NE(stable, nullptr);
    TfrmStableInfo *w = doubleClick(*stable);
    ASSERT_NE(w, nullptr);
    control<QComboBox>(w, "cbStallEier")->setEditText(QStringLiteral("Carla"));
    control<QAction>(w, "miStableSave")->trigger();
    std::unique_ptr<TStable> read = ReadStableFile(stable->StallDirNavn() + QStringLiteral("Weide.xml")).take();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->StableOwner(), QStringLiteral("Carla"));

    auto *notes = control<QTextEdit>(w, "reDivOpplysninger");
    notes->setPlainText(QStringLiteral("Stro bestellen"));
    notes->document()->setModified(true);
    messages().answers = {Answer::Yes};
    closeWindow(w);
    read = ReadStableFile(stable->StallDirNavn() + QStringLiteral("Weide.xml")).take();
    ASSERT_NE(read, nullptr);
    // The diary is stored as plain text lines.
    EXPECT_EQ(read->StableDiary(), QStringList{QStringLiteral("Stro bestellen")});
    EXPECT_EQ(stable->GetCheckSumNow(), stable->StartChecksum());
}

TEST_F(XmlStableWindowTest, ADiaryStoredAsRichTextStillShowsAndStaysUntilItIsEdited)
{
    TStable *stable = importStable();
    ASSERT_NE(stable, nullptr);
    const QStringList rtf = {QStringLiteral("{\\rtf1\\ansi"), QStringLiteral("{\\b Hooi}\\par"),
                             QStringLiteral("Stro\\par"), QStringLiteral("}")};
    stable->SetStableDiary(rtf);
    ASSERT_TRUE(stable->LagreStallen());
    TfrmStableInfo *w = doubleClick(*stable);
    ASSERT_NE(w, nullptr);
    auto *notes = control<QTextEdit>(w, "reDivOpplysninger");
    EXPECT_EQ(notes->toPlainText().trimmed(), QStringLiteral("Hooi\nStro"));
    // Saving without an edit keeps the stored lines and asks nothing on closing.
    control<QAction>(w, "miStableSave")->trigger();
    EXPECT_EQ(stable->StableDiary(), rtf);
    notes->setPlainText(QStringLiteral("Hooi\nStro\nHaver"));
    notes->document()->setModified(true);
    control<QAction>(w, "miStableSave")->trigger();
    EXPECT_EQ(stable->StableDiary(),
              (QStringList{QStringLiteral("Hooi"), QStringLiteral("Stro"), QStringLiteral("Haver")}));
    closeWindow(w);
    EXPECT_TRUE(messages().texts(QStringLiteral("question")).isEmpty());
}

TEST_F(XmlStableWindowTest, TheTreatmentsPageShowsTheHorsesTreatmentsAndOpensTheHorse)
{
    TStable *stable = importStable();
    ASSERT_NE(stable, nullptr);
    THorse *appel = stable->GetHorse(QStringLiteral("Appel"));
    auto *worming = new TTreatmentObj;
    worming->SetTreatmentType(TTreatmentType::Worm);
    worming->SetPlannedDate(QDate(2027, 1, 10));
    appel->TreatmentList()->AddTreatment(worming);
    TfrmStableInfo *w = doubleClick(*stable);
    ASSERT_NE(w, nullptr);
    auto *pages = control<QTabWidget>(w, "pcStallinfo");
    QWidget *treatments = control<QWidget>(w, "tsStallBehandlinger");
    ASSERT_TRUE(pages->isTabEnabled(pages->indexOf(treatments)));
    ASSERT_TRUE(pages->isTabVisible(pages->indexOf(treatments)));
    pages->setCurrentWidget(treatments);
    QCoreApplication::processEvents();

    // Only the tree is offered: the report files and the treatment list are not written.
    auto *inner = control<QTabWidget>(w, "pcReports");
    EXPECT_EQ(inner->currentWidget(), control<QWidget>(w, "tsTreatmentsTreeView"));
    EXPECT_FALSE(inner->isTabVisible(inner->indexOf(control<QWidget>(w, "tsReports"))));
    EXPECT_FALSE(inner->isTabVisible(inner->indexOf(control<QWidget>(w, "tsStabletreatmentReport"))));
    auto *tree = control<QTreeWidget>(w, "tvStabletreatments");
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem *root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("Weide"));
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->child(0)->text(0), QStringLiteral("Zwerver"));
    QTreeWidgetItem *appelNode = root->child(1);
    EXPECT_EQ(appelNode->text(0), QStringLiteral("Appel"));
    // Appel's worming node holds the treatment.
    QTreeWidgetItem *treatmentNode = nullptr;
    for (int t = 0; t < appelNode->childCount(); ++t)
        if (appelNode->child(t)->childCount() > 0)
            treatmentNode = appelNode->child(t)->child(0);
    ASSERT_NE(treatmentNode, nullptr);
    EXPECT_EQ(treatmentNode->text(0), worming->Nodetekst());

    // A double click on it opens Appel's window on its treatments, the treatment chosen.
    tree->setCurrentItem(treatmentNode);
    emit tree->itemDoubleClicked(treatmentNode, 0);
    QCoreApplication::processEvents();
    QObject *horseWindow = OpenedWindow(*appel);
    ASSERT_NE(horseWindow, nullptr);
    EXPECT_EQ(horseWindow->findChild<QTabWidget *>(QStringLiteral("pcForm"))->currentWidget(),
              horseWindow->findChild<QWidget *>(QStringLiteral("tsTreatments")));
    EXPECT_EQ(appel->TreatmentList()->SelectedTreatment(), worming);
    EXPECT_FALSE(appel->TreatmentList()->SelectedIsNew());
}

TEST_F(XmlStableWindowTest, ANameOfAnotherStableIsRefused)
{
    TStable *stable = importStable();
    ASSERT_NE(stable, nullptr);
    TfrmStableInfo *w = doubleClick(*stable);
    ASSERT_NE(w, nullptr);
    control<QLineEdit>(w, "eStallNavn")->setText(QStringLiteral("Stal A"));
    control<QAction>(w, "miStableSave")->trigger();
    EXPECT_EQ(stable->StableName(), QStringLiteral("Weide"));
    EXPECT_TRUE(messages().texts().contains(horsetexts::StalReedsGedefinieerd));
    EXPECT_EQ(control<QLineEdit>(w, "eStallNavn")->text(), QStringLiteral("Weide"));
}

TEST_F(XmlStableWindowTest, TheRButtonRegistersANewOwnerThroughThePersonRegister)
{
    TStable *stable = importStable();
    ASSERT_NE(stable, nullptr);
    TfrmStableInfo *w = doubleClick(*stable);
    ASSERT_NE(w, nullptr);
    auto *owner = control<QComboBox>(w, "cbStallEier");
    owner->setEditText(QStringLiteral("Bert Smid"));
    auto *button = control<QPushButton>(w, "btnRegistrer");
    EXPECT_TRUE(button->isEnabled());
    EXPECT_NE(button->toolTip(), windowtexts::NietBeschikbaar);
    click(w, "btnRegistrer");
    QCoreApplication::processEvents();
    auto *people = qobject_cast<TfrmPerson_Child *>(OpenedWindow(GlobalAddressBook()));
    ASSERT_NE(people, nullptr);
    // The single-record mode over a new stable owner of the typed name.
    EXPECT_EQ(control<QLineEdit>(people, "edNavn")->text(), QStringLiteral("Bert Smid"));
    EXPECT_EQ(control<QComboBox>(people, "cbAdressCathegory")->currentIndex(), int(TAdrKategori::StableOwner));
    control<QLineEdit>(people, "edAdresse1")->setText(QStringLiteral("Weideweg 1"));
    click(people, "btnSave");
    QCoreApplication::processEvents();
    EXPECT_EQ(GlobalAddressBook().GetAdresseRecord(QStringLiteral("Bert Smid"), TAdrKategori::StableOwner).Gate,
              QStringLiteral("Weideweg 1"));
    // The owner box offers the registered owner and still shows it; saving stores it.
    EXPECT_GE(owner->findText(QStringLiteral("Bert Smid")), 0);
    EXPECT_EQ(owner->currentText(), QStringLiteral("Bert Smid"));
    control<QAction>(w, "miStableSave")->trigger();
    EXPECT_EQ(stable->StableOwner(), QStringLiteral("Bert Smid"));
    std::unique_ptr<TStable> stored = ReadStableFile(StableFilePath(*stable)).take();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->StableOwner(), QStringLiteral("Bert Smid"));

    // A double-click on the owner does what "R" does; an empty owner opens nothing.
    closeWindow(people);
    owner->setEditText(QString());
    ASSERT_NE(owner->lineEdit(), nullptr);
    QTest::mouseDClick(owner->lineEdit(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(OpenedWindow(GlobalAddressBook()), nullptr);
}

}  // namespace
}  // namespace havrion::test
