#pragma once
// The program's version: stored in feed-list and horse files and sent with the usage log.

#include <QString>

namespace havrion {

inline constexpr double ProgramVersion = 2.35;
inline const QString ProgramVersionText = QStringLiteral("2.35");

}  // namespace havrion
