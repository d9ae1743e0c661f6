#include "register/modellhester.h"

#include <memory>

#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/textroutines.h"
#include "foundation/vekt.h"
#include "horses/hest.h"
#include "horses/horsetexts.h"
#include "horses/stall.h"
#include "register/modelregister.h"
#include "register/registertexts.h"

namespace havrion {

namespace {

QString freeHorseName(const TStall &stall, const QString &category)
{
    const QString suffix = QLatin1Char('_') + registertexts::Model;
    const QStringList taken = stall.Hesteliste();
    QString name = category + suffix;
    for (int n = 1; taken.contains(name); ++n)
        name = category + QString::number(n) + suffix;
    return name;
}

void fillModelHorse(THest &horse, TDyreKategori category)
{
    const QDate today = clock().today();
    horse.SetRaseNavn(registertexts::ModelRace);
    horse.SetKjonn(TKjonn::Hunn);
    horse.SetKategori(category);
    horse.SetFodselsdato(today.addDays(-1825));
    horse.SetInnPaStall(today);
    horse.VektListe()->Clear();
    switch (category) {
    case TDyreKategori::Ungdyr:
        horse.SetFodselsdato(today.addMonths(-6));
        horse.SetForventetVoksenvekt(500.0);
        horse.VektListe()->Add(horse.Fodselsdato(), 50.0);
        horse.VektListe()->Add(today, horse.TeoretiskVekt(today));
        horse.SettDagensUngdyrvekt();
        return;
    default: horse.VektListe()->Add(today, 500.0); break;
    }
    switch (category) {
    case TDyreKategori::Trening:
        horse.SetTreningsMengde(0.5);
        horse.SettTreningsKategori();
        break;
    case TDyreKategori::Drektig: horse.SetParringsDato(today.addMonths(-6)); break;
    case TDyreKategori::Lakterende: horse.SetPartusDato(today.addMonths(-6)); break;
    default: break;
    }
}

QDate shifted(const QDate &date, qint64 days) { return date.isValid() ? date.addDays(days) : date; }

}  // namespace

Result<TStall *> OpprettModellstall(ModelRegister &reg)
{
    int n = 1;
    while (reg.LeverStallNode(registertexts::ModelPaardenstal + QString::number(n)))
        ++n;
    const QString name = registertexts::ModelPaardenstal + QString::number(n);
    auto stall = std::make_unique<TStall>();
    stall->SetstallNavn(name);
    stall->ForListe()->SetForlisteNavn(StableFeedListName(name));
    stall->SetErModellHestStall(true);
    TStall *added = reg.AddStall(std::move(stall));
    if (const Outcome saved = added->LagreStallen(); !saved) {
        reg.TakeStall(added);
        return Fail(saved.error());
    }
    return added;
}

namespace {

QString selectModelStable() { return horsetexts::Selecteer + QLatin1Char(' ') + LowerFirst(registertexts::ModelPaardenstal); }

}  // namespace

Reported<TStall *> OpprettModellhester(ModelRegister &reg, TStall *selected)
{
    Reported<TStall *> filled;
    if (!reg.ModellStallFinnes()) {
        Result<TStall *> made = OpprettModellstall(reg);
        if (!made)
            filled.notices.error(made.error());
        selected = made.take(nullptr);
    }
    if (!selected) {
        filled.notices.information(selectModelStable());
        return filled;
    }
    const TDyreKategori categories[] = {TDyreKategori::Ungdyr,  TDyreKategori::Vedlikehold, TDyreKategori::Trening,
                                        TDyreKategori::Drektig, TDyreKategori::Lakterende,  TDyreKategori::Avlsdyr};
    for (const TDyreKategori category : categories) {
        auto horse = std::make_unique<THest>();
        horse->SetNavn(freeHorseName(*selected, CategoryName(int(category))));
        fillModelHorse(*horse, category);
        horse->SetNyopprettet(false);
        selected->AddHest(horse.release());
    }
    filled.notices.error(selected->LagreStallenshester());
    if (selected->StallOwnerNode())
        selected->StallOwnerNode()->UpdatetvAllIcons();
    filled.value = selected;
    return filled;
}

Result<QString> ModelHorsesDeleteQuestion(const TStall *selected)
{
    if (!selected)
        return Fail(selectModelStable());
    if (!selected->ErModellHestStall())
        return Fail(registertexts::GeenModelStal.arg(selected->stallNavn()));
    return registertexts::VerwijderModelPaarden.arg(selected->stallNavn());
}

Notices SlettModellhester(TStall &selected)
{
    Notices told;
    if (!selected.ErModellHestStall())
        return told;
    for (const QString &reason : selected.SlettStallensHester())
        told.error(reason);
    return told;
}

void KorrigerModellHester(ModelRegister &reg)
{
    const QDate today = clock().today();
    for (TStall *stall : reg.Staller()) {
        if (!stall->ErModellHestStall())
            continue;
        for (THest *horse : stall->Hester()) {
            if (!horse->InnPaStall().isValid())
                continue;
            const qint64 days = horse->InnPaStall().daysTo(today);
            if (days == 0)
                continue;
            horse->SetFodselsdato(shifted(horse->Fodselsdato(), days));
            if (horse->Kategori() == TDyreKategori::Drektig)
                horse->SetParringsDato(shifted(horse->ParringsDato(), days));
            if (horse->Kategori() == TDyreKategori::Lakterende)
                horse->SetPartusDato(shifted(horse->PartusDato(), days));
            horse->SetInnPaStall(today);
        }
    }
}

}  // namespace havrion
