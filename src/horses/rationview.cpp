#include "horses/rationview.h"

#include "foundation/textroutines.h"

#include <cmath>

namespace havrion {

QString RationViewCaption(RationViewState state)
{
    switch (state) {
    case RationViewState::ShortOffered: return QStringLiteral("Rantsoen in het kort ");
    case RationViewState::CompleteOffered:
        return QStringLiteral("Compleet") + QLatin1Char(' ') + LowerFirst(QStringLiteral("Rantsoen"));
    case RationViewState::BackOffered: return QStringLiteral("Terug");
    }
    return QString();
}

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

RationViewState RationViewAfterClick(RationViewState state)
{
    return state == RationViewState::ShortOffered ? RationViewState::CompleteOffered : RationViewState::ShortOffered;
}

int RationViewShownReport(RationViewState state)
{
    switch (state) {
    case RationViewState::ShortOffered: return horsereport::RationExtended;
    case RationViewState::CompleteOffered: return horsereport::RationShort;
    case RationViewState::BackOffered: return 0;
    }
    return 0;
}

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

QString NutrientShareText(double result, double requirement)
{
    if (requirement == 0.0 || !std::isfinite(result) || !std::isfinite(requirement))
        return QString();
    return QLatin1Char('(') + FloatToFixedText(2, 0, result * 100.0 / requirement).trimmed() + QStringLiteral("%)");
}

}  // namespace havrion
