#pragma once
// Real numbers in the files of the XML model (stables, horses, feed lists): a text that is
// not a number is refused with the place where it stands, never read as 0.

#include <QDomElement>
#include <QString>

namespace havrion {

// The real of a text read from `element` (its own text, or one of its attributes, named
// `name`): an empty text (or blanks) is 0; either "," or "." separates the decimals. A text
// that is no finite number ("NaN", "INF", "1e999999", "abc") throws ConversionError naming
// the text, the element or attribute and the element's line in its file.
double XmlTextToReal(const QString &text, const QDomElement &element, const QString &name);
// The element's own text as a real (see above); an element that is not there is 0.
double XmlElementReal(const QDomElement &element);
// The element's attribute as a real (see above); an attribute that is not there is 0.
double XmlAttributeReal(const QDomElement &element, const QString &attribute);

}  // namespace havrion
