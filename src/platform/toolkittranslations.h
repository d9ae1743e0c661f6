#pragma once
// The toolkit's own texts (the buttons of question boxes, the file and print dialogs) in
// the language of the program's texts: Qt's translation catalogue of that language, from
// Qt's translations folder (Debian: qt6-translations-l10n).

#include <QLocale>

namespace havrion {

// Installs Qt's catalogue of the language into the application, replacing one installed
// before; false when the folder holds none (the toolkit then speaks English).
bool InstallToolkitTranslations(const QLocale &language);
// Takes the catalogue out again (the end of a run).
void RemoveToolkitTranslations();

}  // namespace havrion
