#pragma once
// The rules of the horse window's treatment editor, without widgets: opening a new or an
// existing treatment of the horse's treatment list, saving the editor's values into it,
// cancelling (a new treatment goes, an existing one is left as it was), the done-date
// limits, the three modes of the dates group, the texts the page shows and the address
// of a treatment's web page.

#include <QDate>
#include <QString>
#include <memory>

#include "foundation/reportblocks.h"
#include "horses/treatment.h"

namespace havrion {

class TPreferences;

// The public web search the page links a treatment name to (the query follows it).
extern const QString TreatmentSearchEngine;

// What the editor's controls hold when it is saved.
struct TreatmentEditValues {
    TTreatmentType type = TTreatmentType::Vet;
    QString name;
    QDate planned;
    QDate done;
    QDate okToStart;
    QString notes;
    double cost = 0.0;
};

// One edit of a treatment of the list: the list's SelectedTreatment and SelectedIsNew say
// which treatment is open and whether it was made for this edit.
class TreatmentEditSession {
public:
    explicit TreatmentEditSession(TTreatmentList &list);
    ~TreatmentEditSession();

    TTreatmentList &list() const { return m_list; }
    TTreatmentObj *treatment() const { return m_list.SelectedTreatment(); }
    bool isNew() const { return m_list.SelectedIsNew(); }

    // A new treatment of the type (planned and OK to start today, not done) appended to
    // the list and opened as new. An unsaved new treatment of an edit left behind is
    // dropped first.
    TTreatmentObj *beginNew(TTreatmentType type);
    // Opens a treatment of the list; its values are kept so that a cancel restores them.
    // An unsaved new treatment of an edit left behind is dropped.
    void beginExisting(TTreatmentObj *treatment);
    // Opens the list's SelectedTreatment as set from outside (SelectedIsNew as it stands).
    void beginSelected();

    // The editor's values into the open treatment: an OK-to-start date later than the
    // list's start-ban date becomes that date; a done date before the planned date makes
    // the planned date the done date. The edit ends (the treatment stays in the list) and
    // the dominant treatment is set anew. False when no treatment is open.
    bool save(const TreatmentEditValues &values);
    // Ends the edit: a treatment made for it is removed from the list; an existing one gets
    // back the values it had when it was opened.
    void cancel();

private:
    void dropAbandonedNew(const TTreatmentObj *keep);

    TTreatmentList &m_list;
    std::unique_ptr<TTreatmentObj> m_before;  // the opened treatment's values
};

// What a picked done date leads to.
enum class DoneDateVerdict {
    Take,    // taken without a question (today or before, or 4000 days or more ahead: not done)
    Ask,     // 1 to 7 days ahead: the user confirms
    Refuse,  // 8 to 3999 days ahead: refused, the picker goes back to today
};
DoneDateVerdict CheckDoneDate(const QDate &done, const QDate &today);
// The confirmation asked for a done date 1 to 7 days ahead.
QString DoneDateQuestion();
// The refusal of a done date 8 to 3999 days ahead, naming the latest date taken.
QString DoneDateRefusal(const QDate &today);

// The three modes of the dates group.
enum class TreatmentDateMode { New, Planned, Done };
TreatmentDateMode DateModeOf(const TTreatmentObj &treatment, bool isNew);
// The dates group's caption in that mode.
QString TreatmentDatesCaption(const TTreatmentObj &treatment, TreatmentDateMode mode);
// In the done mode: the OK-to-start picker shows (not its button) while today lies
// before the list's start-ban date.
bool ShowOKToStartPicker(const TTreatmentList &list, const QDate &today);

// The image of the done-date button: 64 before a treatment is shown, then the status image
// of a treatment not done; -1 (none) for a done one.
inline constexpr int DoneButtonFirstImage = 64;
int DoneButtonImage(const TTreatmentObj &treatment);

// The editor's caption for a treatment's node text, and for a chosen type and name.
QString TreatmentEditorCaption(const QString &nodeText);
QString TreatmentEditorCaption(int typeOrdinal, const QString &name);

// The web page of a treatment name: its register comment when that holds "WWW." (in any
// case; a scheme is put before an address without one), else the web search for the word
// Paard and the name. The name is URL-encoded.
QString TreatmentWebAddress(const QString &name, const QString &comment);
// The link label's hint: the comment when it holds "WWW.", else the search for the name.
QString TreatmentLinkHint(const QString &name, const QString &comment);
// The link label's caption.
QString TreatmentLinkCaption(const QString &name);
// The web page window's caption.
QString TreatmentWebCaption(const QString &name);

// The caption of the own-name input box for a type.
QString OwnTreatmentNameCaption(int typeOrdinal);
// Appends a name (empty comment) to the preferences' work lists of the type's names and
// rebuilds the register entry of that type. An empty name changes nothing; false then.
bool AddOwnTreatmentName(TPreferences &preferences, int typeOrdinal, const QString &name);

// The delete question for a node text, and the error when the treatment is not in the list.
QString DeleteTreatmentQuestion(const QString &nodeText);
QString DeleteTreatmentError(const QString &nodeText);
// The message when nothing is selected to delete.
QString NoTreatmentSelectedText();

// Writes the page the treatment page's browser shows into the temporary treatment page
// (TPreferences::TempTreatmentHTMLFile): the one treatment's report when one is given,
// else the whole list's report.
Result<QString> WriteShownTreatmentPage(const TTreatmentList &list, const TTreatmentObj *one);

// The tree grouping at a rebuild: grouped by type when the mode is false.
inline bool TreeGroupedByType(bool showTreatmentDateMode) { return !showTreatmentDateMode; }

}  // namespace havrion
