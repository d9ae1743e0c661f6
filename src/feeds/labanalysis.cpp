#include "feeds/labanalysis.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "feeds/feedtexts.h"
#include "foundation/clock.h"
#include "foundation/directories.h"
#include "foundation/foundationtexts.h"
#include "foundation/htmlfragments.h"
#include "foundation/textroutines.h"
#include "foundation/webservice.h"
#include "platform/httpclient.h"

namespace havrion {

namespace {

const QChar CR = QLatin1Char('\r');

QString quoted(const QString &text) { return QLatin1Char('"') + XmlEscape(text) + QLatin1Char('"'); }

QByteArray fileBytes(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The document of a file; a file that cannot be read or parsed gives the null document.
QDomDocument loadDocument(const QString &fileName)
{
    QDomDocument doc;
    const QByteArray bytes = fileBytes(fileName);
    if (bytes.isEmpty() || !doc.setContent(bytes))
        return QDomDocument();
    return doc;
}

QString childText(const QDomNode &parent, const QString &name) { return parent.firstChildElement(name).text(); }

}  // namespace

// ---- Tables ------------------------------------------------------------------------

bool LabRootAccepted(const QString &rootName)
{
    static const QStringList names = {QStringLiteral("Eurofins"),       QStringLiteral("Generic"),
                                      QStringLiteral("TestLaboratory"), QStringLiteral("Sciantec"),
                                      QStringLiteral("Optilab"),        QStringLiteral("FKRA"),
                                      QStringLiteral("Specman"),        QStringLiteral("BLGG"),
                                      QStringLiteral("BLgg"),           QStringLiteral("OfotLab")};
    for (const QString &name : names)
        if (rootName.contains(name, Qt::CaseSensitive))
            return true;
    return false;
}

bool LabCountryAccepted(const QString &country, int programCountry)
{
    struct Entry {
        const char *name;
        int first;
        int second;
    };
    static const Entry table[] = {
        {"Netherlands", 31, 31},     {"France", 33, 33},    {"UK", 44, 353},     {"Ireland", 44, 353},
        {"United Kingdom", 44, 353}, {"Denmark", 45, 45},   {"Danmark", 45, 45}, {"Sweden", 46, 46},
        {"Sverige", 46, 46},         {"Norway", 47, 47},    {"Norge", 47, 47},   {"Germany", 49, 49},
        {"Deutschland", 49, 49},     {"Finland", 358, 358}, {"Suomi", 358, 358},
    };
    for (const Entry &e : table)
        if (country == QLatin1String(e.name))
            return programCountry == e.first || programCountry == e.second;
    return false;
}

int LabNutrientIndex(const QString &name)
{
    static const std::map<QString, int> table = {
        {QStringLiteral("Energy"), 0},       {QStringLiteral("Calcium"), 3},    {QStringLiteral("Phosphorus"), 4},
        {QStringLiteral("Magnesium"), 5},    {QStringLiteral("Sodium"), 7},     {QStringLiteral("Iron"), 8},
        {QStringLiteral("Copper"), 9},       {QStringLiteral("Manganese"), 10}, {QStringLiteral("Zinc"), 11},
        {QStringLiteral("Selenium"), 12},    {QStringLiteral("Cobalt"), 13},    {QStringLiteral("Iodine"), 14},
        {QStringLiteral("Crude fiber"), 25}, {QStringLiteral("Starch"), 26},    {QStringLiteral("Fat"), 27},
        {QStringLiteral("Sugar"), 28},       {QStringLiteral("Potassium"), 29}, {QStringLiteral("Chlor"), 30},
        {QStringLiteral("Sulfur"), 31},
    };
    const auto it = table.find(name);
    return it == table.end() ? -1 : it->second;
}

int LabFeedCategory(const QString &feedType, const QString &feedName)
{
    int category = 1;
    const QString type = feedType.toUpper();
    if (type == QLatin1String("HAY"))
        category = 1;
    else if (type == QLatin1String("HAYLAGE"))
        category = 2;
    else if (type == QLatin1String("GRAIN") || type == QLatin1String("CONCENTRATE"))
        category = 3;
    else if (type == QLatin1String("VITAMIN/MINERAL"))
        category = 4;
    if (category == 1) {
        if (feedName.contains(QLatin1String("Haylage")))
            category = 2;
        if (feedName.contains(QLatin1String("Pasture")))
            category = 0;
        if (feedName.contains(QLatin1String("Grain")))
            category = 3;
    }
    return category;
}

QDate LabDateFromText(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return clock().today();
    for (const char *c : {",", ".", "/", "\\"})
        t.remove(QLatin1String(c));
    if (t.size() != 8)
        return QDate();
    for (QChar c : t)
        if (!c.isDigit())
            return QDate();
    return QDate(t.mid(4, 4).toInt(), t.mid(2, 2).toInt(), t.left(2).toInt());
}

double TLabAnalysis::ProteinFor(TProteinCalculationSystem system, TFeedType feedType) const
{
    using ep = TProteinCalculationSystem;
    if (system == ep::CP) {
        if (crudeProtein == 0.0 && digestibleProtein > 0.0)
            return TEnergyProteinCalculation::ProteinValue(digestibleProtein, feedType, ep::DCP, ep::CP);
        return crudeProtein;
    }
    if (digestibleProtein == 0.0 && crudeProtein > 0.0)
        return TEnergyProteinCalculation::ProteinValue(crudeProtein, feedType, ep::CP, ep::DCP);
    return digestibleProtein;
}

// ---- Reader ------------------------------------------------------------------------

Outcome ReadLabAnalysisFile(const QString &fileName, int programCountry, TLabAnalysis &analysis)
{
    if (!QFileInfo(fileName).isFile()) {
        return Fail(feedtexts::BestandNietGevonden + QStringLiteral("!  ") + fileName);
    }
    const QDomDocument doc = loadDocument(fileName);
    const QDomElement root = doc.documentElement();
    if (root.isNull()) {
        return Fail(foundationtexts::Fout + QStringLiteral(":  xml ") + LowerFirst(feedtexts::Bestand) + CR +
                    feedtexts::TaskCancelled);
    }
    if (!LabRootAccepted(root.tagName())) {
        return Fail(feedtexts::VoederAnalyse + QStringLiteral(": ") + feedtexts::FileFormat + QLatin1Char(' ') +
                    LowerFirst(feedtexts::Invalid) + QStringLiteral(". ") + feedtexts::TaskCancelled);
    }

    TLabAnalysis a;
    a.rootName = root.tagName();
    const QDomElement feedDirect = root.firstChildElement(QStringLiteral("FeedDirect"));
    if (!feedDirect.isNull()) {
        a.hasFeedDirect = true;
        a.producer = feedDirect.attribute(QStringLiteral("Producer"));
        a.url = feedDirect.attribute(QStringLiteral("Url"));
    }
    const QDomElement lab = root.firstChildElement(QStringLiteral("Lab"));
    a.country = lab.attribute(QStringLiteral("Country"));
    a.labName = lab.attribute(QStringLiteral("Name"));
    a.labId = lab.attribute(QStringLiteral("ID"));
    a.dateText = lab.attribute(QStringLiteral("Date"));
    if (!LabCountryAccepted(a.country, programCountry)) {
        return Fail(feedtexts::FeedAnalysisFile + QStringLiteral(" \"") + a.country + QStringLiteral("\": ") +
                    feedtexts::CountryNotAccepted + CR + feedtexts::Contact + QLatin1Char(' ') +
                    foundationtexts::ProductName);
    }
    a.date = LabDateFromText(a.dateText);
    if (!a.date.isValid()) {
        return Fail(feedtexts::VoederAnalyse + QStringLiteral(": ") + feedtexts::InvalidDate + QStringLiteral(" \"") +
                    a.dateText + QStringLiteral("\". ") + feedtexts::TaskCancelled);
    }

    const QDomElement feed = root.firstChildElement(QStringLiteral("Feed"));
    a.hygieneText = childText(feed, QStringLiteral("Hygiene_Text")).trimmed();
    a.feedType = childText(feed, QStringLiteral("FeedType")).trimmed();
    a.feedName = childText(feed, QStringLiteral("Customer_FeedName")).trimmed();
    a.userText = childText(feed, QStringLiteral("Customer_TextID")).trimmed();
    const QDomElement nutrients = feed.firstChildElement(QStringLiteral("Nutrients"));
    for (QDomElement n = nutrients.firstChildElement(QStringLiteral("Nutrient")); !n.isNull();
         n = n.nextSiblingElement(QStringLiteral("Nutrient"))) {
        const QString name = n.attribute(QStringLiteral("Name"));
        const double value = TextToFloat(n.attribute(QStringLiteral("Value")).trimmed());
        if (name == QLatin1String("Dry matter")) {
            a.hasDryMatter = true;
            a.dryMatter = value;
        } else if (name == QLatin1String("Crude protein")) {
            a.crudeProtein = value;
        } else if (name == QLatin1String("Digestible protein")) {
            a.digestibleProtein = value;
        } else if (const int index = LabNutrientIndex(name); index >= 0) {
            a.values[index] = value;
        }
    }
    a.category = LabFeedCategory(a.feedType, a.feedName);
    analysis = std::move(a);
    return {};
}

Outcome ReadAnyLabAnalysisFile(const QString &fileName, int programCountry, TLabAnalysis &analysis)
{
    QString converted;
    if (IsFKRAAnalysisFile(fileName))
        converted = ConvertFKRAAnalysis(fileName);
    else if (IsBLGGExportFile(fileName))
        converted = ConvertBLGGAnalysis(fileName);
    if (converted.isEmpty())
        return ReadLabAnalysisFile(fileName, programCountry, analysis);
    const QString tempFile = UserTempFolder() + QStringLiteral("ConvertedLabAnalysis.xml");
    if (const Outcome done = SaveTextAsUTF8(tempFile, converted); !done) {
        return done;
    }
    Outcome read = ReadLabAnalysisFile(tempFile, programCountry, analysis);
    QFile::remove(tempFile);
    return read;
}

// ---- The laboratories' export files ------------------------------------------------

QDomNode FindNodeDeep(const QString &name, const QDomNode &start)
{
    QDomNode node = start;
    auto childNamed = [&name](const QDomNode &parent) {
        for (QDomNode c = parent.firstChild(); !c.isNull(); c = c.nextSibling())
            if (c.nodeName() == name)
                return c;
        return QDomNode();
    };
    while (!node.isNull() && node.hasChildNodes() && childNamed(node).isNull())
        node = node.lastChild();
    return node.isNull() ? QDomNode() : childNamed(node);
}

bool IsFKRAAnalysisFile(const QString &fileName)
{
    return fileBytes(fileName).contains("<LaboratoryName>FKRA</LaboratoryName>");
}

bool IsBLGGExportFile(const QString &fileName) { return fileBytes(fileName).contains("Generated by Blgg"); }

namespace {

QString nutrientLine(const QString &name, const QString &value, const QString &unit, bool blankBeforeEnd)
{
    return QStringLiteral("<Nutrient Name=") + quoted(name) + QStringLiteral(" Value=") + quoted(value) +
           QStringLiteral(" Unit=") + quoted(unit) + (blankBeforeEnd ? QStringLiteral(" />") : QStringLiteral("/>"));
}

// Dry matter of the export files is given in grams per kilo; a value that does not
// read stands for 100 percent.
double exportDryMatter(const QString &text)
{
    double value = 0.0;
    return TryTextToFloat(text.trimmed(), value) ? value / 10.0 : 100.0;
}

}  // namespace

QString ConvertFKRAAnalysis(const QString &fileName)
{
    QStringList lines;
    lines << QString(XMLHeaderLine) << QStringLiteral("<FKRA_FeedAnalysis>");
    const QDomDocument doc = loadDocument(fileName);
    const QDomNode sample = FindNodeDeep(QStringLiteral("Sample"), doc.documentElement());
    const QString sampleId = childText(sample, QStringLiteral("SampleID"));
    const QString articleCode = childText(sample, QStringLiteral("ArticleCode"));
    const QString customerName = childText(sample, QStringLiteral("CustomerName"));
    const QString remarks = childText(sample, QStringLiteral("Remarks1"));
    const QString articleName = childText(sample, QStringLiteral("ArticleName"));
    lines << QStringLiteral("<Lab Country=") + quoted(QStringLiteral("Norway")) + QStringLiteral(" Name=") +
                 quoted(QStringLiteral("FKRA")) + QStringLiteral(" ID=") + quoted(sampleId) + QStringLiteral(" Date=") +
                 quoted(DateToText(clock().today())) + QStringLiteral(" />");
    lines << QStringLiteral("<Feed>") << XmlElement(QStringLiteral("FeedType"), articleCode)
          << XmlElement(QStringLiteral("Customer_FeedName"), articleName)
          << XmlElement(QStringLiteral("Customer_TextID"), QStringLiteral("ID: ") + sampleId + QStringLiteral(", ") +
                                                               customerName + QStringLiteral(". ") + remarks)
          << QStringLiteral("<Nutrients>");
    QDomNode property = sample.isNull() ? QDomNode() : FindNodeDeep(QStringLiteral("Property"), sample);
    for (QDomElement p = property.toElement(); !p.isNull(); p = p.nextSiblingElement(QStringLiteral("Property"))) {
        QString name = childText(p, QStringLiteral("PropertyID"));
        QString value = childText(p, QStringLiteral("ResultN"));
        const QString unit = childText(p, QStringLiteral("Unit"));
        if (name == QLatin1String("Protein"))
            name = QStringLiteral("Crude protein");
        else if (name == QLatin1String("Fibre"))
            name = QStringLiteral("Crude fiber");
        if (name == QLatin1String("Dry matter"))
            value = FloatToFixedText(4, 1, exportDryMatter(value));
        lines << nutrientLine(name, value, unit, true);
    }
    lines << QStringLiteral("</Nutrients>") << QStringLiteral("</Feed>") << QStringLiteral("</FKRA_FeedAnalysis>");
    return lines.join(QLatin1Char('\n'));
}

QString BLGGCountryName(const QString &code)
{
    if (code.size() >= 4 && code.at(2).isDigit() && code.at(3).isDigit())
        return QStringLiteral("Netherlands");
    static const std::map<QString, QString> table = {
        {QStringLiteral("A"), QStringLiteral("Austria")},
        {QStringLiteral("AT"), QStringLiteral("Austria")},
        {QStringLiteral("B"), QStringLiteral("Belgium")},
        {QStringLiteral("BE"), QStringLiteral("Belgium")},
        {QStringLiteral("D"), QStringLiteral("Germany")},
        {QStringLiteral("DE"), QStringLiteral("Germany")},
        {QStringLiteral("E"), QStringLiteral("Spain")},
        {QStringLiteral("ES"), QStringLiteral("Spain")},
        {QStringLiteral("F"), QStringLiteral("France")},
        {QStringLiteral("FR"), QStringLiteral("France")},
        {QStringLiteral("I"), QStringLiteral("Italy")},
        {QStringLiteral("IT"), QStringLiteral("Italy")},
        {QStringLiteral("N"), QStringLiteral("Norway")},
        {QStringLiteral("NO"), QStringLiteral("Norway")},
        {QStringLiteral("P"), QStringLiteral("Portugal")},
        {QStringLiteral("PT"), QStringLiteral("Portugal")},
        {QStringLiteral("S"), QStringLiteral("Sweden")},
        {QStringLiteral("SE"), QStringLiteral("Sweden")},
        {QStringLiteral("DK"), QStringLiteral("Denmark")},
        {QStringLiteral("GB"), QStringLiteral("United Kingdom")},
        {QStringLiteral("UK"), QStringLiteral("United Kingdom")},
        {QStringLiteral("FIN"), QStringLiteral("Finland")},
        {QStringLiteral("FI"), QStringLiteral("Finland")},
        {QStringLiteral("IRL"), QStringLiteral("Ireland")},
        {QStringLiteral("IE"), QStringLiteral("Ireland")},
        {QStringLiteral("NL"), QStringLiteral("Netherlands")},
        {QStringLiteral("PL"), QStringLiteral("Poland")},
    };
    const auto it = table.find(code);
    return it == table.end() ? code : it->second;
}

QString BLGGFeedType(const QString &feedCode)
{
    bool ok = true;
    const QString t = feedCode.trimmed();
    const int code = t.isEmpty() ? 0 : t.toInt(&ok);
    if (!ok)
        return QStringLiteral("Hay");
    switch (code) {
    case 110:
    case 114:
    case 121:
    case 151:
    case 155:
    case 162:
    case 168:
    case 172:
    case 178: return QStringLiteral("Haylage");
    case 301:
    case 302:
    case 303:
    case 304:
    case 305:
    case 607: return QStringLiteral("Grain");
    default: return QStringLiteral("Hay");
    }
}

QString ConvertBLGGAnalysis(const QString &fileName)
{
    QStringList lines;
    lines << QString(XMLHeaderLine) << QStringLiteral("<BLGG_FeedAnalysis>");
    const QDomDocument doc = loadDocument(fileName);
    const QDomNode record = FindNodeDeep(QStringLiteral("RECORD"), doc.documentElement());
    const QString labId = childText(record, QStringLiteral("LabId"));
    const QString country = BLGGCountryName(childText(record, QStringLiteral("Country")));
    const QString sampleDate = childText(record, QStringLiteral("SampDt"));
    const QString feedCode = childText(record, QStringLiteral("FeedCode"));
    const QString clientName = childText(record, QStringLiteral("ClientNm"));
    const QString clientNumber = childText(record, QStringLiteral("ClientNbr"));
    const QString description = childText(record, QStringLiteral("SampDesc"));
    lines << QStringLiteral("<Lab Country=") + quoted(country) + QStringLiteral(" Name=") +
                 quoted(QStringLiteral("BLGG")) + QStringLiteral(" ID=") + quoted(labId) + QStringLiteral(" Date=") +
                 quoted(sampleDate) + QStringLiteral("/>");
    lines << QStringLiteral("<Feed>") << XmlElement(QStringLiteral("FeedType"), BLGGFeedType(feedCode))
          << XmlElement(QStringLiteral("Customer_FeedName"), description)
          << XmlElement(QStringLiteral("Customer_TextID"),
                        clientName + QStringLiteral(". ") + description + QStringLiteral(". (CustomerNo: ") +
                            clientNumber + QStringLiteral(", SampleID: ") + labId + QStringLiteral(")"))
          << QStringLiteral("<Nutrients>");

    auto byCountry = [&country](std::initializer_list<std::pair<const char *, const char *>> table) {
        for (const auto &[c, element] : table)
            if (country == QLatin1String(c))
                return element ? QString::fromLatin1(element) : country;
        return QString();
    };
    const QString energyElement = byCountry({{"Sweden", "SweMEHorse"},
                                             {"Netherlands", "NedEnergyValueHorse"},
                                             {"Germany", "GerDEHorse"},
                                             {"Finland", "FinME"},
                                             {"Denmark", nullptr},
                                             {"United Kingdom", nullptr},
                                             {"Norway", nullptr}});
    const QString digestibleElement = byCountry({{"Sweden", "SweDigCrProtHorse"},
                                                 {"Denmark", "NedDigCrProtHorse"},
                                                 {"Netherlands", "NedDigCrProtHorse"},
                                                 {"Germany", "GerDigCrProtHorse"},
                                                 {"Finland", "FinDigCPhorse"},
                                                 {"United Kingdom", nullptr},
                                                 {"Norway", nullptr}});
    struct Out {
        QString name;
        QString element;
        const char *unit;
    };
    const Out nutrients[] = {
        {QStringLiteral("Energy"), energyElement, "MJ/kg DM"},
        {QStringLiteral("Calcium"), QStringLiteral("Calcium"), "g/kg DM"},
        {QStringLiteral("Phosphorus"), QStringLiteral("Phosphor"), "g/kg DM"},
        {QStringLiteral("Magnesium"), QStringLiteral("Magnesium"), "g/kg DM"},
        {QStringLiteral("Sodium"), QStringLiteral("Sodium"), "g/kg DM"},
        {QStringLiteral("Potassium"), QStringLiteral("Potassium"), "g/kg DM"},
        {QStringLiteral("Sulfur"), QStringLiteral("Sulphur"), "g/kg DM"},
        {QStringLiteral("Chlor"), QStringLiteral("Chlorine"), "g/kg DM"},
        {QStringLiteral("Crude protein"), QStringLiteral("CrProtein"), "g/kg DM"},
        {QStringLiteral("Dry matter"), QStringLiteral("DM"), "%"},
        {QStringLiteral("Digestible protein"), digestibleElement, "g/kg DM"},
        {QStringLiteral("Crude fiber"), QStringLiteral("CrudeFibre"), "g/kg DM"},
        {QStringLiteral("Sugar"), QStringLiteral("Sugar"), "g/kg DM"},
        {QStringLiteral("Fat"), QStringLiteral("CrudeFat"), "g/kg DM"},
        {QStringLiteral("Copper"), QStringLiteral("Copper"), "mg/kg DM"},
        {QStringLiteral("Zinc"), QStringLiteral("Zinc"), "mg/kg DM"},
        {QStringLiteral("Manganese"), QStringLiteral("Manganese"), "mg/kg DM"},
        {QStringLiteral("Iron"), QStringLiteral("Iron"), "mg/kg DM"},
        {QStringLiteral("Iodine"), QStringLiteral("Iodine"), "mg/kg DM"},
        {QStringLiteral("Cobalt"), QStringLiteral("Cobalt"), "mg/kg DM"},
        {QStringLiteral("Selenium"), QStringLiteral("Selenium"), "mg/kg DM"},
    };
    for (const Out &n : nutrients) {
        if (n.element.isEmpty())
            continue;
        const QDomElement e = record.firstChildElement(n.element);
        if (e.isNull())
            continue;
        QString value = e.text();
        value.replace(QLatin1Char(','), QLatin1Char('.'));
        if (n.name == QLatin1String("Dry matter")) {
            value = FloatToFixedPadded(4, 1, exportDryMatter(value));
        } else if (n.name == QLatin1String("Selenium") || n.name == QLatin1String("Cobalt")) {
            double v = 0.0;
            if (TryTextToFloat(value.trimmed(), v))
                value = FloatToFixedPadded(7, 3, v / 1000.0).trimmed();
        }
        lines << nutrientLine(n.name, value, QString::fromLatin1(n.unit), false);
    }
    lines << QStringLiteral("</Nutrients>") << QStringLiteral("</Feed>") << QStringLiteral("</BLGG_FeedAnalysis>");
    return lines.join(QLatin1Char('\n'));
}

QString CountryDisplayName(int country)
{
    switch (country) {
    case 1: return QStringLiteral("USA, Canada");
    case 31: return QStringLiteral("Nederland");
    case 33: return QStringLiteral("Frankrijk");
    case 44: return QStringLiteral("UK");
    case 45: return QStringLiteral("Denemarken");
    case 46: return QStringLiteral("Zweden");
    case 47: return QStringLiteral("Noorwegen");
    case 49: return QStringLiteral("Duitsland");
    case 353: return QStringLiteral("Ierland");
    case 358: return QStringLiteral("Finland");
    default: return QStringLiteral("Onbekend");
    }
}

QString DownloadFeedAnalysis(const QString &analysisId, qint64 userNumber, HttpClient &http)
{
    const HttpReply reply = DownloadFeedAnalysis(http, userNumber, analysisId);
    return reply.ok ? reply.text() : QStringLiteral("ERROR");
}

// ---- Template roughage -------------------------------------------------------------

TFeedTemplate TemplateFeedForEnergy(TTemplateFeedCategory category, double energy)
{
    switch (category) {
    case TTemplateFeedCategory::tfGras:
        if (energy >= 0.66)
            return TFeedTemplate::TemplateFeed_HayEarlyCut;
        if (energy < 0.52)
            return TFeedTemplate::TemplateFeed_HayLateCut;
        return TFeedTemplate::TemplateFeed_HayMediumCut;
    case TTemplateFeedCategory::tfGrasClover:
        return energy < 0.66 ? TFeedTemplate::TemplateFeed_HayCloverMediumCut
                             : TFeedTemplate::TemplateFeed_HayCloverEarlyCut;
    case TTemplateFeedCategory::tfAlfAlfa: return TFeedTemplate::TemplateFeed_AlfAlfa;
    case TTemplateFeedCategory::tfSeedHay: return TFeedTemplate::TemplateFeed_Straw;
    case TTemplateFeedCategory::tfCategoryMissing: break;
    }
    return TFeedTemplate::TemplateFeed_NotTemplate;
}

int TemplateRoughageNumber(int category, double energy, double protein)
{
    if (category == 0)
        return 107;
    if (category == 2)
        return energy >= 0.66 ? 104 : energy < 0.52 ? 106 : 105;
    if (energy >= 0.66)
        return protein > 85 ? 108 : 100;
    if (energy >= 0.52)
        return protein > 65 ? 109 : 101;
    return energy < 0.45 ? 103 : 102;
}

}  // namespace havrion
