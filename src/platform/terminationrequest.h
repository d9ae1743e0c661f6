#pragma once
// SIGTERM (a logout or shutdown, `kill`), SIGHUP (the terminal or session closed) and SIGINT
// (Ctrl+C) end the program through its own close, as the main window's close box does, so
// that it asks about unsaved changes and writes its preferences; by default each of these
// signals ends the process on the spot. The handler only
// writes a byte into a pipe (all a signal handler may safely do); the event loop reads it
// and announces requested().

#include <QObject>
#include <vector>

class QSocketNotifier;

namespace havrion {

class TerminationRequest : public QObject {
    Q_OBJECT
public:
    // Installs the handler; one object at a time.
    explicit TerminationRequest(QObject *parent = nullptr);
    // Gives the signals their default action again.
    ~TerminationRequest() override;
    TerminationRequest(const TerminationRequest &) = delete;
    TerminationRequest &operator=(const TerminationRequest &) = delete;

signals:
    // One of the signals arrived (one announcement for signals that came close together).
    void requested();

private:
    void readPipe();

    int m_pipe[2] = {-1, -1};
    QSocketNotifier *m_notifier = nullptr;
    std::vector<int> m_installed;  // the signals whose handler this object set
};

}  // namespace havrion
