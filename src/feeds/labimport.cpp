#include "feeds/labimport.h"

#include <memory>

#include "feeds/feedtexts.h"
#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds_xml/brands.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/enproobj.h"
#include "foundation/nationaltables.h"
#include "foundation/oldanalysesupport.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "platform/userfilesize.h"

namespace havrion {

namespace {

const QChar CR = QLatin1Char('\r');
constexpr int LysineIndex = 2;

QString indexName(int index) { return QString::fromLatin1(OldAnalysisNames[size_t(index)]); }

TProteinCalculationSystem proteinSystemInForce()
{
    const TEnergyProteinObj *setting = GlobalEPObject();
    return setting ? setting->ProteinBeregning() : TProteinCalculationSystem::CP;
}

}  // namespace

Outcome LoadFeedAnalysisFromXML(TFor &feed, const QString &fileName, int programCountry)
{
    // The user's file is refused before it is read when it is far too large for an analysis.
    if (Outcome fits = CheckUserFileSize(fileName); !fits)
        return fits;
    TLabAnalysis analysis;
    if (Outcome read = ReadAnyLabAnalysisFile(fileName, programCountry, analysis); !read)
        return read;
    ApplyLabAnalysis(feed, analysis);
    return {};
}

Outcome LoadFeedAnalysisFromXML(TFor &feed, const QString &fileName)
{
    return LoadFeedAnalysisFromXML(feed, fileName, HasPreferences() ? preferences().GSpraakNr() : 0);
}

void ApplyLabAnalysis(TFor &feed, const TLabAnalysis &a)
{
    feed.SetFornavn(a.feedName);
    feed.SetUserText(a.userText);
    if (a.hasDryMatter)
        feed.SetTorrStoff(a.dryMatter);
    for (const auto &[index, value] : a.values) {
        feed.Analyser()->SetAnalyse(index, value);
        feed.SetNutrAn(index, TNutrientAnalyse::Analysed);
    }
    feed.SetFortype(a.category);
    feed.SetFeedTypeFromCategory(a.category);
    feed.Analyser()->SetAnalyse(LabProteinIndex, a.ProteinFor(proteinSystemInForce(), feed.Feed().FeedType()));
    feed.SetNutrAn(LabProteinIndex, TNutrientAnalyse::Analysed);

    feed.SetBrand(feedxmltexts::MijnVoeders);
    feed.SetKommersieltFor(false);
    feed.SetKanIkkeEndres(false);
    feed.SetLastUpDated(QDateTime(a.date, QTime(0, 0)));
    feed.SetFeedUrl(a.hasFeedDirect ? a.url : QString());
    if (a.hasFeedDirect)
        feed.SetUserText(feedtexts::Voerproducenten + QStringLiteral(": ") + a.producer);

    QString doc = feedtexts::ResultHeading + CR + feedtexts::Land + QStringLiteral(": ") + a.country + CR +
                  feedtexts::Laboratory + QStringLiteral(": ") + a.labName + QStringLiteral(",  LabID: ") + a.labId +
                  CR + feedtexts::Datum + QStringLiteral(": ") + DateToText(a.date) + CR;
    if (!a.hygieneText.isEmpty())
        doc += a.hygieneText + CR + CR;
    doc += feedtexts::Voedernaam + QStringLiteral(": ") + a.feedName + CR + feedtexts::VoederType +
           QStringLiteral(": ") + FeedTypeName(a.category) + CR + feedtexts::Merk + QStringLiteral(": ") +
           feed.GetBrandText() + CR + feedtexts::Description + QStringLiteral(": ") + feed.UserText();
    feed.SetDocumentation(doc);

    feed.SetCalciumPhosphorNutrientAnalysisDefinition();
    feed.SynkTForInnlesteVerdierTilFFeedVerdier();
    feed.TSTilPrKilo();
}

void FillInTemplateNutrients(TFor &feed, const TFor *templateFeed)
{
    if (!templateFeed)
        return;
    std::unique_ptr<TFor> copy(templateFeed->Autokopier(nullptr));
    copy->PrKiloTilTs();
    feed.PrKiloTilTs();
    auto fillFromTemplate = [&](int index) {
        const QString name = indexName(index);
        if (feed.GetNutrientValue(name) != 0.0)
            return;
        feed.SetNutrAn(index, TNutrientAnalyse::Templated);
        feed.SetNutrientValue(name, copy->GetNutrientValue(name));
    };
    for (int i = 0; i < OldAnalysisCount; ++i)
        if (i != CalciumPhosphorusIndex)
            fillFromTemplate(i);
    const QString protein = indexName(LabProteinIndex);
    const double templateProtein = copy->GetNutrientValue(protein);
    const double lysine = templateProtein > 0.0 ? copy->GetNutrientValue(indexName(LysineIndex)) *
                                                      feed.GetNutrientValue(protein) / templateProtein
                                                : 0.0;
    feed.SetNutrAn(LysineIndex, TNutrientAnalyse::Templated);
    feed.SetNutrientValue(indexName(LysineIndex), lysine);
    feed.SetNutrAn(CalciumPhosphorusIndex, TNutrientAnalyse::Templated);
    feed.TSTilPrKilo();

    feed.AppendDocumentation(CR + feedtexts::Geselecteerd + QLatin1Char(' ') + LowerFirst(feedtexts::Sjabloon) +
                          QStringLiteral(" (") + LowerFirst(feedtexts::ForMissingValue) + QStringLiteral("): ") +
                          copy->Fornavn() + CR + CR + feedtexts::NutrientSamenstelling + QLatin1Char(' ') +
                          feedxmltexts::PerKgVoeder + QStringLiteral(":") + CR + feed.GetNutrientsInfo(true).join(CR));
}

TemplateEnergyProtein TemplateEnergyOf(const TFor &feed)
{
    TForListe list;
    TFor *copy = feed.Autokopier(nullptr);
    list.Add(copy);
    const TEnergiRec french{TEnergyCalculation::fransk, TEnergyBasis::NE, TEnergyUnit::fe, 1.0,
                            TProteinCalculationSystem::DCP};
    list.SynkroniserEnergiBeregninger(french, TProteinCalculationSystem::DCP);
    const double dm = copy->TorrStoff();
    if (dm <= 0.0)
        return {};
    return {copy->GetNutrientValue(indexName(LabEnergyIndex)) * 100.0 / dm,
            copy->GetNutrientValue(indexName(LabProteinIndex)) * 100.0 / dm};
}

int FindTemplateFeedNo(const TFor &feed, TTemplateFeedCategory category)
{
    if (category == TTemplateFeedCategory::tfCategoryMissing)
        return 0;
    return TemplatePictureNumber(TemplateFeedForEnergy(category, TemplateEnergyOf(feed).energy));
}

int GetTemplateRoughageFeedNo(const TFor &feed)
{
    const TemplateEnergyProtein values = TemplateEnergyOf(feed);
    return TemplateRoughageNumber(feed.Fortype(), values.energy, values.protein);
}

}  // namespace havrion
