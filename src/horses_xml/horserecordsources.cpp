#include "horses_xml/horserecordsources.h"

#include <QPointer>
#include <QTextDocument>

#include "feeds/for.h"
#include "feeds/keyedlistoutput.h"
#include "feeds/unknownvalues.h"
#include "feeds_xml/feed.h"
#include "foundation/oldanalysesupport.h"
#include "foundation/windowopening.h"
#include "horses_xml/horse.h"
#include "platform/rtf.h"

namespace havrion {

QString UserInfoNoteText(const QStringList &lines)
{
    const QByteArray bytes = lines.join(QStringLiteral("\r\n")).toUtf8();
    if (isRtf(bytes)) {
        QTextDocument document;
        static_cast<void>(readRtf(bytes, document));  // a refused note reads as empty
        return document.toPlainText();
    }
    return lines.join(QLatin1Char('\n'));
}

QStringList UserInfoNoteLines(const QString &text)
{
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

NutrientGraphicsValues NutrientGraphicsValuesOf(const THorse &horse, bool shopMode)
{
    NutrientGraphicsValues v = NutrientGraphicsFrame(horse.HorseName(), shopMode);
    const TOldAnalyseSupport names;
    std::array<QString, 24> globalNames;
    int calcium = -1;
    int phosphorus = -1;
    for (int i = 0; i < 24; ++i) {
        globalNames[size_t(i)] = names.GetNutrientNameFromIndex(i);
        if (globalNames[size_t(i)] == QLatin1String("Calcium"))
            calcium = i;
        else if (globalNames[size_t(i)] == QLatin1String("Phosphorus"))
            phosphorus = i;
    }
    const TFeedList &list = horse.FeedList();
    QStringList ids;
    list.GetFeedIDsTypeSortedAsStringList(ids);
    for (const QString &id : ids) {
        const int number = id.toInt();
        const FeedPtr feed = list.GetFeed(number);
        if (!feed)
            continue;
        NutrientGraphicFeed f;
        f.name = feed->FeedName();
        // The legend gives supplements' kilos with three decimals.
        f.category = feed->FeedType() == TFeedType::vitminmix ? 4 : 0;
        f.kg = list.GetKilo(number);
        // The graphics name energy and protein by the setting in force: the feed's values are
        // those of the feed as a feed list takes it (energy and protein in that setting, per
        // kilo of feed), not the collection's own figures.
        const std::unique_ptr<TFor> listed = FeedAsListFeed(*feed);
        for (int i = 0; i < 24; ++i)
            if (i != kRatioNutrient)
                f.values[size_t(i)] = listed->GetNutrientValue(globalNames[size_t(i)]);
        if (calcium >= 0 && phosphorus >= 0 && f.values[size_t(phosphorus)] > 0)
            f.values[size_t(kRatioNutrient)] = f.values[size_t(calcium)] / f.values[size_t(phosphorus)];
        f.potassium = listed->GetNutrientValue(QStringLiteral("Potassium"));
        f.chlor = listed->GetNutrientValue(QStringLiteral("Chlor"));
        for (int i = 0; i < 24; ++i)
            if (i != kRatioNutrient)
                v.resultat[size_t(i)] += f.kg * f.values[size_t(i)];
        v.amountPotassium += f.kg * f.potassium;
        v.amountChlor += f.kg * f.chlor;
        // A feed given that leaves a nutrient out gives an unknown figure, not a zero.
        if (f.kg > 0) {
            for (int i = 0; i < 24; ++i) {
                f.unknown[size_t(i)] = FeedLacksNutrient(*feed, i);
                v.unknown[size_t(i)] = v.unknown[size_t(i)] || f.unknown[size_t(i)];
            }
            v.unknownPotassium = v.unknownPotassium || FeedLacksNutrient(*feed, 29);  // "Potassium"
            v.unknownChlor = v.unknownChlor || FeedLacksNutrient(*feed, 30);          // "Chlor"
        }
        v.feeds.push_back(f);
    }
    if (calcium >= 0 && phosphorus >= 0 && v.resultat[size_t(phosphorus)] > 0)
        v.resultat[size_t(kRatioNutrient)] = v.resultat[size_t(calcium)] / v.resultat[size_t(phosphorus)];
    return v;
}

namespace {

template <class Interface>
class HorseXmlSource : public Interface {
public:
    explicit HorseXmlSource(THorse &horse) : m_horse(&horse) {}
    QObject *horseObject() const override { return m_horse; }
    QString horseName() const override { return m_horse ? m_horse->HorseName() : QString(); }
    QString horseFolder() const override { return m_horse ? m_horse->HorseDirectory() : QString(); }
    QString reportFileName(int reportNo) const override
    {
        return m_horse ? m_horse->HorseInfoFileName(reportNo) : QString();
    }
    QString reportPath(int reportNo) const override
    {
        return m_horse ? m_horse->PathHorseInfoFileName(reportNo) : QString();
    }
    // The mail window writes to the owner of a horse of the first model only.
    bool canMail() const override { return false; }
    void mail(const QString &) override {}

protected:
    QPointer<THorse> m_horse;
};

class Information final : public HorseXmlSource<HorseInformationSource> {
public:
    using HorseXmlSource::HorseXmlSource;
    QString markingsText() const override { return note(&THorseUserInfo::slHorseDescription); }
    void setMarkingsText(const QString &text) override { setNote(&THorseUserInfo::slHorseDescription, text); }
    QString conditionText() const override { return note(&THorseUserInfo::slHorseCondition); }
    void setConditionText(const QString &text) override { setNote(&THorseUserInfo::slHorseCondition, text); }
    QString ownerInfoText() const override { return note(&THorseUserInfo::slOwnersHorseInfo); }
    void setOwnerInfoText(const QString &text) override { setNote(&THorseUserInfo::slOwnersHorseInfo, text); }
    QByteArray diaryRtf() const override { return m_horse ? m_horse->DiaryRtf() : QByteArray(); }
    void setDiaryRtf(const QByteArray &rtf) override
    {
        if (m_horse)
            m_horse->SetDiaryRtf(rtf);
    }
    QStringList diaryAdditionLines(DiaryAddition addition) override
    {
        QStringList lines;
        if (!m_horse)
            return lines;
        if (addition == DiaryAddition::Ration)
            m_horse->GetHorseFeedingInfo(lines);
        else
            m_horse->GetHorseDescriptions(lines, false);
        return lines;
    }

private:
    QString note(QStringList THorseUserInfo::*list) const
    {
        return m_horse ? UserInfoNoteText(m_horse->UserInfo().*list) : QString();
    }
    void setNote(QStringList THorseUserInfo::*list, const QString &text)
    {
        if (m_horse)
            m_horse->SetUserInfoLines(list, UserInfoNoteLines(text));
    }
};

class Treatments final : public HorseXmlSource<HorseTreatmentsSource> {
public:
    using HorseXmlSource::HorseXmlSource;
    TTreatmentList *treatmentList() const override { return m_horse ? m_horse->TreatmentList() : nullptr; }
    void treatmentsEdited() override
    {
        if (m_horse)
            m_horse->MarkChanged();
    }
};

class Graphics final : public HorseXmlSource<NutrientGraphicsSource> {
public:
    using HorseXmlSource::HorseXmlSource;
    void calculate() override
    {
        if (m_horse)
            m_horse->BeregnBehov();
    }
    NutrientGraphicsValues values(bool shopMode) const override
    {
        return m_horse ? NutrientGraphicsValuesOf(*m_horse, shopMode) : NutrientGraphicsValues();
    }
    bool hasRequirement() const override { return false; }
};

}  // namespace

std::unique_ptr<HorseInformationSource> HorseXmlInformationSource(THorse &horse)
{
    return std::make_unique<Information>(horse);
}

std::unique_ptr<HorseTreatmentsSource> HorseXmlTreatmentsSource(THorse &horse)
{
    return std::make_unique<Treatments>(horse);
}

std::unique_ptr<NutrientGraphicsSource> HorseXmlNutrientGraphicsSource(THorse &horse)
{
    return std::make_unique<Graphics>(horse);
}

}  // namespace havrion
