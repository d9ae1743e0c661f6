#pragma once
// The owner box of the horse and stable windows: it offers the address book's names and
// follows the book while the window is open, and its "R" button or a double-click on it
// opens the owner in the person register, where a new owner is registered.

#include <functional>

#include "foundation/adresser.h"

class QAbstractButton;
class QComboBox;

namespace havrion {

// box: the owner box; registerButton: its "R" button (may be null); category: the
// category a new owner is registered under; focusStreet: the register puts the focus on
// the street line. The register opens only while `active` says yes (the window still has
// its object); an empty box opens nothing.
void ConnectOwnerBox(QComboBox *box, QAbstractButton *registerButton, TAdrKategori category, bool focusStreet,
                     std::function<bool()> active = {});

}  // namespace havrion
