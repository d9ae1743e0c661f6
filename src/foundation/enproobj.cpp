/*
 * Keeps named energy and protein settings, words them for display and as keys, and converts energy
 * values to the terms of a setting. A TEnProList owns its settings and fills itself from a
 * component file through childLoaded. ChooseSettingInForce copies one of them, or builds one from
 * the country defaults, and PutSettingInForce then installs that copy and writes its unit and
 * protein name into the shared national tables. Replacing or editing the installed setting is
 * announced through one long-lived signal object.
 */
#include "foundation/enproobj.h"

#include <QLocale>
#include <array>

#include "foundation/foundationtexts.h"
#include "foundation/nationaltables.h"
#include "foundation/shownfigures.h"
#include "foundation/textroutines.h"

namespace havrion {

namespace {

const QChar kCR(QLatin1Char('\r'));

std::unique_ptr<TEnergyProteinObj> g_globalEPObject;
// The list belongs to someone else; the QPointer turns null by itself when the list is destroyed.
QPointer<TEnProList> g_globalEPList;

// The national names of the feed unit for countries 31, 33, 45 and 47, and for any other.
using FeedUnitNames = std::array<const char *, 5>;
// The two tables differ only in letter case for countries 45 and 47: fe and FEh here, Fe and FeH
// in descriptions.
constexpr FeedUnitNames NutrientTableFeedUnits{"EWpa", "UFC", "fe", "FEh", "FU"};
constexpr FeedUnitNames DescriptionFeedUnits{"EWpa", "UFC", "Fe", "FeH", "FU"};

QString unitName(TEnergyUnit unit, int country, const FeedUnitNames &feedUnits)
{
    switch (unit) {
    case TEnergyUnit::MCal: return QStringLiteral("MCal");
    case TEnergyUnit::MJ: return QStringLiteral("MJ");
    // The feed unit has no single name, so it leaves the switch and is looked up by country.
    case TEnergyUnit::fe: break;
    }
    // Positions match FeedUnitNames: country 45 stands at index 2 and takes feedUnits[2]. The
    // fifth name has no country here and serves all others.
    static constexpr int countries[] = {31, 33, 45, 47};
    for (int i = 0; i < 4; ++i)
        if (country == countries[i])
            return QLatin1String(feedUnits[i]);
    return QLatin1String(feedUnits[4]);
}

// The unit of a description: MCal, MJ, or for the feed unit the national name of nutrient 0.
QString descriptionUnit(TEnergyUnit unit)
{
    // The country 0 has no effect, because unitName returns for MCal and MJ before it looks at the
    // country.
    return unit == TEnergyUnit::fe ? NationalNutrientName(0) : unitName(unit, 0, DescriptionFeedUnits);
}

// The unit and basis line shared by TestskrivEPObject and EnergyRecordDescription.
QString unitLine(const TEnergiRec &rec)
{
    return foundationtexts::EnergyUnit + QStringLiteral(":   ") + descriptionUnit(rec.EnergiEnhet) +
           QStringLiteral(" ( ") + EnergyBasisText(rec.EnergiBasis) + QStringLiteral(", ") +
           EnergyBasisLanguageName(rec.EnergiBasis) + QLatin1Char(')');
}

QString systemLine(const TEnergiRec &rec)
{
    return foundationtexts::SystemForEnergyCalculation + QStringLiteral(": ") +
           EnergyCalculationText(rec.EnergiBeregning);
}

QString factorLine(double factor)
{
    return QStringLiteral(" (*") + FloatToFixedPadded(7, 2, factor) + QLatin1Char(')');
}

}  // namespace

QString EnergyBasisLanguageName(TEnergyBasis basis)
{
    switch (basis) {
    case TEnergyBasis::DE: return foundationtexts::DigestibleEnergy;
    case TEnergyBasis::ME: return foundationtexts::MetabolisableEnergy;
    case TEnergyBasis::NE: return foundationtexts::NetEnergy;
    }
    return QString();
}

QString EnergyRecordDescription(const TEnergiRec &rec)
{
    QString text = systemLine(rec) + kCR + unitLine(rec);
    // Compared exactly, so a factor that merely rounds to 1.00 in print still gets its line.
    if (rec.EnergiFaktor != 1.0)
        text += kCR + factorLine(rec.EnergiFaktor);
    return text;
}

// ---------------------------------------------------------------------------------------

TEnergyProteinObj::TEnergyProteinObj(QObject *owner) : StreamedObject(owner) {}

TEnergyProteinObj *TEnergyProteinObj::AutoKopier(QObject *owner) const
{
    // The fields are copied directly and the owner is only passed to the constructor. Giving a
    // TEnProList as owner does not enter the copy in its list; that takes a call to Add.
    auto *copy = new TEnergyProteinObj(owner);
    copy->IntNavn = IntNavn;
    copy->IntCountryNo = IntCountryNo;
    copy->IntEnergiRec = IntEnergiRec;
    return copy;
}

std::unique_ptr<TEnergyProteinObj> TEnergyProteinObj::Copy() const
{
    // Made without an owner, so the unique_ptr alone decides when the copy is freed.
    return std::unique_ptr<TEnergyProteinObj>(AutoKopier(nullptr));
}

void TEnergyProteinObj::SetEnergiRec(const TEnergiRec &rec)
{
    // Saved before the whole record is overwritten. With a present factor of 0.9, a record whose
    // factor is 0 still replaces the other four values, and 0.9 is put back.
    const double factor = IntEnergiRec.EnergiFaktor;
    IntEnergiRec = rec;
    if (!IsValidEnergyFactor(rec.EnergiFaktor))
        IntEnergiRec.EnergiFaktor = factor;
}

bool TEnergyProteinObj::SetEnergiFaktor(double factor)
{
    if (!IsValidEnergyFactor(factor))
        return false;
    IntEnergiRec.EnergiFaktor = factor;
    return true;
}

TEnergyRecord TEnergyProteinObj::EnergyRecord() const
{
    return TEnergyRecord{IntEnergiRec.EnergiBeregning, IntEnergiRec.EnergiBasis, IntEnergiRec.EnergiEnhet,
                         IntEnergiRec.EnergiFaktor};
}

QString ProteinSystemShortName(TProteinCalculationSystem system)
{
    return system == TProteinCalculationSystem::DCP ? QStringLiteral("DCP") : QStringLiteral("CP");
}

QString FeedListInfoText(const QString &lastChangedCaption, const QDateTime &lastChanged, const TEnergiRec &rec)
{
    // Gives four lines, or five when the factor is not 1, so a reader of this text cannot count on
    // a fixed line for the protein system.
    return lastChangedCaption + QStringLiteral(": ") + ShownDateLongTime(lastChanged) +
           QLatin1Char('\r') + EnergyRecordDescription(rec) + QLatin1Char('\r') +
           ProteinSystemShortName(rec.ProteinBeregning);
}

QString GenerateEPString(const TEnergiRec &rec)
{
    // Fixed names instead of the national unit texts, so that the key does not change with the
    // national tables. The enumeration value is the index, so the order must follow TEnergyUnit.
    static const char *const units[] = {"MCal", "MJ", "FU"};
    // The padding has to go and a decimal comma becomes a point, since the key is compared as
    // text: 0.9 ends up as 0.90.
    QString factor = FloatToFixedPadded(7, 2, rec.EnergiFaktor).trimmed();
    const int comma = factor.indexOf(QLatin1Char(','));
    if (comma >= 0)
        factor[comma] = QLatin1Char('.');
    return QStringList{EnergyCalculationText(rec.EnergiBeregning), EnergyBasisText(rec.EnergiBasis),
                       QLatin1String(units[int(rec.EnergiEnhet)]), factor, ProteinSystemShortName(rec.ProteinBeregning)}
        .join(QLatin1Char('_'));
}

// The qualifier is needed because this member hides the free function of the same name.
QString TEnergyProteinObj::GenerateEPString() const { return havrion::GenerateEPString(IntEnergiRec); }

void TEnergyProteinObj::SettEnergiEnhet(int countryNo) const
{
    if (nationalTables().NationalNutrients.isEmpty())
        return;
    // The method can be const because it changes the shared national table and not the setting.
    nationalTables().NationalNutrients[0].WeightUnit =
        unitName(IntEnergiRec.EnergiEnhet, countryNo, NutrientTableFeedUnits);
}

double TEnergyProteinObj::TranslateEnergy(double value, TEnergyBasis basis, TEnergyUnit unit, double factor) const
{
    const TEnergyBasis toBasis = IntEnergiRec.EnergiBasis;
    const TEnergyUnit toUnit = IntEnergiRec.EnergiEnhet;
    const double toFactor = IntEnergiRec.EnergiFaktor;
    // None of the steps below would change the value in this case.
    if (basis == toBasis && unit == toUnit && factor == toFactor)
        return value;

    // Three steps follow: basis, unit, factor. For example, 7 MJ of NE with factor 1, under a
    // setting of ME, feed units and factor 0.9, becomes 7 / 0.7 = 10, then 10 / 11.7 = 0.855, then
    // 0.855 * 0.9 = 0.769.
    double x = value;
    // Fixed ratios for all feeds, unlike TEnergyProteinCalculation::EnergyValue, which looks at
    // the feed type. Each pair multiplies one way and divides by the same number the other way, so
    // a basis change can be undone. The direct ratio 0.6 between DE and NE agrees with the way
    // over ME: 0.857 * 0.7 = 0.5999.
    switch (toBasis) {
    case TEnergyBasis::DE:
        if (basis == TEnergyBasis::ME)
            x /= 0.857;
        else if (basis == TEnergyBasis::NE)
            x /= 0.6;
        break;
    case TEnergyBasis::ME:
        if (basis == TEnergyBasis::DE)
            x *= 0.857;
        else if (basis == TEnergyBasis::NE)
            x /= 0.7;
        break;
    case TEnergyBasis::NE:
        if (basis == TEnergyBasis::DE)
            x *= 0.6;
        else if (basis == TEnergyBasis::ME)
            x *= 0.7;
        break;
    }

    const double k = FeedUnitMJ(toBasis);
    switch (toUnit) {
    case TEnergyUnit::MCal:
        if (unit == TEnergyUnit::MJ)
            x /= MJPerMCal;
        else if (unit == TEnergyUnit::fe)
            x = x * k / MJPerMCal;
        break;
    case TEnergyUnit::MJ:
        if (unit == TEnergyUnit::MCal)
            x *= MJPerMCal;
        else if (unit == TEnergyUnit::fe)
            x *= k;
        break;
    case TEnergyUnit::fe:
        if (unit == TEnergyUnit::MCal)
            x = x * MJPerMCal / k;
        else if (unit == TEnergyUnit::MJ)
            x /= k;
        break;
    }

    // The given factor is divided out and the setting's own applied. When the given one is invalid
    // the whole step is left out, so the setting's factor is not applied either.
    if (factor != toFactor && IsValidEnergyFactor(factor))
        x = x * toFactor / factor;
    return x;
}

QString TEnergyProteinObj::TestskrivEPObject() const
{
    QString text = IntNavn + kCR + systemLine(IntEnergiRec) + kCR + unitLine(IntEnergiRec);
    if (IntEnergiRec.EnergiFaktor != 1.0)
        text += kCR + factorLine(IntEnergiRec.EnergiFaktor);
    text +=
        kCR + foundationtexts::Protein + QStringLiteral(":  ") + ProteinCalculationText(IntEnergiRec.ProteinBeregning);
    return text;
}

QString TEnergyProteinObj::EPObjectDescriptionString() const
{
    return foundationtexts::SystemForEnergyCalculation + QStringLiteral(": ") +
           EnergyCalculationText(IntEnergiRec.EnergiBeregning) + QStringLiteral(",  ") + foundationtexts::EnergyUnit +
           QStringLiteral(": ") + descriptionUnit(IntEnergiRec.EnergiEnhet) + QStringLiteral(" (") +
           EnergyBasisText(IntEnergiRec.EnergiBasis) + QStringLiteral(", ") +
           EnergyBasisLanguageName(IntEnergiRec.EnergiBasis) + QStringLiteral("). ") +
           ProteinCalculationText(IntEnergiRec.ProteinBeregning);
}

QString TEnergyProteinObj::EPObjectShortDescriptionString() const
{
    // Named for the setting's own country: one of country 45 reads Fe here whatever nutrient 0 is
    // called at the moment. The longer descriptions take the name of nutrient 0 instead.
    const QString unit = unitName(IntEnergiRec.EnergiEnhet, IntCountryNo, DescriptionFeedUnits);
    return IntNavn + QStringLiteral(": ") + EnergyCalculationText(IntEnergiRec.EnergiBeregning) +
           QStringLiteral(",     ") + unit + QLatin1Char(' ') + EnergyBasisLanguageName(IntEnergiRec.EnergiBasis) +
           QStringLiteral(" (") + EnergyBasisText(IntEnergiRec.EnergiBasis) + QStringLiteral("). ") +
           ProteinCalculationText(IntEnergiRec.ProteinBeregning);
}

Outcome TEnergyProteinObj::LoadFromFile(const QString &fileName)
{
    // The classes must be known to the reader before it meets their names in the file.
    registerEnergyProteinClasses();
    return LoadComponentFromFile(*this, fileName);
}

Outcome TEnergyProteinObj::writeToFile(const QString &fileName) const { return WriteComponentToFile(*this, fileName); }

// ---------------------------------------------------------------------------------------

TEnProList::TEnProList(QObject *owner) : StreamedObject(owner) {}

// Each setting deleted here also leaves the list's QObject children, so the base destructor does
// not free it a second time.
TEnProList::~TEnProList() { Clear(); }

void TEnProList::Clear()
{
    // The member list is emptied before anything is deleted, so code that runs on a setting's
    // destruction finds no freed pointers in it.
    const QList<TEnergyProteinObj *> settings = IntListe;
    IntListe.clear();
    qDeleteAll(settings);
}

TEnergyProteinObj *TEnProList::GetEPObj(int index) const
{
    return index >= 0 && index < IntListe.size() ? IntListe.at(index) : nullptr;
}

void TEnProList::SetEPObj(int index, TEnergyProteinObj *setting)
{
    if (!setting)
        return;
    if (index >= 0 && index < IntListe.size()) {
        TEnergyProteinObj *old = IntListe.at(index);
        // Putting an entry in its own place must stop here, or the delete below would free the
        // setting just stored.
        if (old == setting)
            return;
        setting->setParent(this);
        IntListe[index] = setting;
        delete old;
    } else {
        // A negative index ends here too and appends.
        Add(setting);
    }
}

void TEnProList::Add(TEnergyProteinObj *setting)
{
    // A setting already in the list is ignored; entered twice, it would be freed twice by Clear.
    if (!setting || IntListe.contains(setting))
        return;
    setting->setParent(this);
    IntListe.append(setting);
}

void TEnProList::Remove(TEnergyProteinObj *setting)
{
    if (!setting || !IntListe.removeOne(setting))
        return;
    delete setting;
}

QStringList TEnProList::LeverEPObjektNavneliste() const
{
    // Names keep the list order, with duplicates and empty names included, so a position here is
    // also an index for GetEPObj.
    QStringList names;
    for (const TEnergyProteinObj *setting : IntListe)
        names.append(setting->Navn());
    return names;
}

TEnergyProteinObj *TEnProList::LeverLandsObjekt(int country) const
{
    // The number is replaced, not added: with a euro locale the settings stored under 44 are not
    // searched, and without one for 353 the result is nullptr.
    if (country == 44 && QLocale().currencySymbol() == QStringLiteral("\u20AC"))
        country = 353;
    for (TEnergyProteinObj *setting : IntListe)
        if (setting->CountryNo() == country)
            return setting;
    return nullptr;
}

TEnergyProteinObj *TEnProList::LeverObjektFraNavn(const QString &name) const
{
    // A new setting has no name, so an empty search text would otherwise match the first unnamed
    // one.
    if (name.isEmpty())
        return nullptr;
    for (TEnergyProteinObj *setting : IntListe)
        if (setting->Navn() == name)
            return setting;
    return nullptr;
}

Outcome TEnProList::LoadFromFile(const QString &fileName)
{
    // Entries already present stay, so a caller that wants only the file's settings has to call
    // Clear first.
    registerEnergyProteinClasses();
    return LoadComponentFromFile(*this, fileName);
}

Outcome TEnProList::writeToFile(const QString &fileName) const { return WriteComponentToFile(*this, fileName); }

QList<StreamedObject *> TEnProList::streamedChildren() const
{
    QList<StreamedObject *> children;
    for (TEnergyProteinObj *setting : IntListe)
        children.append(setting);
    return children;
}

void TEnProList::childLoaded(StreamedObject *child)
{
    // Children of another class are passed over. Add ignores a setting that is already listed.
    if (auto *setting = qobject_cast<TEnergyProteinObj *>(child))
        Add(setting);
}

// ---------------------------------------------------------------------------------------

void registerEnergyProteinClasses()
{
    // The initialiser of a local static runs at the first call only, so calling this before each
    // load costs next to nothing.
    static const bool registered = [] {
        ComponentRegistry::registerClass<TEnergyProteinObj>();
        ComponentRegistry::registerClass<TEnProList>();
        return true;
    }();
    Q_UNUSED(registered)
}

int EPCountryOfNationalFile(int country, const QString &nationalIniFileName)
{
    // Matched anywhere in the upper-cased text, so a path or a longer name counts too: country 44
    // with HavrionEni.ini gives 353. When nothing matches, the given country comes back.
    const QString name = nationalIniFileName.toUpper();
    if (name.contains(QStringLiteral("ENA.INI")))
        country = 66;
    if (name.contains(QStringLiteral("ENI.INI")))
        country = 353;
    if (name.contains(QStringLiteral("ENU.INI")) || name.contains(QStringLiteral("ENC.INI")))
        country = 1;
    if (name.contains(QStringLiteral("ESP.INI")))
        country = 34;
    return country;
}

std::unique_ptr<TEnergyProteinObj> SettingFromCountryDefault(int country)
{
    const TEnergyProteinCalculation *calculation = CountryEPCalculation(country);
    if (!calculation)
        return nullptr;
    auto setting = std::make_unique<TEnergyProteinObj>();
    setting->SetNavn(calculation->Name);
    // The requested country is kept even where another one's system is used: for 34 the setting
    // has CountryNo 34 but the name 44_EPDefault.
    setting->SetCountryNo(country);
    setting->SetEnergiRec(TEnergiRec{calculation->EnergyCalculationSystem, calculation->EnergyBasis,
                                     calculation->EnergyUnit, calculation->EnergyFactor,
                                     calculation->ProteinCalculationSystem});
    return setting;
}

std::unique_ptr<TEnergyProteinObj> ChooseSettingInForce(const TEnProList &list, const QString &lastName, int country,
                                                        const QString &nationalIniFileName)
{
    if (const TEnergyProteinObj *named = list.LeverObjektFraNavn(lastName))
        return named->Copy();
    const int fileCountry = EPCountryOfNationalFile(country, nationalIniFileName);
    // Both countries are tried in the list before any built-in default, so a stored setting of the
    // program's country wins over the default of the file's country.
    for (int candidate : {fileCountry, country})
        if (const TEnergyProteinObj *first = list.LeverLandsObjekt(candidate))
            return first->Copy();
    // With ENA.INI and country 44, 66 has no built-in default and 44 supplies it. The closing 44
    // also serves countries without a default; the plain setting below is reached only if that
    // entry was taken out of the collection.
    for (int candidate : {fileCountry, country, 44})
        if (auto setting = SettingFromCountryDefault(candidate))
            return setting;
    return std::make_unique<TEnergyProteinObj>();
}

TEnergyProteinObj *GlobalEPObject() { return g_globalEPObject.get(); }

SettingInForceSignals &settingInForceSignals()
{
    // One object serves the whole run, so listeners can connect before a setting is chosen and
    // stay connected when another replaces it.
    static SettingInForceSignals signals_;
    return signals_;
}

void SetGlobalEPObject(std::unique_ptr<TEnergyProteinObj> setting)
{
    // Frees the previous setting along with its connections; pointers obtained earlier from
    // GlobalEPObject() are invalid from here on.
    g_globalEPObject = std::move(setting);
    if (g_globalEPObject)
        QObject::connect(g_globalEPObject.get(), &StreamedObject::changed, &settingInForceSignals(),
                         &SettingInForceSignals::changed);
    // Sent for nullptr as well, so a listener must check GlobalEPObject() before using it.
    emit settingInForceSignals().changed();
}

void PutSettingInForce(std::unique_ptr<TEnergyProteinObj> setting, int countryNo)
{
    SetGlobalEPObject(std::move(setting));
    // Read back from the global, because the parameter is empty after the move.
    const TEnergyProteinObj *inForce = GlobalEPObject();
    if (!inForce)
        return;
    inForce->SettEnergiEnhet(countryNo);
    // A table without a second entry is left as it is.
    if (nationalTables().NationalNutrients.size() > 1)
        nationalTables().NationalNutrients[1].Name = ProteinCalculationText(inForce->ProteinBeregning());
}

TEnProList *GlobalEPList() { return g_globalEPList.data(); }

void SetGlobalEPList(TEnProList *list) { g_globalEPList = list; }

}  // namespace havrion
