// The texts of feedxmltexts.h, each defined here once: defined in the header, every file that
// includes it would build its own copy of each text, guarded, when the program starts.

#include "feeds_xml/feedxmltexts.h"
#include "feeds_xml/feedkilos.h"

namespace havrion::feedxmltexts {

const QString Nutrient = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Nütrient"));
const QString PerKgVoeder = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "per kg voeder"));
const QString PerKgDrogeStof = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "per kg droge stof"));
const QString AlgemeenVoeder = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "ALGEMEEN VOEDER"));
const QString MijnVoeders = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Mijn voeders"));
const QString MijnVoeder = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Mijn voeder"));
const QString KanNietBerekendWorden = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Kan niet berekend worden"));
const QString LaatstGewijzigd = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Laatst gewijzigd"));
const QString Onbekend = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "onbekend"));
const QString PercentDryMatter = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "% Droge stof"));
const QString Voederkosten = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Voederkosten"));
const QString PerDag = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "/dag"));
const QString NietBerekend = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "niet berekend"));
const QString Offline = QStringLiteral(
    QT_TRANSLATE_NOOP("feedxmltexts", "Havrion kon internet niet te bereiken. U zult offline te werken!"));
const QString MixWindowNotice =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "225 - Fix I TFeedList.opprettFrmFeedCalc_Child"));
const QString WindowCaptionSuffix =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Ver225  TFeedList.ShowfrmFeedListInfo "));
const QString Checking =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Controleren op nieuwe of bijgewerkte voeders op server"));
const QString NoNewFeeds = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Geen nieuwe of bijgewerkte voeders"));
const QString FeedsFromServer = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Voer verkregen van server"));
const QString Downloading = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Downloaden"));
const QString ErrorMessage = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Foutmelding"));
const QString NoFeedOrder = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", ": No feedorder received for user"));
const QString NoFeedDocument = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "No feed document received"));
const QString DownloadTerminated =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Error encountered. Download of feed terminated"));
const QString NotAFeedFile = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", " is not a valid Feed-file"));
const QString NegatieveKilos = QStringLiteral(
    QT_TRANSLATE_NOOP("feedxmltexts", "%1 kg voer per dag: een negatieve hoeveelheid kan niet gelezen worden"));
const QString TeVeelKilos = QStringLiteral(QT_TRANSLATE_NOOP(
    "feedxmltexts", "%1 kg voer per dag: meer dan %2 kg houdt geen rantsoen, de hoeveelheid kan niet gelezen worden"));
const QString DescriptionMissing = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Feed description missing"));
const QString UrlMissing = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Feed URL missing"));
const QString XmlEntiteitsverwijzingNietAfgesloten =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Entiteitsverwijzing niet afgesloten."));
const QString XmlOngeldigeTekenverwijzing =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Ongeldige tekenverwijzing."));
const QString XmlEntiteitNietGedeclareerd =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Entiteit '%1' niet gedeclareerd."));
const QString XmlOngeldigeXmlNaam = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Ongeldige XML-naam."));
const QString XmlVoortijdigEindeVanHetDocument =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Voortijdig einde van het document."));
const QString XmlSpatieTussenAttributenVerwacht =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Spatie tussen attributen verwacht."));
const QString XmlVerwachtNaDeNaamVanHetAttribuut =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "'=' verwacht na de naam van het attribuut."));
const QString XmlAttribuutwaardeTussenAanhalingstekensVer =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Attribuutwaarde tussen aanhalingstekens verwacht."));
const QString XmlInEenAttribuutwaarde =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "'<' in een attribuutwaarde."));
const QString XmlAttribuutOpnieuwGedefinieerd =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Attribuut opnieuw gedefinieerd."));
const QString XmlVerwachtAanHetEindeVanDeTag =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "'>' verwacht aan het einde van de tag."));
const QString XmlBeginEnEindtagKomenNietOvereen =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Begin- en eindtag komen niet overeen."));
const QString XmlVoortijdigEindeVanHetDocumentInEenCommen =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Voortijdig einde van het document in een commentaar."));
const QString XmlVoortijdigEindeVanHetDocumentInEenVerwer = QStringLiteral(
    QT_TRANSLATE_NOOP("feedxmltexts", "Voortijdig einde van het document in een verwerkingsinstructie."));
const QString XmlCdataBuitenHetDocumentelement =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "CDATA buiten het documentelement."));
const QString XmlVoortijdigEindeVanHetDocumentInEenCdataS =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Voortijdig einde van het document in een CDATA-sectie."));
const QString XmlOnverwacht = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Onverwacht '<!'."));
const QString XmlDocumenttypedefinitiesMetEenInterneSubse = QStringLiteral(
    QT_TRANSLATE_NOOP("feedxmltexts", "Documenttypedefinities met een interne subset worden niet gelezen."));
const QString XmlExtraInhoudAanHetEindeVanHetDocument =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Extra inhoud aan het einde van het document."));
const QString XmlBegintagVerwacht = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Begintag verwacht."));
const QString CollectieNietOpgeslagen = QStringLiteral(QT_TRANSLATE_NOOP(
    "feedxmltexts", "De voedercollectie is niet opgeslagen: het bestand kon niet gelezen worden, en opslaan zou de "
                    "voeders die het bevat vervangen."));
const QString GeenCollectieVoorLand =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Er wordt geen voedercollectie meegeleverd voor het land %1"));

}  // namespace havrion::feedxmltexts
