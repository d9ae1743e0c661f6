#pragma once

#include <QString>

namespace havrion::test {

// The fresh temporary folder this test program runs in (HOME, XDG_* and TMPDIR lie below it).
QString testRoot();

}  // namespace havrion::test
