#pragma once
// Reads back the scrambled tokens of the feed-server addresses, so that tests (and
// the stand-in web service) can see what an address carries.

#include <QString>
#include <vector>

#include "foundation/webaddresses.h"

namespace havrion::test {

// The text a token was made from with ScrambleText (under the settings in force).
inline QString UnscrambleToken(const QString &token, const QString &key)
{
    const WebServiceSettings &s = webServiceSettings();
    const auto nibble = [&](QChar ch) { return int(s.alphabet.indexOf(ch)); };
    std::vector<int> c;
    for (int i = 0; i + 3 < token.size(); i += 4) {
        const int even = nibble(token[i]) << 4 | nibble(token[i + 1]);
        const int odd = nibble(token[i + 2]) << 4 | nibble(token[i + 3]);
        c.push_back(odd);
        c.push_back(even);
    }
    QString text;
    for (size_t i = 0; i < c.size(); ++i) {
        const int chained = i == 0 ? c[i] : c[i] ^ c[i - 1];
        text += QChar(ushort((chained ^ s.table[int(i % 40)] ^ key[qsizetype(i) % key.size()].unicode()) & 0xFF));
    }
    return text;
}

}  // namespace havrion::test
