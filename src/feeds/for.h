#pragma once
// TFor: one feed within a feed list (TForListe), a stable or a horse. A feed carries two
// views of the same values: the analysis array indexed by the old analysis index, which
// the files, reports and the horse calculation read, and an embedded TFeed holding the
// descriptive fields (brand, dry matter, origin, texts, type, source) and one TNutrient
// per nutrient with its source. The synchronisation steps below keep the two in step,
// in memory.
//
// Values are per kilo of feed as fed between operations; TSTilPrKilo and PrKiloTilTs
// switch the whole feed to per kilo of dry matter and back and are used in pairs.
//
// Stored in the component text form as a child block of its list's (or stable's or
// horse's) file: the Q_PROPERTYs below in stream order, then the declared binary
// property "Analyser" (the analysis array, one value a line with 3 decimals).

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

#include "feeds_xml/feed.h"
#include "foundation/analysearray.h"
#include "foundation/componenttext.h"
#include "foundation/feedconstants.h"
#include "foundation/nationaltables.h"
#include "foundation/oldanalysesupport.h"
#include "foundation/storedchange.h"
#include "platform/result.h"

class QDomElement;

namespace havrion {

// A feed category 0..11 (national names: Fortypenavn).
using TForkategorier = int;
inline constexpr int AntallForkategorier = 12;

// A set of feed categories, one bit per category (the same 16-bit sets as the feed
// classes of feed types).
using TForKlasse = TFeedClass;
inline constexpr TForKlasse GrovforKategorier = feedClassOf({0, 1, 2, 6, 10});
inline constexpr TForKlasse KraftforKategorier = feedClassOf({3, 7, 8});
inline constexpr TForKlasse TilskuddsforKategorier = feedClassOf({4, 9});
inline constexpr TForKlasse AnnetforKategorier = feedClassOf({11});
inline constexpr TForKlasse EgetforKategorier = feedClassOf({0, 1, 2, 3, 4});
inline constexpr TForKlasse BeiteKategorier = feedClassOf({0, 10});
inline constexpr bool IForKlasse(TForKlasse set, int category) { return InFeedClass(set, category); }

// What the feed editor of the feed-list window hands to its feed (TakeEditorValues).
struct TForEditorValues {
    QString name;
    QString userText;
    double dryMatter = 0.0;            // percent
    bool showsPerKgDryMatter = false;  // the editor shows values per kilo of dry matter
    double price = 0.0;
    int category = 1;
    bool carotenRich = false;
    QString brand;
};

class TFor : public StreamedObject {
    Q_OBJECT
    Q_CLASSINFO("ComponentClass", "TFor")
    Q_PROPERTY(QString Fornavn READ Fornavn WRITE SetFornavn)
    Q_PROPERTY(int Fornummer READ Fornummer WRITE SetFornummer)
    Q_PROPERTY(double Pris READ Pris WRITE SetPris)
    Q_PROPERTY(int Fortype READ Fortype WRITE SetFortype)
    Q_PROPERTY(bool Valgt READ Valgt WRITE SetValgt)
    Q_PROPERTY(double TildeltKg READ TildeltKg WRITE ReadTildeltKg)
    Q_PROPERTY(double StallBehov READ StallBehov WRITE SetStallBehov)
    Q_PROPERTY(double Beholdning READ Beholdning WRITE SetBeholdning)
    Q_PROPERTY(double Enhetsvekt READ Enhetsvekt WRITE SetEnhetsvekt)
    Q_PROPERTY(bool KanIkkeEndres READ KanIkkeEndres WRITE SetKanIkkeEndres)
    Q_PROPERTY(double Versjon READ Versjon WRITE SetVersjon)
    Q_PROPERTY(bool KommersieltFor READ KommersieltFor WRITE SetKommersieltFor)
    Q_PROPERTY(QStringList Fordeling READ Fordeling WRITE SetFordeling)
    Q_PROPERTY(QString NutrAn READ NutrAn WRITE SetNutrAnString)
    Q_PROPERTY(QString Brand READ Brand WRITE SetBrand)
    Q_PROPERTY(double TorrStoff READ TorrStoff WRITE SetTorrStoff)
    Q_PROPERTY(bool KarotenRikt READ KarotenRikt WRITE SetKarotenRikt)
    Q_PROPERTY(int Origin READ Origin WRITE SetOrigin)
    Q_PROPERTY(QString UserText READ UserText WRITE SetUserText)
    Q_PROPERTY(QString FeedUrl READ FeedUrl WRITE SetFeedUrl)
    Q_PROPERTY(QDateTime LastUpDated READ LastUpDated WRITE SetLastUpDated)
    Q_PROPERTY(int VendrelID READ VendrelID WRITE SetVendrelID)

public:
    // A new feed: no name, category 1, dry matter 85, NutrAn of 33 "0", an analysis array
    // of two zeros, an embedded feed on the global nutrient vocabulary.
    Q_INVOKABLE explicit TFor(QObject *owner = nullptr);
    ~TFor() override;

    // A copy under the owner (see the .cpp for what is not copied), synchronised.
    TFor *Autokopier(QObject *owner) const;

    // The feed alone as a component text file.
    Outcome writeToFile(const QString &fileName);
    Outcome Loadfromfile(const QString &fileName);

    // ---- Published properties --------------------------------------------------
    QString Fornavn() const { return IntFornavn; }
    // The embedded feed carries the same name (reports and the horse's lists read it there).
    void SetFornavn(const QString &value)
    {
        SetStored(*this, IntFornavn, value);
        FFeed.SetFeedName(value);
    }
    int Fornummer() const { return IntFornummer; }
    void SetFornummer(int value) { SetStored(*this, IntFornummer, value); }
    double Pris() const { return IntPris; }
    void SetPris(double value) { SetStored(*this, IntPris, value); }
    TForkategorier Fortype() const { return IntFortype; }
    void SetFortype(TForkategorier value) { SetStored(*this, IntFortype, value); }
    bool Valgt() const { return IntValgt; }
    void SetValgt(bool value) { SetStored(*this, IntValgt, value); }
    double TildeltKg() const { return IntTildeltKg; }
    void SetTildeltKg(double value) { SetStored(*this, IntTildeltKg, value); }
    // The kilos as a file gives them: no ration holds a negative amount, and a file that
    // gives one is refused (std::domain_error with the reason; the reader adds the file and
    // the line).
    void ReadTildeltKg(double value);
    double StallBehov() const { return IntStallBehov; }
    void SetStallBehov(double value) { SetStored(*this, IntStallBehov, value); }
    double Beholdning() const { return IntBeholdning; }
    void SetBeholdning(double value) { SetStored(*this, IntBeholdning, value); }
    double Enhetsvekt() const { return IntEnhetsvekt; }
    void SetEnhetsvekt(double value) { SetStored(*this, IntEnhetsvekt, value); }
    bool KanIkkeEndres() const { return IntKanIkkeEndres; }
    void SetKanIkkeEndres(bool value) { SetStored(*this, IntKanIkkeEndres, value); }
    double Versjon() const { return IntVersjon; }
    void SetVersjon(double value) { SetStored(*this, IntVersjon, value); }
    bool KommersieltFor() const { return IntKommersieltFor; }
    void SetKommersieltFor(bool value) { SetStored(*this, IntKommersieltFor, value); }
    // Kilos per meal, one line per meal from meal 0 ("." or ",").
    QStringList Fordeling() const { return IntFordeling; }
    // Kept tidy as it is set (loaded or edited): the first comma of a line becomes a point,
    // and the working kilos (IntForFordeling) follow the first ten lines.
    void SetFordeling(const QStringList &value);
    // Source flag per analysis index: character i+1 is "0" analysed, "1" templated,
    // "2" user-defined. A stored text shorter than 33 characters is filled up with "0".
    QString NutrAn() const { return intNutrientAnalysisString; }
    void SetNutrAnString(const QString &value);
    // These read and write the embedded feed.
    QString Brand() const;
    void SetBrand(const QString &value);
    double TorrStoff() const;
    void SetTorrStoff(double value);
    bool KarotenRikt() const;
    void SetKarotenRikt(bool value);
    int Origin() const;
    void SetOrigin(int value);
    QString UserText() const;
    void SetUserText(const QString &value);
    QString FeedUrl() const;
    void SetFeedUrl(const QString &value);
    QDateTime LastUpDated() const;
    void SetLastUpDated(const QDateTime &value);
    int VendrelID() const { return intVendrelid; }
    void SetVendrelID(int value) { SetStored(*this, intVendrelid, value); }

    // ---- Public, not streamed ----------------------------------------------------
    TAnalyseArray *Analyser() const { return IntAnalyser; }
    // True when the embedded feed's source is guaranty; setting it sets KanIkkeEndres.
    bool CannotbeChanged() const;
    void SetCannotbeChanged(bool value) { SetStored(*this, IntKanIkkeEndres, value); }
    // By the embedded feed's source; setting it sets KommersieltFor.
    bool CommercialFor() const;
    void SetCommercialFor(bool value) { SetStored(*this, IntKommersieltFor, value); }
    // The embedded feed (owned by this feed).
    TFeed &Feed() const { return FFeed; }
    const TOldAnalyseSupport &OldAnalyseSupport() const;

    // The working kilos per meal 0..9 (the meal sheet's numbers, filled from Fordeling).
    const std::array<double, 10> &ForFordeling() const { return IntForFordeling; }
    void SetForFordeling(const std::array<double, 10> &value) { SetStored(*this, IntForFordeling, value); }
    // Kilos not yet split over meals (counted in the checksum).
    double Ufordelt() const { return IntUfordelt; }
    void SetUfordelt(double value) { SetStored(*this, IntUfordelt, value); }
    // The import log of a laboratory analysis; not stored, so changing it announces nothing.
    QString Documentation() const { return m_documentation; }
    void SetDocumentation(const QString &value) { m_documentation = value; }
    void AppendDocumentation(const QString &text) { m_documentation += text; }

    // ---- Analysis access (global nutrient names) ---------------------------------
    // "CalciumPhosporus": calcium / phosphorus of the embedded feed (0 without
    // phosphorus); another name: the embedded feed's value (0 when it lacks the name).
    double GetNutrientValue(const QString &name) const;
    // The embedded feed's nutrient gets the value and the source flagged in NutrAn for
    // the name's index (a new nutrient when it has none). Only the 33 names and the alias
    // "Phosporus" are accepted (LookupError otherwise).
    void SetNutrientValue(const QString &name, double value);
    // The flag at the index; an index past the end reads the last flag. Negative
    // indices and an empty NutrAn throw std::out_of_range.
    TNutrientAnalyse GetNutrAn(int index) const;
    // Sets flag index; beyond the end throws std::out_of_range.
    void SetNutrAn(int index, TNutrientAnalyse value);
    void SetNutrientDefinition(TNutrientAnalyse value);
    void SetCalciumPhosphorNutrientAnalysisDefinition();
    TAnalyseArray *GetAnalyseArray() const { return IntAnalyser; }
    int GetAnatallAnalyser() const { return IntAnalyser->count(); }
    QStringList GetAnalysesNames() const;
    bool HarAnalyser() const;
    bool HasStarch() const { return IntAnalyser->count() > 1; }
    bool HasLockedNutrients() const;
    double BeregnKalsiumFosforForhold() const;
    void SettKalsiumFosfor();
    double TorrstoffMengde() const { return TorrStoff() * IntTildeltKg / 100.0; }
    double GrovforTSKonsentrasjon() const;
    double IkkefordeltMengde() const;
    // "+250.0", "-12.3" or "Kan niet berekend worden".
    QString DCABInFeed() const;
    bool ErIdentiskMed(const TFor &other) const;

    // ---- Categories and captions --------------------------------------------------
    void SettDefaultTorrstoff();
    // "Pasture", "Hay", ... of the category; empty for category 11 (and out-of-range).
    QString FeedTypeName() const;
    // Category of a feed-type text; an unknown text gives 11.
    TForkategorier GetForType(const QString &feedTypeText) const;
    void SetFeedTypeFromCategory(int category);
    // "Guaranty", "Publicsource" or "Ownersource".
    QString FeedSourceName() const;
    void SetDistribution(const QString &sourceText);
    bool IsOpenSourceFeed() const;
    QString GetBrandText() const;
    // Category 5 sorts with the other feeds.
    TFeedSortOrder CategorySortOrder() const;
    QString GetFeedCategoryName() const;
    int CompareByCategoryName(const QString &className) const;
    int IconNo() const;
    QString EndringsCaption() const;

    // ---- Synchronisation and conversion -------------------------------------------
    void TSTilPrKilo();
    void PrKiloTilTs();
    void KorrigerTilNyttTorrstoff(double newDryMatter);
    // Embedded feed -> analysis array and NutrAn.
    void SynkTForAnalyserFraFFeedVerdier();
    // Analysis array and fields -> embedded feed (after reading or copying).
    void SynkTForInnlesteVerdierTilFFeedVerdier();
    // Fills this feed from a feed of the global collection (values per kilo of dry matter),
    // converting energy and protein from the origin country's system into the setting in
    // force. Nothing happens for nullptr.
    void SetValuesFromTFeed(const TFeed *source);
    void UpdateNutrientValuesFromSourceFeed(const TFor &source);
    // Reads a "Feed" element into the embedded feed (no synchronisation).
    void LoadFromXMLFeedNode(const QDomElement &node);
    // Reads one feed reply of the feed server into the embedded feed (no synchronisation):
    // the reply is kept as "tempfeed.xml" in the temporary folder, the Base64 text of its
    // element "content" decoded into "tempfeed2.xml", and that file's "Feed" element read.
    // The reason, and the feed unchanged, for an error reply and for a reply that holds no
    // such feed; it shows nothing.
    Outcome LoadfromVendrelFeed(const QString &reply);
    // What the feed-list window's editor writes into its feed (ControlsToFeed).
    void TakeEditorValues(const TForEditorValues &values);

    // ---- Texts ---------------------------------------------------------------------
    // The embedded feed's Feed XML, optionally with the XML declaration line.
    QString TforAsTFeedXML(bool addHeader) const;
    // That text with the header as a UTF-8 file; false when it could not be written.
    bool WriteTforAsTFeedXMLToFile(const QString &fileName) const;
    // A blank and CR, then the Feed XML without header, UTF-8.
    void SaveToFile(QIODevice &writer) const;
    // The feed as a Feed element built from the TFor fields (lines joined by CR LF).
    QString FeedAsOldTForXML(bool addHeader) const;
    QString FeedNutrientsAsXML() const;
    QString GetFeedInfoAsString() const;
    QStringList GetAsStringList() const;
    QString GetAsStringWithAllocation() const;
    QStringList GetNutrientsInfo(bool includeZeroValues) const;
    // Developer diagnostics: a short listing, the text with NutrAn for a message, and printing
    // the analyses, which is not there (its placeholder is the reason).
    QString ReportTest() const;
    QString ReportKontrollStreng(const QString &text) const;
    Outcome PrintAnalyser() const;

    // Changes whenever anything the feed stores changes (a hash of its component text
    // form), and with the kilos not yet split over meals.
    int CheckSum() const;

    void defineProperties(ComponentFiler &filer) override;
    // The analysis array is stored as the binary property, not as a child block.
    QList<StreamedObject *> streamedChildren() const override;

private:
    QStringList oldXmlLines(bool addHeader) const;
    void setFlagAt(int index, TNutrientAnalyse value);

    QString IntFornavn;
    int IntFornummer = 0;
    double IntPris = 0.0;
    TForkategorier IntFortype = 1;
    bool IntValgt = false;
    double IntTildeltKg = 0.0;
    double IntStallBehov = 0.0;
    double IntBeholdning = 0.0;
    double IntEnhetsvekt = 0.0;
    bool IntKanIkkeEndres = false;
    double IntVersjon = 0.0;
    bool IntKommersieltFor = false;
    QStringList IntFordeling;
    QString intNutrientAnalysisString;
    int intVendrelid = 0;
    std::array<double, 10> IntForFordeling{};
    double IntUfordelt = 0.0;
    QString m_documentation;

    TAnalyseArray *IntAnalyser = nullptr;  // child of this feed
    mutable TFeed FFeed;                   // read and changed through Feed() of a const feed too
};

// Registers TFor and the classes its blocks hold for the component text reader.
void registerForClasses();

}  // namespace havrion
