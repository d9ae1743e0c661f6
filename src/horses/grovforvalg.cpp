// The roughage start of a horse's ration (see grovforvalg.h).

#include "horses/grovforvalg.h"

#include <algorithm>

#include "feeds/feedtexts.h"
#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds/labimport.h"
#include "feeds_xml/feed.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "horses/hest.h"
#include "horses/hestforing.h"
#include "horses/horsetexts.h"

namespace havrion {
namespace {

bool isRoughage(const TFor &feed) { return IForKlasse(GrovforKategorier, feed.Fortype()); }

QString quality(const QString &kind, const QString &grade) { return kind + QStringLiteral(", ") + LowerFirst(grade); }

void suggestAmount(const THest &horse, TFor &feed)
{
    feed.SetTildeltKg(ForeslaattGrovforMengde(horse.MinGrovforTs(), feed.TorrStoff()));
}

}  // namespace

RoughageLists FillRoughageLists(const TForListe &list)
{
    RoughageLists lists;
    for (const TFor *feed : list.Liste()) {
        const int type = feed->Fortype();
        if (type == 6)
            (feed->TorrStoff() > 60 ? lists.dry : lists.silages) << feed->Fornavn();
        else if (type == 10)
            lists.pastures << feed->Fornavn();
        else if (type >= 0 && type <= 2)
            lists.local << feed->Fornavn();
    }
    return lists;
}

RoughageQuality RoughageQualityItem(int item)
{
    switch (item) {
    case 0: return {quality(horsetexts::Hooi, horsetexts::HogeKwaliteit), 100, 85, 1};
    case 1: return {quality(horsetexts::Hooi, horsetexts::GemiddeldeKwaliteit), 101, 85, 1};
    case 2: return {quality(horsetexts::Hooi, horsetexts::SlechteKwaliteit), 102, 85, 1};
    case 3: return {horsetexts::Stro, 103, 85, 1};
    case 4: return {quality(horsetexts::Voordroogkuil, horsetexts::HogeKwaliteit), 104, 65, 1};
    case 5: return {quality(horsetexts::Voordroogkuil, horsetexts::GemiddeldeKwaliteit), 105, 65, 1};
    case 6: return {quality(horsetexts::Voordroogkuil, horsetexts::SlechteKwaliteit), 106, 65, 1};
    default: return {horsetexts::Weidegras, 107, 18, 0};
    }
}

Result<TFor *> ApplyRoughageChoice(THest &horse, TForListe &shown, const QStringList &ticked)
{
    const RoughageLists lists = FillRoughageLists(shown);
    int pastures = 0;
    for (const QString &name : lists.pastures)
        pastures += ticked.contains(name) ? 1 : 0;
    if (pastures >= 2)
        return Fail(horsetexts::TweeWeidegrassen);
    const QStringList all = lists.dry + lists.silages + lists.pastures + lists.local;
    for (const QString &name : all)
        if (TFor *feed = shown.FinnForNodeFraNavn(name))
            feed->SetValgt(ticked.contains(name));
    TForListe &horseList = *horse.ForListe();
    const QList<TFor *> feeds = horseList.Liste();
    for (TFor *feed : feeds)
        if (isRoughage(*feed))
            horseList.Remove(feed);
    TFor *suggested = nullptr;
    for (const TFor *feed : shown.Liste()) {
        if (!feed->Valgt() || !isRoughage(*feed))
            continue;
        TFor *copy = feed->Autokopier(&horseList);
        copy->SetValgt(true);
        horseList.Add(copy);
        if (!suggested) {
            suggestAmount(horse, *copy);
            suggested = copy;
        }
    }
    return suggested;
}

Result<TFor *> AddOwnRoughageFromTemplate(THest &horse, const TForListe *guaranty, const OwnRoughageValues &v)
{
    if (v.name.trimmed().isEmpty())
        return Fail(feedtexts::Voedernaam + QLatin1Char(' ') + LowerFirst(feedtexts::Ontbrekende));
    const RoughageQuality q = RoughageQualityItem(v.quality);
    const TFor *tmpl = nullptr;
    if (guaranty)
        for (const TFor *feed : guaranty->Liste())
            if (feed->Fornummer() == q.templateNo)
                tmpl = feed;
    if (!tmpl)
        return Fail(horsetexts::SjabloonNietGevonden);
    TForListe &horseList = *horse.ForListe();
    TFor *copy = tmpl->Autokopier(&horseList);
    copy->SetFornavn(v.name.trimmed());
    copy->SetFornummer(0);
    copy->SetFortype(v.quality == 7 ? 0 : 1);
    copy->SetBrand(MyFeedBrand);
    horseList.Add(copy);
    if (v.dryMatter > 0) {
        copy->KorrigerTilNyttTorrstoff(v.dryMatter);
        const struct {
            double value;
            const char *key;
        } entered[] = {
            {v.energy, "Energy"}, {v.protein, "Protein"}, {v.calcium, "Calcium"}, {v.phosphorus, "Phosphorus"}};
        for (const auto &e : entered)
            if (e.value > 0)
                copy->SetNutrientValue(QString::fromLatin1(e.key), e.value * v.dryMatter / 100.0);
        copy->SetValgt(true);
        suggestAmount(horse, *copy);
    }
    return copy;
}

QString OwnRoughageAddedMessage(const THest &horse, const TFor &feed)
{
    return feedtexts::VoederS + QStringLiteral("  \"") + feed.Fornavn() + QStringLiteral("\" ") +
           LowerFirst(feedtexts::IsToegevoegdAan) + QLatin1Char(' ') + horsetexts::Paard + QLatin1Char(' ') +
           horse.Navn() + QLatin1Char('.') + LowerFirst(feedtexts::Voederlijst) + QStringLiteral("\r\r") +
           feedtexts::NutrientSamenstelling + QLatin1Char(' ') + feedxmltexts::PerKgVoeder + QStringLiteral(":\r") +
           feed.GetNutrientsInfo(false).join(QLatin1Char('\r'));
}

Result<TFor *> AddOwnRoughageFromFile(THest &horse, const TForListe *guaranty, const QString &fileName)
{
    if (fileName.isEmpty())
        return static_cast<TFor *>(nullptr);
    TForListe &horseList = *horse.ForListe();
    auto *feed = new TFor;
    // The reader works on the file as it is (a laboratory's own export is converted into a
    // temporary copy); the user's file is never rewritten.
    if (const Outcome read = LoadFeedAnalysisFromXML(*feed, fileName); !read) {
        delete feed;
        return Fail(read.error());
    }
    const int templateNo = FindTemplateFeedNo(*feed, TTemplateFeedCategory::tfGras);
    if (templateNo > 0 && guaranty)
        FillInTemplateNutrients(*feed, guaranty->GetForByFornummer(templateNo));
    horseList.Add(feed);
    feed->SetValgt(true);
    suggestAmount(horse, *feed);
    return feed;
}

QString RoughageHelpAddress(RoughageHelp which, const TPreferences &preferences)
{
    switch (which) {
    case RoughageHelp::FeedAnalysis: return preferences.VendrelArticlesURL(QStringLiteral("71-feedhelp/396-analyze"));
    case RoughageHelp::OwnAnalysedFeed:
        return preferences.LocalInfofilePath() + QStringLiteral("/feed-lists/importfeedanalysis");
    case RoughageHelp::DryRoughages: return preferences.VendrelArticlesURL(QStringLiteral("71-feedhelp/350-hay"));
    case RoughageHelp::Silages: return preferences.VendrelArticlesURL(QStringLiteral("71-feedhelp/351-haylage"));
    case RoughageHelp::Pastures: return preferences.VendrelArticlesURL(QStringLiteral("71-feedhelp/352-pasture"));
    case RoughageHelp::LocalFeeds:
        return preferences.VendrelArticlesURL(QStringLiteral("71-feedhelp/353-localforage"));
    }
    return {};
}

int RoughageDialogIcon(const TForListe *shown)
{
    return shown && shown->ForListeType() == ForListeTyp::MixForliste ? 43 : 20;
}

QRect RoughageDialogGeometry(const QPoint &mainWindowTopLeft, const QRect &workArea)
{
    QRect placed(mainWindowTopLeft + QPoint(40, 87), QSize(739, 687));
    if (workArea.isEmpty())
        return placed;
    placed.setSize(placed.size().boundedTo(workArea.size()));
    // Moved in from the right and the bottom first, so the top left corner stays inside.
    placed.moveRight(std::min(placed.right(), workArea.right()));
    placed.moveBottom(std::min(placed.bottom(), workArea.bottom()));
    placed.moveLeft(std::max(placed.left(), workArea.left()));
    placed.moveTop(std::max(placed.top(), workArea.top()));
    return placed;
}

QString SuggestionMessage(const TFor *suggested)
{
    if (!suggested)
        return {};
    return horsetexts::StelVoor + QLatin1Char(' ') + FloatToFixedText(3, 1, suggested->TildeltKg()) +
           QStringLiteral(" kg ") + suggested->Fornavn() + QLatin1Char('\r') + horsetexts::PasHoeveelhedenAan;
}

}  // namespace havrion
