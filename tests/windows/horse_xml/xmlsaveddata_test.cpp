#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>

#include "feeds_xml/feed.h"
#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedlist.h"
#include "foundation/preferences.h"
#include "foundation/shownfigures.h"
#include "foundation/usermessages.h"
#include "horses/treatment.h"
#include "horses_xml/horse.h"
#include "horses_xml/stable.h"
#include "register/modelregister.h"
#include "shell/maintree.h"
#include "shell/mainwindow.h"
#include "shell/registertreemodel.h"
#include "support/eventually.h"
#include "support/fieldinput.h"
#include "support/localescope.h"
#include "support/testenv.h"
#include "widgets/windowmanager.h"
#include "windows/horse_xml/frmhorse.h"
#include "windows/stable/frmstableinfo.h"
#include "windows/support/windowpages.h"
#include "windows/support/windowworld.h"
#include "windows/support/xmlhorseworld.h"

namespace havrion::test {
namespace {

using Answer = UserMessages::Answer;

// What the XML model's user saved is what the next session finds: the stable "Weide"
// imported as the user imports it (xmlhorseworld.h), saved, and the program started again.
class XmlSavedDataTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        mainWindow().show();
        weide = importXmlStable(*m_env);
        ASSERT_NE(weide, nullptr);
    }

    // The program quit and started again; the user's own feeds are in the collection file.
    void startAgain()
    {
        ASSERT_TRUE(EnsureGlobalFeedCollection().SaveToFile());
        weide = nullptr;
        ASSERT_TRUE(m_env->restart());
        mainWindow().show();
    }

    // Zwerver of "Weide" as the next start reads him; nullptr when the start lost him.
    THorse *zwerverAfterANewStart()
    {
        startAgain();
        TStable *stable = xmlStable(QStringLiteral("Weide"));
        return stable ? stable->GetHorse(QStringLiteral("Zwerver")) : nullptr;
    }

    TStable *xmlStable(const QString &name) const
    {
        for (TStable *stable : reg().XmlStables())
            if (stable->StableName() == name)
                return stable;
        return nullptr;
    }

    template <typename W, typename O>
    W *windowOf(O &object)
    {
        return mainWindow().windowManager().windowOf<W>(object, WindowKind::Own);
    }

    static void closeWindow(QWidget *w)
    {
        if (auto *frame = qobject_cast<QMdiSubWindow *>(w->parentWidget()))
            frame->close();
        QCoreApplication::processEvents();
        runDeferredDeletes();
    }

    // Imports the world's stable file once more through File > import XML stable.
    void importAgain(Answer answer)
    {
        messages().answers = {answer};
        messages().fileNames = {m_env->saveFolder() + QStringLiteral("/weide.xml")};
        control<QAction>(&mainWindow(), "miImportXmlStable")->trigger();
    }

    TStable *weide = nullptr;
};

// A split over the meals, saved, comes back in the next session; visiting the meal sheet
// neither resets it nor marks the horse changed.
TEST_F(XmlSavedDataTest, AMealSplitSurvivesTheNextStartAndAVisitChangesNothing)
{
    TfrmHorse *window = horseScreenPage(*m_env, "tsMealSheet");
    ASSERT_NE(window, nullptr);
    THorse *horse = weide->GetHorse(QStringLiteral("Zwerver"));
    ASSERT_EQ(horse->NumberOfMeals(), 4);
    const QStringList split(4, QStringLiteral("2.00"));
    horse->FeedList().GetInfo(-907)->SetMeals(split);
    horse->MarkChanged();
    click(window, "btnSave");
    closeWindow(window);

    horse = zwerverAfterANewStart();
    ASSERT_NE(horse, nullptr);
    EXPECT_EQ(horse->NumberOfMeals(), 4);
    horse->InitfrmHorseScreen();
    window = windowOf<TfrmHorse>(*horse);
    ASSERT_NE(window, nullptr);
    showPageChain(window->findChild<QWidget *>(QStringLiteral("tsMealSheet")), window);
    EXPECT_EQ(horse->FeedList().GetInfo(-907)->Meals(), split);
    messages().records.clear();
    closeWindow(window);
    EXPECT_TRUE(messages().texts(QStringLiteral("question")).isEmpty());
    EXPECT_EQ(horse->FeedList().GetInfo(-907)->Meals(), split);
}

// Saving a horse writes the horse; the stable's own unsaved edits stay unsaved and its
// window still asks about them.
TEST_F(XmlSavedDataTest, AHorsesSaveLeavesTheStablesOtherEditsUnsaved)
{
    const int feeds = weide->FeedList().Count();
    ASSERT_GT(feeds, 0);
    weide->ShowfrmStableInfo();
    auto *stableWindow = windowOf<TfrmStableInfo>(*weide);
    ASSERT_NE(stableWindow, nullptr);
    control<QAction>(stableWindow, "miDeleteAllfeeds")->trigger();
    ASSERT_EQ(weide->FeedList().Count(), 0);

    THorse *appel = weide->GetHorse(QStringLiteral("Appel"));
    appel->InitfrmHorseScreen();
    auto *horseWindow = windowOf<TfrmHorse>(*appel);
    ASSERT_NE(horseWindow, nullptr);
    control<QComboBox>(horseWindow, "cbHesteeier")->setEditText(QStringLiteral("Kari"));
    click(horseWindow, "btnSave");

    const QString file = weide->StallDirNavn() + QStringLiteral("Weide.xml");
    std::unique_ptr<TStable> stored = ReadStableFile(file).take();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->FeedList().Count(), feeds);
    ASSERT_NE(stored->GetHorse(QStringLiteral("Appel")), nullptr);
    EXPECT_EQ(stored->GetHorse(QStringLiteral("Appel"))->HorseOwner(), QStringLiteral("Kari"));

    // The stable's window still holds an unsaved edit: closing asks, and No keeps the file.
    messages().records.clear();
    messages().answers = {Answer::No};
    closeWindow(stableWindow);
    EXPECT_EQ(messages().texts(QStringLiteral("question")).size(), 1);
    stored = ReadStableFile(file).take();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->FeedList().Count(), feeds);
    EXPECT_EQ(weide->FeedList().Count(), feeds);
    closeWindow(horseWindow);
}

// Saving the stable's feed list from its window writes the list, and a passed price only
// into the horses that had nothing else unsaved; the stable's and the horses' own unsaved
// edits stay unsaved, their windows still ask, and the next start finds what was saved.
TEST_F(XmlSavedDataTest, AFeedListSaveLeavesTheStablesOtherEditsUnsaved)
{
    const int hay = -907;
    THorse *zwerver = weide->GetHorse(QStringLiteral("Zwerver"));
    THorse *appel = weide->GetHorse(QStringLiteral("Appel"));
    zwerver->FeedList().Add(hay, std::make_unique<TFeedInfo>(8.0, 0.18));
    appel->FeedList().Add(hay, std::make_unique<TFeedInfo>(6.0, 0.18));
    ASSERT_TRUE(weide->LagreStallen());

    // The stable's own edit in its window, and a horse's in its window, neither saved.
    weide->ShowfrmStableInfo();
    auto *stableWindow = windowOf<TfrmStableInfo>(*weide);
    ASSERT_NE(stableWindow, nullptr);
    control<QComboBox>(stableWindow, "cbStallEier")->setEditText(QStringLiteral("Bert"));
    weide->SetStableOwner(QStringLiteral("Bert"));
    appel->InitfrmHorseScreen();
    auto *horseWindow = windowOf<TfrmHorse>(*appel);
    ASSERT_NE(horseWindow, nullptr);
    control<QComboBox>(horseWindow, "cbHesteeier")->setEditText(QStringLiteral("Kari"));
    ASSERT_EQ(appel->HorseOwner(), QStringLiteral("Kari"));

    // The feed list's window: a price edited and passed to the horses, and the list saved.
    XmlStableRows *rows = reg().xmlRowsOf(weide);
    ASSERT_NE(rows, nullptr);
    MainTree &tree = mainTree(&mainWindow());
    tree.OpenNode(tree.registerModel()->indexOf(rows));
    QWidget *listWindow = mainWindow().windowManager().windowOf(*rows);
    ASSERT_NE(listWindow, nullptr);
    weide->FeedList().SetPrice(-903, 0.5);
    auto *feeds = control<QTreeWidget>(listWindow, "tvFeeds");
    for (QTreeWidgetItemIterator it(feeds); *it; ++it)
        if ((*it)->text(0) == QStringLiteral("Hooi") && (*it)->childCount() == 0) {
            feeds->setCurrentItem(*it);
            emit feeds->itemClicked(*it, 0);
        }
    click(listWindow, "btnVisValgte");
    ASSERT_TRUE(tabShown(control<QWidget>(listWindow, "tsFeedEdit")));
    control<QCheckBox>(listWindow, "cbTransferFeedUpdateToStableHorses")->setChecked(true);
    control<QDoubleSpinBox>(listWindow, "PrisFelt")->setValue(0.31);
    messages().records.clear();
    click(listWindow, "btnOKFeedEditor");
    EXPECT_TRUE(messages().texts(QStringLiteral("error")).isEmpty());
    control<QAction>(listWindow, "miSaveList")->trigger();

    const QString file = weide->StallDirNavn() + QStringLiteral("Weide.xml");
    std::unique_ptr<TStable> stored = ReadStableFile(file).take();
    ASSERT_NE(stored, nullptr);
    EXPECT_DOUBLE_EQ(stored->FeedList().GetPrice(hay), 0.31);
    EXPECT_DOUBLE_EQ(stored->FeedList().GetPrice(-903), 0.5);
    EXPECT_EQ(stored->StableOwner(), QStringLiteral("Anna")) << "the stable's own edit is not the list's";
    EXPECT_DOUBLE_EQ(stored->GetHorse(QStringLiteral("Zwerver"))->FeedList().GetPrice(hay), 0.31);
    EXPECT_TRUE(stored->GetHorse(QStringLiteral("Appel"))->HorseOwner().isEmpty()) << "the horse's edit is its own";
    EXPECT_DOUBLE_EQ(stored->GetHorse(QStringLiteral("Appel"))->FeedList().GetPrice(hay), 0.18);

    // The list's window has nothing left to ask; the horse's and the stable's windows ask.
    messages().records.clear();
    closeWindow(listWindow);
    EXPECT_TRUE(messages().texts(QStringLiteral("question")).isEmpty());
    messages().answers = {Answer::No};
    closeWindow(horseWindow);
    EXPECT_EQ(messages().texts(QStringLiteral("question")).size(), 1);
    messages().answers = {Answer::No};
    closeWindow(stableWindow);
    EXPECT_EQ(messages().texts(QStringLiteral("question")).size(), 2);

    startAgain();
    TStable *stable = xmlStable(QStringLiteral("Weide"));
    ASSERT_NE(stable, nullptr);
    EXPECT_EQ(stable->StableOwner(), QStringLiteral("Anna"));
    EXPECT_DOUBLE_EQ(stable->FeedList().GetPrice(hay), 0.31);
    EXPECT_TRUE(stable->GetHorse(QStringLiteral("Appel"))->HorseOwner().isEmpty());
    EXPECT_DOUBLE_EQ(stable->GetHorse(QStringLiteral("Zwerver"))->FeedList().GetPrice(hay), 0.31);
}

// The stable saved into the save folder and the feed lists the program saved in the feeds
// folder are in the tree of the next session without importing them again.
TEST_F(XmlSavedDataTest, TheNextStartReadsTheSavedStableAndFeedLists)
{
    ASSERT_TRUE(weide->LagreStallen());
    TFeedList list;
    list.SetFeedListName(QStringLiteral("Zomer"));
    list.Add(-907, std::make_unique<TFeedInfo>(6.5, 0.21));
    const QString listFile = preferences().FeedsDirectory() + QStringLiteral("Zomer.xml");
    ASSERT_TRUE(list.SaveToFile(listFile));

    startAgain();
    TStable *stable = xmlStable(QStringLiteral("Weide"));
    ASSERT_NE(stable, nullptr);
    EXPECT_EQ(stable->Horses().Count(), 3);
    EXPECT_EQ(stable->StartChecksum(), stable->GetCheckSumNow());
    XmlFeedListNode *zomer = nullptr;
    for (XmlFeedListNode *node : reg().XmlFeedLists())
        if (node->list().FeedListName() == QStringLiteral("Zomer"))
            zomer = node;
    ASSERT_NE(zomer, nullptr);
    ASSERT_NE(zomer->list().GetInfo(-907), nullptr);
    EXPECT_DOUBLE_EQ(zomer->list().GetInfo(-907)->Kilo(), 6.5);

    // The same stable imported again is offered under a new name; No imports nothing.
    const int stables = int(reg().XmlStables().size());
    importAgain(Answer::No);
    EXPECT_EQ(int(reg().XmlStables().size()), stables);
    EXPECT_EQ(messages().texts(QStringLiteral("question")),
              QStringList{QStringLiteral("Er is al een stal \"Weide\". Importeren als nieuwe stal \"Weide_copy1\"?")});
}

// A kilo in the saved stable that is no number keeps the stable out of the next session, and
// the start says so with the file and the line, as it does for a stable of the first model.
TEST_F(XmlSavedDataTest, AKiloThatIsNoNumberIsToldAtTheNextStartWithItsFileAndLine)
{
    ASSERT_TRUE(weide->LagreStallen());
    const QString file = QDir::cleanPath(m_env->saveFolder() + QStringLiteral("/Weide/Weide.xml"));
    ASSERT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
    QString text = QString::fromUtf8(test::readFileBytes(file));
    const qsizetype at = text.indexOf(QStringLiteral("<Kilo>"));
    ASSERT_GE(at, 0);
    const int line = int(text.left(at).count(QLatin1Char('\n'))) + 1;
    text.replace(at, text.indexOf(QStringLiteral("</Kilo>"), at) - at, QStringLiteral("<Kilo>NaN"));
    ASSERT_TRUE(test::writeFileBytes(file, text.toUtf8()));

    messages().records.clear();
    startAgain();
    EXPECT_EQ(xmlStable(QStringLiteral("Weide")), nullptr);
    // The start lists the files it could not read on the welcome window's errors page.
    QStringList errors = messages().texts();
    for (const QListWidget *list : mainWindow().findChildren<QListWidget *>(QStringLiteral("lbErrors")))
        for (int i = 0; i < list->count(); ++i)
            errors << list->item(i)->text();
    const QString told = errors.join(QLatin1Char('|'));
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(file)) || told.contains(file)) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("'NaN' is geen geldig getal (element Kilo) op regel %1").arg(line)))
        << told.toStdString();
}

// A stable imported twice is two stables with two files: the second takes a new name.
TEST_F(XmlSavedDataTest, AStableImportedTwiceIsOfferedUnderANewName)
{
    messages().records.clear();
    importAgain(Answer::Yes);
    ASSERT_EQ(messages().texts(QStringLiteral("question")).size(), 1);
    TStable *copy = xmlStable(QStringLiteral("Weide_copy1"));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, weide);
    EXPECT_EQ(xmlStable(QStringLiteral("Weide")), weide);

    // Each saves into its own file; neither overwrites the other.
    weide->SetStableOwner(QStringLiteral("Anke"));
    copy->SetStableOwner(QStringLiteral("Bert"));
    ASSERT_TRUE(weide->LagreStallen());
    ASSERT_TRUE(copy->GetHorse(QStringLiteral("Appel"))->LagreHest());
    ASSERT_TRUE(copy->LagreStallen());
    EXPECT_EQ(ReadStableFile(weide->StallDirNavn() + QStringLiteral("Weide.xml")).take()->StableOwner(),
              QStringLiteral("Anke"));
    EXPECT_EQ(ReadStableFile(copy->StallDirNavn() + QStringLiteral("Weide_copy1.xml")).take()->StableOwner(),
              QStringLiteral("Bert"));
}

// ---- Every property a user sets comes back after a start -----------------------------------------

// Characters at the edges of what a text holds: markup, quotes and letters beyond ASCII.
const QString kEdge = QStringLiteral("&<>\"' \u00E9 \u00F8 \u00FC");
QString longText() { return (kEdge + QStringLiteral(" Paard ")).repeated(6); }

template <typename T>
struct Property {
    const char *what;
    std::function<void(T &)> set;
    std::function<bool(const T &, const T &)> same;
};

const QList<Property<THorse>> &horseProperties()
{
    static const QList<Property<THorse>> rows = {
        {"name", [](THorse &h) { h.SetHorseName(QStringLiteral("Proef ") + kEdge); },
         [](const THorse &a, const THorse &b) { return a.HorseName() == b.HorseName(); }},
        {"owner and contact",
         [](THorse &h) {
             h.SetHorseOwner(longText());
             h.SetHorseContactPerson(kEdge);
         },
         [](const THorse &a, const THorse &b) {
             return a.HorseOwner() == b.HorseOwner() && a.HorseContactPerson() == b.HorseContactPerson();
         }},
        {"breed",
         [](THorse &h) {
             h.EditBreed([&](TBreed &breed) { breed.GlobalName = kEdge; });
             h.EditBreed([&](TBreed &breed) { breed.MaleWeight = 612.5; });
             h.EditBreed([&](TBreed &breed) { breed.FemaleWeight = 0; });
             h.EditBreed([&](TBreed &breed) { breed.BloodType = TBloodType::btFullBlood; });
             h.EditBreed([&](TBreed &breed) { breed.AddAlias(31, longText()); });
         },
         [](const THorse &a, const THorse &b) { return a.Breed() == b.Breed(); }},
        {"animal data",
         [](THorse &h) {
             TAnimalData d = h.Data();
             d.BirthDate = QDate(2024, 2, 29);
             d.MatingDate = QDate(2026, 1, 31);
             d.PartusDate = QDate();
             d.Sex = TSex::seCastrate;
             d.RegNo = kEdge;
             d.FathersName = longText();
             d.MothersName = kEdge;
             d.AnimalCategory = TAnimalCategory::acBreedingMale;
             d.WorkIntensity = TWorkIntensity::wiIntense;
             d.YoungHorseWorkIntensity = TYoungHorseWorkIntensity::wiYoungZeroTraining;
             d.YoungHorseWeightGainRate = TYoungHorseWeightGainRate::wgFast;
             d.LastWeightGain = -0.25;
             d.ExpectedAdultWeight = 0;
             d.MatchWeight = 487.125;
             d.ChestGirth = 183.5;
             d.UserDefPastureQualityFactor = 0;
             d.HoursOnPasture = 0;
             d.UserDefMaintenanceEnergyFactor = -0.05;
             d.UserDefWorkFactor = 1.75;
             d.BodyConditionFactor = -1;
             d.ImageFileName = QStringLiteral("/tmp/foto ") + kEdge + QStringLiteral(".jpg");
             d.HorseImageSource = THorseImageSource::hiUserHorse;
             h.SetData(d);
         },
         [](const THorse &a, const THorse &b) { return a.Data() == b.Data(); }},
        {"weighings",
         [](THorse &h) {
             h.EditBodyWeights([&](TWeights &weights) { weights.Add(QDate(2024, 2, 29), 0); });
             h.EditBodyWeights([&](TWeights &weights) { weights.Add(QDate(2026, 12, 1), 512.75); });
         },
         [](const THorse &a, const THorse &b) { return a.BodyWeights() == b.BodyWeights(); }},
        {"user information",
         [](THorse &h) {
             THorseUserInfo u = h.UserInfo();
             u.slHorseDescription = {kEdge, QString(), QStringLiteral("   "), longText()};
             u.slHorseCondition = {QStringLiteral("{\\rtf1 vet}")};
             u.slOwnersHorseInfo = {kEdge};
             u.slHorseDiary = {QStringLiteral("Dag 1"), kEdge};
             u.NextShoeing = QDate(2027, 1, 5);
             u.NextWorming = QDate(2026, 12, 31);
             u.NextVaccination = QDate(2027, 3, 1);
             u.FirstRacingDate = QDate(2027, 4, 2);
             u.slVaccinations = {kEdge};
             u.slShoeing = {QStringLiteral("Hoefsmid ") + kEdge};
             u.slWorming = {QStringLiteral("Ormekur")};
             u.slTrainingSessions = {longText()};
             u.slVetTreatments = {kEdge, kEdge};
             h.SetUserInfo(u);
         },
         [](const THorse &a, const THorse &b) { return a.UserInfo() == b.UserInfo(); }},
        {"meal hours",
         [](THorse &h) {
             h.SetMealHours({QStringLiteral("0"), QStringLiteral("25200"), QStringLiteral("86340")});
         },
         [](const THorse &a, const THorse &b) { return a.MealHours() == b.MealHours() && b.NumberOfMeals() == 3; }},
        {"feed list",
         [](THorse &h) {
             h.FeedList().SetFeedListName(QStringLiteral("Voederlijst ") + kEdge);
             h.FeedList().Add(-907, std::make_unique<TFeedInfo>(12.345, 0));
             h.FeedList().Add(-903, std::make_unique<TFeedInfo>(0, 0.35));
             h.FeedList().GetInfo(-907)->SetMeals({QStringLiteral(" 4.00"), QStringLiteral("0"), QStringLiteral("8.345")});
         },
         [](const THorse &a, const THorse &b) {
             const TFeedList &x = a.FeedList();
             const TFeedList &y = b.FeedList();
             if (x.FeedListName() != y.FeedListName() || x.FeedNumbers() != y.FeedNumbers())
                 return false;
             for (int number : x.FeedNumbers())
                 if (x.GetInfo(number)->Kilo() != y.GetInfo(number)->Kilo() ||
                     x.GetInfo(number)->Price() != y.GetInfo(number)->Price() ||
                     x.GetInfo(number)->Meals() != y.GetInfo(number)->Meals())
                     return false;
             return true;
         }},
        {"treatments",
         [](THorse &h) {
             h.TreatmentList()->SetHorseOKToStartDate(QDate(2027, 2, 1));
             auto *t = new TTreatmentObj;
             t->SetTreatmentType(TTreatmentType::Own);
             t->SetTreatmentName(kEdge);
             t->SetComment(longText());
             t->SetNotes(QStringLiteral("Regel 1\nRegel 2 ") + kEdge);
             t->SetPlannedDate(QDate(2027, 1, 10));
             t->SetDoneDate(QDate(2026, 12, 10));
             t->SetOKToStartDate(QDate(2027, 2, 1));
             t->SetCost(0);
             h.TreatmentList()->AddTreatment(t);
         },
         [](const THorse &a, const THorse &b) {
             const TTreatmentList &x = *a.TreatmentList();
             const TTreatmentList &y = *b.TreatmentList();
             if (x.HorseOKToStartDate() != y.HorseOKToStartDate() || x.count() != y.count())
                 return false;
             for (int i = 0; i < x.count(); ++i) {
                 const TTreatmentObj *s = x.GetTreatment(i);
                 const TTreatmentObj *t = y.GetTreatment(i);
                 if (s->TreatmentType() != t->TreatmentType() || s->TreatmentName() != t->TreatmentName() ||
                     s->Comment() != t->Comment() || s->Notes() != t->Notes() || s->PlannedDate() != t->PlannedDate() ||
                     s->DoneDate() != t->DoneDate() || s->OKToStartDate() != t->OKToStartDate() || s->Cost() != t->Cost())
                     return false;
             }
             return true;
         }},
    };
    return rows;
}

// What the first horse holds at zero, empty or the lowest choice, a second horse holds at the
// other end of the range.
const QList<Property<THorse>> &otherHorseProperties()
{
    static const QList<Property<THorse>> rows = {
        {"name", [](THorse &h) { h.SetHorseName(QStringLiteral("Proef 2 ") + longText()); },
         [](const THorse &a, const THorse &b) { return a.HorseName() == b.HorseName(); }},
        {"breed",
         [](THorse &h) {
             h.EditBreed([&](TBreed &breed) { breed.GlobalName = QStringLiteral("Fjord"); });
             h.EditBreed([&](TBreed &breed) { breed.MaleWeight = 0; });
             h.EditBreed([&](TBreed &breed) { breed.FemaleWeight = 1250.75; });
             h.EditBreed([&](TBreed &breed) { breed.BloodType = TBloodType::btWarmBlood; });
         },
         [](const THorse &a, const THorse &b) { return a.Breed() == b.Breed(); }},
        {"animal data",
         [](THorse &h) {
             TAnimalData d = h.Data();
             d.BirthDate = QDate(1990, 1, 1);
             d.MatingDate = QDate();
             d.PartusDate = QDate(2027, 12, 31);
             d.Sex = TSex::seFemale;
             d.AnimalCategory = TAnimalCategory::acLactating;
             d.WorkIntensity = TWorkIntensity::wiModerate;
             d.YoungHorseWorkIntensity = TYoungHorseWorkIntensity::wiYoungLightTraining;
             d.YoungHorseWeightGainRate = TYoungHorseWeightGainRate::wgNormal;
             d.LastWeightGain = 1.5;
             d.ExpectedAdultWeight = 1250.75;
             d.MatchWeight = 0;
             d.ChestGirth = 0;
             d.UserDefPastureQualityFactor = 1.5;
             d.HoursOnPasture = 24;
             d.UserDefMaintenanceEnergyFactor = 0.25;
             d.UserDefWorkFactor = 0;
             d.BodyConditionFactor = 1;
             d.HorseImageSource = THorseImageSource::hiBreedHorse;
             h.SetData(d);
         },
         [](const THorse &a, const THorse &b) { return a.Data() == b.Data(); }},
        {"meal hours", [](THorse &h) { h.SetMealHours(QStringList(8, QStringLiteral("43200"))); },
         [](const THorse &a, const THorse &b) { return a.MealHours() == b.MealHours() && b.NumberOfMeals() == 8; }},
        {"treatments",
         [](THorse &h) {
             for (TTreatmentType type : {TTreatmentType::Vet, TTreatmentType::Worm, TTreatmentType::Vacc,
                                         TTreatmentType::Shoe, TTreatmentType::Repro}) {
                 auto *t = new TTreatmentObj;
                 t->SetTreatmentType(type);
                 t->SetTreatmentName(QStringLiteral("Behandeling %1").arg(int(type)));
                 t->SetCost(99999.99);
                 t->SetPlannedDate(QDate(2027, 1, 1).addDays(int(type)));
                 h.TreatmentList()->AddTreatment(t);
             }
         },
         [](const THorse &a, const THorse &b) {
             const TTreatmentList &x = *a.TreatmentList();
             const TTreatmentList &y = *b.TreatmentList();
             if (x.count() != y.count())
                 return false;
             for (int i = 0; i < x.count(); ++i) {
                 const TTreatmentObj *s = x.GetTreatment(i);
                 const TTreatmentObj *t = y.GetTreatment(i);
                 if (s->TreatmentType() != t->TreatmentType() || s->TreatmentName() != t->TreatmentName() ||
                     s->PlannedDate() != t->PlannedDate() || s->Cost() != t->Cost())
                     return false;
             }
             return true;
         }},
    };
    return rows;
}

const QList<Property<TStable>> &stableProperties()
{
    static const QList<Property<TStable>> rows = {
        {"name", [](TStable &s) { s.SetStableName(QStringLiteral("Weide ") + kEdge); },
         [](const TStable &a, const TStable &b) { return a.StableName() == b.StableName(); }},
        {"owner", [](TStable &s) { s.SetStableOwner(longText()); },
         [](const TStable &a, const TStable &b) { return a.StableOwner() == b.StableOwner(); }},
        {"model stable", [](TStable &s) { s.SetIsModelHorseStable(true); },
         [](const TStable &a, const TStable &b) { return a.IsModelHorseStable() == b.IsModelHorseStable(); }},
        {"meal times",
         [](TStable &s) {
             s.SetMealHours({QStringLiteral("21600"), QStringLiteral("0"), QStringLiteral("79200")});
             s.SetNumberOfMeals(3);
         },
         [](const TStable &a, const TStable &b) {
             return a.MealHours() == b.MealHours() && a.NumberOfMeals() == b.NumberOfMeals();
         }},
        {"diary", [](TStable &s) { s.SetStableDiary({kEdge, QString(), QStringLiteral("  "), QStringLiteral("{\\rtf1 x}")}); },
         [](const TStable &a, const TStable &b) { return a.StableDiary() == b.StableDiary(); }},
        {"feed list",
         [](TStable &s) {
             s.FeedList().SetFeedListName(QStringLiteral("Voederlijst ") + kEdge);
             if (TFeedInfo *hay = s.FeedList().GetInfo(-907)) {
                 hay->SetKilo(0);
                 hay->SetPrice(-1.5);
             }
         },
         [](const TStable &a, const TStable &b) {
             const TFeedInfo *x = a.FeedList().GetInfo(-907);
             const TFeedInfo *y = b.FeedList().GetInfo(-907);
             return a.FeedList().FeedListName() == b.FeedList().FeedListName() && x && y && x->Kilo() == y->Kilo() &&
                    x->Price() == y->Price();
         }},
    };
    return rows;
}

// Every property a user can set on a horse, a stable and a feed list of the XML model,
// set to a value at the edge of what it holds, saved, and found equal after a new start.
TEST_F(XmlSavedDataTest, EveryPropertyComesBackAfterTheNextStart)
{
    // What was set, kept outside the program.
    THorse horseSet;
    TStable stableSet(QStringLiteral("Weide"));
    for (const XmlFeed &f : kXmlFeeds)
        stableSet.FeedList().Add(f.number, std::make_unique<TFeedInfo>(0, f.price));
    TFeedList listSet;

    auto *horse = new THorse;
    weide->AddHorse(horse);
    for (const Property<THorse> &p : horseProperties()) {
        p.set(horseSet);
        p.set(*horse);
    }
    THorse otherSet;
    auto *other = new THorse;
    weide->AddHorse(other);
    for (const Property<THorse> &p : otherHorseProperties()) {
        p.set(otherSet);
        p.set(*other);
    }
    for (const Property<TStable> &p : stableProperties()) {
        p.set(stableSet);
        p.set(*weide);
    }
    weide->MarkChanged();
    ASSERT_TRUE(weide->LagreStallen());
    const QList<int> stableFeeds = weide->FeedList().FeedNumbers();

    // A feed list saved into the feeds folder (as "save as" does).
    const auto setList = [](TFeedList &l) {
        l.SetFeedListName(QStringLiteral("Lijst ") + kEdge);
        l.Add(-907, std::make_unique<TFeedInfo>(0.005, 0));
        l.Add(-905, std::make_unique<TFeedInfo>(0, 1234.5));
    };
    setList(listSet);
    TFeedList list;
    setList(list);
    ASSERT_TRUE(list.SaveToFile(preferences().FeedsDirectory() + QStringLiteral("Lijst.xml")));

    startAgain();
    TStable *stable = xmlStable(stableSet.StableName());
    ASSERT_NE(stable, nullptr) << "the stable comes back under its name";
    for (const Property<TStable> &p : stableProperties())
        EXPECT_TRUE(p.same(stableSet, *stable)) << "stable: " << p.what;
    const THorse *read = stable->GetHorse(horseSet.HorseName());
    ASSERT_NE(read, nullptr);
    for (const Property<THorse> &p : horseProperties())
        EXPECT_TRUE(p.same(horseSet, *read)) << "horse: " << p.what;
    const THorse *otherRead = stable->GetHorse(otherSet.HorseName());
    ASSERT_NE(otherRead, nullptr);
    for (const Property<THorse> &p : otherHorseProperties())
        EXPECT_TRUE(p.same(otherSet, *otherRead)) << "second horse: " << p.what;
    EXPECT_EQ(stable->FeedList().FeedNumbers(), stableFeeds);
    EXPECT_EQ(stable->StartChecksum(), stable->GetCheckSumNow());

    const TFeedList *listRead = nullptr;
    for (XmlFeedListNode *node : reg().XmlFeedLists())
        if (node->list().FeedListName() == listSet.FeedListName())
            listRead = &node->list();
    ASSERT_NE(listRead, nullptr) << "the feed list comes back under its name";
    EXPECT_EQ(listRead->FeedNumbers(), listSet.FeedNumbers());
    for (int number : listSet.FeedNumbers()) {
        EXPECT_EQ(listRead->GetInfo(number)->Kilo(), listSet.GetInfo(number)->Kilo()) << number;
        EXPECT_EQ(listRead->GetInfo(number)->Price(), listSet.GetInfo(number)->Price()) << number;
    }
}

const QList<Property<TFeed>> &ownFeedProperties()
{
    static const QList<Property<TFeed>> rows = {
        {"name", [](TFeed &f) { f.SetFeedName(QStringLiteral("Voer ") + kEdge); },
         [](const TFeed &a, const TFeed &b) { return a.FeedName() == b.FeedName(); }},
        {"brand kept by name",
         [](TFeed &f) {
             f.BrandID = -1;
             f.SetBrandName(kEdge);
         },
         [](const TFeed &a, const TFeed &b) { return a.BrandID == b.BrandID && a.BrandName() == b.BrandName(); }},
        {"source", [](TFeed &f) { f.SetFeedSource(TFeedSource::ownersource); },
         [](const TFeed &a, const TFeed &b) { return a.FeedSource() == b.FeedSource(); }},
        {"type", [](TFeed &f) { f.SetFeedType(TFeedType::feedmix_tmr); },
         [](const TFeed &a, const TFeed &b) { return a.FeedType() == b.FeedType(); }},
        {"template", [](TFeed &f) { f.SetFeedTemplate(TFeedTemplate::TemplateFeed_AlfAlfa); },
         [](const TFeed &a, const TFeed &b) { return a.FeedTemplate() == b.FeedTemplate(); }},
        {"origin", [](TFeed &f) { f.SetOrigin(47); },
         [](const TFeed &a, const TFeed &b) { return a.Origin() == b.Origin(); }},
        // The file keeps two decimals of the dry matter: the most a user types.
        {"dry matter", [](TFeed &f) { f.SetDryMatter(99.99); },
         [](const TFeed &a, const TFeed &b) { return a.DryMatter() == b.DryMatter(); }},
        {"caroten rich", [](TFeed &f) { f.SetCarotenRich(true); },
         [](const TFeed &a, const TFeed &b) { return a.CarotenRich() == b.CarotenRich(); }},
        {"user text", [](TFeed &f) { f.SetUserText(longText() + QStringLiteral("\nRegel 2")); },
         [](const TFeed &a, const TFeed &b) { return a.UserText() == b.UserText(); }},
        {"address", [](TFeed &f) { f.SetFeedUrl(QStringLiteral("https://example.org/voer?a=1&b=\"2\"<3>")); },
         [](const TFeed &a, const TFeed &b) { return a.FeedUrl() == b.FeedUrl(); }},
        // The file keeps the minute of the update.
        {"updated", [](TFeed &f) { f.SetLastUpDated(QDateTime(QDate(2026, 12, 31), QTime(23, 59))); },
         [](const TFeed &a, const TFeed &b) { return a.LastUpDated() == b.LastUpDated(); }},
        // Values with the three decimals the file keeps, at zero, below it and large.
        {"nutrients",
         [](TFeed &f) {
             f.SetNutrient(QStringLiteral("Energy"), TNutrient(QStringLiteral("Energy"), 0, TNutrientSource::nsUserdefined));
             f.SetNutrient(QStringLiteral("Protein"), TNutrient(QStringLiteral("Protein"), -12.5, TNutrientSource::nsAnalysed));
             f.SetNutrient(QStringLiteral("Ca"), TNutrient(QStringLiteral("Ca"), 123456.789, TNutrientSource::nsTemplated));
             f.SetNutrient(QStringLiteral("Eigen ") + kEdge,
                           TNutrient(QStringLiteral("Eigen ") + kEdge, 0.001, TNutrientSource::nsUserdefined));
         },
         [](const TFeed &a, const TFeed &b) {
             if (a.NutrientKeys() != b.NutrientKeys())
                 return false;
             for (const QString &key : a.NutrientKeys()) {
                 const TConstFeedNutrient x = a.GetNutrient(key);
                 const TConstFeedNutrient y = b.GetNutrient(key);
                 if (a.NutrientValue(key) != b.NutrientValue(key) || x.NutrientSource() != y.NutrientSource())
                     return false;
             }
             return true;
         }},
    };
    return rows;
}

// A feed of the user's own, every property set to a value at the edge of what it holds,
// found again under its number after a new start.
TEST_F(XmlSavedDataTest, AFeedOfTheUsersOwnComesBackAfterTheNextStart)
{
    TFeed feedSet;
    auto feed = std::make_shared<TFeed>();
    for (const Property<TFeed> &p : ownFeedProperties()) {
        p.set(feedSet);
        p.set(*feed);
    }
    const int number = EnsureGlobalFeedCollection().GetFirstFreeUserFeedID();
    ASSERT_TRUE(EnsureGlobalFeedCollection().AddFeed(number, feed));

    startAgain();
    const FeedPtr feedRead = EnsureGlobalFeedCollection().GetFeed(number);
    ASSERT_NE(feedRead, nullptr) << "the feed comes back under its number";
    EXPECT_EQ(feedRead->VendrelID(), number);
    for (const Property<TFeed> &p : ownFeedProperties())
        EXPECT_TRUE(p.same(feedSet, *feedRead)) << "feed: " << p.what;
    // The stable's own feeds come back under their numbers too.
    for (const XmlFeed &f : kXmlFeeds) {
        const FeedPtr own = EnsureGlobalFeedCollection().GetFeed(f.number);
        ASSERT_NE(own, nullptr) << f.number;
        EXPECT_EQ(own->FeedName(), QString::fromUtf8(f.name));
    }
}

// A birth date typed into the empty birth-date field of a horse that has none, as the short
// date format of the locale writes it, and the field left with Enter or by clicking into
// another field: the horse has that date, and has it again after saving and the next start.
struct TypedBirthDateCase {
    const char *locale;
    const char *typed;  // 1 June 2026 (the C locale's short format names the month: the program's own)
    bool enter;         // else the user clicks into the name field
};

class XmlTypedBirthDateTest : public XmlSavedDataTest, public ::testing::WithParamInterface<TypedBirthDateCase> {};

TEST_P(XmlTypedBirthDateTest, ADateTypedIntoTheEmptyBirthDateIsTheHorsesAfterTheNextStart)
{
    const TypedBirthDateCase &c = GetParam();
    LocaleScope locale{QLocale(QString::fromLatin1(c.locale))};
    const QDate born(2026, 6, 1);
    ASSERT_EQ(ShownDate(born).toStdString(), c.typed) << "the date is typed as the program shows it";
    TfrmHorse *window = horseScreenPage(*m_env, "tsHesteInformasjon", false);
    ASSERT_NE(window, nullptr);
    THorse *horse = weide->GetHorse(QStringLiteral("Zwerver"));
    ASSERT_FALSE(horse->Data().BirthDate.isValid());
    ASSERT_EQ(horse->Data().AnimalCategory, TAnimalCategory::acYoung);
    QApplication::setActiveWindow(&mainWindow());
    window->activateWindow();
    ASSERT_EVENTUALLY(window->isActiveWindow());

    auto *birth = control<QDateEdit>(window, "dtpFodselsDato");
    clickIntoField(birth);
    QTest::keyClicks(birth, QString::fromLatin1(c.typed));
    if (c.enter)
        QTest::keyClick(birth, Qt::Key_Return);
    else
        clickIntoField(control<QWidget>(window, "edHorseName"));
    QCoreApplication::processEvents();
    EXPECT_EQ(birth->date(), born) << birth->text().toStdString();
    EXPECT_EQ(horse->Data().BirthDate, born);

    messages().answers = {Answer::Yes};
    click(window, "btnSave");
    closeWindow(window);
    horse = zwerverAfterANewStart();
    ASSERT_NE(horse, nullptr);
    EXPECT_EQ(horse->Data().BirthDate, born);
}

INSTANTIATE_TEST_SUITE_P(Locales, XmlTypedBirthDateTest,
                         ::testing::Values(TypedBirthDateCase{"nl_NL", "01-06-2026", true},
                                           TypedBirthDateCase{"nl_NL", "01-06-2026", false},
                                           TypedBirthDateCase{"en_GB", "01/06/2026", true},
                                           TypedBirthDateCase{"en_GB", "01/06/2026", false},
                                           TypedBirthDateCase{"C", "01-06-2026", true},
                                           TypedBirthDateCase{"C", "01-06-2026", false}));

}  // namespace
}  // namespace havrion::test
