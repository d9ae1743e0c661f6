#pragma once
// One nutrient value of a feed (global name, value, where it came from) and the
// vocabulary of nutrient sources, with their XML forms.

#include <QDomElement>
#include <QString>
#include <QStringList>
#include <memory>

namespace havrion {

enum class TNutrientSource { nsAnalysed, nsTemplated, nsUserdefined };

// "Analysed", "Templated", "Userdefined".
QString NutrientSourceText(TNutrientSource source);
// Compares upper-cased texts; the last match wins, no match gives nsAnalysed.
TNutrientSource NutrientSourceFromText(const QString &text);

class TNutrient {
public:
    TNutrient() = default;
    TNutrient(QString name, double value, TNutrientSource source);
    // From the attribute form <Nutrient Name="…" Value="…" Source="…"/>.
    static std::unique_ptr<TNutrient> CreatefromXMLNode(const QDomElement &node);
    // Overwrites name, value and source from the attribute form.
    void SetValuesFromXMLNode(const QDomElement &node);

    // <Nutrient Name="…" Value="…" Source="…"/>, escaped, the value with three decimals
    // in the user's decimal separator.
    QString NutrientAsXML() const;
    // The element form: <Item> with Name, Value and NutrientSource (ordinal), one element a line.
    void NutrientAsTHavrionXMLObjectXML(QStringList &lines, int indent) const;

    QString Name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    double Value() const { return m_value; }
    void setValue(double value) { m_value = value; }
    TNutrientSource NutrientSource() const { return m_source; }
    void setNutrientSource(TNutrientSource source) { m_source = source; }

private:
    QString valueText() const;

    QString m_name;
    double m_value = 0.0;
    TNutrientSource m_source = TNutrientSource::nsAnalysed;
};

}  // namespace havrion
