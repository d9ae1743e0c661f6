#pragma once
// The user texts of the XML feed model: the collection, its feeds, brands and the keyed
// feed lists. Each text is written once, in the lowest floor whose users all include it,
// and marked for Qt's translation tools (context "feedxmltexts"); texts with %1
// placeholders are filled in with QString::arg.

#include <QString>

namespace havrion::feedxmltexts {

inline const QString Nutrient = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Nütrient"));
inline const QString PerKgVoeder = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "per kg voeder"));
inline const QString PerKgDrogeStof = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "per kg droge stof"));
inline const QString AlgemeenVoeder = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "ALGEMEEN VOEDER"));
inline const QString MijnVoeders = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Mijn voeders"));
inline const QString MijnVoeder = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Mijn voeder"));
inline const QString KanNietBerekendWorden =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Kan niet berekend worden"));
inline const QString LaatstGewijzigd = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Laatst gewijzigd"));
inline const QString PercentDryMatter = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "% Droge stof"));
inline const QString Voederkosten = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Voederkosten"));
inline const QString PerDag = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "/dag"));
inline const QString NietBerekend = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "niet berekend"));
inline const QString Offline = QStringLiteral(
    QT_TRANSLATE_NOOP("feedxmltexts", "Havrion kon internet niet te bereiken. U zult offline te werken!"));
inline const QString MixWindowNotice =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "225 - Fix I TFeedList.opprettFrmFeedCalc_Child"));
inline const QString WindowCaptionSuffix =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Ver225  TFeedList.ShowfrmFeedListInfo "));
inline const QString Checking =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Controleren op nieuwe of bijgewerkte voeders op server"));
inline const QString NoNewFeeds =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Geen nieuwe of bijgewerkte voeders"));
inline const QString FeedsFromServer = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Voer verkregen van server"));
inline const QString Downloading = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Downloaden"));
inline const QString ErrorMessage = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Foutmelding"));
inline const QString NoFeedOrder =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", ": No feedorder received for user"));
inline const QString NoFeedDocument = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "No feed document received"));
inline const QString DownloadTerminated =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Error encountered. Download of feed terminated"));
inline const QString NotAFeedFile = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", " is not a valid Feed-file"));
inline const QString DescriptionMissing = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Feed description missing"));
inline const QString UrlMissing = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Feed URL missing"));

// The XML reader's messages about a document that is not well-formed.
inline const QString XmlEntiteitsverwijzingNietAfgesloten =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Entiteitsverwijzing niet afgesloten."));
inline const QString XmlOngeldigeTekenverwijzing =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Ongeldige tekenverwijzing."));
inline const QString XmlEntiteitNietGedeclareerd =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Entiteit '%1' niet gedeclareerd."));
inline const QString XmlOngeldigeXmlNaam = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Ongeldige XML-naam."));
inline const QString XmlVoortijdigEindeVanHetDocument =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Voortijdig einde van het document."));
inline const QString XmlSpatieTussenAttributenVerwacht =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Spatie tussen attributen verwacht."));
inline const QString XmlVerwachtNaDeNaamVanHetAttribuut =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "'=' verwacht na de naam van het attribuut."));
inline const QString XmlAttribuutwaardeTussenAanhalingstekensVer =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Attribuutwaarde tussen aanhalingstekens verwacht."));
inline const QString XmlInEenAttribuutwaarde =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "'<' in een attribuutwaarde."));
inline const QString XmlAttribuutOpnieuwGedefinieerd =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Attribuut opnieuw gedefinieerd."));
inline const QString XmlVerwachtAanHetEindeVanDeTag =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "'>' verwacht aan het einde van de tag."));
inline const QString XmlBeginEnEindtagKomenNietOvereen =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Begin- en eindtag komen niet overeen."));
inline const QString XmlVoortijdigEindeVanHetDocumentInEenCommen =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Voortijdig einde van het document in een commentaar."));
inline const QString XmlVoortijdigEindeVanHetDocumentInEenVerwer = QStringLiteral(
    QT_TRANSLATE_NOOP("feedxmltexts", "Voortijdig einde van het document in een verwerkingsinstructie."));
inline const QString XmlCdataBuitenHetDocumentelement =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "CDATA buiten het documentelement."));
inline const QString XmlVoortijdigEindeVanHetDocumentInEenCdataS =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Voortijdig einde van het document in een CDATA-sectie."));
inline const QString XmlOnverwacht = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Onverwacht '<!'."));
inline const QString XmlDocumenttypedefinitiesMetEenInterneSubse = QStringLiteral(
    QT_TRANSLATE_NOOP("feedxmltexts", "Documenttypedefinities met een interne subset worden niet gelezen."));
inline const QString XmlExtraInhoudAanHetEindeVanHetDocument =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Extra inhoud aan het einde van het document."));
inline const QString XmlBegintagVerwacht = QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Begintag verwacht."));
inline const QString CollectieNietOpgeslagen = QStringLiteral(QT_TRANSLATE_NOOP(
    "feedxmltexts", "De voedercollectie is niet opgeslagen: het bestand kon niet gelezen worden, en opslaan zou de "
                    "voeders die het bevat vervangen."));
inline const QString GeenCollectieVoorLand =
    QStringLiteral(QT_TRANSLATE_NOOP("feedxmltexts", "Er wordt geen voedercollectie meegeleverd voor het land %1"));

}  // namespace havrion::feedxmltexts
