#pragma once
// The preferences dialog's own texts.

#include <QString>

namespace havrion::prefwords {
inline const QString ConfigureerProgramma = QStringLiteral("Configureer programma");
inline const QString Printerinstelling = QStringLiteral("Printerinstelling");
inline const QString Sluiten = QStringLiteral("Sluiten");
inline const QString Bedrijf = QStringLiteral("Bedrijf");
inline const QString UniversiteitSchool = QStringLiteral("Universiteit/School");
inline const QString Nutrient = QStringLiteral("Nütrient");
inline const QString BerekeningBehoefte = QStringLiteral("Berekening van behoefte");
inline const QString EnergyProteinRules = QStringLiteral("Energy/Protein rules");
inline const QString Behandelingen = QStringLiteral("Behandelingen");
inline const QString Diagnostiek = QStringLiteral("Diagnostiek - Havrion opslaan plaatsen");
inline const QString ProxyConfiguration = QStringLiteral("Proxy-Configuration");
inline const QString ContactInformatie = QStringLiteral("Contact informatie voor geselecteerde gebruiker");
inline const QString Voedingsspecialist = QStringLiteral("Voedingsspecialist");
inline const QString MobielNr = QStringLiteral("Mobiel nr");
inline const QString Email = QStringLiteral("Email");
inline const QString OutputInfo =
    QStringLiteral("Opgenomen teksten worden weergegeven als voettekst in het Havrion rapporten");
inline const QString Selecteer = QStringLiteral("Selecteer");
inline const QString Verwijder = QStringLiteral("Verwijder");
inline const QString BedrijfsLogo = QStringLiteral("Bedrijfs logo");
inline const QString LogoInfo1 = QStringLiteral("Select your company logo. A good banner size is 170 x 50 pixels.");
inline const QString LogoInfo2 = QStringLiteral(
    "Tick the checkbox if you wish the Havrion server to provide the selected logo to your reports. Remember to "
    "email the logo for registration");
inline const QString UseServerLogo = QStringLiteral("Use Havrion server to supply the logo file to your reports");
inline const QString RegisterLogo = QStringLiteral("Register your logo");
inline const QString BestandNaam = QStringLiteral("Bestand naam");
inline const QString Adres = QStringLiteral("Adres");
inline const QString ImageFilter = QStringLiteral("Image files|*.jpg;*.jpeg;*.bmp;*.png");
inline const QString SendLogo = QStringLiteral("Send an email with your logo as an attachment to ");
inline const QString LogoAddress = QStringLiteral("logo@havrion.com");
inline const QString LogoAvailable = QStringLiteral("Havrion will make the logo available and notify you");
inline const QString ManualProcedure = QStringLiteral("We apologize for a manual procedure at this time");
inline const QString BewaarSelectie = QStringLiteral("Bewaar selectie");
inline const QString ResetSelecties = QStringLiteral("Reset selecties ");
inline const QString SelecteerAlles = QStringLiteral("Selecteer alles");
inline const QString NutrientenRapport = QStringLiteral("Nütrienten in rapportenvorm");
inline const QString NutrientenScherm = QStringLiteral("Nütrienten te zien op scherm");
inline const QString RapportTekort = QStringLiteral("Rapport met informatie over nütrient tekort of overschot");
inline const QString AfwijkingPercentage =
    QStringLiteral("Laat nütrient afwijking zien als percentage in het werkblad");
inline const QString AfwijkingHint =
    QStringLiteral("Nütrient afwijking kan getoond worden als percentage of als text in het werkblad");
inline const QString SelecteerRantsoen = QStringLiteral("Selecteer nütrienten voor een rantsoen");
inline const QString SelecteerScherm =
    QStringLiteral("Selecteer nütrienten welke getoond worden bij het maken van een rantsoen");
inline const QString NaamBehandeling = QStringLiteral("Naam van behandeling");
inline const QString Behandelingstype = QStringLiteral("Behandelingstype ");
inline const QString WebAdres = QStringLiteral("Web-adres");
inline const QString InformatieBehandeling = QStringLiteral("Informatie van behandeling");
inline const QString VeranderBehandeling = QStringLiteral("Verander de informatie van de behandeling");
inline const QString NieuweNaam = QStringLiteral("Nieuwe naam");
inline const QString OpslaanNaarBestand = QStringLiteral("Opslaan naar bestand ");
inline const QString OK = QStringLiteral("OK");
inline const QString Annuleer = QStringLiteral("Annuleer");
inline const QString DubbelklikWijzigen = QStringLiteral("Dubbelklik om te wijzigen");
inline const QString AantalDagen = QStringLiteral("Aantal dagen dat het behandelings rapport omvat");
inline const QString Nieuwe = QStringLiteral("Nieuwe");
inline const QString MappenVoorDocumenten = QStringLiteral("Mappen voor Havrion documenten");
inline const QString Test = QStringLiteral("Test");
inline const QString TestHint = QStringLiteral("Try to write a file to the selected storage folder");
inline const QString DubbelklikSelecteren = QStringLiteral("Dubbelklik om te selecteren");
inline const QString ProxyServerName = QStringLiteral("Proxy server name");
inline const QString ProxyPortNo = QStringLiteral("Proxy port no");
inline const QString ProxyUserName = QStringLiteral("Proxy user name");
inline const QString ProxyPassword = QStringLiteral("Proxy password");
inline const QString ResetToDefault = QStringLiteral("Reset to default");
inline const QString SaveSettings = QStringLiteral("Save settings");
inline const QString SelecteerSysteem = QStringLiteral("Selecteer systeem voor energie en eiwit behoefte");
inline const QString EnergyProteinObjects = QStringLiteral("Energy-protein Objects");
inline const QString ObjectInformation = QStringLiteral("Object information");
inline const QString Eigenaar = QStringLiteral("Eigenaar");
inline const QString Land = QStringLiteral("Land");
inline const QString Energie = QStringLiteral("Energie");
inline const QString EnergieEenheid = QStringLiteral("Energie eenheid");
inline const QString Factor = QStringLiteral("vermenigvuldigingsfaktor");
inline const QString Eiwit = QStringLiteral("Eiwit");
inline const QString SysteemEnergie = QStringLiteral("Systeem voor energieberekening");
inline const QString NewObject = QStringLiteral("New object");
inline const QString AcceptInformation = QStringLiteral("Accept information");
inline const QString Opslaan = QStringLiteral("Opslaan");
inline const QString CountryReset = QStringLiteral("CountryReset");
inline const QString UseAsDefault = QStringLiteral("Use as default");
inline const QString EnergySystemArticle = QStringLiteral("70-programhelp/376-energysystem");
}  // namespace havrion::prefwords
