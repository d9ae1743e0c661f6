#include "foundation/personregisterrules.h"

#include "foundation/foundationtexts.h"
#include "foundation/nationaltables.h"
#include "platform/mailhandover.h"

namespace havrion {

QStringList ContactCategoryNames()
{
    if (!nationalTables().AdressTypeNames.isEmpty())
        return nationalTables().AdressTypeNames;
    QStringList names;
    for (int i = 0; i < AdrKategoriCount; ++i)
        names.append(AdressTypeName(i));
    return names;
}

void NullstillRecord(TAdrRec &record)
{
    const QString comment = record.Kommentar;
    record = TAdrRec{};
    record.Kommentar = comment;
}

TAdrKategori CategoryOfIndex(int index)
{
    if (index < 0 || index >= AdrKategoriCount)
        return TAdrKategori::UnSpecified;
    return TAdrKategori(index);
}

ContactListLines ContactListFor(const TAdresser &book, TAdrKategori category)
{
    ContactListLines result;
    result.lines = book.SelectedNameList(category);
    if (result.lines.isEmpty()) {
        result.lines.append(foundationtexts::GeenContacten);
        result.empty = true;
    }
    return result;
}

TAdrRec ContactToOpen(const TAdresser &book, const QString &name, TAdrKategori selection)
{
    if (book.GetAdresseNr(name, selection) >= 0)
        return book.GetAdresseRecord(name, selection);
    TAdrRec record;
    record.AdressatKategori = selection;
    return record;
}

TAdrRec OwnerRecord(const TAdresser &book, const QString &name, TAdrKategori boxCategory)
{
    if (book.GetAdresseNr(name, TAdrKategori::UnSpecified) >= 0)
        return book.GetAdresseRecord(name, TAdrKategori::UnSpecified);
    TAdrRec record;
    record.navn = name;
    record.AdressatKategori = boxCategory;
    return record;
}

TAdrRec CustomerOwnerRecord(const TAdresser &book, const QString &name, TAdrKategori boxCategory, int visitContact,
                            int *index)
{
    *index = visitContact >= 0 && visitContact < book.count() && book.GetName(visitContact) == name ? visitContact : -1;
    if (*index >= 0)
        return TAdresser::StringToAdrRec(book.AdresseListe().at(*index));
    TAdrRec record;
    record.navn = name;
    record.AdressatKategori = boxCategory;
    return record;
}

namespace {
int g_visitContact = -1;
}  // namespace

int ShopVisitContact() { return g_visitContact; }

void SetShopVisitContact(int index) { g_visitContact = index; }

ContactSaveResult SaveContact(TAdresser &book, const TAdrRec &record, int *shown, bool byName)
{
    if (record.navn.trimmed().isEmpty())
        return ContactSaveResult::EmptyName;
    int index = shown && *shown >= 0 && book.GetName(*shown) == record.navn ? *shown : -1;
    if (index < 0 && byName && book.DuplicateNameExists(record.navn))
        index = book.GetAdresseNr(record.navn, record.AdressatKategori);
    if (index >= 0) {
        // The window shows no comment: a record saved without one keeps the stored comment.
        TAdrRec replacement = record;
        if (replacement.Kommentar.isEmpty())
            replacement.Kommentar = TAdresser::StringToAdrRec(book.AdresseListe().at(index)).Kommentar;
        if (!book.UpdateRecord(index, replacement))
            return ContactSaveResult::Refused;
        if (shown)
            *shown = index;
        return ContactSaveResult::Replaced;
    }
    if (!book.AddRecord(record))
        return ContactSaveResult::Refused;
    if (shown)
        *shown = book.count() - 1;
    return ContactSaveResult::Appended;
}

int ContactToDelete(const TAdresser &book, const QString &name, TAdrKategori selection)
{
    return book.GetAdresseNr(name, selection);
}

bool OffersSaveBeforeDelete(const TAdresser &book, const TAdrRec &record)
{
    if (record.navn.isEmpty())
        return false;
    int index = -1;
    return !book.DuplicateExists(record, index);
}

PersonRegisterOffer PersonRegisterOfferFor(bool shopCustomer)
{
    if (!shopCustomer)
        return {};
    PersonRegisterOffer offer;
    offer.selection = false;
    offer.deleteContact = false;
    offer.nameEditable = false;
    offer.openLinks = false;
    offer.writeAndTellOnSave = true;
    offer.visitContactOnly = true;
    return offer;
}

Result<QString> ContactMailLink(const QString &address)
{
    const QString text = address.trimmed();
    if (text.isEmpty())
        return QString();
    if (const QString refused = MailAddressRefusal(text); !refused.isEmpty())
        return Fail(refused);
    return QStringLiteral("mailto:") + text;
}

QString ContactWebLink(const QString &address)
{
    const QString text = address.trimmed();
    if (text.isEmpty())
        return {};
    // An address typed with its scheme keeps it ("http://https://..." opens nothing).
    if (text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
        text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return text;
    return QStringLiteral("http://") + text;
}

}  // namespace havrion
