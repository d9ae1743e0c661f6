#pragma once
// THestBeregning: a horse's requirement and ration result, computed when someone reads
// them and kept until something they depend on announces a change: the horse itself, its
// feed list and the feeds in it, its weighings, the settings in force (the preferences, the
// energy and protein setting) or the requirement list. Dropping them
// is announced by changed(), once for every burst of changes (the changes one user step
// or one core operation makes before control returns to the event loop), so every window
// that shows the horse follows it without deciding itself when to compute.

#include <QList>
#include <QMetaObject>
#include <QObject>

namespace havrion {

class THest;

class THestBeregning : public QObject {
    Q_OBJECT
public:
    explicit THestBeregning(THest &horse);
    ~THestBeregning() override;

    // Requirement (Beregnbehov) and ration result (Beregnresultat) as they stand now:
    // computed only when the last ones were dropped or none were made yet.
    void Oppdater();
    // True while the last results still hold.
    bool Gyldig() const { return m_gyldig; }
    // How many times the results were computed (a dropped result is computed once on the
    // next read, however many changes dropped it).
    int AntallBeregninger() const { return m_antallBeregninger; }

    // Follows the horse's lists as they are now: the feed list with its feeds, the
    // weighings and the settings (a read horse file may have brought new lists).
    void FolgKildene();

signals:
    // The results were dropped; read them again to show them.
    void changed();

private:
    // Drops the results and announces it (once per burst).
    void forkast();

    THest &m_horse;
    bool m_gyldig = false;
    bool m_beregner = false;
    bool m_varslingVenter = false;
    int m_antallBeregninger = 0;
    QList<QMetaObject::Connection> m_kilder;
};

}  // namespace havrion
