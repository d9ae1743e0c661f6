/*
 * Reads XML in one forward pass over the bytes that m_data, m_size and m_pos describe: a whole
 * array, or a window that more refills from a source. The read calls search for the next '<' and
 * hand the markup there to skipSpecial, parseStartTag or parseEndTag, while a stack of open names
 * checks the end tags. The first error stays and stops further reading, so callers use hasError to
 * tell an element's end from a failure. Names and raw values are views into those bytes and must
 * be used before the next read.
 */
#include "feeds_xml/xmlscanner.h"

#include <algorithm>
#include <cstring>

#include "feeds_xml/feedxmltexts.h"
#include "platform/codepage.h"

namespace havrion {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool isNameStart(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
}

bool isNameChar(unsigned char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

bool isAscii(QByteArrayView raw)
{
    for (char c : raw)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// The bytes need not end in a zero, so memcmp runs only where the whole literal still fits before
// end. A null result can also mean that the window cuts the literal off.
const char *find(const char *from, const char *end, const char *literal)
{
    const size_t n = std::strlen(literal);
    for (const char *p = from; p + n <= end; ++p) {
        p = static_cast<const char *>(std::memchr(p, literal[0], size_t(end - p)));
        if (!p || p + n > end)
            return nullptr;
        if (std::memcmp(p, literal, n) == 0)
            return p;
    }
    return nullptr;
}

}  // namespace

namespace {

constexpr qsizetype kWindow = qsizetype(1) << 20;  // first window of a source
constexpr qsizetype kLookAhead = 9;                // "<![CDATA["
constexpr qsizetype kSmallestWindow = 4096;

qint64 countLineEnds(const char *p, const char *end)
{
    qint64 lines = 0;
    while ((p = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p))))) {
        ++lines;
        ++p;
    }
    return lines;
}

}  // namespace

// m_bytes is declared before m_data, so the pointer is taken from the member, which keeps the
// bytes alive. Without a source canGrow is false and the window code stays idle.
XmlScanner::XmlScanner(const QByteArray &bytes, Encoding encoding)
    : m_bytes(bytes), m_data(m_bytes.constData()), m_size(m_bytes.size()), m_encoding(encoding)
{
    if (m_encoding == Encoding::Utf8 && m_bytes.startsWith("\xEF\xBB\xBF"))
        m_pos = 3;
}

XmlScanner::XmlScanner(XmlSource &source, Encoding encoding)
    : m_data(nullptr), m_size(0), m_source(&source), m_sourceDone(false), m_encoding(encoding)
{
    const qsizetype hint = source.sizeHint();
    // A hint of 10000 gives 10018 bytes, a hint of 100 gives 4096, and no hint gives the full
    // first window.
    m_window.resize(size_t(hint < 0 ? kWindow : std::clamp(hint + 2 * kLookAhead, kSmallestWindow, kWindow)));
    m_data = m_window.data();
    while (m_size < 3 && more(0)) {
    }
    if (m_encoding == Encoding::Utf8 && m_size >= 3 && std::memcmp(m_data, "\xEF\xBB\xBF", 3) == 0)
        m_pos = 3;
}

// Drops the bytes before the position to keep, moves the rest to the front and reads behind them.
// Views into the window are stale afterwards and m_pos may have shifted, even when the result is
// false, so callers compute their pointers anew.
bool XmlScanner::more(qsizetype keepFrom)
{
    if (!canGrow())
        return false;
    qsizetype keep = std::clamp(keepFrom, qsizetype(0), m_size);
    // keepFrom counts from m_data[0], m_keep from the start of the document. With m_base 1000 and
    // m_keep 1200 at most 200 bytes may go; -1 sets no limit.
    if (m_keep >= m_base)
        keep = std::min(keep, m_keep - m_base);
    if (keep > 0) {
        m_baseLines += countLineEnds(m_data, m_data + keep);
        std::memmove(m_window.data(), m_window.data() + keep, size_t(m_size - keep));
        m_base += keep;
        m_pos -= keep;
        m_size -= keep;
    }
    // What is kept fills half the window or more: the window grows.
    const qsizetype capacity = qsizetype(m_window.size());
    // Half the capacity is free after this, so read never gets room for 0 bytes and its 0 always
    // means the end. With 600 of 1024 KiB kept, 424 are free, less than 512, and the window
    // becomes 2048 KiB.
    if (capacity - m_size < capacity / 2)
        m_window.resize(size_t(2 * capacity));
    m_data = m_window.data();
    const qsizetype got = m_source->read(m_window.data() + m_size, qsizetype(m_window.size()) - m_size);
    if (got <= 0) {
        m_sourceDone = true;
        return false;
    }
    m_size += got;
    return true;
}

// Nine bytes tell a CDATA section from a document type; a window ending in "<![CD" would otherwise
// be taken for the latter. Near the end of the source fewer may remain.
void XmlScanner::lookAhead()
{
    while (m_size - m_pos < kLookAhead && more(m_pos)) {
    }
}

// Undoes a failure at the window's end and parses again from the same '<' with more bytes. This
// works because each parse changes the element stack or the caller's text only after its checks
// have passed. The start is a document position, since more shifts m_pos.
template <class Parse>
bool XmlScanner::whole(Parse parse)
{
    const qsizetype start = m_base + m_pos;
    for (;;) {
        if (parse())
            return true;
        if (!m_failedAtEnd || !canGrow())
            return false;
        m_error.clear();
        m_errorPos = -1;
        m_failedAtEnd = false;
        m_pos = start - m_base;
        // The result can be ignored: once the source is at its end canGrow is false, and the error
        // of the next attempt stands.
        more(m_pos);
    }
}

// Keeps only the first error and its document position. A failure with m_pos at the end of the
// window is marked so that whole tries again.
bool XmlScanner::fail(const QString &message)
{
    if (m_error.isEmpty()) {
        m_error = message;
        m_errorPos = m_base + m_pos;
        m_failedAtEnd = m_pos >= m_size;
    }
    return false;
}

// For searches that ran out of bytes while m_pos still stands earlier in the window, which fail
// alone would not notice.
bool XmlScanner::failAtEnd(const QString &message)
{
    const bool first = m_error.isEmpty();
    fail(message);
    if (first)
        m_failedAtEnd = true;
    return false;
}

// The name is copied because the window moves while the element is open. For "a" holding "bc" the
// names are "abc" and the starts 0 and 1; popOpen cuts back to "a".
void XmlScanner::pushOpen(QByteArrayView name)
{
    m_openStarts.push_back(m_openNames.size());
    m_openNames.append(name.data(), size_t(name.size()));
}

void XmlScanner::popOpen()
{
    m_openNames.resize(m_openStarts.back());
    m_openStarts.pop_back();
}

QByteArrayView XmlScanner::topOpen() const
{
    const size_t start = m_openStarts.back();
    return QByteArrayView(m_openNames.data() + start, qsizetype(m_openNames.size() - start));
}

qint64 XmlScanner::lineNumber() const { return lineNumberAt(m_errorPos >= 0 ? m_errorPos : position()); }

// Counts from the window's start at each call. With m_baseLines 40 and two line ends before the
// position the line is 43; a position outside the window is clamped to it.
qint64 XmlScanner::lineNumberAt(qsizetype position) const
{
    const qsizetype upTo = std::clamp(position - m_base, qsizetype(0), m_size);
    return 1 + m_baseLines + countLineEnds(m_data, m_data + upTo);
}

bool XmlScanner::startsWith(QByteArrayView literal) const
{
    return m_pos + literal.size() <= m_size && std::memcmp(m_data + m_pos, literal.data(), size_t(literal.size())) == 0;
}

QString XmlScanner::decode(QByteArrayView raw) const
{
    if (m_encoding == Encoding::Utf8)
        return QString::fromUtf8(raw);
    if (isAscii(raw))
        return QString::fromLatin1(raw.data(), raw.size());
    return fromWindows1252(raw.toByteArray());
}

void XmlScanner::appendDecoded(QByteArrayView raw, QString &out) const
{
    if (m_encoding == Encoding::Windows1252 && isAscii(raw))
        out.append(QLatin1StringView(raw.data(), raw.size()));
    else if (out.isEmpty())
        out = decode(raw);
    else
        out += decode(raw);
}

// The lookup key borrows the caller's bytes, but the stored key must be a copy because the window
// moves. After 4096 entries nothing is added, and new texts are decoded each time.
QString XmlScanner::internedText(QByteArrayView raw)
{
    const QByteArray key = QByteArray::fromRawData(raw.data(), raw.size());
    const auto it = m_interned.constFind(key);
    if (it != m_interned.constEnd())
        return it.value();
    const QString text = decode(raw);
    if (m_interned.size() < 4096)
        m_interned.insert(raw.toByteArray(), text);
    return text;
}

// Copies plain runs whole and treats the character that stops each run. The raw bytes must reach
// to their '<' or quote, as a piece ending inside a reference or between '\r' and '\n' would be
// misread. On failure, out keeps what was added before.
bool XmlScanner::appendText(QByteArrayView raw, QString &out, bool attributeValue)
{
    const char *p = raw.data();
    const char *end = p + raw.size();
    while (p < end) {
        const char *q = p;
        while (q < end && *q != '&' && *q != '\r' && !(attributeValue && (*q == '\n' || *q == '\t')))
            ++q;
        if (q > p)
            appendDecoded(QByteArrayView(p, q - p), out);
        if (q == end)
            break;
        // A "\r\n" pair gives one character: a space in an attribute value, a line feed in text.
        if (*q == '\r') {
            out += attributeValue ? QLatin1Char(' ') : QLatin1Char('\n');
            p = q + 1;
            if (p < end && *p == '\n')
                ++p;
            continue;
        }
        if (*q != '&') {  // line feed or tab inside an attribute value
            out += QLatin1Char(' ');
            p = q + 1;
            continue;
        }
        // The search stops 13 bytes after the '&', so a reference has at most 12 characters before
        // its ';' and a stray '&' does not scan a long text.
        const char *semicolon = q + 1;
        while (semicolon < end && semicolon - q <= 12 && *semicolon != ';')
            ++semicolon;
        if (semicolon >= end || *semicolon != ';')
            return fail(feedxmltexts::XmlEntiteitsverwijzingNietAfgesloten);
        const QByteArrayView entity(q + 1, semicolon - q - 1);
        if (entity == "amp")
            out += QLatin1Char('&');
        else if (entity == "lt")
            out += QLatin1Char('<');
        else if (entity == "gt")
            out += QLatin1Char('>');
        else if (entity == "quot")
            out += QLatin1Char('"');
        else if (entity == "apos")
            out += QLatin1Char('\'');
        else if (entity.size() >= 2 && entity[0] == '#') {
            const bool hex = entity[1] == 'x';
            const QByteArrayView digits = entity.sliced(hex ? 2 : 1);
            bool ok = !digits.isEmpty();
            uint code = 0;
            for (char c : digits) {
                int d = -1;
                if (c >= '0' && c <= '9')
                    d = c - '0';
                else if (hex && c >= 'a' && c <= 'f')
                    d = c - 'a' + 10;
                else if (hex && c >= 'A' && c <= 'F')
                    d = c - 'A' + 10;
                // Testing before each step prevents overflow: code reaches at most 0x10FFFF * 16 +
                // 15. For "#x41" the steps are 4, then 4 * 16 + 1 = 65, an 'A'.
                if (d < 0 || code > 0x10FFFF) {
                    ok = false;
                    break;
                }
                code = code * (hex ? 16 : 10) + uint(d);
            }
            if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                return fail(feedxmltexts::XmlOngeldigeTekenverwijzing);
            const char32_t c32 = code;
            out += QString::fromUcs4(&c32, 1);
        } else {
            return fail(feedxmltexts::XmlEntiteitNietGedeclareerd.arg(QString::fromLatin1(entity.toByteArray())));
        }
        p = semicolon + 1;
    }
    return true;
}

// A name cut short by the window's end is returned as found; the caller then meets atEnd and
// fails, and whole reads the tag again.
bool XmlScanner::parseName(QByteArrayView &name)
{
    const qsizetype start = m_pos;
    if (atEnd() || !isNameStart(static_cast<unsigned char>(m_data[m_pos])))
        return fail(feedxmltexts::XmlOngeldigeXmlNaam);
    while (m_pos < m_size && isNameChar(static_cast<unsigned char>(m_data[m_pos])))
        ++m_pos;
    name = QByteArrayView(m_data + start, m_pos - start);
    return true;
}

// Values stay undecoded here, so a wrong reference in one shows only when attribute decodes it.
bool XmlScanner::parseStartTag()
{
    ++m_pos;  // '<'
    if (!parseName(m_name))
        return false;
    m_attributes.clear();
    for (;;) {
        const qsizetype before = m_pos;
        while (m_pos < m_size && isBlank(m_data[m_pos]))
            ++m_pos;
        if (atEnd())
            return failAtEnd(feedxmltexts::XmlVoortijdigEindeVanHetDocument);
        if (m_data[m_pos] == '>') {
            ++m_pos;
            pushOpen(m_name);
            return true;
        }
        // A '/' as the last byte may be half of "/>", so this counts as running out of bytes.
        if (m_data[m_pos] == '/' && m_pos + 1 >= m_size)
            return failAtEnd(feedxmltexts::XmlVoortijdigEindeVanHetDocument);
        if (startsWith("/>")) {
            m_pos += 2;
            pushOpen(m_name);
            // The element is opened like any other; the next read call finds this flag and closes
            // it without reading a byte.
            m_pendingEnd = true;
            return true;
        }
        if (m_pos == before)
            return fail(feedxmltexts::XmlSpatieTussenAttributenVerwacht);
        Attribute attribute;
        if (!parseName(attribute.name))
            return false;
        while (m_pos < m_size && isBlank(m_data[m_pos]))
            ++m_pos;
        if (atEnd() || m_data[m_pos] != '=')
            return fail(feedxmltexts::XmlVerwachtNaDeNaamVanHetAttribuut);
        ++m_pos;
        while (m_pos < m_size && isBlank(m_data[m_pos]))
            ++m_pos;
        if (atEnd() || (m_data[m_pos] != '"' && m_data[m_pos] != '\''))
            return fail(feedxmltexts::XmlAttribuutwaardeTussenAanhalingstekensVer);
        const char quote = m_data[m_pos++];
        const char *close = static_cast<const char *>(std::memchr(m_data + m_pos, quote, size_t(m_size - m_pos)));
        if (!close)
            return failAtEnd(feedxmltexts::XmlVoortijdigEindeVanHetDocument);
        attribute.rawValue = QByteArrayView(m_data + m_pos, close - (m_data + m_pos));
        if (attribute.rawValue.contains('<'))
            return fail(feedxmltexts::XmlInEenAttribuutwaarde);
        // Since duplicates are refused, the attribute lookups may stop at the first match.
        for (const Attribute &other : m_attributes)
            if (other.name == attribute.name)
                return fail(feedxmltexts::XmlAttribuutOpnieuwGedefinieerd);
        m_attributes.push_back(attribute);
        m_pos = close - m_data + 1;
    }
}

bool XmlScanner::parseEndTag()
{
    m_pos += 2;  // "</"
    QByteArrayView endName;
    if (!parseName(endName))
        return false;
    while (m_pos < m_size && isBlank(m_data[m_pos]))
        ++m_pos;
    // Tested before the names are compared, so that a name cut off by the window leads to a new
    // attempt and not to a mismatch.
    if (atEnd() || m_data[m_pos] != '>')
        return fail(feedxmltexts::XmlVerwachtAanHetEindeVanDeTag);
    if (m_openStarts.empty() || topOpen() != endName)
        return fail(feedxmltexts::XmlBeginEnEindtagKomenNietOvereen);
    ++m_pos;
    popOpen();
    if (m_openStarts.empty())
        m_rootDone = true;
    return true;
}

// Each branch finds its closing mark before it moves m_pos or adds text, so whole can repeat the
// call. When it succeeds with skipped false, the reader still stands at a start or end tag.
bool XmlScanner::skipSpecial(QString *text, bool &skipped)
{
    // Elements, the usual case, begin with neither '!' nor '?'.
    if (m_pos + 1 < m_size && m_data[m_pos + 1] != '!' && m_data[m_pos + 1] != '?') {
        skipped = false;
        return true;
    }
    skipped = true;
    const char *end = m_data + m_size;
    const char *close = nullptr;
    if (startsWith("<!--")) {
        close = find(m_data + m_pos + 4, end, "-->");
        if (!close)
            return failAtEnd(feedxmltexts::XmlVoortijdigEindeVanHetDocumentInEenCommen);
        m_pos = close - m_data + 3;
    } else if (startsWith("<?")) {
        close = find(m_data + m_pos + 2, end, "?>");
        if (!close)
            return failAtEnd(feedxmltexts::XmlVoortijdigEindeVanHetDocumentInEenVerwer);
        m_pos = close - m_data + 2;
    } else if (startsWith("<![CDATA[")) {
        if (m_openStarts.empty())
            return fail(feedxmltexts::XmlCdataBuitenHetDocumentelement);
        const char *from = m_data + m_pos + 9;
        close = find(from, end, "]]>");
        if (!close)
            return failAtEnd(feedxmltexts::XmlVoortijdigEindeVanHetDocumentInEenCdataS);
        if (text)
            appendDecoded(QByteArrayView(from, close - from), *text);
        m_pos = close - m_data + 3;
    } else if (startsWith("<!")) {
        if (!m_openStarts.empty() || m_rootDone)
            return fail(feedxmltexts::XmlOnverwacht);
        close = static_cast<const char *>(std::memchr(m_data + m_pos, '>', size_t(m_size - m_pos)));
        // While more can come, a missing '>' or '[' proves nothing yet.
        if (!close && canGrow())
            return failAtEnd(feedxmltexts::XmlVoortijdigEindeVanHetDocument);
        // A '[' before the first '>' opens an internal subset; its declarations hold '>'
        // themselves and would end the skip too early.
        const char *subset = static_cast<const char *>(std::memchr(m_data + m_pos, '[', size_t(m_size - m_pos)));
        if (subset && (!close || subset < close))
            return fail(feedxmltexts::XmlDocumenttypedefinitiesMetEenInterneSubse);
        if (!close)
            return fail(feedxmltexts::XmlVoortijdigEindeVanHetDocument);
        m_pos = close - m_data + 1;
    } else {
        skipped = false;
    }
    return true;
}

// False covers an end tag, the document's end and an error alike. A caller must read or skip each
// element it gets, or the next call goes down into it.
bool XmlScanner::readNextStartElement()
{
    if (hasError())
        return false;
    if (m_pendingEnd) {
        m_pendingEnd = false;
        popOpen();
        if (m_openStarts.empty())
            m_rootDone = true;
        return false;
    }
    for (;;) {
        const char *lt = static_cast<const char *>(std::memchr(m_data + m_pos, '<', size_t(m_size - m_pos)));
        if (!lt && more(m_pos))
            continue;
        const qsizetype next = lt ? lt - m_data : m_size;
        if (m_openStarts.empty()) {
            for (qsizetype i = m_pos; i < next; ++i)
                if (!isBlank(m_data[i])) {
                    m_pos = i;
                    return fail(m_rootDone ? feedxmltexts::XmlExtraInhoudAanHetEindeVanHetDocument
                                           : feedxmltexts::XmlBegintagVerwacht);
                }
        } else if (std::memchr(m_data + m_pos, '&', size_t(next - m_pos))) {
            QString skippedText;  // text between elements is skipped, but its references must be sound
            if (!appendText(QByteArrayView(m_data + m_pos, next - m_pos), skippedText, false))
                return false;
        }
        m_pos = next;
        // The end is no error only after the root has closed; an empty document fails here.
        if (atEnd()) {
            if (!m_openStarts.empty() || !m_rootDone)
                return fail(feedxmltexts::XmlVoortijdigEindeVanHetDocument);
            return false;
        }
        lookAhead();
        bool skipped = false;
        if (!whole([&] { return skipSpecial(nullptr, skipped); }))
            return false;
        if (skipped)
            continue;
        if (startsWith("</")) {
            whole([&] { return parseEndTag(); });
            return false;
        }
        if (m_rootDone)
            return fail(feedxmltexts::XmlExtraInhoudAanHetEindeVanHetDocument);
        return whole([&] { return parseStartTag(); });
    }
}

// Gathers text through all nested levels. Child tags overwrite m_name and m_attributes, so
// attributes must be taken before this call. On an error the text so far is returned.
QString XmlScanner::readElementText()
{
    QString out;
    if (hasError())
        return out;
    if (m_pendingEnd) {
        m_pendingEnd = false;
        popOpen();
        if (m_openStarts.empty())
            m_rootDone = true;
        return out;
    }
    // With depth 2, a child raises the count to 3 and its end tag restores 2, so reading goes on;
    // the element's own end tag leaves 1 and stops it.
    const size_t depth = openCount();
    for (;;) {
        const char *lt = static_cast<const char *>(std::memchr(m_data + m_pos, '<', size_t(m_size - m_pos)));
        if (!lt && more(m_pos))
            continue;
        if (!lt) {
            m_pos = m_size;
            fail(feedxmltexts::XmlVoortijdigEindeVanHetDocument);
            return out;
        }
        if (!appendText(QByteArrayView(m_data + m_pos, lt - (m_data + m_pos)), out, false))
            return out;
        m_pos = lt - m_data;
        lookAhead();
        bool skipped = false;
        if (!whole([&] { return skipSpecial(&out, skipped); }))
            return out;
        if (skipped)
            continue;
        if (startsWith("</")) {
            if (!whole([&] { return parseEndTag(); }) || openCount() < depth)
                return out;
            continue;
        }
        if (!whole([&] { return parseStartTag(); }))
            return out;
        // A child left pending would make the next read call take its end for that of the outer
        // element.
        if (m_pendingEnd) {
            m_pendingEnd = false;
            popOpen();
        }
    }
}

// Looks only at bytes already in the window and never moves it, so raw stays usable. All tests
// come before m_pos changes, so after false readElementText can take the same element. Call it
// right after readNextStartElement returned true, as topOpen needs an open element.
bool XmlScanner::readPlainElementText(QByteArrayView &raw)
{
    if (hasError())
        return false;
    if (m_pendingEnd) {
        raw = QByteArrayView();
        readElementText();
        return true;
    }
    const char *text = m_data + m_pos;
    const char *end = m_data + m_size;
    const char *lt = static_cast<const char *>(std::memchr(text, '<', size_t(end - text)));
    if (!lt || lt + 1 >= end || lt[1] != '/')
        return false;
    const QByteArrayView name = topOpen();
    const char *p = lt + 2;
    if (end - p < name.size() || std::memcmp(p, name.data(), size_t(name.size())) != 0)
        return false;
    p += name.size();
    while (p < end && isBlank(*p))
        ++p;
    // This also refuses a longer name: with "a" open, "</ab>" leaves the 'b' here.
    if (p >= end || *p != '>')
        return false;
    const QByteArrayView run(text, lt - text);
    if (run.contains('&') || run.contains('\r'))
        return false;
    raw = run;
    m_pos = p + 1 - m_data;
    popOpen();
    if (m_openStarts.empty())
        m_rootDone = true;
    return true;
}

// The text is decoded and dropped, so references and end tags in the skipped part are still
// checked.
void XmlScanner::skipCurrentElement() { readElementText(); }

bool XmlScanner::hasAttribute(QByteArrayView attributeName) const
{
    for (const Attribute &a : m_attributes)
        if (a.name == attributeName)
            return true;
    return false;
}

// A bad reference sets the reader's error and returns the part before it, so only hasError tells
// that from a complete value.
QString XmlScanner::attribute(QByteArrayView attributeName)
{
    for (const Attribute &a : m_attributes) {
        if (a.name != attributeName)
            continue;
        QString value;
        appendText(a.rawValue, value, true);
        return value;
    }
    return {};
}

QByteArrayView XmlScanner::rawAttribute(QByteArrayView attributeName) const
{
    for (const Attribute &a : m_attributes)
        if (a.name == attributeName)
            return a.rawValue;
    return {};
}

QString XmlScanner::internedAttribute(QByteArrayView attributeName)
{
    for (const Attribute &a : m_attributes) {
        if (a.name != attributeName)
            continue;
        // References, tabs and line ends change in decoding, so their bytes cannot stand for the
        // text and attribute reads them unshared. Values with a plain space go the same way.
        for (char c : a.rawValue)
            if (c == '&' || isBlank(c))
                return attribute(attributeName);
        return internedText(a.rawValue);
    }
    return {};
}

}  // namespace havrion
