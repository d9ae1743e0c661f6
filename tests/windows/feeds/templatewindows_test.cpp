/*
 * Runs the dialogs that choose a template for an imported feed analysis, first singly over the
 * window tests' world and then as a whole import from a laboratory file. The dialogs are modal, so
 * each answer is queued with answerNextModal before the click or call that opens the window, and a
 * dialog opened from another has its answer queued inside the outer one. The accept dialog keeps
 * the outcome in its TemplateChoice. AcceptAnalysedFeedFile returns a feed after OK, and null
 * after a cancel or for a file that is not there.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds/labimport.h"
#include "feeds/templatechoice.h"
#include "foundation/oldanalysesupport.h"
#include "support/modalanswer.h"
#include "widgets/radiogroup.h"
#include "windows/feeds/frmacceptxmlfeed.h"
#include "windows/feeds/frmfeedsample_xmlfeed.h"
#include "windows/feeds/frmselectusertemplate.h"
#include "windows/support/windowworld.h"

namespace havrion {
namespace {

using test::control;

// The directory macro and "/lab/" are joined as adjacent literals at compile time, so the macro
// has to expand to a string literal.
QString labFile(const char *name) { return QStringLiteral(HAVRION_TEST_DATA_DIR "/lab/") + QLatin1String(name); }

// The user-template window's answer: the list and the feed chosen, then Accepteren (an
// empty feed name accepts with no line chosen); nullptr list name: Annuleer.
void answerUserTemplate(const char *listName, const char *feedName)
{
    // The lambda copies the two pointers and not their text, so the strings must live until the
    // window has been answered; the callers pass literals.
    test::answerNextModal(
        [listName, feedName](QWidget *window) {
            if (!listName) {
                test::click(window, "btnNoTemplateFeed");
                return;
            }
            auto *lists = control<QComboBox>(window, "cbAndreLister");
            const int index = lists->findText(QString::fromUtf8(listName));
            ASSERT_GE(index, 0) << listName;
            lists->setCurrentIndex(index);
            // QComboBox sends activated only for a choice made by the user, not for
            // setCurrentIndex, so the test emits it to make the window load that list's feeds.
            emit lists->activated(index);
            auto *feeds = control<QListWidget>(window, "lbselectfeed");
            const QList<QListWidgetItem *> found = feeds->findItems(QString::fromUtf8(feedName), Qt::MatchExactly);
            // A name that is not found leaves the current line alone, which is how the empty name
            // accepts without a feed.
            if (!found.isEmpty())
                feeds->setCurrentItem(found.first());
            test::click(window, "btnAccept");
        },
        QStringLiteral("frmSelectUserTemplate"));
}

// Each test starts with an open accept dialog for a feed "Kuil 1" of class 2, with no choice made
// yet. In the group, index 0 means no template and index 1 opens the user's own lists.
class TemplateWindowTest : public test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_dialog = std::make_unique<TfrmAcceptXMLFeed>(services(), &mainWindow().Register());
        m_dialog->setImportedFeed(QStringLiteral("Kuil 1"), 2);
        m_dialog->Oversett();
        m_dialog->SetTemplateHandlingItems(TemplateHandlingItems(2));
        m_dialog->show();
    }
    void TearDown() override
    {
        // The dialog holds a pointer to the main window's register, so it is destroyed before the
        // base class takes its world down.
        m_dialog.reset();
        WindowTest::TearDown();
    }
    QRadioButton *choice(int index)
    {
        return control<TRadioGroup>(m_dialog.get(), "rgTemplateHandling")->button(index);
    }
    QString label() { return control<QLabel>(m_dialog.get(), "lblSuggestedTemplateFeed")->text(); }

    std::unique_ptr<TfrmAcceptXMLFeed> m_dialog;
};

TEST_F(TemplateWindowTest, OkWithoutAChoiceKeepsTheWindowOpenWithTheMessage)
{
    EXPECT_EQ(m_dialog->windowTitle(), QStringLiteral("Voeder analyse: Kuil 1"));
    EXPECT_EQ(m_dialog->TemplateHandlingIndex(), -1);
    test::click(m_dialog.get(), "btnOK");
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_EQ(messages().texts(), QStringList{QStringLiteral("Fout: Selectie methode Sjabloonvoeder niet gegeven")});
    // Using no template is a choice of its own: it satisfies OK, yet TemplateSelectedByScreen
    // stays false.
    choice(0)->click();
    EXPECT_EQ(label(), QStringLiteral("Gebruik geen sjabloon voeder"));
    test::click(m_dialog.get(), "btnOK");
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(m_dialog->Choice().TemplateSelectedByScreen);
}

TEST_F(TemplateWindowTest, ATemplateFromTheUsersListsIsRecordedAndACancelledSecondLookClearsIt)
{
    // The answer has to be waiting before the click, because the click opens the modal window and
    // the checks below read what it left behind.
    answerUserTemplate("Winterrantsoen", "Weidehooi");
    choice(1)->click();
    const TemplateChoice &c = m_dialog->Choice();
    EXPECT_TRUE(c.TemplateSelectedByScreen);
    EXPECT_EQ(c.SelectedFeed_Name, QStringLiteral("Weidehooi"));
    EXPECT_EQ(c.SelectedForlistePTR, world().feedList);
    EXPECT_EQ(label(), QStringLiteral("Geselecteerd: Weidehooi"));

    // A second look, cancelled: the template chosen before is gone, the choice stays on the
    // user's lists.
    answerUserTemplate(nullptr, nullptr);
    // The button is already checked, so this click changes no checked state; the window has to
    // open again on the click itself.
    choice(1)->click();
    EXPECT_FALSE(m_dialog->Choice().TemplateSelectedByScreen);
    EXPECT_TRUE(m_dialog->Choice().SelectedFeed_Name.isEmpty());
    EXPECT_EQ(m_dialog->Choice().SelectedForlistePTR, nullptr);
    // Only the template is cleared. The radio button stays on the user's lists, so the index is 1
    // and the label is empty.
    EXPECT_EQ(m_dialog->TemplateHandlingIndex(), 1);
    EXPECT_EQ(label(), QString());

    // Accepted with no feed chosen: reset as well.
    answerUserTemplate("Winterrantsoen", "");
    choice(1)->click();
    EXPECT_FALSE(m_dialog->Choice().TemplateSelectedByScreen);
}

TEST_F(TemplateWindowTest, TheUserTemplateWindowOffersTheFeedsOfTheImportedFeedsClass)
{
    TfrmSelectUserTemplate select(services(), &mainWindow().Register());
    // The class is set before the list is chosen, since it decides which feeds of that list are
    // offered.
    select.SetFortypeXMLFeed(2);
    select.show();
    auto *lists = control<QComboBox>(&select, "cbAndreLister");
    EXPECT_EQ(lists->count(), mainWindow().Register().Navneliste_AlleForlister().size());
    const int index = lists->findText(QStringLiteral("Winterrantsoen"));
    ASSERT_GE(index, 0);
    lists->setCurrentIndex(index);
    emit lists->activated(index);
    auto *feeds = control<QListWidget>(&select, "lbselectfeed");
    // Roughage only: the hay, not the oats or the minerals.
    ASSERT_EQ(feeds->count(), 1);
    EXPECT_EQ(feeds->item(0)->text(), QStringLiteral("Weidehooi"));
    EXPECT_EQ(select.ForlistePtr(), world().feedList);
}

TEST(UserTemplateWindow, WithoutFeedListsSaysSoAndGivesNoTemplate)
{
    test::ScriptedMessages messages;
    // Declared before the window that points to it, so it is destroyed after it.
    ModelRegister empty;
    TfrmSelectUserTemplate select(WindowServices(messages), &empty);
    select.show();
    EXPECT_EQ(control<QComboBox>(&select, "cbAndreLister")->count(), 0);
    EXPECT_EQ(control<QListWidget>(&select, "lbselectfeed")->count(), 0);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Voederlijst Niet gevonden")});
    EXPECT_EQ(select.windowTitle(), QStringLiteral("Selecteer voedersjabloon"));
    // Accepting still closes the window as accepted; the empty feed name is the only sign here
    // that there is no template.
    test::click(&select, "btnAccept");
    EXPECT_EQ(select.result(), QDialog::Accepted);
    EXPECT_TRUE(select.SelectedFeed_Name().isEmpty());
}

// The whole import: the laboratory file read, the template chosen by the kind of roughage,
// and the feed completed only on OK.
class AnalysedFeedImport : public test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Eleven templates, numbered 100 to 110, each with its own value at index 4: number 103
        // gets 1.03 and number 110 gets 1.10. A wrongly picked template would therefore show in
        // the completed feed.
        for (int number = 100; number <= 110; ++number) {
            auto *t = new TFor;
            t->SetFornavn(QStringLiteral("Sjabloon %1").arg(number));
            t->SetFornummer(number);
            t->SetFortype(2);
            t->SetTorrStoff(50);
            t->Analyser()->SetAnalyse(4, number / 100.0);
            t->SynkTForInnlesteVerdierTilFFeedVerdier();
            m_guaranty.Add(t);
        }
    }
    TForListe m_guaranty;
};

TEST_F(AnalysedFeedImport, ByTheKindOfRoughageTheTemplateCompletesTheFeedOnOk)
{
    // The same index 4 that SetUp writes, here used to look up the nutrient by name.
    const QString magnesium = QString::fromLatin1(OldAnalysisNames[4]);
    // What the import gives without a template, and the template the kind names.
    TFor plain;
    ASSERT_TRUE(LoadFeedAnalysisFromXML(plain, labFile("blgg_export.xml")));
    ASSERT_EQ(plain.Fortype(), 2);
    // The file alone gives zero, so a value above zero after the import must come from the
    // template.
    ASSERT_EQ(plain.GetNutrientValue(magnesium), 0.0);
    // The template is worked out here without the dialogs, from the plain feed and the category
    // that the second roughage choice stands for.
    const TFor *expected = m_guaranty.GetForByFornummer(FindTemplateFeedNo(plain, TTemplateFeedCategory::tfGrasClover));
    ASSERT_NE(expected, nullptr);

    test::answerNextModal(
        [](QWidget *dialog) {
            auto *accept = qobject_cast<TfrmAcceptXMLFeed *>(dialog);
            ASSERT_NE(accept, nullptr);
            EXPECT_EQ(accept->windowTitle(), QStringLiteral("Voeder analyse: Kuil 1"));
            auto *group = control<TRadioGroup>(accept, "rgTemplateHandling");
            ASSERT_EQ(group->count(), 3);
            // Queued inside the outer answer, because the click on the third choice opens the
            // roughage window while the accept dialog is still running.
            test::answerNextModal(
                [](QWidget *sample) {
                    control<QRadioButton>(sample, "rgFeedType_1")->click();
                    test::click(sample, "btnContinue");
                },
                QStringLiteral("frmFeedSample_XMLFeed"));
            group->button(2)->click();
            EXPECT_EQ(control<QLabel>(accept, "lblSuggestedTemplateFeed")->text(),
                      QStringLiteral("Geselecteerd: Hooi of voordroog met een flink aandeel klaver"));
            test::click(accept, "btnOK");
        },
        QStringLiteral("frmAcceptXMLFeed"));
    std::unique_ptr<TFor> feed =
        AcceptAnalysedFeedFile(services(), labFile("blgg_export.xml"), &mainWindow().Register(), &m_guaranty);
    ASSERT_NE(feed, nullptr);
    // The expected feed is built by hand from the same file and the same template, so the
    // comparison follows the real filling rules without repeating them as numbers.
    TFor completed;
    ASSERT_TRUE(LoadFeedAnalysisFromXML(completed, labFile("blgg_export.xml")));
    FillInTemplateNutrients(completed, expected);
    EXPECT_GT(feed->GetNutrientValue(magnesium), 0.0);
    EXPECT_DOUBLE_EQ(feed->GetNutrientValue(magnesium), completed.GetNutrientValue(magnesium));
    EXPECT_TRUE(feed->UserText().endsWith(QStringLiteral("sjabloon voeder gebruikt: ") + expected->Fornavn() +
                                          QStringLiteral(". ")))
        << feed->UserText().toStdString();
}

TEST_F(AnalysedFeedImport, CancelGivesNoFeed)
{
    test::answerNextModal(
        [](QWidget *dialog) {
            auto *group = control<TRadioGroup>(dialog, "rgTemplateHandling");
            // A template is fully chosen before Cancel is pressed, so the null result shows that
            // the choice alone never delivers a feed.
            answerUserTemplate("Winterrantsoen", "Weidehooi");
            group->button(1)->click();
            test::click(dialog, "btnCancel");
        },
        QStringLiteral("frmAcceptXMLFeed"));
    EXPECT_EQ(AcceptAnalysedFeedFile(services(), labFile("blgg_export.xml"), &mainWindow().Register(), &m_guaranty),
              nullptr);
}

TEST_F(AnalysedFeedImport, ARefusedFileShowsItsReasonAndOpensNoDialog)
{
    const QString missing = labFile("no_such_analysis.xml");
    messages().records.clear();
    // No answer is queued for a dialog here: the call must report the missing file and return by
    // itself.
    EXPECT_EQ(AcceptAnalysedFeedFile(services(), missing, &mainWindow().Register(), &m_guaranty), nullptr);
    EXPECT_EQ(messages().texts(QStringLiteral("error")),
              QStringList{QStringLiteral("Bestand niet gevonden!  ") + missing});
}

}  // namespace
}  // namespace havrion
