// The texts of horsexmltexts.h, each defined here once: defined in the header, every file that
// includes it would build its own copy of each text, guarded, when the program starts.

#include "horses_xml/horsexmltexts.h"

namespace havrion::horsexmltexts {

const QString LoadFromFileStub =
    QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "THorse.Loadfromfile(FileName: String"));
const QString HorsemailStub =
    QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", " frmMail.HorseMail(Self, ') - Not impl 225FixMe"));
const QString ResetStub = QStringLiteral(
    QT_TRANSLATE_NOOP("horsexmltexts", "THorse.ResetHorseObjectvalues  - Sjekke bruken - se THEst FixMe225"));
const QString CaptionSuffix = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "  Ver225"));
const QString NotAHorseFile =
    QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Error in %1\rWrong DocumentElement %2"));
const QString NoHorseElement =
    QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Error in %1\rCould not load Horse xml-file"));
const QString CannotRead = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Error in %1\r%2"));
const QString NoStable = QStringLiteral(
    QT_TRANSLATE_NOOP("horsexmltexts", "Het paard \"%1\" hoort bij geen stal: het kan niet opgeslagen worden"));
const QString HorseImageNotLoaded = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Could not load horse image "));
const QString NaamAfstamming = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Naam afstamming"));
const QString Voeders = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "voeder(s)"));
const QString HestirLagtInn = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Hester lagt inn"));
const QString ControlCharacter = QStringLiteral(
    QT_TRANSLATE_NOOP("horsexmltexts", "\"%1\" kan niet opgeslagen worden: de tekst bevat een stuurteken"));
const QString Maximum = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Maximum "));
const QString PercentageDrogeStof =
    QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Percentage op basis van droge stof gehalte"));
const QString Voer = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Voer"));
const QString Prijs = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Prijs"));
const QString PrijsPerKg = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Prijs/kg"));
const QString HoeveelheidGras = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Hoeveelheid gras"));
const QString FolderNotCreated = QStringLiteral(QT_TRANSLATE_NOOP(
    "horsexmltexts", "Error: Storage directory for %1 could not be created\rPath: %2\rYou must have rights for writing "
                     "to the storage directory!"));
const QString FileTooLarge = QStringLiteral(
    QT_TRANSLATE_NOOP("horsexmltexts", "%1: het bestand is te groot (%2 bytes; hoogstens %3 bytes worden gelezen)"));
const QString NoElement =
    QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Error in %1\rCould not load Stable xml-file"));
const QString FeedListPrefix = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "FeedList."));
const QString WindowCaption = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Ver225 TStable.frmStableInfo  "));
const QString HorsesFolder = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "horses"));
const QString StableInfoCaptionSuffix = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", " Version 225 form"));
const QString Not225Implemented = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Not 225 implemented"));
const QString NotImplemented = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Not implemented"));
const QString ExportUndecided =
    QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "225FixME Must decide on horseobject xml-Saving"));
const QString RasTweeNamen = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Ras %1: het land %2 heeft twee namen"));
const QString GeenPaardenmap = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "geen map van het paard"));

}  // namespace havrion::horsexmltexts
