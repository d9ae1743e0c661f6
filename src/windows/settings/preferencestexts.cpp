// The texts of preferencestexts.h, each defined here once: defined in the header, every file that
// includes it would build its own copy of each text, guarded, when the program starts.

#include "windows/settings/preferencestexts.h"

namespace havrion::prefwords {

const QString LogoAddress = QStringLiteral("logo@havrion.com");
const QString EnergySystemArticle = QStringLiteral("70-programhelp/376-energysystem");

}  // namespace havrion::prefwords
