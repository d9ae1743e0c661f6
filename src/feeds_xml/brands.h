#pragma once
// Brands: the feed server's brand list turned into names, member flags and web
// addresses per country. One process-wide collection, a cache of the server's list
// ("VendrelFeedBrands.xml") saved as "BrandsCollection.xml" in the temporary folder.

#include <QByteArray>
#include <QDateTime>
#include <QDomElement>
#include <QString>
#include <map>
#include <memory>

#include "platform/result.h"

namespace havrion {

class HttpClient;

class TBrand {
public:
    TBrand() = default;

    // Fills the brand from a "brand" element. A missing or non-numeric "id" or "country"
    // "id", or a "member_brand" that is neither a Boolean nor a number, throws ConversionError.
    void ReadFromXMLNode(const QDomElement &node);
    // The "brand" element at the indentation, lines ended by CR LF.
    QString AsXML(int indent) const;

    void SetCountryURL(int country, const QString &url) { FBrandCountryURLs[country] = url; }
    QString GetCountryURL(int country) const;
    const std::map<int, QString> &CountryURLs() const { return FBrandCountryURLs; }

    int BrandID = 0;
    QString Name;
    bool GuarantyBrand = false;

private:
    std::map<int, QString> FBrandCountryURLs;
};

class TBrands {
public:
    TBrands() = default;
    TBrands(const TBrands &) = delete;
    TBrands &operator=(const TBrands &) = delete;

    // The folder of both brand files (a trailing separator is optional).
    void SetTempDirectory(const QString &folder);
    QString TempDirectory() const { return m_tempDirectory; }
    QString CollFilePath() const;
    QString VendrelBrandsXMLFileName() const;
    static const QString CollFilename;
    static const QString VendrelBrandsFileName;

    // Stores the brand when its number is absent and returns true; a number that is
    // there already keeps its brand.
    bool AddBrand(int brandID, std::unique_ptr<TBrand> brand);
    const TBrand *GetBrand(int brandID) const;
    bool HasBrand(int brandID) const { return BrandDict.count(brandID) != 0; }
    void Clear() { BrandDict.clear(); }
    int Count() const { return int(BrandDict.size()); }
    // The brand's name; "MYFEED" for a number the collection lacks.
    QString GetBrandName(int brandID) const;
    // The number of the last brand (in the collection's order) of exactly that name; -1 when none.
    int GetBrandID(const QString &brandName) const;

    // The collection file's text (before it is encoded).
    QString CollectionXML() const;
    // Writes "BrandsCollection.xml" (UTF-8 with byte-order mark); the reason when it failed.
    Outcome SaveToXMLFile() const;
    // Rebuilds the collection from the collection file when it exists. A file that is not
    // a brand collection fails with "Error in " and its path and leaves the collection empty.
    // Shows nothing: the caller decides.
    Outcome LoadFromXMLFile();
    // Rebuilds the collection from the server brand file when it exists; fails as
    // LoadFromXMLFile does.
    Outcome LoadFromVendrelXMLFile();
    // Reads a server brand list ("companylist") into the collection, replacing it.
    // Fails, with the reason, for a text that is not such a list.
    Outcome LoadFromVendrelXML(const QByteArray &xml);

    // GET of the server's brand list. The reply replaces the server brand file only when
    // it parses into at least one brand; otherwise nothing is written. Shows nothing.
    bool GetBrandListFromVendrel(HttpClient &http);
    // The online refresh of the program start: fetch the list and, when it was usable,
    // rebuild the collection from it and save the collection file. A list that could not
    // be fetched fails without a reason (nothing to tell the user); a server file that does
    // not read or a collection file that cannot be written fails with the reason. The
    // collection file is not written when the server file did not read. Shows nothing.
    Outcome RefreshFromVendrel(HttpClient &http);

    QDateTime LastUpdated() const { return FLastUpdated; }
    void SetLastUpdated(const QDateTime &value) { FLastUpdated = value; }

    // "Mijn voeder"/"Mijn voeders" → "MYFEED", "ALGEMEEN VOEDER" → "GENERIC"; others unchanged.
    static QString TranslateToGlobalBrandName(const QString &name);
    // "MYFEED"/"Mijn voeders" → "Mijn voeder", "GENERIC" → "ALGEMEEN VOEDER"; others unchanged.
    static QString TranslateToNationalBrandName(const QString &name);

    // The collection's own order (by brand number).
    std::map<int, std::unique_ptr<TBrand>> BrandDict;

private:
    QString m_tempDirectory;
    QDateTime FLastUpdated;
};

// The process-wide brand collection, created empty on first use.
TBrands &GlobalBrands();

}  // namespace havrion
