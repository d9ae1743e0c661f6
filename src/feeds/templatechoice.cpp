#include "feeds/templatechoice.h"

#include "feeds/feedtexts.h"
#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds/labimport.h"
#include "foundation/foundationtexts.h"
#include "foundation/textroutines.h"

namespace havrion {

QStringList TemplateHandlingItems(int category)
{
    QStringList items{feedtexts::GebruikGeenSjabloon, feedtexts::ZelfSelecteren};
    if (IForKlasse(GrovforKategorier, category))
        items << feedtexts::HavrionSelecteert;
    return items;
}

QString AcceptFeedCaption(const QString &feedName)
{
    return feedtexts::VoederAnalyse + QStringLiteral(": ") + feedName;
}

QString SelectedTemplateLabel(const QString &name) { return feedtexts::Geselecteerd + QStringLiteral(": ") + name; }

QString NoTemplateHandlingMessage()
{
    return foundationtexts::Fout + QStringLiteral(": ") + feedtexts::SelectieNietGegeven;
}

QString FeedListNotFoundMessage() { return feedtexts::Voederlijst + QLatin1Char(' ') + feedtexts::NietGevonden; }

QStringList UserTemplateFeedNames(const TForListe &list, int category)
{
    QStringList names;
    list.GetFortypet_StringList(category, names);
    return names;
}

const TFor *ChosenTemplateFeed(const TemplateChoice &choice, const TFor &feed, const TForListe *guaranty)
{
    if (!choice.TemplateSelectedByScreen)
        return nullptr;
    switch (TemplateHandling(choice.position)) {
    case TemplateHandling::FromUserLists:
        return choice.SelectedForlistePTR && !choice.SelectedFeed_Name.isEmpty()
                   ? choice.SelectedForlistePTR->FinnForNodeFraNavn(choice.SelectedFeed_Name)
                   : nullptr;
    case TemplateHandling::BySampleType: {
        if (!guaranty)
            return nullptr;
        const int number = choice.sampleType == TTemplateFeedCategory::tfCategoryMissing
                               ? GetTemplateRoughageFeedNo(feed)
                               : FindTemplateFeedNo(feed, choice.sampleType);
        return number > 0 ? guaranty->GetForByFornummer(number) : nullptr;
    }
    case TemplateHandling::None: break;
    }
    return nullptr;
}

const TFor *ApplyTemplateChoice(TFor &feed, const TemplateChoice &choice, const TForListe *guaranty)
{
    const TFor *templateFeed = ChosenTemplateFeed(choice, feed, guaranty);
    if (!templateFeed || templateFeed == &feed)
        return nullptr;
    const QString templateName = templateFeed->Fornavn();
    FillInTemplateNutrients(feed, templateFeed);
    feed.SetUserText(feed.UserText() + QStringLiteral(".   ") + feedtexts::GeanalyseerdVoer + QStringLiteral(", ") +
                     LowerFirst(feedtexts::SjabloonVoederGebruikt) + QStringLiteral(": ") + templateName +
                     QStringLiteral(". "));
    return templateFeed;
}

}  // namespace havrion
