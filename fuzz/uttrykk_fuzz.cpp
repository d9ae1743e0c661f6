// Fuzz target for the expression language of the requirement list: any text must
// evaluate without a crash, for an ordinary horse and for one with extreme values.
// A successful evaluation gives a finite number and no error text; a failed one gives
// an error text; evaluating the same text again gives the same outcome.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "horses/uttrykk.h"

namespace {

havrion::UttrykkVerdier ordinaryHorse()
{
    havrion::UttrykkVerdier h;
    h.vekt = 480;
    h.drektighetsManed = 6;
    h.laktasjonsManed = 2;
    h.manedAlder = 14;
    h.ungDyrTrent = true;
    h.treningsintensitet = 2;
    h.tilvekst = 0.45;
    h.milk = 14.5;
    h.sweat = 5;
    h.fetus = 0.7;
    h.maintlevel = 1;
    for (int i = 0; i < 64; ++i)
        h.behov[i] = 1.5 * i;
    return h;
}

havrion::UttrykkVerdier extremeHorse()
{
    havrion::UttrykkVerdier h;
    h.vekt = std::numeric_limits<double>::max();
    h.drektighetsManed = std::numeric_limits<int>::min();
    h.laktasjonsManed = std::numeric_limits<int>::max();
    h.manedAlder = 0;
    h.tilvekst = -std::numeric_limits<double>::denorm_min();
    h.milk = -1e308;
    h.sweat = 1e-308;
    h.fetus = -0.0;
    h.maintlevel = -7;
    for (int i = 0; i < 64; ++i)
        h.behov[i] = i % 2 ? 1e300 : -1e300;
    return h;
}

void fail(const char *what, const QString &text)
{
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(text));
    std::abort();
}

void check(const QString &text, const havrion::UttrykkKilde &horse, int nutrient)
{
    havrion::TUttrykk u;
    u.Nutrient = nutrient;
    u.settinn(text);
    bool ok = false;
    const double value = u.beregn(horse, ok);
    if (ok && (!std::isfinite(value) || !u.feilmelding().isEmpty()))
        fail("success with a non-finite value or an error text", text);
    if (!ok && (u.feilmelding().isEmpty() || u.feiltekst().isEmpty()))
        fail("failure without an error text", text);

    bool againOk = false;
    const double again = u.beregn(horse, againOk);
    if (againOk != ok || (ok && std::memcmp(&again, &value, sizeof value) != 0))
        fail("second evaluation differs", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const havrion::UttrykkVerdier ordinary = ordinaryHorse();
    static const havrion::UttrykkVerdier extreme = extremeHorse();
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const int nutrient = size > 0 ? int(data[0]) - 64 : 0;  // also outside the arrays
    check(text, ordinary, nutrient);
    check(text, extreme, nutrient);
    return 0;
}
