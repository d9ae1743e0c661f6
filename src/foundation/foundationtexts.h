#pragma once
// The user texts of the foundation: texts that feeds, horses, the register and the windows
// share. Each text is written once, in the lowest floor whose users all include it, and
// marked for Qt's translation tools (context "foundationtexts"); texts with %1
// placeholders are filled in with QString::arg.

#include <QString>

namespace havrion::foundationtexts {

inline const QString Verwijder = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Verwijder"));
inline const QString Email = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Email"));
inline const QString MappenVoorDocumenten =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Mappen voor Havrion documenten"));
inline const QString Nieuwe = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Nieuwe"));
inline const QString InformatieBehandeling =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Informatie van behandeling"));
inline const QString Standaard = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Standaard"));
inline const QString GebruikerSelectie = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Gebruiker selectie"));
inline const QString LaboratoryAnalysis = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Laboratoriumanalyse"));
inline const QString TemplateValue =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Waarde van template voeder in Havrion"));
inline const QString Fout = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Fout"));
inline const QString VerwijderenVan = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Verwijderen van"));
inline const QString Ruwvoer = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Ruwvoer"));
inline const QString Krachtvoer = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Krachtvoer"));
inline const QString VitaminsMinerals = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Vitaminen en mineralen"));
inline const QString ProductName = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Havrion"));
inline const QString BestandNietGevonden =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Bestand niet gevonden"));
inline const QString Ontbrekende = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Ontbrekende "));
inline const QString FileNotFound = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "File not found: "));

// The language texts of the descriptions.
inline const QString SystemForEnergyCalculation =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Systeem voor energieberekening"));
inline const QString EnergyUnit = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Energie eenheid"));
inline const QString DigestibleEnergy = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "verteerbare energie"));
inline const QString MetabolisableEnergy = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "metabole energie"));
inline const QString NetEnergy = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "netto energie"));
inline const QString Protein = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Eiwit"));
inline const QString MyObject = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "My Object"));

// Display texts of this unit (the build's language resources).
inline const QString DietMedical = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Dieet/Medicinale Voeders"));
inline const QString OtherFeeds = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Andere voeders"));
inline const QString Black = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Black"));
inline const QString Grey = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Grey"));
inline const QString Green = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Groen "));
inline const QString UserOrMissing =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Gebruiker of ontbrekende waarde"));
inline const QString DriverNotAvailable =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Mapi-Mail driver not available"));
inline const QString ContactForHelp = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Contact Havrion for help"));

// Said once the mail program has the mail: whether it is sent is up to the user there.
inline const QString HandedOver =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "De e-mail is aan het e-mailprogramma overgedragen!"));
inline const QString AddressLeftOut =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Geen geldig e-mailadres, weggelaten: "));

// The person register's own texts.
inline const QString GeenContacten =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Geen contacten geregistreerd"));
inline const QString Opslaan = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Opslaan"));
inline const QString Niet = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Niet"));
inline const QString Beschikbaar =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Beschikbaar voor input/output"));
inline const QString Resultaat = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Resultaat"));
inline const QString DeleteProxyQuestion =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "You will now delete the current Proxy definitions"));
inline const QString AreYouSure = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Are you sure?"));
inline const QString PortNotANumber =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "is not a valid integer value"));
inline const QString NotSaved =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "The preferences file could not be written:"));
inline const QString AlleenOnline =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Alleen beschikbaar wanneer Havrion online werkt"));
inline const QString GeenNieuweVersie =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Er is geen nieuwere versie van Havrion op de website"));
inline const QString NietVoorDitLand = QStringLiteral(
    QT_TRANSLATE_NOOP("foundationtexts", "Voor dit land is er geen OpenSource voederlijst om te downloaden"));

// Words of the report pieces (this build's language resources).
inline const QString Rantsoen = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Rantsoen"));
inline const QString Voedingsspecialist = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Voedingsspecialist"));
inline const QString MobileNumber = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Mobiel nr"));
inline const QString Consultant = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Consultant "));
inline const QString DirectoryVoorGebruiksgegevens =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Directory voor gebruiksgegevens"));
inline const QString BestaatAl = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "bestaat al"));
inline const QString SelecteerNieuw = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Selecteer nieuw"));
inline const QString Directory = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "directory"));
inline const QString VerwijderdVanPath = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Verwijderd van path"));
inline const QString ActiveCannotBeDeleted =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "De opslagmap is actief en kan niet verwijderd worden"));
inline const QString MayHoldHorses = QStringLiteral(QT_TRANSLATE_NOOP(
    "foundationtexts",
    "De file kan paarden en stallen bevatten welke verloren gaan als u geen kopie backup heeft op een andere loactie"));
inline const QString Nu = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "nu"));
inline const QString DeletionFailed =
    QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", "Error encountered during deletion of Save-Folder"));
inline const QString NotAProgramFolder = QStringLiteral(QT_TRANSLATE_NOOP(
    "foundationtexts",
    "This folder is not a Havrion save folder (a \"Havrion/Save\" folder holding only Havrion files); "
    "it is left on disk and only its line is removed from the list:"));
inline const QString Marked = QStringLiteral(QT_TRANSLATE_NOOP("foundationtexts", " ** "));

}  // namespace havrion::foundationtexts
