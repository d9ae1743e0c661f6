#pragma once
// The user texts of the horse's folders, files, diary and shop mail, and the titles of
// the horse's numbered report files.

#include <QString>

namespace havrion::hestfiltekster {

// Report file n: its title (0: the diary).
QString ReportTitle(int n);

inline const QString Journaal = QStringLiteral("Journaal");
inline const QString HorseFileExtension = QStringLiteral(".hvr");

inline const QString CannotSave1 = QStringLiteral("Error: Cannot save  ");
inline const QString CannotSave2 = QStringLiteral(" in normal stable directory. Saving Cancelled!");
inline const QString FolderNotCreated1 = QStringLiteral("Error: Storage directory for ");
inline const QString FolderNotCreated2 = QStringLiteral(" could not be created");
inline const QString FolderNotCreatedPath = QStringLiteral("Path: ");
inline const QString FolderNotCreatedRights = QStringLiteral("Check your rights for writing to the storage directory!");
inline const QString FolderNotCreatedAdmin =
    QStringLiteral("Try to use the \"Run as Administrator\" option when starting Havrion");
inline const QString NoStable = QStringLiteral("The horse belongs to no stable: ");
inline const QString BadName = QStringLiteral("Not a usable name: ");
inline const QString RenameTargetExists = QStringLiteral("Cannot rename; it exists already: ");
inline const QString RenameFailed = QStringLiteral("Cannot rename: ");
inline const QString DeleteFailed = QStringLiteral("Cannot delete the folder: ");
inline const QString DiaryNotWritten = QStringLiteral("Cannot write the diary file: ");

// Category check.
inline const QString TooOld =
    QStringLiteral("Paard te oud voor de geselecteerde categorie. Automatisch tot onderhoud herdefinieerd");
inline const QString PregnancyTooLong = QStringLiteral("Te lange dracht! Pas aan; onderhoud is geselecteerd");
inline const QString LactationTooLong = QStringLiteral("Te lange lactatie periode! Onderhoud is geselecteerd");

// Shop mail.
inline const QString ShopMailLine1 =
    QStringLiteral("U hebt een email ontvangen van Havrion met data over rantsoen en paard ");
inline const QString ShopMailLine2 = QStringLiteral(
    "U moet de bestanden opslaan op uw eigen computer. U kunt de rantsoen gegevens openen en uitprinten. ");
inline const QString ShopMailHomePage = QStringLiteral("Voor meer informatie, ga naar onze homepage: ");
inline const QString ShopMailHomePageAddress = QStringLiteral("http://www.havrion.nl");
inline const QString ShopMailLine4 = QStringLiteral("Wij hopen dat u nut hebt gehad van Havrion! ");
inline const QString ShopMailLine5 = QStringLiteral("Meet een vriendlijke groet van het Havrion team. ");
inline const QString ShopMailRelevant = QStringLiteral("Relevante informatie - ");
inline const QString ShopOffersAddress = QStringLiteral("winkel@havrion.nl");
inline const QString Email = QStringLiteral("Email");
inline const QString Van = QStringLiteral("Van");
inline const QString Fout = QStringLiteral("Fout");
inline const QString Afbreken = QStringLiteral("Afbreken");

// Pasture.
inline const QString Graastijd = QStringLiteral("Graastijd (uren/dag)");

}  // namespace havrion::hestfiltekster
