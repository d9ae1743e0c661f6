#pragma once
// The user texts of the XML feed model: the collection, its feeds, brands and the keyed
// feed lists. Each text is written once, in the lowest floor whose users all include it,
// and marked for Qt's translation tools (context "feedxmltexts"); texts with %1
// placeholders are filled in with QString::arg.

#include <QString>

namespace havrion::feedxmltexts {

extern const QString Nutrient;
extern const QString PerKgVoeder;
extern const QString PerKgDrogeStof;
extern const QString AlgemeenVoeder;
extern const QString MijnVoeders;
extern const QString MijnVoeder;
extern const QString KanNietBerekendWorden;
extern const QString LaatstGewijzigd;
// A change date the list does not hold.
extern const QString Onbekend;
extern const QString PercentDryMatter;
extern const QString Voederkosten;
extern const QString PerDag;
extern const QString NietBerekend;
extern const QString Offline;
extern const QString MixWindowNotice;
extern const QString WindowCaptionSuffix;
extern const QString Checking;
extern const QString NoNewFeeds;
extern const QString FeedsFromServer;
extern const QString Downloading;
extern const QString ErrorMessage;
extern const QString NoFeedOrder;
extern const QString NoFeedDocument;
extern const QString DownloadTerminated;
extern const QString NotAFeedFile;
// A file's kilos of a feed below 0, which no ration holds: %1 the kilos as the file gives them.
extern const QString NegatieveKilos;
extern const QString DescriptionMissing;
extern const QString UrlMissing;

// The XML reader's messages about a document that is not well-formed.
extern const QString XmlEntiteitsverwijzingNietAfgesloten;
extern const QString XmlOngeldigeTekenverwijzing;
extern const QString XmlEntiteitNietGedeclareerd;
extern const QString XmlOngeldigeXmlNaam;
extern const QString XmlVoortijdigEindeVanHetDocument;
extern const QString XmlSpatieTussenAttributenVerwacht;
extern const QString XmlVerwachtNaDeNaamVanHetAttribuut;
extern const QString XmlAttribuutwaardeTussenAanhalingstekensVer;
extern const QString XmlInEenAttribuutwaarde;
extern const QString XmlAttribuutOpnieuwGedefinieerd;
extern const QString XmlVerwachtAanHetEindeVanDeTag;
extern const QString XmlBeginEnEindtagKomenNietOvereen;
extern const QString XmlVoortijdigEindeVanHetDocumentInEenCommen;
extern const QString XmlVoortijdigEindeVanHetDocumentInEenVerwer;
extern const QString XmlCdataBuitenHetDocumentelement;
extern const QString XmlVoortijdigEindeVanHetDocumentInEenCdataS;
extern const QString XmlOnverwacht;
extern const QString XmlDocumenttypedefinitiesMetEenInterneSubse;
extern const QString XmlExtraInhoudAanHetEindeVanHetDocument;
extern const QString XmlBegintagVerwacht;
extern const QString CollectieNietOpgeslagen;
extern const QString GeenCollectieVoorLand;

}  // namespace havrion::feedxmltexts
