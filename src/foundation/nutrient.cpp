/*
 * Converts one nutrient value between memory and XML. The attribute form is both read and written;
 * the Item form is only written here. Both write the number through valueText, but the source goes
 * out as a word in the first and as an ordinal in the second, so the order of TNutrientSource is
 * part of the written data.
 */
#include "foundation/nutrient.h"

#include <array>

#include "foundation/textroutines.h"

namespace havrion {
namespace {

// Indexed by the ordinal of TNutrientSource in both directions, so a moved or added enumerator
// needs the same change here.
const std::array<const char *, 3> SourceTexts = {"Analysed", "Templated", "Userdefined"};

}  // namespace

QString NutrientSourceText(TNutrientSource source)
{
    // Made once, given out shared: a writer of many nutrients asks for them again and again.
    static const std::array<QString, 3> strings = {QString::fromLatin1(SourceTexts[0]),
                                                   QString::fromLatin1(SourceTexts[1]),
                                                   QString::fromLatin1(SourceTexts[2])};
    // A negative ordinal turns into a very large size_t, so the one comparison below covers both
    // ends.
    const auto index = std::size_t(source);
    return index < strings.size() ? strings[index] : QString();
}

TNutrientSource NutrientSourceFromText(const QString &text)
{
    const QString upper = text.toUpper();
    TNutrientSource result = TNutrientSource::nsAnalysed;
    for (std::size_t i = 0; i < SourceTexts.size(); ++i)
        if (upper == QString::fromLatin1(SourceTexts[i]).toUpper())
            result = TNutrientSource(i);
    return result;
}

TNutrient::TNutrient(QString name, double value, TNutrientSource source)
    : m_name(std::move(name)), m_value(value), m_source(source)
{}

std::unique_ptr<TNutrient> TNutrient::CreatefromXMLNode(const QDomElement &node)
{
    auto nutrient = std::make_unique<TNutrient>();
    nutrient->SetValuesFromXMLNode(node);
    return nutrient;
}

void TNutrient::SetValuesFromXMLNode(const QDomElement &node)
{
    m_name = node.attribute(QStringLiteral("Name"));
    m_value = TextToFloat(node.attribute(QStringLiteral("Value")));
    m_source = NutrientSourceFromText(node.attribute(QStringLiteral("Source")));
}

// Decimals past the third are lost on a save and reload; the padding of the fixed width is trimmed
// off.
QString TNutrient::valueText() const { return FloatToFixedPadded(15, 3, m_value).trimmed(); }

QString TNutrient::NutrientAsXML() const
{
    // XmlAttribute ends in a blank that separates the attributes; only the last one has to lose it
    // before the tag closes.
    return XmlOpenTag(QStringLiteral("Nutrient")) + XmlAttribute(QStringLiteral("Name"), m_name) +
           XmlAttribute(QStringLiteral("Value"), valueText()) +
           XmlAttribute(QStringLiteral("Source"), NutrientSourceText(m_source)).chopped(1) + XmlEmptyTagClose();
}

void TNutrient::NutrientAsTHavrionXMLObjectXML(QStringList &lines, int indent) const
{
    const QString inner = SpaceString(indent + 2);
    lines << SpaceString(indent) + XmlStartTag(QStringLiteral("Item"));
    lines << inner + XmlElement(QStringLiteral("Name"), m_name);
    lines << inner + XmlElement(QStringLiteral("Value"), valueText());
    lines << inner + XmlElement(QStringLiteral("NutrientSource"), QString::number(int(m_source)));
    lines << SpaceString(indent) + XmlEndTag(QStringLiteral("Item"));
}

}  // namespace havrion
