#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "foundation/adresser.h"
#include "foundation/windowopening.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "shell/maintree.h"
#include "shell/mainwindow.h"
#include "shell/registertreemodel.h"
#include "widgets/windowmanager.h"
#include "windows/common/windowtexts.h"
#include "windows/horse/frmhorseinfo.h"
#include "windows/person/frmperson_child.h"
#include "windows/stable/stallinfo.h"
#include "windows/support/windowpages.h"
#include "windows/support/windowworld.h"

namespace havrion {
namespace {

using test::click;
using test::control;

TAdrRec contact(const char *name, TAdrKategori category, const char *street = "", const char *person = "")
{
    TAdrRec record;
    record.navn = QString::fromUtf8(name);
    record.Gate = QString::fromUtf8(street);
    record.Kontaktperson = QString::fromUtf8(person);
    record.AdressatKategori = category;
    return record;
}

class PersonRegisterTest : public test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        mainWindow().show();
        ASSERT_EQ(book().count(), 0) << "a save folder without an address book starts with an empty one";
    }

    static TAdresser &book() { return GlobalAddressBook(); }
    // Two owners, a vet and a farrier; "Jansen" is an owner and the vet.
    static void fillBook()
    {
        book().AddRecord(contact("Jansen", TAdrKategori::Horseowner, "Dorpsstraat 1", "Piet"));
        book().AddRecord(contact("De Vries", TAdrKategori::StableOwner));
        book().AddRecord(contact("Jansen", TAdrKategori::Vet, "Kliniekweg 9"));
        book().AddRecord(contact("Smid", TAdrKategori::Blacksmith));
    }
    // The register as Configurations > Contacts opens it.
    TfrmPerson_Child *openFromMenu()
    {
        QAction *contacts = mainWindow().findChild<QAction *>(QStringLiteral("miContacts"));
        EXPECT_NE(contacts, nullptr);
        if (!contacts)
            return nullptr;
        EXPECT_TRUE(contacts->isEnabled());
        contacts->trigger();
        QCoreApplication::processEvents();
        return registerWindow();
    }
    static TfrmPerson_Child *registerWindow()
    {
        return qobject_cast<TfrmPerson_Child *>(OpenedWindow(GlobalAddressBook()));
    }
    static QStringList lines(const QWidget *w)
    {
        QStringList result;
        auto *list = control<QListWidget>(w, "lbNameList");
        for (int i = 0; i < list->count(); ++i)
            result.append(list->item(i)->text());
        return result;
    }
    // Chooses a line of a category box with the keyboard, as the user does.
    static void choose(const QWidget *w, const char *box, int index)
    {
        auto *combo = control<QComboBox>(w, box);
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = combo->currentIndex(); i < index; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        QCoreApplication::processEvents();
        ASSERT_EQ(combo->currentIndex(), index);
    }
    static void doubleClickName(const QWidget *w, int row)
    {
        auto *list = control<QListWidget>(w, "lbNameList");
        list->setCurrentRow(row);
        const QPoint at = list->visualItemRect(list->item(row)).center();
        // The press of the double-click's first click, then the double-click.
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }
    static void type(const QWidget *w, const char *edit, const QString &text)
    {
        auto *e = control<QLineEdit>(w, edit);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    static bool shown(const QWidget *w, const char *name) { return control<QWidget>(w, name)->isVisible(); }
};

TEST_F(PersonRegisterTest, ContactsOpensTheSelectionModeOverEveryContact)
{
    fillBook();
    TfrmPerson_Child *w = openFromMenu();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Contacten"));
    EXPECT_TRUE(shown(w, "grbSelect"));
    EXPECT_FALSE(shown(w, "grbEierInfo"));
    EXPECT_TRUE(shown(w, "btnNew"));
    EXPECT_TRUE(shown(w, "btnSave"));
    EXPECT_EQ(control<QComboBox>(w, "cbSelectCathegory")->currentIndex(), 0);
    EXPECT_EQ(control<QComboBox>(w, "cbSelectCathegory")->count(), AdrKategoriCount);
    EXPECT_EQ(control<QComboBox>(w, "cbAdressCathegory")->count(), AdrKategoriCount);
    EXPECT_EQ(lines(w), (QStringList{"Jansen", "De Vries", "Jansen", "Smid"}));
    // A second Contacts raises the same window.
    EXPECT_EQ(openFromMenu(), w);
    EXPECT_EQ(mainWindow().mdiArea()->subWindowList().size(), 1);
}

TEST_F(PersonRegisterTest, TheCategoryFiltersTheNameList)
{
    fillBook();
    TfrmPerson_Child *w = openFromMenu();
    ASSERT_NE(w, nullptr);
    const struct {
        TAdrKategori category;
        QStringList names;
        bool empty;
    } cases[] = {{TAdrKategori::Vet, {"Jansen"}, false},
                 {TAdrKategori::StableOwner, {"De Vries"}, false},
                 {TAdrKategori::Trainer, {"Geen contacten geregistreerd"}, true},
                 {TAdrKategori::UnSpecified, {"Jansen", "De Vries", "Jansen", "Smid"}, false}};
    for (const auto &c : cases) {
        choose(w, "cbSelectCathegory", int(c.category));
        EXPECT_EQ(lines(w), c.names) << int(c.category);
        if (c.empty) {
            EXPECT_FALSE(shown(w, "grbEierInfo"));
        }
    }
    // A name of the vets opens the vet's record, not the owner of that name.
    choose(w, "cbSelectCathegory", int(TAdrKategori::Vet));
    doubleClickName(w, 0);
    EXPECT_TRUE(shown(w, "grbEierInfo"));
    EXPECT_EQ(control<QLineEdit>(w, "edAdresse1")->text(), QStringLiteral("Kliniekweg 9"));
    EXPECT_EQ(control<QComboBox>(w, "cbAdressCathegory")->currentIndex(), int(TAdrKategori::Vet));
}

TEST_F(PersonRegisterTest, SavingANewNameAppendsAndAnExistingOneReplaces)
{
    fillBook();
    TfrmPerson_Child *w = openFromMenu();
    ASSERT_NE(w, nullptr);
    click(w, "btnNew");
    EXPECT_FALSE(shown(w, "grbSelect"));
    EXPECT_TRUE(shown(w, "grbEierInfo"));
    EXPECT_EQ(control<QComboBox>(w, "cbAdressCathegory")->currentIndex(), 0);
    choose(w, "cbAdressCathegory", int(TAdrKategori::Trainer));
    type(w, "edNavn", QStringLiteral("Bakker"));
    type(w, "edAdresse1", QStringLiteral("Renbaan 3"));
    type(w, "edEmail", QStringLiteral("bakker@example.org"));
    click(w, "btnSave");
    QCoreApplication::processEvents();
    ASSERT_EQ(book().count(), 5);
    const TAdrRec saved = book().GetAdresseRecord(QStringLiteral("Bakker"), TAdrKategori::Trainer);
    EXPECT_EQ(saved.Gate, QStringLiteral("Renbaan 3"));
    EXPECT_EQ(saved.epost, QStringLiteral("bakker@example.org"));
    EXPECT_EQ(book().GetName(4), QStringLiteral("Bakker"));
    // The list shows the saved contact's category.
    EXPECT_TRUE(shown(w, "grbSelect"));
    EXPECT_EQ(control<QComboBox>(w, "cbSelectCathegory")->currentIndex(), int(TAdrKategori::Trainer));
    EXPECT_EQ(lines(w), QStringList{"Bakker"});

    // The farrier opened, edited and saved replaces his record in its place.
    choose(w, "cbSelectCathegory", int(TAdrKategori::Blacksmith));
    doubleClickName(w, 0);
    type(w, "edTelefon", QStringLiteral("0612345678"));
    click(w, "btnSave");
    EXPECT_EQ(book().count(), 5);
    EXPECT_EQ(book().GetAdresseNr(QStringLiteral("Smid"), TAdrKategori::Blacksmith), 3);
    EXPECT_EQ(book().GetAdresseRecord(QStringLiteral("Smid"), TAdrKategori::Blacksmith).Tel,
              QStringLiteral("0612345678"));

    // The stable owner's name saved as a vet: no record of that name and category is found,
    // so the vet is added and the stable owner kept.
    click(w, "btnNew");
    choose(w, "cbAdressCathegory", int(TAdrKategori::Vet));
    type(w, "edNavn", QStringLiteral("De Vries"));
    click(w, "btnSave");
    EXPECT_EQ(book().count(), 6);
    EXPECT_EQ(book().GetAdresseNr(QStringLiteral("De Vries"), TAdrKategori::StableOwner), 1);
    EXPECT_EQ(book().GetAdresseNr(QStringLiteral("De Vries"), TAdrKategori::Vet), 5);
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(PersonRegisterTest, ANameWithTheSeparatorOrWithoutTextIsNotSaved)
{
    fillBook();
    TfrmPerson_Child *w = openFromMenu();
    ASSERT_NE(w, nullptr);
    const QStringList before = book().AdresseListe();
    click(w, "btnNew");
    choose(w, "cbAdressCathegory", int(TAdrKategori::Horseowner));
    click(w, "btnSave");
    EXPECT_EQ(book().AdresseListe(), before) << "an empty name";
    type(w, "edNavn", QStringLiteral("100% Paard"));
    click(w, "btnSave");
    EXPECT_EQ(book().AdresseListe(), before);
    ASSERT_EQ(messages().texts(QStringLiteral("warning")).size(), 1);
    EXPECT_TRUE(messages().texts(QStringLiteral("warning")).first().contains(QStringLiteral("100% Paard")));
    // The record stays in the fields to be put right.
    EXPECT_TRUE(shown(w, "grbEierInfo"));
    EXPECT_EQ(control<QLineEdit>(w, "edNavn")->text(), QStringLiteral("100% Paard"));
}

// Save without a name saves nothing and says so, in the selection mode (no contact opened)
// as well as with the record shown; the name field takes the focus there.
TEST_F(PersonRegisterTest, SaveWithoutANameTellsTheNameIsMissing)
{
    fillBook();
    TfrmPerson_Child *w = openFromMenu();
    ASSERT_NE(w, nullptr);
    const QStringList before = book().AdresseListe();
    const QString missing = QStringLiteral("Eigenaar: ") + windowtexts::NaamMist;
    click(w, "btnSave");
    EXPECT_EQ(book().AdresseListe(), before);
    EXPECT_EQ(messages().texts(QStringLiteral("information")), QStringList{missing});
    click(w, "btnNew");
    choose(w, "cbAdressCathegory", int(TAdrKategori::Vet));
    type(w, "edNavn", QStringLiteral("   "));
    click(w, "btnSave");
    EXPECT_EQ(book().AdresseListe(), before);
    EXPECT_EQ(messages().texts(QStringLiteral("information")), (QStringList{missing, missing}));
    EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(w, "edNavn"));
}

TEST_F(PersonRegisterTest, LeavingTheRecordCategoryEmptyAsksForOne)
{
    TfrmPerson_Child *w = openFromMenu();
    ASSERT_NE(w, nullptr);
    click(w, "btnNew");
    ASSERT_EQ(QApplication::focusWidget(), control<QWidget>(w, "cbAdressCathegory"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(messages().texts(), QStringList{"Du må angi kontakttype!"});
    EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(w, "cbAdressCathegory"));
}

TEST_F(PersonRegisterTest, DeleteAsksAndRemovesTheSelectedNameOfTheCategory)
{
    fillBook();
    TfrmPerson_Child *w = openFromMenu();
    ASSERT_NE(w, nullptr);
    click(w, "btnDelete");
    EXPECT_EQ(messages().texts(), QStringList{"Gebruiker niet geselecteerd"});
    messages().records.clear();

    choose(w, "cbSelectCathegory", int(TAdrKategori::Vet));
    control<QListWidget>(w, "lbNameList")->setCurrentRow(0);
    messages().answers = {UserMessages::Answer::No};
    click(w, "btnDelete");
    EXPECT_EQ(messages().texts(), QStringList{"Verwijder Jansen"});
    EXPECT_EQ(book().count(), 4);

    messages().records.clear();
    control<QListWidget>(w, "lbNameList")->setCurrentRow(0);
    messages().answers = {UserMessages::Answer::Yes};
    click(w, "btnDelete");
    EXPECT_EQ(messages().texts(), QStringList{"Verwijder Jansen"});
    EXPECT_EQ(book().NameList(), (QStringList{"Jansen", "De Vries", "Smid"}));
    EXPECT_EQ(book().GetAdresseNr(QStringLiteral("Jansen"), TAdrKategori::Vet), -1) << "the vet went, the owner stays";
    EXPECT_EQ(lines(w), QStringList{"Geen contacten geregistreerd"});
}

TEST_F(PersonRegisterTest, DeletingAfterAnEditOffersToSaveItFirst)
{
    fillBook();
    TfrmPerson_Child *w = openFromMenu();
    ASSERT_NE(w, nullptr);
    choose(w, "cbSelectCathegory", int(TAdrKategori::Blacksmith));
    doubleClickName(w, 0);
    type(w, "edTelefon", QStringLiteral("0201234"));
    messages().answers = {UserMessages::Answer::Yes, UserMessages::Answer::No};
    click(w, "btnDelete");
    EXPECT_EQ(messages().texts(), (QStringList{"Smid: Opslaan bijgewerkte informatie?", "Verwijder Smid"}));
    EXPECT_EQ(book().GetAdresseRecord(QStringLiteral("Smid"), TAdrKategori::Blacksmith).Tel, QStringLiteral("0201234"));
    EXPECT_EQ(book().count(), 4);
}

TEST_F(PersonRegisterTest, TheMailAndWebFieldsOpenTheirLinks)
{
    TfrmPerson_Child *w = openFromMenu();
    ASSERT_NE(w, nullptr);
    // The register the window manager made opens links through the desktop; this one, over
    // the same book, records them.
    QStringList opened;
    TfrmPerson_Child recorder(book(), services(), {[&opened](const QString &link) {
                                  opened.append(link);
                                  return true;
                              }});
    recorder.show();
    recorder.ShowSingleRecord(contact("Smid", TAdrKategori::Blacksmith), false);
    control<QLineEdit>(&recorder, "edEmail")->setText(QStringLiteral("smid@example.org"));
    control<QLineEdit>(&recorder, "edWeb")->setText(QStringLiteral("www.smid.nl"));
    QTest::mouseDClick(control<QLineEdit>(&recorder, "edEmail"), Qt::LeftButton);
    QTest::mouseDClick(control<QLineEdit>(&recorder, "edWeb"), Qt::LeftButton);
    control<QLineEdit>(&recorder, "edWeb")->clear();
    QTest::mouseDClick(control<QLineEdit>(&recorder, "edWeb"), Qt::LeftButton);
    EXPECT_EQ(opened, (QStringList{"mailto:smid@example.org", "http://www.smid.nl"}));
}

// A mail field that is more than an address (a query that would have the mail program
// attach a file): nothing is handed over, and the user is told why.
TEST_F(PersonRegisterTest, AMailFieldThatIsNoPlainAddressOpensNothingAndSaysWhy)
{
    QStringList opened;
    TfrmPerson_Child recorder(book(), services(), {[&opened](const QString &link) {
                                  opened.append(link);
                                  return true;
                              }});
    recorder.show();
    recorder.ShowSingleRecord(contact("Smid", TAdrKategori::Blacksmith), false);
    const struct {
        const char *mail;
        const char *why;
    } cases[] = {{"smid@example.org?attach=/home/smid/.ssh/id_rsa", "Een e-mailadres heeft geen vraag"},
                 {"smid@example.org&attach=/etc/passwd", "Het teken \"&\" komt in geen e-mailadres voor"}};
    for (const auto &c : cases) {
        messages().records.clear();
        control<QLineEdit>(&recorder, "edEmail")->setText(QString::fromUtf8(c.mail));
        QTest::mouseDClick(control<QLineEdit>(&recorder, "edEmail"), Qt::LeftButton);
        EXPECT_TRUE(opened.isEmpty()) << c.mail;
        ASSERT_EQ(messages().texts(QStringLiteral("warning")).size(), 1) << c.mail;
        const QString told = messages().texts(QStringLiteral("warning")).first();
        EXPECT_TRUE(told.startsWith(QStringLiteral("Geen e-mailadres: ") + QString::fromUtf8(c.mail))) << c.mail;
        EXPECT_TRUE(told.contains(QString::fromUtf8(c.why))) << told.toStdString();
    }
}

TEST_F(PersonRegisterTest, TheStablesRButtonOpensItsNewOwnerAsAStableOwner)
{
    world().stall->OpprettfrmStallChild();
    QCoreApplication::processEvents();
    TStallinfo *stable = StableWindowOf(world().stall);
    ASSERT_NE(stable, nullptr);
    auto *button = control<QWidget>(stable, "btnRegistrer");
    EXPECT_TRUE(button->isEnabled());
    click(stable, "btnRegistrer");
    QCoreApplication::processEvents();
    TfrmPerson_Child *w = registerWindow();
    ASSERT_NE(w, nullptr);
    // The single-record mode over a new record of the owner's name.
    EXPECT_FALSE(shown(w, "grbSelect"));
    EXPECT_FALSE(shown(w, "btnNew"));
    EXPECT_TRUE(shown(w, "btnSave"));
    EXPECT_TRUE(shown(w, "grbEierInfo"));
    EXPECT_EQ(control<QLineEdit>(w, "edNavn")->text(), QStringLiteral("J. de Vries"));
    EXPECT_EQ(control<QComboBox>(w, "cbAdressCathegory")->currentIndex(), int(TAdrKategori::StableOwner));
    EXPECT_EQ(QApplication::focusWidget(), control<QWidget>(w, "edAdresse1"));
    QTest::keyClicks(control<QLineEdit>(w, "edAdresse1"), QStringLiteral("Stalweg 4"));
    click(w, "btnSave");
    ASSERT_EQ(book().count(), 1);
    const TAdrRec saved = book().GetAdresseRecord(QStringLiteral("J. de Vries"), TAdrKategori::StableOwner);
    EXPECT_EQ(saved.Gate, QStringLiteral("Stalweg 4"));
    // The stable's owner box offers the saved contact and still shows the owner.
    auto *owner = control<QComboBox>(stable, "cbStallEier");
    EXPECT_EQ(owner->count(), 1);
    EXPECT_EQ(owner->currentText(), QStringLiteral("J. de Vries"));
    EXPECT_TRUE(messages().texts().isEmpty()) << messages().texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(PersonRegisterTest, TheStablesOwnerKnownInAnotherCategoryOpensThatRecord)
{
    book().AddRecord(contact("J. de Vries", TAdrKategori::Trainer, "Renbaan 1"));
    world().stall->OpprettfrmStallChild();
    QCoreApplication::processEvents();
    TStallinfo *stable = StableWindowOf(world().stall);
    ASSERT_NE(stable, nullptr);
    // A double-click on the owner does what "R" does.
    auto *owner = control<QComboBox>(stable, "cbStallEier");
    ASSERT_NE(owner->lineEdit(), nullptr);
    QTest::mouseDClick(owner->lineEdit(), Qt::LeftButton);
    QCoreApplication::processEvents();
    TfrmPerson_Child *w = registerWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(control<QLineEdit>(w, "edAdresse1")->text(), QStringLiteral("Renbaan 1"));
    EXPECT_EQ(control<QComboBox>(w, "cbAdressCathegory")->currentIndex(), int(TAdrKategori::Trainer));
}

TEST_F(PersonRegisterTest, TheHorsesOwnerOpensAsAHorseOwner)
{
    TfrmHorseInfo *horse = test::horseWindowPage(*m_env, "tsHesteInformasjon");
    ASSERT_NE(horse, nullptr);
    auto *owner = control<QComboBox>(horse, "cbHesteeier");
    owner->setEditText(QStringLiteral("Anna Bos"));
    click(horse, "btnRegistrer");
    QCoreApplication::processEvents();
    TfrmPerson_Child *w = registerWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(shown(w, "grbEierInfo"));
    EXPECT_FALSE(shown(w, "grbSelect"));
    EXPECT_EQ(control<QLineEdit>(w, "edNavn")->text(), QStringLiteral("Anna Bos"));
    EXPECT_EQ(control<QComboBox>(w, "cbAdressCathegory")->currentIndex(), int(TAdrKategori::Horseowner));
    click(w, "btnSave");
    EXPECT_EQ(book().GetAdresseNr(QStringLiteral("Anna Bos"), TAdrKategori::Horseowner), 0);
    EXPECT_EQ(owner->count(), 1) << "the horse's owner box offers the saved contact";
    EXPECT_EQ(owner->currentText(), QStringLiteral("Anna Bos"));
}

// The register opened by an owner's "R" beside the start's welcome window: closed, it gives
// the front back to the window whose "R" opened it, not to the welcome window.
TEST_F(PersonRegisterTest, ClosingTheRegisterOpenedByAnOwnersRBringsThatWindowForward)
{
    QMdiArea *area = mainWindow().mdiArea();
    ASSERT_NE(mainWindow().ShowWelcomeWindow(), nullptr);
    THest *blesen = world().horse(QStringLiteral("Blesen"));
    blesen->SetNyopprettet(false);
    struct OwnerCase {
        const char *what;
        QObject *object;
        const char *box;
    };
    const OwnerCase cases[] = {{"the stable window", world().stall, "cbStallEier"},
                               {"the horse window", blesen, "cbHesteeier"}};
    for (const OwnerCase &c : cases) {
        SCOPED_TRACE(c.what);
        MainTree &tree = test::mainTree(&mainWindow());
        tree.OpenNode(tree.registerModel()->indexOf(c.object));
        QCoreApplication::processEvents();
        QWidget *window = mainWindow().windowManager().windowOf(*c.object);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(area->activeSubWindow(), window->parentWidget());
        auto *owner = control<QComboBox>(window, c.box);
        test::showPageChain(owner, window);
        if (owner->currentText().isEmpty())
            owner->setEditText(QStringLiteral("Anna Bos"));
        click(window, "btnRegistrer");
        QCoreApplication::processEvents();
        TfrmPerson_Child *w = registerWindow();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(area->activeSubWindow(), w->parentWidget());
        click(w, "btnClose");
        QCoreApplication::processEvents();
        test::runDeferredDeletes();
        EXPECT_EQ(registerWindow(), nullptr);
        ASSERT_NE(area->activeSubWindow(), nullptr);
        EXPECT_EQ(area->activeSubWindow()->widget(), window)
            << "in front: " << area->activeSubWindow()->widget()->objectName().toStdString();
        EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).last(), window->parentWidget());
    }
}

TEST_F(PersonRegisterTest, AnEmptyOwnerBoxOpensNothing)
{
    TfrmHorseInfo *horse = test::horseWindowPage(*m_env, "tsHesteInformasjon");
    ASSERT_NE(horse, nullptr);
    control<QComboBox>(horse, "cbHesteeier")->setEditText(QStringLiteral("  "));
    click(horse, "btnRegistrer");
    QCoreApplication::processEvents();
    EXPECT_EQ(registerWindow(), nullptr);
}

TEST_F(PersonRegisterTest, TheHorsesOwnerBoxFollowsTheBookAndTakesTheChosenOwnerByName)
{
    fillBook();
    TfrmHorseInfo *horse = test::horseWindowPage(*m_env, "tsHesteInformasjon");
    ASSERT_NE(horse, nullptr);
    auto *owner = control<QComboBox>(horse, "cbHesteeier");
    ASSERT_EQ(owner->count(), 4);
    // The book changes while the window is open: the box offers the book as it is now.
    book().DeleteRecord(1);
    QCoreApplication::processEvents();
    ASSERT_EQ(owner->count(), 3);
    owner->setFocus();
    owner->setCurrentIndex(0);
    QTest::keyClick(owner, Qt::Key_Down);  // the second "Jansen"
    QCoreApplication::processEvents();
    EXPECT_EQ(owner->currentText(), QStringLiteral("Jansen"));
    // The owner is the contact of that name; the refresh the choice brings keeps it shown.
    THest *blesen = world().horse(QStringLiteral("Blesen"));
    EXPECT_EQ(blesen->EierNavn(), QStringLiteral("Jansen"));
    EXPECT_EQ(blesen->KontaktPerson(), QStringLiteral("Piet"));
}

}  // namespace
}  // namespace havrion
