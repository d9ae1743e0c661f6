#include "feeds/forlistegenerator.h"

#include "feeds/feedtexts.h"
#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds_xml/feed.h"
#include "foundation/textroutines.h"

namespace havrion {

QStringList GeneratorBrands(const TForListe &source)
{
    QStringList brands;
    for (const TFor *feed : source.Liste()) {
        const QString brand = feed->Brand();
        if (brand.isEmpty() || brand.compare(GenericBrand, Qt::CaseInsensitive) == 0 ||
            brands.contains(brand, Qt::CaseInsensitive))
            continue;
        brands.append(brand);
    }
    brands.sort(Qt::CaseInsensitive);
    return brands;
}

void GenerateForliste(TForListe &target, TForListe &source, const ForlisteGeneratorChoice &choice)
{
    if (&target == &source)
        return;
    // 1. The target's feeds to keep. Every target feed carries one of the target's brands,
    // so keeping the brands keeps them all.
    target.SlettValg();
    for (TFor *feed : target.Liste()) {
        const bool keep = (choice.maintainGenerics && feed->Brand() == GenericBrand) ||
                          (choice.maintainOwnFeeds && IForKlasse(EgetforKategorier, feed->Fortype())) ||
                          choice.maintainBrands;
        feed->SetValgt(keep);
    }
    // 2. The others go, the last first.
    for (int i = target.Count() - 1; i >= 0; --i)
        if (TFor *feed = target.GetFor(i); !feed->Valgt())
            target.Remove(feed);
    // 3. and 4. The source's feeds of the ticked brands that the target lacks by name, in
    // the source's order. The generic brand is never one of them.
    source.SlettValg();
    for (TFor *feed : source.Liste())
        feed->SetValgt(feed->Brand() != GenericBrand && choice.brands.contains(feed->Brand(), Qt::CaseInsensitive));
    for (TFor *feed : source.Liste())
        if (feed->Valgt() && !target.FinnForNodeFraNavn(feed->Fornavn()))
            target.Add(feed->Autokopier(&target));
    // 5.
    source.SlettValg();
    target.SlettValg();
}

QString GeneratorSelectionsTitle(const QString &targetName)
{
    return feedtexts::SelectieVoederalternatievenIn + QLatin1Char(' ') + targetName;
}

QString GeneratorMaintainBrandsText(const QString &sourceName)
{
    return feedtexts::BehoudMerken + QLatin1Char(' ') + sourceName;
}

QString GeneratorBrandsTitle(const QString &sourceName)
{
    return feedtexts::KlikVoorSelectie + QStringLiteral(": ") + feedtexts::Merken + QLatin1Char(' ') +
           LowerFirst(feedtexts::Van) + QLatin1Char(' ') + sourceName;
}

QString GeneratorBrandCountText(const TForListe &source, const QStringList &tickedBrands)
{
    return QString::number(tickedBrands.size()) + QLatin1Char(' ') + feedtexts::Merken + QLatin1Char(' ') +
           feedtexts::Geselecteerd + QStringLiteral(" (") +
           QString::number(source.NoBrandedFeedsFromList(tickedBrands)) + QLatin1Char(' ') + feedtexts::VoederS +
           QLatin1Char(')');
}

// ---- The session ----------------------------------------------------------------------------------

ForlisteBrandEdit::ForlisteBrandEdit(TForListe &list)
    : m_list(&list), m_kept(list.AutoKopier(false)), m_checkSum(list.CheckSum())
{
    // What a copy of a feed does not take along is kept beside it.
    for (int i = 0; i < list.Count(); ++i) {
        m_kept->GetFor(i)->SetLastUpDated(list.GetFor(i)->LastUpDated());
        m_ufordelt.append(list.GetFor(i)->Ufordelt());
    }
}

ForlisteBrandEdit::~ForlisteBrandEdit() { finish(false); }

bool ForlisteBrandEdit::finish(bool accepted)
{
    if (m_finished)
        return false;
    m_finished = true;
    if (accepted || !m_list || m_list->CheckSum() == m_checkSum)
        return false;
    m_list->Clear();
    for (int i = 0; i < m_kept->Count(); ++i) {
        const TFor *kept = m_kept->GetFor(i);
        TFor *feed = kept->Autokopier(m_list);
        feed->SetLastUpDated(kept->LastUpDated());
        feed->SetUfordelt(m_ufordelt.value(i));
        m_list->Add(feed);
    }
    return true;
}

}  // namespace havrion
