#include "platform/inifile.h"

#include <QFile>
#include <QStringDecoder>

#include "platform/codepage.h"

namespace havrion {

namespace {

// A name that is not all ASCII, case-folded in full. A broken UTF-16 file can hold a half
// of a surrogate pair on its own; QString::toCaseFolded keeps such a half when the name's
// first letter that folds comes after it, and makes it U+FFFD when one comes before, so that
// "y<half>X" and "Y<half>X" would fold apart. The pieces between lone halves are folded on
// their own and the halves kept as they are: a name folds the same whatever the case of its
// letters, and names that differ in a lone half stay apart.
QString foldInFull(QStringView name)
{
    QString folded;
    folded.reserve(name.size());
    qsizetype piece = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            ++i;  // a whole pair folds with its piece
            continue;
        }
        if (name[i].isSurrogate()) {
            folded += name.sliced(piece, i - piece).toString().toCaseFolded();
            folded += name[i];
            piece = i + 1;
        }
    }
    folded += name.sliced(piece).toString().toCaseFolded();
    return folded;
}

// Names are compared case-folded. Almost every name is ASCII, folded here without the
// Unicode tables; any other name is folded in full.
QString foldKey(QStringView name)
{
    QString folded(name.size(), Qt::Uninitialized);
    QChar *out = folded.data();
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u >= 0x80)
            return foldInFull(name);
        *out++ = (u >= u'A' && u <= u'Z') ? QChar(char16_t(u + (u'a' - u'A'))) : c;
    }
    return folded;
}

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QStringView trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

}  // namespace

IniFile::IniFile(const QString &path) : m_path(path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    m_exists = true;
    parse(decode(file.readAll()));
}

IniFile IniFile::fromBytes(const QByteArray &bytes)
{
    IniFile ini;
    ini.m_exists = true;
    ini.parse(decode(bytes));
    return ini;
}

QString IniFile::decode(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        return utf8(QByteArrayView(bytes).sliced(3));
    }
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder utf16(QStringDecoder::Utf16LE);
        return utf16(QByteArrayView(bytes).sliced(2));
    }
    return fromWindows1252(bytes);
}

void IniFile::parse(const QString &text)
{
    Section *current = nullptr;
    bool currentIsDuplicate = false;
    const QStringView all(text);
    qsizetype start = 0;
    while (start <= all.size()) {
        qsizetype end = all.indexOf(u'\n', start);
        if (end < 0)
            end = all.size();
        QStringView raw = all.sliced(start, end - start);
        start = end + 1;
        if (raw.endsWith(u'\r'))
            raw.chop(1);
        const QStringView line = trimBlanks(raw);
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            const QStringView name = trimBlanks(line.sliced(1, (close < 0 ? line.size() : close) - 1));
            QString folded = foldKey(name);
            if (m_sectionIndex.contains(folded)) {
                // A later section of the same name is never looked at.
                current = nullptr;
                currentIsDuplicate = true;
                continue;
            }
            m_sectionIndex.insert(std::move(folded), int(m_sections.size()));
            m_sections.push_back(Section{name.toString(), {}, {}});
            current = &m_sections.back();
            currentIsDuplicate = false;
            continue;
        }
        if (!current || currentIsDuplicate)
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        const QStringView key = trimBlanks(line.first(eq));
        QStringView value = trimBlanks(line.sliced(eq + 1));
        if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
            value = value.sliced(1, value.size() - 2);
        QString folded = foldKey(key);
        if (current->values.contains(folded))
            continue;
        current->values.insert(std::move(folded), value.toString());
        current->keyNames.append(key.toString());
    }
}

const IniFile::Section *IniFile::findSection(const QString &section) const
{
    const auto found = m_sectionIndex.constFind(foldKey(trimBlanks(section)));
    return found == m_sectionIndex.constEnd() ? nullptr : &m_sections[size_t(*found)];
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    if (const Section *s = findSection(section)) {
        const auto found = s->values.constFind(foldKey(trimBlanks(key)));
        if (found != s->values.constEnd())
            return *found;
    }
    return defaultValue;
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    const QString text = readString(section, key).trimmed();
    if (text.isEmpty())
        return defaultValue;
    bool ok = false;
    int value = 0;
    if (text.startsWith(u'$'))
        value = text.sliced(1).toInt(&ok, 16);
    else if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = text.sliced(2).toInt(&ok, 16);
    else
        value = text.toInt(&ok, 10);
    return ok ? value : defaultValue;
}

bool IniFile::sectionExists(const QString &section) const { return findSection(section) != nullptr; }

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    const Section *s = findSection(section);
    return s && s->values.contains(foldKey(trimBlanks(key)));
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const Section &s : m_sections)
        names.append(s.name);
    return names;
}

QStringList IniFile::keys(const QString &section) const
{
    const Section *s = findSection(section);
    return s ? s->keyNames : QStringList();
}

}  // namespace havrion
