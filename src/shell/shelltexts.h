#pragma once
// The user texts of the main window and the shell. Each text is written once, in the
// lowest floor whose users all include it, and marked for Qt's translation tools (context
// "shelltexts"); texts with %1 placeholders are filled in with QString::arg.

#include <QString>

#include "horses/horsetexts.h"

namespace havrion::shelltexts {

inline const QString Schermen = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Schermen"));
inline const QString MaakNieuweStal = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Maak nieuwe stal"));
inline const QString Stallen = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Stallen"));
inline const QString StandardEmail = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Standard email"));
inline const QString BewaarStalEnPaarden = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Bewaar stal en paarden"));
inline const QString ImporteerVoederlijst = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Importeer voederlijst"));
inline const QString ImporteerStal = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Importeer een stal van bestand"));
inline const QString Configuraties = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Configuraties"));
inline const QString BerekeningEnergieEiwit =
    QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Berekening energie- en eiwitbehoefte"));
inline const QString ProxySettings = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Proxy"));
inline const QString HerstelVoederdownload = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Herstel voederdownload"));
inline const QString RuimBeeldschermenOp = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Ruim beeldschermen op"));
inline const QString StarthelpScherm = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Starthelp scherm"));
inline const QString ModelPaarden = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Model-paarden"));
inline const QString BetreftHavrion = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Betreft Havrion"));
inline const QString InformatieOmOpTeBeginnen =
    QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Informatie om op te beginnen"));
inline const QString Normen = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Normen"));
inline const QString VerteringEnMetabolisme =
    QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Vertering en metabolisme"));

// The new-version notice's OK: the program ends for the download.
inline const QString HavrionWordtAfgesloten =
    QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Havrion wordt nu afgesloten!"));
inline const QString DownloadNieuwsteVersie = QStringLiteral(
    QT_TRANSLATE_NOOP("shelltexts", "Download en installeer de nieuwste versie van de website van Havrion."));
inline const QString NieuweStal = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Nieuwe stal"));
inline const QString SluitHavrionAf = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Sluit Havrion af"));
inline const QString SluitVenster = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Sluit venster"));
inline const QString BewaarDataOpenSchermen =
    QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Bewaar data van alle open schermen"));
inline const QString VindEenPaard = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Vind een paard "));
inline const QString ShopAdmin = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Shop Admin"));
inline const QString KlikOpenSource =
    QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Klik om nieuwe OpenSource voederlijst te downloaden"));
inline const QString MijnPagina = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Mijn pagina"));
inline const QString Extra = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Extra"));

// Version page.
inline const QString Versie = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Versie"));
inline const QString ProgrammaVersie = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Programma versie"));
inline const QString FeedServerCaption =
    QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Havrion   *** FEEDS SERVER: "));

// Backup choice.
inline const QString BackupVanStalEnPaarden =
    QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Backup van stal en paarden"));

// New-version notice.
inline const QString NieuweVersieNuBeschikbaar =
    QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Een nieuwe versie van Havrion is nu beschikbaar"));
inline const QString UVersie = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "U versie"));
inline const QString KlikYesOmTeBeeindigen = QStringLiteral(QT_TRANSLATE_NOOP(
    "shelltexts", "Klik op \"Yes\" om deze Havrion-sessie beëindigen. Vervolgens installeer de nieuwste versie"));
inline const QString KlikCancelOmVerderTeGaan =
    QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Klik op \"Cancel\" om verder te gaan met Havrion"));
inline const QString Ja = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Ja "));
inline const QString SelecteerStalBestand =
    QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Selecteer bestand met stal data"));
inline const QString StableFilter = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Stable files (*.hvs)|*.hvs"));
inline const QString InkluderenVanPaarden = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Inkluderen van paarden?"));
inline const QString BestaatAl =
    QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "OpenSource voederlijst bestaat al. Nu overschrijven?"));
inline const QString OfflineGeenServer =
    QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Offline: er is geen server ingesteld"));
inline const QString Havrion = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Havrion - "));
inline const QString Shop = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Shop"));
inline const QString Shopversion = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Havrion - Shopversion"));
inline const QString StableNotFound = QStringLiteral(
    QT_TRANSLATE_NOOP("shelltexts", "Shop Stable indicated in preferences-file not found. Tries to initialize again"));
inline const QString RemoveStables =
    QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "De winkel begint met een nieuwe stal. Verwijder deze stallen?"));
inline const QString StablesKept =
    QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "De stallen blijven bewaard. Havrion wordt afgesloten."));

// A file dialog asked for in a shop while the staff are not there.
inline const QString GeenBestandenInDeWinkel = QStringLiteral(QT_TRANSLATE_NOOP(
    "shelltexts", "In de winkel kiest Havrion geen bestanden. Het personeel kan dat na het paswoord."));

// The texts of the main window's own commands.
inline const QString WiltUVerwijderen =
    QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Wilt u de gegevens over stal en paarden verwijderen?"));
inline const QString OpenSourcePage =
    QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "manual/feed-lists/opensource-feeds"));
inline const QString Betreft = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Betreft"));
inline const QString ImporteerXmlStal =
    QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Importeer een XML-stal van bestand"));
inline const QString XmlStableFilter = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Stable files (*.xml)|*.xml"));

// The texts of the tree's popup menu and questions.
inline const QString Exporteer = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Exporteer"));
inline const QString ImporteerPaard = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Importeer paard naar stal"));
inline const QString KopieVanPaard = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Maak een kopie van het paard"));
inline const QString Fout = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "fout"));
inline const QString SelecteerPaardBestand =
    QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Selecteer bestand met paardennaam"));
inline const QString HorseFilter = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Horse files (*.hvr)|*.hvr"));
inline const QString PaardNietGevonden =
    QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Paard niet gevonden. Definieer nieuw paard!"));
// Written once with the horse texts, which need it too.
inline const QString &Toon = horsetexts::Toon;

}  // namespace havrion::shelltexts
