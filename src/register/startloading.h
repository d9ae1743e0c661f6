#pragma once
// StartLoading: the start command's work on the user's data, without any window. It
// starts the feed system, reads the feed-list files of the feeds folder and every stable
// with its horses of the active save folder into the register, adjusts old nutrient
// definitions, puts the guaranty feed list first and brings feed lists, stables and
// horses up to date with it.
//
// Saving at start: a stable, horse or feed list is written only when what it stores
// changed since it was read (its checksum), so a start without changes rewrites no file.
// A stable, horse or feed-list file that cannot be read stays as it is on disk; its path
// and the reason go to the start's error list, and the rest loads.
//
// The window around it (cursor, progress window, welcome window) belongs to the shell.

#include <QString>
#include <QStringList>
#include <memory>

#include "feeds/initfeedsystem.h"

namespace havrion {

class ModelRegister;
class TForListe;
class UserMessages;

// The nutrient-definition version of current feeds.
inline constexpr double CurrentFeedDefinitionVersion = 2.188;

class StartLoading {
public:
    // The loading's messages go to `messages`; it outlives the lists loaded, since the
    // guaranty list reads its feeds on first use and tells then what did not read.
    StartLoading(ModelRegister &reg, UserMessages &messages);
    ~StartLoading();

    // The feed-system start's settings (online flag, client, user number, guaranty list
    // name, country) and what it reports back (VendrelUpdateDone, ForceNewGuarantyFeedlist).
    FeedSystemStart feedSystem;

    // The country's open-source list file name ("OpenSource" + country + ".hvf"); that file
    // of the feeds folder is read as the open-source feed list.
    QString openSourceFileName;

    // The start's error list: horses whose data the horse check corrected, files that could
    // not be read (path and reason), and stable and feed-list files left out because they
    // are kept under another energy and protein setting (OtherSettingText: the setting they
    // need).
    QStringList Errors;
    // This start built a new guaranty feed list.
    bool NyGarantiforlisteFunnet = false;
    // The guaranty feed list in the register; nullptr when there is none.
    TForListe *Garantiforliste = nullptr;

    // The whole loading, in order: error list emptied, LesinnForlistefiler, the save
    // folder, AdjustNutrientDefinitions, KorrigerModellHester, BootGuarantyFeedlist and,
    // unless feed updates are disabled, UpdateAllFeedLists. A read of the collection file
    // on its own thread goes on over the save folder, and its errors are shown after it.
    void InitialiserMain2();

    // The feed-system start, then every "*.hvf" and every "*.mix" of the feeds folder.
    // The guaranty list is read (or built) here already, while little else is in memory;
    // BootGuarantyFeedlist puts it into the register. Offline, the collection file is read on
    // a thread of its own meanwhile, and its errors are shown when it is done.
    void LesinnForlistefiler();
    // Every stable of the active save folder with its horses.
    void LesinnStaller();
    // Feeds older than the current nutrient definitions are brought up to it; lists that
    // changed are saved (a stable's list with its stable). Reports to progress().
    void AdjustNutrientDefinitions();
    // The guaranty feed list: rebuilt and written when the server delivered feeds or a
    // rebuild is forced; otherwise read from its file (or built when the file is missing
    // and the collection holds feeds). Put first in the register.
    void BootGuarantyFeedlist();
    // With a new guaranty list, the analyses of every feed list, stable list and horse
    // list are corrected from it; then every list, stable and horse that changed since it
    // was read is saved.
    void UpdateAllFeedLists(TForListe *guaranty);

    // "<feeds folder><guaranty name>.hvf".
    QString GuarantyFileName() const;

private:
    // LesinnForlistefiler but for the end of the collection's read, which may go on.
    void readFeedListFiles();
    // Waits for a read of the collection file still going on, and shows its errors.
    void finishFeedCollection();
    // Reads or builds the guaranty list for BootGuarantyFeedlist.
    void readGuarantyFeedlist();
    // Shows the feed collection's errors gathered so far, each as an error, and forgets them.
    void showFeedSystemErrors();

    ModelRegister &m_reg;
    UserMessages &m_messages;
    // What readGuarantyFeedlist found, until BootGuarantyFeedlist takes it.
    struct PendingGuaranty;
    std::unique_ptr<PendingGuaranty> m_pendingGuaranty;
};

// The main window's feed-list information: the guaranty list's name, "Laatst gewijzigd:"
// and its change date and time (the shown date, the locale's long time), on three lines;
// empty without a guaranty list.
QString FeedlistInfoText(const TForListe *guaranty);

}  // namespace havrion
