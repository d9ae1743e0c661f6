#include "widgets/controlreason.h"

#include <QVariant>
#include <QWidget>

namespace havrion {

namespace {

constexpr char kOwnHint[] = "havrionOwnHint";
constexpr char kReason[] = "havrionReason";

}  // namespace

void EnableOrSayWhy(QWidget *control, const QString &reason)
{
    if (!control)
        return;
    const QVariant shown = control->property(kReason);
    const bool reasonShown = shown.isValid() && control->toolTip() == shown.toString();
    if (reason.isEmpty()) {
        if (reasonShown)
            control->setToolTip(control->property(kOwnHint).toString());
        control->setProperty(kReason, QVariant());
        control->setEnabled(true);
        return;
    }
    if (!reasonShown)
        control->setProperty(kOwnHint, control->toolTip());
    control->setProperty(kReason, reason);
    control->setToolTip(reason);
    control->setEnabled(false);
}

}  // namespace havrion
