#pragma once
// The template-feed choice for an imported laboratory analysis: which ways the acceptance
// window offers, what its labels say, which template feed a choice names and how the
// choice is applied to the imported feed. The windows record the choice; nothing here
// runs before the user pressed OK, and a cancelled choice changes nothing.

#include <QString>
#include <QStringList>

#include "foundation/nationaltables.h"

namespace havrion {

class TFor;
class TForListe;

namespace templatewords {
inline const QString GebruikGeenSjabloon = QStringLiteral("Gebruik geen sjabloon voeder");
inline const QString ZelfSelecteren = QStringLiteral("I zal zelf een sjabloon selecteren");
inline const QString HavrionSelecteert = QStringLiteral("Havrion zal een sjabloon selecteren");
inline const QString VoederAnalyse = QStringLiteral("Voeder analyse");
inline const QString AanvullenMetSjabloon =
    QStringLiteral("U kunt de analyse aanvullen met nütrienten van een sjabloonvoeder");
inline const QString Accepteren = QStringLiteral("Accepteren");
inline const QString Annuleer = QStringLiteral("Annuleer");
inline const QString HoeSelecteren = QStringLiteral("Hoe moet uw feed sjabloon worden geselecteerd?");
inline const QString Fout = QStringLiteral("Fout");
inline const QString SelectieNietGegeven = QStringLiteral("Selectie methode Sjabloonvoeder niet gegeven");
inline const QString Help = QStringLiteral("Help");
inline const QString HelpImport = QStringLiteral(
    "Voer uw voeder analyse door middel van een databestand ontvangen van uw laboratorium (dwz Eurofins)");
inline const QString Geselecteerd = QStringLiteral("Geselecteerd");
inline const QString SelecteerVoedersjabloon = QStringLiteral("Selecteer voedersjabloon");
inline const QString Voederlijst = QStringLiteral("Voederlijst");
inline const QString NietGevonden = QStringLiteral("Niet gevonden");
inline const QString GeanalyseerdVoer = QStringLiteral("Geanalyseerd voer");
inline const QString SjabloonVoederGebruikt = QStringLiteral("Sjabloon voeder gebruikt");
}  // namespace templatewords

// The positions of the acceptance window's choices.
enum class TemplateHandling { None = 0, FromUserLists = 1, BySampleType = 2 };

// The choices for an imported feed of that category: no template, one from the user's
// lists and, for a roughage category only, one chosen by the kind of roughage.
QStringList TemplateHandlingItems(int category);

// What the acceptance window recorded.
struct TemplateChoice {
    int position = -1;  // the chosen TemplateHandling, -1 when none
    bool TemplateSelectedByScreen = false;
    // The template feed's name (from the user's lists) or the roughage kind's text.
    QString SelectedFeed_Name;
    // The list the template feed was taken from (from the user's lists).
    const TForListe *SelectedForlistePTR = nullptr;
    // The roughage kind chosen; tfCategoryMissing when the kind window closed without one.
    TTemplateFeedCategory sampleType = TTemplateFeedCategory::tfCategoryMissing;
};

// The acceptance window's caption: "Voeder analyse: <feed name>".
QString AcceptFeedCaption(const QString &feedName);
// The label after a choice: "Geselecteerd: <name>".
QString SelectedTemplateLabel(const QString &name);
// OK without a choice: "Fout: Selectie methode Sjabloonvoeder niet gegeven".
QString NoTemplateHandlingMessage();
// The user-template window without such a list: "Voederlijst Niet gevonden".
QString FeedListNotFoundMessage();

// The names the user-template window offers from a list: its feeds of the category's class.
QStringList UserTemplateFeedNames(const TForListe &list, int category);

// The template feed the choice names; nullptr when none. From the user's lists: the feed
// of that name in the chosen list. By the kind of roughage: the guaranty list's template
// feed that FindTemplateFeedNo gives for the kind and the feed's energy; without a kind,
// the standard roughage GetTemplateRoughageFeedNo gives for the feed.
const TFor *ChosenTemplateFeed(const TemplateChoice &choice, const TFor &feed, const TForListe *guaranty);

// Applies the choice to the imported feed (the OK step): the nutrients the analysis lacks
// are taken from the template, and the user text notes the template. Returns the template
// used; nullptr leaves the feed as it was.
const TFor *ApplyTemplateChoice(TFor &feed, const TemplateChoice &choice, const TForListe *guaranty);

}  // namespace havrion
