#include "foundation/packedbytes.h"

#include <zlib.h>

#include <limits>
#include <utility>

namespace havrion {

namespace {

// One deflate stream of the thread, set up once and reset between blocks.
class Packer {
public:
    Packer() { m_ready = deflateInit(&m_stream, 1) == Z_OK; }
    ~Packer()
    {
        if (m_ready)
            deflateEnd(&m_stream);
    }
    Packer(const Packer &) = delete;
    Packer &operator=(const Packer &) = delete;

    QByteArray pack(QByteArrayView bytes)
    {
        constexpr qsizetype Header = 4;
        if (!m_ready || bytes.isEmpty() || bytes.size() > std::numeric_limits<uInt>::max() - Header)
            return qCompress(reinterpret_cast<const uchar *>(bytes.data()), bytes.size(), 1);
        deflateReset(&m_stream);
        const uLong bound = deflateBound(&m_stream, uLong(bytes.size()));
        QByteArray out(Header + qsizetype(bound), Qt::Uninitialized);
        const auto length = quint32(bytes.size());
        out[0] = char(length >> 24);
        out[1] = char(length >> 16);
        out[2] = char(length >> 8);
        out[3] = char(length);
        m_stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.data()));
        m_stream.avail_in = uInt(bytes.size());
        m_stream.next_out = reinterpret_cast<Bytef *>(out.data() + Header);
        m_stream.avail_out = uInt(bound);
        if (deflate(&m_stream, Z_FINISH) != Z_STREAM_END)
            return qCompress(reinterpret_cast<const uchar *>(bytes.data()), bytes.size(), 1);
        out.resize(Header + qsizetype(m_stream.total_out));
        out.squeeze();  // kept in a buffer of its own size
        return out;
    }

private:
    z_stream m_stream{};
    bool m_ready = false;
};

}  // namespace

QByteArray PackBytes(QByteArrayView bytes)
{
    thread_local Packer packer;
    return packer.pack(bytes);
}

QByteArray UnpackBytes(const QByteArray &packed) { return qUncompress(packed); }

// ---- PackedBytes -----------------------------------------------------------------------

namespace {

// Blocks waiting for the packing thread at most: past that the reading thread packs, so
// that a slow packing thread never lets the unpacked blocks of a large start pile up.
constexpr size_t MostWaiting = 64;

thread_local BackgroundPacking *t_packing = nullptr;

}  // namespace

std::shared_ptr<PackedBytes> PackedBytes::make(const QByteArray &bytes)
{
    auto kept = std::make_shared<PackedBytes>(Private{});
    kept->m_bytes = bytes;
    BackgroundPacking *packing = BackgroundPacking::current();
    if (!packing || !packing->m_work.give([kept] { kept->pack(); }))
        kept->pack();
    return kept;
}

QByteArray PackedBytes::bytes() const
{
    const std::lock_guard<std::mutex> guard(m_lock);
    return m_packed.isEmpty() ? m_bytes : UnpackBytes(m_packed);
}

bool PackedBytes::isPacked() const
{
    const std::lock_guard<std::mutex> guard(m_lock);
    return !m_packed.isEmpty();
}

void PackedBytes::pack()
{
    QByteArray bytes;
    {
        const std::lock_guard<std::mutex> guard(m_lock);
        if (!m_packed.isEmpty())
            return;
        bytes = m_bytes;  // shared, not copied: the packing runs outside the lock
    }
    QByteArray packed = PackBytes(bytes);
    const std::lock_guard<std::mutex> guard(m_lock);
    m_packed = std::move(packed);
    m_bytes = QByteArray();
}

// ---- BackgroundPacking -------------------------------------------------------------------

BackgroundPacking::BackgroundPacking() : m_work(MostWaiting)
{
    if (!t_packing) {
        t_packing = this;
        m_inCharge = true;
    }
}

BackgroundPacking::~BackgroundPacking()
{
    if (m_inCharge)
        t_packing = nullptr;
    m_work.finish();
}

BackgroundPacking *BackgroundPacking::current() { return t_packing; }

}  // namespace havrion
