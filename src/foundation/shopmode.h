#pragma once
// The shop mode: the program runs as a shop for customers (one customer's horse at a
// time). How the program enters it is the shell's business; the windows read it.

namespace havrion {

bool ShopMode();
void SetShopMode(bool on);

}  // namespace havrion
