/*
 * Carries an edit of one treatment from opening to saving or cancelling, and builds the dates,
 * captions and web addresses that go with it. The open treatment and its new flag live in the
 * list, while the session itself keeps only a copy of an existing treatment's values. A begin call
 * comes first, then save writes the editor's values into the list's own object, or cancel undoes
 * the edit through the copy or by deletion. The remaining functions hold no state: they work out a
 * text, a verdict or a register entry from their arguments, and one writes the shown page to the
 * temporary file.
 */
#include "horses/treatmentediting.h"

#include <QUrl>

#include "feeds/feedtexts.h"
#include "foundation/foundationtexts.h"
#include "foundation/preferences.h"
#include "foundation/preferencesrules.h"
#include "foundation/shownfigures.h"
#include "foundation/storedchange.h"
#include "foundation/textroutines.h"
#include "horses/horsetexts.h"
#include "horses/treatmentreport.h"

namespace havrion {

const QString TreatmentSearchEngine = QStringLiteral("https://duckduckgo.com/?q=");

namespace {

// Writes through the setters into the existing object, so pointers to the treatment stay good
// after a cancel. A property added to TTreatmentObj must be added here too, or a cancel would
// leave its edited value standing.
void copyValues(const TTreatmentObj &from, TTreatmentObj &to)
{
    to.SetPlannedDate(from.PlannedDate());
    to.SetDoneDate(from.DoneDate());
    to.SetOKToStartDate(from.OKToStartDate());
    to.SetTreatmentName(from.TreatmentName());
    to.SetComment(from.Comment());
    to.SetNotes(from.Notes());
    to.SetCost(from.Cost());
    to.SetTreatmentType(from.TreatmentType());
}

bool holdsWebAddress(const QString &comment) { return comment.contains(QLatin1String("WWW."), Qt::CaseInsensitive); }

// Percent encoding yields plain ASCII, so the Latin-1 conversion loses nothing. A space becomes
// %20 and an ampersand %26, which keeps the name from splitting the query.
QString encoded(const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

}  // namespace

TreatmentEditSession::TreatmentEditSession(TTreatmentList &list) : m_list(list) {}

TreatmentEditSession::~TreatmentEditSession() = default;

// Clears the way for the next edit. The treatment passed as keep survives even when it is the open
// new one, because the caller is about to open it again.
void TreatmentEditSession::dropAbandonedNew(const TTreatmentObj *keep)
{
    TTreatmentObj *open = m_list.SelectedTreatment();
    // The list is searched before the delete, since the selected treatment may already have been
    // taken out of it.
    if (m_list.SelectedIsNew() && open && open != keep && m_list.Liste().contains(open))
        m_list.DeleteTreatment(open);
    m_list.SelectTreatment(nullptr, false);
    m_before.reset();
}

TTreatmentObj *TreatmentEditSession::beginNew(TTreatmentType type)
{
    // Must come before the new selection is made: afterwards the list would no longer tell which
    // unsaved treatment was left behind.
    dropAbandonedNew(nullptr);
    auto *treatment = new TTreatmentObj(&m_list);
    treatment->SetTreatmentType(type);
    m_list.AddTreatment(treatment);
    m_list.SelectTreatment(treatment, true);
    return treatment;
}

void TreatmentEditSession::beginExisting(TTreatmentObj *treatment)
{
    dropAbandonedNew(treatment);
    // A null or foreign treatment opens nothing, but the former edit has been ended by now and the
    // selection is empty.
    if (!treatment || !m_list.Liste().contains(treatment))
        return;
    // The new flag is cleared, so a treatment that was new until now counts as existing: a later
    // cancel restores its values instead of deleting it.
    m_list.SelectTreatment(treatment, false);
    m_before.reset(treatment->Autokopier(nullptr));
}

void TreatmentEditSession::beginSelected()
{
    TTreatmentObj *treatment = m_list.SelectedTreatment();
    m_before.reset();
    // A new treatment needs no copy, because cancel deletes it instead of restoring it.
    if (treatment && !m_list.SelectedIsNew())
        m_before.reset(treatment->Autokopier(nullptr));
}

bool TreatmentEditSession::save(const TreatmentEditValues &values)
{
    TTreatmentObj *treatment = m_list.SelectedTreatment();
    if (!treatment || !m_list.Liste().contains(treatment))
        return false;
    treatment->SetTreatmentType(values.type);
    treatment->SetTreatmentName(values.name);
    treatment->SetPlannedDate(values.planned);
    treatment->SetDoneDate(values.done);
    treatment->SetOKToStartDate(values.okToStart);
    // Only raises the list's date. SetDominantTreatment below may still replace it by the latest
    // future date found among the treatments, and leaves it alone when there is none.
    if (values.okToStart > m_list.HorseOKToStartDate())
        m_list.SetHorseOKToStartDate(values.okToStart);
    treatment->SetNotes(values.notes);
    treatment->SetCost(values.cost);
    // Compared after both dates are set. Planned 10 May and done 6 May gives planned 6 May.
    if (treatment->DoneDate() < treatment->PlannedDate())
        treatment->SetPlannedDate(treatment->DoneDate());
    // Emptying the selection is what protects the saved treatment: dropAbandonedNew deletes
    // nothing without a selected treatment, even if the new flag is still set.
    m_list.SelectTreatment(nullptr, m_list.SelectedIsNew());
    m_before.reset();
    m_list.SetDominantTreatment();
    // Comes last, when the dates and the dominant treatment are settled.
    NotifyStoredChange(m_list);
    return true;
}

void TreatmentEditSession::cancel()
{
    TTreatmentObj *treatment = m_list.SelectedTreatment();
    if (treatment && m_list.Liste().contains(treatment)) {
        // The new flag decides first, then the copy: an existing treatment for which no copy was
        // taken keeps its present values.
        if (m_list.SelectedIsNew())
            m_list.DeleteTreatment(treatment);
        else if (m_before)
            copyValues(*m_before, *treatment);
    }
    m_list.SelectTreatment(nullptr, false);
    m_before.reset();
}

DoneDateVerdict CheckDoneDate(const QDate &done, const QDate &today)
{
    // Negative for a past date, and 0 when either date is invalid, so both are taken. With today 1
    // March, 8 March is 7 days ahead and asks, 9 March is 8 and is refused. The initial done date,
    // 5000 days ahead, passes as not done.
    const qint64 ahead = today.daysTo(done);
    if (ahead > 0 && ahead < 8)
        return DoneDateVerdict::Ask;
    if (ahead > 7 && ahead < 4000)
        return DoneDateVerdict::Refuse;
    return DoneDateVerdict::Take;
}

QString DoneDateQuestion()
{
    return horsetexts::DataVooraf + QLatin1Char('\r') + horsetexts::Doorgaan + QLatin1Char('?');
}

QString DoneDateRefusal(const QDate &today)
{
    // Seven days ahead is the last day CheckDoneDate still lets the user confirm, so this number
    // must follow its limit.
    return horsetexts::DataVooraf + QLatin1Char('\r') + horsetexts::MaximaalAanvaardbaar + QLatin1Char(' ') +
           ShownDate(today.addDays(7)) + QLatin1Char('\r') + horsetexts::Nieuwe + QLatin1Char(' ') +
           LowerFirst(feedtexts::Datum) + QLatin1Char('!');
}

TreatmentDateMode DateModeOf(const TTreatmentObj &treatment, bool isNew)
{
    // Tested before the dates, so a new treatment stays in this mode whatever its done date says.
    if (isNew)
        return TreatmentDateMode::New;
    return treatment.TreatmentDone() ? TreatmentDateMode::Done : TreatmentDateMode::Planned;
}

QString TreatmentDatesCaption(const TTreatmentObj &treatment, TreatmentDateMode mode)
{
    switch (mode) {
    case TreatmentDateMode::New: return horsetexts::GeefDeDatum;
    case TreatmentDateMode::Planned:
        return horsetexts::Behandeling + QLatin1Char(' ') + LowerFirst(horsetexts::Geplande) + QLatin1Char(' ') +
               ShownDate(treatment.PlannedDate()) + QStringLiteral(". ") + horsetexts::GeefDeDatum + QLatin1Char(' ') +
               LowerFirst(horsetexts::Gedaan);
    case TreatmentDateMode::Done:
        return horsetexts::Behandeling + QLatin1Char(' ') + LowerFirst(horsetexts::Gedaan) + QLatin1Char(' ') +
               ShownDate(treatment.DoneDate());
    }
    return {};
}

bool ShowOKToStartPicker(const TTreatmentList &list, const QDate &today)
{
    // On the start date itself the picker no longer shows, as the comparison is strict.
    return list.HorseOKToStartDate().isValid() && today < list.HorseOKToStartDate();
}

int DoneButtonImage(const TTreatmentObj &treatment)
{
    const int code = treatment.GetColorCode();
    // The other status codes are image numbers themselves and pass through unchanged.
    return code == TreatmentStatus::Done ? -1 : code;
}

QString TreatmentEditorCaption(const QString &nodeText)
{
    return horsetexts::Behandeling + QStringLiteral(": ") + nodeText;
}

QString TreatmentEditorCaption(int typeOrdinal, const QString &name)
{
    return horsetexts::Behandeling + QStringLiteral(": ") + TreatmentTypeName(typeOrdinal) + QStringLiteral(", ") +
           name;
}

QString TreatmentWebAddress(const QString &name, const QString &comment)
{
    if (holdsWebAddress(comment)) {
        // The whole trimmed comment serves as the address, so any words around it would become
        // part of it.
        const QString address = comment.trimmed();
        return address.contains(QLatin1String("://")) ? address : QStringLiteral("https://") + address;
    }
    return TreatmentSearchEngine + horsetexts::Paard + QLatin1Char('+') + encoded(name);
}

QString TreatmentLinkHint(const QString &name, const QString &comment)
{
    // Shows the comment untrimmed and without an added scheme, and the search without the word
    // Paard, so the hint can differ from the address TreatmentWebAddress opens.
    return holdsWebAddress(comment) ? comment : TreatmentSearchEngine + encoded(name);
}

QString TreatmentLinkCaption(const QString &name) { return horsetexts::ZoekenOpHetWeb + QStringLiteral(": ") + name; }

QString TreatmentWebCaption(const QString &name)
{
    return foundationtexts::InformatieBehandeling + QStringLiteral(": ") + name;
}

QString OwnTreatmentNameCaption(int typeOrdinal)
{
    return TreatmentTypeName(typeOrdinal) + QStringLiteral(": ") + horsetexts::NaamToevoegen;
}

bool AddOwnTreatmentName(TPreferences &preferences, int typeOrdinal, const QString &name)
{
    if (name.isEmpty())
        return false;
    QStringList names;
    QStringList comments;
    preferences.GetTreatmentNames(typeOrdinal, names, comments);
    // A single empty name stands for an empty list. It is dropped, or the new name would come
    // second after a blank one.
    if (names.size() == 1 && names.first().isEmpty()) {
        names.clear();
        comments.clear();
    }
    // Names and comments are paired by index. With three names and one comment, two blanks are
    // added, so the new name and its comment both land at index 3.
    while (comments.size() < names.size())
        comments.append(QString());
    names.append(name);
    comments.append(QString());
    preferences.SetTreatmentRegister(
        RegisterWithTreatmentEntry(preferences.TreatmentRegister(), typeOrdinal, names, comments));
    return true;
}

QString DeleteTreatmentQuestion(const QString &nodeText)
{
    return foundationtexts::VerwijderenVan + QLatin1Char(' ') + LowerFirst(horsetexts::Behandeling) + QLatin1Char(' ') +
           nodeText;
}

QString DeleteTreatmentError(const QString &nodeText)
{
    return foundationtexts::Fout + QLatin1Char(' ') + foundationtexts::VerwijderenVan + QLatin1Char(' ') + nodeText;
}

Result<QString> WriteShownTreatmentPage(const TTreatmentList &list, const TTreatmentObj *one)
{
    // The temporary page's path comes from the preferences, so without them there is nowhere to
    // write.
    if (!HasPreferences())
        return ReportNotWritten(foundationtexts::GeenTijdelijkeMap);
    return WriteReportFile(preferences().TempTreatmentHTMLFile(),
                           one ? ReportTreatmentObjectAsHTML(*one) : TreatmentReport(list));
}

QString NoTreatmentSelectedText()
{
    return horsetexts::Behandeling + QLatin1Char(' ') + LowerFirst(feedtexts::PaardNietGeselecteerd);
}

}  // namespace havrion
