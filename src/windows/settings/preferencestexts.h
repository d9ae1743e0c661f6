#pragma once
// The preferences dialog's own texts.

#include <QString>

namespace havrion::prefwords {
extern const QString LogoAddress;
extern const QString EnergySystemArticle;
}  // namespace havrion::prefwords
