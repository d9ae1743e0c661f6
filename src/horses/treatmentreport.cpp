/*
 * Turns a horse's treatment list into a tree of nodes and into HTML reports, for the whole list or
 * for one treatment. Both tree builders sort treatments in through the same insertion step, but
 * only Generate_tvTreatments also sets the list's dominant treatment. The reports are composed as
 * strings and then written to the horse's numbered files, 6 for the list and 7 for one treatment.
 * The page for a single treatment is not composed again for storing or mailing: it is read back
 * from the temporary page, which must therefore have been written before.
 */
#include "horses/treatmentreport.h"

#include <QLocale>
#include <stdexcept>

#include "feeds/feedtexts.h"
#include "foundation/clock.h"
#include "foundation/countries.h"
#include "foundation/foundationtexts.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/reportblocks.h"
#include "foundation/shownfigures.h"
#include "foundation/textroutines.h"
#include "horses/hest.h"
#include "horses/horsetexts.h"

namespace havrion {
namespace {

const QString kWhiteCell = QStringLiteral("<td bgColor=\"#FFFFFF\">");
const QString kCellEnd = QStringLiteral("</td>");
const QString kCR = QStringLiteral("\r");

QString typeName(const TTreatmentObj &t) { return TreatmentTypeName(int(t.TreatmentType())); }

// The node only points at the treatment, which the list owns, so a tree must not be used after its
// treatments are freed.
TreatmentNode treatmentNode(TTreatmentObj *t)
{
    TreatmentNode node;
    node.text = t->Nodetekst();
    node.image = t->GetColorCode() == TreatmentStatus::Done ? -1 : t->GetColorCode();
    node.treatment = t;
    return node;
}

// Before the first child planned on or before the treatment's date, else last.
void placeTreatment(TreatmentNode &parent, TTreatmentObj *t)
{
    // Gives a newest-first order. With children planned 10 May and 1 May, one for 5 May goes
    // between them, and a second one for 5 May goes ahead of the first. Children without a
    // treatment are passed over.
    auto &kids = parent.children;
    auto at = std::find_if(kids.begin(), kids.end(), [t](const TreatmentNode &n) {
        return n.treatment && n.treatment->PlannedDate() <= t->PlannedDate();
    });
    kids.insert(at, treatmentNode(t));
}

void addTyped(const TTreatmentList &list, TreatmentNode &parent)
{
    // The parent may already have children, so the type nodes are found by offset: with two
    // children present, a Vacc treatment (ordinal 2) goes under index 4. This needs one node per
    // type, in ordinal order, which is why types without treatments get a node as well.
    const size_t first = parent.children.size();
    for (int type = int(TTreatmentType::Vet); type <= int(TTreatmentType::Own); ++type) {
        TreatmentNode node;
        node.text = TreatmentTypeName(type);
        SetTreatmentIcon(type, node);
        parent.children.push_back(std::move(node));
    }
    for (TTreatmentObj *t : list.Liste())
        placeTreatment(parent.children[first + size_t(t->TreatmentType())], t);
}

// Visits the treatment nodes in tree order.
template <typename F>
void visit(TreatmentNode &node, F &&f)
{
    // Nodes without a treatment, such as the type nodes, are not handed to the function, but their
    // children are still visited. The function may therefore use node.treatment unchecked.
    if (node.treatment)
        f(node);
    for (TreatmentNode &child : node.children)
        visit(child, f);
}

QString money(int width, double value) { return FloatToFixedPadded(width, nationalTables().CurrencyDecimals, value); }

QString currency() { return XmlEscape(ShownCurrency()); }

}  // namespace

int ReportCountry() { return ShownCountry(); }

QString HorseReportHeaderBlock()
{
    // Without preferences the block is built from default header data, so a report can still be
    // made.
    return HasPreferences() ? ReportHeaderBlock(false) : ReportHeaderBlock(ReportHeaderData{});
}

QString ShortDate(const QDate &date) { return ShownDate(date); }

// Gives nullptr when the list has no parent or the parent is another kind of object; callers then
// turn to the list's Owner().
THest *OwnerHorse(const TTreatmentList &list) { return qobject_cast<THest *>(list.parent()); }

namespace {

// The name the reports give the list's horse: the owning horse's, else "Paard".
QString ownerName(const TTreatmentList &list, const QString &none)
{
    // A THest parent goes before the owner set with SetOwner; the text passed as none is used only
    // when both are missing.
    if (const THest *horse = OwnerHorse(list))
        return horse->Navn();
    return list.Owner() ? list.Owner()->treatmentOwnerName() : none;
}

}  // namespace

void SetTreatmentIcon(int treatmentTypeOrdinal, TreatmentNode &node)
{
    const int image = TreatmentTypeImage(treatmentTypeOrdinal);
    // An unknown ordinal leaves the image the node already has.
    if (image >= 0)
        node.image = image;
}

// Building the tree also changes the list: the dominant treatment and HorseOKToStartDate are set
// from what is found here.
TreatmentNode Generate_tvTreatments(TTreatmentList &list, bool showTreatmentTypes)
{
    TreatmentNode root;
    root.image = TreatmentStatus::Horse;
    if (showTreatmentTypes) {
        addTyped(list, root);
    } else {
        for (TTreatmentObj *t : list.Liste())
            placeTreatment(root, t);
    }
    const QDate today = clock().today();
    TreatmentNode *dominant = nullptr;
    visit(root, [&](TreatmentNode &node) {
        const QDate ok = node.treatment->OKToStartDate();
        // The strict comparison keeps the first of equal dates in tree order, which need not be
        // the first in the list. With today 1 June and dates 3, 9 and 9 June, the first node with
        // 9 June wins.
        if (ok > today && (!dominant || ok > dominant->treatment->OKToStartDate()))
            dominant = &node;
    });
    // Passing nullptr clears the list's date when no start date lies ahead, whereas
    // SetDominantTreatment without an argument would keep the old one.
    list.SetDominantTreatment(dominant ? dominant->treatment : nullptr);
    // The start-ban image replaces the status image given in treatmentNode. The pointer into the
    // tree is still good, as no node has been added since the visit.
    if (dominant)
        dominant->image = TreatmentStatus::StartBan;
    return root;
}

// Adds the type nodes behind whatever the horse's node already holds. The list is left as it is,
// and no node gets the start-ban image.
void AddHorse_Treatments(const TTreatmentList &list, TVisningstype /*visning*/, TreatmentNode &horseRoot)
{
    addTyped(list, horseRoot);
}

// Makes one table row of five cells, in the order of the header TreatmentReport writes: date,
// type, name, cost, notes. A change to the cells here needs the same change there.
QString ReportTreatmentLineAsHTML(const TTreatmentObj &t)
{
    QString line;
    if (t.TreatmentDone()) {
        line = QStringLiteral("<tr>") + kWhiteCell + ShortDate(t.DoneDate()) + kCellEnd + kCR;
    } else {
        // Only the date cell of a treatment not done is coloured: orange when overdue, yellow when
        // due within a week, green for anything later.
        QString colour;
        switch (t.GetColorCode()) {
        case TreatmentStatus::Overdue: colour = QStringLiteral("#FF6633"); break;
        case TreatmentStatus::DueWithinWeek: colour = QStringLiteral("#FFFF66"); break;
        default: colour = QStringLiteral("#99FF00"); break;
        }
        line = QStringLiteral("<tr><td bgcolor=\"%1\">").arg(colour) + ShortDate(t.PlannedDate()) + kCellEnd + kCR;
    }
    // Name and notes are free text and are escaped, so that a character such as < cannot break the
    // table.
    for (const QString &cell :
         {XmlEscape(typeName(t)), XmlEscape(t.TreatmentName()), money(5, t.Cost()), XmlEscape(t.Notes())})
        line += kWhiteCell + cell + kCellEnd;
    return line + QStringLiteral("</tr>");
}

QString TreatmentReport(const TTreatmentList &list)
{
    // Sorted lists of borrowed pointers; the order of the treatment list itself does not change.
    QList<const TTreatmentObj *> open, done;
    for (const TTreatmentObj *t : list.Liste()) {
        if (t->TreatmentDone()) {
            // Done treatments run from newest to oldest, and of two done on the same day the one
            // later in the list comes first.
            auto at = std::find_if(done.begin(), done.end(),
                                   [t](const TTreatmentObj *o) { return o->DoneDate() <= t->DoneDate(); });
            done.insert(at, t);
        } else {
            // Open treatments run the other way, the earliest planned date on top. Equal dates
            // keep their list order, because only a strictly later one is passed in front of.
            auto at = std::find_if(open.begin(), open.end(),
                                   [t](const TTreatmentObj *o) { return o->PlannedDate() > t->PlannedDate(); });
            open.insert(at, t);
        }
    }
    const QString horseName = ownerName(list, horsetexts::Paard);
    QString html = HtmlHeadWithStyle() +
                   HtmlTitleBarWithRule(horseName, foundationtexts::InformatieBehandeling + QLatin1Char(' ') +
                                                       ShortDate(clock().today())) +
                   HtmlTableBegin() + HtmlHeaderRowBegin() + QStringLiteral("<td>") + feedtexts::Datum +
                   QStringLiteral("</td><td>") + horsetexts::Behandelingstype + QStringLiteral("</td><td>") +
                   horsetexts::Naam + QStringLiteral("</td><td>") + currency() + QStringLiteral("</td><td>") +
                   horsetexts::Opmerkingen + kCellEnd + HtmlRowEnd();
    // What still has to be done is shown above what has been done.
    for (const TTreatmentObj *t : open)
        html += ReportTreatmentLineAsHTML(*t) + kCR;
    for (const TTreatmentObj *t : done)
        html += ReportTreatmentLineAsHTML(*t) + kCR;
    return html + HtmlTableEnd() + QStringLiteral("<br>") + HorseReportHeaderBlock() + HtmlDocumentEnd();
}

Result<QString> LagTreatmentreportAsHTMLFil(const TTreatmentList &list)
{
    THest *horse = OwnerHorse(list);
    // A list with neither a THest parent nor an owner has no folder to write to. Past this check
    // the owner can be used without a null test whenever horse is null.
    if (!horse && !list.Owner())
        return ReportNotWritten(horsetexts::BehandelrapportZonderPaard);
    const QString path = horse ? horse->PathHorseInfoFileName(6) : list.Owner()->treatmentReportPath(6);
    // An empty path means there is no folder for the report, and the message then names the horse.
    if (path.isEmpty())
        return ReportNotWritten(horsetexts::BehandelrapportZonderMap.arg(ownerName(list, QString())));
    return WriteReportFile(path, TreatmentReport(list));
}

QString ReportTreatmentObjectAsHTML(const TTreatmentObj &t)
{
    // A treatment that is not in a list's care, such as a free copy, has no horse to name and gets
    // the general word instead.
    const auto *list = qobject_cast<const TTreatmentList *>(t.parent());
    const QString horseName = list ? ownerName(*list, horsetexts::Paard) : QString(horsetexts::Paard);
    const bool done = t.TreatmentDone();
    const QString dateText = done ? LowerFirst(horsetexts::Gedaan) + QLatin1Char(' ') + ShortDate(t.DoneDate())
                                  : LowerFirst(horsetexts::Geplande) + QLatin1Char(' ') + ShortDate(t.PlannedDate());
    const QString title = typeName(t) + QStringLiteral(" (") + t.TreatmentName() + QStringLiteral("), ") + dateText;
    QString html = HtmlHeadWithStyle() + HtmlTitleBarWithRule(horseName, title) + QStringLiteral("<br>") +
                   QStringLiteral("<font font face=\"Arial\" size =\"2\"><strong>") + horsetexts::Kosten +
                   money(7, t.Cost()) + QLatin1Char(' ') + currency() + QStringLiteral("</strong></font><br>") +
                   HtmlTableBegin() + HtmlHeaderRowBegin();
    if (done) {
        // A date is shown only when it lies after the done date. Done 1 May with OK to start 8 May
        // shows 8 May; with 1 May it shows a dash.
        const QString quarantine = t.OKToStartDate() > t.DoneDate() ? ShortDate(t.OKToStartDate()) : QStringLiteral("-");
        html += QStringLiteral("<td>") + horsetexts::Gedaan + QStringLiteral("</td><td>") + horsetexts::Quarantaine +
                QStringLiteral("</td><td>") + horsetexts::Opmerkingen + kCellEnd + HtmlRowEnd() +
                QStringLiteral("<tr bgColor=\"#FFFFFF\"><td>") + ShortDate(t.DoneDate()) + kCellEnd +
                QStringLiteral("<td>") + quarantine + QStringLiteral("</td><td>") + XmlEscape(t.Notes()) +
                QStringLiteral("</td></tr>") + HtmlTableEnd();
    } else {
        html += QStringLiteral("<td>") + horsetexts::Geplande + QStringLiteral("</td><td>") + horsetexts::Opmerkingen +
                kCellEnd + HtmlRowEnd() + QStringLiteral("<tr bgColor=\"#FFFFFF\"><td>") + ShortDate(t.PlannedDate()) +
                QStringLiteral("</td><td>") + XmlEscape(t.Notes()) + QStringLiteral("</td></tr>") + HtmlTableEnd();
    }
    return html + QStringLiteral("<br>") + HorseReportHeaderBlock() + HtmlDocumentEnd();
}

// Returns what WriteShownTreatmentPage last put in the temporary page. The lines are joined
// without a separator, so the line breaks are lost, and a file that cannot be loaded gives an
// empty text.
QString ShownTreatmentPage()
{
    QStringList lines;
    if (!LoadTextLines(preferences().TempTreatmentHTMLFile(), lines))
        return {};
    return lines.join(QString());
}

// Pairs the report number with its HTML. The list report is composed anew from the horse's list,
// while the single page comes from the temporary file whichever horse is passed. A horse without a
// list gives an empty text.
TreatmentOutput TreatmentStoreOutput(const THest &horse, bool oneTreatmentShown)
{
    if (oneTreatmentShown)
        return {7, ShownTreatmentPage()};
    const TTreatmentList *list = horse.TreatmentListe();
    return {6, list ? TreatmentReport(*list) : QString()};
}

Result<QString> LagTreatmentMailFil(THest &horse, bool oneTreatmentShown)
{
    // The list report goes through the ordinary report file, with its checks for a horse and a
    // folder.
    if (!oneTreatmentShown) {
        if (!horse.TreatmentListe())
            return ReportNotWritten(horsetexts::BehandelrapportZonderLijst);
        return LagTreatmentreportAsHTMLFil(*horse.TreatmentListe());
    }
    const QString path = horse.PathHorseInfoFileName(7);
    if (path.isEmpty())
        return ReportNotWritten(horsetexts::BehandelpaginaZonderMap.arg(horse.Navn()));
    // The text is encoded only for this file; TreatmentStoreOutput hands out the same page
    // unencoded.
    return WriteReportFile(path, EncodeHtmlLetters(ShownTreatmentPage()) + QStringLiteral("\r\n"));
}

}  // namespace havrion
