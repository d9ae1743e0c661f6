#include <gtest/gtest.h>

#include <QByteArray>
#include <memory>
#include <thread>
#include <vector>

#include "foundation/packedbytes.h"

namespace havrion {
namespace {

// A feed block's look: the same names again and again, hexadecimal figures between them.
QByteArray feedBlockLike(int feeds)
{
    QByteArray text = "  object TForListe\r\n    Liste = <\r\n";
    for (int i = 0; i < feeds; ++i)
        text += "      item\r\n        Navn = 'Voer " + QByteArray::number(i) + "'\r\n        Analyser = {" +
                QByteArray::number(quint64(i) * 0x9E3779B97F4A7C15ull, 16).toUpper() + "}\r\n      end\r\n";
    return text + "    >\r\n  end\r\n";
}

// Bytes of every value, which do not pack.
QByteArray noise(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = 12345;
    for (char &c : bytes) {
        state = state * 1103515245u + 12345u;
        c = char(state >> 24);
    }
    return bytes;
}

struct PackCase {
    const char *name;
    QByteArray bytes;
};

class PackedBytesTest : public ::testing::TestWithParam<PackCase> {};

// Packed and unpacked, the bytes come back whole; the packed form is the one qUncompress
// reads. The stream a thread keeps is used for one block after another: each comes back
// alone, with nothing of the one before.
TEST_P(PackedBytesTest, ComeBackWholeOneAfterAnother)
{
    const QByteArray &bytes = GetParam().bytes;
    for (const QByteArray &before : {QByteArray(), feedBlockLike(300), noise(5000)}) {
        SCOPED_TRACE(before.size());
        (void)PackBytes(before);
        const QByteArray packed = PackBytes(bytes);
        EXPECT_FALSE(packed.isEmpty());
        EXPECT_EQ(UnpackBytes(packed), bytes);
        EXPECT_EQ(qUncompress(packed), bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Blocks, PackedBytesTest,
                         ::testing::Values(PackCase{"Empty", QByteArray()}, PackCase{"OneByte", QByteArray("x")},
                                           PackCase{"SmallBlock", feedBlockLike(3)},
                                           PackCase{"HorseBlock", feedBlockLike(10)},
                                           PackCase{"LargeBlock", feedBlockLike(5000)},
                                           PackCase{"Unpackable", noise(70000)}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(PackedBytes, PackSmallerThanAFeedBlock)
{
    const QByteArray block = feedBlockLike(10);
    EXPECT_LT(PackBytes(block).size(), block.size() / 2);
}

// Threads that pack at the same time each keep a stream of their own.
TEST(PackedBytes, ThreadsPackAtTheSameTime)
{
    const QByteArray first = feedBlockLike(200);
    const QByteArray second = noise(20000);
    bool firstWhole = true;
    bool secondWhole = true;
    std::thread a([&] {
        for (int i = 0; i < 50; ++i)
            firstWhole = firstWhole && UnpackBytes(PackBytes(first)) == first;
    });
    std::thread b([&] {
        for (int i = 0; i < 50; ++i)
            secondWhole = secondWhole && UnpackBytes(PackBytes(second)) == second;
    });
    a.join();
    b.join();
    EXPECT_TRUE(firstWhole);
    EXPECT_TRUE(secondWhole);
}

// Kept bytes come back whole whenever they are asked for: packed at once without a
// background packing, packed by the time the background packing ends with one, and asked
// for meanwhile (packed yet or not). More blocks than may wait are packed too.
TEST(PackedBytes, KeptBytesComeBackWholeAndArePackedByTheEndOfTheScope)
{
    const std::shared_ptr<PackedBytes> alone = PackedBytes::make(feedBlockLike(10));
    EXPECT_TRUE(alone->isPacked());
    EXPECT_EQ(alone->bytes(), feedBlockLike(10));

    std::vector<std::shared_ptr<PackedBytes>> kept;
    {
        const BackgroundPacking packing;
        for (int i = 0; i < 300; ++i) {
            kept.push_back(PackedBytes::make(feedBlockLike(i % 40)));
            if (i % 7 == 0) {
                SCOPED_TRACE(i);
                EXPECT_EQ(kept[size_t(i / 2)]->bytes(), feedBlockLike(i / 2 % 40));
            }
        }
        {
            const BackgroundPacking inner;  // the outer stays in charge
            kept.push_back(PackedBytes::make(feedBlockLike(3)));
        }
    }
    for (size_t i = 0; i < kept.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(kept[i]->isPacked());
        EXPECT_EQ(kept[i]->bytes(), feedBlockLike(i < 300 ? int(i % 40) : 3));
    }
}

// Kept bytes given up before the background packing reaches them are packed without harm.
TEST(PackedBytes, BytesGivenUpWhileWaitingArePackedWithoutHarm)
{
    const BackgroundPacking packing;
    for (int i = 0; i < 200; ++i)
        (void)PackedBytes::make(feedBlockLike(20));
}

}  // namespace
}  // namespace havrion
