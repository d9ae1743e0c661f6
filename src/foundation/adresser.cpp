#include "foundation/adresser.h"

#include <QDir>
#include <QFile>
#include <QStringConverter>

#include <optional>

#include "foundation/foundationtexts.h"
#include "platform/codepage.h"
#include "platform/safesave.h"

namespace havrion {

namespace {

const QChar Separator = QLatin1Char('%');

// The ten text fields in line order.
QList<QString TAdrRec::*> lineFields()
{
    return {&TAdrRec::navn,  &TAdrRec::Gate,   &TAdrRec::Post,         &TAdrRec::Land,          &TAdrRec::Tel,
            &TAdrRec::epost, &TAdrRec::webadr, &TAdrRec::mobiltelefon, &TAdrRec::Kontaktperson, &TAdrRec::Kommentar};
}

bool representableInWindows1252(const QString &text)
{
    for (const char32_t c : text.toUcs4())
        if (!isWindows1252Char(c))
            return false;
    return true;
}

// A UTF-16 file may hold halves of surrogate pairs alone; they become U+FFFD, which every
// save form can hold, so that a book saves into a file that reads back the same.
void replaceLoneSurrogates(QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text.at(i).isSurrogate())
            continue;
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else
            text[i] = QChar::ReplacementCharacter;
    }
}

// The encoding a byte-order mark at the very start of the bytes names; none without one.
// The reader goes by it, and the writer never writes Windows-1252 bytes that begin as one.
std::optional<QStringConverter::Encoding> byteOrderMarkEncoding(const QByteArray &bytes)
{
    if (bytes.startsWith(QByteArrayView("\xFF\xFE\x00\x00", 4)))
        return QStringConverter::Utf32LE;
    if (bytes.startsWith(QByteArrayView("\x00\x00\xFE\xFF", 4)))
        return QStringConverter::Utf32BE;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QStringConverter::Utf8;
    if (bytes.startsWith("\xFF\xFE"))
        return QStringConverter::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

}  // namespace

TAdresser::TAdresser(QObject *owner) : StreamedObject(owner) {}

void TAdresser::setAdresseListe(const QStringList &lines)
{
    if (lines == IntAdresser)
        return;
    IntAdresser = lines;
    m_changed = true;
    emit changed();
}

QString TAdresser::AdrRecToString(const TAdrRec &record)
{
    QString line;
    for (const auto field : lineFields())
        line += Separator + record.*field;
    return line + Separator + QString::number(int(record.AdressatKategori));
}

TAdrRec TAdresser::StringToAdrRec(const QString &line)
{
    TAdrRec record;
    const auto fields = lineFields();
    QStringView rest(line);
    for (int i = 0; i <= fields.size(); ++i) {
        rest = rest.mid(1);  // the "%" before the field
        qsizetype end = rest.indexOf(Separator);
        if (end < 0)
            end = rest.size();
        const QStringView field = rest.first(end);
        rest = rest.sliced(end);
        if (i < fields.size()) {
            record.*fields[i] = field.toString();
        } else {
            bool ok = false;
            const int category = field.toInt(&ok);
            if (ok && category >= 0 && category < AdrKategoriCount)
                record.AdressatKategori = TAdrKategori(category);
        }
    }
    return record;
}

QString TAdresser::UnstorableReason(const TAdrRec &record)
{
    for (const auto field : lineFields()) {
        const QString &text = record.*field;
        if (text.contains(Separator))
            return foundationtexts::ProcentInAdres.arg(text);
        if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
            return foundationtexts::RegeleindeInAdres.arg(text);
    }
    return {};
}

bool TAdresser::AddRecord(const TAdrRec &record)
{
    m_errorString = UnstorableReason(record);
    if (!m_errorString.isEmpty())
        return false;
    IntAdresser.append(AdrRecToString(record));
    m_changed = true;
    emit changed();
    return true;
}

bool TAdresser::UpdateRecord(int index, const TAdrRec &record)
{
    if (index < 0 || index >= count()) {
        m_errorString = foundationtexts::GeenAdresNummer.arg(index + 1);
        return false;
    }
    m_errorString = UnstorableReason(record);
    if (!m_errorString.isEmpty())
        return false;
    const QString line = AdrRecToString(record);
    if (IntAdresser[index] != line) {
        IntAdresser[index] = line;
        m_changed = true;
        emit changed();
    }
    return true;
}

void TAdresser::StartEmpty(const QString &fileName)
{
    m_fileName = fileName;
    const bool hadLines = !IntAdresser.isEmpty();
    IntAdresser.clear();
    m_changed = false;
    if (hadLines)
        emit changed();
}

void TAdresser::DeleteRecord(int index)
{
    if (index < 0 || index >= count())
        return;
    IntAdresser.removeAt(index);
    m_changed = true;
    emit changed();
}

QString TAdresser::GetName(int index) const
{
    if (index < 0 || index >= count())
        return {};
    return StringToAdrRec(IntAdresser[index]).navn;
}

QString TAdresser::GetEmail(const QString &name) const
{
    return GetAdresseRecord(name, TAdrKategori::UnSpecified).epost;
}

TAdrKategori TAdresser::GetAdressatKategori(int index) const
{
    if (index < 0 || index >= count())
        return TAdrKategori::UnSpecified;
    return StringToAdrRec(IntAdresser[index]).AdressatKategori;
}

int TAdresser::GetAdresseNr(const QString &name, TAdrKategori category) const
{
    for (int i = 0; i < count(); ++i) {
        const TAdrRec record = StringToAdrRec(IntAdresser[i]);
        if (record.navn == name && (category == TAdrKategori::UnSpecified || record.AdressatKategori == category))
            return i;
    }
    return -1;
}

TAdrRec TAdresser::GetAdresseRecord(const QString &name, TAdrKategori category) const
{
    const int index = GetAdresseNr(name, category);
    return index < 0 ? TAdrRec{} : StringToAdrRec(IntAdresser[index]);
}

bool TAdresser::DuplicateNameExists(const QString &name) const
{
    return GetAdresseNr(name, TAdrKategori::UnSpecified) >= 0;
}

bool TAdresser::DuplicateExists(const TAdrRec &record, int &index) const
{
    TAdrRec wanted = record;
    wanted.Kommentar.clear();
    for (int i = 0; i < count(); ++i) {
        TAdrRec other = StringToAdrRec(IntAdresser[i]);
        other.Kommentar.clear();
        if (other == wanted) {
            index = i;
            return true;
        }
    }
    return false;
}

QStringList TAdresser::NameList() const { return SelectedNameList(TAdrKategori::UnSpecified); }

QStringList TAdresser::SelectedNameList(TAdrKategori category) const
{
    QStringList names;
    for (const QString &line : IntAdresser) {
        const TAdrRec record = StringToAdrRec(line);
        if (category == TAdrKategori::UnSpecified || record.AdressatKategori == category)
            names.append(record.navn);
    }
    return names;
}

Outcome TAdresser::writeToFile(const QString &fileName)
{
    QString text;
    for (const QString &line : IntAdresser)
        text += line + QStringLiteral("\r\n");
    const bool plain = representableInWindows1252(text);
    QByteArray bytes = plain ? toWindows1252(text) : QByteArray();
    // A first line that begins as a byte-order mark in Windows-1252 ("ÿþ", "þÿ", "ï»¿")
    // would be read in another encoding: such a book is saved in UTF-8 with its mark too.
    if (!plain || byteOrderMarkEncoding(bytes))
        bytes = QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
    const Outcome saved = SaveFileBytes(fileName, bytes, SaveKind::UserData);
    if (!saved)
        return Fail(foundationtexts::AdresboekNietOpgeslagen.arg(QDir::toNativeSeparators(fileName), saved.error()));
    m_fileName = fileName;
    m_changed = false;
    return {};
}

Outcome TAdresser::LoadAdressesfromFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(foundationtexts::AdresboekNietGelezen.arg(QDir::toNativeSeparators(fileName), file.errorString()));
    const QByteArray bytes = file.readAll();
    QString text;
    if (const auto encoding = byteOrderMarkEncoding(bytes)) {
        QStringDecoder decoder(*encoding);  // skips the byte-order mark
        text = decoder(bytes);
        replaceLoneSurrogates(text);
    } else {
        text = fromWindows1252(bytes);
    }
    QStringList lines;
    for (const QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        const QStringView trimmed = line.endsWith(QLatin1Char('\r')) ? line.chopped(1) : line;
        if (!trimmed.isEmpty())
            lines.append(trimmed.toString());
    }
    IntAdresser = lines;
    m_fileName = fileName;
    m_changed = false;
    return {};
}

Outcome TAdresser::SaveIfChanged()
{
    if (!m_changed)
        return {};
    if (m_fileName.isEmpty())
        return Fail(foundationtexts::AdresboekZonderBestand);
    return writeToFile(m_fileName);
}

TAdresser &GlobalAddressBook()
{
    static TAdresser book;
    return book;
}

void registerAddressBookClasses()
{
    static const bool registered = [] {
        ComponentRegistry::registerClass<TAdresser>();
        return true;
    }();
    Q_UNUSED(registered)
}

}  // namespace havrion
