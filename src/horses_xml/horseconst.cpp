/*
 * Translates the enums of the horse model to text and back, and passes date and grazing rules on
 * to the functions of the first model. Each text table is indexed by the enum's number, and the
 * same table serves both directions, so the two cannot drift apart. Neither direction reports an
 * error: an unknown number gives an empty text, an unknown text the first value.
 */
#include "horses_xml/horseconst.h"

#include <array>

#include "foundation/clock.h"
#include "horses/vekst.h"

namespace havrion {

namespace HorseXmlTexts {

const QString BeregnBehov = QStringLiteral("THorse.BeregnBehov");

}  // namespace HorseXmlTexts

namespace {

// The position is the meaning here and in the tables below: entry 1 is the text of the enum value
// 1. Inserting or reordering entries without the enum shifts every later text.
const std::array<QString, 3> kBloodTypes{QStringLiteral("Coldblood"), QStringLiteral("Warmblood"),
                                         QStringLiteral("Fullblood")};
const std::array<QString, 6> kCategories{QStringLiteral("Young"),     QStringLiteral("Maintenance"),
                                         QStringLiteral("Training"),  QStringLiteral("Pregnant"),
                                         QStringLiteral("Lactating"), QStringLiteral("Stallion")};
const std::array<QString, 4> kWork{QStringLiteral("Ligth"), QStringLiteral("Moderate"), QStringLiteral("Hard"),
                                   QStringLiteral("Intense")};
const std::array<QString, 4> kYoungWork{QStringLiteral("No"), QStringLiteral("Ligth"), QStringLiteral("Moderate"),
                                        QStringLiteral("Max")};
const std::array<QString, 2> kGain{QStringLiteral("Normal"), QStringLiteral("Fast")};
const std::array<QString, 3> kSex{QStringLiteral("Male"), QStringLiteral("Female"), QStringLiteral("Castrate")};
const std::array<QString, 3> kImage{QStringLiteral("Cave"), QStringLiteral("Breed"), QStringLiteral("User")};
// Has no enum in this code; BodyConditionText looks it up with a plain int.
const std::array<QString, 3> kCondition{QStringLiteral("Thin"), QStringLiteral("Average"), QStringLiteral("Fat")};

template <size_t N>
QString textOf(const std::array<QString, N> &texts, quint8 index)
{
    // A number beyond the table, as a cast can produce, ends as an empty text instead of a read
    // past the array.
    return index < N ? texts[index] : QString();
}

template <class E, size_t N>
E fromText(const std::array<QString, N> &texts, const QString &text)
{
    // Starting at 0 makes the first entry the fallback. "Pregnant" gives category 3, while an
    // empty text or "pregnant" gives 0, Young. Callers that must tell an unknown text from the
    // first value have to check it themselves.
    size_t found = 0;
    for (size_t i = 0; i < N; ++i)
        if (texts[i] == text)
            found = i;
    return E(found);
}

}  // namespace

QString BloodTypeText(TBloodType value) { return textOf(kBloodTypes, quint8(value)); }
QString AnimalCategoryText(TAnimalCategory value) { return textOf(kCategories, quint8(value)); }
QString WorkIntensityText(TWorkIntensity value) { return textOf(kWork, quint8(value)); }
QString YoungHorseWorkIntensityText(TYoungHorseWorkIntensity value) { return textOf(kYoungWork, quint8(value)); }
QString YoungHorseWeightGainRateText(TYoungHorseWeightGainRate value) { return textOf(kGain, quint8(value)); }
QString SexText(TSex value) { return textOf(kSex, quint8(value)); }
QString HorseImageSourceText(THorseImageSource value) { return textOf(kImage, quint8(value)); }
QString BodyConditionText(int value)
{
    // Both ends are tested because the int may be negative: 1 gives "Average", -1 and 3 an empty
    // text.
    return value >= 0 && value < int(kCondition.size()) ? kCondition[size_t(value)] : QString();
}

TBloodType BloodTypeFromText(const QString &text) { return fromText<TBloodType>(kBloodTypes, text); }
TAnimalCategory AnimalCategoryFromText(const QString &text) { return fromText<TAnimalCategory>(kCategories, text); }
TWorkIntensity WorkIntensityFromText(const QString &text) { return fromText<TWorkIntensity>(kWork, text); }
TYoungHorseWorkIntensity YoungHorseWorkIntensityFromText(const QString &text)
{
    return fromText<TYoungHorseWorkIntensity>(kYoungWork, text);
}
TYoungHorseWeightGainRate YoungHorseWeightGainRateFromText(const QString &text)
{
    return fromText<TYoungHorseWeightGainRate>(kGain, text);
}
TSex SexFromText(const QString &text) { return fromText<TSex>(kSex, text); }
THorseImageSource HorseImageSourceFromText(const QString &text) { return fromText<THorseImageSource>(kImage, text); }

// Listed in enum order, so a position in this list is also the number of the blood type.
QStringList BloodTypeTexts() { return QStringList(kBloodTypes.begin(), kBloodTypes.end()); }

bool IsGramFeedType(TFeedType type) { return InFeedClass(GramFeedTypes, int(type)); }

double EffectiveGrazingHours(int hours) { return EffektivBeitetid(hours); }

// Takes the day from the clock. The overload with `today` lets a caller such as ApplyHorseCategory
// judge all its dates against one and the same day.
bool IsValidHorseDate(int kind, const QDate &date) { return IsValidHorseDate(kind, date, clock().today()); }

bool IsValidHorseDate(int kind, const QDate &date, const QDate &today)
{
    // The kind selects the rule: 0 the age of a young horse, 1 that of an adult, 2 the mating
    // date, 3 the foaling date. Any other kind makes every date invalid, so a new kind needs its
    // own case here.
    switch (kind) {
    case 0: return UngHestAlderOK(date, today);
    case 1: return VoksenHestAlderOK(date, today);
    case 2: return ParringsDatoOK(date, today);
    case 3: return PartusDatoOK(date, today);
    default: return false;
    }
}

}  // namespace havrion
