#pragma once
// Reads the feeds of a list loaded on demand (the guaranty list's tens of thousands) while
// the program waits for the user, so that its first use does not wait for them.
//
// It begins a moment after the event loop is first about to wait after it was made (the
// start's own events handled, the window painted: nothing of it is added to the start), and
// reads one piece of feeds each time the loop has handled what came in (a zero timer), so
// that the windows answer the user between pieces.
// A use of the list before the end reads the rest at once (TForListe::ReadFeedsAhead); a
// file that does not read ends it silently, and the first use tells.

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QTimer>

namespace havrion {

class TForListe;

class ForListeReadAhead : public QObject {
    Q_OBJECT

public:
    // The feeds of a piece: a few milliseconds of reading.
    static constexpr int PieceFeeds = 200;
    // How long after the loop first waits the first piece is read.
    static constexpr int DelayMs = 50;

    explicit ForListeReadAhead(TForListe *list, int pieceFeeds = PieceFeeds, QObject *parent = nullptr);
    ~ForListeReadAhead() override;

    // True until the list's feeds are read (or the list is gone, or its file did not read).
    bool running() const;
    // The pieces read so far.
    int piecesRead() const { return m_pieces; }

private:
    void begin();
    void readPiece();
    void stop();

    QPointer<TForListe> m_list;
    int m_pieceFeeds;
    QTimer m_delay;
    QTimer m_timer;
    QMetaObject::Connection m_waitForIdle;
    bool m_running = false;
    int m_pieces = 0;
};

}  // namespace havrion
