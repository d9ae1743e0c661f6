#include "foundation/analysearray.h"

#include <QBuffer>
#include <stdexcept>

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

double TAnalyseArray::GetAnalyse(int index) const
{
    return index >= 0 && index < count() ? m_values.at(index) : 0.0;
}

void TAnalyseArray::SetAnalyse(int index, double value)
{
    if (index < 0)
        throw std::out_of_range(QStringLiteral("List index out of bounds (%1)").arg(index).toStdString());
    while (count() <= index)
        m_values.append(0.0);
    m_values[index] = value;
}

void TAnalyseArray::WriteToFile(const QString &fileName) const { WriteComponentToFile(*this, fileName); }

void TAnalyseArray::LoadFromFile(const QString &fileName) { LoadComponentFromFile(*this, fileName); }

void TAnalyseArray::WriteAnalyser(QIODevice &stream) const { stream.write(WriteAnalyser()); }

QByteArray TAnalyseArray::WriteAnalyser() const
{
    QString text;
    for (double value : m_values)
        text += FloatToFixedPadded(10, 3, value) + QStringLiteral("\r\n");
    return toWindows1252(text);
}

void TAnalyseArray::ReadAnalyser(QIODevice &stream) { ReadAnalyser(stream.readAll()); }

void TAnalyseArray::ReadAnalyser(const QByteArray &bytes)
{
    QString text = fromWindows1252(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();  // the line end of the last line
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        const qsizetype comma = line.indexOf(QLatin1Char(','));
        if (comma >= 0)
            line[comma] = QLatin1Char('.');
        SetAnalyse(i, LeadingReal(line));
    }
}

void registerAnalyseArrayClasses() { ComponentRegistry::registerClass<TAnalyseArray>(); }

}  // namespace havrion
