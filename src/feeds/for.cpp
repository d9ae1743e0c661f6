#include "feeds/for.h"

#include <QDomDocument>
#include <QDomElement>
#include <QSet>
#include <algorithm>
#include <stdexcept>

#include "feeds/feedtexts.h"
#include "feeds/feedtree.h"
#include "feeds/unknownvalues.h"
#include "feeds_xml/brands.h"
#include "feeds_xml/feed.h"
#include "feeds_xml/feedkilos.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/developernotice.h"
#include "foundation/directories.h"
#include "foundation/enproobj.h"
#include "foundation/epcalculations.h"
#include "foundation/htmlfragments.h"
#include "foundation/nutrientorganizer.h"
#include "foundation/preferences.h"
#include "foundation/programversion.h"
#include "foundation/textroutines.h"
#include "foundation/vendrelfeedio.h"

namespace havrion {

namespace {

// Per category: the feed-type text, the embedded feed's type, the default dry matter
// (0: the category keeps its dry matter).
struct CategoryInfo {
    const char *typeText;
    TFeedType feedType;
    double defaultDryMatter;
};
const CategoryInfo kCategories[AntallForkategorier] = {
    {"Pasture", TFeedType::pasture, 0},
    {"Hay", TFeedType::hay, 85},
    {"Haylage", TFeedType::haylage, 35},
    {"Concentrate", TFeedType::concentrate, 90},
    {"Vitamin/Mineral", TFeedType::vitminmix, 93},
    {"FeedMix/TMR", TFeedType::feedmix_tmr, 50},
    {"Hay", TFeedType::hay, 0},
    {"Concentrate", TFeedType::concentrate, 0},
    {"Grain", TFeedType::grain, 0},
    {"Vitamin/Mineral", TFeedType::vitminmix, 0},
    {"Pasture", TFeedType::pasture, 15},
    {"", TFeedType::feedmix_tmr, 0},
};

bool validCategory(int category) { return category >= 0 && category < AntallForkategorier; }

// The class of a category: 0 roughage, 1 concentrate, 2 supplement, 3 other, -1 none (5).
int classOf(int category)
{
    const int group = FeedGroupOrder(category);
    return group == 4 ? -1 : group;
}

QChar flagChar(TNutrientAnalyse value) { return QLatin1Char(char('0' + int(value))); }

TNutrientAnalyse flagOf(QChar c)
{
    if (c == QLatin1Char('1'))
        return TNutrientAnalyse::Templated;
    if (c == QLatin1Char('2'))
        return TNutrientAnalyse::Userdefined;
    return TNutrientAnalyse::Analysed;
}

TNutrientSource sourceOfFlag(TNutrientAnalyse flag)
{
    switch (flag) {
    case TNutrientAnalyse::Templated: return TNutrientSource::nsTemplated;
    case TNutrientAnalyse::Userdefined: return TNutrientSource::nsUserdefined;
    default: return TNutrientSource::nsAnalysed;
    }
}

TNutrientAnalyse flagOfSource(TNutrientSource source)
{
    switch (source) {
    case TNutrientSource::nsTemplated: return TNutrientAnalyse::Templated;
    case TNutrientSource::nsUserdefined: return TNutrientAnalyse::Userdefined;
    default: return TNutrientAnalyse::Analysed;
    }
}

// The NutrAn texts of most feeds are a few: feeds read from files share one copy of each
// (up to a few hundred different texts; any further one is kept by its feed alone).
const QString &sharedFlags(const QString &text)
{
    thread_local QSet<QString> texts;
    const auto it = texts.constFind(text);
    if (it != texts.constEnd())
        return *it;
    if (texts.size() >= 256)
        return text;
    return *texts.insert(text);
}

// NutrAn of a new feed, shared by every new feed until one changes.
const QString &allAnalysed()
{
    static const QString flags(OldAnalysisCount, QLatin1Char('0'));
    return flags;
}

const QStringList &analysisNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const char *name : OldAnalysisNames)
            list << QString::fromLatin1(name);
        return list;
    }();
    return names;
}

const QString &analysisName(int index) { return analysisNames().at(index); }

// The energy system a server feed's values are given in, by the feed's origin country.
bool originEnergyRecord(int origin, TEnergyRecord &record)
{
    using C = TEnergyCalculation;
    using B = TEnergyBasis;
    using U = TEnergyUnit;
    switch (origin) {
    case 1: record = {C::nrc2007, B::DE, U::MCal, 1.0}; return true;
    case 31:
    case 33:
    case 45:
    case 47: record = {C::fransk, B::NE, U::fe, 1.0}; return true;
    case 34:
    case 44: record = {C::nrc2007, B::DE, U::MJ, 1.0}; return true;
    case 46:
    case 358: record = {C::fransk, B::ME, U::MJ, 1.0}; return true;
    case 49: record = {C::fransk, B::DE, U::MJ, 1.0}; return true;
    default: return false;  // no conversion for other countries
    }
}

// The records of an energy conversion as a line of text.
QString energyRecordText(const TEnergyRecord &record)
{
    return EnergyCalculationText(record.ECSystem) + QLatin1Char(' ') + EnergyBasisText(record.EBasis) +
           QLatin1Char(' ') + EnergyUnitText(record.EUnit) + QLatin1Char(' ') + QString::number(record.EFactor);
}

void traceEnergyConversion(const QString &feedName, double before, double after, const TEnergyRecord &feedRecord,
                           const TEnergyRecord &origin, const TEnergyRecord &user)
{
    const QChar cr = QLatin1Char('\r');
    DeveloperNotice(feedName + cr + QStringLiteral("Energy Before = ") + QString::number(before) + QLatin1Char(' ') +
                    EnergyBasisText(origin.EBasis) + QLatin1Char(' ') + EnergyUnitText(origin.EUnit) + cr +
                    QStringLiteral("Energy After = ") + QString::number(after) + QLatin1Char(' ') +
                    EnergyBasisText(user.EBasis) + QLatin1Char(' ') + EnergyUnitText(user.EUnit));
    DeveloperNotice(QStringLiteral("TFor.SetValuesFromTFeed(ATFeed: TFeed) ") + cr +
                    QStringLiteral("ATfeed.GetEnergyRecord = ") + energyRecordText(feedRecord) + cr +
                    QStringLiteral("OriginEnergyRecord = ") + energyRecordText(origin) + cr +
                    QStringLiteral("UserEPCalculation = ") + energyRecordText(user));
}

}  // namespace

// ---- Construction, copy and files ----------------------------------------------------------

TFor::TFor(QObject *owner)
    : StreamedObject(owner), intNutrientAnalysisString(allAnalysed()), IntAnalyser(new TAnalyseArray(this)),
      FFeed(&GlobalNutrientOrganizer())
{
    FFeed.SetDryMatter(85);
    // The embedded feed describes a new own hay, as the fields do.
    FFeed.SetFeedSource(TFeedSource::ownersource);
    FFeed.SetFeedType(TFeedType::hay);
}

TFor::~TFor() = default;

TFor *TFor::Autokopier(QObject *owner) const
{
    auto *copy = new TFor(owner);
    for (int i = 0; i < IntAnalyser->count(); ++i)
        copy->IntAnalyser->SetAnalyse(i, IntAnalyser->GetAnalyse(i));
    copy->intNutrientAnalysisString = intNutrientAnalysisString;
    copy->IntFornavn = IntFornavn;
    copy->SetBrand(Brand());
    copy->IntVersjon = IntVersjon;
    copy->IntValgt = IntValgt;
    copy->IntTildeltKg = IntTildeltKg;
    copy->IntStallBehov = IntStallBehov;
    copy->IntEnhetsvekt = IntEnhetsvekt;
    copy->IntBeholdning = IntBeholdning;
    copy->SetTorrStoff(TorrStoff());
    copy->IntFortype = IntFortype;
    copy->IntPris = IntPris;
    copy->IntFornummer = IntFornummer;
    copy->SetKarotenRikt(KarotenRikt());
    copy->IntKanIkkeEndres = IntKanIkkeEndres;
    copy->IntKommersieltFor = IntKommersieltFor;
    copy->SetOrigin(Origin());
    copy->SetUserText(UserText());
    copy->SetFeedUrl(FeedUrl());
    copy->intVendrelid = intVendrelid;
    copy->SetFordeling(IntFordeling);
    SetNutrientsMarkedUnknown(*copy, NutrientsMarkedUnknown(*this));
    copy->SynkTForInnlesteVerdierTilFFeedVerdier();
    return copy;
}

Outcome TFor::writeToFile(const QString &fileName)
{
    SynkTForAnalyserFraFFeedVerdier();
    return WriteComponentToFile(*this, fileName);
}

Outcome TFor::Loadfromfile(const QString &fileName)
{
    registerForClasses();
    return LoadComponentFromFile(*this, fileName);
}

void TFor::defineProperties(ComponentFiler &filer)
{
    filer.defineBinaryProperty(
        "Analyser", [this](const QByteArray &bytes) { IntAnalyser->ReadAnalyser(bytes); },
        [this] { return IntAnalyser->WriteAnalyser(); }, true);
    // The figures the feed's template lacked, written only for a feed that has any, so the
    // files of all other feeds stay as they were.
    const QStringList unknown = filer.isWriting() ? NutrientsMarkedUnknown(*this) : QStringList();
    filer.defineStringListProperty(
        "Onbekend", [this](const QStringList &names) { SetNutrientsMarkedUnknown(*this, names); },
        [unknown] { return unknown; }, filer.isReading() || !unknown.isEmpty());
}

QList<StreamedObject *> TFor::streamedChildren() const { return {}; }

// ---- Properties of the embedded feed ----------------------------------------------------------

void TFor::SetNutrAnString(const QString &value)
{
    QString text = value;
    if (text.size() < OldAnalysisCount)
        text += QString(OldAnalysisCount - text.size(), QLatin1Char('0'));
    SetStored(*this, intNutrientAnalysisString, sharedFlags(text));
}

QString TFor::Brand() const { return FFeed.BrandName(); }
void TFor::SetBrand(const QString &value)
{
    if (FFeed.BrandName() == value)
        return;
    FFeed.SetBrandName(value);
    NotifyStoredChange(*this);
}
double TFor::TorrStoff() const { return FFeed.DryMatter(); }
void TFor::SetTorrStoff(double value)
{
    if (FFeed.DryMatter() == value)
        return;
    FFeed.SetDryMatter(value);
    NotifyStoredChange(*this);
}
bool TFor::KarotenRikt() const { return FFeed.CarotenRich(); }
void TFor::SetKarotenRikt(bool value)
{
    if (FFeed.CarotenRich() == value)
        return;
    FFeed.SetCarotenRich(value);
    NotifyStoredChange(*this);
}
int TFor::Origin() const { return FFeed.Origin(); }
void TFor::SetOrigin(int value)
{
    if (FFeed.Origin() == value)
        return;
    FFeed.SetOrigin(value);
    NotifyStoredChange(*this);
}
QString TFor::UserText() const { return FFeed.UserText(); }
void TFor::SetUserText(const QString &value)
{
    if (FFeed.UserText() == value)
        return;
    FFeed.SetUserText(value);
    NotifyStoredChange(*this);
}
QString TFor::FeedUrl() const { return FFeed.FeedUrl(); }
void TFor::SetFeedUrl(const QString &value)
{
    if (FFeed.FeedUrl() == value)
        return;
    FFeed.SetFeedUrl(value);
    NotifyStoredChange(*this);
}
QDateTime TFor::LastUpDated() const { return FFeed.LastUpDated(); }
void TFor::SetLastUpDated(const QDateTime &value)
{
    if (FFeed.LastUpDatedEquals(value))
        return;
    FFeed.SetLastUpDated(value);
    NotifyStoredChange(*this);
}

bool TFor::CannotbeChanged() const { return FFeed.FeedSource() == TFeedSource::guaranty; }

bool TFor::CommercialFor() const
{
    switch (FFeed.FeedSource()) {
    case TFeedSource::publicsource: return true;
    case TFeedSource::guaranty: return Brand() != feedxmltexts::AlgemeenVoeder;
    default: return false;
    }
}

const TOldAnalyseSupport &TFor::OldAnalyseSupport() const
{
    static const TOldAnalyseSupport support;
    return support;
}

// ---- Analysis access -----------------------------------------------------------------------------

double TFor::GetNutrientValue(const QString &name) const
{
    if (name == QLatin1String("CalciumPhosporus")) {
        const double phosphorus = FFeed.NutrientValue(QStringLiteral("Phosphorus"));
        return phosphorus > 0 ? FFeed.NutrientValue(QStringLiteral("Calcium")) / phosphorus : 0.0;
    }
    return FFeed.NutrientValue(name);
}

void TFor::SetNutrientValue(const QString &name, double value)
{
    const int index = OldAnalyseSupport().GetOldAnalysisIndex(name);
    const QString key = analysisName(index);
    const TNutrientSource source = sourceOfFlag(GetNutrAn(index));
    if (const TFeedNutrient nutrient = FFeed.GetNutrient(key)) {
        nutrient->setValue(value);
        nutrient->setNutrientSource(source);
    } else {
        FFeed.AddNutrient(key, TNutrient(key, value, source));
    }
    // The analysis array is what copies and files are made from: keep it in step, so a
    // value set here is never lost by a copy taken before the next save. A new feed's
    // array is short; it grows to the nutrient's index.
    if (index >= 0)
        IntAnalyser->SetAnalyse(index, value);
}

TNutrientAnalyse TFor::GetNutrAn(int index) const
{
    if (index < 0 || intNutrientAnalysisString.isEmpty())
        throw std::out_of_range("NutrAn index out of range");
    if (index >= intNutrientAnalysisString.size())
        index = int(intNutrientAnalysisString.size()) - 1;
    return flagOf(intNutrientAnalysisString.at(index));
}

void TFor::SetNutrAn(int index, TNutrientAnalyse value)
{
    if (index < 0 || index >= intNutrientAnalysisString.size())
        throw std::out_of_range("NutrAn index out of range");
    intNutrientAnalysisString[index] = flagChar(value);
}

void TFor::setFlagAt(int index, TNutrientAnalyse value)
{
    if (index >= 0 && index < intNutrientAnalysisString.size())
        intNutrientAnalysisString[index] = flagChar(value);
}

void TFor::SetNutrientDefinition(TNutrientAnalyse value) { intNutrientAnalysisString.fill(flagChar(value)); }

void TFor::SetCalciumPhosphorNutrientAnalysisDefinition()
{
    const TNutrientAnalyse calcium = GetNutrAn(3);
    const TNutrientAnalyse phosphorus = GetNutrAn(4);
    TNutrientAnalyse ratio = TNutrientAnalyse::Templated;
    if (calcium == TNutrientAnalyse::Analysed && phosphorus == TNutrientAnalyse::Analysed)
        ratio = TNutrientAnalyse::Analysed;
    else if (calcium == TNutrientAnalyse::Userdefined && phosphorus == TNutrientAnalyse::Userdefined)
        ratio = TNutrientAnalyse::Userdefined;
    SetNutrAn(CalciumPhosphorusIndex, ratio);
}

QStringList TFor::GetAnalysesNames() const { return OldAnalyseSupport().GetNameList(); }

bool TFor::HarAnalyser() const
{
    for (double value : IntAnalyser->Liste())
        if (value > 0)
            return true;
    return false;
}

bool TFor::HasLockedNutrients() const
{
    if (!IForKlasse(EgetforKategorier, IntFortype))
        return false;
    return intNutrientAnalysisString.contains(QLatin1Char('0')) || intNutrientAnalysisString.contains(QLatin1Char('1'));
}

double TFor::BeregnKalsiumFosforForhold() const
{
    const double phosphorus = IntAnalyser->GetAnalyse(4);
    return phosphorus > 0 ? IntAnalyser->GetAnalyse(3) / phosphorus : 0.0;
}

void TFor::SettKalsiumFosfor() { IntAnalyser->SetAnalyse(CalciumPhosphorusIndex, BeregnKalsiumFosforForhold()); }

double TFor::GrovforTSKonsentrasjon() const
{
    return IForKlasse(GrovforKategorier, IntFortype) ? TorrStoff() / 100.0 : 0.0;
}

void TFor::ReadTildeltKg(double value)
{
    if (const QString refused = RefusedKilos(value, QString::number(value, 'g', 15)); !refused.isEmpty())
        throw std::domain_error(refused.toStdString());
    SetTildeltKg(value);
}

void TFor::SetFordeling(const QStringList &value)
{
    const QStringList before = IntFordeling;
    const std::array<double, 10> numbersBefore = IntForFordeling;
    IntFordeling = value;
    IntForFordeling.fill(0.0);
    for (qsizetype j = 0; j < IntFordeling.size(); ++j) {
        QString &line = IntFordeling[j];
        const qsizetype comma = line.indexOf(QLatin1Char(','));
        if (comma >= 0)
            line[comma] = QLatin1Char('.');
        double amount = 0.0;
        if (j < qsizetype(IntForFordeling.size()) && TryTextToFloat(line, amount))
            IntForFordeling[size_t(j)] = amount;
    }
    if (IntFordeling != before || IntForFordeling != numbersBefore)
        NotifyStoredChange(*this);
}

double TFor::IkkefordeltMengde() const
{
    double fordelt = 0.0;
    for (const QString &line : IntFordeling) {
        double amount = 0.0;
        if (TryTextToFloat(line, amount))
            fordelt += amount;
    }
    return IntTildeltKg - fordelt;
}

QString TFor::DCABInFeed() const
{
    // The values per kilo of dry matter, as PrKiloTilTs would give them.
    const double dm = TorrStoff();
    auto perDryMatter = [&](int index) {
        const QString name = analysisName(index);
        if (dm != 0 && FFeed.HasNutrient(name))
            return FFeed.NutrientValue(name) * 100.0 / dm;
        return IntAnalyser->GetAnalyse(index);
    };
    const double sodium = perDryMatter(7);
    const double potassium = perDryMatter(29);
    const double chlorine = perDryMatter(30);
    const double sulphur = perDryMatter(31);
    if (sodium == 0 || potassium == 0 || chlorine == 0 || sulphur == 0)
        return feedxmltexts::KanNietBerekendWorden;
    const double dcab = (potassium / 39.1 + sodium / 23.0 - (chlorine / 35.5 + sulphur / 16.0)) * 1000.0;
    const QString text = FloatToFixedPadded(7, 1, dcab).trimmed();
    return dcab >= 0 ? QLatin1Char('+') + text : text;
}

bool TFor::ErIdentiskMed(const TFor &other) const
{
    if (IntFornavn != other.IntFornavn || IntPris != other.IntPris || Brand() != other.Brand() ||
        TorrStoff() != other.TorrStoff())
        return false;
    for (int i = 0; i < IntAnalyser->count(); ++i)
        if (IntAnalyser->GetAnalyse(i) != other.IntAnalyser->GetAnalyse(i))
            return false;
    return true;
}

// ---- Categories and captions ----------------------------------------------------------------------

void TFor::SettDefaultTorrstoff()
{
    if (validCategory(IntFortype) && kCategories[IntFortype].defaultDryMatter > 0)
        SetTorrStoff(kCategories[IntFortype].defaultDryMatter);
}

QString TFor::FeedTypeName() const
{
    return validCategory(IntFortype) ? QString::fromLatin1(kCategories[IntFortype].typeText) : QString();
}

TForkategorier TFor::GetForType(const QString &text) const
{
    const bool garanti = IntKanIkkeEndres;
    if (text == QLatin1String("Pasture"))
        return garanti ? 10 : 0;
    if (text == QLatin1String("Hay"))
        return garanti ? 6 : 1;
    if (text == QLatin1String("Haylage"))
        return garanti ? 6 : 2;
    if (text == QLatin1String("Concentrate"))
        return garanti ? 7 : 3;
    if (text == QLatin1String("Grain"))
        return garanti ? 8 : 3;
    if (text == QLatin1String("Vitamin/Mineral"))
        return garanti ? 9 : 4;
    return 11;
}

void TFor::SetFeedTypeFromCategory(int category)
{
    if (validCategory(category))
        FFeed.SetFeedType(kCategories[category].feedType);
}

QString TFor::FeedSourceName() const
{
    if (IntKanIkkeEndres)
        return QStringLiteral("Guaranty");
    return IntKommersieltFor ? QStringLiteral("Publicsource") : QStringLiteral("Ownersource");
}

void TFor::SetDistribution(const QString &sourceText)
{
    if (sourceText == QLatin1String("Guaranty")) {
        IntKanIkkeEndres = true;
        IntKommersieltFor = Brand() != feedxmltexts::AlgemeenVoeder;
    } else if (sourceText == QLatin1String("Publicsource")) {
        IntKommersieltFor = true;
        IntKanIkkeEndres = false;
    } else if (sourceText == QLatin1String("Ownersource")) {
        IntKommersieltFor = false;
        IntKanIkkeEndres = false;
    }
}

bool TFor::IsOpenSourceFeed() const
{
    return IntFortype >= 6 && IntFortype <= 9 && !IntKanIkkeEndres && IntKommersieltFor;
}

QString TFor::GetBrandText() const
{
    const QString brand = Brand();
    if (brand == GenericBrand)
        return feedxmltexts::AlgemeenVoeder;
    if (brand == MyFeedBrand)
        return feedxmltexts::MijnVoeders;
    return brand;
}

TFeedSortOrder TFor::CategorySortOrder() const
{
    switch (classOf(IntFortype)) {
    case 0: return TFeedSortOrder::GrovForSortorder;
    case 1: return TFeedSortOrder::KraftForSortorder;
    case 2: return TFeedSortOrder::TilskuddsforSortOrder;
    default: return TFeedSortOrder::annetforSortorder;
    }
}

namespace {
// The national names of the four classes, in class order.
const int kClassNameEntries[4] = {6, 7, 9, 11};
}  // namespace

QString TFor::GetFeedCategoryName() const
{
    const int klasse = classOf(IntFortype);
    return klasse < 0 ? QString() : havrion::FeedTypeName(kClassNameEntries[klasse]);
}

int TFor::CompareByCategoryName(const QString &className) const
{
    auto order = [](const QString &name) {
        for (int k = 0; k < 4; ++k)
            if (name == havrion::FeedTypeName(kClassNameEntries[k]))
                return k;
        return 0;
    };
    return order(className) - order(GetFeedCategoryName());
}

int TFor::IconNo() const
{
    const int klasse = classOf(IntFortype);
    if (klasse < 0)
        return 0;
    if (IForKlasse(EgetforKategorier, IntFortype))
        return 30 + klasse;
    if (Brand() == GenericBrand)
        return 26 + klasse;
    if (IntKanIkkeEndres && IntKommersieltFor)
        return 22 + klasse;
    if (IntKanIkkeEndres != IntKommersieltFor)
        return 67;
    return HarAnalyser() ? 34 : 46;
}

// Declared with the feed trees (feeds/feedtree.h), which show it.
QString FeedLockCaption(int icon)
{
    if (icon >= 22 && icon <= 25)
        return feedtexts::CommercieelVoeder + QStringLiteral(" - ") + feedtexts::MagNietVeranderdWorden;
    if (icon >= 26 && icon <= 29)
        return feedxmltexts::AlgemeenVoeder + QStringLiteral(" - ") + feedtexts::MagNietVeranderdWorden;
    if (icon >= 30 && icon <= 33)
        return feedxmltexts::MijnVoeder;
    if (icon == 34 || icon == 46 || icon == 67)
        return feedtexts::VeranderingNietToegestaan;
    return QString();
}

QString TFor::EndringsCaption() const { return FeedLockCaption(IconNo()); }

// ---- Synchronisation and conversion -------------------------------------------------------------------

void TFor::TSTilPrKilo()
{
    const double dm = TorrStoff();
    if (dm == 0)
        return;
    for (int i = 0; i < OldAnalysisCount; ++i)
        if (const TFeedNutrient nutrient = FFeed.GetNutrient(analysisName(i))) {
            nutrient->setValue(nutrient->Value() * dm / 100.0);
            IntAnalyser->SetAnalyse(i, nutrient->Value());
        }
    SettKalsiumFosfor();
}

void TFor::PrKiloTilTs()
{
    const double dm = TorrStoff();
    if (dm == 0)
        return;
    for (int i = 0; i < OldAnalysisCount; ++i)
        if (const TFeedNutrient nutrient = FFeed.GetNutrient(analysisName(i))) {
            nutrient->setValue(nutrient->Value() * 100.0 / dm);
            IntAnalyser->SetAnalyse(i, nutrient->Value());
        }
    SettKalsiumFosfor();
}

void TFor::KorrigerTilNyttTorrstoff(double newDryMatter)
{
    const double old = TorrStoff();
    if (old != 0) {
        const int count = std::min(IntAnalyser->count(), OldAnalysisCount);
        for (int i = 0; i < count; ++i) {
            const double value = IntAnalyser->GetAnalyse(i) * newDryMatter / old;
            IntAnalyser->SetAnalyse(i, value);
            if (const TFeedNutrient nutrient = FFeed.GetNutrient(analysisName(i)))
                nutrient->setValue(value);
        }
    }
    SetTorrStoff(newDryMatter);
    SettKalsiumFosfor();
}

void TFor::SynkTForAnalyserFraFFeedVerdier()
{
    for (int i = 0; i < OldAnalysisCount; ++i)
        if (const TConstFeedNutrient nutrient = FFeed.GetNutrient(analysisName(i))) {
            IntAnalyser->SetAnalyse(i, nutrient->Value());
            setFlagAt(i, flagOfSource(nutrient->NutrientSource()));
        }
}

void TFor::SynkTForInnlesteVerdierTilFFeedVerdier()
{
    // What reading the feed's old Feed XML into the embedded feed gives, done in memory.
    // Brand, dry matter, carotene flag, origin, texts and date live in the embedded feed.
    FFeed.SetFeedName(IntFornavn);
    FFeed.BrandID = GlobalBrands().GetBrandID(Brand());
    if (FFeed.BrandID != -1)
        FFeed.SetBrandName(GlobalBrands().GetBrandName(FFeed.BrandID));
    FFeed.SetFeedSource(TextToFeedSource(FeedSourceName()));
    if (validCategory(IntFortype))
        FFeed.SetFeedType(kCategories[IntFortype].feedType);
    FFeed.SetFeedTemplate(TFeedTemplate::TemplateFeed_NotTemplate);
    FFeed.SetVendrelID(intVendrelid);
    const QStringList &serverNames = ServerNutrientNames();
    // The names' keys, looked up once (a name keeps its key).
    static const std::vector<int> serverKeys = [&serverNames] {
        std::vector<int> keys;
        for (const QString &name : serverNames)
            keys.push_back(TFeed::NutrientKey(name));
        return keys;
    }();
    // The feed's nutrients are made at the size these keys need, not at the size of every
    // name known by now (a feed list of tens of thousands of feeds is read at once).
    static const int serverKeyCount =
        serverKeys.empty() ? 0 : *std::max_element(serverKeys.cbegin(), serverKeys.cend()) + 1;
    FFeed.ReserveNutrientKeys(serverKeyCount);
    for (int i = 0; i < serverNames.size(); ++i) {
        const int index = i < CalciumPhosphorusIndex ? i : i + 1;
        const double value = IntAnalyser->GetAnalyse(index);
        const TNutrientSource source = sourceOfFlag(GetNutrAn(index));
        if (size_t(i) < serverKeys.size() && serverKeys[size_t(i)] >= 0) {
            FFeed.SetNutrientAt(serverKeys[size_t(i)], value, source);
            continue;
        }
        const QString &name = serverNames.at(i);
        if (const TFeedNutrient nutrient = FFeed.GetNutrient(name)) {
            nutrient->setValue(value);
            nutrient->setNutrientSource(source);
        } else {
            FFeed.AddNutrient(name, TNutrient(name, value, source));
        }
    }
    // The sources of the other names follow NutrAn too (the ratio, when the feed has it).
    const QChar ratioFlag = intNutrientAnalysisString.at(CalciumPhosphorusIndex);
    if (ratioFlag == QLatin1Char('0') || ratioFlag == QLatin1Char('1') || ratioFlag == QLatin1Char('2'))
        if (const TFeedNutrient nutrient = FFeed.GetNutrient(analysisName(CalciumPhosphorusIndex)))
            nutrient->setNutrientSource(sourceOfFlag(flagOf(ratioFlag)));
}

void TFor::SetValuesFromTFeed(const TFeed *source)
{
    if (!source)
        return;
    // 1. Identity, distribution and type.
    IntFornavn = source->FeedName();
    FFeed.SetFeedName(source->FeedName());
    SetBrand(source->BrandName());
    SetDistribution(FeedSourceToText(source->FeedSource()));
    FFeed.SetFeedSource(source->FeedSource());
    FFeed.SetFeedType(source->FeedType());
    // 2. Category from the type.
    const bool garanti = source->FeedSource() == TFeedSource::guaranty;
    switch (source->FeedType()) {
    case TFeedType::pasture: IntFortype = garanti ? 10 : 0; break;
    case TFeedType::haylage: IntFortype = garanti ? 6 : 2; break;
    case TFeedType::hay:
    case TFeedType::roots: IntFortype = garanti ? 6 : 1; break;
    case TFeedType::concentrate:
    case TFeedType::grain: IntFortype = garanti ? 7 : 3; break;
    case TFeedType::vitminmix: IntFortype = garanti ? 9 : 4; break;
    default: break;
    }
    // 3. Number and descriptive fields.
    IntFornummer = TemplatePictureNumber(source->FeedTemplate());
    SetKarotenRikt(source->CarotenRich());
    SetOrigin(source->Origin());
    SetUserText(source->UserText());
    SetFeedUrl(source->FeedUrl());
    intVendrelid = source->VendrelID();
    FFeed.SetVendrelID(source->VendrelID());
    SetLastUpDated(source->LastUpDated());
    SetTorrStoff(source->DryMatter());
    FFeed.BrandID = source->BrandID;

    // 4. The nutrients, energy and protein in the setting in force.
    const TEnergyProteinObj *inForce = GlobalEPObject();
    TEnergyRecord origin;
    const bool convertEnergy = inForce && originEnergyRecord(source->Origin(), origin);
    for (int i = 0; i < OldAnalysisCount; ++i) {
        if (i == CalciumPhosphorusIndex)
            continue;
        const QString &name = analysisName(i);
        TNutrient nutrient(name, 0.0, TNutrientSource::nsAnalysed);
        if (const TConstFeedNutrient from = source->GetNutrient(name)) {
            double value = from->Value();
            if (name == QLatin1String("Energy") && convertEnergy) {
                if (source->Origin() == 49 && IForKlasse(GrovforKategorier, IntFortype))
                    value *= 1.25;
                const double before = value;
                value =
                    TEnergyProteinCalculation::EnergyValue(value, source->FeedType(), origin, inForce->EnergyRecord());
                // A trace of the conversion for the developers' test feeds. It goes to the
                // developers' log, not into message boxes: a user's own feed may be called
                // "Testhooi" too, and would stop at every conversion on texts meant for us.
                if (IntFornavn.contains(QLatin1String("Test")))
                    traceEnergyConversion(IntFornavn, before, value, source->GetEnergyRecord(), origin,
                                          inForce->EnergyRecord());
            } else if (name == QLatin1String("Protein") && inForce) {
                value = TEnergyProteinCalculation::ProteinValue(
                    value, source->FeedType(), source->GetProteinCalculationSystem(), inForce->ProteinBeregning());
            }
            nutrient = TNutrient(name, value, from->NutrientSource());
        }
        FFeed.SetNutrient(name, nutrient);
        IntAnalyser->SetAnalyse(i, nutrient.Value());
        setFlagAt(i, flagOfSource(nutrient.NutrientSource()));
    }
    // 5. Ratio, then per kilo of feed.
    SettKalsiumFosfor();
    TSTilPrKilo();
}

void TFor::UpdateNutrientValuesFromSourceFeed(const TFor &source)
{
    for (int i = 0; i < OldAnalysisCount; ++i) {
        const QString name = analysisName(i);
        SetNutrientValue(name, source.GetNutrientValue(name));
    }
    SynkTForAnalyserFraFFeedVerdier();
}

void TFor::LoadFromXMLFeedNode(const QDomElement &node) { FFeed.LoadFeedFromXMLNode(node); }

Outcome TFor::LoadfromVendrelFeed(const QString &reply)
{
    if (reply.contains(QLatin1String("<error>")))
        return Fail(feedxmltexts::DownloadTerminated);
    const QString folder = HasPreferences() ? preferences().TempDirectory() : UserTempFolder();
    const QString replyFile = folder + QStringLiteral("tempfeed.xml");
    if (const Outcome saved = SaveTextAsUTF8(replyFile, reply); !saved)
        return saved;
    QDomDocument document;
    const QDomElement content = document.setContent(reply)
                                    ? document.documentElement().firstChildElement(QStringLiteral("content"))
                                    : QDomElement();
    if (content.isNull())
        return Fail(replyFile + feedxmltexts::NotAFeedFile);
    const QString feedFile = folder + QStringLiteral("tempfeed2.xml");
    if (const Outcome saved = SaveTextAsUTF8(feedFile, DecodeBase64Text(content.text().trimmed())); !saved)
        return saved;
    // Read whole or not at all: a feed that does not read leaves this one as it was.
    return FFeed.LoadFeedFromXMLFile(feedFile);
}

void TFor::TakeEditorValues(const TForEditorValues &values)
{
    SetFornavn(values.name);
    SetUserText(values.userText);
    SetTorrStoff(values.dryMatter);
    if (values.showsPerKgDryMatter)
        TSTilPrKilo();
    SetPris(values.price);
    SetFortype(values.category);
    SetKarotenRikt(values.carotenRich);
    SetBrand(values.brand.toUpper());
}

// ---- Texts -------------------------------------------------------------------------------------------

QString TFor::TforAsTFeedXML(bool addHeader) const
{
    QStringList lines;
    if (addHeader)
        lines << QString(XMLHeaderLine);
    FFeed.FeedAsXML(lines, 0);
    return lines.join(QStringLiteral("\r\n"));
}

bool TFor::WriteTforAsTFeedXMLToFile(const QString &fileName) const
{
    return SaveTextAsUTF8(fileName, TforAsTFeedXML(true)).ok();
}

void TFor::SaveToFile(QIODevice &writer) const
{
    writer.write(" \r");
    writer.write(EscapeAmpersandUTF8(TforAsTFeedXML(false)));
}

QString TFor::FeedNutrientsAsXML() const
{
    QStringList lines{QStringLiteral("<Nutrients>")};
    const QStringList &serverNames = ServerNutrientNames();
    for (int i = 0; i < serverNames.size(); ++i) {
        const int index = i < CalciumPhosphorusIndex ? i : i + 1;
        lines << QStringLiteral("<Nutrient Name=\"%1\" Value=\"%2\" Source=\"%3\"/>")
                     .arg(XmlEscape(serverNames.at(i)),
                          XmlEscape(FloatToFixedPadded(12, 3, IntAnalyser->GetAnalyse(index)).trimmed()),
                          NutrientSourceText(sourceOfFlag(GetNutrAn(index))));
    }
    lines << QStringLiteral("</Nutrients>");
    return lines.join(QStringLiteral("\r\n"));
}

QString TFor::FeedAsOldTForXML(bool addHeader) const
{
    // Every value is escaped once, here.
    QStringList lines;
    if (addHeader)
        lines << QString(XMLHeaderLine);
    lines << QStringLiteral("<Feed>") << XmlElement(QStringLiteral("FeedName"), IntFornavn)
          << XmlElement(QStringLiteral("Brand"), Brand())
          << XmlElement(QStringLiteral("BrandID"), QString::number(GlobalBrands().GetBrandID(Brand())))
          << XmlElement(QStringLiteral("FeedType"), FeedTypeName())
          << XmlElement(QStringLiteral("FeedSource"), FeedSourceName())
          << XmlElement(QStringLiteral("VendrelID"), QString::number(intVendrelid))
          << XmlElement(QStringLiteral("Updated"), DateTimeToText(LastUpDated()))
          << XmlElement(QStringLiteral("DryMatter"), FloatToFixedPadded(5, 2, TorrStoff()).trimmed())
          << XmlElement(QStringLiteral("CarotenRich"), BoolToText(KarotenRikt()))
          << XmlElement(QStringLiteral("UserText"), UserText()) << XmlElement(QStringLiteral("FeedURL"), FeedUrl())
          << XmlElement(QStringLiteral("Origin"), QString::number(Origin())) << FeedNutrientsAsXML()
          << QStringLiteral("</Feed>");
    return lines.join(QStringLiteral("\r\n"));
}

QStringList TFor::GetAsStringList() const
{
    QStringList lines{
        QStringLiteral("fornavn=") + IntFornavn,
        QStringLiteral("Brand= ") + Brand(),
        QStringLiteral("fornummer=") + QString::number(IntFornummer),
        QStringLiteral("fortype = ") + QString::number(IntFortype),
        QStringLiteral("torrstoff = ") + QString::number(TorrStoff()),
        QStringLiteral("karotenrikt = ") + BoolToText(KarotenRikt()),
        QStringLiteral("versjon = ") + QString::number(IntVersjon),
        QStringLiteral("kanikkeendres = ") + BoolToText(IntKanIkkeEndres),
        QStringLiteral("kommersieltfor = ") + BoolToText(IntKommersieltFor),
        QString(),
        QStringLiteral("Usertext = ") + UserText(),
        QStringLiteral("FeedURL = ") + FeedUrl(),
        QStringLiteral("VendrelID = ") + QString::number(intVendrelid),
        QStringLiteral("LastUpdated = ") + DateToText(LastUpDated().date()),
        QStringLiteral("NutrAn = ") + intNutrientAnalysisString,
        QString(),
    };
    for (int i = 0; i < IntAnalyser->count(); ++i)
        lines << QStringLiteral("Analyse%1=%2").arg(i).arg(IntAnalyser->GetAnalyse(i), 0, 'f', 6);
    return lines;
}

QString TFor::GetFeedInfoAsString() const { return GetAsStringList().join(QStringLiteral("\r\n")); }

QString TFor::GetAsStringWithAllocation() const
{
    return IntFornavn + QStringLiteral(": ") + QString::number(IntTildeltKg, 'g', 15);
}

QStringList TFor::GetNutrientsInfo(bool includeZeroValues) const
{
    QStringList lines{QString()};
    lines << feedtexts::DrogeStof + QStringLiteral(": ") +
                 (FloatToFixedPadded(6, 1, TorrStoff()) + QStringLiteral(" %")).trimmed();
    for (int i = 0; i < OldAnalysisCount; ++i) {
        if (i == CalciumPhosphorusIndex)
            continue;
        const QString name = analysisName(i);
        if (!FFeed.HasNutrient(name))
            continue;
        const double value = FFeed.NutrientValue(name);
        if (value == 0 && !includeZeroValues)
            continue;
        // Energy and protein stand in the setting in force (a feed is taken into a list so,
        // and the user types them so): their lines carry its names and units rather than a
        // fixed feed unit and the nutrient's plain name.
        if (i < 2)
            lines << NationalNutrientName(i) + QStringLiteral(": ") + FloatToFixedText(6, 2, value) + QLatin1Char(' ') +
                         NationalNutrientUnit(i);
        else
            lines << GlobalNutrientOrganizer().GetName(name) + QStringLiteral(": ") + FloatToFixedText(6, 2, value) +
                         QLatin1Char(' ') + FFeed.GetNutrientUnitText(name);
    }
    return lines;
}

QString TFor::ReportTest() const
{
    return QStringList{IntFornavn,
                       Brand(),
                       QStringLiteral("Fortype = ") + QString::number(IntFortype),
                       QStringLiteral("Kanikkeendres = ") + BoolToText(IntKanIkkeEndres),
                       QStringLiteral("KommersieltFor = ") + BoolToText(IntKommersieltFor),
                       QStringLiteral("Energi = ") + QString::number(IntAnalyser->GetAnalyse(0)) +
                           QStringLiteral("   Protein = ") + QString::number(IntAnalyser->GetAnalyse(1)) +
                           QStringLiteral("  TS = ") + QString::number(TorrStoff()),
                       QString::number(FFeed.NutrientValue(QStringLiteral("Energy")))}
        .join(QLatin1Char('\r'));
}

QString TFor::ReportKontrollStreng(const QString &text) const
{
    return text + QLatin1Char('\r') + QStringLiteral("Ny kontrolstreng->") + intNutrientAnalysisString +
           QStringLiteral("<-");
}

Outcome TFor::PrintAnalyser() const { return Fail(QStringLiteral("TFor.Printanalyser")); }

int TFor::CheckSum() const
{
    return int(ContinueChecksum(ContinueChecksumWithText(ChecksumStart, *this), FormatComponentReal(IntUfordelt)));
}

void registerForClasses()
{
    static const bool registered = [] {
        registerAnalyseArrayClasses();
        ComponentRegistry::registerClass<TFor>();
        return true;
    }();
    (void)registered;
}

}  // namespace havrion
