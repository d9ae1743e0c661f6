#pragma once
// Why a button of the horse window's pages is disabled, for its hint: the window disables
// the button when the rule gives a reason and shows the reason as the button's tooltip.
// Each rule gives an empty text when the button is enabled.

#include <QString>

#include "horses/horsetexts.h"

namespace havrion {

// The treatments page's regrouping button ("Sorteer"): not while a treatment is being
// edited, and not for a horse without treatments.
QString GenerateTreeHint(bool editorOpen, int treatments);

// The feed choice's pasture button ("Paard in de wei"): only while a list is shown for
// choosing and a pasture feed has been chosen.
QString PastureButtonHint(bool listShown, bool pastureChosen);

// The feed choice's other-lists button: only when there are other feed lists to show.
QString OtherListsHint(int otherLists);

// The ration page's percent/text switch of the nutrient deviations: only when the ration
// has nutrient lines whose deviation it can show.
QString PercentageToggleHint(int nutrientLines);

// The owner's register button ("R"): it opens only an owner's name typed; otherwise the
// user is told this.
QString OwnerRegisterHint(const QString &owner);

}  // namespace havrion
