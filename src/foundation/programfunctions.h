#pragma once
// The main window's commands that hang on the run's state (on-line, a newer version on the
// server, what the country allows): whether each can be used, and when not, the reason the
// user reads in its tooltip.

#include <QString>

namespace havrion {

struct ProgramFunction {
    bool enabled = false;
    QString reason;  // empty when enabled
};

// "Update van internet": when the server told of a newer version at the start; when not, off-line
// runs are told that it needs the server.
ProgramFunction UpdateFunction(bool online, bool newVersion);
// The open-source list download: on-line, and where the country's lists may be downloaded.
ProgramFunction OpenSourceDownloadFunction(bool online, bool downloadAllowed);

// "Mijn pagina": the page of the user's number, so only with a number (0 is none).
ProgramFunction MyPageFunction(qint64 userNumber);

}  // namespace havrion
