#include "foundation/packedbytes.h"

#include <zlib.h>

#include <limits>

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

}  // namespace havrion
