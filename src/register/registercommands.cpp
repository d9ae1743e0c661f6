#include "register/registercommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "feeds/feedtexts.h"
#include "feeds/forliste.h"
#include "foundation/foundationtexts.h"
#include "foundation/mailsending.h"
#include "foundation/preferences.h"
#include "foundation/safenames.h"
#include "foundation/shellstate.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "foundation/windowopening.h"
#include "horses/hest.h"
#include "horses/horsetexts.h"
#include "horses/savefolder.h"
#include "horses/stall.h"
#include "register/modelregister.h"
#include "register/registertexts.h"

namespace havrion {

namespace {

const QChar blank(QLatin1Char(' '));

bool entryExists(const QString &path)
{
    QString plain = path;
    while (plain.size() > 1 && plain.endsWith(QLatin1Char('/')))
        plain.chop(1);
    const QFileInfo info(plain);
    return info.exists() || info.isSymLink();
}

const TForListe *guarantyList(const ModelRegister &reg)
{
    for (const TForListe *list : reg.GlobaleForlister())
        if (list->ErGarantiForliste())
            return list;
    return nullptr;
}

}  // namespace

// ---- Names --------------------------------------------------------------------------------------

QString NewStableName(const ModelRegister &reg, const SaveFolder &folder)
{
    const QStringList stables = reg.LeverStallNavneListe();
    for (int n = 1;; ++n) {
        const QString name = registertexts::MijnStal + QString::number(n);
        if (stables.contains(name))
            continue;
        const QString path = folder.stableFolder(name);
        if (!path.isEmpty() && entryExists(path))
            continue;
        return name;
    }
}

QString ProposedMixListName(const QStringList &feedListNames)
{
    return ProposedMixListName([&](const QString &name) { return feedListNames.contains(name); });
}

QString ProposedMixListName(const std::function<bool(const QString &)> &taken)
{
    for (int n = 1;; ++n) {
        const QString name = registertexts::EigenVoedermix + QString::number(n);
        if (!taken(name))
            return name;
    }
}

QString CheckNewFeedListName(const ModelRegister &reg, const TForListe &list)
{
    const QString name = list.ForlisteNavn();
    if (const Outcome safe = IsSafeNewName(name); !safe)
        return feedtexts::BadFeedListName.arg(name, safe.error());
    const QString file = list.GenerateDefaultFileName();
    if (file.isEmpty())
        return feedtexts::BadFeedListName.arg(name, QDir::toNativeSeparators(name));
    if (reg.Navneliste_AlleForlister().contains(name))
        return registertexts::FeedListInTree.arg(name);
    if (entryExists(file))
        return registertexts::FeedListExists.arg(name, QDir::toNativeSeparators(file));
    return {};
}

// ---- The stable a command works on ----------------------------------------------------------------

Result<TStall *> StableForCommand(const ModelRegister &reg, QObject *selected, bool needsSelection)
{
    const QList<TStall *> stables = reg.Staller();
    if (needsSelection && !selected)
        return Fail(registertexts::SelecteerStal);
    if (stables.isEmpty())
        return Fail(registertexts::CreeerStal);
    if (stables.size() == 1)
        return stables.first();
    if (auto *chosen = qobject_cast<TStall *>(selected); chosen && stables.contains(chosen))
        return chosen;
    return Fail(registertexts::SelecteerStal);
}

// ---- New objects ----------------------------------------------------------------------------------

TStall *CreateNewStable(ModelRegister &reg, const TForListe *openSource)
{
    auto stall = std::make_unique<TStall>();
    stall->SetstallNavn(NewStableName(reg, SaveFolder::active()));
    const QString listName = StableFeedListName(stall->stallNavn());
    TForListe *list = stall->ForListe();
    list->SetForlisteNavn(listName);

    const TForListe *guaranty = guarantyList(reg);
    const QString guarantyFile = guaranty ? guaranty->ForListeFilNavn() : QString();
    if (guarantyFile.isEmpty() || !QFileInfo(guarantyFile).isFile()) {
        userMessages().information(feedtexts::Garantievoederlijst + blank + LowerFirst(feedtexts::Ontbrekende) +
                                   QStringLiteral("! ") + registertexts::KopieerVoer);
    } else {
        if (const Outcome read = list->LoadFromFile(guarantyFile); !read) {
            userMessages().error(read.error());
        }
        list->SetErGarantiForliste(false);
        list->SetForListeFilNavn(QString());
        list->SetForlisteNavn(listName);
        if (openSource)
            for (const TFor *feed : openSource->Liste())
                list->Add(feed->Autokopier(list));
    }
    return reg.AddStall(std::move(stall));
}

TForListe *NewFeedListCommand(ModelRegister &reg)
{
    QString name;
    if (!userMessages().inputText(foundationtexts::Nieuwe + blank + feedtexts::Voederlijst,
                                  registertexts::NaamVoederlijst, name) ||
        name.isEmpty())
        return nullptr;
    auto list = std::make_unique<TForListe>();
    list->SetForlisteNavn(name);
    if (const QString why = CheckNewFeedListName(reg, *list); !why.isEmpty()) {
        userMessages().error(why);
        return nullptr;
    }
    const QString file = list->GenerateDefaultFileName();
    list->SetForListeFilNavn(file);
    if (const Outcome written = list->writeToFile(file); !written) {
        userMessages().error(written.error());
        return nullptr;
    }
    return reg.AddGlobalFeedlist(std::move(list));
}

TForListe *NewMixListCommand(ModelRegister &reg)
{
    auto list = std::make_unique<TForListe>();
    list->SetForListeType(ForListeTyp::MixForliste);
    list->SetForBlanding(true);
    list->SetForblandingstype(11);
    const QStringList names = reg.Navneliste_AlleForlister();
    // A name of the tree, or of a list file in the feeds folder, is taken.
    auto taken = [&](const QString &name) {
        if (names.contains(name))
            return true;
        list->SetForlisteNavn(name);
        const QString file = list->GenerateDefaultFileName();
        return !file.isEmpty() && entryExists(file);
    };
    QString name = ProposedMixListName(taken);
    if (!userMessages().inputText(foundationtexts::Nieuwe + blank + LowerFirst(feedtexts::Voedermix),
                                  horsetexts::Eigenaar, name))
        return nullptr;
    while (!name.isEmpty() && taken(name)) {
        const QString caption = name + blank + LowerFirst(horsetexts::BestaatAl) + QLatin1Char('!');
        if (!userMessages().inputText(caption, horsetexts::Eigenaar, name))
            return nullptr;
    }
    if (name.isEmpty())
        return nullptr;
    if (const Outcome safe = IsSafeNewName(name); !safe) {
        userMessages().error(feedtexts::BadFeedListName.arg(name, safe.error()));
        return nullptr;
    }
    list->SetForlisteNavn(name);
    return reg.AddGlobalFeedlist(std::move(list));
}

// ---- Moving a horse ---------------------------------------------------------------------------------

bool CanDropHorseOn(const THest *horse, const QObject *target) { return horse && qobject_cast<const TStall *>(target); }

HorseMove MoveHorseToStable(THest &horse, TStall &target)
{
    auto *from = qobject_cast<TStall *>(horse.parent());
    if (!from)
        return HorseMove::Failed;
    if (from == &target)
        return HorseMove::SameStable;
    const SaveFolder folder = SaveFolder::active();
    const QStringList siblings = target.Hesteliste();
    auto taken = [&](const QString &name) {
        if (siblings.contains(name))
            return true;
        const QString path = folder.horseFolder(target.stallNavn(), name);
        return !path.isEmpty() && entryExists(path);
    };
    const QString oldName = horse.Navn();
    QString name = oldName;
    if (taken(name)) {
        const QString prompt = oldName + QStringLiteral(": ") + horsetexts::PaardBestaatAl;
        for (;;) {
            QString answer;
            if (!userMessages().inputText(feedtexts::GeefNieuweNaamAan, prompt, answer))
                return HorseMove::Cancelled;
            if (answer.isEmpty() || answer == oldName || taken(answer))
                continue;
            if (const Outcome safe = IsSafeNewName(answer); !safe) {
                userMessages().error(horsetexts::BadHorseName.arg(answer, safe.error()));
                continue;
            }
            name = answer;
            break;
        }
    }

    const QString oldFile = folder.horseFile(from->stallNavn(), oldName);
    const bool keepModel = from->ErModellHestStall() && !oldFile.isEmpty() && QFileInfo(oldFile).isFile();
    const Outcome files = keepModel ? folder.copyHorse(from->stallNavn(), oldName, target.stallNavn(), name, siblings)
                                    : folder.moveHorse(from->stallNavn(), oldName, target.stallNavn(), name, siblings);
    if (!files) {
        userMessages().error(files.error());
        return HorseMove::Failed;
    }

    std::unique_ptr<THest> moving = from->TakeHest(&horse);
    moving->SetNavn(name);
    THest *moved = target.AddHest(moving.release());
    if (keepModel) {
        // The model horse stays in its model stable: it is read again from its file.
        if (Result<std::unique_ptr<THest>> model = LoadHorseFile(oldFile)) {
            (*model)->SetNavn(oldName);
            from->AddHest(model.take().release());
        } else {
            userMessages().error(model.error());
        }
    }
    if (const Outcome saved = moved->LagrehestiStallen(); !saved)
        userMessages().error(saved.error());
    if (target.StallOwnerNode())
        target.StallOwnerNode()->UpdatetvAllIcons();
    return HorseMove::Moved;
}

// ---- Saving ---------------------------------------------------------------------------------------

Outcome SaveStableWithHorses(TStall &stall)
{
    const Outcome stable = stall.LagreStallen();
    const Outcome horses = stall.LagreStallenshester();
    if (stable && horses)
        return {};
    QStringList reasons;
    for (const Outcome *saved : {&stable, &horses})
        if (!*saved)
            reasons.append(saved->error());
    return Fail(reasons.join(QLatin1Char('\n')));
}

Outcome SaveFeedList(TForListe &list)
{
    list.DaterEndringen();
    if (auto *stall = qobject_cast<TStall *>(list.parent()))
        return stall->LagreStallen();
    if (auto *horse = qobject_cast<THest *>(list.parent()))
        return horse->LagrehestiStallen();
    const QString file = list.GenerateDefaultFileName();
    if (file.isEmpty()) {
        const Outcome safe = IsSafeFileName(list.ForlisteNavn());
        return Fail(feedtexts::BadFeedListName.arg(list.ForlisteNavn(), safe.error()));
    }
    if (const Outcome written = list.writeToFile(file); !written)
        return written;
    list.SetForListeFilNavn(file);
    return {};
}

Outcome SaveHorseAndCloseWindow(THest &horse)
{
    // A horse that could not be saved keeps its window, so nothing is lost unasked.
    if (const Outcome saved = horse.LagrehestiStallen(); !saved)
        return saved;
    CloseWindows(horse);
    return {};
}

Outcome SaveStableAndCloseWindow(TStall &stall)
{
    if (const Outcome saved = stall.LagreStallen(); !saved)
        return saved;
    stall.TakeStartChecksum();
    CloseWindows(stall);
    return {};
}

Outcome SaveFeedListFromWindow(TForListe &list)
{
    if (const Outcome saved = SaveFeedList(list); !saved)
        return saved;
    list.TakeStartChecksum();
    return {};
}

// ---- Mail ------------------------------------------------------------------------------------------

bool MailObjectFile(QObject *object)
{
    QString file;
    QString separator = QStringLiteral(": ");
    if (const auto *horse = qobject_cast<const THest *>(object)) {
        const QString dir = horse->Hestedir();
        file = dir.isEmpty() ? horse->HorseObjectFilename() : dir + horse->HorseObjectFilename();
        separator = QString(blank);
    } else if (const auto *stall = qobject_cast<const TStall *>(object)) {
        const QString dir = stall->StallDirNavn();
        file = dir.isEmpty() ? stall->StableObjectFilename() : dir + stall->StableObjectFilename();
    } else if (auto *list = qobject_cast<TForListe *>(object)) {
        if (qobject_cast<const TStall *>(list->parent())) {
            file = preferences().TempDirectory() + list->ForlisteNavn() + FeedListExtension;
            if (!IsSafeFileName(list->ForlisteNavn()) || !IsInsideFolder(file, preferences().TempDirectory()))
                file.clear();
        } else {
            list->SetForListeFilNavn(QString());
            file = list->GenerateDefaultFileName();
        }
        if (!file.isEmpty()) {
            if (const Outcome written = list->writeToFile(file); !written) {
                userMessages().error(written.error());
            }
        }
        if (!file.isEmpty() && !qobject_cast<const TStall *>(list->parent()))
            list->SetForListeFilNavn(file);
    } else {
        return false;
    }
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        userMessages().error(feedtexts::BestandNietGevonden + separator + QDir::toNativeSeparators(file));
        return false;
    }
    return SendMapi_RapWareMail(QString(), QString(), QStringList{file}, QStringList());
}

// ---- Deleting -------------------------------------------------------------------------------------

void DeleteStable(ModelRegister &reg, TStall &stall)
{
    CloseWindows(stall);
    for (const QString &reason : stall.SlettStallensHester())
        userMessages().error(reason);
    if (const Outcome removed = stall.SlettStallFiler(); !removed)
        userMessages().error(removed.error());
    reg.TakeStall(&stall).reset();
}

void DeleteHorse(THest &horse)
{
    auto *stall = qobject_cast<TStall *>(horse.parent());
    if (!stall)
        return;
    CloseWindows(horse);
    const QString name = horse.Navn();
    if (const Outcome removed = horse.SlettHesteFiler(); !removed) {
        userMessages().error(removed.error());
        const QString folder = SaveFolder::active().root() + stall->stallNavn() + QLatin1Char('/') + name;
        userMessages().error(foundationtexts::Fout + blank + foundationtexts::VerwijderenVan + blank + name +
                             QLatin1Char('\n') + foundationtexts::Verwijder + blank + registertexts::Directory + blank +
                             QDir::toNativeSeparators(folder) + blank + LowerFirst(registertexts::Handmatig));
    }
    stall->TakeHest(&horse).reset();
}

void DeleteFeedList(ModelRegister &reg, TForListe &list)
{
    const QString name = list.ForlisteNavn();
    if (!list.SlettForlisteFiler())
        userMessages().error(foundationtexts::Fout + blank + foundationtexts::VerwijderenVan + blank + name);
    reg.TakeForliste(&list).reset();
}

TForListe *OpenSourceFeedList(const ModelRegister &reg)
{
    if (TForListe *known = reg.OpenSourceForliste())
        return known;
    const QString name = shellState().openSourceListName;
    if (name.isEmpty())
        return nullptr;
    for (TForListe *list : reg.GlobaleForlister())
        if (list->ForlisteNavn() == name)
            return list;
    return nullptr;
}

QString OpenSourceDeleteQuestion(const TForListe &list)
{
    return registertexts::OpenSource + blank + registertexts::voederlijst + QLatin1Char('!') + QLatin1Char('\n') +
           feedtexts::BevestigVerwijdering + QStringLiteral(": ") + list.NodeText();
}

void DeleteOpenSourceFeedList(ModelRegister &reg, TForListe &list)
{
    const QString name = list.ForlisteNavn();
    const QString fileName = shellState().openSourceFileName;
    if (HasPreferences() && !fileName.isEmpty()) {
        const QString file = preferences().FeedsDirectory() + fileName;
        if (QFileInfo(file).isFile() && !QFile::remove(file))
            userMessages().error(foundationtexts::Fout + blank + foundationtexts::VerwijderenVan + blank + name);
    }
    reg.TakeForliste(&list).reset();
}

// ---- Feed updates at start -------------------------------------------------------------------------

QString FeedUpdateMenuCaption()
{
    return HasPreferences() && preferences().DisableFeedUpdateFromVendrel() ? registertexts::FeedUpdateOn
                                                                            : registertexts::FeedUpdateOff;
}

QString ToggleFeedUpdateAtStart()
{
    if (!HasPreferences())
        return {};
    TPreferences &p = preferences();
    p.SetDisableFeedUpdateFromVendrel(!p.DisableFeedUpdateFromVendrel());
    return p.DisableFeedUpdateFromVendrel() ? registertexts::FeedUpdateNowOff : registertexts::FeedUpdateNowOn;
}

}  // namespace havrion
