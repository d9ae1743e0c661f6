/*
 * Lets the user edit the program's preferences on tabbed pages in a window that is not modal. When
 * the program shows the window, the controls are filled again from the stored preferences. Text
 * fields, check boxes and the day count then write to their property directly, while nutrient
 * ticks, treatments, proxy settings and the web service user are taken over by buttons. A fill
 * must not look like user input, so handlers use signals that only a user action sends, or the
 * fill blocks the signal. Treatments are edited in two parallel lists, written into the register
 * and read back after each change.
 */
#include "windows/settings/frmpreferences.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPageSetupDialog>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>

#include "feeds/feedtexts.h"
#include "foundation/foundationtexts.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/preferencesrules.h"
#include "foundation/proxyparams.h"
#include "foundation/shellstate.h"
#include "foundation/shopmode.h"
#include "foundation/storedchange.h"
#include "foundation/usermessages.h"
#include "horses/treatment.h"
#include "platform/httpclient.h"
#include "register/programstart.h"
#include "register/useridentity.h"
#include "ui_frmpreferences.h"
#include "windows/common/windowtexts.h"
#include "windows/settings/preferencestexts.h"

namespace havrion {

namespace P = prefwords;

TfrmPreferences::TfrmPreferences(const WindowServices &services, PreferencesServices preferencesServices,
                                 QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmPreferences>()), m_services(std::move(preferencesServices)),
      m_windowServices(services)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPreferences"));
    setModal(false);
    ui->vlPathDiagnostics->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // A line's tick is what counts here, so selecting lines is switched off to avoid a second,
    // meaningless mark.
    ui->clbNutrients->setSelectionMode(QAbstractItemView::NoSelection);
    ui->gbNutrientSelection->hide();
    ui->gbTreatmentedit->hide();
    ui->vlPathDiagnostics->hide();
    // The storage test works on a row of the path table, so it stays disabled until
    // btnListPathsClick has filled that table.
    ui->btnTestStorage->setEnabled(false);
    ui->grbGlobalInfo->hide();

    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->btnPrinterSetup, &QPushButton::clicked, this, &TfrmPreferences::btnPrinterSetupClick);
    connect(ui->pcPrefs, &QTabWidget::currentChanged, this,
            [this](int index) { pcPrefsChange(ui->pcPrefs->widget(index)); });

    // Consultant page: each edit stores into its property when it is left.
    auto bindEdit = [this](QLineEdit *edit, bool (TPreferences::*setter)(const QString &)) {
        connect(edit, &QLineEdit::editingFinished, this, [this, edit, setter] {
            if (m_windowServices.hasPreferences())
                (m_windowServices.preferences().*setter)(edit->text());
        });
    };
    bindEdit(ui->edFirmaInfoTekst, &TPreferences::SetFirmaInfoTekst);
    bindEdit(ui->edConsultantCompanyName, &TPreferences::SetConsultantCompanyName);
    bindEdit(ui->edConsultantMobile, &TPreferences::SetConsultantMobile);
    bindEdit(ui->edConsultantMail, &TPreferences::SetConsultantMail);
    bindEdit(ui->edKonsulentNavn, &TPreferences::SetKonsulentNavn);
    connect(ui->btnVelgLogo, &QPushButton::clicked, this, [this] { btnVelgLogoClick(false); });
    connect(ui->imgCompanyLogo, &TClickLabel::clicked, this, [this] { btnVelgLogoClick(false); });
    connect(ui->btnDeleteLogo, &QPushButton::clicked, this, [this] { btnVelgLogoClick(true); });
    // clicked is not sent by setChecked(), so refreshLogoGroup() can set the box without writing
    // the preference back.
    connect(ui->cbLoadLogoInReportsFromServer, &QCheckBox::clicked, this, [this](bool on) {
        m_windowServices.preferences().SetLoadLogoInReportsFromServer(on);
        ui->btnRegisterLogo->setEnabled(on);
    });
    connect(ui->btnRegisterLogo, &QPushButton::clicked, this, [this] {
        m_windowServices.messages().information(windowtexts::SendLogo + P::LogoAddress + QLatin1Char('\r') +
                                                windowtexts::LogoAvailable + QStringLiteral("\r\r") +
                                                windowtexts::ManualProcedure);
    });

    // Nutrient page.
    connect(ui->btnNutrientsInRation, &QPushButton::clicked, this, [this] { showNutrientSelection(true); });
    connect(ui->btnNutrientColumns, &QPushButton::clicked, this, [this] { showNutrientSelection(false); });
    // The lines carry the ticks until the selection is stored. Clearing or ticking them all
    // changes no table yet.
    auto tickAll = [this](Qt::CheckState state) {
        for (int i = 0; i < ui->clbNutrients->count(); ++i)
            ui->clbNutrients->item(i)->setCheckState(state);
    };
    connect(ui->btnClearAll, &QPushButton::clicked, this, [tickAll] { tickAll(Qt::Unchecked); });
    connect(ui->btnSelectAll, &QPushButton::clicked, this, [tickAll] { tickAll(Qt::Checked); });
    connect(ui->btnStoreselection, &QPushButton::clicked, this, &TfrmPreferences::btnStoreSelectionClick);
    connect(ui->cbNutrientErrorsInPrint, &QCheckBox::clicked, this,
            [this](bool on) { m_windowServices.preferences().SetNutrientErrorsInPrint(on); });
    connect(ui->cbShowPercentageDeviationInRation, &QCheckBox::clicked, this,
            [this](bool on) { m_windowServices.preferences().SetShowPercentageDeviationInRation(on); });

    setupEnergyProtein();

    // Treatment page.
    for (int type = 0; type < 6; ++type)
        ui->cbTreatmentTypes->addItem(TreatmentTypeName(type));
    // This is connected after the types are added, because the first addItem() already changes the
    // index and would run the handler during construction. The row number in this box is used as
    // the treatment type number by the whole page.
    connect(ui->cbTreatmentTypes, &QComboBox::currentIndexChanged, this, &TfrmPreferences::cbTreatmentTypesChange);
    connect(ui->lbTreatmentNames, &QListWidget::itemDoubleClicked, this, &TfrmPreferences::editTreatment);
    connect(ui->btnSaveTreatment, &QPushButton::clicked, this, &TfrmPreferences::btnSaveTreatmentClick);
    connect(ui->btnCancelTreatment, &QPushButton::clicked, ui->gbTreatmentedit, &QWidget::hide);
    connect(ui->btnAddTreatment, &QPushButton::clicked, this, &TfrmPreferences::btnAddTreatmentClick);
    connect(ui->btnDeleteTreatment, &QPushButton::clicked, this, &TfrmPreferences::btnDeleteTreatmentClick);
    connect(ui->btnSaveTreatmentRegister, &QPushButton::clicked, this, &TfrmPreferences::btnSaveTreatmentRegisterClick);
    // valueChanged is also sent when code sets the number, which is why fillFromPreferences()
    // blocks it.
    connect(ui->sfForwardReportingDays, &QSpinBox::valueChanged, this, [this](int days) {
        if (m_windowServices.hasPreferences())
            m_windowServices.preferences().SetForwardReportingDays(days);
    });

    // Diagnostics page.
    connect(ui->btnListPaths, &QPushButton::clicked, this, &TfrmPreferences::btnListPathsClick);
    connect(ui->btnTestStorage, &QPushButton::clicked, this, &TfrmPreferences::btnTestStorageClick);
    connect(ui->vlPathDiagnostics, &QTableWidget::cellDoubleClicked, this, [this] { btnTestStorageClick(); });

    // Proxy page.
    connect(ui->btnResetDefault, &QPushButton::clicked, this, [this] { showProxy(true); });
    connect(ui->btnSaveUserProxySettings, &QPushButton::clicked, this, &TfrmPreferences::btnSaveUserProxySettingsClick);
    connect(ui->btnSaveUser, &QPushButton::clicked, this, &TfrmPreferences::btnSaveUserClick);
}

TfrmPreferences::~TfrmPreferences() = default;

// The page is looked up by object name, and an unknown name leaves the current page in front.
void TfrmPreferences::ShowPage(const QString &pageName)
{
    QWidget *page = ui->pcPrefs->findChild<QWidget *>(pageName);
    show();
    raise();
    activateWindow();
    if (page && ui->pcPrefs->indexOf(page) >= 0) {
        // The signal is blocked and pcPrefsChange() is called by hand below. That runs the page's
        // own fill exactly once, also when the wanted page is already the current one and no
        // signal would come.
        const QSignalBlocker quiet(ui->pcPrefs);
        ui->pcPrefs->setCurrentWidget(page);
    }
    pcPrefsChange(ui->pcPrefs->currentWidget());
}

void TfrmPreferences::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored. Refilling then would overwrite text the user has typed but not yet stored.
    if (!event->spontaneous())
        fillFromPreferences();
}

void TfrmPreferences::fillFromPreferences()
{
    if (!m_windowServices.hasPreferences())
        return;
    TPreferences &p = m_windowServices.preferences();
    LoadLogo();
    ui->cbNutrientErrorsInPrint->setChecked(p.NutrientErrorsInPrint());
    ui->cbShowPercentageDeviationInRation->setChecked(p.ShowPercentageDeviationInRation());
    // The energy-system help is written again when its page is shown.
    ui->lblHelpChangeEnergy->clear();
    // A nutrient selection left open at the last close is abandoned here: its ticks go unstored,
    // and both buttons that open a selection are enabled again.
    ui->clbNutrients->clear();
    ui->gbNutrientSelection->hide();
    ui->btnNutrientsInRation->setEnabled(true);
    ui->btnNutrientColumns->setEnabled(true);
    // An empty consultant name is replaced by the installation's user name, and the replacement is
    // stored and not merely shown.
    if (p.KonsulentNavn().isEmpty())
        p.SetKonsulentNavn(InstallationUserName());
    ui->edFirmaInfoTekst->setText(p.FirmaInfoTekst());
    ui->edConsultantCompanyName->setText(p.ConsultantCompanyName());
    ui->edConsultantMobile->setText(p.ConsultantMobile());
    ui->edConsultantMail->setText(p.ConsultantMail());
    ui->edKonsulentNavn->setText(p.KonsulentNavn());
    ui->gbCompany->setTitle(p.ConsultantCompanyName());
    fillRequirementPage();
    fillEPList(0);
    {
        // If row 0 is already current, setting it sends no signal. Blocking it and calling the
        // handler below loads the names once in either case.
        const QSignalBlocker quiet(ui->cbTreatmentTypes);
        ui->cbTreatmentTypes->setCurrentIndex(0);
    }
    cbTreatmentTypesChange();
    {
        // Without the block, showing the stored number would write it back as though the user had
        // changed it.
        const QSignalBlocker quiet(ui->sfForwardReportingDays);
        ui->sfForwardReportingDays->setValue(p.ForwardReportingDays());
    }
    SetProgramFunctions();
}

// Shop mode hides the four advisory pages, while diagnostics and proxy are shown in both modes.
// Tabs are hidden and not removed, so they can return at the next fill if the mode has changed.
void TfrmPreferences::SetProgramFunctions()
{
    const bool shop = ShopMode();
    for (QWidget *page : {ui->tsConsultant, ui->tsRequirements, ui->tsEnergyProtein, ui->tsTreatments})
        ui->pcPrefs->setTabVisible(ui->pcPrefs->indexOf(page), !shop);
    ui->pcPrefs->setTabVisible(ui->pcPrefs->indexOf(ui->tsDiagnostics), true);
    ui->pcPrefs->setTabVisible(ui->pcPrefs->indexOf(ui->tsProxy), true);
}

void TfrmPreferences::pcPrefsChange(QWidget *page)
{
    // Leaving the diagnostics page hides its table.
    if (m_previousPage == ui->tsDiagnostics && page != ui->tsDiagnostics) {
        ui->vlPathDiagnostics->hide();
        ui->btnTestStorage->setEnabled(false);
    }
    m_previousPage = page;
    // The proxy page is filled on each visit, so entries that were typed but not saved are
    // replaced on return.
    if (page == ui->tsProxy) {
        showProxy(false);
        showUser();
    }
}

void TfrmPreferences::btnPrinterSetupClick()
{
    // A printer setup supplied by the program takes the place of the Qt page dialog below.
    if (m_services.printerSetup) {
        m_services.printerSetup(this);
        return;
    }
    QPrinter printer;
    QPageSetupDialog dialog(&printer, this);
    dialog.exec();
}

// ---- Consultant ---------------------------------------------------------------------------------

void TfrmPreferences::LoadLogo()
{
    const QString fileName =
        m_windowServices.hasPreferences() ? m_windowServices.preferences().KonsulentLogoFilNavn() : QString();
    QPixmap picture;
    // The height is checked because the ratio below divides by it. A missing or unreadable file
    // ends in an empty picture, without a message.
    if (!fileName.isEmpty() && QFileInfo(fileName).isFile() && picture.load(fileName) && picture.height() > 0) {
        const double ratio = double(picture.width()) / picture.height();
        // The width is fixed at 170 and the height follows the picture. A logo of 340 x 100 has
        // ratio 3.4 and becomes 170 x 50, in a label of 173 x 53. The size already has the right
        // proportions, so the scaling may ignore the aspect ratio.
        const QSize size(170, qRound(170 / ratio));
        ui->imgCompanyLogo->setPixmap(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        ui->imgCompanyLogo->setFixedSize(size + QSize(3, 3));
    } else {
        ui->imgCompanyLogo->clear();
    }
    refreshLogoGroup();
}

// The group goes by whether a file name is stored, not by whether the picture could be loaded. A
// logo whose file has disappeared can therefore still be seen in the title and be deleted.
void TfrmPreferences::refreshLogoGroup()
{
    const QString fileName =
        m_windowServices.hasPreferences() ? m_windowServices.preferences().KonsulentLogoFilNavn() : QString();
    const bool has = !fileName.isEmpty();
    ui->gbLogo->setTitle(has ? feedtexts::BestandNaam + QStringLiteral(": ") + fileName : QString());
    ui->cbLoadLogoInReportsFromServer->setEnabled(has);
    // Without preferences the file name is empty, so `has` is false and the right-hand side, which
    // needs them, is not evaluated.
    ui->cbLoadLogoInReportsFromServer->setChecked(has && m_windowServices.preferences().LoadLogoInReportsFromServer());
    ui->btnRegisterLogo->setEnabled(ui->cbLoadLogoInReportsFromServer->isChecked());
    ui->btnDeleteLogo->setEnabled(has);
}

void TfrmPreferences::btnVelgLogoClick(bool remove)
{
    TPreferences &p = m_windowServices.preferences();
    // Deleting only forgets the file name; the picture file stays on disk.
    if (remove) {
        ui->imgCompanyLogo->clear();
        p.SetKonsulentLogoFilNavn(QString());
    } else {
        const QString chosen = m_windowServices.messages().openFileName(
            windowtexts::Adres, TPreferences::Logosdirectory(), windowtexts::ImageFilter);
        // An empty name means that nothing was chosen, and the present logo is kept.
        if (!chosen.isEmpty()) {
            p.SetKonsulentLogoFilNavn(QFileInfo(chosen).absoluteFilePath());
            LoadLogo();
        }
    }
    refreshLogoGroup();
}

// ---- Nutrients ----------------------------------------------------------------------------------

void TfrmPreferences::showNutrientSelection(bool ration)
{
    // btnStoreSelectionClick() reads this flag to decide which table the ticks belong to, so it
    // must describe the list now being filled.
    ControllingRation = ration;
    const NationalTables &tables = nationalTables();
    ui->gbNutrientSelection->setTitle(ration ? windowtexts::SelecteerRantsoen : windowtexts::SelecteerScherm);
    ui->clbNutrients->clear();
    auto add = [this](const QString &name, bool on) {
        auto *item = new QListWidgetItem(name, ui->clbNutrients);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    };
    // The lines are stored by position and not by name: line i is standard nutrient i, and for the
    // ration the extra nutrients follow directly after them. A change of order here has to be made
    // in btnStoreSelectionClick() too.
    for (int i = 0; i < kStandardNutrientCount; ++i)
        add(NationalNutrientName(i),
            ration ? tables.UseNutrientInRation[size_t(i)] : tables.UseNutrientColumn[size_t(i)]);
    if (ration)
        for (int i = 0; i < kExtraNutrientCount; ++i)
            add(ExtraNutrientName(m_windowServices.preferences().GSpraakNr(), i), tables.UseExtraNutrient[size_t(i)]);
    // While a selection is open the other one cannot be started, as that would throw away its
    // ticks.
    ui->btnNutrientsInRation->setEnabled(false);
    ui->btnNutrientColumns->setEnabled(false);
    ui->gbNutrientSelection->show();
}

void TfrmPreferences::btnStoreSelectionClick()
{
    NationalTables &tables = nationalTables();
    for (int line = 0; line < ui->clbNutrients->count(); ++line) {
        const bool on = ui->clbNutrients->item(line)->checkState() == Qt::Checked;
        if (!ControllingRation) {
            if (line < kStandardNutrientCount)
                tables.UseNutrientColumn[size_t(line)] = on;
        } else if (line < kStandardNutrientCount) {
            tables.UseNutrientInRation[size_t(line)] = on;
        } else if (line - kStandardNutrientCount < kExtraNutrientCount) {
            // The standard lines are subtracted to get the extra index: the first line after them
            // is extra nutrient 0. The condition above keeps that index inside the table.
            tables.UseExtraNutrient[size_t(line - kStandardNutrientCount)] = on;
        }
    }
    ui->gbNutrientSelection->hide();
    ui->btnNutrientsInRation->setEnabled(true);
    ui->btnNutrientColumns->setEnabled(true);
    m_windowServices.preferences().SetShowPercentageDeviationInRation(
        ui->cbShowPercentageDeviationInRation->isChecked());
    // The ticks went straight into the national tables and not through a setter of the
    // preferences, so the change is announced explicitly.
    NotifyStoredChange(m_windowServices.preferences());
}

// ---- Treatments ---------------------------------------------------------------------------------

void TfrmPreferences::cbTreatmentTypesChange()
{
    // These lists are the page's working copy for the chosen type. Name and comment belong
    // together by position, though there may be fewer comments than names.
    m_treatmentNames.clear();
    m_treatmentComments.clear();
    m_windowServices.preferences().GetTreatmentNames(ui->cbTreatmentTypes->currentIndex(), m_treatmentNames,
                                                     m_treatmentComments);
    ui->lbTreatmentNames->clear();
    ui->lbTreatmentNames->addItems(m_treatmentNames);
}

// Writes the working copy into the register under one treatment type. Callers change the lists
// first and call cbTreatmentTypesChange() afterwards, so the page shows what the register returns.
void TfrmPreferences::BuildTreatmentRegister(int treatmentTypeNo)
{
    TPreferences &p = m_windowServices.preferences();
    p.SetTreatmentRegister(
        RegisterWithTreatmentEntry(p.TreatmentRegister(), treatmentTypeNo, m_treatmentNames, m_treatmentComments));
}

void TfrmPreferences::editTreatment()
{
    const int row = ui->lbTreatmentNames->currentRow();
    if (row < 0 || row >= m_treatmentNames.size())
        return;
    ui->edTreatmentName->setText(m_treatmentNames[row]);
    // The comments may end before the names do, and a treatment without one opens with an empty
    // field.
    ui->edTreatmentInfo->setText(row < m_treatmentComments.size() ? m_treatmentComments[row] : QString());
    ui->gbTreatmentedit->show();
    ui->edTreatmentName->setFocus();
}

void TfrmPreferences::btnSaveTreatmentClick()
{
    ui->gbTreatmentedit->hide();
    const int row = ui->lbTreatmentNames->currentRow();
    if (row < 0 || row >= m_treatmentNames.size())
        return;
    m_treatmentNames[row] = ui->edTreatmentName->text();
    // The comments are padded until the row exists. With 4 names, 2 comments and row 3, two empty
    // comments are added and the edited one becomes the fourth.
    while (m_treatmentComments.size() <= row)
        m_treatmentComments.append(QString());
    m_treatmentComments[row] = ui->edTreatmentInfo->text();
    BuildTreatmentRegister(ui->cbTreatmentTypes->currentIndex());
    // Reading the names again empties the list widget and loses its current row. The row is set
    // again so that a following edit or delete meets the same treatment.
    cbTreatmentTypesChange();
    ui->lbTreatmentNames->setCurrentRow(row);
}

void TfrmPreferences::btnAddTreatmentClick()
{
    m_treatmentNames.append(foundationtexts::Nieuwe + QLatin1Char(' ') + ui->cbTreatmentTypes->currentText());
    // The new name needs a comment of its own at the same position, so gaps left by earlier names
    // are filled as well.
    while (m_treatmentComments.size() < m_treatmentNames.size())
        m_treatmentComments.append(QString());
    BuildTreatmentRegister(ui->cbTreatmentTypes->currentIndex());
    cbTreatmentTypesChange();
    // The new name was appended, so the last line is made current, and editTreatment() takes its
    // row from there. The entry is already in the register by now, so cancelling the edit keeps it
    // under its provisional name.
    ui->lbTreatmentNames->setCurrentRow(ui->lbTreatmentNames->count() - 1);
    editTreatment();
}

void TfrmPreferences::btnDeleteTreatmentClick()
{
    // An open edit is stored before anything is removed. Saving also makes the edited row current
    // again, and the deletion below depends on that row.
    if (ui->gbTreatmentedit->isVisible())
        btnSaveTreatmentClick();
    TPreferences &p = m_windowServices.preferences();
    const int row = ui->lbTreatmentNames->currentRow();
    if (row < 0 || row >= m_treatmentNames.size())
        return;
    m_treatmentNames.removeAt(row);
    // A row beyond the end of the comments has none to remove. Where there is one it must go with
    // its name, otherwise the later comments would move to the wrong treatments.
    if (row < m_treatmentComments.size())
        m_treatmentComments.removeAt(row);
    // An emptied type keeps one empty entry, so the deleted name does not come back.
    if (m_treatmentNames.isEmpty()) {
        p.SetTreatmentRegister(RegisterWithTreatmentEntry(p.TreatmentRegister(), ui->cbTreatmentTypes->currentIndex(),
                                                          {QString()}, {QString()}));
    } else {
        BuildTreatmentRegister(ui->cbTreatmentTypes->currentIndex());
    }
    cbTreatmentTypesChange();
}

// Writes the register that the preferences hold to its file. An answer other than Yes leaves the
// file untouched, and a failed write is reported.
void TfrmPreferences::btnSaveTreatmentRegisterClick()
{
    const QString fileName = m_windowServices.preferences().TreatmentsRegisterFileName();
    if (m_windowServices.messages().question(SaveTreatmentRegisterQuestion(fileName), true) !=
        UserMessages::Answer::Yes)
        return;
    if (const Outcome saved = SaveTreatmentRegister(fileName, m_windowServices.preferences().TreatmentRegister());
        !saved)
        m_windowServices.messages().error(saved.error());
}

// ---- Diagnostics --------------------------------------------------------------------------------

void TfrmPreferences::btnListPathsClick()
{
    const QList<QPair<QString, QString>> folders = DiagnosticFolders();
    // The row count has to be set first, as setItem() does not create rows. The table owns its
    // items and deletes the old ones when the list is filled again.
    ui->vlPathDiagnostics->setRowCount(int(folders.size()));
    for (int row = 0; row < folders.size(); ++row) {
        ui->vlPathDiagnostics->setItem(row, 0, new QTableWidgetItem(folders[row].first));
        ui->vlPathDiagnostics->setItem(row, 1, new QTableWidgetItem(folders[row].second));
    }
    ui->vlPathDiagnostics->show();
    ui->btnTestStorage->setEnabled(true);
}

void TfrmPreferences::btnTestStorageClick()
{
    const int row = ui->vlPathDiagnostics->currentRow();
    // A double-click on the table leads here as well as the button. Both need a visible table with
    // a current row, otherwise the user is asked to select a path.
    if (ui->vlPathDiagnostics->isHidden() || ui->vlPathDiagnostics->rowCount() == 0 || row < 0) {
        m_windowServices.messages().information(windowtexts::SelecteerPath);
        return;
    }
    // Column 1 holds the second half of the pair from DiagnosticFolders(), which is the folder to
    // be tested.
    m_windowServices.messages().information(TestStorageFolder(ui->vlPathDiagnostics->item(row, 1)->text()));
}

// ---- Proxy --------------------------------------------------------------------------------------

void TfrmPreferences::showProxy(bool defaults)
{
    // The user's own settings are shown when there are any, unless the defaults are asked for. The
    // pointer only borrows settings owned elsewhere and is not kept.
    const TProxyParams *shown = !defaults && UserProxyParams() ? UserProxyParams() : &DefaultProxyParams();
    ui->edProxyServer->setText(shown->ProxyServer());
    ui->edProxyPort->setText(QString::number(shown->ProxyPort()));
    ui->edProxyUserName->setText(shown->ProxyUserName());
    ui->edProxyPassword->setText(shown->ProxyPassWord());
    ui->lblCurrentProxysetting->setText(shown->GetSettings());
}

void TfrmPreferences::btnSaveUserProxySettingsClick()
{
    // A client given with the window's services goes before the general one, and the settings are
    // applied to whichever is used here.
    HttpClient &http = m_services.http ? *m_services.http : vendrelHttp();
    const QString server = ui->edProxyServer->text();
    const QString port = ui->edProxyPort->text();
    const QString user = ui->edProxyUserName->text();
    const QString password = ui->edProxyPassword->text();
    if (ProxyFieldsAreDefaults(server, port, user, password)) {
        if (m_windowServices.messages().question(DeleteProxyQuestion(*UserProxyParams()), true) !=
            UserMessages::Answer::Yes)
            return;
        // The own settings are dropped from memory and from disk together, and the client is given
        // the defaults at once, so no restart is needed.
        SetUserProxyParams(nullptr);
        QFile::remove(UserProxySettingsFileName());
        DefaultProxyParams().SetIdHttpParameters(http);
        ui->lblCurrentProxysetting->setText(DefaultProxyParams().GetSettings());
        return;
    }
    // The fields are checked as a whole. If they do not form valid settings the reason is shown,
    // and both the file and the client stay as they were.
    Result<TProxyParams> fields = ProxyFromFields(server, port, user, password);
    if (!fields) {
        m_windowServices.messages().error(fields.error());
        return;
    }
    auto params = std::make_unique<TProxyParams>(fields.take());
    // A failed save is reported but does not stop the rest: the settings still apply to the client
    // and are kept in memory.
    if (const Outcome saved = params->SaveToFile(UserProxySettingsFileName()); !saved)
        m_windowServices.messages().error(saved.error());
    params->SetIdHttpParameters(http);
    ui->lblCurrentProxysetting->setText(params->GetSettings());
    // Ownership is given away last, because after the move `params` is empty and could no longer
    // be applied or shown.
    SetUserProxyParams(std::move(params));
}

// ---- The user of the web service ---------------------------------------------------------------

void TfrmPreferences::showUser()
{
    const ShellState &state = shellState();
    // A user number of 0 or less is shown as an empty field, not as a number.
    ui->edUserNumber->setText(state.userNumber > 0 ? QString::number(state.userNumber) : QString());
    ui->edUserName->setText(state.userName);
}

void TfrmPreferences::btnSaveUserClick()
{
    // Both the check of the entries and the saving return early on failure. The fields are then
    // not refilled, so the user can correct what was typed.
    const Result<UserIdentity> entered = UserIdentityFromEntries(ui->edUserNumber->text(), ui->edUserName->text());
    if (!entered) {
        m_windowServices.messages().error(entered.error());
        return;
    }
    if (const Outcome saved = SaveUserIdentity(UserIdentityFileName(), *entered); !saved) {
        m_windowServices.messages().error(saved.error());
        return;
    }
    // The fields are filled again from the shell state, and only after a successful save is the
    // program told through its optional callback.
    showUser();
    if (m_services.userChanged)
        m_services.userChanged();
}

}  // namespace havrion
