#include "register/registercommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>
#include <memory>

#include "feeds/feedtexts.h"
#include "feeds/forliste.h"
#include "foundation/foundationtexts.h"
#include "foundation/mailsending.h"
#include "foundation/preferences.h"
#include "foundation/safenames.h"
#include "foundation/shellstate.h"
#include "foundation/textroutines.h"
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

Reported<TStall *> CreateNewStable(ModelRegister &reg, const TForListe *openSource)
{
    Reported<TStall *> made;
    auto stall = std::make_unique<TStall>();
    stall->SetstallNavn(NewStableName(reg, SaveFolder::active()));
    const QString listName = StableFeedListName(stall->stallNavn());
    TForListe *list = stall->ForListe();
    list->SetForlisteNavn(listName);

    const TForListe *guaranty = guarantyList(reg);
    const QString guarantyFile = guaranty ? guaranty->ForListeFilNavn() : QString();
    if (guarantyFile.isEmpty() || !QFileInfo(guarantyFile).isFile()) {
        made.notices.information(feedtexts::Garantievoederlijst + blank + LowerFirst(feedtexts::Ontbrekende) +
                                 QStringLiteral("! ") + registertexts::KopieerVoer);
    } else {
        made.notices.error(list->LoadFromFile(guarantyFile));
        list->SetErGarantiForliste(false);
        list->SetForListeFilNavn(QString());
        list->SetForlisteNavn(listName);
        if (openSource)
            for (const TFor *feed : openSource->Liste())
                list->Add(feed->Autokopier(list));
    }
    made.value = reg.AddStall(std::move(stall));
    return made;
}

TextQuestion NewFeedListQuestion()
{
    return {foundationtexts::Nieuwe + blank + feedtexts::Voederlijst, registertexts::NaamVoederlijst, QString()};
}

Reported<TForListe *> NewFeedListCommand(ModelRegister &reg, const QString &name)
{
    Reported<TForListe *> made;
    if (name.isEmpty())
        return made;
    auto list = std::make_unique<TForListe>();
    list->SetForlisteNavn(name);
    if (const QString why = CheckNewFeedListName(reg, *list); !why.isEmpty()) {
        made.notices.error(why);
        return made;
    }
    const QString file = list->GenerateDefaultFileName();
    list->SetForListeFilNavn(file);
    if (const Outcome written = list->writeToFile(file); !written) {
        made.notices.error(written.error());
        return made;
    }
    made.value = reg.AddGlobalFeedlist(std::move(list));
    return made;
}

namespace {

std::unique_ptr<TForListe> newMixList()
{
    auto list = std::make_unique<TForListe>();
    list->SetForListeType(ForListeTyp::MixForliste);
    list->SetForBlanding(true);
    list->SetForblandingstype(11);
    return list;
}

// A name of the tree, or of a list file in the feeds folder, is taken.
bool mixListNameTaken(const ModelRegister &reg, const QString &name)
{
    if (reg.Navneliste_AlleForlister().contains(name))
        return true;
    const std::unique_ptr<TForListe> list = newMixList();
    list->SetForlisteNavn(name);
    const QString file = list->GenerateDefaultFileName();
    return !file.isEmpty() && entryExists(file);
}

}  // namespace

TextQuestion NewMixListQuestion(const ModelRegister &reg)
{
    return {foundationtexts::Nieuwe + blank + LowerFirst(feedtexts::Voedermix), horsetexts::Eigenaar,
            ProposedMixListName([&](const QString &name) { return mixListNameTaken(reg, name); })};
}

std::optional<TextQuestion> MixListNameTakenQuestion(const ModelRegister &reg, const QString &name)
{
    if (name.isEmpty() || !mixListNameTaken(reg, name))
        return std::nullopt;
    return TextQuestion{name + blank + LowerFirst(horsetexts::BestaatAl) + QLatin1Char('!'), horsetexts::Eigenaar, name};
}

Reported<TForListe *> NewMixListCommand(ModelRegister &reg, const QString &name)
{
    Reported<TForListe *> made;
    if (name.isEmpty() || mixListNameTaken(reg, name))
        return made;
    if (const Outcome safe = IsSafeNewName(name); !safe) {
        made.notices.error(feedtexts::BadFeedListName.arg(name, safe.error()));
        return made;
    }
    std::unique_ptr<TForListe> list = newMixList();
    list->SetForlisteNavn(name);
    made.value = reg.AddGlobalFeedlist(std::move(list));
    return made;
}

// ---- Moving a horse ---------------------------------------------------------------------------------

bool CanDropHorseOn(const THest *horse, const QObject *target) { return horse && qobject_cast<const TStall *>(target); }

bool HorseDragBegins(const QPoint &pressed, const QPoint &now)
{
    return std::abs(now.x() - pressed.x()) >= HorseDragDistance || std::abs(now.y() - pressed.y()) >= HorseDragDistance;
}

HorseMoveResult MoveHorseToStable(THest &horse, TStall &target, const std::optional<QString> &newName)
{
    HorseMoveResult result;
    auto *from = qobject_cast<TStall *>(horse.parent());
    if (!from) {
        result.move = HorseMove::Failed;
        return result;
    }
    if (from == &target) {
        result.move = HorseMove::SameStable;
        return result;
    }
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
        // Asked again until a usable free name is given.
        const auto askAgain = [&] {
            result.move = HorseMove::NeedsName;
            result.question =
                TextQuestion{feedtexts::GeefNieuweNaamAan, oldName + QStringLiteral(": ") + horsetexts::PaardBestaatAl, {}};
            return result;
        };
        if (!newName || newName->isEmpty() || *newName == oldName || taken(*newName))
            return askAgain();
        if (const Outcome safe = IsSafeNewName(*newName); !safe) {
            result.notices.error(horsetexts::BadHorseName.arg(*newName, safe.error()));
            return askAgain();
        }
        name = *newName;
    }

    const QString oldFile = folder.horseFile(from->stallNavn(), oldName);
    const bool keepModel = from->ErModellHestStall() && !oldFile.isEmpty() && QFileInfo(oldFile).isFile();
    const Outcome files = keepModel ? folder.copyHorse(from->stallNavn(), oldName, target.stallNavn(), name, siblings)
                                    : folder.moveHorse(from->stallNavn(), oldName, target.stallNavn(), name, siblings);
    if (!files) {
        result.notices.error(files.error());
        result.move = HorseMove::Failed;
        return result;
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
            result.notices.error(model.error());
        }
    }
    result.notices.error(moved->LagrehestiStallen());
    if (target.StallOwnerNode())
        target.StallOwnerNode()->UpdatetvAllIcons();
    result.move = HorseMove::Moved;
    return result;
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

Reported<bool> MailObjectFile(QObject *object)
{
    Reported<bool> mailed;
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
            mailed.notices.error(list->writeToFile(file));
        }
        if (!file.isEmpty() && !qobject_cast<const TStall *>(list->parent()))
            list->SetForListeFilNavn(file);
    } else {
        return mailed;
    }
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        mailed.notices.error(feedtexts::BestandNietGevonden + separator + QDir::toNativeSeparators(file));
        return mailed;
    }
    Reported<bool> sent = SendMapi_RapWareMail(QString(), QString(), QStringList{file}, QStringList());
    mailed.value = sent.value;
    mailed.notices.append(sent.notices);
    return mailed;
}

// ---- Deleting -------------------------------------------------------------------------------------

Notices DeleteStable(ModelRegister &reg, TStall &stall)
{
    Notices told;
    CloseWindows(stall);
    for (const QString &reason : stall.SlettStallensHester())
        told.error(reason);
    told.error(stall.SlettStallFiler());
    reg.TakeStall(&stall).reset();
    return told;
}

Notices DeleteHorse(THest &horse)
{
    Notices told;
    auto *stall = qobject_cast<TStall *>(horse.parent());
    if (!stall)
        return told;
    CloseWindows(horse);
    const QString name = horse.Navn();
    if (const Outcome removed = horse.SlettHesteFiler(); !removed) {
        told.error(removed.error());
        const QString folder = SaveFolder::active().root() + stall->stallNavn() + QLatin1Char('/') + name;
        told.error(foundationtexts::Fout + blank + foundationtexts::VerwijderenVan + blank + name + QLatin1Char('\n') +
                   foundationtexts::Verwijder + blank + registertexts::Directory + blank +
                   QDir::toNativeSeparators(folder) + blank + LowerFirst(registertexts::Handmatig));
    }
    stall->TakeHest(&horse).reset();
    return told;
}

Notices DeleteFeedList(ModelRegister &reg, TForListe &list)
{
    Notices told;
    const QString name = list.ForlisteNavn();
    if (!list.SlettForlisteFiler())
        told.error(foundationtexts::Fout + blank + foundationtexts::VerwijderenVan + blank + name);
    reg.TakeForliste(&list).reset();
    return told;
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

Notices DeleteOpenSourceFeedList(ModelRegister &reg, TForListe &list)
{
    Notices told;
    const QString name = list.ForlisteNavn();
    const QString fileName = shellState().openSourceFileName;
    if (HasPreferences() && !fileName.isEmpty()) {
        const QString file = preferences().FeedsDirectory() + fileName;
        if (QFileInfo(file).isFile() && !QFile::remove(file))
            told.error(foundationtexts::Fout + blank + foundationtexts::VerwijderenVan + blank + name);
    }
    reg.TakeForliste(&list).reset();
    return told;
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
