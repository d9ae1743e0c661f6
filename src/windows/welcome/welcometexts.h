#pragma once
// The welcome window's own texts.

#include <QString>

namespace havrion::welcometexts {
extern const QString ErrorsArticle;
extern const QString MakersAddress;
}  // namespace havrion::welcometexts
