#pragma once
// The user texts of the platform layer: the HTTP client and the loading of its network
// library, the file helpers, the known folders and the rich-text reader. Marked for Qt's
// translation tools (context "platformtexts"); texts with %1 placeholders are filled in
// with QString::arg.

#include <QString>

namespace havrion::platformtexts {

extern const QString GeenGeldigWebadres;
extern const QString TijdVerstreken;
extern const QString NetwerkbibliotheekNietGeladen;
extern const QString AntwoordTeGroot;
extern const QString GeenVolledigAntwoord;
extern const QString GeenAntwoordBinnen;
extern const QString ServerAntwoordde;
extern const QString KanNietBereiken;
extern const QString VerbindingGeweigerd;
extern const QString GeenGeldigAntwoord;
extern const QString GeenNetwerklaag;

extern const QString BestandTeGroot;
// The common reasons the system gives for a failed file operation.
extern const QString NietVolledigGeschreven;
extern const QString GeenRuimteOpSchijf;
extern const QString SchijfquotumOverschreden;
extern const QString BestandTeGrootVoorSysteem;
extern const QString GeenToestemming;
extern const QString AlleenLezen;
extern const QString InvoerUitvoerfout;
extern const QString BestaatNiet;
extern const QString BestaatAl;
extern const QString PadDeelGeenMap;
extern const QString IsEenMap;
extern const QString NaamTeLang;
extern const QString TeVeelOpenBestanden;
extern const QString BestandInGebruik;
extern const QString TeVeelKoppelingen;
extern const QString NetwerkschijfWeg;
extern const QString GeenBestandsnaam;

// The rich-text reader's limits.
extern const QString OpmaakTeDiepGenest;
extern const QString OpmaakTeGroot;

// Placing the shipped data tree in the user's folders.
extern const QString MapNietTeMaken;
extern const QString GeenBestand;
extern const QString BestandNietTeLezen;
extern const QString NietGevondenIn;

extern const QString KanNietSchrijven;
extern const QString GeenMailadres;
extern const QString NietGestart;
extern const QString MailadresMetVraag;
extern const QString TekenNietInMailadres;
extern const QString MailadresVorm;

}  // namespace havrion::platformtexts
