#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "feeds/feedtexts.h"
#include "feeds/newfeedrules.h"
#include "feeds/templatechoice.h"
#include "foundation/oldanalysesupport.h"
#include "feeds_xml/feed.h"
#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedlist.h"
#include "feeds_xml/feedxmltexts.h"
#include "register/modelregister.h"
#include "shell/maintree.h"
#include "shell/registertreemodel.h"
#include "support/modalanswer.h"
#include "widgets/windowmanager.h"
#include "windows/common/windowtexts.h"
#include "windows/support/windowworld.h"
#include "windows/support/xmlfeedlistworld.h"
#include "windows/support/xmlhorseworld.h"

namespace havrion::test {
namespace {

using Answer = UserMessages::Answer;

// The XML stable "Weide" (its list holds Mineralen, Hooi, Krachtvoer and Weide, own
// numbers -903 to -909) with its list's window open.
class XmlNewFeedWindowTest : public XmlFeedListWindowTest {
protected:
    static void chooseTemplate(QWidget *w, const QString &name)
    {
        auto *templates = control<QListWidget>(w, "lbselectfeed");
        const QList<QListWidgetItem *> found = templates->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        templates->setCurrentItem(found.first());
        emit templates->itemClicked(found.first());
    }

    // The new-feed page up to the template's list: the blank feed chosen and named.
    void startNewFeed(QWidget *w, const QString &name)
    {
        click(w, "btnNewFeed");
        ASSERT_TRUE(tabShown(control<QWidget>(w, "tsNewFeed")));
        EXPECT_FALSE(control<QPushButton>(w, "btnInfoReady")->isEnabled());
        click(w, "btnCreateFeedWithMissingAnalysis");
        ASSERT_TRUE(control<QWidget>(w, "gbDefineFeedWithMissingAnalyses")->isVisible());
        control<QLineEdit>(w, "edFeedName_NewFeed")->setText(name);
    }
};

TEST_F(XmlNewFeedWindowTest, ANewFeedFromATemplateJoinsTheCollectionUnderAFreeOwnNumberAndTheList)
{
    GlobalFeedCollection()->GetFeed(-907)->AddNutrient(
        QStringLiteral("Energy"), TNutrient(QStringLiteral("Energy"), 8.4, TNutrientSource::nsAnalysed));
    QWidget *w = openNode(*rows);
    ASSERT_NE(w, nullptr);
    const int count = list().Count();
    const int expected = GlobalFeedCollection()->GetFirstFreeUserFeedID();
    ASSERT_LT(expected, 0);

    startNewFeed(w, QStringLiteral("Hooi van de buren"));
    auto *lists = control<QComboBox>(w, "cbAndreLister");
    EXPECT_EQ(lists->currentText(), list().FeedListName()) << "the window's own list is offered first";
    click(w, "btnFeedTemplate");
    EXPECT_EQ(control<QListWidget>(w, "lbselectfeed")->count(), count);
    // The feeds of the category's class only: the roughages of the list.
    control<QCheckBox>(w, "cbSameFeedCathegory")->click();
    QStringList offered;
    for (int i = 0; i < control<QListWidget>(w, "lbselectfeed")->count(); ++i)
        offered << control<QListWidget>(w, "lbselectfeed")->item(i)->text();
    EXPECT_TRUE(offered.contains(QStringLiteral("Hooi")));
    EXPECT_TRUE(offered.contains(QStringLiteral("Weide")));
    EXPECT_FALSE(offered.contains(QStringLiteral("Krachtvoer")));
    EXPECT_FALSE(offered.contains(QStringLiteral("Mineralen")));
    EXPECT_LT(offered.size(), count);
    chooseTemplate(w, QStringLiteral("Hooi"));
    EXPECT_EQ(control<QLabel>(w, "lblFeedSelected")->text(), TemplateSelectedLabel(QStringLiteral("Hooi")));
    EXPECT_EQ(control<QComboBox>(w, "cbFortypeBox_NyttFor")->currentIndex(), 1) << "a dry roughage: hay";
    ASSERT_TRUE(control<QPushButton>(w, "btnInfoReady")->isEnabled());

    click(w, "btnInfoReady");
    EXPECT_EQ(messages().texts(QStringLiteral("information")),
              QStringList{NewFeedNotice(QStringLiteral("Hooi van de buren"))});
    ASSERT_TRUE(tabShown(control<QWidget>(w, "tsFeedEdit")));
    EXPECT_EQ(control<QLineEdit>(w, "ForNavnEdit")->text(), QStringLiteral("Hooi van de buren"));
    EXPECT_TRUE(control<QLineEdit>(w, "ForNavnEdit")->isEnabled()) << "the user's own feed";
    EXPECT_EQ(list().Count(), count) << "nothing is added before OK";
    control<QDoubleSpinBox>(w, "PrisFelt")->setValue(0.42);
    click(w, "btnOKFeedEditor");

    ASSERT_EQ(list().Count(), count + 1);
    ASSERT_TRUE(list().HasFeed(expected));
    EXPECT_DOUBLE_EQ(list().GetPrice(expected), 0.42);
    const FeedPtr made = GlobalFeedCollection()->GetFeed(expected);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->FeedName(), QStringLiteral("Hooi van de buren"));
    EXPECT_EQ(made->VendrelID(), expected);
    EXPECT_EQ(made->FeedSource(), TFeedSource::ownersource);
    EXPECT_EQ(made->BrandName(), MyFeedBrand);
    EXPECT_EQ(made->FeedType(), TFeedType::hay);
    EXPECT_DOUBLE_EQ(made->NutrientValue(QStringLiteral("Energy")), 8.4);
    EXPECT_EQ(made->GetNutrient(QStringLiteral("Energy"))->NutrientSource(), TNutrientSource::nsTemplated);
    EXPECT_EQ(GlobalFeedCollection()->GetFeed(-907)->FeedSource(), TFeedSource::guaranty) << "the template stays";
    EXPECT_TRUE(tabShown(control<QWidget>(w, "tsInfo")));
    EXPECT_TRUE(feedItems(w).contains(QStringLiteral("Hooi van de buren")));
    EXPECT_EQ(stable->GetCheckSumNow(), stable->StartChecksum()) << "the stable is saved with its list";

    // The collection's file holds the new feed, so the list finds it at the next start.
    TFeedCollection reread;
    reread.SetCollFileName(GlobalFeedCollection()->CollFileName());
    ASSERT_TRUE(reread.LoadFromFile());
    ASSERT_TRUE(reread.HasFeed(expected));
    EXPECT_EQ(reread.GetFeed(expected)->FeedName(), QStringLiteral("Hooi van de buren"));

    // A second new feed takes the next number.
    startNewFeed(w, QStringLiteral("Tweede"));
    click(w, "btnNoTemplatefeed2");
    EXPECT_EQ(control<QLabel>(w, "lblFeedSelected")->text(), NoTemplateLabel());
    click(w, "btnInfoReady");
    click(w, "btnOKFeedEditor");
    EXPECT_TRUE(list().HasFeed(expected - 1));
    EXPECT_EQ(GlobalFeedCollection()->GetFeed(expected - 1)->NutrientCount(), 0);
}

// The figures a template lacks stay unknown in the new feed: its editor shows them so, and
// the collection's file holds no figure for them.
TEST_F(XmlNewFeedWindowTest, ANewFeedFromATemplateShowsTheFiguresItLacksAsUnknown)
{
    GlobalFeedCollection()->GetFeed(-907)->AddNutrient(
        QStringLiteral("Energy"), TNutrient(QStringLiteral("Energy"), 8.4, TNutrientSource::nsAnalysed));
    QWidget *w = openNode(*rows);
    ASSERT_NE(w, nullptr);
    const int expected = GlobalFeedCollection()->GetFirstFreeUserFeedID();
    startNewFeed(w, QStringLiteral("Hooi van de buren"));
    click(w, "btnFeedTemplate");
    chooseTemplate(w, QStringLiteral("Hooi"));
    click(w, "btnInfoReady");
    ASSERT_TRUE(tabShown(control<QWidget>(w, "tsFeedEdit")));
    const QList<int> lacking = {2, 3, 24, 25, 26, 27};
    const auto expectShown = [&](const char *when) {
        SCOPED_TRACE(when);
        for (const int i : lacking)
            EXPECT_EQ(shownFigure(w, i), feedtexts::Onbekend) << OldAnalysisNames[size_t(i)];
        EXPECT_NE(shownFigure(w, 0), feedtexts::Onbekend);
        EXPECT_FALSE(shownFigure(w, 0).isEmpty());
    };
    expectShown("the new feed");
    click(w, "btnOKFeedEditor");
    ASSERT_TRUE(list().HasFeed(expected));

    TFeedCollection reread;
    reread.SetCollFileName(GlobalFeedCollection()->CollFileName());
    ASSERT_TRUE(reread.LoadFromFile());
    ASSERT_TRUE(reread.HasFeed(expected));
    for (const int i : lacking)
        EXPECT_FALSE(reread.GetFeed(expected)->HasNutrient(QLatin1String(OldAnalysisNames[size_t(i)])))
            << OldAnalysisNames[size_t(i)];

    // Opened again from the list's tree.
    auto *tree = control<QTreeWidget>(w, "tvFeeds");
    QTreeWidgetItem *item = nullptr;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(0) == QStringLiteral("Hooi van de buren") && (*it)->childCount() == 0)
            item = *it;
    ASSERT_NE(item, nullptr);
    tree->setCurrentItem(item);
    emit tree->itemClicked(item, 0);
    click(w, "btnVisValgte");
    ASSERT_TRUE(tabShown(control<QWidget>(w, "tsFeedEdit")));
    expectShown("opened again");
}

TEST_F(XmlNewFeedWindowTest, ANewFeedNeedsANameAndCancelAddsNothing)
{
    QWidget *w = openNode(*rows);
    ASSERT_NE(w, nullptr);
    const int count = list().Count();
    const int feeds = GlobalFeedCollection()->Count();

    startNewFeed(w, QString());
    // Only the built entry modes are offered; the chosen one stays enabled.
    EXPECT_TRUE(control<QPushButton>(w, "btnCreateFeedWithMissingAnalysis")->isEnabled());
    for (const char *name : {"btnOwnAnalysedFeed", "btnFeedMix"}) {
        EXPECT_FALSE(control<QWidget>(w, name)->isEnabled()) << name;
        EXPECT_FALSE(control<QWidget>(w, name)->toolTip().isEmpty()) << name;
    }
    click(w, "btnNoTemplatefeed2");
    click(w, "btnInfoReady");
    EXPECT_EQ(messages().texts(QStringLiteral("information")), QStringList{windowtexts::NaamMist});
    EXPECT_TRUE(tabShown(control<QWidget>(w, "tsNewFeed")));

    // The page's cancel: back to the list, nothing made.
    click(w, "btnAvbryt");
    EXPECT_TRUE(tabShown(control<QWidget>(w, "tsFeedlist")));
    EXPECT_TRUE(control<QPushButton>(w, "btnCreateFeedWithMissingAnalysis")->isEnabled());

    // The editor's cancel: nothing joins the collection or the list.
    control<QAction>(w, "miNyttFor")->trigger();
    ASSERT_TRUE(tabShown(control<QWidget>(w, "tsNewFeed")));
    click(w, "btnCreateFeedWithMissingAnalysis");
    control<QLineEdit>(w, "edFeedName_NewFeed")->setText(QStringLiteral("Weg"));
    click(w, "btnNoTemplatefeed2");
    click(w, "btnInfoReady");
    ASSERT_TRUE(tabShown(control<QWidget>(w, "tsFeedEdit")));
    click(w, "btnCancelFeedEditor");
    EXPECT_EQ(list().Count(), count);
    EXPECT_EQ(GlobalFeedCollection()->Count(), feeds);
    EXPECT_FALSE(feedItems(w).contains(QStringLiteral("Weg")));
}

TEST_F(XmlNewFeedWindowTest, PricesPassToTheStablesHorsesOnlyWhenTicked)
{
    for (const XmlFeed &f : kXmlFeeds)
        GlobalFeedCollection()->GetFeed(f.number)->SetBrandName(QStringLiteral("Boer"));
    THorse *zwerver = stable->GetHorse(QStringLiteral("Zwerver"));
    ASSERT_NE(zwerver, nullptr);
    zwerver->FeedList().Clear();
    zwerver->FeedList().Add(-907, std::make_unique<TFeedInfo>(8, 0.18));
    // The horse holds the feed in the stable's file: nothing else of it is unsaved.
    ASSERT_TRUE(stable->LagreStallen());
    QWidget *w = openNode(*rows);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(control<QCheckBox>(w, "cbChangeFeedPricesInHorses")->isChecked()) << "ticked by default";

    // Sets Hooi's price on the prices page; the horses' tick as given; OK.
    const auto setHayPrice = [&](double price, bool horses) {
        control<QAction>(w, "miForpriser")->trigger();
        ASSERT_TRUE(tabShown(control<QWidget>(w, "tsFeedPrices")));
        auto *tick = control<QCheckBox>(w, "cbChangeFeedPricesInHorses");
        EXPECT_TRUE(tick->isEnabled());
        auto *brands = control<QListWidget>(w, "lbFeedListBrands");
        QListWidgetItem *boer = brands->findItems(QStringLiteral("Boer"), Qt::MatchExactly).value(0);
        ASSERT_NE(boer, nullptr);
        brands->setCurrentItem(boer);
        emit brands->itemDoubleClicked(boer);
        auto *table = control<QTableWidget>(w, "otFeedprices");
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, 0)->text() == QStringLiteral("Hooi"))
                table->item(r, 1)->setData(Qt::EditRole, price);
        tick->setChecked(horses);
        click(w, "btnFinishedFeedPrices");
    };

    setHayPrice(0.3, false);
    EXPECT_DOUBLE_EQ(list().GetPrice(-907), 0.3);
    EXPECT_DOUBLE_EQ(zwerver->FeedList().GetPrice(-907), 0.18) << "unticked: the horses keep their prices";

    setHayPrice(0.35, true);
    EXPECT_DOUBLE_EQ(list().GetPrice(-907), 0.35);
    EXPECT_DOUBLE_EQ(zwerver->FeedList().GetPrice(-907), 0.35);
    EXPECT_DOUBLE_EQ(zwerver->FeedList().GetKilo(-907), 8);
    // The horses are stored with the stable, which the list's save writes.
    control<QAction>(w, "miSaveList")->trigger();
    const auto reread = ReadStableFile(stable->StallDirNavn() + stable->StableName() + QStringLiteral(".xml"));
    ASSERT_TRUE(reread.ok()) << reread.error().toStdString();
    ASSERT_NE((*reread)->GetHorse(QStringLiteral("Zwerver")), nullptr);
    EXPECT_DOUBLE_EQ((*reread)->GetHorse(QStringLiteral("Zwerver"))->FeedList().GetPrice(-907), 0.35);
}

TEST_F(XmlNewFeedWindowTest, EditingByBrandsTakesTheTickedBrandsOfAnotherListAndCancelChangesNothing)
{
    auto acme = std::make_shared<TFeed>();
    acme->SetFeedName(QStringLiteral("Acme brok"));
    acme->SetBrandName(QStringLiteral("Acme"));
    acme->SetFeedType(TFeedType::concentrate);
    EnsureGlobalFeedCollection().AddFeed(4100, acme);
    auto other = std::make_unique<TFeedList>();
    other->SetFeedListName(QStringLiteral("Leverancier"));
    other->Add(4100, std::make_unique<TFeedInfo>(0, 0.9));
    reg().AddGlobalFeedlist(std::move(other));
    QWidget *w = openNode(*rows);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(control<QAction>(w, "miEditBrands")->isEnabled());
    const QList<int> before = list().FeedNumbers();

    QStringList offered;
    answerNextModal([&](QWidget *dialog) {
        auto *choice = control<QComboBox>(dialog, "cbForlistevalg");
        for (int i = 0; i < choice->count(); ++i)
            offered << choice->itemText(i);
        click(dialog, "btnCancel");
    });
    control<QAction>(w, "miEditBrands")->trigger();
    EXPECT_EQ(offered, QStringList{QStringLiteral("Leverancier")}) << "the other lists of the model";
    EXPECT_EQ(list().FeedNumbers(), before);

    QString count;
    answerNextModal([&](QWidget *dialog) {
        EXPECT_EQ(control<QListWidget>(dialog, "lbBrands")->count(), 1);
        count = control<QLabel>(dialog, "lblBrands")->text();
        EXPECT_TRUE(control<QGroupBox>(dialog, "gbSelections")->isVisible());
        control<QCheckBox>(dialog, "cbMaintainBrands")->setChecked(true);
        click(dialog, "btnOK");
    });
    control<QAction>(w, "miEditBrands")->trigger();
    EXPECT_EQ(count, QStringLiteral("1 Merken Geselecteerd (1 Voeder(s))"));
    EXPECT_EQ(list().Count(), before.size() + 1);
    EXPECT_DOUBLE_EQ(list().GetPrice(4100), 0.9);
    EXPECT_TRUE(feedItems(w).contains(QStringLiteral("Acme brok")));
}

TEST_F(XmlNewFeedWindowTest, EditingByBrandsWithoutAnotherListSaysSo)
{
    QWidget *w = openNode(*rows);
    ASSERT_NE(w, nullptr);
    const QList<int> before = list().FeedNumbers();
    control<QAction>(w, "miEditBrands")->trigger();
    EXPECT_EQ(messages().texts(QStringLiteral("information")), QStringList{FeedListNotFoundMessage()});
    EXPECT_EQ(list().FeedNumbers(), before);
}

}  // namespace
}  // namespace havrion::test
