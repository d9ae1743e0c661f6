#include "register/preferencescommands.h"

#include <QDir>
#include <QFileInfo>

#include "feeds/forliste.h"
#include "foundation/componenttext.h"
#include "foundation/enproobj.h"
#include "foundation/preferences.h"
#include "foundation/progress.h"
#include "foundation/savefolderlist.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "register/savefolderlock.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "register/modelregister.h"
#include "register/programstart.h"
#include "register/registertexts.h"

namespace havrion {

namespace {

QString withSlash(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

}  // namespace

Result<SaveFolderSwitch> SwitchSaveFolder(ModelRegister &reg, const QString &folder, UserMessages &messages)
{
    SaveFolderSwitch result;
    const QString path = withSlash(folder);
    if (path.isEmpty() || !QDir().mkpath(path))
        return Fail(registertexts::CouldNotCreate + path);
    const QFileInfo info(path);
    if (!info.isDir() || !info.isReadable() || !info.isExecutable())
        return Fail(registertexts::CouldNotRead + QLatin1Char('\r') + path);
    // Another run working in that folder keeps it.
    if (const Outcome locked = LockSaveFolder(path); !locked)
        return Fail(locked.error());
    TPreferences &prefs = preferences();
    const QString previous = prefs.ActiveSaveDirectory();
    // The guaranty list's own file: the national file's name for it need not be the list's
    // (the English-speaking countries share one list under one name).
    QString guarantyFile = prefs.GuarantyFeedFile();
    for (const TForListe *list : reg.GlobaleForlister())
        if (list->ErGarantiForliste() && QFileInfo(list->ForListeFilNavn()).isFile())
            guarantyFile = list->ForListeFilNavn();
    prefs.SetActiveSaveDirectory(path);
    const QString newGuarantyFile = prefs.FeedsDirectory() + QFileInfo(guarantyFile).fileName();
    if (QFileInfo::exists(guarantyFile) && !QFileInfo::exists(newGuarantyFile))
        if (const Outcome copied = CopyTextFile(guarantyFile, newGuarantyFile); !copied)
            messages.error(copied.error());

    ModelRegister staged;
    // What does not read is told in the errors of the start; the rest of the folder loads.
    const UserDataStart loaded = LoadUserData(staged, messages);
    // The loading's progress served its long steps; the switch is done with it, as the start is.
    progress().dismiss();
    // Loaded: the register lets go of the old folder's objects and takes the new ones.
    reg.Clear();
    reg.TakeOverFrom(staged);
    result.errors = loaded.errors;
    result.guaranty = loaded.guaranty && reg.FeedListInTree(loaded.guaranty) ? loaded.guaranty : nullptr;
    return result;
}

QStringList ConvertRegisterToSetting(ModelRegister &reg, const TEnergyProteinObj &setting, int countryNo)
{
    PutSettingInForce(setting.Copy(), countryNo);
    const TEnergiRec rec = setting.EnergiRec();
    const TProteinCalculationSystem protein = setting.ProteinBeregning();
    QStringList failures;
    for (TForListe *list : reg.GlobaleForlister()) {
        if (list->ErGarantiForliste())
            continue;
        list->SynkroniserEnergiBeregninger(rec, protein);
        if (const Outcome written = list->writeToFile(list->GenerateDefaultFileName()); !written) {
            failures.append(written.error());
        }
    }
    for (TStall *stall : reg.Staller()) {
        stall->ForListe()->SynkroniserEnergiBeregninger(rec, protein);
        if (const Outcome saved = stall->LagreStallen(); !saved)
            failures.append(saved.error());
        for (THest *horse : stall->Hester()) {
            // The horse's figures follow the setting by themselves (THestBeregning).
            horse->ForListe()->SynkroniserEnergiBeregninger(rec, protein);
            if (const Outcome saved = horse->LagrehestiStallen(); !saved)
                failures.append(saved.error());
        }
    }
    return failures;
}

}  // namespace havrion
