#pragma once
// How many date labels the weight chart draws along its bottom axis at the width it gets.
// Inline: the chart library that draws the chart links nothing of the program.

#include <QtGlobal>

namespace havrion {

// How many of `wanted` date labels the chart draws whole on an axis `axisWidth` px wide,
// each label `labelWidth` px: the chart gives each of n labels a share of 1/n of the axis
// less its padding on either side, and cuts a longer label short. Never fewer than two.
inline int DateLabelsThatFit(double axisWidth, int labelWidth, int wanted)
{
    // The chart keeps 4 px either side of a label; one pixel more for its rounding.
    constexpr int kPadding = 5;
    int n = qMax(2, wanted);
    while (n > 2 && axisWidth / n - 2 * kPadding < labelWidth)
        --n;
    return n;
}

}  // namespace havrion
