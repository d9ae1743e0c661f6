/*
 * Drives the mail window through its controls and checks which texts, ticks and attachments come
 * out. The fixture builds a stable with two horses under a fixed clock and a Dutch locale, then
 * the window; the tests find controls by object name. Horsemail or Stablemail opens the window
 * with its starting ticks, a click on btnExecute sends the mail through the transport, and the
 * transport stores it in m_sent for the test to read. Clock, transport and preferences are global
 * state, so TearDown has to put them back for the next test.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <memory>

#include "foundation/clock.h"
#include "foundation/mailsending.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "horses/stall.h"
#include "support/dutchsavefolder.h"
#include "support/localescope.h"
#include "support/scriptedmessages.h"
#include "support/stabletree.h"
#include "support/testenv.h"
#include "windows/common/frmmail.h"

namespace havrion {
namespace {

// The mail window over the stable "Stal A" with Blesen and Dolly; mails go to a recording transport.
class FrmMailTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here leaves SetUp at once, but gtest still calls TearDown, which then
        // meets a null m_stall and m_window; resetting those does nothing.
        ASSERT_FALSE(test::StartDutchSaveFolder(QStringLiteral("frmmail"), m_clock).isEmpty());
        registerHorseClasses();
        m_stall = std::make_unique<TStall>();
        m_stall->SetstallNavn(QStringLiteral("Stal A"));
        m_stall->AttachTreeNode(&m_tree);
        for (const QString &name : {QStringLiteral("Blesen"), QStringLiteral("Dolly")}) {
            // The order of creation fixes the rows the tests count on: Blesen is horse 0, Dolly is
            // horse 1.
            THest *h = m_stall->OpprettNyHest();
            h->SetNavn(name);
            h->OwnerNode()->setNodeText(name);
            h->SetDiaryMemo("diary");
        }
        // The lambda captures the fixture, so it must not stay installed after the fixture is
        // gone; TearDown replaces it with an empty one.
        SetMailTransport([this](const MailMessage &m) {
            m_sent.append(m);
            return Outcome();
        });
        m_window = std::make_unique<TfrmMail>(WindowServices(m_messages));
    }
    // The window goes first, while the stable it was opened on still exists. The clock is unset
    // here because m_clock is a member and dies with the fixture.
    void TearDown() override
    {
        m_window.reset();
        SetMailTransport({});
        RemoveTemporaryMailFiles();
        m_stall.reset();
        setClock(nullptr);
        DestroyPreferences();
    }
    template <typename W>
    W *control(const char *name) const
    {
        // Type and object name must both match: the right name on another widget class gives
        // nullptr.
        return m_window->findChild<W *>(QString::fromLatin1(name));
    }
    static QStringList texts(const QListWidget *list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    // Gives row numbers in ascending order, not texts; with just Dolly ticked the result is {1}.
    static QList<int> checked(const QListWidget *list)
    {
        QList<int> out;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() == Qt::Checked)
                out << i;
        return out;
    }

    test::ScriptedMessages m_messages;
    // Member initialisers run before SetUp, so the Dutch locale is already in force when the
    // window is built.
    test::LocaleScope m_locale{QLocale(QStringLiteral("nl_NL"))};
    // The day shows up in the attachment names as 2026-12-24, so changing it means changing the
    // expected names too.
    FixedClock m_clock{QDateTime(QDate(2026, 12, 24), QTime(9, 5))};
    // Declared before m_stall, which is attached to it, so that the tree is destroyed after the
    // stable.
    test::StableTreeStub m_tree;
    std::unique_ptr<TStall> m_stall;
    QList<MailMessage> m_sent;
    std::unique_ptr<TfrmMail> m_window;
};

TEST_F(FrmMailTest, EveryControlCarriesItsNameAndText)
{
    const QList<std::pair<const char *, QString>> boxes{
        {"grbStallInfo", QStringLiteral("Informatie over stal")},
        {"grbHorseInfo", QStringLiteral("Gegevens over")},
        {"gbIncludeRecipients", QStringLiteral("Inkludeer als email ontvanger")}};
    for (const auto &[name, text] : boxes) {
        auto *box = control<QGroupBox>(name);
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->title(), text) << name;
    }
    const QList<std::pair<const char *, QString>> labels{
        {"lblStable_Reports", QStringLiteral("Sluit het stalrapport in")},
        {"lblSelectHorses", QStringLiteral("Selecteer paard(en) voor rapportering")},
        {"lblHorse_Reports", QStringLiteral("Paardenrapporten")}};
    for (const auto &[name, text] : labels) {
        auto *label = control<QLabel>(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), text) << name;
    }
    const QList<std::pair<const char *, QString>> checkBoxes{
        {"cbIncludeStableObjectFile", QStringLiteral("Inkludeer het stal databestand")},
        {"cbIncludeHorseObjectFile", QStringLiteral("Inkludeer het paarden databestand")},
        {"cbIncludeTodaysRations", QStringLiteral("Inkludeer het rantsoenen van vandaag")},
        {"cbStableowner", QStringLiteral("Staleigenaar")},
        {"cbHorseowner", QStringLiteral("Eigenaar paard")}};
    for (const auto &[name, text] : checkBoxes) {
        auto *box = control<QCheckBox>(name);
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->text(), text) << name;
    }
    const QList<std::pair<const char *, QString>> buttons{{"btnExecute", QStringLiteral("Maak email")},
                                                          {"btnNullStill", QStringLiteral("Reset")},
                                                          {"btnClose", QStringLiteral("Sluiten")}};
    for (const auto &[name, text] : buttons) {
        auto *button = control<QPushButton>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), text) << name;
    }
    // These lists have no caption to compare, so only their presence is checked.
    for (const char *name : {"OvcCheckStableReports", "OvcCheckSelectHorses", "OvcCheckUtskrift"})
        EXPECT_NE(control<QListWidget>(name), nullptr) << name;
    auto *pages = control<QTabWidget>("pages");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->tabText(0), QStringLiteral("Selecteer rapporten over paarden en stal"));
    EXPECT_FALSE(pages->isTabVisible(1));
    // The window has not been opened on a horse or stable yet; Horsemail replaces this title with
    // one naming both.
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Email"));
}

TEST_F(FrmMailTest, HorsemailFillsTheListsAndTheTickedChoicesReachTheMail)
{
    // Index 1 is Dolly, so row 1 starts ticked and her name leads the title.
    m_window->Horsemail(m_stall->StallensHestObjekt(1), QString());
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Mail: Dolly - Stal A"));
    auto *horses = control<QListWidget>("OvcCheckSelectHorses");
    EXPECT_EQ(texts(horses), (QStringList{QStringLiteral("Blesen"), QStringLiteral("Dolly")}));
    EXPECT_EQ(checked(horses), QList<int>{1});
    EXPECT_EQ(texts(control<QListWidget>("OvcCheckStableReports")),
              (QStringList{QStringLiteral("Overzicht paarden"), QStringLiteral("Voeder hoeveelheid"),
                           QStringLiteral("Maaltijd menu"), QStringLiteral("Samenvatting van paardenrantsoenen"),
                           QStringLiteral("Behandelingen")}));
    auto *reports = control<QListWidget>("OvcCheckUtskrift");
    EXPECT_EQ(reports->count(), 8);
    EXPECT_EQ(reports->item(2)->text(), QStringLiteral("Rantsoen"));
    EXPECT_TRUE(control<QCheckBox>("cbHorseowner")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("cbStableowner")->isChecked());

    // Dolly's tick from Horsemail stays and Blesen's is added: one report for two horses gives two
    // attachments in a single mail, in list order and not in the order of ticking.
    reports->item(0)->setCheckState(Qt::Checked);
    horses->item(0)->setCheckState(Qt::Checked);
    control<QPushButton>("btnExecute")->click();
    ASSERT_EQ(m_sent.size(), 1);
    QStringList names;
    // Comparing bare file names keeps the test independent of the folder the attachments are
    // written to.
    for (const QString &path : m_sent[0].Attachments)
        names << QFileInfo(path).fileName();
    EXPECT_EQ(names, (QStringList{QStringLiteral("00Journaal_Blesen_2026-12-24.rtf"),
                                  QStringLiteral("00Journaal_Dolly_2026-12-24.rtf")}));

    // Reset also clears what Horsemail ticked itself, Dolly's row and the horse owner, rather than
    // going back to that starting state.
    control<QPushButton>("btnNullStill")->click();
    EXPECT_TRUE(checked(horses).isEmpty());
    EXPECT_TRUE(checked(reports).isEmpty());
    EXPECT_FALSE(control<QCheckBox>("cbHorseowner")->isChecked());
}

TEST_F(FrmMailTest, ShopModeHidesTodaysRationsAndCloseHidesTheWindow)
{
    m_window->Stablemail(m_stall.get(), QString());
    // Opened for a stable, the window ticks the stable owner, where Horsemail ticks the horse
    // owner.
    EXPECT_TRUE(control<QCheckBox>("cbStableowner")->isChecked());
    m_window->setShopMode(true);
    // isVisible is also false for a child of a hidden window, so this has to be read before
    // btnClose hides the window.
    EXPECT_FALSE(control<QCheckBox>("cbIncludeTodaysRations")->isVisible());
    control<QPushButton>("btnClose")->click();
    EXPECT_FALSE(m_window->isVisible());
    // Closing only hides the window; the fixture still owns it, so its composer can be read here.
    EXPECT_TRUE(m_window->composer().LAttachMentListe.isEmpty());
}

}  // namespace
}  // namespace havrion
