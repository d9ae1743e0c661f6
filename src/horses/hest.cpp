#include "horses/hest.h"

#include <QSignalBlocker>
#include <QVariant>
#include <utility>

#include "feeds/forlistestart.h"
#include "foundation/clock.h"
#include "foundation/componenttext.h"
#include "foundation/usermessages.h"
#include "foundation/windowopening.h"
#include "horses/hestberegning.h"
#include "horses/mealsheet.h"
#include "horses/stall.h"

namespace havrion {

namespace {

const TOldAnalyseSupport &sharedOldAnalyseSupport()
{
    static const TOldAnalyseSupport support;
    return support;
}

}  // namespace

THest::THest(QObject *owner)
    : TAnimal(owner)
{
    const QDate today = clock().today();
    m_innPaStall = today;
    m_utFraStall = today;
    // Made, not yet shown to anyone: nothing to announce.
    const QSignalBlocker quiet(this);
    SetNyopprettet(true);
}

THest::~THest()
{
    CloseWindows(*this);
    if (auto *stall = qobject_cast<TStall *>(parent()))
        stall->horseDestroyed(this);
}

const TOldAnalyseSupport &THest::OldAnalysesupport() const { return sharedOldAnalyseSupport(); }

void THest::SetUnghestDefinert(bool value) { SetStored(*this, m_unghestDefinert, value); }

void THest::setStartChecksum(int value)
{
    // The horse read, made or saved as it stands: its own feed list counts as saved with it,
    // so that the list's window, opened on its own, asks only about later edits.
    if (value != 0 && ForListe())
        KeepForListeStart(*ForListe());
    if (m_startChecksum == value)
        return;
    m_startChecksum = value;
    emit startChecksumChanged();
}

// Compared before it is taken: the value may be the horse's own text (written back as it is).
void THest::SetAgentMessage(const QString &value)
{
    if (m_agentMessage == value)
        return;
    m_agentMessage = value;
    emit agentMessageChanged();
}

THestBeregning &THest::Beregning() const
{
    if (!m_beregning)
        m_beregning = std::make_unique<THestBeregning>(const_cast<THest &>(*this));
    return *m_beregning;
}

const THest &THest::Beregnet() const
{
    Beregning().Oppdater();
    return *this;
}

Outcome THest::LoadFromFile(const QString &fileName)
{
    registerHorseClasses();
    m_readMoment = clock().now();
    // The steps after the read belong to it: they announce nothing either.
    const FileReadScope reading;
    if (const Outcome read = TAnimal::LoadFromFile(fileName); !read)
        return read;
    // A feed holds the kilos of ten meals at most: a horse with more is refused whole,
    // rather than losing the meals past the tenth.
    if (const QString refusal = MealCountRefusal(HestNoMeals()); !refusal.isEmpty())
        return Fail(ComponentFileMessage(refusal, fileName));
    OppdaterUnghestEtterLasting();
    // Feeds made later are brought up to date as they are made.
    if (!ForListe()->FeedsPending())
        ForListe()->SynkAlleTForTilVer3();
    if (m_beregning)
        m_beregning->FolgKildene();
    return {};
}

void THest::ResetHorseObjectvalues(bool resetForliste)
{
    // One announcement for the whole reset, and only when it changed something.
    const int before = CheckSum();
    QSignalBlocker quiet(this);
    const QDate today = clock().today();
    SetBlodsType(TBlodsType::WarmBlood);
    SetOnsketVekstHastighet(TWeightGainRate::Normal);
    SetMatchVekt(500.0);
    SetNesteOrmeKur(today);
    SetUnghestDefinert(false);
    SetUngDyrTrening(TUngDyrTrening::YoungNoTraining);
    SetNyopprettet(true);
    SetBeiteinntaksfaktor(1.0);
    SetHFTider({});
    SetKategori(TDyreKategori::Vedlikehold);
    SetDescription(QString());
    SetRaseNavn(QString());
    SetKjonn(TKjonn::Hunn);
    SetFodselsdato(today.addDays(-1825));
    SetArbeidsIntensitet(TArbeidsIntensitet::Arbudef);
    SetVedlikeholdsTurbo(0.0);
    SetTreningsMengde(0.0);
    SetSistetilvekst(0.0);
    SetForventetVoksenvekt(0.0);
    SetOppdrettsHastighet(1.0);
    SetPartusDato(today);
    SetParringsDato(today);
    SetHoldFaktor(1.0);
    for (auto clear : {&TAnimal::SetAvtegnMemo, &TAnimal::SetKondisjonMemo, &TAnimal::SetEierOpplysningerMemo,
                       &TAnimal::SetDiaryMemo, &TAnimal::SetTreningsMemo})
        (this->*clear)(QByteArray());
    for (auto clear : {&TAnimal::SetslVaccination, &TAnimal::SetslShoeing, &TAnimal::SetslWorming,
                       &TAnimal::SetslVetTreatment, &TAnimal::SetslTreningsSessions})
        (this->*clear)(QStringList());
    if (resetForliste)
        ForListe()->Clear();
    VektListe()->Clear();
    VektListe()->Add(today, 500.0);
    TreatmentListe()->Clear();
    quiet.unblock();
    if (CheckSum() != before)
        NotifyStoredChange(*this);
}

void THest::KopierVerdierFra(const THest &OrgHest)
{
    if (&OrgHest == this)
        return;
    const int before = CheckSum();
    QSignalBlocker quiet(this);
    Setbrystmal(OrgHest.brystmal());
    Setstangmal(OrgHest.stangmal());
    SetBlodsType(OrgHest.BlodsType());
    SetForPris(OrgHest.ForPris());
    SetAntallForingstider(OrgHest.AntallForingstider());
    SetBeiteinntaksfaktor(OrgHest.Beiteinntaksfaktor());
    SetTimerBeiting(OrgHest.TimerBeiting());
    SetInnPaStall(OrgHest.InnPaStall());
    SetUtFraStall(OrgHest.UtFraStall());
    SetOnsketVekstHastighet(OrgHest.OnsketVekstHastighet());
    SetHestNoMeals(OrgHest.HestNoMeals());
    SetNavn(OrgHest.Navn());
    SetEierNavn(OrgHest.EierNavn());
    SetKategori(OrgHest.Kategori());
    SetDescription(OrgHest.Description());
    SetRaseNavn(OrgHest.RaseNavn());
    SetKjonn(OrgHest.Kjonn());
    SetFodselsdato(OrgHest.Fodselsdato());
    SetRegNr(OrgHest.RegNr());
    SetFather(OrgHest.Father());
    SetMother(OrgHest.Mother());
    SetArbeidsIntensitet(OrgHest.ArbeidsIntensitet());
    SetVedlikeholdsTurbo(OrgHest.VedlikeholdsTurbo());
    SetTreningsMengde(OrgHest.TreningsMengde());
    SetSistetilvekst(OrgHest.Sistetilvekst());
    SetForventetVoksenvekt(OrgHest.ForventetVoksenvekt());
    SetOppdrettsHastighet(OrgHest.OppdrettsHastighet());
    SetPartusDato(OrgHest.PartusDato());
    SetParringsDato(OrgHest.ParringsDato());
    SetHoldFaktor(OrgHest.HoldFaktor());
    SetUngDyrTrening(OrgHest.UngDyrTrening());
    SetStartForbud(OrgHest.StartForbud());
    ForListe()->KopierVerdierFra(*OrgHest.ForListe());
    VektListe()->Clear();
    for (const TVekt *v : OrgHest.VektListe()->Liste())
        VektListe()->Add(v->Dato(), v->Vekt());
    SetHFTider(OrgHest.HFTider());
    // Copies of the other horse's treatments: each horse owns and frees its own.
    TreatmentListe()->KopierVerdierFra(*OrgHest.TreatmentListe());
    SetDiaryMemo(OrgHest.DiaryMemo());
    SetAvtegnMemo(OrgHest.AvtegnMemo());
    SetKondisjonMemo(OrgHest.KondisjonMemo());
    SetEierOpplysningerMemo(OrgHest.EierOpplysningerMemo());
    SetTreningsMemo(OrgHest.TreningsMemo());
    Beregnet();
    quiet.unblock();
    if (CheckSum() != before)
        NotifyStoredChange(*this);
}

int THest::CheckSum() const { return ComponentTextCheckSum(*this); }

QString THest::StallNavn() const
{
    const QObject *stall = parent();
    if (!stall)
        return {};
    const QVariant name = stall->property("stallNavn");
    return name.isValid() ? name.toString() : QString();
}

void THest::OpprettfrmHorseInfo() { OpenWindow(*this); }

bool THest::frmHestChildAktiv() const { return OpenedWindow(*this) != nullptr; }

QString HorseWindowCaption(const THest &horse)
{
    const QString stall = horse.StallNavn();
    return stall.isEmpty() ? horse.Navn() : horse.Navn() + QStringLiteral("  (") + stall + QLatin1Char(')');
}

Result<std::unique_ptr<THest>> LoadHorseFile(const QString &fileName)
{
    auto horse = std::make_unique<THest>();
    if (const Outcome read = horse->LoadFromFile(fileName); !read)
        return Fail(read.error());
    return horse;
}

void registerHorseClasses()
{
    static const bool registered = [] {
        registerWeighingClasses();
        registerFeedListClasses();
        registerTreatmentClasses();
        ComponentRegistry::registerClass<THest>();
        return true;
    }();
    Q_UNUSED(registered)
}

}  // namespace havrion
