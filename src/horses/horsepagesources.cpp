/*
 * Adapts a THest to the source interfaces of the horse window's pages, and picks the treatment
 * text to store or mail. The shared template answers name, folder, report and mail requests, and
 * the three classes below it add what their page needs. They hold no data but a guarded pointer to
 * the horse, so reads and writes go straight to it and become empty results or no-ops once it is
 * gone. The treatment functions at the end work on the interface alone and so serve other sources
 * too.
 */
#include "horses/horsepagesources.h"

#include <QPointer>

#include "foundation/storedchange.h"
#include "foundation/textroutines.h"
#include "foundation/windowopening.h"
#include "horses/hest.h"
#include "horses/horsetexts.h"
#include "horses/treatment.h"

namespace havrion {

namespace {

// The common part over a THest; the horse may go while the page lives.
template <class Interface>
class HestSource : public Interface {
public:
    explicit HestSource(THest &horse) : m_horse(&horse) {}
    QObject *horseObject() const override { return m_horse; }
    QString horseName() const override { return m_horse ? m_horse->Navn() : QString(); }
    QString horseFolder() const override { return m_horse ? m_horse->Hestedir() : QString(); }
    QString reportFileName(int reportNo) const override
    {
        return m_horse ? m_horse->HorseInfoFileName(reportNo) : QString();
    }
    QString reportPath(int reportNo) const override
    {
        return m_horse ? m_horse->PathHorseInfoFileName(reportNo) : QString();
    }
    bool canMail() const override { return true; }
    void mail(const QString &file) override
    {
        if (m_horse && !file.isEmpty())
            OpenMail(*m_horse, file);
    }

protected:
    // QPointer turns null by itself when the horse is destroyed, which is why the methods test it
    // at each use. The source does not own the horse.
    QPointer<THest> m_horse;
};

class HestInformation final : public HestSource<HorseInformationSource> {
public:
    using HestSource::HestSource;
    QString markingsText() const override { return m_horse ? MemoText(m_horse->AvtegnMemo()) : QString(); }
    void setMarkingsText(const QString &text) override { store(&TAnimal::SetAvtegnMemo, text); }
    QString conditionText() const override { return m_horse ? MemoText(m_horse->KondisjonMemo()) : QString(); }
    void setConditionText(const QString &text) override { store(&TAnimal::SetKondisjonMemo, text); }
    QString ownerInfoText() const override { return m_horse ? MemoText(m_horse->EierOpplysningerMemo()) : QString(); }
    void setOwnerInfoText(const QString &text) override { store(&TAnimal::SetEierOpplysningerMemo, text); }
    // The diary passes as raw RTF bytes; MemoText here would strip its formatting.
    QByteArray diaryRtf() const override { return m_horse ? m_horse->DiaryMemo() : QByteArray(); }
    void setDiaryRtf(const QByteArray &rtf) override
    {
        if (m_horse)
            m_horse->SetDiaryMemo(rtf);
    }
    // Not const, because DiaryAdditionLines takes the horse as changeable: the ration lines
    // compute its requirement.
    QStringList diaryAdditionLines(DiaryAddition addition) override
    {
        return m_horse ? DiaryAdditionLines(*m_horse, addition) : QStringList();
    }

private:
    // The horse keeps its notes as text bytes of the system code page.
    void store(void (TAnimal::*setter)(const QByteArray &), const QString &text)
    {
        // The setter arrives as a member pointer, so the three notes share one null test and one
        // conversion. The text "a\nb" is stored as a, CR LF, b, CR LF.
        if (m_horse)
            (m_horse->*setter)(MemoBytes(text));
    }
};

class HestTreatments final : public HestSource<HorseTreatmentsSource> {
public:
    using HestSource::HestSource;
    TTreatmentList *treatmentList() const override { return m_horse ? m_horse->TreatmentListe() : nullptr; }
    // The horse's checksum holds its treatments; the window follows them itself.
    void treatmentsEdited() override {}
};

class HestGraphics final : public HestSource<NutrientGraphicsSource> {
public:
    using HestSource::HestSource;
    // values() takes its snapshot without calling this, so calculate() has to run first when the
    // horse or its ration has changed.
    void calculate() override
    {
        if (!m_horse)
            return;
        m_horse->Beregnet();
    }
    NutrientGraphicsValues values(bool shopMode) const override
    {
        return m_horse ? NutrientGraphicsValuesOf(*m_horse, shopMode) : NutrientGraphicsValues();
    }
    bool hasRequirement() const override { return true; }
};

}  // namespace

std::unique_ptr<HorseInformationSource> HestInformationSource(THest &horse)
{
    return std::make_unique<HestInformation>(horse);
}

std::unique_ptr<HorseTreatmentsSource> HestTreatmentsSource(THest &horse)
{
    return std::make_unique<HestTreatments>(horse);
}

std::unique_ptr<NutrientGraphicsSource> HestNutrientGraphicsSource(THest &horse)
{
    return std::make_unique<HestGraphics>(horse);
}

TreatmentOutput TreatmentStoreOutput(const HorseTreatmentsSource &source, bool oneTreatmentShown)
{
    // The number goes with the content: 7 for the page shown, 6 for the list report.
    // LagTreatmentMailFil uses 7 for the same page, so the two must change together.
    if (oneTreatmentShown)
        return {7, ShownTreatmentPage()};
    const TTreatmentList *list = source.treatmentList();
    // Without a list the number is still 6, with an empty text.
    return {6, list ? TreatmentReport(*list) : QString()};
}

Result<QString> LagTreatmentMailFil(HorseTreatmentsSource &source, bool oneTreatmentShown)
{
    if (!oneTreatmentShown) {
        // Tested before the list is dereferenced below; a source whose horse is gone gives no
        // list.
        if (!source.treatmentList())
            return ReportNotWritten(horsetexts::BehandelrapportZonderLijst);
        return LagTreatmentreportAsHTMLFil(*source.treatmentList());
    }
    const QString path = source.reportPath(7);
    // An empty path means there is no place to write, and the error names the horse instead of
    // trying the file.
    if (path.isEmpty())
        return ReportNotWritten(horsetexts::BehandelpaginaZonderMap.arg(source.horseName()));
    return WriteReportFile(path, EncodeHtmlLetters(ShownTreatmentPage()) + QStringLiteral("\r\n"));
}

}  // namespace havrion
