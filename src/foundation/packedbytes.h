#pragma once
// Bytes kept packed in memory while they wait (a horse's feed block until its feeds are
// first asked for). PackBytes gives the form qCompress gives (the length, four bytes big
// end first, then a zlib stream), so UnpackBytes is qUncompress; the packing itself keeps
// one zlib stream per thread and resets it between calls, as a start packs thousands of
// small blocks and a stream set up anew for each costs more than the packing.
//
// PackedBytes keeps bytes so; while a BackgroundPacking scope is open on the thread, they
// are packed on a thread of the scope's, so that the reading thread reads on meanwhile.

#include <QByteArray>
#include <QByteArrayView>

#include <memory>
#include <mutex>

#include "platform/backgroundwork.h"

namespace havrion {

// The fastest packing (zlib level 1); never empty (an empty input packs to its length).
QByteArray PackBytes(QByteArrayView bytes);
// The packed bytes unpacked; empty when they are damaged.
QByteArray UnpackBytes(const QByteArray &packed);

// Bytes kept packed: at once, or by the background packing open on the thread that made
// them. They can be asked for at any time, packed yet or not.
class PackedBytes {
public:
    static std::shared_ptr<PackedBytes> make(const QByteArray &bytes);

    // The bytes, unpacked.
    QByteArray bytes() const;
    // True once they are kept packed.
    bool isPacked() const;

private:
    friend class BackgroundPacking;
    struct Private {};

public:
    explicit PackedBytes(Private) {}

private:
    void pack();

    mutable std::mutex m_lock;
    QByteArray m_bytes;   // the bytes as given, until they are packed
    QByteArray m_packed;  // their packed form
};

// While open, PackedBytes made on this thread are packed on a thread of the scope's
// (a few waiting at most: past that the maker packs them itself). Everything is packed when
// the scope ends. One scope per thread at a time; an inner one leaves the outer in charge.
class BackgroundPacking {
public:
    BackgroundPacking();
    ~BackgroundPacking();
    BackgroundPacking(const BackgroundPacking &) = delete;
    BackgroundPacking &operator=(const BackgroundPacking &) = delete;

private:
    friend class PackedBytes;
    // The scope in charge on this thread, or nullptr.
    static BackgroundPacking *current();

    bool m_inCharge = false;
    BackgroundWork m_work;
};

}  // namespace havrion
