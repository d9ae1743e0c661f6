#pragma once
// The user texts of the horse's folders, files, diary and shop mail, and the titles of
// the horse's numbered report files.

#include <QString>

namespace havrion::hestfiltekster {

// Report file n: its title (0: the diary).
QString ReportTitle(int n);

inline const QString HorseFileExtension = QStringLiteral(".hvr");

inline const QString ShopMailHomePageAddress = QStringLiteral("http://www.havrion.nl");
inline const QString ShopOffersAddress = QStringLiteral("winkel@havrion.nl");

}  // namespace havrion::hestfiltekster
