#include "feeds/newfeedrules.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

#include "feeds/feedtexts.h"
#include "feeds/forliste.h"
#include "feeds/labanalysis.h"
#include "feeds/unknownvalues.h"
#include "feeds_xml/feed.h"
#include "foundation/countries.h"
#include "foundation/foundationtexts.h"
#include "foundation/htmlfragments.h"
#include "foundation/safenames.h"
#include "foundation/textroutines.h"

namespace havrion {

namespace {
constexpr int kOwnFeedBrandId = 6;

TForKlasse classOf(int category)
{
    for (TForKlasse k : {GrovforKategorier, KraftforKategorier, TilskuddsforKategorier})
        if (IForKlasse(k, category))
            return k;
    return 0;
}
}  // namespace

std::unique_ptr<TFor> NewFeedWithMissingAnalyses()
{
    auto feed = std::make_unique<TFor>();
    feed->SetNutrientDefinition(TNutrientAnalyse::Userdefined);
    return feed;
}

QStringList TemplateFeedNames(const TForListe &list, bool sameClass, int category)
{
    QStringList names;
    if (sameClass)
        list.GetFortypet_StringList(category, names);
    else
        list.GetFeedNamesAsStringList(names);
    return names;
}

const TFor *TemplateFeedAt(const TForListe &list, bool sameClass, int category, int n)
{
    if (n < 0)
        return nullptr;
    if (!sameClass)
        return list.GetFor(n);
    const TForKlasse klasse = classOf(category);
    return klasse ? list.ForIndex(klasse, n) : nullptr;
}

QString EmptyTemplateListMessage()
{
    return QStringLiteral("0 ") + feedtexts::VoedersInLijst + QStringLiteral(". ") + feedtexts::SelecteerUitAndere;
}

QString TemplateListCaption(const QString &listName)
{
    return QLatin1Char(' ') + feedtexts::SelecteerVoedersjabloon + QStringLiteral(": ") + listName + QLatin1Char(' ');
}

int TemplateCategoryLine(const TFor &templateFeed, int current)
{
    const int category = templateFeed.Fortype();
    if (category == 1 || category == 2 || category == 6)
        return templateFeed.TorrStoff() > 80.0 ? 1 : 2;
    if (IForKlasse(KraftforKategorier, category))
        return 3;
    if (IForKlasse(TilskuddsforKategorier, category))
        return 4;
    if (IForKlasse(BeiteKategorier, category))
        return 0;
    return current;
}

std::unique_ptr<TFor> FeedFromTemplate(const TFor &templateFeed)
{
    std::unique_ptr<TFor> feed(templateFeed.Autokopier(nullptr));
    // What the template does not know, the new feed does not know either: its figures stay
    // unknown instead of becoming known zeros once the feed is the user's own.
    for (int i = 0; i < OldAnalysisCount; ++i)
        if (NutrientUnknown(templateFeed, i))
            SetNutrientMarkedUnknown(*feed, i, true);
    feed->SetNutrientDefinition(templateFeed.KanIkkeEndres() ? TNutrientAnalyse::Templated
                                                             : TNutrientAnalyse::Userdefined);
    feed->SetKanIkkeEndres(false);
    feed->SetKommersieltFor(false);
    feed->SetValgt(false);
    feed->SetUserText(feedtexts::SjabloonVoederGebruikt + QStringLiteral(": ") + templateFeed.Fornavn());
    feed->SetVendrelID(0);
    feed->SetOrigin(0);
    return feed;
}

QString TemplateSelectedLabel(const QString &templateName)
{
    return feedtexts::Geselecteerd + QLatin1Char(' ') + LowerFirst(feedtexts::Sjabloon) + QStringLiteral(":\n") +
           templateName;
}

QString NoTemplateLabel()
{
    return feedtexts::Sjabloon + QLatin1Char(' ') + LowerFirst(feedtexts::PaardNietGeselecteerd);
}

void ReadyNewFeed(TFor &feed, const QString &name, int category)
{
    feed.SetFornavn(name);
    feed.SetFortype(category);
    feed.SetBrand(MyFeedBrand);
    feed.SetKanIkkeEndres(false);
    feed.SetKommersieltFor(false);
    feed.SynkTForInnlesteVerdierTilFFeedVerdier();
    feed.SetCalciumPhosphorNutrientAnalysisDefinition();
}

void MarkOwnFeed(TFor &feed)
{
    feed.SetBrand(MyFeedBrand);
    feed.Feed().BrandID = kOwnFeedBrandId;
}

QString NewFeedNotice(const QString &feedName)
{
    return feedName + QLatin1Char('\n') + feedtexts::NutrientWijzigen + QStringLiteral("\n\n") +
           feedtexts::GeleverdDoor + QStringLiteral(" \"") + feedtexts::AccepterenVoeder + QStringLiteral("\" ") +
           LowerFirst(feedtexts::WanneerKlaar) + QLatin1Char('\n') + feedtexts::GeleverdDoor + QStringLiteral(" \"") +
           feedtexts::Annuleer + QStringLiteral("\" ") + LowerFirst(feedtexts::OmTeAnnuleren);
}

// ---- Producer catalogue ----------------------------------------------------------------------

Result<QList<FeedCatalogueCountry>> ReadFeedCatalogue(const QString &fileName, int country, bool allCountries)
{
    QList<FeedCatalogueCountry> out;
    QFile file(fileName);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return Fail(foundationtexts::FileNotFound + fileName);
    QDomDocument document;
    if (!document.setContent(file.readAll()) || document.documentElement().tagName() != QLatin1String("AnalysisInfo"))
        return Fail(fileName + feedtexts::NotValidCatalogue);
    for (QDomElement c = document.documentElement().firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        FeedCatalogueCountry entry;
        entry.id = c.attribute(QStringLiteral("ID")).toInt();
        if (!allCountries && entry.id != country)
            continue;
        for (QDomElement p = c.firstChildElement(QStringLiteral("FeedProducer")); !p.isNull();
             p = p.nextSiblingElement(QStringLiteral("FeedProducer"))) {
            FeedCompanyInfo producer{p.attribute(QStringLiteral("name")),
                                     p.attribute(QStringLiteral("telephone")),
                                     p.attribute(QStringLiteral("email")),
                                     p.attribute(QStringLiteral("address")),
                                     p.attribute(QStringLiteral("mail_code")),
                                     p.attribute(QStringLiteral("url")),
                                     {}};
            for (QDomElement a = p.firstChildElement(QStringLiteral("FeedAnalysis")); !a.isNull();
                 a = a.nextSiblingElement(QStringLiteral("FeedAnalysis")))
                producer.analyses.append({a.attribute(QStringLiteral("name")),
                                          a.attribute(QStringLiteral("analysis_id")),
                                          a.attribute(QStringLiteral("description"))});
            entry.producers.append(producer);
        }
        out.append(entry);
    }
    return out;
}

QString CatalogueCountryText(int id) { return feedtexts::Land + QStringLiteral(": ") + CountryNameByPhoneCode(id); }

QString CatalogueProducerText(const FeedCompanyInfo &producer)
{
    return feedtexts::Voerproducenten + QStringLiteral(": ") + producer.name + QStringLiteral(". ") + producer.address +
           QStringLiteral(", ") + producer.mailCode;
}

QString CatalogueAnalysisText(const FeedAnalysisInfo &analysis)
{
    return feedtexts::VoederAnalyse + QStringLiteral(": ") + analysis.name;
}

QString ProducerPanelText(const FeedCompanyInfo &producer)
{
    return producer.name + QStringLiteral(".  \n") + producer.address + QStringLiteral(", ") + producer.mailCode +
           QStringLiteral(". ") + feedtexts::Tel + QLatin1Char(' ') + producer.telephone;
}

QString AnalysisPanelText(const FeedAnalysisInfo &analysis)
{
    return feedtexts::Voedernaam + QStringLiteral(": ") + analysis.name + QLatin1Char('\n') + feedtexts::Description +
           QStringLiteral(": \n") + analysis.description;
}

QString AnalysisDownloadLabel(const FeedAnalysisInfo &analysis)
{
    return feedtexts::Download + QLatin1Char(' ') + LowerFirst(feedtexts::VoederAnalyse) + QStringLiteral(": ") +
           analysis.name;
}

Result<QString> AnalysisCodeFileName(const QString &feedsFolder, const QString &code)
{
    if (const Outcome safe = IsSafeFileNameOfRoom(code, 4); !safe)
        return Fail(QStringLiteral("\"%1\": %2").arg(code, safe.error()));
    const QString path = QDir(feedsFolder).filePath(code + QStringLiteral(".xml"));
    if (!IsInsideFolder(path, feedsFolder))
        return Fail(feedtexts::GeenBestandsnaam.arg(code));
    return path;
}

bool AnalysisReplyFailed(const QString &reply)
{
    return reply.contains(QLatin1String("<error>")) || reply.contains(QLatin1String("ERROR"));
}

QString WithFeedDirectLine(const QString &reply, const QString &producer, const QString &url)
{
    QStringList lines = reply.split(QLatin1Char('\n'));
    for (QString &line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    if (lines.isEmpty())
        lines.append(QString());
    lines[0] = QString(XMLHeaderLine);
    const QString direct =
        QStringLiteral("<FeedDirect Producer=\"%1\" Url=\"%2\"/>").arg(producer.toHtmlEscaped(), url.toHtmlEscaped());
    lines.insert(std::min<qsizetype>(2, lines.size()), direct);
    return lines.join(QLatin1Char('\n'));
}

QString AnalysisNotFoundMessage(const QString &code)
{
    return foundationtexts::Fout + QStringLiteral(": ") + feedtexts::VoederAnalyse + QLatin1Char(' ') + code +
           QLatin1Char(' ') + LowerFirst(feedtexts::NietGevonden);
}

QString CatalogueAnalysisNotFoundMessage()
{
    return feedtexts::VoederAnalyse + QLatin1Char(' ') + LowerFirst(feedtexts::NietGevonden);
}

Result<QString> DownloadAnalysisFile(HttpClient &http, qint64 userNumber, const QString &code,
                                     const QString &feedsFolder, const FeedCompanyInfo *producer)
{
    const Result<QString> file = AnalysisCodeFileName(feedsFolder, code);
    if (!file)
        return file;
    const QString reply = DownloadFeedAnalysis(code, userNumber, http);
    if (AnalysisReplyFailed(reply) || reply.trimmed().isEmpty())
        return Fail(producer ? CatalogueAnalysisNotFoundMessage() : AnalysisNotFoundMessage(code));
    const QString text = producer ? WithFeedDirectLine(reply, producer->name, producer->url) : reply;
    if (const Outcome done = SaveTextAsUTF8(*file, text); !done)
        return Fail(done.error());
    return file;
}

}  // namespace havrion
