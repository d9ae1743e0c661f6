#include <gtest/gtest.h>

#include "foundation/foundationtexts.h"
#include "foundation/personregisterrules.h"
#include "support/scriptedmessages.h"

namespace havrion {
namespace {

TAdrRec contact(const QString &name, TAdrKategori category, const QString &street = QString())
{
    TAdrRec record;
    record.navn = name;
    record.Gate = street;
    record.AdressatKategori = category;
    return record;
}

// A book of four contacts: two owners, a vet and a farrier; "Jansen" is both an owner
// and the vet.
void fillBook(TAdresser &book)
{
    book.AddRecord(contact(QStringLiteral("Jansen"), TAdrKategori::Horseowner, QStringLiteral("Dorpsstraat 1")));
    book.AddRecord(contact(QStringLiteral("De Vries"), TAdrKategori::StableOwner));
    book.AddRecord(contact(QStringLiteral("Jansen"), TAdrKategori::Vet, QStringLiteral("Kliniekweg 9")));
    book.AddRecord(contact(QStringLiteral("Smid"), TAdrKategori::Blacksmith));
}

struct FilterCase {
    TAdrKategori category;
    QStringList lines;
    bool empty;
};

class ContactListFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(ContactListFilter, ListsTheCategorysNamesInBookOrder)
{
    TAdresser book;
    fillBook(book);
    const ContactListLines list = ContactListFor(book, GetParam().category);
    EXPECT_EQ(list.lines, GetParam().lines);
    EXPECT_EQ(list.empty, GetParam().empty);
}

INSTANTIATE_TEST_SUITE_P(
    Categories, ContactListFilter,
    ::testing::Values(FilterCase{TAdrKategori::UnSpecified, {"Jansen", "De Vries", "Jansen", "Smid"}, false},
                      FilterCase{TAdrKategori::Horseowner, {"Jansen"}, false},
                      FilterCase{TAdrKategori::StableOwner, {"De Vries"}, false},
                      FilterCase{TAdrKategori::Vet, {"Jansen"}, false},
                      FilterCase{TAdrKategori::Trainer, {"Geen contacten geregistreerd"}, true}));

TEST(ContactListFilter, AnEmptyBookShowsTheNoContactsLineForAll)
{
    TAdresser book;
    const ContactListLines list = ContactListFor(book, TAdrKategori::UnSpecified);
    EXPECT_EQ(list.lines, QStringList{foundationtexts::GeenContacten});
    EXPECT_TRUE(list.empty);
}

TEST(ContactCategory, ItemIndexIsTheCategoryAndNoChoiceIsAll)
{
    const struct {
        int index;
        TAdrKategori category;
    } cases[] = {{-1, TAdrKategori::UnSpecified},
                 {0, TAdrKategori::UnSpecified},
                 {2, TAdrKategori::StableOwner},
                 {10, TAdrKategori::MyAdrKat2},
                 {11, TAdrKategori::UnSpecified}};
    for (const auto &c : cases)
        EXPECT_EQ(CategoryOfIndex(c.index), c.category) << c.index;
}

struct SaveCase {
    const char *what;
    TAdrRec record;
    ContactSaveResult result;
    int count;       // contacts afterwards
    int changedAt;   // the index holding the record afterwards, -1 when none
    int shown = -1;  // the index of the record the window shows, -1 for a new one
};

class ContactSave : public ::testing::TestWithParam<SaveCase> {};

TEST_P(ContactSave, ReplacesByNameAndCategoryElseAppends)
{
    test::ScriptedMessages messages;
    TAdresser book;
    fillBook(book);
    const QStringList before = book.AdresseListe();
    const SaveCase &c = GetParam();
    int shown = c.shown;
    EXPECT_EQ(SaveContact(book, c.record, &shown), c.result) << c.what;
    EXPECT_EQ(book.count(), c.count) << c.what;
    EXPECT_EQ(shown, c.changedAt < 0 ? c.shown : c.changedAt) << c.what;
    if (c.changedAt < 0) {
        EXPECT_EQ(book.AdresseListe(), before) << c.what;
        return;
    }
    EXPECT_EQ(TAdresser::StringToAdrRec(book.AdresseListe().at(c.changedAt)), c.record) << c.what;
    // Every other line is as it was.
    for (int i = 0; i < before.size(); ++i) {
        if (i != c.changedAt) {
            EXPECT_EQ(book.AdresseListe().at(i), before.at(i)) << c.what << " line " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Records, ContactSave,
    ::testing::Values(
        SaveCase{"new name", contact("Bakker", TAdrKategori::Trainer, "Baan 3"), ContactSaveResult::Appended, 5, 4},
        SaveCase{"same name and category", contact("Smid", TAdrKategori::Blacksmith, "Aambeeld 2"),
                 ContactSaveResult::Replaced, 4, 3},
        SaveCase{"the second of a name by its category", contact("Jansen", TAdrKategori::Vet, "Nieuwe kliniek 1"),
                 ContactSaveResult::Replaced, 4, 2},
        SaveCase{"name kept only under another category", contact("De Vries", TAdrKategori::Vet),
                 ContactSaveResult::Appended, 5, 4},
        SaveCase{"empty name", contact("", TAdrKategori::Vet, "Ergens"), ContactSaveResult::EmptyName, 4, -1},
        SaveCase{"blank name", contact("  ", TAdrKategori::Vet), ContactSaveResult::EmptyName, 4, -1},
        SaveCase{"separator in a new name", contact("50% Paard", TAdrKategori::Horseowner), ContactSaveResult::Refused,
                 4, -1},
        SaveCase{"separator in a replaced record", contact("Smid", TAdrKategori::Blacksmith, "Weg 5%"),
                 ContactSaveResult::Refused, 4, -1},
        SaveCase{"the shown record under another category", contact("De Vries", TAdrKategori::MyAdrKat1),
                 ContactSaveResult::Replaced, 4, 1, 1},
        SaveCase{"the shown second of a name under another category",
                 contact("Jansen", TAdrKategori::Trainer, "Kliniekweg 9"), ContactSaveResult::Replaced, 4, 2, 2},
        SaveCase{"the shown record renamed", contact("De Groot", TAdrKategori::StableOwner),
                 ContactSaveResult::Appended, 5, 4, 1}),
    [](const ::testing::TestParamInfo<SaveCase> &info) { return "case" + std::to_string(info.index); });

TEST(ContactSave, ARefusedNameTellsWhyAndAnAcceptedOneSaysNothing)
{
    test::ScriptedMessages messages;
    TAdresser book;
    EXPECT_EQ(SaveContact(book, contact(QStringLiteral("A%B"), TAdrKategori::Vet)), ContactSaveResult::Refused);
    EXPECT_TRUE(book.errorString().contains(QStringLiteral("A%B"))) << book.errorString().toStdString();
    EXPECT_EQ(SaveContact(book, contact(QStringLiteral("AB"), TAdrKategori::Vet)), ContactSaveResult::Appended);
    EXPECT_TRUE(book.errorString().isEmpty());
    EXPECT_TRUE(messages.records.empty());  // the window shows the reason
}

TEST(ContactSave, AReplacedRecordKeepsTheStoredCommentTheWindowDoesNotShow)
{
    TAdresser book;
    TAdrRec stored = contact(QStringLiteral("Smid"), TAdrKategori::Blacksmith);
    stored.Kommentar = QStringLiteral("beslaat op dinsdag");
    book.AddRecord(stored);
    EXPECT_EQ(SaveContact(book, contact(QStringLiteral("Smid"), TAdrKategori::Blacksmith, QStringLiteral("Weg 2"))),
              ContactSaveResult::Replaced);
    const TAdrRec saved = book.GetAdresseRecord(QStringLiteral("Smid"), TAdrKategori::Blacksmith);
    EXPECT_EQ(saved.Gate, QStringLiteral("Weg 2"));
    EXPECT_EQ(saved.Kommentar, QStringLiteral("beslaat op dinsdag"));
}

TEST(ContactOpen, FindsTheNameInTheSelectionsCategoryElseAnEmptyRecordOfIt)
{
    TAdresser book;
    fillBook(book);
    EXPECT_EQ(ContactToOpen(book, QStringLiteral("Jansen"), TAdrKategori::Vet).Gate, QStringLiteral("Kliniekweg 9"));
    EXPECT_EQ(ContactToOpen(book, QStringLiteral("Jansen"), TAdrKategori::UnSpecified).Gate,
              QStringLiteral("Dorpsstraat 1"));
    const TAdrRec none = ContactToOpen(book, foundationtexts::GeenContacten, TAdrKategori::Trainer);
    EXPECT_TRUE(none.navn.isEmpty());
    EXPECT_EQ(none.AdressatKategori, TAdrKategori::Trainer);
}

struct OwnerCase {
    const char *name;
    TAdrKategori box;
    TAdrKategori category;
    const char *street;
};

class OwnerBox : public ::testing::TestWithParam<OwnerCase> {};

TEST_P(OwnerBox, OpensTheOwnersRecordByNameOrANewOneOfTheBoxsCategory)
{
    TAdresser book;
    fillBook(book);
    const OwnerCase &c = GetParam();
    const TAdrRec record = OwnerRecord(book, QString::fromUtf8(c.name), c.box);
    EXPECT_EQ(record.navn, QString::fromUtf8(c.name));
    EXPECT_EQ(record.AdressatKategori, c.category);
    EXPECT_EQ(record.Gate, QString::fromUtf8(c.street));
}

INSTANTIATE_TEST_SUITE_P(
    Owners, OwnerBox,
    ::testing::Values(OwnerCase{"De Vries", TAdrKategori::StableOwner, TAdrKategori::StableOwner, ""},
                      OwnerCase{"Jansen", TAdrKategori::StableOwner, TAdrKategori::Horseowner, "Dorpsstraat 1"},
                      OwnerCase{"Smid", TAdrKategori::Horseowner, TAdrKategori::Blacksmith, ""},
                      OwnerCase{"Nieuwe Eigenaar", TAdrKategori::StableOwner, TAdrKategori::StableOwner, ""},
                      OwnerCase{"Nieuwe Eigenaar", TAdrKategori::Horseowner, TAdrKategori::Horseowner, ""}));

// A shop's customer opens the contact made in this visit when it has the owner's name, else a
// new record of that name: never an earlier customer's contact of the same name.
TEST(CustomerOwner, OpensTheVisitsContactOrANewRecord)
{
    TAdresser book;
    fillBook(book);  // Jansen (horse owner, 0), De Vries, Jansen (vet, 2), Smid
    const struct {
        const char *name;
        int visitContact;
        int index;
        const char *street;
    } cases[] = {
        {"Jansen", -1, -1, ""},            // an earlier customer's Jansen is not offered
        {"Jansen", 2, 2, "Kliniekweg 9"},  // the visit's own Jansen
        {"Smid", 2, -1, ""},               // the visit's contact has another name
        {"Jansen", 9, -1, ""},             // no such contact (any more)
        {"Nieuwe Eigenaar", -1, -1, ""},
    };
    for (const auto &c : cases) {
        int index = 7;
        const TAdrRec record =
            CustomerOwnerRecord(book, QString::fromUtf8(c.name), TAdrKategori::Horseowner, c.visitContact, &index);
        EXPECT_EQ(record.navn, QString::fromUtf8(c.name)) << c.name << " " << c.visitContact;
        EXPECT_EQ(index, c.index) << c.name << " " << c.visitContact;
        EXPECT_EQ(record.Gate, QString::fromUtf8(c.street)) << c.name << " " << c.visitContact;
        if (c.index < 0) {
            EXPECT_EQ(record.AdressatKategori, TAdrKategori::Horseowner) << c.name;
        }
    }
}

// A customer's new contact of a name the book holds is a record of its own: the earlier one
// stays as it was. Saved again in the same visit, the customer's record is replaced.
TEST(CustomerContactSave, AppendsBesideAnEarlierContactOfTheNameAndReplacesItsOwn)
{
    TAdresser book;
    fillBook(book);
    int shown = -1;
    EXPECT_EQ(SaveContact(book,
                          contact(QStringLiteral("Jansen"), TAdrKategori::Horseowner, QStringLiteral("Kerkweg 2")),
                          &shown, false),
              ContactSaveResult::Appended);
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(TAdresser::StringToAdrRec(book.AdresseListe().at(0)).Gate, QStringLiteral("Dorpsstraat 1"));
    EXPECT_EQ(SaveContact(book,
                          contact(QStringLiteral("Jansen"), TAdrKategori::Horseowner, QStringLiteral("Kerkweg 3")),
                          &shown, false),
              ContactSaveResult::Replaced);
    EXPECT_EQ(book.count(), 5);
    EXPECT_EQ(TAdresser::StringToAdrRec(book.AdresseListe().at(4)).Gate, QStringLiteral("Kerkweg 3"));
    EXPECT_EQ(TAdresser::StringToAdrRec(book.AdresseListe().at(0)).Gate, QStringLiteral("Dorpsstraat 1"));
}

TEST(ContactDelete, RemovesTheNameOfTheSelectionsCategoryOnly)
{
    TAdresser book;
    fillBook(book);
    EXPECT_EQ(ContactToDelete(book, QStringLiteral("Jansen"), TAdrKategori::Vet), 2);
    EXPECT_EQ(ContactToDelete(book, QStringLiteral("Jansen"), TAdrKategori::UnSpecified), 0);
    EXPECT_EQ(ContactToDelete(book, QStringLiteral("Smid"), TAdrKategori::Vet), -1);
    EXPECT_EQ(ContactToDelete(book, foundationtexts::GeenContacten, TAdrKategori::Trainer), -1);
}

TEST(ContactDelete, OffersToSaveAnEditedRecordFirst)
{
    TAdresser book;
    fillBook(book);
    TAdrRec stored = book.GetAdresseRecord(QStringLiteral("Smid"), TAdrKategori::Blacksmith);
    EXPECT_FALSE(OffersSaveBeforeDelete(book, stored));
    stored.Kommentar = QStringLiteral("another comment is no edit");
    EXPECT_FALSE(OffersSaveBeforeDelete(book, stored));
    stored.Tel = QStringLiteral("0612");
    EXPECT_TRUE(OffersSaveBeforeDelete(book, stored));
    EXPECT_FALSE(OffersSaveBeforeDelete(book, contact(QString(), TAdrKategori::Vet, QStringLiteral("x"))));
}

TEST(ContactRecord, NullstillKeepsOnlyTheComment)
{
    TAdrRec record = contact(QStringLiteral("Smid"), TAdrKategori::Blacksmith, QStringLiteral("Weg 1"));
    record.epost = QStringLiteral("smid@example.org");
    record.Kommentar = QStringLiteral("blijft");
    NullstillRecord(record);
    TAdrRec expected;
    expected.Kommentar = QStringLiteral("blijft");
    EXPECT_EQ(record, expected);
}

struct OfferCase {
    bool shopCustomer;
    bool selection, deleteContact, nameEditable, openLinks, writeAndTellOnSave, visitContactOnly;
};

class PersonRegisterOffers : public ::testing::TestWithParam<OfferCase> {};

TEST_P(PersonRegisterOffers, AShopsCustomerGetsTheOwnRecordOnlyAndNoLinks)
{
    const OfferCase c = GetParam();
    const PersonRegisterOffer offer = PersonRegisterOfferFor(c.shopCustomer);
    EXPECT_EQ(offer.selection, c.selection);
    EXPECT_EQ(offer.deleteContact, c.deleteContact);
    EXPECT_EQ(offer.nameEditable, c.nameEditable);
    EXPECT_EQ(offer.openLinks, c.openLinks);
    EXPECT_EQ(offer.writeAndTellOnSave, c.writeAndTellOnSave);
    EXPECT_EQ(offer.visitContactOnly, c.visitContactOnly);
}

INSTANTIATE_TEST_SUITE_P(Users, PersonRegisterOffers,
                         ::testing::Values(OfferCase{false, true, true, true, true, false, false},
                                           OfferCase{true, false, false, false, false, true, true}));

TEST(ContactLinks, MailAndWebLinks)
{
    const struct {
        const char *mail, *mailLink, *web, *webLink;
    } cases[] = {
        {"ase@example.org", "mailto:ase@example.org", "www.example.org", "http://www.example.org"},
        {" a@b.nl ", "mailto:a@b.nl", "https://example.org/x", "https://example.org/x"},
        {"", "", "HTTP://Example.org", "HTTP://Example.org"},
        {"x@y.z", "mailto:x@y.z", "", ""},
    };
    for (const auto &c : cases) {
        const Result<QString> mail = ContactMailLink(QString::fromUtf8(c.mail));
        ASSERT_TRUE(mail) << c.mail << " " << mail.error().toStdString();
        EXPECT_EQ(*mail, QString::fromUtf8(c.mailLink)) << c.mail;
        EXPECT_EQ(ContactWebLink(QString::fromUtf8(c.web)), QString::fromUtf8(c.webLink)) << c.web;
    }
}

// Only the address goes to the mail program: a query (which some mail programs follow, to
// attach a file), a character no address has or no address form is refused with its reason.
TEST(ContactLinks, AMailFieldThatIsNoPlainAddressIsRefusedWithItsReason)
{
    const struct {
        const char *mail, *reason;
    } cases[] = {
        {"x@example.org?attach=/home/anna/.ssh/id_rsa",
         "Geen e-mailadres: x@example.org?attach=/home/anna/.ssh/id_rsa\nEen e-mailadres heeft geen vraag (\"?\" en "
         "wat volgt): er is niets aan het mailprogramma gegeven."},
        {"x@example.org?subject=Hallo",
         "Geen e-mailadres: x@example.org?subject=Hallo\nEen e-mailadres heeft geen vraag (\"?\" en wat volgt): er is "
         "niets aan het mailprogramma gegeven."},
        {" x@example.org&attach=/etc/passwd ",
         "Geen e-mailadres: x@example.org&attach=/etc/passwd\nHet teken \"&\" komt in geen e-mailadres voor: er is "
         "niets aan het mailprogramma gegeven."},
        {"a b@example.org",
         "Geen e-mailadres: a b@example.org\nHet teken \" \" komt in geen e-mailadres voor: er is niets aan het "
         "mailprogramma gegeven."},
        {"x@example.org\x01",
         "Geen e-mailadres: x@example.org\x01\nHet teken U+0001 komt in geen e-mailadres voor: er is niets aan het "
         "mailprogramma gegeven."},
        {"mailto:x@example.org",
         "Geen e-mailadres: mailto:x@example.org\nHet teken \":\" komt in geen e-mailadres voor: er is niets aan het "
         "mailprogramma gegeven."},
        {"x@@example.org", "Geen e-mailadres: x@@example.org\nEen e-mailadres is naam@domein (één \"@\", de naam "
                           "begint niet met \"-\"): er is "
                           "niets aan het mailprogramma gegeven."},
        {"bakker.example.org", "Geen e-mailadres: bakker.example.org\nEen e-mailadres is naam@domein (één \"@\", de "
                               "naam begint niet met \"-\"): er is "
                               "niets aan het mailprogramma gegeven."},
        {"-x@example.org", "Geen e-mailadres: -x@example.org\nEen e-mailadres is naam@domein (één \"@\", de naam "
                           "begint niet met \"-\"): er is "
                           "niets aan het mailprogramma gegeven."},
    };
    for (const auto &c : cases) {
        const Result<QString> mail = ContactMailLink(QString::fromUtf8(c.mail));
        EXPECT_FALSE(mail) << c.mail;
        EXPECT_EQ(mail.error(), QString::fromUtf8(c.reason)) << c.mail;
    }
}

}  // namespace
}  // namespace havrion
