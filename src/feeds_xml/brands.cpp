#include "feeds_xml/brands.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>

#include "feeds_xml/feed.h"
#include "feeds_xml/feedfiles.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/clock.h"
#include "foundation/foundationtexts.h"
#include "foundation/htmlfragments.h"
#include "foundation/textroutines.h"
#include "foundation/webservice.h"
#include "platform/httpclient.h"

namespace havrion {

const QString TBrands::CollFilename = QStringLiteral("BrandsCollection.xml");
const QString TBrands::VendrelBrandsFileName = QStringLiteral("VendrelFeedBrands.xml");

namespace {

const QString kBrand = QStringLiteral("brand");

// "True"/"False" in any letter case, "0" false and another number true.
bool memberFlag(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const qlonglong number = t.toLongLong(&ok);
    if (!ok)
        throw ConversionError(foundationtexts::GeenWaarheidswaarde.arg(text) +
                              foundationtexts::VanElement.arg(QStringLiteral("member_brand")));
    return number != 0;
}

// Reads every element from `first` on as a brand into the brands. A brand without a
// usable number is left out; the others are read.
void readBrandsFrom(QDomElement first, TBrands &into)
{
    for (QDomElement e = first; !e.isNull(); e = e.nextSiblingElement()) {
        auto brand = std::make_unique<TBrand>();
        try {
            brand->ReadFromXMLNode(e);
        } catch (const ConversionError &) {
            continue;
        }
        const int id = brand->BrandID;
        into.AddBrand(id, std::move(brand));
    }
}

// Parses a server brand list into the brands; the reason when it is no "companylist".
Outcome parseCompanyList(const QByteArray &xml, TBrands &into);

}  // namespace

// ---- TBrand ------------------------------------------------------------------------

void TBrand::ReadFromXMLNode(const QDomElement &node)
{
    BrandID = XmlTextToInt(node.attribute(QStringLiteral("id")), QStringLiteral("brand id"));
    Name = node.attribute(QStringLiteral("name"));
    if (node.hasAttribute(QStringLiteral("member_brand")))
        GuarantyBrand = memberFlag(node.attribute(QStringLiteral("member_brand")));
    const QDomElement list = node.firstChildElement(QStringLiteral("country_list"));
    for (QDomElement c = list.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        SetCountryURL(XmlTextToInt(c.attribute(QStringLiteral("id")), QStringLiteral("country id")),
                      c.attribute(QStringLiteral("url")));
}

QString TBrand::AsXML(int indent) const
{
    const QString crlf = QStringLiteral("\r\n");
    QString text = SpaceString(indent) + XmlOpenTag(kBrand) +
                   XmlAttribute(QStringLiteral("id"), QString::number(BrandID)) +
                   XmlAttribute(QStringLiteral("name"), Name) +
                   XmlAttribute(QStringLiteral("member_brand"), BoolToText(GuarantyBrand)) + XmlTagClose() + crlf;
    text += SpaceString(indent + 2) + XmlStartTag(QStringLiteral("country_list")) + crlf;
    for (const auto &[country, url] : FBrandCountryURLs)
        text += SpaceString(indent + 4) + XmlOpenTag(QStringLiteral("country")) +
                XmlAttribute(QStringLiteral("id"), QString::number(country)) +
                XmlAttribute(QStringLiteral("url"), url) + XmlEmptyTagClose() + crlf;
    text += SpaceString(indent + 2) + XmlEndTag(QStringLiteral("country_list")) + crlf;
    text += SpaceString(indent) + XmlEndTag(kBrand) + crlf;
    return text;
}

QString TBrand::GetCountryURL(int country) const
{
    const auto it = FBrandCountryURLs.find(country);
    return it == FBrandCountryURLs.end() ? QString() : it->second;
}

// ---- TBrands -----------------------------------------------------------------------

void TBrands::SetTempDirectory(const QString &folder) { m_tempDirectory = folder; }

QString TBrands::CollFilePath() const { return QDir(m_tempDirectory).filePath(CollFilename); }

QString TBrands::VendrelBrandsXMLFileName() const { return QDir(m_tempDirectory).filePath(VendrelBrandsFileName); }

bool TBrands::AddBrand(int brandID, std::unique_ptr<TBrand> brand)
{
    if (!brand || BrandDict.count(brandID))
        return false;
    BrandDict.emplace(brandID, std::move(brand));
    return true;
}

const TBrand *TBrands::GetBrand(int brandID) const
{
    const auto it = BrandDict.find(brandID);
    return it == BrandDict.end() ? nullptr : it->second.get();
}

QString TBrands::GetBrandName(int brandID) const
{
    const TBrand *brand = GetBrand(brandID);
    return brand ? brand->Name : MyFeedBrand;
}

int TBrands::GetBrandID(const QString &brandName) const
{
    int id = -1;
    for (const auto &[number, brand] : BrandDict)
        if (brand->Name == brandName)
            id = number;
    return id;
}

QString TBrands::CollectionXML() const
{
    const QString crlf = QStringLiteral("\r\n");
    QString text = XMLHeaderLine + crlf + QStringLiteral("<brandcollection>") + crlf;
    for (const auto &entry : BrandDict)
        text += entry.second->AsXML(2) + crlf + crlf;
    text += QStringLiteral("</brandcollection>") + crlf;
    return text;
}

Outcome TBrands::SaveToXMLFile() const
{
    return WriteWholeFile(CollFilePath(), WithUtf8Bom(EscapeAmpersandUTF8(CollectionXML())));
}

Outcome TBrands::LoadFromXMLFile()
{
    const QString path = CollFilePath();
    QFile file(path);
    if (!file.exists())
        return {};
    Clear();
    QDomDocument doc;
    if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file) ||
        doc.documentElement().tagName() != QLatin1String("brandcollection"))
        return Fail(QStringLiteral("Error in ") + path);
    const QDomElement root = doc.documentElement();
    if (root.firstChildElement().tagName() == kBrand)
        readBrandsFrom(root.firstChildElement(), *this);
    return {};
}

namespace {

Outcome parseCompanyList(const QByteArray &xml, TBrands &into)
{
    QDomDocument doc;
    QString message;
    int line = 0;
    const bool parsed = doc.setContent(xml, &message, &line);
    if (!parsed || doc.documentElement().tagName() != QLatin1String("companylist")) {
        return Fail(parsed ? QStringLiteral("Wrong DocumentElement ") + doc.documentElement().tagName()
                           : foundationtexts::OpRegel.arg(message).arg(line));
    }
    into.Clear();
    const QDomElement root = doc.documentElement();
    if (root.firstChildElement().tagName() != QLatin1String("company"))
        return {};
    for (QDomElement company = root.firstChildElement(); !company.isNull(); company = company.nextSiblingElement()) {
        readBrandsFrom(company.firstChildElement(kBrand), into);
    }
    into.SetLastUpdated(clock().now());
    return {};
}

}  // namespace

Outcome TBrands::LoadFromVendrelXML(const QByteArray &xml) { return parseCompanyList(xml, *this); }

Outcome TBrands::LoadFromVendrelXMLFile()
{
    const QString path = VendrelBrandsXMLFileName();
    QFile file(path);
    if (!file.exists())
        return {};
    Clear();
    if (!file.open(QIODevice::ReadOnly) || !LoadFromVendrelXML(file.readAll()))
        return Fail(QStringLiteral("Error in ") + path);
    return {};
}

bool TBrands::GetBrandListFromVendrel(HttpClient &http)
{
    const HttpReply reply = FetchBrandList(http);
    if (!reply.ok)
        return false;
    TBrands check;
    if (!check.LoadFromVendrelXML(reply.body) || check.Count() == 0)
        return false;
    return WriteWholeFile(VendrelBrandsXMLFileName(), WithUtf8Bom(reply.body)).ok();
}

Outcome TBrands::RefreshFromVendrel(HttpClient &http)
{
    if (!GetBrandListFromVendrel(http))
        return Fail(QString());
    // A server file that did not read left the collection empty: writing it would lose
    // the brands of the collection file.
    if (const Outcome read = LoadFromVendrelXMLFile(); !read)
        return read;
    return SaveToXMLFile();
}

QString TBrands::TranslateToGlobalBrandName(const QString &name)
{
    if (name == feedxmltexts::MijnVoeder || name == feedxmltexts::MijnVoeders)
        return MyFeedBrand;
    if (name == feedxmltexts::AlgemeenVoeder)
        return GenericBrand;
    return name;
}

QString TBrands::TranslateToNationalBrandName(const QString &name)
{
    if (name == MyFeedBrand || name == feedxmltexts::MijnVoeders)
        return feedxmltexts::MijnVoeder;
    if (name == GenericBrand)
        return feedxmltexts::AlgemeenVoeder;
    return name;
}

TBrands &GlobalBrands()
{
    static TBrands brands;
    return brands;
}

}  // namespace havrion
