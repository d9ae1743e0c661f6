/*
 * Drives the switch between the ration reports and prepares the nutrient lines shown with them. A
 * RationViewState names what the switch offers next, so the report on screen is the other one:
 * while the short ration is offered, the extended one is shown. Clicks and navigation yield a new
 * state, and the clipboard, store and mail choices are derived from it. Nothing is kept between
 * calls; the caller holds the state. Linked resource pages are checked against the configured
 * root, then fetched into the user's temp folder and opened from there.
 */
#include "horses/rationview.h"

#include <QDir>
#include <QFileInfo>

#include "feeds/feedtexts.h"
#include "foundation/directories.h"
#include "foundation/foundationtexts.h"
#include "foundation/proxyparams.h"
#include "foundation/safenames.h"
#include "foundation/textroutines.h"
#include "foundation/webaddresses.h"
#include "horses/horsetexts.h"
#include "horses/rasjonsgrafikk.h"
#include "platform/httpclient.h"
#include "platform/safesave.h"

#include <cmath>

namespace havrion {

QString RationViewCaption(RationViewState state)
{
    switch (state) {
    case RationViewState::ShortOffered: return horsetexts::RantsoenInHetKort;
    case RationViewState::CompleteOffered:
        return feedtexts::Compleet + QLatin1Char(' ') + LowerFirst(foundationtexts::Rantsoen);
    case RationViewState::BackOffered: return QStringLiteral("Terug");
    }
    return QString();
}

// Tries the caption of each state in turn, so the three captions must stay distinct. `state` may
// be null, and is left untouched when nothing matches.
bool RationViewFromCaption(const QString &caption, RationViewState *state)
{
    for (RationViewState s :
         {RationViewState::ShortOffered, RationViewState::CompleteOffered, RationViewState::BackOffered}) {
        if (caption == RationViewCaption(s)) {
            if (state)
                *state = s;
            return true;
        }
    }
    return false;
}

// BackOffered also leads to ShortOffered, so going back lands on the extended ration.
RationViewState RationViewAfterClick(RationViewState state)
{
    return state == RationViewState::ShortOffered ? RationViewState::CompleteOffered : RationViewState::ShortOffered;
}

// Returns 0 for BackOffered, when a help page is on screen and not a report.
int RationViewShownReport(RationViewState state)
{
    switch (state) {
    case RationViewState::ShortOffered: return horsereport::RationExtended;
    case RationViewState::CompleteOffered: return horsereport::RationShort;
    case RationViewState::BackOffered: return 0;
    }
    return 0;
}

bool IsOwnResourcePage(const QUrl &url)
{
    const QString root = webServiceSettings().resourceRoot;
    if (root.isEmpty() || !url.isValid())
        return false;
    // Query and fragment are dropped first, so that only the address itself is compared with the
    // root.
    const QString page = url.adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery).toString();
    const QString suffix = QFileInfo(url.path()).suffix().toLower();
    return page.startsWith(root) && page.size() > root.size() && !page.contains(QStringLiteral("/../")) &&
           (suffix == QLatin1String("html") || suffix == QLatin1String("htm"));
}

Result<QUrl> FetchOwnResourcePage(const QUrl &url)
{
    auto fail = [](const QString &reason) { return Fail(reason); };
    if (!IsOwnResourcePage(url))
        return fail(horsetexts::GeenEigenPagina.arg(url.toString()));
    const QString name = url.fileName();
    const QString folder = UserTempFolder();
    if (folder.isEmpty() || !IsSafeFileName(name))
        return fail(horsetexts::GeenPlaatsVoorPagina.arg(url.toString()));
    HttpClient client;
    ApplyProxySettings(client);
    // The query still goes to the server; the fragment only matters locally and is put back on the
    // file address below.
    const HttpReply reply = client.get(url.adjusted(QUrl::RemoveFragment).toString());
    if (!reply.ok)
        return fail(reply.error);
    const QString file = folder + QStringLiteral("resources/") + name;
    QDir().mkpath(folder + QStringLiteral("resources"));
    const Outcome saved = SaveFileBytes(file, reply.body, SaveKind::Regenerated);
    if (!saved)
        return fail(CannotWriteMessage(file, saved.error()));
    QUrl local = QUrl::fromLocalFile(file);
    local.setFragment(url.fragment());
    return local;
}

// Any other address keeps the state, so BackOffered lasts until a click changes it.
RationViewState RationViewAfterNavigation(RationViewState state, const QString &address)
{
    return address.contains(QStringLiteral("extranutrients.html")) ? RationViewState::BackOffered : state;
}

int RationClipboardReport(RationViewState state, bool switchVisible)
{
    if (!switchVisible)
        return 0;
    return state == RationViewState::ShortOffered ? horsereport::RationExtended : horsereport::RationShort;
}

int RationStoreReport(RationViewState state)
{
    return state == RationViewState::CompleteOffered ? horsereport::RationShort : horsereport::RationExtended;
}

// Unlike the clipboard, mail takes the plain ration sheet where the extended one is on screen.
int RationMailReport(RationViewState state, bool switchVisible)
{
    if (!switchVisible)
        return 0;
    return state == RationViewState::ShortOffered ? horsereport::RationSheet : horsereport::RationShort;
}

int TreatmentOutputReport(bool oneTreatmentShown)
{
    return oneTreatmentShown ? horsereport::OneTreatment : horsereport::TreatmentReport;
}

QList<int> RationNutrientIndexes(const std::array<bool, 24> &chosen)
{
    QList<int> indexes;
    for (int i = 0; i < 24; ++i)
        if (i != 6 && chosen[size_t(i)])
            indexes << i;
    return indexes;
}

// Gives the result as a whole percentage of the requirement: 45 against 60 becomes "(75%)". A zero
// requirement or a non-finite figure gives an empty text, which NutrientLineText relies on.
QString NutrientShareText(double result, double requirement)
{
    if (requirement == 0.0 || !std::isfinite(result) || !std::isfinite(requirement))
        return QString();
    return QLatin1Char('(') + FloatToFixedText(2, 0, result * 100.0 / requirement).trimmed() + QStringLiteral("%)");
}

QString NutrientLineText(const QString &name, double result, double requirement, bool restsOnUnknown)
{
    const QString line = name + QStringLiteral("  ");
    if (!restsOnUnknown)
        return line + NutrientShareText(result, requirement);
    const QString note = RationGraphicNote(true, result);
    // Written as a negation so that NaN also takes this branch and shows the note without a share.
    if (!(result > 0.0))
        return line + note;
    const QString share = NutrientShareText(result, requirement);
    return line + (share.isEmpty() ? note : share + QLatin1Char(' ') + note);
}

NutrientLineShade NutrientLineShadeOf(bool deviates, bool restsOnUnknown, double result, double requirement)
{
    // A sum with unknown feeds is a lower bound. At 8 or 10 against a requirement of 10 the
    // outcome is still open, hence Unknown; at 12 the requirement is already exceeded whatever the
    // unknown feeds add, so the deviation flag decides.
    if (restsOnUnknown && !(requirement > 0.0 && result > requirement))
        return NutrientLineShade::Unknown;
    return deviates ? NutrientLineShade::Deviates : NutrientLineShade::Plain;
}

QColor NutrientLineColour(NutrientLineShade shade)
{
    switch (shade) {
    case NutrientLineShade::Deviates: return QColor(255, 0, 0);
    case NutrientLineShade::Unknown: return QColor(Qt::gray);
    case NutrientLineShade::Plain: break;
    }
    return QColor(Qt::black);
}

}  // namespace havrion
