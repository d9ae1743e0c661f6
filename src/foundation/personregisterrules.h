#pragma once
// The rules of the person register (the window over the address book) and of the owner
// boxes of the stable and horse windows that open it: which names a category lists, which
// record opening a name or an owner shows, how a saved contact reaches the book (replacing
// the record of its name and category, else appended) and which record a delete removes.
// The windows only wire them to their controls.

#include <QString>
#include <QStringList>

#include "foundation/adresser.h"
#include "platform/result.h"

namespace havrion {

// The items of both category boxes: the national address-type names in their order, so that
// an item index is a category number (the built-in names where the tables give none).
QStringList ContactCategoryNames();

// Every text field emptied but the comment, the category UnSpecified.
void NullstillRecord(TAdrRec &record);

// The category a category box's item index stands for; an index outside the categories
// (no choice) is UnSpecified, which in the selection box means every category.
TAdrKategori CategoryOfIndex(int index);

// The lines of the name list for a category (UnSpecified: every name), in book order; a
// category without contacts gives the one line "Geen contacten geregistreerd" and `empty`.
struct ContactListLines {
    QStringList lines;
    bool empty = false;
};
ContactListLines ContactListFor(const TAdresser &book, TAdrKategori category);

// The record a double-click on a name of the list opens: the address of that name in the
// selection's category (any for UnSpecified); none found gives an empty record of the
// selection's category.
TAdrRec ContactToOpen(const TAdresser &book, const QString &name, TAdrKategori selection);

// The record an owner box opens in the register: the address of that name in any category,
// or a new record with that name and the box's category (StableOwner, Horseowner).
TAdrRec OwnerRecord(const TAdresser &book, const QString &name, TAdrKategori boxCategory);
// The record an owner box opens for a shop's customer: the contact made in this visit
// (`visitContact`, its index in the book; -1 for none) when it has that name, else a new
// record with that name and the box's category, never an earlier customer's contact of the
// same name. `*index` gets the book's index of the record, -1 for a new one.
TAdrRec CustomerOwnerRecord(const TAdresser &book, const QString &name, TAdrKategori boxCategory, int visitContact,
                            int *index);
// The contact a shop's customer made in this visit: its index in the address book, -1 for
// none. Each new customer starts without one.
int ShopVisitContact();
void SetShopVisitContact(int index);

// Saving a contact. A record whose name is empty (or blank) is not saved. A record of that
// name and category is replaced; a name the book does not hold in that category is
// appended (also when the name is kept under another category: no record is overwritten
// by a look-up that found none). A record the book cannot store ("%" or a line break in a
// field) is refused with the book's warning. A replaced record saved without a comment keeps
// the stored one (the register does not show comments). A record opened from the book
// (*shown: its index, -1 for a new one) that keeps its name replaces that record whatever
// category it now has, so a changed category is no second record of the name; *shown
// then holds the index of the record saved. Without `byName` (a shop's customer) only the
// record shown is replaced: a record the book holds under the name is never overwritten.
enum class ContactSaveResult { EmptyName, Refused, Appended, Replaced };
ContactSaveResult SaveContact(TAdresser &book, const TAdrRec &record, int *shown = nullptr, bool byName = true);

// The index the delete of a selected name removes: the address of that name in the
// selection's category (any for UnSpecified); -1 when none (nothing is deleted).
int ContactToDelete(const TAdresser &book, const QString &name, TAdrKategori selection);

// True when deleting after an edit should first offer to save it: the record has a name and
// no address equals it in every field but the comment.
bool OffersSaveBeforeDelete(const TAdresser &book, const TAdrRec &record);

// What the register offers whoever works in it. A shop's customer works on the record of the
// own horse's owner only: no list of the other contacts, no new or deleted contact, no other
// name. Nothing is handed to the desktop for a customer, so the mail and web fields neither
// open their address on a double-click nor promise it in their hints. The customer's saved
// record is written to the book's file at once and the save is told: the shop runs on after
// the customer has gone, where the book is otherwise kept in memory until the program closes.
// A customer sees and edits only the contact made in this visit (CustomerOwnerRecord, and
// SaveContact without its save by name).
struct PersonRegisterOffer {
    bool selection = true;  // the name list with its category filter, and New
    bool deleteContact = true;
    bool nameEditable = true;
    bool openLinks = true;
    bool writeAndTellOnSave = false;
    bool visitContactOnly = false;
};
PersonRegisterOffer PersonRegisterOfferFor(bool shopCustomer);

// The links a double-click on the mail and web fields opens; empty for an empty field. A web
// address typed with its http or https scheme keeps it. Only a plain mail address becomes a
// link (nothing else reaches the mail program, such as a query that attaches a file); any
// other text gives the reason it is refused (MailAddressRefusal).
Result<QString> ContactMailLink(const QString &address);
QString ContactWebLink(const QString &address);

}  // namespace havrion
