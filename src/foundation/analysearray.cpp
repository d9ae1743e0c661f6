#include "foundation/analysearray.h"

#include <QBuffer>
#include <QVarLengthArray>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "foundation/leadingnumber.h"
#include "foundation/textroutines.h"
#include "platform/codepage.h"

namespace havrion {

namespace {

// The values of a new array, shared by every new array until it changes (a feed's array
// is read at its own size at once).
const QList<double> &twoZeros()
{
    static const QList<double> zeros{0.0, 0.0};
    return zeros;
}

}  // namespace

TAnalyseArray::TAnalyseArray(QObject *owner) : StreamedObject(owner), m_values(twoZeros()) {}

TAnalyseArray *TAnalyseArray::Autokopier(QObject *owner) const
{
    auto *copy = new TAnalyseArray(owner);
    copy->m_values = m_values;
    return copy;
}

double TAnalyseArray::GetAnalyse(int index) const { return index >= 0 && index < count() ? m_values.at(index) : 0.0; }

void TAnalyseArray::SetAnalyse(int index, double value)
{
    if (index < 0)
        throw std::out_of_range(QStringLiteral("List index out of bounds (%1)").arg(index).toStdString());
    while (count() <= index)
        m_values.append(0.0);
    m_values[index] = value;
}

Outcome TAnalyseArray::WriteToFile(const QString &fileName) const { return WriteComponentToFile(*this, fileName); }

Outcome TAnalyseArray::LoadFromFile(const QString &fileName) { return LoadComponentFromFile(*this, fileName); }

void TAnalyseArray::WriteAnalyser(QIODevice &stream) const { stream.write(WriteAnalyser()); }

QByteArray TAnalyseArray::WriteAnalyser() const
{
    const QByteArray separator = decimalSeparatorText();
    QByteArray bytes;
    bytes.reserve(m_values.size() * 14);
    for (double value : m_values) {
        AppendFixedPadded(bytes, 10, 3, value, separator);
        bytes += "\r\n";
    }
    return bytes;
}

void TAnalyseArray::ReadAnalyser(QIODevice &stream) { ReadAnalyser(stream.readAll()); }

namespace {

// The number of a line as the array writes it ("   -12.345": blanks, a sign, digits, a
// point or a comma, digits, and the line's end), read as LeadingReal reads the line: its
// digits as a whole number below 10^15 divided by a power of ten is one correctly rounded
// division of two exact numbers, the double the general reading gives. `p` moves to the
// line's end; false (p left anywhere in the line) for any other line.
bool readPlainLine(const char *&p, const char *end, double &value)
{
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    while (p < end && *p == ' ')
        ++p;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) {
        negative = *p == '-';
        ++p;
    }
    std::uint64_t digits = 0;
    int count = 0;
    for (; p < end && *p >= '0' && *p <= '9'; ++p, ++count)
        digits = digits * 10 + std::uint64_t(*p - '0');
    if (count == 0)
        return false;
    int decimals = 0;
    if (p < end && (*p == '.' || *p == ',')) {
        ++p;
        for (; p < end && *p >= '0' && *p <= '9'; ++p, ++decimals)
            digits = digits * 10 + std::uint64_t(*p - '0');
        if (decimals == 0)
            return false;
    }
    if ((p < end && *p != '\r' && *p != '\n') || count + decimals > 15)
        return false;
    const double magnitude = double(digits) / kPowersOfTen[decimals];
    value = negative ? -magnitude : magnitude;
    return true;
}

// The number at the start of a line of any other form: its first comma read as a point.
double readLine(const char *begin, const char *lineEnd)
{
    const size_t length = size_t(lineEnd - begin);
    char line[64];
    std::string longLine;
    char *text = line;
    if (length > sizeof line) {
        longLine.assign(begin, length);
        text = longLine.data();
    } else {
        std::memcpy(line, begin, length);
    }
    if (char *comma = static_cast<char *>(std::memchr(text, ',', length)))
        *comma = '.';
    return LeadingReal(text, text + length);
}

}  // namespace

void TAnalyseArray::ReadAnalyser(const QByteArray &bytes)
{
    // Lines end with CR LF, CR or LF; the line end of the last line starts no line. Only
    // ASCII characters can be part of a number, so the bytes are read as they stand. The
    // values are gathered first, so that the array is made at its size at once (a feed's
    // array is read once and kept).
    const char *p = bytes.constData();
    const char *const end = p + bytes.size();
    QVarLengthArray<double, 64> values;
    while (p < end) {
        const char *const lineStart = p;
        double value = 0;
        if (!readPlainLine(p, end, value)) {
            const char *lineEnd = lineStart;
            while (lineEnd < end && *lineEnd != '\r' && *lineEnd != '\n')
                ++lineEnd;
            value = readLine(lineStart, lineEnd);
            p = lineEnd;
        }
        values.append(value);
        if (p < end && *p++ == '\r' && p < end && *p == '\n')
            ++p;
    }
    // Line i is stored at index i; values past the lines stay as they were.
    if (values.size() > m_values.size()) {
        m_values.reserve(values.size());
        m_values.resize(values.size());
    }
    std::copy(values.cbegin(), values.cend(), m_values.begin());
}

void registerAnalyseArrayClasses()
{
    static const bool registered = [] {
        ComponentRegistry::registerClass<TAnalyseArray>();
        return true;
    }();
    Q_UNUSED(registered)
}

}  // namespace havrion
