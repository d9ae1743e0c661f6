#pragma once
// The address book: horse owners, stable owners, trainers, vets, farriers and
// other contacts, one encoded line per address in the user's order, stored in
// "HorseOwners.txt" in the active save folder.

#include <QObject>
#include <QString>
#include <QStringList>

#include "foundation/componenttext.h"
#include "platform/result.h"

namespace havrion {

// Categories of an address; the national display names are AdressTypeNames in
// this order. UnSpecified also stands for "any category" in the look-ups.
enum class TAdrKategori : int {
    UnSpecified,
    Horseowner,
    StableOwner,
    Trainer,
    Vet,
    Blacksmith,
    FeedRetail,
    Equipment,
    Consult,
    MyAdrKat1,
    MyAdrKat2,
};
inline constexpr int AdrKategoriCount = 11;

struct TAdrRec {
    QString navn;
    QString Gate;
    QString Post;
    QString Land;
    QString Tel;
    QString mobiltelefon;
    QString epost;
    QString webadr;
    QString Kontaktperson;
    QString Kommentar;
    TAdrKategori AdressatKategori = TAdrKategori::UnSpecified;

    bool operator==(const TAdrRec &) const = default;
};

// The file name of the address book in a save folder.
inline constexpr char AddressBookFileName[] = "HorseOwners.txt";

class TAdresser : public StreamedObject {
    Q_OBJECT
    Q_CLASSINFO("ComponentClass", "TAdresser")
    Q_PROPERTY(QStringList AdresseListe READ AdresseListe WRITE setAdresseListe)

public:
    Q_INVOKABLE explicit TAdresser(QObject *owner = nullptr);

    QStringList AdresseListe() const { return IntAdresser; }
    void setAdresseListe(const QStringList &lines);
    int count() const { return int(IntAdresser.size()); }

    // Line form: "%" before each field: navn, Gate, Post, Land, Tel, epost,
    // webadr, mobiltelefon, Kontaktperson, Kommentar, then the category as a
    // decimal number. Missing fields read as empty, fields beyond the eleventh
    // are ignored, a category that is not a known number reads as UnSpecified.
    static QString AdrRecToString(const TAdrRec &record);
    static TAdrRec StringToAdrRec(const QString &line);
    // Empty when the record can be stored; otherwise the reason. The line form
    // has no escape, so "%" and line breaks in a field cannot be stored.
    static QString UnstorableReason(const TAdrRec &record);

    // Add and update refuse a record that cannot be stored: they return false and
    // errorString() gives the reason, a warning for the user; they show nothing.
    bool AddRecord(const TAdrRec &record);
    // False (nothing changed) for an index outside the list.
    bool UpdateRecord(int index, const TAdrRec &record);
    // Why the last AddRecord or UpdateRecord refused its record; empty after one that stored.
    QString errorString() const { return m_errorString; }
    // An index outside the list is ignored.
    void DeleteRecord(int index);

    // Look-ups; names compare exactly and case-sensitively.
    QString GetName(int index) const;                   // empty outside the list
    QString GetEmail(const QString &name) const;        // of the first address with that name
    TAdrKategori GetAdressatKategori(int index) const;  // UnSpecified outside the list
    // Index of the first address with that name and category (UnSpecified: any); -1 when none.
    int GetAdresseNr(const QString &name, TAdrKategori category) const;
    // That address, or an empty record when none.
    TAdrRec GetAdresseRecord(const QString &name, TAdrKategori category) const;
    bool DuplicateNameExists(const QString &name) const;
    // True, with the index of the first one, when an address equals the record
    // in every field except Kommentar.
    bool DuplicateExists(const TAdrRec &record, int &index) const;
    QStringList NameList() const;
    // Names of one category in book order; UnSpecified gives all names.
    QStringList SelectedNameList(TAdrKategori category) const;

    // Saves the lines, each ended by CR LF, in Windows-1252; a book holding a
    // character that code page lacks, or whose bytes would begin as a byte-order
    // mark, is saved in UTF-8 with a byte-order mark instead, so that nothing is
    // lost or read in another encoding. A failure gives the reason with the path
    // (the old file stays as it was); it shows nothing. On success the file
    // becomes the book's file.
    Outcome writeToFile(const QString &fileName);
    // Replaces the lines by the file's (a byte-order mark of UTF-8, UTF-16 or
    // UTF-32 at the very start honoured, else Windows-1252; empty lines skipped). An
    // unreadable file gives the reason with the path and keeps the book as it was; it
    // shows nothing.
    Outcome LoadAdressesfromFile(const QString &fileName);

    // A save folder without an address book: the book empties (nothing of another folder's
    // book stays), counts as unchanged and takes that file for its first save.
    void StartEmpty(const QString &fileName);

    // The file the book was loaded from or last saved to (set it before the
    // first save when no file existed yet).
    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    // True when the book changed since it was loaded or saved.
    bool isChanged() const { return m_changed; }
    // Saves to the book's file when the book changed; worked when nothing needed saving or
    // the save succeeded, else the reason (it shows nothing).
    Outcome SaveIfChanged();

private:
    QStringList IntAdresser;
    QString m_fileName;
    bool m_changed = false;
    QString m_errorString;
};

// The process-wide address book.
TAdresser &GlobalAddressBook();

// Registers TAdresser for the component text form (idempotent).
void registerAddressBookClasses();

}  // namespace havrion
