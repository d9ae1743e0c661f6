#include "register/shopversion.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSignalBlocker>
#include <QTime>

#include "feeds/feedtexts.h"
#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/componenttext.h"
#include "foundation/foundationtexts.h"
#include "foundation/personregisterrules.h"
#include "foundation/preferences.h"
#include "foundation/safenames.h"
#include "foundation/shoppassword.h"
#include "foundation/storedchange.h"
#include "foundation/textroutines.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "register/modelregister.h"
#include "register/registercommands.h"
#include "register/registertexts.h"

namespace havrion {

namespace {

const QString blank(QLatin1Char(' '));

TForListe *guarantyList(const ModelRegister &reg)
{
    for (TForListe *list : reg.GlobaleForlister())
        if (list->ErGarantiForliste())
            return list;
    return nullptr;
}

}  // namespace

// ---- The start ------------------------------------------------------------------------------------

ShopStartPlan PlanShopStart(const TPreferences &prefs, const QStringList &stableNames)
{
    ShopStartPlan plan;
    plan.resetStables = prefs.ShopName().isEmpty() || stableNames.size() > 1 || prefs.ShopStableName().isEmpty() ||
                        !stableNames.contains(prefs.ShopStableName());
    if (plan.resetStables)
        plan.stablesToRemove = stableNames;
    plan.setupNeeded = plan.resetStables || !HasShopPassword(prefs);
    return plan;
}

QString ProposedShopStableName(const QString &shopName) { return registertexts::Stal + blank + shopName; }

Notices RemoveAllStables(ModelRegister &reg)
{
    Notices told;
    for (TStall *stall : reg.Staller())
        told.append(DeleteStable(reg, *stall));
    return told;
}

QString MissingGuarantyListNotice(const ModelRegister &reg)
{
    if (guarantyList(reg))
        return QString();
    return feedtexts::Garantievoederlijst + blank + LowerFirst(feedtexts::Ontbrekende) + QStringLiteral("! ") +
           registertexts::KopieerVoer;
}

Result<TStall *> CreateShopStable(ModelRegister &reg, const QString &stableName)
{
    auto made = std::make_unique<TStall>();
    made->SetstallNavn(stableName);
    TForListe *list = made->ForListe();
    list->SetForlisteNavn(StableFeedListName(stableName));
    if (const TForListe *guaranty = guarantyList(reg)) {
        for (const TFor *feed : guaranty->Liste())
            list->Add(feed->Autokopier(list));
    }
    TStall *stall = reg.AddStall(std::move(made));
    if (const Outcome saved = stall->LagreStallen(); !saved)
        return Fail(saved.error());
    return stall;
}

TStall *ShopStable(const ModelRegister &reg, const TPreferences &prefs)
{
    return prefs.ShopStableName().isEmpty() ? nullptr : reg.LeverStallNode(prefs.ShopStableName());
}

Reported<THest *> StartShopCustomer(TStall &stall)
{
    Reported<THest *> started;
    SetShopVisitContact(-1);
    if (stall.AntallHester() > 0)
        for (const QString &reason : stall.SlettStallensHester())
            started.notices.error(reason);
    THest *horse = stall.OpprettNyHest();
    if (!horse)
        return started;
    QStringList times;
    for (int i = 0; i < stall.StallNoMeals(); ++i)
        times.append(i < stall.SFTider().size() ? stall.SFTider().at(i) : QStringLiteral("0"));
    horse->SetHestNoMeals(stall.StallNoMeals());
    horse->SetHFTider(times);
    started.value = horse;
    return started;
}

// ---- The set-up -------------------------------------------------------------------------------------

ShopSettings ShopSettingsOf(const TPreferences &prefs)
{
    return {prefs.ShopName(),        prefs.ShopStableName(),    prefs.ShopAdvisorName(),
            prefs.ShopAdvisorMail(), prefs.ShopAdvisorMobile(), prefs.ShopRationmailToAdvisor()};
}

ShopSetupFault CheckShopSetup(const ShopSettings &settings, const QString &password, const QString &repeated,
                              bool passwordStored)
{
    if (settings.shopName.trimmed().isEmpty())
        return ShopSetupFault::ShopNameEmpty;
    if (settings.stableName.trimmed().isEmpty())
        return ShopSetupFault::StableNameEmpty;
    if (password.isEmpty() && repeated.isEmpty())
        return passwordStored ? ShopSetupFault::None : ShopSetupFault::PasswordMissing;
    if (password != repeated)
        return ShopSetupFault::PasswordsDiffer;
    return ShopSetupFault::None;
}

QString ShopSetupFaultText(ShopSetupFault fault, const QString &shopLabel, const QString &stableLabel)
{
    switch (fault) {
    case ShopSetupFault::None: return QString();
    case ShopSetupFault::ShopNameEmpty:
    case ShopSetupFault::StableNameEmpty:
        return shopLabel + blank + LowerFirst(registertexts::En) + blank + stableLabel + blank +
               LowerFirst(registertexts::KanNietLeegZijn);
    case ShopSetupFault::PasswordMissing: return registertexts::PasswordMissing;
    case ShopSetupFault::PasswordsDiffer: return registertexts::PasswordsDiffer;
    }
    return QString();
}

void StoreShopSettings(TPreferences &prefs, const ShopSettings &settings, const QString &password)
{
    prefs.SetShopName(settings.shopName.trimmed());
    prefs.SetShopStableName(settings.stableName.trimmed());
    prefs.SetShopAdvisorName(settings.advisorName);
    prefs.SetShopAdvisorMail(settings.advisorMail.trimmed());
    prefs.SetShopAdvisorMobile(settings.advisorMobile);
    prefs.SetShopRationmailToAdvisor(settings.rationmailToAdvisor);
    if (!password.isEmpty())
        SetShopPassword(prefs, password);
    NotifyStoredChange(prefs);
}

Result<bool> RenameSoleStableToShopStable(ModelRegister &reg, const QString &stableName)
{
    if (reg.AntallStallerRegistrert() != 1 || stableName.isEmpty() || reg.LeverStallNode(stableName))
        return false;
    TStall *stall = reg.LeverStallNode(reg.LeverStallNavneListe().value(0));
    if (!stall)
        return false;
    if (const Outcome renamed = stall->RegistrerNyttStallNavn(stableName); !renamed)
        return Fail(renamed.error());
    stall->ForListe()->SetForlisteNavn(registertexts::Stal + blank + stableName);
    if (const Outcome saved = stall->LagreStallen(); !saved)
        return Fail(saved.error());
    return true;
}

QString ShopProductLogoFile(int country)
{
    return TPreferences::Logosdirectory() + QStringLiteral("HVRlogo%1.jpg").arg(country);
}

QString ShopLogoFile(const TPreferences &prefs)
{
    const QString name = QFileInfo(prefs.KonsulentLogoFilNavn()).fileName();
    return name.isEmpty() ? QString() : TPreferences::Logosdirectory() + name;
}

bool StoreShopLogo(TPreferences &prefs, const QImage &picture, const QString &chosenFile)
{
    const QString name = QFileInfo(chosenFile).fileName();
    if (picture.isNull() || !IsSafeFileName(name))
        return false;
    const QString target = TPreferences::Logosdirectory() + name;
    if (QFileInfo(chosenFile).absoluteFilePath() != QFileInfo(target).absoluteFilePath() && !picture.save(target))
        return false;
    prefs.SetKonsulentLogoFilNavn(name);
    NotifyStoredChange(prefs);
    return true;
}

QString ShopIntroFile(int country)
{
    return TPreferences::ResourcesDirectory() + QString::number(country) + QStringLiteral("shop-intro.html");
}

// ---- Meal times --------------------------------------------------------------------------------------

QString ShopMealTimeText(const QString &seconds)
{
    bool ok = false;
    const int s = seconds.trimmed().toInt(&ok);
    if (!ok || s < 0 || s > 86399)
        return QStringLiteral("00:00");
    return QTime(0, 0).addSecs(s).toString(QStringLiteral("hh:mm"));
}

int ShopMealTimeSeconds(const QString &text)
{
    const QTime time = QTime::fromString(text.trimmed(), QStringLiteral("H:mm"));
    return time.isValid() ? QTime(0, 0).secsTo(time) : -1;
}

QStringList ShopMealTimesForCount(const QStringList &times, int oldCount, int newCount)
{
    if (newCount == oldCount)
        return times;
    QStringList reset;
    for (int i = 0; i < newCount; ++i)
        reset.append(QStringLiteral("0"));
    return reset;
}

int ShopMealTableVisibleRows(int rows) { return rows < 7 ? rows : 6; }

bool SetShopMealCount(THest &horse, int count)
{
    if (count < 1 || count > 8)
        return false;
    if (count == horse.HestNoMeals() && horse.HFTider().size() == count)
        return true;
    QStringList times = ShopMealTimesForCount(horse.HFTider(), horse.HestNoMeals(), count);
    while (times.size() < count)  // the same count over a short list: filled up
        times.append(QStringLiteral("0"));
    {
        // One announcement for the times and their count together.
        const QSignalBlocker quiet(horse);
        horse.SetHFTider(times);
        horse.SetHestNoMeals(count);
    }
    NotifyStoredChange(horse);
    return true;
}

bool SetShopMealTime(THest &horse, int meal, int seconds)
{
    if (meal < 0 || meal >= horse.HFTider().size() || seconds < 0 || seconds > 86399)
        return false;
    QStringList times = horse.HFTider();
    times[meal] = QString::number(seconds);
    horse.SetHFTider(times);
    return true;
}

// ---- The end of a visit --------------------------------------------------------------------------------

bool ShopVisitComplete(const THest &horse)
{
    return !horse.Navn().trimmed().isEmpty() && !horse.EierNavn().trimmed().isEmpty() && horse.ForListe() &&
           horse.ForListe()->AntallValgteFor() > 0;
}

Result<QString> WriteShopRationReport(THest &horse)
{
    return horse.LagForplanAsHTMLFil(false);
}

bool ShopMailAddressGiven(const QString &address) { return !address.trimmed().isEmpty(); }

Outcome SendShopTerminationMail(THest &horse, const QString &address, const ShopCustomerMail &choices)
{
    if (!ShopMailAddressGiven(address))
        return Fail(QString());
    if (const Result<QString> written = WriteShopRationReport(horse); !written)
        return written.outcome();
    return horse.SendShopEmail({address.trimmed()}, choices.includeHorseData, choices.receiveFutureOffers);
}

Notices ShopTerminationMailNotices(const Outcome &sent)
{
    Notices told;
    if (sent)
        told.information(foundationtexts::HandedOver);
    else if (!sent.error().isEmpty())
        told.error(sent.error());
    return told;
}

// ---- The backup on closing -------------------------------------------------------------------------------

QString ShopBackupFeedListFileName(const QString &forlisteNavn)
{
    return forlisteNavn.contains(QLatin1String(".hvf")) ? forlisteNavn : forlisteNavn + QStringLiteral(".hvf");
}

Result<QStringList> WriteShopBackup(const ModelRegister &reg, const TPreferences &prefs, const QString &folder)
{
    struct {
        QStringList written;
        QStringList errors;
    } result;
    if (!QDir().mkpath(folder))
        return Fail(registertexts::BackupFailed + QDir::toNativeSeparators(folder));
    const QString dir = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    const auto write = [&](const QString &name, const auto &writer) {
        if (const Outcome safe = IsSafeFileName(name); !safe) {
            result.errors << registertexts::BackupFailed + name + QStringLiteral(": ") + safe.error();
            return;
        }
        if (const Outcome written = writer(dir + name); written)
            result.written << dir + name;
        else
            result.errors << registertexts::BackupFailed + written.error();
    };
    if (TForListe *list = guarantyList(reg)) {
        write(ShopBackupFeedListFileName(list->ForlisteNavn()),
              [list](const QString &path) { return list->writeToFile(path); });
    }
    if (TStall *stall = ShopStable(reg, prefs))
        write(stall->StableObjectFilename(), [stall](const QString &path) { return stall->writeToFile(path); });
    if (!result.errors.isEmpty())
        return Fail(result.errors.join(QLatin1Char('\n')));
    return result.written;
}

}  // namespace havrion
