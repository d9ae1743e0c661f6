#pragma once
// The user texts of the second-generation (XML) horse model. Each text is written once, in
// the lowest floor whose users all include it, and marked for Qt's translation tools
// (context "horsexmltexts"); texts with %1 placeholders are filled in with QString::arg.

#include <QString>

#include "horses/horsetexts.h"

namespace havrion::horsexmltexts {

// The program's own texts of the XML horse.
inline const QString LoadFromFileStub =
    QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "THorse.Loadfromfile(FileName: String"));
inline const QString HorsemailStub =
    QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", " frmMail.HorseMail(Self, ') - Not impl 225FixMe"));
inline const QString ResetStub = QStringLiteral(
    QT_TRANSLATE_NOOP("horsexmltexts", "THorse.ResetHorseObjectvalues  - Sjekke bruken - se THEst FixMe225"));
inline const QString CaptionSuffix = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "  Ver225"));
inline const QString NotAHorseFile =
    QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Error in %1\rWrong DocumentElement %2"));
inline const QString NoHorseElement =
    QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Error in %1\rCould not load Horse xml-file"));
inline const QString CannotRead = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Error in %1\r%2"));
inline const QString NoStable = QStringLiteral(
    QT_TRANSLATE_NOOP("horsexmltexts", "Het paard \"%1\" hoort bij geen stal: het kan niet opgeslagen worden"));

// The program's own texts of the XML horse model (language resources of this build).
inline const QString NaamAfstamming = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Naam afstamming"));
inline const QString Voeders = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "voeder(s)"));
inline const QString HestirLagtInn = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Hester lagt inn"));
inline const QString ControlCharacter = QStringLiteral(
    QT_TRANSLATE_NOOP("horsexmltexts", "\"%1\" kan niet opgeslagen worden: de tekst bevat een stuurteken"));
inline const QString Maximum = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Maximum "));
inline const QString PercentageDrogeStof =
    QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Percentage op basis van droge stof gehalte"));
inline const QString Voer = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Voer"));
inline const QString Prijs = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Prijs"));
inline const QString PrijsPerKg = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Prijs/kg"));
inline const QString HoeveelheidGras = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Hoeveelheid gras"));

// The program's own texts of the XML stable.
inline const QString FolderNotCreated = QStringLiteral(QT_TRANSLATE_NOOP(
    "horsexmltexts", "Error: Storage directory for %1 could not be created\rPath: %2\rYou must have rights for writing "
                     "to the storage directory!"));
inline const QString NoElement =
    QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Error in %1\rCould not load Stable xml-file"));
inline const QString FeedListPrefix = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "FeedList."));
inline const QString WindowCaption =
    QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Ver225 TStable.frmStableInfo  "));
inline const QString HorsesFolder = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "horses"));

// The window's own texts.
inline const QString StableInfoCaptionSuffix = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", " Version 225 form"));
inline const QString Not225Implemented = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Not 225 implemented"));
inline const QString NotImplemented = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Not implemented"));
inline const QString ExportUndecided =
    QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "225FixME Must decide on horseobject xml-Saving"));
// Texts written once with the horse texts, whose reports and horse window captions
// need them too.
inline const QString &ArbeidsOfTraining = horsetexts::ArbeidsOfTraining;
inline const QString &Ras = horsetexts::Ras;

inline const QString RasTweeNamen =
    QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "Ras %1: het land %2 heeft twee namen"));
inline const QString GeenPaardenmap = QStringLiteral(QT_TRANSLATE_NOOP("horsexmltexts", "geen map van het paard"));

}  // namespace havrion::horsexmltexts
