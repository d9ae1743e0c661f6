/*
 * Stores the staff password as a salt, a derived key and a round count, and checks an entry by
 * deriving a key again from the stored salt and count and comparing the two. Because the count is
 * read back, a password stored with another number of rounds can still be checked. The throttle
 * only counts failures and works out waits: its caller has to ask waitMs before a try and report
 * the result afterwards.
 */
#include "foundation/shoppassword.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include "foundation/preferences.h"

namespace havrion {

QByteArray DeriveShopPasswordKey(const QString &password, const QByteArray &salt, int rounds)
{
    if (rounds < 1)
        return {};
    // PBKDF2 (RFC 8018) with HMAC-SHA-256, written out over Qt Core's HMAC so that the core
    // needs no network library for it: each block is the XOR of the rounds' MACs, the
    // first over the salt and the block's number (four bytes, big-endian), each further one
    // over the MAC before it.
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password.toUtf8());
    QByteArray key;
    // One SHA-256 MAC is 32 bytes, so a 32-byte key takes a single block. A longer key would take
    // more, and truncate cuts off the surplus.
    for (quint32 block = 1; key.size() < ShopPasswordKeyBytes; ++block) {
        const char number[4] = {char(block >> 24), char(block >> 16), char(block >> 8), char(block)};
        // reset() drops the message but keeps the password as the MAC's key, so one object serves
        // all rounds.
        mac.reset();
        mac.addData(salt);
        mac.addData(number, sizeof number);
        QByteArray u = mac.result();
        QByteArray sum = u;
        // sum and u share their bytes after the assignment; data() gives sum its own copy, so the
        // XOR does not alter u.
        char *out = sum.data();
        for (int round = 1; round < rounds; ++round) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            const char *in = u.constData();
            for (qsizetype i = 0; i < sum.size(); ++i)
                out[i] = char(out[i] ^ in[i]);
        }
        key += sum;
    }
    key.truncate(ShopPasswordKeyBytes);
    return key;
}

bool SameBytesInConstantTime(const QByteArray &a, const QByteArray &b)
{
    // Every byte of the longer one is looked at, whatever the contents.
    const qsizetype n = qMax(a.size(), b.size());
    // Unequal lengths already set a bit here. That is needed because a missing byte counts as 0
    // below and would match a real zero byte.
    unsigned difference = unsigned(a.size() ^ b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned x = i < a.size() ? quint8(a.at(i)) : 0u;
        const unsigned y = i < b.size() ? quint8(b.at(i)) : 0u;
        difference |= x ^ y;
    }
    return difference == 0;
}

bool HasShopPassword(const TPreferences &prefs)
{
    return !prefs.ShopPasswordSalt().isEmpty() && !prefs.ShopPasswordHash().isEmpty() &&
           prefs.ShopPasswordIterations() > 0;
}

bool SetShopPassword(TPreferences &prefs, const QString &password)
{
    if (password.isEmpty())
        return false;
    quint32 words[ShopPasswordSaltBytes / 4];
    QRandomGenerator::system()->fillRange(words);
    const QByteArray salt(reinterpret_cast<const char *>(words), ShopPasswordSaltBytes);
    prefs.SetShopPasswordSalt(QString::fromLatin1(salt.toHex()));
    prefs.SetShopPasswordIterations(ShopPasswordRounds);
    prefs.SetShopPasswordHash(QString::fromLatin1(DeriveShopPasswordKey(password, salt, ShopPasswordRounds).toHex()));
    return true;
}

bool ShopPasswordAccepted(const TPreferences &prefs, const QString &password)
{
    if (password.isEmpty() || !HasShopPassword(prefs))
        return false;
    const QByteArray salt = QByteArray::fromHex(prefs.ShopPasswordSalt().toLatin1());
    const QByteArray stored = QByteArray::fromHex(prefs.ShopPasswordHash().toLatin1());
    // fromHex skips characters that are not hex digits, so damaged text gives a shorter key
    // instead of an error, and the length test turns it away.
    if (salt.isEmpty() || stored.size() != ShopPasswordKeyBytes)
        return false;
    return SameBytesInConstantTime(DeriveShopPasswordKey(password, salt, prefs.ShopPasswordIterations()), stored);
}

qint64 ShopPasswordDelayMs(int failures)
{
    if (failures <= 0)
        return 0;
    qint64 delay = 250;
    // One failure gives 250, two give 500, eight give 32000; nine reach 64000, which qMin lowers
    // to 60000. Stopping at the limit also keeps a large count from overflowing the delay.
    for (int n = 1; n < failures && delay < ShopPasswordMaxDelayMs; ++n)
        delay *= 2;
    return qMin(delay, ShopPasswordMaxDelayMs);
}

void ShopPasswordThrottle::failed(qint64 nowMs)
{
    ++m_failures;
    // The failure is counted first, so the first one already brings a wait of 250 ms.
    m_nextTryMs = nowMs + ShopPasswordDelayMs(m_failures);
}

void ShopPasswordThrottle::succeeded()
{
    m_failures = 0;
    m_nextTryMs = 0;
}

// Once the moment has passed the difference is negative, and the caller gets 0.
qint64 ShopPasswordThrottle::waitMs(qint64 nowMs) const { return qMax<qint64>(0, m_nextTryMs - nowMs); }

}  // namespace havrion
