// The horse's feed choice page asks the questions and shows the warnings its source hands
// it, with the user's answer deciding what happens next.

#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "horses/hest.h"
#include "horses/horsetexts.h"
#include "horses/stall.h"
#include "windows/horse/frmroughages.h"
#include "windows/horse/horsefeedchoicepage.h"
#include "windows/support/windowpages.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

using Answer = UserMessages::Answer;

class QuietFeedChoiceTest : public WindowTest {
protected:
    // A horse of 500 kg in the world's stable, without feeds.
    THest *newHorse() { return newBlesWithoutFeeds(world().stall); }

    // Blesen with a feed bought elsewhere, which the stable's list lacks.
    THest *blesenWithAFeedFromElsewhere()
    {
        THest *horse = world().horse(QStringLiteral("Blesen"));
        TFor *elsewhere = world().stall->ForListe()->Liste().first()->Autokopier(horse->ForListe());
        elsewhere->SetFornavn(QStringLiteral("Elders gekocht"));
        horse->ForListe()->Add(elsewhere);
        return horse;
    }

    std::unique_ptr<HorseFeedChoicePage> page(THest &horse)
    {
        auto made = std::make_unique<HorseFeedChoicePage>(
            horse, services(), world().stall, [this] { return std::vector<TForListe *>{world().stall->ForListe()}; });
        made->show();
        return made;
    }

    void doubleClick(HorseFeedChoicePage &on, const QString &feed)
    {
        QTreeWidgetItem *item = findTreeItem(control<QTreeWidget>(&on, "tvFeeds")->topLevelItem(0), feed);
        ASSERT_NE(item, nullptr) << feed.toStdString();
        emit control<QTreeWidget>(&on, "tvFeeds")->itemDoubleClicked(item, 0);
    }

    void askToRemoveRow(HorseFeedChoicePage &on, int row)
    {
        auto *list = control<QListWidget>(&on, "lbHestensForliste");
        list->setCurrentRow(row);
        list->currentItem()->setSelected(true);
        emit list->customContextMenuRequested(QPoint());
    }
};

// Entering the choice offers the stable's list the horse's feeds it lacks: Yes copies them
// into it and saves the stable, No leaves the list as it is.
TEST_F(QuietFeedChoiceTest, TheOfferOfMissingFeedsIsAskedAndTheAnswerFollowed)
{
    const struct {
        Answer answer;
        bool included;
    } cases[] = {{Answer::No, false}, {Answer::Yes, true}};
    for (const auto &c : cases) {
        THest *horse = blesenWithAFeedFromElsewhere();
        const QString stableFile = world().stall->StallFilPath();
        QFile::remove(stableFile);
        messages().records.clear();
        messages().answers = {c.answer};
        {
            auto choice = page(*horse);
            choice->prepare();
            EXPECT_EQ(messages().texts(QStringLiteral("question")),
                      QStringList{QStringLiteral(
                          "Elders gekocht, - Voeder staat niet op stalvoederlijst. Inkluderen van voeder??")});
            EXPECT_EQ(world().stall->ForListe()->FinnForNodeFraNavn(QStringLiteral("Elders gekocht")) != nullptr,
                      c.included);
            EXPECT_EQ(QFileInfo::exists(stableFile), c.included);
            EXPECT_TRUE(messages().texts(QStringLiteral("error")).isEmpty());
            click(choice.get(), "btnCancelForvalg");
        }
        if (TFor *copied = world().stall->ForListe()->FinnForNodeFraNavn(QStringLiteral("Elders gekocht")))
            world().stall->ForListe()->Remove(copied);
        if (TFor *own = horse->ForListe()->FinnForNodeFraNavn(QStringLiteral("Elders gekocht")))
            horse->ForListe()->Remove(own);
    }
}

// Removing a horse feed asks first; No keeps it, Yes removes it. The placeholder of an
// empty list has nothing to remove and nothing is said.
TEST_F(QuietFeedChoiceTest, RemovingAHorseFeedAsksAndTheEmptyListSaysNothing)
{
    THest *horse = world().horse(QStringLiteral("Blesen"));
    auto choice = page(*horse);
    choice->prepare();
    auto *list = control<QListWidget>(choice.get(), "lbHestensForliste");
    const int before = list->count();
    ASSERT_GT(before, 0);
    const QString first = list->item(0)->text();

    messages().records.clear();
    messages().answers = {Answer::No};
    askToRemoveRow(*choice, 0);
    EXPECT_EQ(messages().texts(QStringLiteral("question")), QStringList{QStringLiteral("Verwijder ") + first});
    EXPECT_EQ(list->count(), before);

    messages().answers = {Answer::Yes};
    askToRemoveRow(*choice, 0);
    EXPECT_EQ(list->count(), before - 1);
    EXPECT_EQ(horse->ForListe()->FinnForNodeFraNavn(first), nullptr);

    THest *empty = newHorse();
    auto emptyChoice = page(*empty);
    emptyChoice->prepare();
    messages().records.clear();
    askToRemoveRow(*emptyChoice, 0);  // "Geen voeders geselecteerd"
    EXPECT_TRUE(messages().records.empty());
}

// OK without feeds warns and stays open; without roughage it asks, Yes stays open and No
// takes the choice.
TEST_F(QuietFeedChoiceTest, OkWarnsOnNoFeedsAndAsksForMissingRoughage)
{
    THest *horse = newHorse();
    auto choice = page(*horse);
    bool accepted = false;
    QObject::connect(choice.get(), &HorseFeedChoicePage::choiceAccepted, choice.get(), [&] { accepted = true; });
    choice->prepare();
    auto *box = control<QGroupBox>(choice.get(), "grbForValg");
    messages().records.clear();
    click(choice.get(), "btnForvalgOK");
    EXPECT_EQ(messages().texts(QStringLiteral("warning")), QStringList{QStringLiteral("Bles: Geen selectie !")});
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(accepted);

    doubleClick(*choice, QStringLiteral("Haver"));
    messages().records.clear();
    messages().answers = {Answer::Yes};
    click(choice.get(), "btnForvalgOK");
    ASSERT_EQ(messages().texts(QStringLiteral("question")).size(), 1);
    EXPECT_TRUE(messages()
                    .texts(QStringLiteral("question"))
                    .first()
                    .startsWith(QStringLiteral("Ruwvoer ontbreekt in het rantsoen!")));
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(accepted);

    messages().answers = {Answer::No};
    click(choice.get(), "btnForvalgOK");
    EXPECT_EQ(messages().texts(QStringLiteral("question")).size(), 2);
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(accepted);
    EXPECT_NE(horse->ForListe()->FinnForNodeFraNavn(QStringLiteral("Haver")), nullptr);
}

// The roughage dialog shows what the choice's rules hand back: two pastures keep it open
// with the warning; an own roughage without a name or without a template is told.
TEST_F(QuietFeedChoiceTest, TheRoughageDialogShowsTheRefusalsOfItsRules)
{
    THest *horse = newHorse();
    TForListe *list = world().stall->ForListe();
    for (const QString &name : {QStringLiteral("Weide Noord"), QStringLiteral("Weide Zuid")}) {
        auto *grass = new TFor;
        grass->SetFornavn(name);
        grass->SetFortype(10);
        grass->SetTorrStoff(18);
        list->Add(grass);
    }
    QWidget horseWindow;
    horseWindow.show();
    QPointer<TfrmRoughages> dialog = new TfrmRoughages(&horseWindow, list, horse, services(), nullptr);
    dialog->show();
    auto *pastures = control<QListWidget>(dialog, "clPastures");
    const auto pasture = [pastures](const QString &name) {
        const QList<QListWidgetItem *> found = pastures->findItems(name, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    };
    ASSERT_NE(pasture(QStringLiteral("Weide Noord")), nullptr);
    ASSERT_NE(pasture(QStringLiteral("Weide Zuid")), nullptr);
    pasture(QStringLiteral("Weide Noord"))->setCheckState(Qt::Checked);
    pasture(QStringLiteral("Weide Zuid"))->setCheckState(Qt::Checked);
    messages().records.clear();
    click(dialog, "btnClose");
    runDeferredDeletes();
    ASSERT_FALSE(dialog.isNull());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(messages().texts(QStringLiteral("warning")), QStringList{horsetexts::TweeWeidegrassen});

    messages().records.clear();
    control<QPushButton>(dialog, "btnOwnFeedOK")->click();
    EXPECT_EQ(messages().texts(QStringLiteral("information")), QStringList{QStringLiteral("Voedernaam ontbrekende ")});
    messages().records.clear();
    control<QLineEdit>(dialog, "FornavnEdit_NyttFor")->setText(QStringLiteral("Mijn hooi"));
    control<QPushButton>(dialog, "btnOwnFeedOK")->click();  // no guaranty list: no template
    EXPECT_EQ(messages().texts(QStringLiteral("information")), QStringList{horsetexts::SjabloonNietGevonden});
    EXPECT_EQ(horse->ForListe()->FinnForNodeFraNavn(QStringLiteral("Mijn hooi")), nullptr);

    pasture(QStringLiteral("Weide Zuid"))->setCheckState(Qt::Unchecked);
    click(dialog, "btnClose");
    runDeferredDeletes();
    EXPECT_TRUE(dialog.isNull());
}

}  // namespace
}  // namespace havrion::test
