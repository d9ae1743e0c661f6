/*
 * Each rule returns the reason that blocks its button, or an empty text when nothing does. Where
 * two conditions apply, the first test wins, so the user is told the step to take first.
 */
#include "horses/horsepagehints.h"

namespace havrion {

QString GenerateTreeHint(bool editorOpen, int treatments)
{
    if (editorOpen)
        return horsetexts::BehandelingEerstOpslaan;
    if (treatments <= 0)
        return horsetexts::GeenBehandelingen;
    return {};
}

QString PastureButtonHint(bool listShown, bool pastureChosen)
{
    if (!listShown)
        return horsetexts::EerstVoederlijstTonen;
    if (!pastureChosen)
        return horsetexts::KiesEerstWeidevoer;
    return {};
}

QString OtherListsHint(int otherLists) { return otherLists > 0 ? QString() : horsetexts::GeenAndereVoederlijsten; }

QString PercentageToggleHint(int nutrientLines)
{
    return nutrientLines > 0 ? QString() : horsetexts::GeenAfwijkingenPerVoedingsstof;
}

QString OwnerRegisterHint(const QString &owner)
{
    // Trimmed first, so a name of spaces alone counts as missing.
    return owner.trimmed().isEmpty() ? horsetexts::VulEerstEigenaarIn : QString();
}

}  // namespace havrion
