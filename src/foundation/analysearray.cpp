#include "foundation/analysearray.h"

#include <QBuffer>

#include <cstring>
#include <stdexcept>
#include <string>

#include "foundation/leadingnumber.h"
#include "foundation/textroutines.h"
#include "platform/codepage.h"

namespace havrion {

TAnalyseArray::TAnalyseArray(QObject *owner) : StreamedObject(owner) { SetAnalyse(1, 0.0); }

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

void TAnalyseArray::ReadAnalyser(const QByteArray &bytes)
{
    // Lines end with CR LF, CR or LF; the line end of the last line starts no line. Only
    // ASCII characters can be part of a number, so the bytes are read as they stand.
    const char *p = bytes.constData();
    const char *const end = p + bytes.size();
    char line[64];
    std::string longLine;
    // Room for every line at once: a feed's array is read once and kept.
    qsizetype lines = 0;
    for (const char *q = p; q < end; ++q)
        if (*q == '\n' || (*q == '\r' && (q + 1 == end || q[1] != '\n')))
            ++lines;
    if (end > p && end[-1] != '\n' && end[-1] != '\r')
        ++lines;
    if (lines > m_values.size())
        m_values.reserve(lines);
    for (int i = 0; p < end; ++i) {
        const char *lineEnd = p;
        while (lineEnd < end && *lineEnd != '\r' && *lineEnd != '\n')
            ++lineEnd;
        const size_t length = size_t(lineEnd - p);
        char *text = line;
        if (length > sizeof line) {
            longLine.assign(p, length);
            text = longLine.data();
        } else {
            std::memcpy(line, p, length);
        }
        if (char *comma = static_cast<char *>(std::memchr(text, ',', length)))
            *comma = '.';
        SetAnalyse(i, LeadingReal(text, text + length));
        p = lineEnd;
        if (p < end && *p++ == '\r' && p < end && *p == '\n')
            ++p;
    }
}

void registerAnalyseArrayClasses() { ComponentRegistry::registerClass<TAnalyseArray>(); }

}  // namespace havrion
