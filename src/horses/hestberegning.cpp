#include "horses/hestberegning.h"

#include <QScopedValueRollback>
#include <QTimer>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/enproobj.h"
#include "foundation/preferences.h"
#include "foundation/vekt.h"
#include "horses/behovsliste.h"
#include "horses/hest.h"

namespace havrion {

THestBeregning::THestBeregning(THest &horse) : QObject(nullptr), m_horse(horse)
{
    connect(&horse, &StreamedObject::changed, this, &THestBeregning::forkast);
    connect(&settingInForceSignals(), &SettingInForceSignals::changed, this, &THestBeregning::forkast);
    // A window that shows the horse makes the calculation before it listens to the list
    // itself, so the figures are dropped before the window reads them.
    connect(&GlobalBehovsListe(), &TBehovsListe::changed, this, &THestBeregning::forkast);
    FolgKildene();
}

THestBeregning::~THestBeregning()
{
    for (const QMetaObject::Connection &c : std::as_const(m_kilder))
        disconnect(c);
}

void THestBeregning::Oppdater()
{
    if (m_gyldig || m_beregner)
        return;
    // What the computation itself sets (today's young-horse weight, the pasture kilos)
    // does not drop what it computes.
    const QScopedValueRollback<bool> beregner(m_beregner, true);
    m_horse.Beregnbehov();
    m_horse.Beregnresultat();
    ++m_antallBeregninger;
    FolgKildene();
    m_gyldig = true;
}

void THestBeregning::forkast()
{
    if (m_beregner)
        return;
    m_gyldig = false;
    if (m_varslingVenter)
        return;
    m_varslingVenter = true;
    QTimer::singleShot(0, this, [this] {
        m_varslingVenter = false;
        emit changed();
    });
}

void THestBeregning::FolgKildene()
{
    for (const QMetaObject::Connection &c : std::as_const(m_kilder))
        disconnect(c);
    m_kilder.clear();
    auto folg = [this](const auto *source, auto signal) {
        m_kilder << connect(source, signal, this, &THestBeregning::forkast);
    };
    // A feed that comes or goes is followed (or let go) from now on.
    auto folgListen = [this](const TForListe *list, auto signal) {
        m_kilder << connect(list, signal, this, [this] {
            FolgKildene();
            forkast();
        });
    };
    if (const TForListe *list = m_horse.ForListe()) {
        folg(list, &StreamedObject::changed);
        folgListen(list, &TForListe::feedAdded);
        folgListen(list, &TForListe::feedRemoved);
        folgListen(list, &TForListe::feedsReset);
        // Feeds still packed in the horse's file are not made for this: nothing is computed
        // from them yet, and the computation follows them once it has made them.
        if (!list->FeedsPending())
            for (const TFor *feed : list->Liste())
                folg(feed, &StreamedObject::changed);
    }
    if (const TVektListe *weighings = m_horse.VektListe())
        folg(weighings, &StreamedObject::changed);
    if (const TVekt *young = m_horse.DagensUngdyrVekt())
        folg(young, &StreamedObject::changed);
    if (HasPreferences())
        folg(&preferences(), &StreamedObject::changed);
}

}  // namespace havrion
