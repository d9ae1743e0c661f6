// THest: growth and body measures (declared in the growth block of hest.h). The
// formulas themselves are in vekst.cpp.

#include "foundation/clock.h"
#include "foundation/textroutines.h"
#include "horses/hest.h"
#include "horses/horsetexts.h"
#include "horses/vekst.h"

namespace havrion {

double THest::TeoretiskVekt(const QDate &AktuellDato) const
{
    if (Kategori() != TDyreKategori::Ungdyr)
        return Vekt();
    return havrion::TeoretiskVekt(Fodselsdato(), AktuellDato, ForventetVoksenvekt());
}

double THest::TeoretiskTilvekst(const QDate &AktuellDato) const
{
    if (Kategori() != TDyreKategori::Ungdyr)
        return 0.0;
    return havrion::TeoretiskTilvekst(Fodselsdato(), AktuellDato, ForventetVoksenvekt());
}

void THest::SettDagensUngdyrvekt()
{
    const QDate today = clock().today();
    SetDagensUngdyrVekt(today, DagensUngdyrvektFra(*VektListe(), today, TeoretiskVekt(today)));
}

void THest::OppdaterUnghestEtterLasting()
{
    SettDagensUngdyrvekt();
    if (Kategori() != TDyreKategori::Ungdyr)
        return;
    const QString dato = QStringLiteral(" (") + DateToText(EndretDato()) + QLatin1Char(')');
    if (Sistetilvekst() != 0) {
        SetForrigeTilvekstStreng(horsetexts::LaatsteGewichtstoename + FloatToFixedPadded(5, 2, Sistetilvekst()) +
                                 QLatin1Char(' ') + horsetexts::KgDag + dato);
        SetSistetilvekst(TeoretiskTilvekst(clock().today()));
    } else {
        SetForrigeTilvekstStreng(horsetexts::LaatsteGewichtstoename + QStringLiteral(" *") + dato);
    }
}

double THest::BeregnKroppsVekt() const
{
    const double maneder = BrystmalAlderManeder(Kategori() == TDyreKategori::Ungdyr, Fodselsdato(), clock().today());
    return KroppsVektFraBrystmal(maneder, BlodsType(), brystmal(), HoldFaktor());
}

int THest::EstimerBrystmal(double LVekt) const
{
    const double maneder = BrystmalAlderManeder(Kategori() == TDyreKategori::Ungdyr, Fodselsdato(), clock().today());
    return havrion::EstimerBrystmal(maneder, BlodsType(), HoldFaktor(), LVekt);
}

void THest::SettTreningsKategori()
{
    if (Kategori() == TDyreKategori::Trening && TreningsMengde() == 0)
        SetTreningsMengde(0.01);
    if (Kategori() != TDyreKategori::Trening && Kategori() != TDyreKategori::Drektig)
        return;
    SetArbeidsIntensitet(ArbeidsIntensitetForMengde(TreningsMengde(), ArbeidsIntensitet()));
}

bool THest::UngHestAlderOK() const { return havrion::UngHestAlderOK(Fodselsdato(), clock().today()); }

bool THest::VoksenHestAlderOK() const { return havrion::VoksenHestAlderOK(Fodselsdato(), clock().today()); }

bool THest::ParringsDatoOK() const { return havrion::ParringsDatoOK(ParringsDato(), clock().today()); }

bool THest::PartusDatoOK() const { return havrion::PartusDatoOK(PartusDato(), clock().today()); }

int THest::BeregnVoksenAlder(const QDate &FodtDato) const
{
    return havrion::BeregnVoksenAlder(FodtDato, clock().today());
}

}  // namespace havrion
