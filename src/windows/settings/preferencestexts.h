#pragma once
// The preferences dialog's own texts.

#include <QString>

namespace havrion::prefwords {
inline const QString LogoAddress = QStringLiteral("logo@havrion.com");
inline const QString EnergySystemArticle = QStringLiteral("70-programhelp/376-energysystem");
}  // namespace havrion::prefwords
