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
