#pragma once
// The welcome window's own texts.

#include <QString>

namespace havrion::welcometexts {
inline const QString ErrorsArticle = QStringLiteral("69-errors/311-horsedata");
inline const QString MakersAddress = QStringLiteral("www.havrion.com");
}  // namespace havrion::welcometexts
