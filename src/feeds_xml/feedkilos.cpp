#include "feeds_xml/feedkilos.h"

#include "feeds_xml/feedxmltexts.h"

namespace havrion {

QString RefusedKilos(double kilos, const QString &written)
{
    if (kilos < 0)
        return feedxmltexts::NegatieveKilos.arg(written);
    // (Not a number is refused here too: it is no amount at all.)
    if (!(kilos <= MostKilosPerDay))
        return feedxmltexts::TeVeelKilos.arg(written, QString::number(MostKilosPerDay, 'f', 2));
    return {};
}

}  // namespace havrion
