#pragma once
// Rounding of feed amounts. The calculations of a feed list themselves are TForListe
// operations (forliste.h, defined in forlisteberegning.cpp).

#include "feeds/for.h"

namespace havrion {

// The rounding step in grams of a feed category for a horse of the given weight (kilos):
// roughage 250 above 300 kilos, else 100; concentrate 100 above 300 kilos, else 50;
// supplements 5. Feed mixes and other feeds are not rounded (0).
int RundAvSteg(TForkategorier category, double horseWeight);

// The amount grown to the next whole step strictly above it: (whole steps + 1) * step.
// An amount already on a step (1005 on a step of 5) counts as exactly that many steps,
// whatever the binary form of the decimal it came from. Amounts of 0 or below and steps
// of 0 or below are returned unchanged.
double RundOppTilNesteSteg(double amount, double step);

}  // namespace havrion
