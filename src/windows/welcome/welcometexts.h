#pragma once
// The welcome window's own texts.

#include <QString>

namespace havrion::welcometexts {
inline const QString StarthelpHavrion = QStringLiteral("Starthelp Havrion");
inline const QString Nieuwe = QStringLiteral("Nieuwe");
inline const QString Stal = QStringLiteral("Stal");
inline const QString Voederlijst = QStringLiteral("Voederlijst");
inline const QString Paard = QStringLiteral("Paard");
inline const QString Sluiten = QStringLiteral("Sluiten");
inline const QString ToonNiet = QStringLiteral("Toon dit scherm niet een volgende keer");
inline const QString Help = QStringLiteral("Help");
inline const QString KlikVoorSelectie = QStringLiteral("Klik voor selectie");
inline const QString MaakOfSelecteer = QStringLiteral("Maak of selecteer");
inline const QString Selecteer = QStringLiteral("Selecteer");
inline const QString UpdateVanInternet = QStringLiteral("Update van internet");
inline const QString DubbelklikDownload = QStringLiteral("Dubbelklik om te downloaden ");
inline const QString NieuwereVersie = QStringLiteral("Een nieuwere programmaversie is toegankelijk op ");
inline const QString DirectoryVoorGebruiksgegevens = QStringLiteral("Directory voor gebruiksgegevens");
inline const QString Alternatief = QStringLiteral("Alternatief");
inline const QString Directory = QStringLiteral("Directory");
inline const QString Verwijder = QStringLiteral("Verwijder");
inline const QString Opslaan = QStringLiteral("Opslaan");
inline const QString Informatie = QStringLiteral("Informatie");
inline const QString DubbelklikSelecteren = QStringLiteral("Dubbelklik om te selecteren");
inline const QString Fout = QStringLiteral("Fout");
inline const QString FouteGegevens = QStringLiteral("Een of meer paarden bevatten foute gegevens ");
inline const QString Verander = QStringLiteral("Verander");
inline const QString Geselecteerd = QStringLiteral("Geselecteerd");
inline const QString Annuleer = QStringLiteral("Annuleer");
inline const QString BewaarGegevens = QStringLiteral("Bewaar gegevens wanneer correcties zijn aangebracht!");
inline const QString ErrorInfo = QStringLiteral(
    "Foutmelding. Paarden met onjuiste geboortedata (jonge paarden) ums onjuiste datums voor dekking of "
    "geboortedatums van veulens worden geherdefinieerd tot onderhoud. \\rU zou nu de juiste gegevens. In het geval "
    "data van een paard zijn gecorrigeerd, voegt Havrion automatisch ** voorande naam van het paard");
inline const QString AccepteerAlle = QStringLiteral("Accepteer alle veranderingen ");
inline const QString AllesGecorrigeerd = QStringLiteral("Alle paarden met foute gegevens worden gecorrigeerd en opgeslagen ");
inline const QString Voorzien = QStringLiteral("Voorzien");
inline const QString Eigenaar = QStringLiteral("eigenaar");
inline const QString GeefNaam = QStringLiteral("Geef een andere naam voor de nieuwe bewaar locatie");
inline const QString Eigenaar0 = QStringLiteral("Eigenaar");
inline const QString ErrorsArticle = QStringLiteral("69-errors/311-horsedata");
inline const QString MakersAddress = QStringLiteral("www.havrion.com");
}  // namespace havrion::welcometexts
