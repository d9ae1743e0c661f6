#include "platform/codepage.h"

#include <cstring>

namespace havrion {

namespace {

// Characters of the bytes 0x80 to 0x9F; 0 marks a byte the code page leaves undefined.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The byte of a code point, or -1 when the code page has none.
int byteOf(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return int(cp);
    if (cp >= 0x80 && cp <= 0x9F)  // only the undefined bytes keep their control character
        return kHighControls[cp - 0x80] == 0 ? int(cp) : -1;
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] != 0 && kHighControls[i] == cp)
            return 0x80 + i;
    return -1;
}

// The end of the run of ASCII characters from `from`. Looked for eight characters at a time,
// as long as all eight are ASCII.
qsizetype asciiRunEnd(const char16_t *units, qsizetype from, qsizetype n)
{
    qsizetype end = from;
    for (quint64 a, b; end + 8 <= n; end += 8) {
        std::memcpy(&a, units + end, 8);
        std::memcpy(&b, units + end + 4, 8);
        if ((a | b) & 0xFF80FF80FF80FF80ull)
            break;
    }
    while (end < n && units[end] < 0x80)
        ++end;
    return end;
}

// The byte of the character at text[i], or -1 when the code page has none; a surrogate pair
// is taken whole (i is left on its second half) and gives its code point in `cp`, a lone
// surrogate gives 0.
int byteAt(QStringView text, qsizetype &i, char32_t &cp)
{
    cp = text.at(i).unicode();
    if (QChar::isHighSurrogate(cp) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        cp = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
        ++i;
    } else if (QChar::isSurrogate(cp)) {
        cp = 0;
        return -1;
    }
    return byteOf(cp);
}

template <typename Unmappable>
void encodeInto(QByteArray &out, QStringView text, Unmappable unmappable)
{
    const qsizetype n = text.size();
    const char16_t *units = text.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        // A run of ASCII is its own bytes: copied at once.
        const qsizetype end = asciiRunEnd(units, i, n);
        if (end > i) {
            const qsizetype at = out.size();
            out.resize(at + (end - i));
            char *d = out.data() + at;
            for (qsizetype k = i; k < end; ++k)
                *d++ = char(units[k]);
            i = end;
            if (i == n)
                break;
        }
        char32_t cp = 0;
        const int b = byteAt(text, i, cp);
        if (b >= 0)
            out.append(char(b));
        else
            unmappable(out, cp);
    }
}

template <typename Unmappable>
QByteArray encode(const QString &text, Unmappable unmappable)
{
    QByteArray out;
    out.reserve(text.size());
    encodeInto(out, text, unmappable);
    return out;
}

}  // namespace

bool isWindows1252Char(char32_t codePoint) { return byteOf(codePoint) >= 0; }

QString fromWindows1252(const QByteArray &bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes.at(i));
        char16_t c = b;
        if (b >= 0x80 && b <= 0x9F && kHighControls[b - 0x80] != 0)
            c = kHighControls[b - 0x80];
        d[i] = QChar(c);
    }
    return out;
}

QByteArray toWindows1252(const QString &text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    out.resize(writeWindows1252(out.data(), text) - out.constData());
    return out;
}

void appendWindows1252(QByteArray &out, QStringView text)
{
    const qsizetype at = out.size();
    out.resize(at + text.size());
    char *const start = out.data();
    out.resize(writeWindows1252(start + at, text) - start);
}

char *writeWindows1252(char *to, QStringView text)
{
    const qsizetype n = text.size();
    const char16_t *units = text.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype end = asciiRunEnd(units, i, n);
        for (; i < end; ++i)
            *to++ = char(units[i]);
        if (i == n)
            break;
        char32_t cp = 0;
        const int b = byteAt(text, i, cp);
        *to++ = b >= 0 ? char(b) : '?';
    }
    return to;
}

QByteArray toWindows1252Html(const QString &text)
{
    return encode(text, [](QByteArray &out, char32_t cp) {
        if (cp == 0)  // a lone surrogate has no character to refer to
            out.append('?');
        else
            out.append("&#" + QByteArray::number(uint(cp)) + ';');
    });
}

}  // namespace havrion
