#pragma once
// SIGTERM (a logout or shutdown, `kill`) ends the program through its own close, as the
// main window's close box does, so that it asks about unsaved changes and writes its
// preferences; by default the signal ends the process on the spot. The handler only
// writes a byte into a pipe (all a signal handler may safely do); the event loop reads it
// and announces requested().

#include <QObject>

class QSocketNotifier;

namespace havrion {

class TerminationRequest : public QObject {
    Q_OBJECT
public:
    // Installs the handler; one object at a time.
    explicit TerminationRequest(QObject *parent = nullptr);
    // Gives the signal its default action again.
    ~TerminationRequest() override;
    TerminationRequest(const TerminationRequest &) = delete;
    TerminationRequest &operator=(const TerminationRequest &) = delete;

signals:
    // A SIGTERM arrived (one announcement for signals that came close together).
    void requested();

private:
    void readPipe();

    int m_pipe[2] = {-1, -1};
    QSocketNotifier *m_notifier = nullptr;
};

}  // namespace havrion
