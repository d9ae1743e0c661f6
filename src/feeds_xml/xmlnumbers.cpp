/*
 * Turns text from an XML document into a double: the element and attribute functions only pick the
 * text and the name for the message, and XmlTextToReal does the reading or throws.
 */
#include "feeds_xml/xmlnumbers.h"

#include "foundation/foundationtexts.h"
#include "foundation/textroutines.h"

namespace havrion {

double XmlTextToReal(const QString &text, const QDomElement &element, const QString &name)
{
    const QString value = text.trimmed();
    if (value.isEmpty())
        return 0.0;
    double number = 0.0;
    if (TryTextToFloat(value, number))
        return number;
    const QString reason = foundationtexts::GeenGetal.arg(text) + foundationtexts::VanElement.arg(name);
    // QDomElement gives -1 for an element that was not parsed from a file; the message then leaves
    // the line out.
    const int line = element.lineNumber();
    throw ConversionError(line > 0 ? foundationtexts::LeesfoutOpRegel.arg(reason).arg(line) : reason);
}

double XmlElementReal(const QDomElement &element)
{
    if (element.isNull())
        return 0.0;
    return XmlTextToReal(element.text(), element, element.tagName());
}

double XmlAttributeReal(const QDomElement &element, const QString &attribute)
{
    return XmlTextToReal(element.attribute(attribute), element, attribute);
}

}  // namespace havrion
