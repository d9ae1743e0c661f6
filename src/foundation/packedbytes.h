#pragma once
// Bytes kept packed in memory while they wait (a horse's feed block until its feeds are
// first asked for). PackBytes gives the form qCompress gives (the length, four bytes big
// end first, then a zlib stream), so UnpackBytes is qUncompress; the packing itself keeps
// one zlib stream per thread and resets it between calls, as a start packs thousands of
// small blocks and a stream set up anew for each costs more than the packing.

#include <QByteArray>
#include <QByteArrayView>

namespace havrion {

// The fastest packing (zlib level 1); never empty (an empty input packs to its length).
QByteArray PackBytes(QByteArrayView bytes);
// The packed bytes unpacked; empty when they are damaged.
QByteArray UnpackBytes(const QByteArray &packed);

}  // namespace havrion
