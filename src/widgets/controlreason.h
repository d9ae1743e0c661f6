#pragma once
// A control that is enabled, or disabled with the reason why as its hint. The reason comes
// from a core rule (empty: enabled). The control's own hint comes back when it is enabled
// again, unless another hint was given to it meanwhile.

#include <QString>

class QWidget;

namespace havrion {

void EnableOrSayWhy(QWidget *control, const QString &reason);

}  // namespace havrion
