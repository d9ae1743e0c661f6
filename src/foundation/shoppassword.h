#pragma once
// The shop staff's password. The preferences keep a random salt of this install, the key
// derived from the salt and the password (PBKDF2 with HMAC-SHA-256 over many rounds) and
// the number of rounds; never the password itself. There is no built-in staff word, and
// the shop's name (printed in every customer mail) is no password.

#include <QByteArray>
#include <QString>

namespace havrion {

class TPreferences;

// The rounds of the key derivation for a new password.
inline constexpr int ShopPasswordRounds = 120000;
// The length of the salt and of the derived key, in bytes.
inline constexpr int ShopPasswordSaltBytes = 16;
inline constexpr int ShopPasswordKeyBytes = 32;

// The derived key of the password (its UTF-8 bytes) under the salt.
QByteArray DeriveShopPasswordKey(const QString &password, const QByteArray &salt, int rounds);
// True when both hold the same bytes; the time taken does not depend on where they differ.
bool SameBytesInConstantTime(const QByteArray &a, const QByteArray &b);

// A password is stored in the preferences.
bool HasShopPassword(const TPreferences &prefs);
// Stores a new password under a new random salt; an empty password is refused (false,
// nothing changes).
bool SetShopPassword(TPreferences &prefs, const QString &password);
// True when the password is the stored one. Without a stored password, and for an empty
// entry, always false.
bool ShopPasswordAccepted(const TPreferences &prefs, const QString &password);

// The wait before the next try after that many wrong passwords in a row: none before the
// first failure, then a quarter of a second, doubling with each further failure up to a
// minute, so guessing gets slow while a mistyped word costs the staff a moment.
qint64 ShopPasswordDelayMs(int failures);
inline constexpr qint64 ShopPasswordMaxDelayMs = 60000;

// The wrong passwords of a run in a row and the moment the next try is allowed (times are
// milliseconds of a steady clock that the caller reads).
class ShopPasswordThrottle {
public:
    // A wrong password at that moment: the next try waits ShopPasswordDelayMs longer.
    void failed(qint64 nowMs);
    // The right password: the count starts again.
    void succeeded();
    // How long the next try still has to wait at that moment (0: it may come now).
    qint64 waitMs(qint64 nowMs) const;
    int failures() const { return m_failures; }

private:
    int m_failures = 0;
    qint64 m_nextTryMs = 0;
};

}  // namespace havrion
