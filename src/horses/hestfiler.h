#pragma once
// The user texts of the horse's folders, files, diary and shop mail, and the titles of
// the horse's numbered report files.

#include <QString>

namespace havrion::hestfiltekster {

// Report file n: its title (0: the diary).
QString ReportTitle(int n);

extern const QString HorseFileExtension;

extern const QString ShopMailHomePageAddress;
extern const QString ShopOffersAddress;

}  // namespace havrion::hestfiltekster
