#include <gtest/gtest.h>

#include <QPushButton>

#include "widgets/controlreason.h"

namespace havrion {
namespace {

// A button with a hint of its own: a reason disables it and shows why; enabled again it
// has its own hint back, unless it was given another meanwhile.
TEST(EnableOrSayWhy, TheReasonStandsInForTheOwnHintWhileDisabled)
{
    QPushButton button(QStringLiteral("Sorteer"));
    button.setToolTip(QStringLiteral("Sorteren op datum"));
    EnableOrSayWhy(&button, QStringLiteral("Geen behandelingen"));
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(button.toolTip(), QStringLiteral("Geen behandelingen"));
    EnableOrSayWhy(&button, QStringLiteral("Eerst opslaan"));
    EXPECT_EQ(button.toolTip(), QStringLiteral("Eerst opslaan"));
    EnableOrSayWhy(&button, QString());
    EXPECT_TRUE(button.isEnabled());
    EXPECT_EQ(button.toolTip(), QStringLiteral("Sorteren op datum"));
    EnableOrSayWhy(&button, QString());
    EXPECT_EQ(button.toolTip(), QStringLiteral("Sorteren op datum"));

    // A hint given while disabled (the window's translation step) stays.
    EnableOrSayWhy(&button, QStringLiteral("Geen behandelingen"));
    button.setToolTip(QStringLiteral("Sort by date"));
    EnableOrSayWhy(&button, QString());
    EXPECT_EQ(button.toolTip(), QStringLiteral("Sort by date"));
    EnableOrSayWhy(nullptr, QStringLiteral("x"));
}

}  // namespace
}  // namespace havrion
