#include "foundation/componenttext.h"
#include "foundation/componentfilebytes.h"
#include "foundation/componentlinewatch.h"
#include "foundation/foundationtexts.h"

#include <QFile>
#include <QHash>
#include <QMetaEnum>
#include <QtEndian>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/decimaltext.h"
#include "platform/heapreuse.h"
#include "platform/safesave.h"

namespace havrion {

namespace {

constexpr int kLineLength = 64;    // characters of a string per line
constexpr int kBytesPerLine = 32;  // bytes of binary data per line
constexpr int kMaxDepth = 200;     // nesting of blocks, lists and items
constexpr int kMaxSubObjectDepth = 16;

const QByteArray kCrLf("\r\n");

QString fileSuffix(const QString &fileName, int line, bool withLine)
{
    if (withLine && line > 0)
        return foundationtexts::BestandEnRegel.arg(fileName).arg(line);
    return foundationtexts::BestandNaam.arg(fileName);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Errors

ComponentTextError::ComponentTextError(Kind kind, const QString &reason, const QString &fileName, int line)
    : std::runtime_error(
          (reason + fileSuffix(fileName, line, kind == ReadError || kind == ClassNotFound)).toStdString()),
      m_kind(kind), m_reason(reason), m_fileName(fileName), m_line(line)
{}

QString ComponentFileMessage(const QString &reason, const QString &fileName)
{
    return ComponentTextError(ComponentTextError::FileOpen, reason, fileName).message();
}

bool ComponentLineWatch::take(QByteArrayView bytes)
{
    if (m_lineBytes > ComponentMaxLineBytes)
        return false;
    const char *p = bytes.data();
    const char *const end = p + bytes.size();
    const auto *first = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
    if (!first) {
        m_lineBytes += end - p;
        return m_lineBytes <= ComponentMaxLineBytes;
    }
    m_lineBytes += first - p;
    if (m_lineBytes > ComponentMaxLineBytes)
        return false;
    // The lines between the first and the last line end of a piece shorter than the limit are
    // shorter too; a longer piece has its lines measured one by one.
    const qsizetype rest = end - first;
    if (rest <= ComponentMaxLineBytes) {
        m_line += int(std::count(first, end, '\n'));
        const auto *last = static_cast<const char *>(::memrchr(first, '\n', size_t(rest)));
        m_lineBytes = end - last - 1;
        return m_lineBytes <= ComponentMaxLineBytes;
    }
    m_lineBytes = 0;
    for (p = first; p < end;) {
        ++m_line;
        const char *from = p + 1;
        const auto *next = static_cast<const char *>(std::memchr(from, '\n', size_t(end - from)));
        m_lineBytes = (next ? next : end) - from;
        if (m_lineBytes > ComponentMaxLineBytes)
            return false;
        if (!next)
            break;
        p = next;
    }
    return true;
}

QString ComponentLineWatch::message(const QString &fileName) const
{
    const QString reason = foundationtexts::TekstTeLang.arg(ComponentMaxStringChars);
    return ComponentTextError(ComponentTextError::ParserError, foundationtexts::LeesfoutOpRegel.arg(reason).arg(m_line),
                              fileName, m_line)
        .message();
}

namespace {

// A read error before the object and property names are known; the reader adds them.
struct PropertyValueError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string invalidValue() { return foundationtexts::OngeldigeEigenschapswaarde.toStdString(); }

}  // namespace

// ---------------------------------------------------------------------------------------
// Values

namespace {

const ComponentValueParts &noParts()
{
    static const ComponentValueParts none;
    return none;
}

}  // namespace

ComponentValueParts &ComponentValue::parts()
{
    if (!m_parts)
        m_parts = std::make_unique<ComponentValueParts>();
    return *m_parts;
}

const QByteArray &ComponentValue::bytes() const { return m_parts ? m_parts->bytes : noParts().bytes; }
QByteArray &ComponentValue::bytes() { return parts().bytes; }
const std::vector<ComponentValue> &ComponentValue::list() const { return m_parts ? m_parts->list : noParts().list; }
std::vector<ComponentValue> &ComponentValue::list() { return parts().list; }
const std::vector<ComponentItem> &ComponentValue::items() const { return m_parts ? m_parts->items : noParts().items; }
std::vector<ComponentItem> &ComponentValue::items() { return parts().items; }

ComponentValue ComponentValue::fromInteger(qint64 v)
{
    ComponentValue r;
    r.type = Integer;
    r.integer = v;
    return r;
}

ComponentValue ComponentValue::fromReal(double v)
{
    ComponentValue r;
    r.type = Real;
    r.real = v;
    return r;
}

ComponentValue ComponentValue::fromIdentifier(const QByteArray &v)
{
    ComponentValue r;
    r.type = Identifier;
    r.string = QString::fromLatin1(v);
    return r;
}

ComponentValue ComponentValue::fromBool(bool v)
{
    ComponentValue r;
    r.type = Identifier;
    r.string = v ? QStringLiteral("True") : QStringLiteral("False");
    return r;
}

ComponentValue ComponentValue::fromString(const QString &v)
{
    ComponentValue r;
    r.type = String;
    r.string = v;
    return r;
}

ComponentValue ComponentValue::fromStringList(const QStringList &v)
{
    ComponentValue r;
    r.type = List;
    std::vector<ComponentValue> &items = r.list();
    items.reserve(size_t(v.size()));
    for (const QString &s : v)
        items.push_back(fromString(s));
    return r;
}

ComponentValue ComponentValue::fromBinary(const QByteArray &v)
{
    ComponentValue r;
    r.type = Binary;
    r.bytes() = v;
    return r;
}

QStringList ComponentValue::toStringList() const
{
    if (type != List)
        throw PropertyValueError(invalidValue());
    QStringList out;
    out.reserve(qsizetype(list().size()));
    for (const ComponentValue &v : list()) {
        if (v.type != String)
            throw PropertyValueError(invalidValue());
        out.append(v.string);
    }
    return out;
}

bool ComponentValue::toReal(double *out) const
{
    if (type == Real) {
        *out = real;
        return true;
    }
    if (type == Integer) {
        *out = double(integer);
        return true;
    }
    return false;
}

const ComponentProperty *ComponentBlock::property(const QByteArray &propertyName) const
{
    for (const ComponentProperty &p : properties)
        if (p.name == propertyName)
            return &p;
    return nullptr;
}

// ---------------------------------------------------------------------------------------
// Formatting

QByteArray FormatComponentReal(double value)
{
    if (!std::isfinite(value) || value == 0)
        return QByteArrayLiteral("0.000000000000000000");
    char buf[64];
    // Sixteen significant digits first; the exponent decides the notation.
    auto sci = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 15);
    std::string_view s(buf, size_t(sci.ptr - buf));
    const size_t epos = s.find('e');
    const int exponent = std::atoi(std::string(s.substr(epos + 1)).c_str());
    const bool negative = s.front() == '-';
    if (exponent >= 16) {
        // Too many digits before the point for fixed notation: d.dddE+n without trailing zeros.
        std::string mant(s.substr(negative ? 1 : 0, epos - (negative ? 1 : 0)));
        while (!mant.empty() && mant.back() == '0')
            mant.pop_back();
        if (!mant.empty() && mant.back() == '.')
            mant.pop_back();
        QByteArray out;
        if (negative)
            out += '-';
        out += QByteArray::fromStdString(mant);
        out += 'E';
        out += QByteArray::number(exponent);
        return out;
    }
    if (exponent < -3) {
        // The sixteenth significant digit lies beyond the 18th decimal: round there.
        auto fx = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 18);
        return QByteArray(buf, int(fx.ptr - buf));
    }
    // Digits d0.d1...d15 times 10^exponent, laid out in fixed notation.
    std::string digits;
    digits.reserve(16);
    for (size_t i = negative ? 1 : 0; i < epos; ++i)
        if (s[i] != '.')
            digits += s[i];
    QByteArray out;
    out.reserve(40);
    if (negative)
        out += '-';
    const int intDigits = exponent + 1;  // may be <= 0
    if (intDigits <= 0) {
        out += '0';
    } else {
        for (int i = 0; i < intDigits; ++i)
            out += i < int(digits.size()) ? digits[size_t(i)] : '0';
    }
    out += '.';
    int written = 0;
    for (int i = intDigits; written < 18; ++i, ++written)
        out += (i >= 0 && i < int(digits.size())) ? digits[size_t(i)] : '0';
    if (out == "-0.000000000000000000")
        out.remove(0, 1);
    return out;
}

namespace {

inline bool plainChar(char16_t c) { return c >= 32 && c <= 127 && c != u'\''; }

void appendIndent(QByteArray &out, int indent)
{
    // in place: QByteArray::append of a repeated byte goes through a general insert
    if (indent <= 0)
        return;
    const qsizetype at = out.size();
    out.resize(at + indent);
    std::memset(out.data() + at, ' ', size_t(indent));
}

void appendString(QByteArray &out, const QString &value, int indent)
{
    const qsizetype length = value.size();
    if (length == 0) {
        out += "''";
        return;
    }
    const char16_t *s = reinterpret_cast<const char16_t *>(value.utf16());
    if (length > kLineLength) {
        out += kCrLf;
        appendIndent(out, indent + 2);
    }
    qsizetype i = 0;
    qsizetype lineStart = 0;
    while (i < length) {
        if (plainChar(s[i])) {
            out += '\'';
            while (i < length && plainChar(s[i]) && i - lineStart < kLineLength) {
                out += char(s[i]);
                ++i;
            }
            out += '\'';
        } else {
            out += '#';
            out += QByteArray::number(uint(s[i]));
            ++i;
        }
        if (i - lineStart >= kLineLength && i < length) {
            out += " +";
            out += kCrLf;
            appendIndent(out, indent + 2);
            lineStart = i;
        }
    }
}

const char kHex[] = "0123456789ABCDEF";

void appendBinary(QByteArray &out, const QByteArray &data, int indent)
{
    out += '{';
    const bool multiLine = data.size() >= kBytesPerLine;
    const auto *p = reinterpret_cast<const unsigned char *>(data.constData());
    qsizetype remaining = data.size();
    while (remaining > 0) {
        if (multiLine) {
            out += kCrLf;
            appendIndent(out, indent + 2);
        }
        const qsizetype n = qMin<qsizetype>(remaining, kBytesPerLine);
        const qsizetype at = out.size();
        out.resize(at + 2 * n);
        char *hex = out.data() + at;
        for (qsizetype i = 0; i < n; ++i) {
            *hex++ = kHex[p[i] >> 4];
            *hex++ = kHex[p[i] & 15];
        }
        p += n;
        remaining -= n;
    }
    out += '}';
}

void appendValue(QByteArray &out, const ComponentValue &value, int indent);

void appendProperty(QByteArray &out, const QByteArray &name, const ComponentValue &value, int indent)
{
    appendIndent(out, indent);
    out += name;
    out += " = ";
    appendValue(out, value, indent);
    out += kCrLf;
}

// An identifier's characters (ASCII letters, digits and "_") as its bytes.
void appendIdentifier(QByteArray &out, const QString &identifier)
{
    const qsizetype at = out.size();
    out.resize(at + identifier.size());
    char *d = out.data() + at;
    for (const QChar c : identifier)
        *d++ = char(c.unicode());
}

// indent: the indentation of the line the value starts on.
void appendValue(QByteArray &out, const ComponentValue &value, int indent)
{
    switch (value.type) {
    case ComponentValue::Integer: out += QByteArray::number(value.integer); break;
    case ComponentValue::Real: out += FormatComponentReal(value.real); break;
    case ComponentValue::Identifier: appendIdentifier(out, value.string); break;
    case ComponentValue::String: appendString(out, value.string, indent); break;
    case ComponentValue::List:
        out += '(';
        for (const ComponentValue &item : value.list()) {
            out += kCrLf;
            appendIndent(out, indent + 2);
            appendValue(out, item, indent + 2);
        }
        out += ')';
        break;
    case ComponentValue::Set: {
        out += '[';
        bool first = true;
        for (const ComponentValue &member : value.list()) {
            if (!first)
                out += ", ";
            first = false;
            appendIdentifier(out, member.string);
        }
        out += ']';
        break;
    }
    case ComponentValue::Collection:
        out += '<';
        for (const ComponentItem &item : value.items()) {
            out += kCrLf;
            appendIndent(out, indent + 2);
            out += "item";
            if (item.order >= 0) {
                out += " [";
                out += QByteArray::number(item.order);
                out += ']';
            }
            out += kCrLf;
            for (const ComponentProperty &p : item.properties)
                appendProperty(out, p.name, p.value, indent + 4);
            appendIndent(out, indent + 2);
            out += "end";
        }
        out += '>';
        break;
    case ComponentValue::Binary: appendBinary(out, value.bytes(), indent); break;
    }
}

void appendHeader(QByteArray &out, const QByteArray &keyword, const QString &name, const QByteArray &className,
                  int indent)
{
    appendIndent(out, indent);
    out += keyword;
    out += ' ';
    if (!name.isEmpty()) {
        out += name.toLatin1();
        out += ": ";
    }
    out += className;
    out += kCrLf;
}

void appendBlock(QByteArray &out, const ComponentBlock &block, int indent)
{
    appendHeader(out, block.keyword, block.name, block.className, indent);
    for (const ComponentProperty &p : block.properties)
        appendProperty(out, p.name, p.value, indent + 2);
    for (const ComponentBlock &child : block.children)
        appendBlock(out, child, indent + 2);
    appendIndent(out, indent);
    out += "end";
    out += kCrLf;
}

}  // namespace

QByteArray FormatComponentString(const QString &value, int indent)
{
    QByteArray out;
    appendString(out, value, indent);
    return out;
}

QByteArray WriteComponentBlock(const ComponentBlock &block)
{
    QByteArray out;
    appendBlock(out, block, 0);
    return out;
}

// ---------------------------------------------------------------------------------------
// Dates

namespace {

const QDate kDelphiEpoch(1899, 12, 30);
constexpr double kMsPerDay = 86400000.0;

}  // namespace

double DateToDelphi(const QDate &date)
{
    if (!date.isValid())
        return 0;
    return double(kDelphiEpoch.daysTo(date));
}

QDate DelphiToDate(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > 1e8)
        return QDate();
    return kDelphiEpoch.addDays(qint64(std::trunc(value)));
}

double DateTimeToDelphi(const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return 0;
    const double days = DateToDelphi(dateTime.date());
    const double fraction = dateTime.time().msecsSinceStartOfDay() / kMsPerDay;
    return days >= 0 ? days + fraction : days - fraction;
}

QDateTime DelphiToDateTime(double value)
{
    const QDate date = DelphiToDate(value);
    if (!date.isValid())
        return QDateTime();
    double fraction = std::fabs(value - std::trunc(value));
    qint64 ms = qint64(std::llround(fraction * kMsPerDay));
    if (ms >= qint64(kMsPerDay))
        ms = qint64(kMsPerDay) - 1;
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(ms)));
}

// ---------------------------------------------------------------------------------------
// Parser

namespace {

// A "#" code can give half a surrogate pair; one without its other half names no
// character and reads as U+FFFD.
void replaceLoneSurrogates(QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!c.isSurrogate())
            continue;
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else
            text[i] = QChar::ReplacementCharacter;
    }
}

// Windows-1252 for the bytes 0x80..0x9F; the other bytes are Latin-1. Used only for raw
// non-ASCII bytes inside quotes, which this program never writes but older files may hold.
const char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

inline char16_t byteToChar(unsigned char b)
{
    if (b >= 0x80 && b < 0xA0)
        return kCp1252High[b - 0x80];
    return char16_t(b);
}

// What each byte can be in a name or a number, looked up in one step.
struct CharClasses {
    enum : quint8 { IdentStart = 1, IdentChar = 2, Digit = 4 };
    quint8 value[256];
    constexpr CharClasses() : value()
    {
        for (int c = 0; c < 256; ++c)
            value[c] = 0;
        for (int c = 'A'; c <= 'Z'; ++c)
            value[c] = IdentStart | IdentChar;
        for (int c = 'a'; c <= 'z'; ++c)
            value[c] = IdentStart | IdentChar;
        value[int('_')] = IdentStart | IdentChar;
        for (int c = '0'; c <= '9'; ++c)
            value[c] = IdentChar | Digit;
    }
};
constexpr CharClasses kCharClasses;

inline bool isIdentStart(unsigned char c) { return kCharClasses.value[c] & CharClasses::IdentStart; }
inline bool isIdentChar(unsigned char c) { return kCharClasses.value[c] & CharClasses::IdentChar; }
inline bool isDigit(unsigned char c) { return kCharClasses.value[c] & CharClasses::Digit; }

// The end of the run of decimal digits from p: eight bytes are looked at in one step where
// there are eight.
inline const char *skipDigits(const char *p, const char *end)
{
    for (; end - p >= 8; p += 8) {
        const quint64 word = qFromUnaligned<quint64>(p);
        // Each byte is a digit when its high half is 3 and its low half is below 10.
        if (((word & 0xF0F0F0F0F0F0F0F0ULL) | (((word + 0x0606060606060606ULL) & 0xF0F0F0F0F0F0F0F0ULL) >> 4)) !=
            0x3333333333333333ULL)
            break;
    }
    while (p < end && isDigit(static_cast<unsigned char>(*p)))
        ++p;
    return p;
}

// The value of a run of decimal digits known to be digits, added to value: eight at a time
// where there are eight (their bytes read as one word), then one by one.
inline quint64 addDigits(quint64 value, const char *p, const char *end)
{
    for (; end - p >= 8; p += 8) {
        quint64 word = qFromLittleEndian<quint64>(p);
        word -= 0x3030303030303030ULL;  // the digits' values, the first in the lowest byte
        word = word * 10 + (word >> 8);  // pairs of digits
        word = (((word & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32))) +
                (((word >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32)))) >>
               32;
        value = value * 100000000ULL + quint64(quint32(word));
    }
    for (; p < end; ++p)
        value = value * 10 + quint64(*p - '0');
    return value;
}
// The value of each hexadecimal digit; -1 for every other byte.
struct HexTable {
    int value[256];
    constexpr HexTable() : value()
    {
        for (int c = 0; c < 256; ++c)
            value[c] = -1;
        for (int c = '0'; c <= '9'; ++c)
            value[c] = c - '0';
        for (int c = 'A'; c <= 'F'; ++c)
            value[c] = c - 'A' + 10;
        for (int c = 'a'; c <= 'f'; ++c)
            value[c] = c - 'a' + 10;
    }
};
constexpr HexTable kHexDigits;

inline int hexValue(unsigned char c) { return kHexDigits.value[c]; }

bool sameText(QByteArrayView a, const char *b)
{
    const size_t n = std::strlen(b);
    return size_t(a.size()) == n && qstrnicmp(a.data(), b, n) == 0;
}

// A number token: an integer or a real with its marker.
struct NumberToken {
    ComponentValue::Type type = ComponentValue::Integer;
    qint64 integer = 0;
    double real = 0;
    char realSuffix = 0;
};

// A property value as the parser hands it to a sink: numbers and identifiers as they stand
// in the text (an identifier is a view into it), a string decoded, the other forms built.
struct ParsedValue {
    ComponentValue::Type type = ComponentValue::Integer;
    int line = 0;
    qint64 integer = 0;
    double real = 0;
    char realSuffix = 0;
    QByteArrayView identifier;
    QString string;
    ComponentValue full;  // List, Set, Collection and Binary

    bool isFull() const
    {
        return type == ComponentValue::List || type == ComponentValue::Set || type == ComponentValue::Collection ||
               type == ComponentValue::Binary;
    }

    bool toReal(double *out) const
    {
        if (type == ComponentValue::Real) {
            *out = real;
            return true;
        }
        if (type == ComponentValue::Integer) {
            *out = double(integer);
            return true;
        }
        return false;
    }

    // The value as a parse-tree value; a string or built value is moved out.
    ComponentValue take()
    {
        if (isFull()) {
            ComponentValue v = std::move(full);
            v.line = line;
            return v;
        }
        ComponentValue v;
        v.type = type;
        v.line = line;
        switch (type) {
        case ComponentValue::Integer: v.integer = integer; break;
        case ComponentValue::Real:
            v.real = real;
            v.realSuffix = realSuffix;
            break;
        case ComponentValue::Identifier: v.string = QString::fromLatin1(identifier); break;
        case ComponentValue::String: v.string = std::move(string); break;
        default: break;
        }
        return v;
    }
};

// The grammar of the form. What it reads goes to the sink, in file order:
//   beginBlock(keyword, name, className, line), property(name, line, ParsedValue &),
//   endBlock().
// A syntax error throws ComponentTextError (ParserError) at once.
// A file read in pieces into one small buffer, for the parser: a large file is never whole
// in memory, and reading it touches no more fresh memory than the buffer.
class FilePieces {
public:
    // The bytes kept from an earlier piece stay in front, the next piece follows them.
    static constexpr qsizetype PieceBytes = 64 * 1024;

    explicit FilePieces(const QString &fileName) : m_file(fileName) {}

    // Opens the file; false (the message in error()) when it cannot be opened.
    bool open()
    {
        if (m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return true;
        m_error = ComponentFileMessage(
            foundationtexts::KanBestandNietOpenen.arg(m_file.fileName(), m_file.errorString()), m_file.fileName());
        return false;
    }

    // Moves the bytes from keep to end to the front of the buffer and reads more behind
    // them (the buffer grows when they fill it). Returns the new end; atEnd() tells whether
    // the file's last byte is in. A failed read throws FilePieces::ReadFailure.
    const char *more(const char *keep, const char *end)
    {
        const qsizetype kept = end - keep;
        if (m_buffer.size() < PieceBytes)
            m_buffer.resize(PieceBytes);
        if (kept > 0 && keep != m_buffer.constData())
            std::memmove(m_buffer.data(), keep, size_t(kept));
        if (kept == m_buffer.size())
            m_buffer.resize(m_buffer.size() * 2);
        const qint64 got = m_file.read(m_buffer.data() + kept, m_buffer.size() - kept);
        if (got < 0)
            throw ReadFailure{ComponentFileMessage(
                foundationtexts::KanBestandNietLezen.arg(m_file.fileName(), m_file.errorString()), m_file.fileName())};
        if (!m_lines.take(QByteArrayView(m_buffer.constData() + kept, qsizetype(got))))
            throw ReadFailure{m_lines.message(m_file.fileName())};
        m_atEnd = got == 0;
        return m_buffer.constData() + kept + got;
    }

    const char *begin() const { return m_buffer.constData(); }
    bool atEnd() const { return m_atEnd; }
    QString error() const { return m_error; }

    struct ReadFailure {
        QString message;
    };

private:
    QFile m_file;
    QByteArray m_buffer;
    ComponentLineWatch m_lines;
    bool m_atEnd = false;
    QString m_error;
};

// The grammar works statement by statement: a block's header, a property, "end". When the
// text comes in pieces, a statement that runs into the end of the bytes read so far is
// parsed again once more bytes are in; nothing reaches the sink before its statement is
// complete.
template <class Sink>
class Parser {
public:
    Parser(const QByteArray &text, const QString &sourceName, Sink &sink, int firstLine = 1)
        : m_p(text.constData()), m_end(text.constData() + text.size()), m_line(firstLine), m_source(sourceName),
          m_sink(sink)
    {
        skipByteOrderMark();
    }

    // Reads the text from the file as it parses it.
    Parser(FilePieces &pieces, const QString &sourceName, Sink &sink)
        : m_line(1), m_source(sourceName), m_sink(sink), m_pieces(&pieces), m_wholeText(false)
    {
        m_end = pieces.more(nullptr, nullptr);
        m_p = pieces.begin();
        m_wholeText = pieces.atEnd();
        while (!m_wholeText && m_end - m_p < 3)
            readMore(m_p);
        skipByteOrderMark();
    }

    void parseFile()
    {
        parseBlock(0);
        skipBlanks();
        while (m_p >= m_end && !m_wholeText) {
            readMore(m_p);
            skipBlanks();
        }
        if (m_p < m_end)
            fail(foundationtexts::EindeBestandVerwacht);
    }

private:
    const char *m_p;
    const char *m_end;
    int m_line;
    QString m_source;
    Sink &m_sink;
    FilePieces *m_pieces = nullptr;
    bool m_wholeText = true;   // the bytes run to the end of the text
    bool m_delivered = false;  // the statement being parsed reached the sink
    std::string m_name;        // the property name being read
    std::u16string m_chars;    // the characters of the string being read
    ParsedValue m_value;       // the property value being read

    // A statement ran into the end of the bytes read so far.
    struct NeedMore {};

    // A piece holds at least this much of the text ahead when a statement starts, so that
    // few statements are parsed twice.
    static constexpr qsizetype LowWater = 16 * 1024;

    void skipByteOrderMark()
    {
        if (m_end - m_p >= 3 && std::memcmp(m_p, "\xEF\xBB\xBF", 3) == 0)
            m_p += 3;
    }

    // Keeps the text from keep on and reads more behind it; the cursor keeps its place in
    // the text.
    void readMore(const char *keep)
    {
        const qsizetype cursor = m_p - keep;
        m_end = m_pieces->more(keep, m_end);
        m_p = m_pieces->begin() + cursor;
        m_wholeText = m_pieces->atEnd();
    }

    // Parses one statement. A statement that fails or ends at the end of the bytes read
    // so far, while the text goes on, is parsed again from its start with more bytes.
    template <class F>
    void statement(F &&parse)
    {
        if (!m_wholeText && m_end - m_p < LowWater)
            readMore(m_p);
        for (;;) {
            const char *start = m_p;
            const int line = m_line;
            m_delivered = false;
            try {
                parse();
                return;
            } catch (const NeedMore &) {
            } catch (const ComponentTextError &) {
                if (m_wholeText || m_delivered)
                    throw;
            }
            m_p = start;
            readMore(start);
            m_line = line;
        }
    }

    // Called before a statement's result goes to the sink.
    void complete()
    {
        if (!m_wholeText && m_p >= m_end)
            throw NeedMore{};
        m_delivered = true;
    }

    [[noreturn]] void fail(const QString &reason) const
    {
        throw ComponentTextError(ComponentTextError::ParserError,
                                 foundationtexts::LeesfoutOpRegel.arg(reason).arg(m_line), m_source, m_line);
    }

    void skipBlanks()
    {
        while (m_p < m_end) {
            const unsigned char c = static_cast<unsigned char>(*m_p);
            if (c == '\n')
                ++m_line;
            else if (c > ' ' || c == 0)
                break;
            ++m_p;
        }
    }

    bool atEnd() const { return m_p >= m_end; }
    unsigned char peek() const { return m_p < m_end ? static_cast<unsigned char>(*m_p) : 0; }

    // The identifier at the cursor (after blanks), or empty when none.
    QByteArrayView identifier()
    {
        skipBlanks();
        const char *start = m_p;
        if (m_p < m_end && isIdentStart(static_cast<unsigned char>(*m_p))) {
            ++m_p;
            while (m_p < m_end && isIdentChar(static_cast<unsigned char>(*m_p)))
                ++m_p;
        }
        return QByteArrayView(start, m_p - start);
    }

    QByteArrayView expectIdentifier()
    {
        const QByteArrayView id = identifier();
        if (id.isEmpty())
            fail(foundationtexts::NaamVerwacht);
        return id;
    }

    bool tryChar(char c)
    {
        skipBlanks();
        if (m_p < m_end && *m_p == c) {
            ++m_p;
            return true;
        }
        return false;
    }

    void expectChar(char c)
    {
        if (!tryChar(c))
            fail(foundationtexts::TekenVerwacht.arg(QLatin1Char(c)));
    }

    // True (and consumes it) when the next token is the given word, in any case. A word
    // that runs into the end of the text is not known to be whole: a file cut inside a
    // longer name ("End" of "EndretDato") must not read as a complete block.
    // The words are given in lower case; most tokens differ from them in the first letter.
    template <size_t Size>
    bool tryWord(const char (&word)[Size])
    {
        skipBlanks();
        constexpr size_t n = Size - 1;
        if (size_t(m_end - m_p) < n || (static_cast<unsigned char>(*m_p) | 0x20) != word[0] ||
            qstrnicmp(m_p, word, n) != 0)
            return false;
        if (m_p + n == m_end)
            fail(foundationtexts::OnverwachtEinde);
        if (isIdentChar(static_cast<unsigned char>(m_p[n])))
            return false;
        m_p += n;
        return true;
    }

    bool atBlockStart()
    {
        const char *save = m_p;
        const int line = m_line;
        const bool yes = tryWord("object") || tryWord("inherited") || tryWord("inline");
        m_p = save;
        m_line = line;
        return yes;
    }

    void parseBlock(int depth)
    {
        if (depth > kMaxDepth)
            fail(foundationtexts::ObjectenTeDiep);
        statement([this] { parseHeader(); });
        // Properties, then child blocks, then "end".
        enum { Property, Child, End } next = Property;
        bool children = false;
        for (;;) {
            statement([this, &next, &children, depth] {
                skipBlanks();
                if (!children && atEnd())
                    fail(foundationtexts::TekenVerwacht.arg(QStringLiteral("end")));
                if (tryWord("end")) {
                    complete();
                    m_sink.endBlock();
                    next = End;
                } else if (atBlockStart()) {
                    next = Child;
                } else if (children) {
                    fail(foundationtexts::TekenVerwacht.arg(QStringLiteral("end")));
                } else {
                    parseProperty(depth);
                    next = Property;
                }
            });
            if (next == End)
                return;
            if (next == Child) {
                children = true;
                parseBlock(depth + 1);
            }
        }
    }

    void parseHeader()
    {
        skipBlanks();
        const int line = m_line;
        const QByteArrayView keyword = identifier();
        if (!sameText(keyword, "object") && !sameText(keyword, "inherited") && !sameText(keyword, "inline"))
            fail(foundationtexts::TekenVerwacht.arg(QStringLiteral("object")));
        const QByteArrayView first = expectIdentifier();
        QByteArrayView name;
        QByteArrayView className = first;
        if (tryChar(':')) {
            name = first;
            className = expectIdentifier();
        }
        if (tryChar('[')) {
            parseNumber(false);  // creation order of an inherited child; not used
            expectChar(']');
        }
        complete();
        m_sink.beginBlock(keyword, name, className, line);
    }

    // The property name before its "=": a view into the text, or, for a dotted name, into
    // name, where its parts are joined.
    QByteArrayView parsePropertyName(std::string &name)
    {
        const QByteArrayView first = expectIdentifier();
        QByteArrayView whole = first;
        if (tryChar('.')) {
            name.assign(first.data(), size_t(first.size()));
            do {
                const QByteArrayView next = expectIdentifier();
                name += '.';
                name.append(next.data(), size_t(next.size()));
            } while (tryChar('.'));
            whole = QByteArrayView(name.data(), qsizetype(name.size()));
        }
        expectChar('=');
        return whole;
    }

    // A property of a block: read straight into the sink.
    void parseProperty(int depth)
    {
        skipBlanks();
        const int line = m_line;
        const QByteArrayView name = parsePropertyName(m_name);
        parseTopValue(m_value, depth);
        complete();
        m_sink.property(name, line, m_value);
    }

    // A property of a collection item: part of a built value.
    void parseItemProperty(ComponentProperty &prop, int depth)
    {
        skipBlanks();
        prop.line = m_line;
        std::string name;  // not m_name: the block's property is still being read
        prop.name = parsePropertyName(name).toByteArray();
        parseValue(prop.value, depth);
    }

    // A number token: digits, optional fraction and exponent, optional s/c/d marker, or
    // $hex.
    NumberToken parseNumber(bool negative)
    {
        skipBlanks();
        NumberToken v;
        if (peek() == '$') {
            ++m_p;
            quint64 value = 0;
            int digits = 0;
            while (!atEnd() && hexValue(peek()) >= 0) {
                if (digits == 16)
                    fail(foundationtexts::GetalTeGroot);
                value = value * 16 + quint64(hexValue(peek()));
                ++m_p;
                ++digits;
            }
            if (digits == 0)
                fail(foundationtexts::GetalVerwacht);
            v.type = ComponentValue::Integer;
            v.integer = negative ? qint64(0 - value) : qint64(value);
            return v;
        }
        // The value of the written form of a real (see decimaltext.h) is taken from its digits
        // here, without ReadDecimal going over them again: the digits without the fraction's
        // trailing zeros as an integer below 2^53, divided by a power of ten up to 10^22. Only
        // a number that form does not cover goes to ReadDecimal.
        const char *start = m_p;
        const char *p = m_p;
        const char *const end = m_end;
        if (p == end || !isDigit(static_cast<unsigned char>(*p)))
            fail(foundationtexts::GetalVerwacht);
        p = skipDigits(p, end);
        const char *integerEnd = p;
        const char *fractionStart = p;
        const char *fractionEnd = p;
        bool real = false;
        bool direct = true;  // the value is the digits over a power of ten
        if (p < end && *p == '.') {
            real = true;
            fractionStart = ++p;
            p = skipDigits(p, end);
            fractionEnd = p;
            direct = fractionEnd != fractionStart;
            while (fractionEnd > fractionStart && fractionEnd[-1] == '0')
                --fractionEnd;
        }
        if (p < end && (*p == 'e' || *p == 'E')) {
            const char *q = p + 1;
            if (q < end && (*q == '+' || *q == '-'))
                ++q;
            if (q < end && isDigit(static_cast<unsigned char>(*q))) {
                real = true;
                direct = false;
                while (q < end && isDigit(static_cast<unsigned char>(*q)))
                    ++q;
                p = q;
            }
        }
        // The digits that count, from the first one that is not zero.
        const qsizetype decimals = fractionEnd - fractionStart;
        const char *first = start;
        while (first < integerEnd && *first == '0')
            ++first;
        qsizetype significant = integerEnd - first + decimals;
        if (first == integerEnd) {
            const char *f = fractionStart;
            while (f < fractionEnd && *f == '0')
                ++f;
            significant = fractionEnd - f;
        }
        const quint64 digits =
            significant <= 19 ? addDigits(addDigits(0, first, integerEnd), fractionStart, fractionEnd) : 0;
        const char *numberEnd = p;
        m_p = p;
        char suffix = 0;
        const unsigned char c = peek();
        if (c == 's' || c == 'S' || c == 'c' || c == 'C' || c == 'd' || c == 'D') {
            suffix = char(c | 0x20);
            real = true;
            ++m_p;
        }
        if (!atEnd() && isIdentChar(peek()))
            fail(foundationtexts::OngeldigGetal);
        if (real) {
            static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                      1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                      1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
            double value = 0;
            if (direct && significant <= 19 && digits <= (quint64(1) << 53) && decimals <= 22) {
                value = double(digits) / kPowersOfTen[decimals];
            } else {
                auto res = ReadDecimal(start, numberEnd, value);
                if (res.ec != std::errc() || res.ptr != numberEnd || !std::isfinite(value))
                    fail(foundationtexts::OngeldigGetal);
            }
            if (suffix == 'c')
                value /= 10000;
            v.type = ComponentValue::Real;
            v.real = negative ? -value : value;
            v.realSuffix = suffix;
        } else {
            quint64 value = digits;
            if (significant > 18) {  // below 10^18 the digits cannot have overflowed
                value = 0;
                for (const char *q = start; q < integerEnd; ++q) {
                    const unsigned d = unsigned(*q - '0');
                    if (value > (quint64(std::numeric_limits<qint64>::max()) + 1 - d) / 10)
                        fail(foundationtexts::GetalTeGroot);
                    value = value * 10 + d;
                }
            }
            if (!negative && value > quint64(std::numeric_limits<qint64>::max()))
                fail(foundationtexts::GetalTeGroot);
            v.type = ComponentValue::Integer;
            v.integer = negative ? qint64(0 - value) : qint64(value);
        }
        return v;
    }

    static void setNumber(ComponentValue &v, const NumberToken &n)
    {
        v.type = n.type;
        if (n.type == ComponentValue::Real) {
            v.real = n.real;
            v.realSuffix = n.realSuffix;
        } else {
            v.integer = n.integer;
        }
    }

    // Adjacent quoted pieces and #codes form one string token; its characters are checked
    // and appended to m_chars. surrogate: set when a #code gave half a surrogate pair.
    void scanStringToken(bool &surrogate)
    {
        skipBlanks();
        bool any = false;
        for (;;) {
            const unsigned char c = peek();
            if (c == '\'') {
                ++m_p;
                for (;;) {
                    if (atEnd())
                        fail(foundationtexts::TekstNietAfgesloten);
                    const unsigned char b = static_cast<unsigned char>(*m_p);
                    if (b == '\r' || b == '\n' || b == 0)
                        fail(foundationtexts::TekstNietAfgesloten);
                    checkStringLength();
                    if (b == '\'') {
                        if (m_p + 1 < m_end && m_p[1] == '\'') {
                            m_chars.push_back(u'\'');
                            m_p += 2;
                            continue;
                        }
                        ++m_p;
                        break;
                    }
                    if (b >= 32 && b < 128) {
                        const char *runStart = m_p;
                        // A run is taken up to one character past the longest value at most.
                        const qsizetype room = ComponentMaxStringChars + 1 - qsizetype(m_chars.size());
                        const char *runLimit = m_end - m_p > room ? m_p + room : m_end;
                        while (m_p < runLimit && static_cast<unsigned char>(*m_p) >= 32 &&
                               static_cast<unsigned char>(*m_p) < 128 && *m_p != '\'')
                            ++m_p;
                        const size_t at = m_chars.size();
                        const size_t n = size_t(m_p - runStart);
                        m_chars.resize(at + n);
                        char16_t *out = m_chars.data() + at;
                        for (size_t i = 0; i < n; ++i)
                            out[i] = char16_t(static_cast<unsigned char>(runStart[i]));
                        continue;
                    }
                    // A raw byte of the system code page (tab, or above 127).
                    m_chars.push_back(byteToChar(b));
                    ++m_p;
                }
                any = true;
            } else if (c == '#') {
                ++m_p;
                quint32 code = 0;
                int digits = 0;
                if (peek() == '$') {
                    ++m_p;
                    while (!atEnd() && hexValue(peek()) >= 0 && code <= 0xFFFF) {
                        code = code * 16 + quint32(hexValue(peek()));
                        ++m_p;
                        ++digits;
                    }
                } else {
                    while (isDigit(peek()) && code <= 0xFFFF) {
                        code = code * 10 + quint32(peek() - '0');
                        ++m_p;
                        ++digits;
                    }
                }
                if (digits == 0 || code > 0xFFFF)
                    fail(foundationtexts::OngeldigeTekencode);
                m_chars.push_back(char16_t(code));
                checkStringLength();
                surrogate = surrogate || QChar::isSurrogate(code);
                any = true;
            } else {
                break;
            }
        }
        if (!any)
            fail(foundationtexts::TekstVerwacht);
    }

    // A text value longer than any file of the program holds is refused (ComponentMaxStringChars).
    void checkStringLength()
    {
        if (qsizetype(m_chars.size()) > ComponentMaxStringChars)
            fail(foundationtexts::TekstTeLang.arg(ComponentMaxStringChars));
    }

    static bool plainByte(char b) { return static_cast<unsigned char>(b) >= 32 && static_cast<unsigned char>(b) < 128 && b != '\''; }

    // A string is made at its exact length: its characters are gathered in m_chars first
    // (no string grows piece by piece, and none keeps room it does not use). One quoted piece
    // of plain ASCII without doubled quotes, the most common, is made from its bytes at once.
    void parseString(QString &out)
    {
        const char *start = m_p;
        const int line = m_line;
        if (start < m_end && *start == '\'') {
            const char *q = start + 1;
            // Past the longest value the piece is left to the checked read below.
            const char *limit = m_end - q > ComponentMaxStringChars ? q + ComponentMaxStringChars : m_end;
            while (q < limit && plainByte(*q))
                ++q;
            if (q + 1 < m_end && *q == '\'' && q[1] != '\'' && q[1] != '#') {
                m_p = q + 1;
                if (!tryChar('+')) {
                    out = q > start + 1 ? QString::fromLatin1(start + 1, q - start - 1) : QString();
                    return;
                }
                m_p = start;
                m_line = line;
            }
        }
        bool surrogate = false;
        m_chars.clear();
        scanStringToken(surrogate);
        while (tryChar('+'))
            scanStringToken(surrogate);
        checkStringLength();
        if (m_chars.empty()) {
            out = QString();
            return;
        }
        out = QString(reinterpret_cast<const QChar *>(m_chars.data()), qsizetype(m_chars.size()));
        if (surrogate)
            replaceLoneSurrogates(out);
    }

    void parseBinary(QByteArray &out)
    {
        // After "{": hex digit pairs, blanks and line breaks free, up to "}". A run of digits
        // ends at the "}" at the latest.
        const char *close = static_cast<const char *>(std::memchr(m_p, '}', size_t(m_end - m_p)));
        const char *limit = close ? close : m_end;
        int high = -1;
        for (;;) {
            if (atEnd())
                fail(foundationtexts::TekenVerwacht.arg(QLatin1Char('}')));
            const unsigned char c = peek();
            if (c == '}') {
                ++m_p;
                break;
            }
            if (c == '\n') {
                ++m_line;
                ++m_p;
                continue;
            }
            if (c <= ' ' && c != 0) {
                ++m_p;
                continue;
            }
            if (high < 0) {
                // The whole pairs of a run of digits at once, in one pass: a feed's analyses are
                // a thousand digits and more.
                const qsizetype at = out.size();
                out.resize(at + (limit - m_p) / 2);
                char *d = out.data() + at;
                const char *p = m_p;
                for (; limit - p >= 2; p += 2) {
                    const int highDigit = hexValue(static_cast<unsigned char>(p[0]));
                    const int lowDigit = hexValue(static_cast<unsigned char>(p[1]));
                    if ((highDigit | lowDigit) < 0)
                        break;
                    *d++ = char(highDigit << 4 | lowDigit);
                }
                out.resize(d - out.constData());
                if (p > m_p) {
                    m_p = p;
                    continue;
                }
            }
            const int h = hexValue(c);
            if (h < 0)
                fail(foundationtexts::OngeldigeBinaireWaarde);
            ++m_p;
            if (high < 0) {
                high = h;
            } else {
                out += char((high << 4) | h);
                high = -1;
            }
        }
        if (high >= 0)
            fail(foundationtexts::OngeldigeBinaireWaarde);
    }

    // The value of a block's property: numbers, identifiers and strings without a built
    // value; lists, sets, collections and binary data built in full.
    void parseTopValue(ParsedValue &v, int depth)
    {
        if (depth > kMaxDepth)
            fail(foundationtexts::WaardenTeDiep);
        skipBlanks();
        v.line = m_line;
        if (atEnd())
            fail(foundationtexts::EigenschapswaardeVerwacht);
        const unsigned char c = peek();
        NumberToken n;
        if (c == '-') {
            ++m_p;
            n = parseNumber(true);
        } else if (isDigit(c) || c == '$') {
            n = parseNumber(false);
        } else if (c == '\'' || c == '#') {
            v.type = ComponentValue::String;
            v.string = QString();
            parseString(v.string);
            return;
        } else if (isIdentStart(c)) {
            v.type = ComponentValue::Identifier;
            v.identifier = identifier();
            return;
        } else {
            v.full = ComponentValue();
            parseValue(v.full, depth);
            v.type = v.full.type;
            return;
        }
        v.type = n.type;
        v.integer = n.integer;
        v.real = n.real;
        v.realSuffix = n.realSuffix;
    }

    void parseValue(ComponentValue &v, int depth)
    {
        if (depth > kMaxDepth)
            fail(foundationtexts::WaardenTeDiep);
        skipBlanks();
        v.line = m_line;
        if (atEnd())
            fail(foundationtexts::EigenschapswaardeVerwacht);
        const unsigned char c = peek();
        if (c == '-') {
            ++m_p;
            setNumber(v, parseNumber(true));
        } else if (isDigit(c) || c == '$') {
            setNumber(v, parseNumber(false));
        } else if (c == '\'' || c == '#') {
            v.type = ComponentValue::String;
            parseString(v.string);
        } else if (isIdentStart(c)) {
            v.type = ComponentValue::Identifier;
            v.string = QString::fromLatin1(identifier());
        } else if (c == '(') {
            ++m_p;
            v.type = ComponentValue::List;
            while (!tryChar(')')) {
                if (atEnd())
                    fail(foundationtexts::TekenVerwacht.arg(QLatin1Char(')')));
                std::vector<ComponentValue> &items = v.list();
                items.emplace_back();
                parseValue(items.back(), depth + 1);
            }
        } else if (c == '[') {
            ++m_p;
            v.type = ComponentValue::Set;
            if (!tryChar(']')) {
                for (;;) {
                    ComponentValue member;
                    member.type = ComponentValue::Identifier;
                    member.line = m_line;
                    member.string = QString::fromLatin1(expectIdentifier());
                    v.list().push_back(std::move(member));
                    if (tryChar(']'))
                        break;
                    expectChar(',');
                }
            }
        } else if (c == '<') {
            ++m_p;
            v.type = ComponentValue::Collection;
            while (!tryChar('>')) {
                if (!tryWord("item"))
                    fail(foundationtexts::TekenVerwacht.arg(QStringLiteral("item")));
                ComponentItem item;
                if (tryChar('[')) {
                    const NumberToken order = parseNumber(false);
                    if (order.type != ComponentValue::Integer || order.integer < 0 || order.integer > INT_MAX)
                        fail(foundationtexts::OngeldigeItemindex);
                    item.order = int(order.integer);
                    expectChar(']');
                }
                for (;;) {
                    skipBlanks();
                    if (atEnd())
                        fail(foundationtexts::TekenVerwacht.arg(QStringLiteral("end")));
                    if (tryWord("end"))
                        break;
                    ComponentProperty prop;
                    parseItemProperty(prop, depth + 1);
                    item.properties.push_back(std::move(prop));
                }
                v.items().push_back(std::move(item));
            }
        } else if (c == '{') {
            ++m_p;
            v.type = ComponentValue::Binary;
            parseBinary(v.bytes());
        } else {
            fail(foundationtexts::OngeldigeEigenschapswaarde);
        }
    }
};

// The byte strings a parse tree repeats (property names, class names, keywords and
// identifiers such as True or an enumeration's members), each kept once: the tree shares
// them instead of allocating one per block and property. A lookup allocates nothing.
class SharedWords {
public:
    QByteArray word(QByteArrayView text)
    {
        const QByteArray key = QByteArray::fromRawData(text.data(), text.size());
        const auto it = m_words.constFind(key);
        if (it != m_words.cend())
            return *it;
        const QByteArray kept = text.toByteArray();
        m_words.insert(kept, kept);
        return kept;
    }

    // The keyword in lower case, as the tree keeps it.
    QByteArray lowerWord(QByteArrayView text)
    {
        const auto it = m_lower.constFind(QByteArray::fromRawData(text.data(), text.size()));
        if (it != m_lower.cend())
            return *it;
        const QByteArray kept = text.toByteArray();
        m_lower.insert(kept, kept.toLower());
        return m_lower.value(kept);
    }

    // An identifier as the text the tree keeps it in.
    QString text(QByteArrayView identifier)
    {
        const auto it = m_texts.constFind(QByteArray::fromRawData(identifier.data(), identifier.size()));
        if (it != m_texts.cend())
            return *it;
        const QString kept = QString::fromLatin1(identifier);
        m_texts.insert(identifier.toByteArray(), kept);
        return kept;
    }

private:
    QHash<QByteArray, QByteArray> m_words;
    QHash<QByteArray, QByteArray> m_lower;
    QHash<QByteArray, QString> m_texts;
};

// Whether a text of Latin-1 characters is the bytes.
inline bool sameLatin1(const QString &a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    const char16_t *c = reinterpret_cast<const char16_t *>(a.constData());
    for (qsizetype i = 0; i < b.size(); ++i)
        if (c[i] != char16_t(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The names compared are short: a loop is quicker than a call.
inline bool sameBytes(const QByteArray &a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    const char *x = a.constData();
    const char *y = b.data();
    for (qsizetype i = 0; i < b.size(); ++i)
        if (x[i] != y[i])
            return false;
    return true;
}

// Builds the parse tree.
class TreeSink {
public:
    ComponentBlock root;

    void beginBlock(QByteArrayView keyword, QByteArrayView name, QByteArrayView className, int line)
    {
        ComponentBlock *block = &root;
        const ComponentBlock *model = nullptr;
        if (!m_open.empty()) {
            ComponentBlock *parent = m_open.back().block;
            // Sibling blocks are mostly of one class, so the last block's property count
            // is a good first capacity.
            if (parent->children.empty())
                m_propertyHint = qMin<size_t>(parent->properties.size(), 256);
            parent->children.emplace_back();
            block = &parent->children.back();
            if (parent->children.size() > 1)
                model = block - 1;
        }
        block->keyword = model && model->keyword.size() == keyword.size() &&
                                 qstrnicmp(model->keyword.constData(), keyword.data(), size_t(keyword.size())) == 0
                             ? model->keyword
                             : m_words.lowerWord(keyword);
        block->name = QString::fromLatin1(name);
        const bool sameClass = model && sameBytes(model->className, className);
        block->className = sameClass ? model->className : m_words.word(className);
        block->line = line;
        block->properties.reserve(m_propertyHint);
        const QMetaObject *metaObject = nullptr;
        if (sameClass)
            metaObject = m_open.back().childMetaObject;
        else if (!block->className.isEmpty())
            metaObject = ComponentRegistry::find(block->className);
        if (!m_open.empty())
            m_open.back().childMetaObject = metaObject;
        m_open.push_back({block, model, metaObject, nullptr});
    }

    void property(QByteArrayView name, int line, ParsedValue &value)
    {
        const Open &open = m_open.back();
        const size_t index = open.block->properties.size();
        // The block before, mostly of the same class, mostly has the same property here.
        const ComponentProperty *same =
            open.model && index < open.model->properties.size() ? &open.model->properties[index] : nullptr;
        QByteArray shared = same && sameBytes(same->name, name) ? same->name : propertyName(open.metaObject, name);
        ComponentProperty &prop = open.block->properties.emplace_back();
        prop.name.swap(shared);
        prop.line = line;
        ComponentValue &v = prop.value;
        v.type = value.type;
        v.line = value.line;
        switch (value.type) {
        case ComponentValue::Integer: v.integer = value.integer; break;
        case ComponentValue::Real:
            v.real = value.real;
            v.realSuffix = value.realSuffix;
            break;
        case ComponentValue::String: v.string = std::move(value.string); break;
        case ComponentValue::Identifier:
            if (same && same->value.type == ComponentValue::Identifier &&
                sameLatin1(same->value.string, value.identifier))
                v.string = same->value.string;
            else if (sameLatin1(kTrue, value.identifier))
                v.string = kTrue;
            else if (sameLatin1(kFalse, value.identifier))
                v.string = kFalse;
            else
                v.string = m_words.text(value.identifier);
            break;
        default: v = value.take();
        }
    }

    void endBlock()
    {
        m_propertyHint = qMin<size_t>(m_open.back().block->properties.size(), 256);
        m_open.pop_back();
    }

private:
    // A block not yet ended, and the sibling block before it (its model), if any. A
    // parent's list of children grows only after the child before was ended, so the
    // pointers stay valid.
    // Also the registered class of the block and of its last child block, if any.
    struct Open {
        ComponentBlock *block;
        const ComponentBlock *model;
        const QMetaObject *metaObject;
        const QMetaObject *childMetaObject;
    };

    // The words the tree holds most are kept in the program's own static data (a moc'ed
    // property name, True, False): copying and freeing them touches no counter.
    static inline const QString kTrue = QStringLiteral("True");
    static inline const QString kFalse = QStringLiteral("False");

    // A property name: the class's own published name where it has one.
    QByteArray propertyName(const QMetaObject *metaObject, QByteArrayView name)
    {
        if (metaObject && name.size() < 128 && !name.contains('.')) {
            char text[128];
            std::memcpy(text, name.data(), size_t(name.size()));
            text[name.size()] = 0;
            const int index = metaObject->indexOfProperty(text);
            if (index >= 0) {
                const char *published = metaObject->property(index).name();
                if (qstrlen(published) == size_t(name.size()))
                    return QByteArray::fromRawData(published, name.size());
            }
        }
        return m_words.word(name);
    }

    std::vector<Open> m_open;
    size_t m_propertyHint = 0;
    SharedWords m_words;
};

}  // namespace

Result<ComponentBlock> ParseComponentText(const QByteArray &text, const QString &sourceName)
{
    // A tree takes two to four times its text's bytes: a property line of 30 to 50 bytes is
    // 80 bytes of tree, and a string's characters take two bytes each besides.
    FaultInHeap(size_t(text.size()) * 5 / 2);
    TreeSink sink;
    try {
        Parser<TreeSink>(text, sourceName, sink).parseFile();
    } catch (const ComponentTextError &e) {
        return Fail(e.message());
    }
    return std::move(sink.root);
}

// ---------------------------------------------------------------------------------------
// Filer

// A reading filer keeps the readers alone and a writing filer the writers alone: every
// object read declares its properties, and a start reads tens of thousands of objects.
void ComponentFiler::defineProperty(const QByteArray &name, ValueReader reader, ValueWriter writer, bool hasData)
{
    if (isReading())
        m_entries.push_back(Entry{name, std::move(reader), ValueWriter(), hasData});
    else
        m_entries.push_back(Entry{name, ValueReader(), std::move(writer), hasData});
}

void ComponentFiler::defineBinaryProperty(const QByteArray &name, std::function<void(const QByteArray &)> reader,
                                          std::function<QByteArray()> writer, bool hasData)
{
    if (isReading())
        defineProperty(
            name,
            [reader = std::move(reader)](const ComponentValue &v) {
                if (v.type != ComponentValue::Binary)
                    throw PropertyValueError(invalidValue());
                if (reader)
                    reader(v.bytes());
            },
            ValueWriter(), hasData);
    else
        defineProperty(
            name, ValueReader(),
            [writer = std::move(writer)]() { return ComponentValue::fromBinary(writer ? writer() : QByteArray()); },
            hasData);
}

void ComponentFiler::defineStringListProperty(const QByteArray &name, std::function<void(const QStringList &)> reader,
                                              std::function<QStringList()> writer, bool hasData)
{
    if (isReading())
        defineProperty(
            name,
            [reader = std::move(reader)](const ComponentValue &v) {
                const QStringList list = v.toStringList();
                if (reader)
                    reader(list);
            },
            ValueWriter(), hasData);
    else
        defineProperty(
            name, ValueReader(),
            [writer = std::move(writer)]() {
                return ComponentValue::fromStringList(writer ? writer() : QStringList());
            },
            hasData);
}

const ComponentFiler::Entry *ComponentFiler::find(const QByteArray &name) const
{
    for (const Entry &e : m_entries)
        if (e.name == name)
            return &e;
    for (const Entry &e : m_entries)
        if (qstricmp(e.name.constData(), name.constData()) == 0)
            return &e;
    return nullptr;
}

// ---------------------------------------------------------------------------------------
// Streamed objects and the registry

StreamedObject::StreamedObject(QObject *parent) : QObject(parent) {}

StreamedObject::~StreamedObject() = default;

void StreamedObject::defineProperties(ComponentFiler &) {}

void StreamedObject::childLoaded(StreamedObject *) {}

void StreamedObject::loaded() {}

bool StreamedObject::isDefault(const QByteArray &) const { return false; }

namespace {

bool isSubObjectProperty(const QMetaProperty &p) { return p.metaType().flags().testFlag(QMetaType::PointerToQObject); }

}  // namespace

QList<StreamedObject *> StreamedObject::streamedChildren() const
{
    // Sub-objects published as properties are written as dotted properties, not as blocks.
    QList<QObject *> subObjects;
    const QMetaObject *mo = metaObject();
    for (int i = 0; i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        if (isSubObjectProperty(p))
            subObjects.append(p.read(this).value<QObject *>());
    }
    QList<StreamedObject *> out;
    for (QObject *child : children())
        if (auto *s = qobject_cast<StreamedObject *>(child); s && !subObjects.contains(child))
            out.append(s);
    return out;
}

QByteArray StreamedObject::componentClassName() const { return ComponentRegistry::componentClassName(*metaObject()); }

namespace {

struct RegistryEntry {
    const QMetaObject *metaObject;
    ComponentRegistry::Factory factory;
};

QHash<QByteArray, RegistryEntry> &registry()
{
    static QHash<QByteArray, RegistryEntry> classes;
    return classes;
}

const RegistryEntry *findEntry(const QByteArray &className)
{
    const auto &classes = registry();
    auto it = classes.constFind(className);
    if (it != classes.constEnd())
        return &it.value();
    for (auto i = classes.constBegin(); i != classes.constEnd(); ++i)
        if (qstricmp(i.key().constData(), className.constData()) == 0)
            return &i.value();
    return nullptr;
}

}  // namespace

QByteArray ComponentRegistry::componentClassName(const QMetaObject &metaObject)
{
    for (int i = metaObject.classInfoOffset(); i < metaObject.classInfoCount(); ++i)
        if (qstrcmp(metaObject.classInfo(i).name(), "ComponentClass") == 0)
            return QByteArray(metaObject.classInfo(i).value());
    QByteArray name(metaObject.className());
    const int colon = name.lastIndexOf(':');
    return colon >= 0 ? name.mid(colon + 1) : name;
}

void ComponentRegistry::registerClass(const QMetaObject &metaObject, Factory factory)
{
    registry().insert(componentClassName(metaObject), RegistryEntry{&metaObject, std::move(factory)});
}

const QMetaObject *ComponentRegistry::find(const QByteArray &className)
{
    const RegistryEntry *e = findEntry(className);
    return e ? e->metaObject : nullptr;
}

StreamedObject *ComponentRegistry::create(const QByteArray &className, QObject *parent)
{
    const RegistryEntry *e = findEntry(className);
    return e && e->factory ? e->factory(parent) : nullptr;
}

// ---------------------------------------------------------------------------------------
// Writer

namespace {

QByteArray enumText(const QMetaEnum &e, int value)
{
    if (e.isFlag()) {
        QByteArray out = "[";
        bool first = true;
        for (int k = 0; k < e.keyCount(); ++k) {
            const int kv = e.value(k);
            // Single members only; keys that name a combination are left to their members.
            if (kv == 0 || (kv & (kv - 1)) != 0 || (value & kv) != kv)
                continue;
            if (!first)
                out += ", ";
            first = false;
            out += e.key(k);
        }
        out += ']';
        return out;
    }
    const char *key = e.valueToKey(value);
    return key ? QByteArray(key) : QByteArray::number(value);
}

bool isIdentifierName(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        if (c >= 128 ||
            !(i == 0 ? isIdentStart(static_cast<unsigned char>(c)) : isIdentChar(static_cast<unsigned char>(c))))
            return false;
    }
    return true;
}

// What kind of value a property holds, for the writer and the reader alike.
enum class ValueKind { Skip, SubObject, Enum, Bool, Signed, Unsigned, Real, Date, DateTime, String, StringList, Bytes };

ValueKind valueKind(const QMetaProperty &p)
{
    if (isSubObjectProperty(p))
        return ValueKind::SubObject;
    if (p.isEnumType())
        return ValueKind::Enum;
    switch (p.metaType().id()) {
    case QMetaType::Bool: return ValueKind::Bool;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::SChar: return ValueKind::Signed;
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar: return ValueKind::Unsigned;
    case QMetaType::Double:
    case QMetaType::Float: return ValueKind::Real;
    case QMetaType::QDate: return ValueKind::Date;
    case QMetaType::QDateTime: return ValueKind::DateTime;
    case QMetaType::QString: return ValueKind::String;
    case QMetaType::QStringList: return ValueKind::StringList;
    case QMetaType::QByteArray: return ValueKind::Bytes;
    default: return ValueKind::Skip;  // types the form has no value for are not stored
    }
}

// How the writer treats each property of a class, worked out once per class.
struct WriteStep {
    ValueKind kind = ValueKind::Skip;
    QMetaProperty property;
    QByteArray name;
    bool hasDefault = false;
    QByteArray defaultText;  // Q_CLASSINFO("Default:Name", ...)
};

ValueKind writeKind(const QMetaProperty &p)
{
    if (!p.isStored() || !p.isReadable())
        return ValueKind::Skip;
    const ValueKind kind = valueKind(p);
    return kind == ValueKind::SubObject || p.isWritable() ? kind : ValueKind::Skip;
}

const std::vector<WriteStep> &writePlan(const QMetaObject *mo)
{
    thread_local QHash<const QMetaObject *, std::vector<WriteStep>> cache;
    auto it = cache.find(mo);
    if (it != cache.end())
        return it.value();
    std::vector<WriteStep> plan;
    for (int i = 0; i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        if (i == 0 && qstrcmp(p.name(), "objectName") == 0)
            continue;
        WriteStep step;
        step.kind = writeKind(p);
        if (step.kind == ValueKind::Skip)
            continue;
        step.property = p;
        step.name = QByteArray(p.name());
        const int info = mo->indexOfClassInfo(QByteArray("Default:" + step.name).constData());
        if (info >= 0) {
            step.hasDefault = true;
            step.defaultText = QByteArray(mo->classInfo(info).value());
        }
        plan.push_back(std::move(step));
    }
    return cache.insert(mo, std::move(plan)).value();
}

// Text written to a file goes out in pieces of about this size, after whole objects.
constexpr qsizetype kWrittenPieceBytes = 64 * 1024;

class Writer {
public:
    QByteArray out;
    // When set, the text goes out in pieces through it and only the last one stays in out.
    const SavePieceWriter *pieces = nullptr;
    // The size from which the text written so far goes out as a piece.
    qsizetype pieceBytes = kWrittenPieceBytes;

    void writeObject(const StreamedObject &object, int indent)
    {
        const QString name = object.objectName();
        appendHeader(out, "object", isIdentifierName(name) ? name : QString(), object.componentClassName(), indent);
        writeProperties(object, QByteArray(), indent + 2, 0);
        for (StreamedObject *child : object.streamedChildren())
            writeObject(*child, indent + 2);
        appendIndent(out, indent);
        out += "end";
        out += kCrLf;
        if (pieces && out.size() >= pieceBytes) {
            (*pieces)(out);   // a failed write shows in the save's result
            out.truncate(0);  // keeps the buffer for the next piece
        }
    }

private:
    // The values a new object of the class holds, by write step; nullptr when the class
    // cannot be made. Made once per class and write. A class whose files are written before
    // any was read may not be registered yet: its invokable constructor makes the object then,
    // so what is written does not depend on what the program happened to read first.
    const std::vector<QVariant> *freshValues(const QMetaObject *mo)
    {
        auto it = m_fresh.find(mo);
        if (it == m_fresh.end()) {
            std::vector<QVariant> values;
            std::unique_ptr<StreamedObject> fresh(
                ComponentRegistry::create(ComponentRegistry::componentClassName(*mo), nullptr));
            if (!fresh)
                fresh.reset(qobject_cast<StreamedObject *>(mo->newInstance(Q_ARG(QObject *, nullptr))));
            if (fresh && fresh->metaObject() == mo)
                for (const WriteStep &step : writePlan(mo))
                    values.push_back(step.kind == ValueKind::SubObject ? QVariant() : step.property.read(fresh.get()));
            it = m_fresh.insert(mo, std::move(values));
        }
        return it->empty() ? nullptr : &it.value();
    }

    // True when a new object of the class holds another value than v at that step: a value
    // the form would leave out is then written, or it would come back as the new object's.
    bool differsFromFresh(const StreamedObject &object, size_t stepIndex, const QVariant &v)
    {
        const std::vector<QVariant> *fresh = freshValues(object.metaObject());
        return fresh && stepIndex < fresh->size() && (*fresh)[stepIndex] != v;
    }

    void writeProperties(const StreamedObject &object, const QByteArray &prefix, int indent, int depth)
    {
        const std::vector<WriteStep> &plan = writePlan(object.metaObject());
        for (size_t index = 0; index < plan.size(); ++index) {
            const WriteStep &step = plan[index];
            if (step.kind == ValueKind::SubObject) {
                auto *sub = qobject_cast<StreamedObject *>(step.property.read(&object).value<QObject *>());
                if (sub && sub != &object && depth < kMaxSubObjectDepth)
                    writeProperties(*sub, prefix + step.name + '.', indent, depth + 1);
                continue;
            }
            if (object.isDefault(step.name))
                continue;
            writeProperty(object, step, index, prefix, indent);
        }
        ComponentFiler filer(ComponentFiler::Writing);
        const_cast<StreamedObject &>(object).defineProperties(filer);
        for (const ComponentFiler::Entry &e : filer.entries())
            if (e.hasData && e.writer)
                appendProperty(out, prefix + e.name, e.writer(), indent);
    }

    void startLine(const QByteArray &prefix, const WriteStep &step, int indent)
    {
        appendIndent(out, indent);
        out += prefix;
        out += step.name;
        out += " = ";
    }

    // An ordinal or real value already in its written form, unless it is the declared default.
    void writeText(const QByteArray &prefix, const WriteStep &step, const QByteArray &text, int indent)
    {
        if (step.hasDefault && step.defaultText == text)
            return;
        startLine(prefix, step, indent);
        out += text;
        out += kCrLf;
    }

    void writeProperty(const StreamedObject &object, const WriteStep &step, size_t index, const QByteArray &prefix,
                       int indent)
    {
        const QVariant v = step.property.read(&object);
        switch (step.kind) {
        case ValueKind::Enum: {
            QVariant iv = v;
            if (iv.convert(QMetaType::fromType<int>()))
                writeText(prefix, step, enumText(step.property.enumerator(), iv.toInt()), indent);
            return;
        }
        case ValueKind::Bool:
            writeText(prefix, step, v.toBool() ? QByteArrayLiteral("True") : QByteArrayLiteral("False"), indent);
            return;
        case ValueKind::Signed: writeText(prefix, step, QByteArray::number(v.toLongLong()), indent); return;
        case ValueKind::Unsigned:
            // 64-bit values above the signed range go as their two's complement, which the
            // reader takes back for unsigned 64-bit properties.
            writeText(prefix, step, QByteArray::number(qint64(v.toULongLong())), indent);
            return;
        case ValueKind::Real:
        case ValueKind::Date:
        case ValueKind::DateTime: {
            const double d = step.kind == ValueKind::Real   ? v.toDouble()
                             : step.kind == ValueKind::Date ? DateToDelphi(v.toDate())
                                                            : DateTimeToDelphi(v.toDateTime());
            if (!std::isfinite(d))
                return;
            // A date that is not set and 30/12/1899 share the value 0: dates keep the old rule.
            if (d == 0 && (step.kind != ValueKind::Real || !differsFromFresh(object, index, v)))
                return;
            writeText(prefix, step, FormatComponentReal(d), indent);
            return;
        }
        case ValueKind::String: {
            const QString s = v.toString();
            if ((s.isEmpty() && !differsFromFresh(object, index, v)) ||
                (step.hasDefault && QString::fromUtf8(step.defaultText) == s))
                return;
            startLine(prefix, step, indent);
            appendString(out, s, indent);
            out += kCrLf;
            return;
        }
        case ValueKind::StringList: {
            const QStringList list = v.toStringList();
            if (list.isEmpty())
                return;
            appendIndent(out, indent);
            out += prefix;
            out += step.name;
            out += ".Strings = ";
            appendValue(out, ComponentValue::fromStringList(list), indent);
            out += kCrLf;
            return;
        }
        case ValueKind::Bytes: {
            const QByteArray bytes = v.toByteArray();
            if (bytes.isEmpty())
                return;
            startLine(prefix, step, indent);
            appendBinary(out, bytes, indent);
            out += kCrLf;
            return;
        }
        case ValueKind::Skip:
        case ValueKind::SubObject: return;
        }
    }

    QHash<const QMetaObject *, std::vector<QVariant>> m_fresh;
};

}  // namespace

QByteArray WriteComponentToText(const StreamedObject &object)
{
    Writer w;
    w.out.reserve(4096);
    w.writeObject(object, 0);
    return w.out;
}

// ---------------------------------------------------------------------------------------
// Reader

namespace {

// How the reader treats a property of a class, worked out once per class.
struct ReadStep {
    QMetaProperty property;
    QByteArray name;
    ValueKind kind = ValueKind::Skip;
    int typeId = 0;
    bool isObjectName = false;
    bool isFlag = false;
    bool shadowed = false;  // a later property (of a subclass) has the same name
    bool direct = false;    // a writable double, int, bool or QString: set without a QVariant
    std::vector<std::pair<QByteArray, int>> enumKeys;  // the enumeration's keys in order
};

// The properties of a class by name, so that a file of many objects does not search the
// meta object property by property. Files list the properties in declaration order, so
// the search starts after the property found last.
struct ClassIndex {
    std::vector<ReadStep> steps;
    QHash<QByteArray, int> byName;

    const ReadStep *find(QByteArrayView name, int *hint) const
    {
        const int count = int(steps.size());
        for (int i = *hint, tried = 0; i < count && tried < 8; ++i, ++tried) {
            if (!steps[size_t(i)].shadowed && steps[size_t(i)].name == name) {
                *hint = i + 1;
                return &steps[size_t(i)];
            }
        }
        auto found = byName.constFind(QByteArray::fromRawData(name.data(), name.size()));
        if (found != byName.constEnd()) {
            *hint = found.value() + 1;
            return &steps[size_t(found.value())];
        }
        for (const ReadStep &step : steps)
            if (!step.shadowed && sameText(name, step.name.constData()))
                return &step;
        return nullptr;
    }
};

const ClassIndex &classIndex(const QMetaObject *mo)
{
    thread_local QHash<const QMetaObject *, std::shared_ptr<const ClassIndex>> cache;
    auto it = cache.constFind(mo);
    if (it != cache.constEnd())
        return *it.value();
    auto index = std::make_shared<ClassIndex>();
    for (int i = 0; i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        ReadStep step;
        step.property = p;
        step.name = QByteArray(p.name());
        step.kind = valueKind(p);
        step.typeId = p.metaType().id();
        step.direct = p.isWritable() && (step.typeId == QMetaType::Double || step.typeId == QMetaType::Int ||
                                         step.typeId == QMetaType::Bool || step.typeId == QMetaType::QString);
        step.isObjectName = i == 0 && qstrcmp(p.name(), "objectName") == 0;
        if (step.kind == ValueKind::Enum) {
            const QMetaEnum e = p.enumerator();
            step.isFlag = e.isFlag();
            for (int k = 0; k < e.keyCount(); ++k)
                step.enumKeys.emplace_back(QByteArray(e.key(k)), e.value(k));
        }
        auto earlier = index->byName.constFind(step.name);
        if (earlier != index->byName.constEnd())
            index->steps[size_t(earlier.value())].shadowed = true;
        index->byName.insert(step.name, int(index->steps.size()));
        index->steps.push_back(std::move(step));
    }
    return *cache.insert(mo, std::move(index)).value();
}

// An enumeration member by its key: exact first, then ignoring case.
int enumValue(const ReadStep &step, QByteArrayView key, bool *ok)
{
    for (const auto &k : step.enumKeys)
        if (k.first == key) {
            *ok = true;
            return k.second;
        }
    for (const auto &k : step.enumKeys)
        if (sameText(key, k.first.constData())) {
            *ok = true;
            return k.second;
        }
    *ok = false;
    return 0;
}

const ComponentFiler::Entry *findEntry(const ComponentFiler &filer, QByteArrayView name)
{
    for (const ComponentFiler::Entry &e : filer.entries())
        if (e.name == name)
            return &e;
    for (const ComponentFiler::Entry &e : filer.entries())
        if (sameText(name, e.name.constData()))
            return &e;
    return nullptr;
}

QString checkedClassError(const StreamedObject &into, QByteArrayView className)
{
    for (const QMetaObject *mo = into.metaObject(); mo && mo != &StreamedObject::staticMetaObject;
         mo = mo->superClass())
        if (sameText(className, ComponentRegistry::componentClassName(*mo).constData()))
            return QString();
    return foundationtexts::LeesfoutKlasse.arg(QString::fromLatin1(into.componentClassName()),
                                               QString::fromLatin1(className));
}

// Reads the parsed text straight into objects. The first failure of the reading (an
// unknown class, a property that does not exist or cannot take its value, a callback
// that throws) ends the reading but not the parsing: an error of the text itself found
// later in the file is reported before it, and the objects keep what was read.
class ObjectSink {
public:
    // Reads into an existing object, or (into == nullptr) creates the object the text names.
    ObjectSink(StreamedObject *into, const QString &source) : m_into(into), m_source(source) {}

    std::unique_ptr<StreamedObject> created;

    void finish()
    {
        if (m_error)
            std::rethrow_exception(m_error);
    }

    void beginBlock(QByteArrayView, QByteArrayView name, QByteArrayView className, int line)
    {
        if (m_error)
            return;
        try {
            StreamedObject *object = nullptr;
            if (m_stack.empty()) {
                if (m_into) {
                    const QString error = checkedClassError(*m_into, className);
                    if (!error.isEmpty())
                        throw ComponentTextError(ComponentTextError::ReadError, error, m_source, line);
                    object = m_into;
                } else {
                    created.reset(ComponentRegistry::create(className.toByteArray(), nullptr));
                    if (!created)
                        classNotFound(className, line);
                    object = created.get();
                }
            } else {
                StreamedObject *parent = m_stack.back().object;
                object = ComponentRegistry::create(className.toByteArray(), parent);
                if (!object)
                    classNotFound(className, line);
                if (object->parent() != parent)
                    object->setParent(parent);
            }
            if (!name.isEmpty())
                object->setObjectName(QString::fromLatin1(name));
            m_stack.emplace_back();
            Frame &frame = m_stack.back();
            frame.object = object;
            frame.index = &classIndex(object->metaObject());
            frame.defined.of(*object);  // every block declares its own properties before its first line
        } catch (...) {
            m_error = std::current_exception();
        }
    }

    void property(QByteArrayView name, int line, ParsedValue &value)
    {
        if (m_error)
            return;
        Frame &frame = m_stack.back();
        try {
            if (!applyPath(*frame.object, frame.index, &frame.hint, name, value, frame.defined, 0))
                readError(*frame.object, name, line,
                          foundationtexts::EigenschapBestaatNiet.arg(QString::fromLatin1(name)));
        } catch (const ComponentTextError &) {
            m_error = std::current_exception();
        } catch (const std::exception &e) {
            try {
                readError(*frame.object, name, line, QString::fromUtf8(e.what()));
            } catch (...) {
                m_error = std::current_exception();
            }
        }
    }

    void endBlock()
    {
        if (m_error)
            return;
        StreamedObject *object = m_stack.back().object;
        m_stack.pop_back();
        try {
            object->loaded();
            if (!m_stack.empty())
                m_stack.back().object->childLoaded(object);
        } catch (...) {
            m_error = std::current_exception();
        }
    }

private:
    // The declared properties of the objects of one block (the object and its sub-objects).
    struct Defined {
        std::vector<std::pair<QObject *, std::unique_ptr<ComponentFiler>>> filers;
        const ComponentFiler &of(StreamedObject &object)
        {
            for (auto &f : filers)
                if (f.first == &object)
                    return *f.second;
            auto filer = std::make_unique<ComponentFiler>(ComponentFiler::Reading);
            object.defineProperties(*filer);
            filers.emplace_back(&object, std::move(filer));
            return *filers.back().second;
        }
    };

    struct Frame {
        StreamedObject *object = nullptr;
        const ClassIndex *index = nullptr;
        int hint = 0;
        Defined defined;
    };

    StreamedObject *m_into;
    QString m_source;
    std::vector<Frame> m_stack;
    std::exception_ptr m_error;

    [[noreturn]] void classNotFound(QByteArrayView className, int line) const
    {
        throw ComponentTextError(ComponentTextError::ClassNotFound,
                                 foundationtexts::KlasseNietGevonden.arg(QString::fromLatin1(className)), m_source,
                                 line);
    }

    [[noreturn]] void readError(const StreamedObject &root, QByteArrayView name, int line, const QString &reason) const
    {
        const QString objectName =
            root.objectName().isEmpty() ? QString::fromLatin1(root.componentClassName()) : root.objectName();
        throw ComponentTextError(ComponentTextError::ReadError,
                                 foundationtexts::LeesfoutEigenschap.arg(objectName, QString::fromLatin1(name), reason),
                                 m_source, line);
    }

    // False when the path names no property.
    bool applyPath(StreamedObject &object, const ClassIndex *index, int *hint, QByteArrayView path, ParsedValue &value,
                   Defined &defined, int depth)
    {
        // A property the class declares itself, under its full (possibly dotted) name.
        const ComponentFiler &filer = defined.of(object);
        if (!filer.entries().empty()) {
            if (const ComponentFiler::Entry *e = findEntry(filer, path)) {
                if (e->reader) {
                    if (value.isFull()) {
                        e->reader(value.full);
                    } else {
                        const ComponentValue v = value.take();
                        e->reader(v);
                    }
                }
                return true;
            }
        }
        const char *dotAt = static_cast<const char *>(std::memchr(path.data(), '.', size_t(path.size())));
        const qsizetype dot = dotAt ? dotAt - path.data() : -1;
        const QByteArrayView head = dot < 0 ? path : path.first(dot);
        int ownHint = 0;
        const ReadStep *step = (index ? index : &classIndex(object.metaObject()))->find(head, hint ? hint : &ownHint);
        if (!step || (step->isObjectName && dot >= 0))
            return false;
        if (dot < 0) {
            if (step->kind == ValueKind::SubObject) {
                // "nil" for a sub-object: nothing to do.
                if (value.type == ComponentValue::Identifier && sameText(value.identifier, "nil"))
                    return true;
                throw PropertyValueError(invalidValue());
            }
            writeProperty(object, *step, value);
            return true;
        }
        const QByteArrayView rest = path.sliced(dot + 1);
        if (step->kind == ValueKind::StringList && sameText(rest, "Strings")) {
            writeProperty(object, *step, value);
            return true;
        }
        if (step->kind == ValueKind::SubObject && depth < kMaxSubObjectDepth) {
            auto *sub = qobject_cast<StreamedObject *>(step->property.read(&object).value<QObject *>());
            if (sub && sub != &object)
                return applyPath(*sub, nullptr, nullptr, rest, value, defined, depth + 1);
        }
        return false;
    }

    // The property set through the class's own property call with a value of exactly the
    // property's type, as QMetaProperty::write does once it has made a QVariant of it.
    template <typename T>
    static void writeDirect(QObject &object, const ReadStep &step, T &&value)
    {
        int status = -1;
        int flags = 0;
        void *argv[] = {&value, nullptr, &status, &flags};
        QMetaObject::metacall(&object, QMetaObject::WriteProperty, step.property.propertyIndex(), argv);
    }

    // The common kinds without a QVariant in between; false when the value is for the
    // general path (which also gives the errors).
    static bool writeCommon(QObject &object, const ReadStep &step, ParsedValue &value)
    {
        double d = 0;
        switch (step.typeId) {
        case QMetaType::Double:
            if (step.kind != ValueKind::Real || !value.toReal(&d))
                return false;
            writeDirect(object, step, d);
            return true;
        case QMetaType::Int:
            if (step.kind != ValueKind::Signed || value.type != ComponentValue::Integer || value.integer < INT_MIN ||
                value.integer > INT_MAX)
                return false;
            writeDirect(object, step, int(value.integer));
            return true;
        case QMetaType::Bool:
            if (step.kind != ValueKind::Bool || value.type != ComponentValue::Identifier)
                return false;
            if (sameText(value.identifier, "True"))
                writeDirect(object, step, true);
            else if (sameText(value.identifier, "False"))
                writeDirect(object, step, false);
            else
                return false;
            return true;
        case QMetaType::QString:
            if (step.kind != ValueKind::String || value.type != ComponentValue::String)
                return false;
            writeDirect(object, step, std::move(value.string));
            return true;
        default: return false;
        }
    }

    static void writeProperty(QObject &object, const ReadStep &step, ParsedValue &value)
    {
        if (step.direct && writeCommon(object, step, value))
            return;
        const QMetaProperty &p = step.property;
        QVariant v;
        double d = 0;
        switch (step.kind) {
        case ValueKind::Enum: {
            int iv = 0;
            if (step.isFlag) {
                if (value.type != ComponentValue::Set)
                    throw PropertyValueError(invalidValue());
                for (const ComponentValue &member : value.full.list()) {
                    bool ok = false;
                    iv |= enumValue(step, member.identifier(), &ok);
                    if (!ok)
                        throw PropertyValueError(invalidValue());
                }
            } else if (value.type == ComponentValue::Identifier) {
                bool ok = false;
                iv = enumValue(step, value.identifier, &ok);
                if (!ok)
                    throw PropertyValueError(invalidValue());
            } else if (value.type == ComponentValue::Integer && value.integer >= INT_MIN && value.integer <= INT_MAX &&
                       p.enumerator().valueToKey(int(value.integer))) {
                // A member by its number (written so when the object held no member's value).
                iv = int(value.integer);
            } else {
                throw PropertyValueError(invalidValue());
            }
            v = QVariant(iv);
            break;
        }
        case ValueKind::Bool:
            if (value.type != ComponentValue::Identifier)
                throw PropertyValueError(invalidValue());
            if (sameText(value.identifier, "True"))
                v = QVariant(true);
            else if (sameText(value.identifier, "False"))
                v = QVariant(false);
            else
                throw PropertyValueError(invalidValue());
            break;
        case ValueKind::Signed:
        case ValueKind::Unsigned: v = integerVariant(step.typeId, value); break;
        case ValueKind::Real:
            if (!value.toReal(&d))
                throw PropertyValueError(invalidValue());
            if (step.typeId == QMetaType::Float) {
                if (std::fabs(d) > double(std::numeric_limits<float>::max()))
                    throw PropertyValueError(invalidValue());
                v = QVariant(float(d));
            } else {
                v = QVariant(d);
            }
            break;
        case ValueKind::Date:
            if (!value.toReal(&d))
                throw PropertyValueError(invalidValue());
            v = QVariant(DelphiToDate(d));
            break;
        case ValueKind::DateTime:
            if (!value.toReal(&d))
                throw PropertyValueError(invalidValue());
            v = QVariant(DelphiToDateTime(d));
            break;
        case ValueKind::String:
            if (value.type != ComponentValue::String)
                throw PropertyValueError(invalidValue());
            v = QVariant(std::move(value.string));
            break;
        case ValueKind::StringList:
            if (value.type != ComponentValue::List)
                throw PropertyValueError(invalidValue());
            v = QVariant(value.full.toStringList());
            break;
        case ValueKind::Bytes:
            if (value.type != ComponentValue::Binary)
                throw PropertyValueError(invalidValue());
            v = QVariant(std::move(value.full.bytes()));
            break;
        case ValueKind::Skip:
        case ValueKind::SubObject: throw PropertyValueError(invalidValue());
        }
        if (!p.isWritable() || !p.write(&object, std::move(v)))
            throw PropertyValueError(invalidValue());
    }

    static QVariant integerVariant(int typeId, const ParsedValue &value)
    {
        constexpr qint64 kMin = std::numeric_limits<qint64>::min();
        constexpr qint64 kMax = std::numeric_limits<qint64>::max();
        switch (typeId) {
        case QMetaType::Int: return QVariant(int(integerIn(value, INT_MIN, INT_MAX)));
        case QMetaType::Short: return QVariant(short(integerIn(value, SHRT_MIN, SHRT_MAX)));
        case QMetaType::SChar:
            return QVariant::fromValue(static_cast<signed char>(integerIn(value, SCHAR_MIN, SCHAR_MAX)));
        case QMetaType::UChar: return QVariant::fromValue(static_cast<uchar>(integerIn(value, 0, UCHAR_MAX)));
        case QMetaType::UShort: return QVariant(ushort(integerIn(value, 0, USHRT_MAX)));
        case QMetaType::UInt: return QVariant(uint(integerIn(value, 0, UINT_MAX)));
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            // Negative numbers are the two's complement the writer uses above the signed range.
            return QVariant(quint64(integerIn(value, kMin, kMax)));
        default: return QVariant(integerIn(value, kMin, kMax));
        }
    }

    static qint64 integerIn(const ParsedValue &value, qint64 low, qint64 high)
    {
        if (value.type != ComponentValue::Integer || value.integer < low || value.integer > high)
            throw PropertyValueError(invalidValue());
        return value.integer;
    }
};

}  // namespace

namespace {

// The reason of a read that found no memory for what it reads.
QString noMemoryMessage(const QString &sourceName)
{
    return ComponentTextError(ComponentTextError::ReadError, foundationtexts::GeenGeheugen, sourceName).message();
}

// Runs a read into an object and gives its failure as the reader's message.
template <class Read>
Outcome readObject(const QString &sourceName, Read &&read)
{
    try {
        read();
    } catch (const FilePieces::ReadFailure &failure) {
        return Fail(failure.message);
    } catch (const ComponentTextError &e) {
        return Fail(e.message());
    } catch (const std::bad_alloc &) {
        return Fail(noMemoryMessage(sourceName));
    } catch (const std::exception &e) {
        // a class's own loaded() or childLoaded() that failed
        return Fail(
            ComponentTextError(ComponentTextError::ReadError, QString::fromUtf8(e.what()), sourceName).message());
    }
    return {};
}

}  // namespace

Outcome ReadComponentFromText(StreamedObject &into, const QByteArray &text, const QString &sourceName, int firstLine)
{
    return readObject(sourceName, [&] {
        ObjectSink sink(&into, sourceName);
        Parser<ObjectSink>(text, sourceName, sink, firstLine).parseFile();
        sink.finish();
    });
}

Result<std::unique_ptr<StreamedObject>> ComponentFromText(const QByteArray &text, const QString &sourceName)
{
    try {
        ObjectSink sink(nullptr, sourceName);
        Parser<ObjectSink>(text, sourceName, sink).parseFile();
        sink.finish();
        return std::move(sink.created);
    } catch (const ComponentTextError &e) {
        return Fail(e.message());
    } catch (const std::bad_alloc &) {
        return Fail(noMemoryMessage(sourceName));
    } catch (const std::exception &e) {
        return Fail(
            ComponentTextError(ComponentTextError::ReadError, QString::fromUtf8(e.what()), sourceName).message());
    }
}

bool ReadFoundNoMemory(const Outcome &read)
{
    return !read && read.error().startsWith(foundationtexts::GeenGeheugen);
}

Outcome WriteComponentToFile(const StreamedObject &object, const QString &fileName)
{
    // written in pieces: a large list is never whole in memory, and its text takes no
    // fresh memory beyond one piece
    bool created = false;  // the file was made: a failure came while writing it
    const Outcome saved = SaveFileInPieces(
        fileName,
        [&object, &created](const SavePieceWriter &write) {
            created = true;
            Writer w;
            w.out.reserve(kWrittenPieceBytes + 4096);
            w.pieces = &write;
            w.writeObject(object, 0);
            write(w.out);
        },
        SaveKind::UserData);
    if (!saved && !created)
        return Fail(
            ComponentFileMessage(foundationtexts::KanBestandNietAanmaken.arg(fileName, saved.error()), fileName));
    if (!saved)
        return Fail(
            ComponentFileMessage(foundationtexts::KanBestandNietSchrijven.arg(fileName, saved.error()), fileName));
    return {};
}

namespace {

// The whole file into the bytes, in a buffer of the size the file system gives first (a file
// that grows meanwhile, or tells no size, is read on to its end): a large file is not read
// through a buffer that doubles, which would hold up to twice its size for a moment and then
// keep a third more than it needs. Unbuffered: the bytes go straight into the buffer.
Outcome readWholeFile(const QString &fileName, QByteArray &bytes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        bytes.clear();
        return Fail(
            ComponentFileMessage(foundationtexts::KanBestandNietOpenen.arg(fileName, file.errorString()), fileName));
    }
    const qsizetype size = qsizetype(std::max<qint64>(file.size(), 0));
    bytes.resize(size + 1);
    qsizetype done = 0;
    // Read a few megabytes at a time, its lines watched: a line past the longest a file holds
    // ends the read there.
    constexpr qsizetype ReadBytes = 4 * 1024 * 1024;
    ComponentLineWatch lines;
    for (;;) {
        if (done == bytes.size())
            bytes.resize(std::max<qsizetype>(4096, bytes.size() * 2));
        const qint64 got = file.read(bytes.data() + done, std::min(ReadBytes, bytes.size() - done));
        if (got < 0) {
            bytes.clear();
            return Fail(
                ComponentFileMessage(foundationtexts::KanBestandNietLezen.arg(fileName, file.errorString()), fileName));
        }
        if (got == 0)
            break;
        if (!lines.take(QByteArrayView(bytes.constData() + done, qsizetype(got)))) {
            bytes.clear();
            return Fail(lines.message(fileName));
        }
        done += qsizetype(got);
    }
    bytes.resize(done);
    return {};
}

}  // namespace

Result<QByteArray> ReadComponentFile(const QString &fileName)
{
    QByteArray bytes;
    if (const Outcome read = readWholeFile(fileName, bytes); !read)
        return Fail(read.error());
    return bytes;
}

namespace {

// The buffer ComponentFileBytes keeps between files; empty while one of them holds it.
QByteArray &keptFileBuffer()
{
    thread_local QByteArray kept;
    return kept;
}

// Files this large are not kept after their read: the buffer would hold their size for the
// rest of the run.
constexpr qsizetype KeptFileBufferLimit = 4 * 1024 * 1024;

}  // namespace

ComponentFileBytes::ComponentFileBytes(const QString &fileName) : m_bytes(std::move(keptFileBuffer()))
{
    keptFileBuffer() = QByteArray();
    m_outcome = readWholeFile(fileName, m_bytes);
}

ComponentFileBytes::~ComponentFileBytes()
{
    if (m_bytes.capacity() > KeptFileBufferLimit)
        return;
    if (keptFileBuffer().capacity() < m_bytes.capacity())
        keptFileBuffer() = std::move(m_bytes);
}

Outcome LoadComponentFromFile(StreamedObject &into, const QString &fileName)
{
    // Parsed as it is read, piece by piece: the file is never whole in memory. A read that
    // fails part way leaves the object with what was read before, as a fault in the text does.
    FilePieces pieces(fileName);
    if (!pieces.open())
        return Fail(pieces.error());
    return readObject(fileName, [&] {
        ObjectSink sink(&into, fileName);
        Parser<ObjectSink>(pieces, fileName, sink).parseFile();
        sink.finish();
    });
}

quint32 ContinueChecksum(quint32 hash, QByteArrayView bytes)
{
    for (char byte : bytes) {
        hash ^= quint8(byte);
        hash *= 16777619u;
    }
    return hash;
}

int ChecksumOfBytes(const QByteArray &bytes) { return int(ContinueChecksum(ChecksumStart, bytes)); }

quint32 ContinueChecksumWithText(quint32 hash, const StreamedObject &object, QByteArrayView dropProperty)
{
    // The object's own properties stand before its first child, so the line left out lies
    // in the first piece; pieces break only after a whole object.
    QByteArray marker;
    if (!dropProperty.isEmpty())
        marker = kCrLf + "  " + dropProperty.toByteArray() + " = ";
    bool dropped = marker.isEmpty();
    const SavePieceWriter take = [&](QByteArrayView piece) {
        if (!dropped) {
            const std::string_view text(piece.data(), size_t(piece.size()));
            const size_t at = text.find(std::string_view(marker.constData(), size_t(marker.size())));
            if (at != std::string_view::npos) {
                dropped = true;
                const size_t end = text.find("\r\n", at + size_t(marker.size()));
                if (end != std::string_view::npos) {
                    hash = ContinueChecksum(hash, piece.first(qsizetype(at)));
                    hash = ContinueChecksum(hash, piece.sliced(qsizetype(end)));
                    return true;
                }
            }
        }
        hash = ContinueChecksum(hash, piece);
        return true;
    };
    // Small pieces stay in the processor's cache between writing and hashing.
    constexpr qsizetype pieceBytes = 16 * 1024;
    Writer w;
    w.out.reserve(pieceBytes + 4096);
    w.pieces = &take;
    w.pieceBytes = pieceBytes;
    w.writeObject(object, 0);
    take(w.out);
    return hash;
}

}  // namespace havrion
