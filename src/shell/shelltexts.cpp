// The texts of shelltexts.h, each defined here once: defined in the header, every file that
// includes it would build its own copy of each text, guarded, when the program starts.

#include "shell/shelltexts.h"

namespace havrion::shelltexts {

const QString Schermen = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Schermen"));
const QString MaakNieuweStal = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Maak nieuwe stal"));
const QString Stallen = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Stallen"));
const QString StandardEmail = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Standard email"));
const QString BewaarStalEnPaarden = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Bewaar stal en paarden"));
const QString ImporteerVoederlijst = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Importeer voederlijst"));
const QString ImporteerStal = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Importeer een stal van bestand"));
const QString Configuraties = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Configuraties"));
const QString BerekeningEnergieEiwit =
    QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Berekening energie- en eiwitbehoefte"));
const QString ProxySettings = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Proxy"));
const QString HerstelVoederdownload = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Herstel voederdownload"));
const QString RuimBeeldschermenOp = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Ruim beeldschermen op"));
const QString StarthelpScherm = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Starthelp scherm"));
const QString ModelPaarden = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Model-paarden"));
const QString BetreftHavrion = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Betreft Havrion"));
const QString InformatieOmOpTeBeginnen =
    QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Informatie om op te beginnen"));
const QString Normen = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Normen"));
const QString VerteringEnMetabolisme = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Vertering en metabolisme"));
const QString HavrionWordtAfgesloten = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Havrion wordt nu afgesloten!"));
const QString DownloadNieuwsteVersie = QStringLiteral(
    QT_TRANSLATE_NOOP("shelltexts", "Download en installeer de nieuwste versie van de website van Havrion."));
const QString NieuweStal = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Nieuwe stal"));
const QString SluitHavrionAf = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Sluit Havrion af"));
const QString SluitVenster = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Sluit venster"));
const QString BewaarDataOpenSchermen =
    QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Bewaar data van alle open schermen"));
const QString VindEenPaard = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Vind een paard "));
const QString ShopAdmin = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Shop Admin"));
const QString KlikOpenSource =
    QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Klik om nieuwe OpenSource voederlijst te downloaden"));
const QString MijnPagina = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Mijn pagina"));
const QString Extra = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Extra"));
const QString Start = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Start"));
const QString Versie = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Versie"));
const QString ProgrammaVersie = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Programma versie"));
const QString FeedServerCaption = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Havrion   *** FEEDS SERVER: "));
const QString BackupVanStalEnPaarden = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Backup van stal en paarden"));
const QString NieuweVersieNuBeschikbaar =
    QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Een nieuwe versie van Havrion is nu beschikbaar"));
const QString UVersie = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "U versie"));
const QString KlikYesOmTeBeeindigen = QStringLiteral(QT_TRANSLATE_NOOP(
    "shelltexts", "Klik op \"Yes\" om deze Havrion-sessie beëindigen. Vervolgens installeer de nieuwste versie"));
const QString KlikCancelOmVerderTeGaan =
    QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Klik op \"Cancel\" om verder te gaan met Havrion"));
const QString Ja = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Ja "));
const QString SelecteerStalBestand = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Selecteer bestand met stal data"));
const QString StableFilter = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Stable files (*.hvs)|*.hvs"));
const QString InkluderenVanPaarden = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Inkluderen van paarden?"));
const QString BestaatAl =
    QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "OpenSource voederlijst bestaat al. Nu overschrijven?"));
const QString OfflineGeenServer =
    QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Offline: er is geen server ingesteld"));
const QString Havrion = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Havrion - "));
const QString Shop = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Shop"));
const QString Shopversion = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Havrion - Shopversion"));
const QString StableNotFound = QStringLiteral(
    QT_TRANSLATE_NOOP("shelltexts", "Shop Stable indicated in preferences-file not found. Tries to initialize again"));
const QString RemoveStables =
    QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "De winkel begint met een nieuwe stal. Verwijder deze stallen?"));
const QString StablesKept =
    QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "De stallen blijven bewaard. Havrion wordt afgesloten."));
const QString GeenBestandenInDeWinkel = QStringLiteral(QT_TRANSLATE_NOOP(
    "shelltexts", "In de winkel kiest Havrion geen bestanden. Het personeel kan dat na het paswoord."));
const QString WiltUVerwijderen =
    QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Wilt u de gegevens over stal en paarden verwijderen?"));
const QString OpenSourcePage = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "manual/feed-lists/opensource-feeds"));
const QString Betreft = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Betreft"));
const QString ImporteerXmlStal = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Importeer een XML-stal van bestand"));
const QString XmlStableFilter = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Stable files (*.xml)|*.xml"));
const QString Exporteer = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Exporteer"));
const QString ImporteerPaard = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Importeer paard naar stal"));
const QString KopieVanPaard = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Maak een kopie van het paard"));
const QString Fout = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "fout"));
const QString SelecteerPaardBestand =
    QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Selecteer bestand met paardennaam"));
const QString HorseFilter = QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Horse files (*.hvr)|*.hvr"));
const QString PaardNietGevonden =
    QStringLiteral(QT_TRANSLATE_NOOP("shelltexts", "Paard niet gevonden. Definieer nieuw paard!"));

}  // namespace havrion::shelltexts
