#include "windows/welcome/frmwelcome_child.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>

#include "feeds/feedtexts.h"
#include "feeds/forliste.h"
#include "foundation/foundationtexts.h"
#include "foundation/labeltext.h"
#include "foundation/preferences.h"
#include "foundation/shellstate.h"
#include "foundation/showntext.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "register/modelregister.h"
#include "register/registertexts.h"
#include "ui_frmwelcome_child.h"
#include "ui_frmwelcome_errors.h"
#include "ui_frmwelcome_savefolders.h"
#include "windows/common/windowtexts.h"
#include "widgets/windowplacement.h"
#include "windows/welcome/welcometexts.h"

namespace havrion {

namespace W = welcometexts;

TfrmWelcome_Child::TfrmWelcome_Child(ModelRegister &reg, const WindowServices &windowServices, WelcomeServices welcome,
                                     QWidget *parent)
    : MdiChildWindow(windowServices, parent), ui(std::make_unique<Ui::TfrmWelcome_Child>()), m_reg(&reg),
      m_services(std::move(welcome))
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmWelcome_Child"));
    m_errorsTitle = ui->pcWelcome->tabText(ui->pcWelcome->indexOf(ui->tsErrors));
    showErrorsPage(false);
    ui->grbUpdatesAvailable->setVisible(shellState().newVersion);

    connect(ui->btnNewStable, &QPushButton::clicked, this, [this] {
        if (m_services.newStable)
            m_services.newStable();
        Oversett();
    });
    connect(ui->btnNewFeedlist, &QPushButton::clicked, this, &TfrmWelcome_Child::btnNewFeedlistClick);
    connect(ui->btnClose, &QPushButton::clicked, this, &MdiChildWindow::closeFrame);
    connect(ui->cbStables, &QComboBox::activated, this, [this] { pickerChosen(0); });
    connect(ui->cbFeedlists, &QComboBox::activated, this, [this] { pickerChosen(1); });
    connect(ui->cbHorses, &QComboBox::activated, this, [this] { pickerChosen(2); });
    connect(ui->btnStablehelp, &QToolButton::clicked, this, [this] {
        help(windowtexts::Help + QStringLiteral(": ") + LowerFirst(registertexts::Stal),
             services().preferences().LocalInfofilePath() + QStringLiteral("/stable"));
    });
    connect(ui->btnFeedlistHelp, &QToolButton::clicked, this, [this] {
        help(windowtexts::Help + QStringLiteral(": ") + LowerFirst(feedtexts::Voederlijst),
             services().preferences().LocalInfofilePath() + QStringLiteral("/feed-lists"));
    });
    connect(ui->lblGetNewVersion, &TClickLabel::clicked, this, [this] {
        if (m_services.updateCommand)
            m_services.updateCommand();
    });

    connect(ui->pcWelcome, &QTabWidget::currentChanged, this, [this] {
        if (ui->pcWelcome->currentWidget() == ui->tsAlternativeSavePaths)
            saveFolderPage();
    });
    if (m_reg) {
        // The pickers follow the tree.
        for (auto signal : {&ModelRegister::topObjectRemoved, &ModelRegister::topObjectRenamed})
            connect(m_reg, signal, this, [this] { requestRefresh(); });
        connect(m_reg, &ModelRegister::topObjectAdded, this, [this] { requestRefresh(); });
        connect(m_reg, &ModelRegister::horseAdded, this, [this] { requestRefresh(); });
        connect(m_reg, &ModelRegister::horseRemoved, this, [this] { requestRefresh(); });
        connect(m_reg, &ModelRegister::horseRenamed, this, [this] { requestRefresh(); });
    }
    Oversett();
}

TfrmWelcome_Child::~TfrmWelcome_Child() = default;

QObject *TfrmWelcome_Child::modelObject() const { return m_reg.data(); }

QSize TfrmWelcome_Child::openingFrameSize(const QSize &area) const
{
    // The window takes the size of its content, within the main window's area, and the area
    // places it. A fixed place and size (left 250, 100 below the main window's top, a width
    // and height worked out from its controls' pixel positions) would put part of it outside
    // a small area, and the laid-out form has no fixed positions to work them out from.
    const QMdiSubWindow *frame = mdiFrame();
    return frame ? frame->sizeHint().expandedTo(QSize(560, 420)).boundedTo(area) : QSize();
}

void TfrmWelcome_Child::opened()
{
    ui->cbDoNotShow->setChecked(services().hasPreferences() && !services().preferences().ShowWelcomeScreen());
    if (m_services.setShowItemEnabled)
        m_services.setShowItemEnabled(false);
    m_opened = true;
}

void TfrmWelcome_Child::activated()
{
    // The activation while the window opens finds the pickers just filled by the
    // constructor; a later one (back from another window) fills them anew.
    if (!m_opened)
        return;
    Oversett();
    setErrorButtons();
}

void TfrmWelcome_Child::windowClosing()
{
    if (services().hasPreferences())
        services().preferences().SetShowWelcomeScreen(!ui->cbDoNotShow->isChecked());
    if (m_services.setShowItemEnabled)
        m_services.setShowItemEnabled(true);
}

void TfrmWelcome_Child::Oversett()
{
    ui->lblGetNewVersion->setText(windowtexts::NieuwereVersie + W::MakersAddress + QLatin1Char(' ') +
                                  shellState().serverVersionText);
    if (services().hasPreferences()) {
        const QString label = activeFolderLabel();
        ui->lblActiveSaveDirectory->setText(label);
        if (m_folders)
            m_folders->lblActiveSaveDirectory2->setText(label);
    }
    fillPickers();
    SetProgramFunctions();
}

QString TfrmWelcome_Child::activeFolderLabel() const
{
    return LabelText(ActiveSaveFolderLabel(services().preferences().ActiveSaveDirectory(),
                                           services().preferences().DefaultSaveDirectory()));
}

Ui::TfrmWelcome_SaveFolders &TfrmWelcome_Child::saveFolderPage()
{
    if (m_folders)
        return *m_folders;
    m_folders = std::make_unique<Ui::TfrmWelcome_SaveFolders>();
    QWidget *page = ui->tsAlternativeSavePaths;
    m_folders->setupUi(page);
    m_folders->vlSaveFolders->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    if (services().hasPreferences())
        m_folders->lblActiveSaveDirectory2->setText(activeFolderLabel());
    fillSaveFolders();
    setSaveReminder(false);
    connect(m_folders->btnSelectNewSavedir, &QPushButton::clicked, this, &TfrmWelcome_Child::btnSelectNewSavedirClick);
    connect(m_folders->btnSaveSettings, &QPushButton::clicked, this, &TfrmWelcome_Child::btnSaveSettingsClick);
    connect(m_folders->btnDeleteRow, &QPushButton::clicked, this, &TfrmWelcome_Child::btnDeleteRowClick);
    connect(m_folders->vlSaveFolders, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { vlSaveFoldersDblClick(row); });
    connect(m_folders->vlSaveFolders, &QTableWidget::itemChanged, this, [this] {
        if (!m_filling)
            setSaveReminder(true);
    });
    // Made on a page already shown (its tab chosen), the controls are shown at once.
    if (page->isVisible())
        for (QWidget *control : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            control->show();
    return *m_folders;
}

Ui::TfrmWelcome_Errors &TfrmWelcome_Child::errorsPage()
{
    if (m_errors)
        return *m_errors;
    m_errors = std::make_unique<Ui::TfrmWelcome_Errors>();
    m_errors->setupUi(ui->tsErrors);
    connect(m_errors->btnErrorHelp, &QToolButton::clicked, this, [this] {
        help(windowtexts::FouteGegevens, services().preferences().VendrelArticlesURL(W::ErrorsArticle));
    });
    connect(m_errors->lbErrors, &QListWidget::itemSelectionChanged, this, &TfrmWelcome_Child::setErrorButtons);
    connect(m_errors->btnEditSelected, &QPushButton::clicked, this, &TfrmWelcome_Child::btnEditSelectedClick);
    connect(m_errors->btnDeleteSelected, &QPushButton::clicked, this, &TfrmWelcome_Child::btnDeleteSelectedClick);
    connect(m_errors->btnAcceptAllChanges, &QPushButton::clicked, this,
            &TfrmWelcome_Child::btnAcceptAllChangesClick);
    connect(m_errors->btnCancel, &QPushButton::clicked, this, &TfrmWelcome_Child::btnCancelClick);
    return *m_errors;
}

void TfrmWelcome_Child::help(const QString &caption, const QString &url)
{
    if (m_services.showHelp)
        m_services.showHelp(caption, url);
}

void TfrmWelcome_Child::SetProgramFunctions()
{
    ui->grbStables->setVisible(true);
    ui->btnNewStable->setEnabled(true);
    ui->pcWelcome->setTabVisible(ui->pcWelcome->indexOf(ui->tsAlternativeSavePaths), true);
    ui->lblGetNewVersion->setVisible(shellState().newVersion);
}

void TfrmWelcome_Child::refresh() { fillPickers(); }

namespace {
// Each name shown shortened; the item keeps the whole name, which picks the object.
void fillPicker(QComboBox &picker, const QStringList &names)
{
    picker.clear();
    for (const QString &name : names)
        picker.addItem(ShownText(name), name);
}
// The whole name of the picker's chosen item.
QString chosenName(const QComboBox &picker) { return picker.currentData().toString(); }
}  // namespace

void TfrmWelcome_Child::fillPickers()
{
    if (!m_reg)
        return;
    const QStringList lists = m_reg->Navneliste_GlobaleForlister();
    fillPicker(*ui->cbFeedlists, lists);
    ui->cbFeedlists->setVisible(!lists.isEmpty());
    const QStringList stables = m_reg->LeverStallNavneListe();
    fillPicker(*ui->cbStables, stables);
    ui->cbStables->setVisible(!stables.isEmpty());
    QStringList horses = m_reg->LeverTotalHesteNavnListe(true);
    horses.sort();
    fillPicker(*ui->cbHorses, horses);
    ui->grbHorses->setVisible(!horses.isEmpty());
}

void TfrmWelcome_Child::pickerChosen(int which)
{
    if (!m_reg || !m_services.openNode)
        return;
    QObject *object = nullptr;
    if (which == 0)
        object = m_reg->LeverStallNode(chosenName(*ui->cbStables));
    else if (which == 1)
        object = m_reg->LeverForlisteNode(chosenName(*ui->cbFeedlists));
    else
        object = horseOfLine(chosenName(*ui->cbHorses));
    if (object)
        m_services.openNode(*object);
}

THest *TfrmWelcome_Child::horseOfLine(const QString &line) const
{
    return m_reg ? m_reg->LeverHesteNode_prStall(ErrorLineStableName(line), ErrorLineHorseName(line)) : nullptr;
}

void TfrmWelcome_Child::btnNewFeedlistClick()
{
    if (!m_services.newFeedlist)
        return;
    const int before = ui->cbFeedlists->count();
    m_services.newFeedlist();
    Oversett();
    if (ui->cbFeedlists->count() > before) {
        ui->cbFeedlists->setCurrentIndex(ui->cbFeedlists->count() - 1);
        pickerChosen(1);
    }
}

// ---- Faulty horses ----------------------------------------------------------------------------

void TfrmWelcome_Child::SetStartErrors(const QStringList &errors)
{
    QListWidget *list = errorsPage().lbErrors;
    list->clear();
    list->addItems(errors);
    if (list->count() > 0)
        list->setCurrentRow(0);
    showErrorsPage(true);
    ui->pcWelcome->setCurrentWidget(ui->tsErrors);
    setErrorButtons();
}

void TfrmWelcome_Child::showErrorsPage(bool shown)
{
    const int page = ui->pcWelcome->indexOf(ui->tsErrors);
    if (!shown) {
        if (page >= 0)
            ui->pcWelcome->removeTab(page);
        return;
    }
    if (page >= 0)
        return;
    ui->pcWelcome->insertTab(ui->pcWelcome->indexOf(ui->tsWelcome) + 1, ui->tsErrors, m_errorsTitle);
    // The page's text may need more room than the window was given without it.
    ResizeFrameInArea(this);
}

void TfrmWelcome_Child::setErrorButtons()
{
    if (!m_errors)
        return;
    const bool selected = !m_errors->lbErrors->selectedItems().isEmpty();
    m_errors->btnDeleteSelected->setEnabled(selected);
    m_errors->btnEditSelected->setEnabled(selected);
    m_errors->lblRememberToSave->setVisible(selected);
}

void TfrmWelcome_Child::btnEditSelectedClick()
{
    QListWidgetItem *item = m_errors->lbErrors->currentItem();
    if (item && !ErrorLineMarked(item->text())) {
        item->setText(MarkErrorLine(item->text()));
        if (THest *horse = horseOfLine(item->text())) {
            if (m_services.openNode)
                m_services.openNode(*horse);
            // The horse's window counts as changed and asks to save when it closes.
            horse->MarkUnsaved();
        }
    }
    if (m_errors->lbErrors->count() > 0)
        m_errors->lbErrors->setCurrentRow(0);
    setErrorButtons();
}

void TfrmWelcome_Child::btnDeleteSelectedClick()
{
    for (int row = m_errors->lbErrors->count() - 1; row >= 0; --row) {
        QListWidgetItem *item = m_errors->lbErrors->item(row);
        if (!item->isSelected() || ErrorLineMarked(item->text()))
            continue;
        if (THest *horse = horseOfLine(item->text()); horse && m_services.deleteHorse)
            m_services.deleteHorse(*horse);
        delete m_errors->lbErrors->takeItem(row);
    }
    setErrorButtons();
}

void TfrmWelcome_Child::btnAcceptAllChangesClick()
{
    for (int row = 0; row < m_errors->lbErrors->count(); ++row) {
        QListWidgetItem *item = m_errors->lbErrors->item(row);
        if (ErrorLineMarked(item->text()))
            continue;
        item->setText(MarkErrorLine(item->text()));
        if (THest *horse = horseOfLine(item->text()))
            if (const Outcome saved = horse->LagrehestiStallen(); !saved)
                services().messages().error(saved.error());
    }
    services().messages().information(windowtexts::AllesGecorrigeerd);
    ui->pcWelcome->setCurrentWidget(ui->tsWelcome);
    setErrorButtons();
}

void TfrmWelcome_Child::btnCancelClick()
{
    ui->pcWelcome->setCurrentWidget(ui->tsWelcome);
    showErrorsPage(false);
}

// ---- Save folders -------------------------------------------------------------------------------

void TfrmWelcome_Child::ShowSaveFolderPage()
{
    saveFolderPage();
    const int page = ui->pcWelcome->indexOf(ui->tsAlternativeSavePaths);
    ui->pcWelcome->setTabVisible(page, true);
    ui->pcWelcome->setCurrentIndex(page);
}

void TfrmWelcome_Child::fillSaveFolders()
{
    const QString defaultFolder =
        services().hasPreferences() ? services().preferences().DefaultSaveDirectory() : QString();
    const QList<SaveFolderEntry> entries = LoadSaveFolderList(SaveFolderListFileName(), defaultFolder);
    m_filling = true;
    m_folders->vlSaveFolders->setRowCount(int(entries.size()));
    for (int row = 0; row < entries.size(); ++row) {
        m_folders->vlSaveFolders->setItem(row, 0, new QTableWidgetItem(entries[row].name));
        m_folders->vlSaveFolders->setItem(row, 1, new QTableWidgetItem(entries[row].path));
    }
    m_filling = false;
    const int active =
        services().hasPreferences() ? ActiveSaveFolderRow(entries, services().preferences().ActiveSaveDirectory()) : -1;
    if (active >= 0)
        m_folders->vlSaveFolders->selectRow(active);
}

QList<SaveFolderEntry> TfrmWelcome_Child::saveFolders()
{
    QTableWidget *table = saveFolderPage().vlSaveFolders;
    QStringList lines;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *name = table->item(row, 0);
        const QTableWidgetItem *path = table->item(row, 1);
        lines.append((name ? name->text() : QString()) + QLatin1Char('=') + (path ? path->text() : QString()));
    }
    return SaveFolderEntriesFromLines(lines);
}

void TfrmWelcome_Child::setSaveReminder(bool shown)
{
    // A red box of two pixels around the save button (its colour and width come with the form).
    m_folders->shBtnSave->setFrameShape(shown ? QFrame::Box : QFrame::NoFrame);
    m_folders->shBtnSave->setProperty("reminder", shown);
}

void TfrmWelcome_Child::btnSelectNewSavedirClick()
{
    const QString picked = services().messages().folderName(
        windowtexts::Voorzien + QLatin1Char(' ') + LowerFirst(foundationtexts::DirectoryVoorGebruiksgegevens),
        QString());
    if (picked.isEmpty())
        return;
    bool cut = false;
    const QString path = NewAlternativeSaveFolder(picked, &cut);
    if (cut)
        services().messages().warning(CutPathWarning(path));
    const QList<SaveFolderEntry> entries = saveFolders();
    if (const QString refusal = SaveFolderTakenMessage(entries, path); !refusal.isEmpty()) {
        services().messages().information(refusal);
        return;
    }
    QString name;
    if (!services().messages().inputText(windowtexts::Voorzien + QLatin1Char(' ') + windowtexts::Eigenaar,
                                         windowtexts::GeefNaam + QLatin1Char(' ') + path, name))
        return;
    const int row = m_folders->vlSaveFolders->rowCount();
    m_filling = true;
    m_folders->vlSaveFolders->insertRow(row);
    m_folders->vlSaveFolders->setItem(row, 0, new QTableWidgetItem(name.trimmed()));
    m_folders->vlSaveFolders->setItem(row, 1, new QTableWidgetItem(path));
    m_filling = false;
    setSaveReminder(true);
}

void TfrmWelcome_Child::btnSaveSettingsClick()
{
    if (const Outcome saved = SaveSaveFolderList(SaveFolderListFileName(), saveFolders()); !saved) {
        services().messages().error(saved.error());
        return;
    }
    setSaveReminder(false);
}

void TfrmWelcome_Child::btnDeleteRowClick()
{
    const int row = m_folders->vlSaveFolders->currentRow();
    const QList<SaveFolderEntry> entries = saveFolders();
    if (row < 0 || row >= entries.size() || !services().hasPreferences())
        return;
    const SaveFolderEntry entry = entries[row];
    switch (SaveFolderDeletionOf(entries, row, services().preferences().ActiveSaveDirectory())) {
    case SaveFolderDeletion::Refused: services().messages().information(SaveFolderRefusalMessage(entry)); return;
    case SaveFolderDeletion::NotProgram:
        services().messages().warning(foundationtexts::NotAProgramFolder + QLatin1Char('\r') + entry.path);
        break;
    case SaveFolderDeletion::AskThenDelete: {
        if (services().messages().question(SaveFolderDeleteQuestion(entry), false) != UserMessages::Answer::Yes)
            return;
        if (const Outcome deleted = DeleteProgramSaveFolder(entry.path); !deleted) {
            services().messages().error(foundationtexts::DeletionFailed + QLatin1Char('\r') + deleted.error());
            return;
        }
        break;
    }
    case SaveFolderDeletion::RowOnly: break;
    }
    m_folders->vlSaveFolders->removeRow(row);
    setSaveReminder(true);
}

void TfrmWelcome_Child::vlSaveFoldersDblClick(int row)
{
    const QList<SaveFolderEntry> entries = saveFolders();
    if (row < 0 || row >= entries.size() || !services().hasPreferences())
        return;
    if (entries[row].path == services().preferences().ActiveSaveDirectory() || !m_services.switchSaveFolder)
        return;
    m_services.switchSaveFolder(entries[row].path);
    Oversett();
}

}  // namespace havrion
