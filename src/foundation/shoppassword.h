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

}  // namespace havrion
