#pragma once
// The user texts of the shop windows that depend on data or are built from words (the
// static captions live in the forms).

#include <QString>

namespace havrion::ShopWindowTexts {

// The staff password dialog.
inline const QString PasswordNodig = QStringLiteral("Password nodig");
inline const QString GeefPaswoord = QStringLiteral("Geef paswoord aan voor de winkel");

// The set-up window's help memo, six paragraphs.
inline const QString Memo1 = QStringLiteral("Als gebruiker kunt u nu het programma aanpassen aan uw weigen situatie ");
inline const QString Memo2 =
    QStringLiteral("Op dit formulier kunt u de winkelnaam en de naam van de stal met de toebehorende paard. ");
inline const QString Memo3 = QStringLiteral("Havrion stel een stalnaam voor. Deze kunt u na behoefte wijzigen. ");
inline const QString Memo4 =
    QStringLiteral("Gebruik de blauwe link om die voedersoorten te selecteren die u wil gebruiken. ");
inline const QString Memo5 = QStringLiteral("Gebruik de + knop om uw winkellogo te selecteren ");
inline const QString Memo6 = QStringLiteral("Klik op \"Doorgaan\" om de klant te activeren ");
inline const QString ShopKeeperHelp = QStringLiteral("Meer over de configuratie van de winkel-info");
inline const QString ShopKeeperArticle = QStringLiteral("70-programhelp/334-shopkeeper");
inline const QString SelecteerLogo = QStringLiteral("Selecteer logobestand");
inline const QString ProbeerLater = QStringLiteral("Probeer het later opnieuw! ");
inline const QString VoederlijstStal = QStringLiteral("Voederlijst stal");
inline const QString Ontbrekende = QStringLiteral("ontbrekende ");

// The customer start window.
inline const QString Start = QStringLiteral("Start");
inline const QString NieuwPaard = QStringLiteral("Nieuw paard");
inline const QString Help = QStringLiteral("Help");
inline const QString KlantModus = QStringLiteral("Klant modus");
inline const QString ShopCustomerArticle = QStringLiteral("70-programhelp/335-shopcustomer");

// The customer termination window.
inline const QString Print = QStringLiteral("Print");
inline const QString Rantsoen = QStringLiteral("Rantsoen");
inline const QString Verstuur = QStringLiteral("Verstuur");
inline const QString Email = QStringLiteral("Email");
inline const QString Sluiten = QStringLiteral("Sluiten");
inline const QString EmailOntvanger = QStringLiteral("Email ontvanger");
inline const QString GeefEmailadres = QStringLiteral("Geef uw emailadres om uw rantsoen verstuurd te krijgen ");

// The meal-times window.
inline const QString Voedering = QStringLiteral("voedering");
inline const QString Nr = QStringLiteral("nr");
inline const QString Tijd = QStringLiteral("Tijd");

}  // namespace havrion::ShopWindowTexts
