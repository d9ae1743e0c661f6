#pragma once
// Read-only INI files with the semantics of the Windows profile functions:
//
// - Section and key names are compared without regard to case.
// - Blanks and tabs around section names, keys and values are dropped.
// - A value enclosed in one matching pair of double or single quotes loses
//   that pair (as GetPrivateProfileString does); nothing else is unescaped,
//   so backslashes, inner quotes and ";" after a value stay as written.
// - The first of duplicate sections and the first of duplicate keys within a
//   section win; later ones are never seen by a look-up.
// - Lines starting with ";" are comments; lines without "=" inside a section
//   name no key.
// - The text is Windows-1252 unless a byte-order mark says UTF-8 or UTF-16 LE.
// - A missing key gives the caller's default; an integer that does not
//   convert gives the default too.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace havrion {

class IniFile {
public:
    IniFile() = default;
    // Reads the file; a missing or unreadable file leaves an empty INI file
    // (every look-up gives its default) and exists() false.
    explicit IniFile(const QString &path);

    static IniFile fromBytes(const QByteArray &bytes);

    bool exists() const { return m_exists; }
    const QString &path() const { return m_path; }

    QString readString(const QString &section, const QString &key, const QString &defaultValue = QString()) const;
    // Decimal digits with optional sign, or hexadecimal after "0x" or "$";
    // anything else gives the default.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;

    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    // Section names in file order (first spelling of each).
    QStringList sections() const;
    // Key names of the section in file order (first of duplicates only).
    QStringList keys(const QString &section) const;

    // The text of INI bytes: byte-order mark for UTF-8 or UTF-16 LE, else Windows-1252.
    static QString decode(const QByteArray &bytes);

private:
    struct Section {
        QString name;
        QStringList keyNames;
        QHash<QString, QString> values;  // case-folded key -> value
    };

    void parse(const QString &text);
    const Section *findSection(const QString &section) const;

    QString m_path;
    bool m_exists = false;
    std::vector<Section> m_sections;
    QHash<QString, int> m_sectionIndex;  // case-folded name -> index
};

}  // namespace havrion
