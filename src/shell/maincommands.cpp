#include "shell/maincommands.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolButton>

#include "feeds/feedtexts.h"
#include "feeds/forliste.h"
#include "feeds/opensourcecontroller.h"
#include "foundation/clock.h"
#include "foundation/enproobj.h"
#include "foundation/mailsending.h"
#include "foundation/notices.h"
#include "foundation/preferences.h"
#include "foundation/programfunctions.h"
#include "foundation/shellstate.h"
#include "foundation/usermessages.h"
#include "foundation/webaddresses.h"
#include "foundation/windowopening.h"
#include "horses/hest.h"
#include "horses/horsetexts.h"
#include "horses/stall.h"
#include "horses_xml/horsexmltexts.h"
#include "horses_xml/stable.h"
#include "register/backupimport.h"
#include "register/modellhester.h"
#include "register/modelregister.h"
#include "register/opensourcedownload.h"
#include "register/registercommands.h"
#include "register/registertexts.h"
#include "shell/frmbackupchoice.h"
#include "shell/maintree.h"
#include "shell/mainwindow.h"
#include "shell/registertreemodel.h"
#include "shell/shelltexts.h"
#include "widgets/clicklabel.h"
#include "widgets/mdichildwindow.h"
#include "widgets/radiogroup.h"
#include "windows/common/info_child.h"
#include "windows/common/windowtexts.h"
#include "windows/requirements/frmuttr_child.h"
#include "windows/settings/frmservers.h"
#include "widgets/windowplacement.h"

namespace havrion {

namespace MainCommandTexts {

const QString NewVersionArticle = QStringLiteral("70-programhelp/324-newversion");

}  // namespace MainCommandTexts

namespace T = MainCommandTexts;

namespace {

// True when the window object is the MDI window or lies inside it.
bool inside(QObject *windowObject, const QMdiSubWindow *sub)
{
    if (windowObject == sub)
        return true;
    auto *widget = qobject_cast<QWidget *>(windowObject);
    return widget && sub->isAncestorOf(widget);
}

// The object whose window the MDI window is (a horse, stable or feed list); nullptr for
// other windows.
QObject *ownerOfWindow(const ModelRegister &reg, const QMdiSubWindow *sub)
{
    auto shownIn = [sub](const QObject &object) { return inside(OpenedWindow(object), sub); };
    for (QObject *top : reg.topObjects()) {
        if (auto *list = qobject_cast<TForListe *>(top)) {
            if (shownIn(*list))
                return list;
            continue;
        }
        auto *stall = qobject_cast<TStall *>(top);
        if (!stall)
            continue;
        if (shownIn(*stall))
            return stall;
        if (shownIn(*stall->ForListe()))
            return stall->ForListe();
        for (THest *horse : stall->Hester())
            if (shownIn(*horse))
                return horse;
    }
    return nullptr;
}

}  // namespace

MainCommands::MainCommands(ModelRegister &reg, const WindowServices &services, MainTree &tree, QMdiArea &mdi,
                           QObject *parent)
    : QObject(parent), m_reg(reg), m_services(services), m_tree(tree), m_mdi(&mdi)
{
    tree.setSaveOpenWindows([this] { btnSaveOpenWindowsDataClick(); });
    connect(&tree, &MainTree::programFunctionsChanged, this, &MainCommands::programFunctionsChanged);
}

// ---- File ---------------------------------------------------------------------------------------

void MainCommands::miMainNewStableClick()
{
    // A new stable also gets the open-source feeds when the country has them.
    const Reported<TStall *> made =
        CreateNewStable(m_reg, shellState().openSourceAvailable ? m_reg.OpenSourceForliste() : nullptr);
    Tell(m_services.messages(), made.notices);
    TStall *stall = made.value;
    if (!stall)
        return;
    m_tree.selectObject(stall);
    m_tree.registerModel()->UpdatetvAllIcons();
    m_tree.OpenNode(m_tree.registerModel()->indexOf(stall));
    emit programFunctionsChanged();
}

void MainCommands::miOpprettHestClick()
{
    const Result<TStall *> chosen = StableForCommand(m_reg, m_tree.selectedObject(), false);
    if (!chosen) {
        m_services.messages().information(chosen.error());
        return;
    }
    TStall *stall = *chosen;
    m_tree.selectObject(stall);
    THest *horse = stall->OpprettNyHest();
    m_tree.expand(m_tree.registerModel()->indexOf(stall));
    m_tree.selectObject(horse);
    m_tree.registerModel()->UpdatetvAllIcons();
    emit programFunctionsChanged();
}

void MainCommands::miMainNewFeedlistClick()
{
    QString name;
    if (!Ask(m_services.messages(), NewFeedListQuestion(), name))
        return;
    const Reported<TForListe *> made = NewFeedListCommand(m_reg, name);
    Tell(m_services.messages(), made.notices);
    if (TForListe *list = made.value) {
        m_tree.selectObject(list);
        m_tree.registerModel()->UpdatetvAllIcons();
    }
}

void MainCommands::miNewFeedMixClick()
{
    // The owner's name is asked again while it is taken.
    QString name;
    if (!Ask(m_services.messages(), NewMixListQuestion(m_reg), name))
        return;
    while (const std::optional<TextQuestion> again = MixListNameTakenQuestion(m_reg, name))
        if (!Ask(m_services.messages(), *again, name))
            return;
    const Reported<TForListe *> made = NewMixListCommand(m_reg, name);
    Tell(m_services.messages(), made.notices);
    if (TForListe *list = made.value) {
        m_tree.selectObject(list);
        m_tree.OpenNode(m_tree.registerModel()->indexOf(list));
    }
}

void MainCommands::miSaveStableAndHorsesClick()
{
    const Result<TStall *> chosen = StableForCommand(m_reg, m_tree.selectedObject(), true);
    if (!chosen) {
        m_services.messages().information(chosen.error());
        return;
    }
    TStall *stall = *chosen;
    m_tree.selectObject(stall);
    if (const Outcome saved = SaveStableWithHorses(*stall); !saved)
        m_services.messages().error(saved.error());
}

void MainCommands::miMainDeleteStableClick()
{
    auto *stall = qobject_cast<TStall *>(m_tree.selectedObject());
    if (!stall) {
        m_services.messages().information(registertexts::SelecteerStal);
        return;
    }
    if (m_services.messages().question(stall->stallNavn() + QStringLiteral(": ") + shelltexts::WiltUVerwijderen,
                                       false) != UserMessages::Answer::Yes)
        return;
    m_tree.DeleteStableByNode(m_tree.registerModel()->indexOf(stall));
    emit programFunctionsChanged();
}

void MainCommands::btnSaveOpenWindowsDataClick()
{
    if (!m_mdi)
        return;
    // A field still being typed into is left first, as the user would leave it, so that
    // what it holds reaches its object before anything is saved.
    if (QWidget *typing = QApplication::focusWidget())
        typing->clearFocus();
    const QList<QMdiSubWindow *> windows = m_mdi->subWindowList(QMdiArea::CreationOrder);
    QList<QPointer<QMdiSubWindow>> guarded(windows.cbegin(), windows.cend());
    for (auto it = guarded.crbegin(); it != guarded.crend(); ++it) {
        if (!*it)
            continue;
        if (auto *window = qobject_cast<MdiChildWindow *>((*it)->widget()))
            window->finishEditing();
        QObject *owner = ownerOfWindow(m_reg, *it);
        Outcome saved;
        if (auto *horse = qobject_cast<THest *>(owner)) {
            saved = SaveHorseAndCloseWindow(*horse);
        } else if (auto *stall = qobject_cast<TStall *>(owner)) {
            saved = SaveStableAndCloseWindow(*stall);
        } else if (auto *list = qobject_cast<TForListe *>(owner)) {
            saved = SaveFeedListFromWindow(*list);
            if (saved)
                CloseFeedListWindow(*list);
        }
        if (!saved)
            m_services.messages().error(saved.error());
    }
}

void MainCommands::miBackupDataClick()
{
    if (!m_services.hasPreferences() || !m_mdi)
        return;
    if (const Outcome made = m_services.preferences().CreateDefaultBackupDirectory(); !made)
        m_services.messages().error(made.error());
    const QDate today = clock().today();
    QString target = DefaultBackupTarget(m_services.preferences().DefaultBackupDirectory(), today);
    TfrmBackupChoice choice(m_services, m_mdi->window());
    choice.setUserFolderChosen(false);
    if (choice.exec() != QDialog::Accepted)
        return;
    if (choice.userFolderChosen()) {
        const QString folder = m_services.messages().folderName(shelltexts::BackupVanStalEnPaarden,
                                                                m_services.preferences().DefaultBackupDirectory());
        if (folder.isEmpty())
            return;
        target = ChosenBackupTarget(folder, today);
    }
    if (!PrepareBackupTarget(target)) {
        m_services.messages().information(registertexts::KanNietWordenAangemaakt + QLatin1Char(' ') + target);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    btnSaveOpenWindowsDataClick();
    const QString source = m_services.preferences().ActiveSaveDirectory();
    const Result<BackupCopy> done = BackupSaveFolder(source, target);
    QApplication::restoreOverrideCursor();
    m_services.messages().information(done ? BackupDoneText(source, target, *done) : done.error());
}

namespace {
// A stable whose name the tree or the save folder has already is imported only under a
// new name, and only when the user agrees.
ImportNameOffer offerFreeStableName(UserMessages &messages)
{
    return [&messages](const QString &name, const QString &freeName) {
        return messages.question(registertexts::StalBestaatAl.arg(name, freeName), false) == UserMessages::Answer::Yes;
    };
}
}  // namespace

void MainCommands::miImportStableClick()
{
    const QString folder = m_services.hasPreferences() ? m_services.preferences().ActiveSaveDirectory() : QString();
    const QString file =
        m_services.messages().openFileName(shelltexts::SelecteerStalBestand, folder, shelltexts::StableFilter);
    if (file.isEmpty())
        return;
    const Result<TStall *> imported = ImportStableFile(m_reg, file, offerFreeStableName(m_services.messages()));
    if (!imported) {
        if (!imported.error().isEmpty())
            m_services.messages().information(imported.error());
        return;
    }
    TStall *stall = *imported;
    const bool withHorses =
        m_services.messages().question(stall->stallNavn() + QStringLiteral(": ") + shelltexts::InkluderenVanPaarden,
                                       false) == UserMessages::Answer::Yes;
    // Without its horses the stable still takes the other files of its folder.
    const QStringList failed = withHorses ? ImportStableHorses(*stall, file) : ImportStableFolderFiles(*stall, file);
    if (!failed.isEmpty())
        m_services.messages().information(windowtexts::KanNietGeimporteerd + QLatin1Char('\n') +
                                          failed.join(QLatin1Char('\n')));
    m_tree.expandAll();
    m_tree.selectObject(stall);
    m_tree.registerModel()->UpdatetvAllIcons();
    emit programFunctionsChanged();
}

void MainCommands::miImportFeedlistClick()
{
    const QString folder = m_services.hasPreferences() ? m_services.preferences().FeedsDirectory() : QString();
    const QString file = m_services.messages().openFileName(
        shelltexts::ImporteerVoederlijst, folder,
        feedtexts::Voederlijst + QStringLiteral(" (*.hvf, *.mix, *.xml)|*.hvf;*.mix;*.xml"));
    if (file.isEmpty())
        return;
    if (file.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive)) {
        // A feed list of the XML model.
        const Result<XmlFeedListNode *> node = ImportXmlFeedListFile(m_reg, file);
        if (!node) {
            m_services.messages().error(node.error());
            return;
        }
        m_tree.selectObject(*node);
        m_tree.registerModel()->UpdatetvAllIcons();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Result<TForListe *> list = ImportFeedListFile(m_reg, file);
    QApplication::restoreOverrideCursor();
    if (!list) {
        m_services.messages().error(list.error());
        return;
    }
    m_tree.selectObject(*list);
    m_tree.registerModel()->UpdatetvAllIcons();
}

void MainCommands::miImportXmlStableClick()
{
    const QString folder = m_services.hasPreferences() ? m_services.preferences().ActiveSaveDirectory() : QString();
    const QString file =
        m_services.messages().openFileName(shelltexts::SelecteerStalBestand, folder, shelltexts::XmlStableFilter);
    if (file.isEmpty())
        return;
    Result<std::unique_ptr<TStable>> read =
        ReadImportedXmlStable(m_reg, file, offerFreeStableName(m_services.messages()));
    if (!read) {
        if (!read.error().isEmpty())
            m_services.messages().error(read.error());
        return;
    }
    (*read)->AddToTree(*m_tree.registerModel(), nullptr);
    m_services.messages().information(horsexmltexts::HestirLagtInn);
    std::unique_ptr<TStable> &stable = *read;
    TStable *imported = stable.get();
    // Its tree node made the register its owner.
    if (imported->parent() == &m_reg)
        (void)stable.release();
    else
        return;
    m_tree.selectObject(imported);
    m_tree.expand(m_tree.currentIndex());
    emit programFunctionsChanged();
}

// ---- Model horses ----------------------------------------------------------------------------

void MainCommands::miOpprettModellStallClick()
{
    if (const Result<TStall *> stall = OpprettModellstall(m_reg); stall)
        m_tree.selectObject(*stall);
    else
        m_services.messages().error(stall.error());
    emit programFunctionsChanged();
}

void MainCommands::miOpprettModellhesterClick()
{
    QObject *selected = m_tree.selectedObject();
    auto *stall = qobject_cast<TStall *>(selected);
    if (!stall && qobject_cast<THest *>(selected))
        stall = qobject_cast<TStall *>(selected->parent());
    const Reported<TStall *> made = OpprettModellhester(m_reg, stall);
    Tell(m_services.messages(), made.notices);
    if (TStall *filled = made.value) {
        m_tree.expand(m_tree.registerModel()->indexOf(filled));
        m_tree.selectObject(filled);
    }
    emit programFunctionsChanged();
}

void MainCommands::miSlettModellhesterClick()
{
    auto *stall = qobject_cast<TStall *>(m_tree.selectedObject());
    if (const Result<QString> asked = ModelHorsesDeleteQuestion(stall); !asked)
        m_services.messages().information(asked.error());
    else if (m_services.messages().question(*asked, false) == UserMessages::Answer::Yes)
        Tell(m_services.messages(), SlettModellhester(*stall));
    emit programFunctionsChanged();
}

// ---- Configurations -------------------------------------------------------------------------------

void MainCommands::miDisableFeedUpdateFromVendrelClick()
{
    const QString message = ToggleFeedUpdateAtStart();
    emit feedUpdateSwitched();
    if (!message.isEmpty())
        m_services.messages().information(message);
}

void MainCommands::miShowEPObjectClick()
{
    if (const TEnergyProteinObj *setting = GlobalEPObject())
        m_services.messages().information(setting->TestskrivEPObject());
}

void MainCommands::miHavrionServerClick(QWidget *owner)
{
    TfrmServers dialog(m_services, owner);
    bool ending = false;
    connect(&dialog, &TfrmServers::terminateRequested, this, [&ending] { ending = true; });
    dialog.exec();
    if (ending)
        emit programEndRequested();
}

// ---- Mail and windows --------------------------------------------------------------------------------

void MainCommands::miEnkElepostClick()
{
    Tell(m_services.messages(), SendMapi_RapWareMail(QString(), QString(), QStringList(), QStringList()).notices);
}

void MainCommands::miOpenSourceListDownloadClick(Tmainform &form)
{
    TOpenSourceController *controller = form.openSourceController();
    if (!m_services.hasPreferences() || !controller)
        return;
    TPreferences &prefs = m_services.preferences();
    const int country = prefs.GSpraakNr();
    const QString file = prefs.FeedsDirectory() + TOpenSourceController::OpenSourceFeedListFileName(country);
    const bool exists = QFileInfo(file).isFile();
    const QDate lastUpdate = controller->LastFeedListUpdate(country);
    m_services.messages().information(
        OpenSourceDiagnosticsText(country, file, exists, prefs.OpenSourceLastDownloadDate(), lastUpdate));
    prefs.SetOpenSourceLastDownloadDate(clock().today().addDays(-1));
    if (OpenSourceListIsCurrent(exists, lastUpdate, prefs.OpenSourceLastDownloadDate()) &&
        m_services.messages().question(shelltexts::BestaatAl, true) != UserMessages::Answer::Yes)
        return;
    const Result<QString> done = DownloadAndInstallOpenSourceFile(form.Vendrelhttp(), m_reg, country, clock().today());
    m_services.messages().information(done ? *done : done.error());
    m_tree.registerModel()->UpdatetvAllIcons();
    form.InitializeOpenSourceHandling();
    emit programFunctionsChanged();
}

void MainCommands::miEpoststalloghesterClick()
{
    QObject *selected = m_tree.selectedObject();
    if (auto *horse = qobject_cast<THest *>(selected))
        horse->HorseMail();
    else if (auto *stall = qobject_cast<TStall *>(selected)) {
        // A stable's mail opens the mail window for the stable.
        if (!OpenMail(*stall))
            m_services.messages().information(windowtexts::NogNietBeschikbaar);
    } else if (!selected)
        m_services.messages().information(registertexts::SelecteerStal);
}

void MainCommands::miCascadeWindowsClick()
{
    if (m_mdi)
        CascadeInsideArea(m_mdi);
}

// ---- Web pages ---------------------------------------------------------------------------------------

void MainCommands::miAboutClick(Page page)
{
    if (!m_services.hasPreferences())
        return;
    const TPreferences &prefs = m_services.preferences();
    switch (page) {
    case Page::About: VisHelpScreenURL(m_services, shelltexts::Betreft, prefs.AboutFilePath()); break;
    case Page::Norms: VisHelpScreenURL(m_services, shelltexts::Normen, prefs.NormsFilePath()); break;
    case Page::StartInformation:
        VisHelpScreenURL(m_services, shelltexts::InformatieOmOpTeBeginnen, prefs.LocalInfofilePath());
        break;
    case Page::Digestion:
        VisHelpScreenURL(m_services, shelltexts::VerteringEnMetabolisme, prefs.DigestionFilePath());
        break;
    }
}

void MainCommands::showNewVersionArticle(const QString &caption)
{
    if (!m_services.hasPreferences())
        return;
    // The update address first; the article is the page that stays.
    VisHelpScreenURL(m_services, caption, m_services.preferences().VendrelArticlesURL(T::NewVersionArticle));
}

void MainCommands::btnMyPageClick(qint64 userNumber)
{
    VisHelpScreenURL(m_services, shelltexts::MijnPagina, MyPageURL(userNumber));
}

void MainCommands::miOpenSourceInfoClick()
{
    if (m_services.hasPreferences())
        VisHelpScreenURL(m_services, windowtexts::Help + QStringLiteral(": ") + registertexts::OpenSource,
                         m_services.preferences().NationalWebPage() + shelltexts::OpenSourcePage);
}

void MainCommands::lblCurrentInfopageClick(const QString &caption)
{
    if (m_services.hasPreferences())
        VisHelpScreenURL(m_services, caption, m_services.preferences().TopicOfTheMonthURL());
}

}  // namespace havrion
