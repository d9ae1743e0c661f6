// The texts of welcometexts.h, each defined here once: defined in the header, every file that
// includes it would build its own copy of each text, guarded, when the program starts.

#include "windows/welcome/welcometexts.h"

namespace havrion::welcometexts {

const QString ErrorsArticle = QStringLiteral("69-errors/311-horsedata");
const QString MakersAddress = QStringLiteral("www.havrion.com");

}  // namespace havrion::welcometexts
