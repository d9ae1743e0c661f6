#pragma once
// The process-wide start state of the program shell: what the main window's creation
// decides once (online or not, a newer version on the server, the relocated data folder,
// the list names of the country) and what every later part of the program reads. One
// object for the run, reached through shellState().
//
// The server choice, the setting in force and the address book have their own homes
// (webaddresses.h, enproobj.h, adresser.h); the accessors below reach them from here so
// that a reader of the start state finds everything in one place.

#include <QString>

#include "foundation/programversion.h"

namespace havrion {

class TAdresser;
class TEnergyProteinObj;
class TEnProList;

struct ShellState {
    // The program's version, stored in feed-list and horse files and sent with the usage log.
    static constexpr double ProgramVersion = havrion::ProgramVersion;
    static QString ProgramVersionText() { return havrion::ProgramVersionText(); }

    // True when the probe of the web service at start answered; every later request of
    // the program is made only while it is set. Decided once per run.
    bool online = false;
    // No server is configured (see ServerConfigured): the run is off-line by its
    // configuration, without a probe and without the off-line message.
    bool offlineByConfiguration = false;
    // The server's version file names a higher version for the country than ours.
    bool newVersion = false;
    // The version text of the country read from the server's version file.
    QString serverVersionText;

    // The override file relocated the user data to rootFolder.
    bool rootFolderOverridden = false;
    QString rootFolder;

    // The guaranty feed list of the country and the open-source list ("OpenSource" + country).
    QString guarantyFeedListName;
    QString openSourceListName;
    QString openSourceFileName;  // the name + ".hvf"
    // Open-source feed lists are available for the country (the open-source index decides).
    bool openSourceAvailable = false;

    // The user's identity towards the web service (0: none) and the user's name.
    qint64 userNumber = 0;
    QString userName;

    // The homes of the rest of the start state.
    static quint8 serverChoice();
    static TEnergyProteinObj *settingInForce();
    static TEnProList *settingsList();
    static TAdresser &addressBook();
};

// The one start state of the run.
ShellState &shellState();
// Back to the state before the start (tests, and a second start in one process); the
// run's shop mode (foundation/shopmode.h) ends as well.
void ResetShellState();

}  // namespace havrion
