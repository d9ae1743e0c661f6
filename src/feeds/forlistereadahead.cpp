#include "feeds/forlistereadahead.h"

#include <QAbstractEventDispatcher>
#include <algorithm>

#include "feeds/forliste.h"

namespace havrion {

ForListeReadAhead::ForListeReadAhead(TForListe *list, int pieceFeeds, QObject *parent)
    : QObject(parent), m_list(list), m_pieceFeeds(std::max(pieceFeeds, 1))
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(DelayMs);
    connect(&m_delay, &QTimer::timeout, &m_timer, qOverload<>(&QTimer::start));
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &ForListeReadAhead::readPiece);
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(thread());
    if (!m_list || !m_list->FeedsPending() || !dispatcher)
        return;
    m_running = true;
    m_waitForIdle = connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &ForListeReadAhead::begin);
}

ForListeReadAhead::~ForListeReadAhead() { disconnect(m_waitForIdle); }

bool ForListeReadAhead::running() const { return m_running && m_list && m_list->FeedsPending(); }

void ForListeReadAhead::begin()
{
    disconnect(m_waitForIdle);
    m_delay.start();
}

void ForListeReadAhead::readPiece()
{
    // A list whose feeds were asked for meanwhile has them already.
    if (!m_list || !m_list->FeedsPending()) {
        stop();
        return;
    }
    ++m_pieces;
    if (!m_list->ReadFeedsAhead(m_pieceFeeds))
        stop();
}

void ForListeReadAhead::stop()
{
    m_delay.stop();
    m_timer.stop();
    disconnect(m_waitForIdle);
    m_running = false;
}

}  // namespace havrion
