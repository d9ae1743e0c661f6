#pragma once
// The program's main block: the windows that live for the whole run, created once (the
// main window first, whose creation runs the start, then the splash; the others, hidden
// until used, when first asked for), and the one accessor through which every part of
// the program reaches each of them while the block exists.

#include <memory>

class QWidget;

namespace havrion {

class SharedWindows;
class TfrmBackupChoice;
class TfrmHavrionDownload;
class TfrmSplash;
class TfrmTestXML;
class Tmainform;

class ProgramBlock {
public:
    // Creates the main window and the windows of the run.
    ProgramBlock();
    ~ProgramBlock();
    ProgramBlock(const ProgramBlock &) = delete;
    ProgramBlock &operator=(const ProgramBlock &) = delete;

    // False when the start ended the program before the windows were made.
    bool started() const { return m_started; }

private:
    bool m_started = false;
    std::unique_ptr<Tmainform> m_main;
    std::unique_ptr<SharedWindows> m_shared;
};

// True while a ProgramBlock exists.
bool HasProgramBlock();
// The windows of the block; only while it exists.
Tmainform &frmMain();
TfrmSplash &frmSplash();
TfrmBackupChoice &frmBackupChoice();
TfrmHavrionDownload &frmHavrionDownload();
TfrmTestXML &frmTestXML();

}  // namespace havrion
