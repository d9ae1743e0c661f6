#include "windows/horse/horsetreatmentspage.h"

#include <QCalendarWidget>
#include <QPrinter>
#include <QStyle>
#include <QTextBrowser>

#include "foundation/clock.h"
#include "foundation/preferences.h"
#include "foundation/shopmode.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "horses/horsepagehints.h"
#include "horses/horsetexts.h"
#include "horses/stallinforules.h"
#include "horses/treatmentreport.h"
#include "ui_horsetreatmentspage.h"
#include "widgets/controlreason.h"
#include "widgets/datefields.h"
#include "widgets/imagelist.h"
#include "windows/common/directprint.h"
#include "windows/common/info_child.h"
#include "windows/common/reportnotwritten.h"
#include "windows/common/reportview.h"
#include "windows/common/windowtexts.h"
#include "windows/horse/horsestoreprompts.h"

namespace havrion {

namespace {

constexpr int TreatmentRole = Qt::UserRole;
constexpr int TypeRole = Qt::UserRole + 1;

QDate today() { return clock().today(); }

// The type whose tree image the number is, or -1.
int typeOfImage(int image)
{
    for (int i = 0; i <= int(TTreatmentType::Own); ++i)
        if (TreatmentTypeImage(i) == image)
            return i;
    return -1;
}

void setDate(QDateEdit *edit, const QDate &date)
{
    const QSignalBlocker quiet(edit);
    edit->setDate(date);
}

}  // namespace

HorseTreatmentsPage::HorseTreatmentsPage(std::unique_ptr<HorseTreatmentsSource> source, const WindowServices &services,
                                         QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::HorseTreatmentsPage>()), m_source(std::move(source)),
      m_services(services)
{
    ui->setupUi(this);
    ShowDatesInUserFormat(this);
    m_session = std::make_unique<TreatmentEditSession>(*m_source->treatmentList());
    for (int i = 0; i <= int(TTreatmentType::Own); ++i)
        ui->cbTreatmenttype->addItem(TreatmentTypeName(i));
    ui->shOKToStart->setFixedSize(18, 18);
    ui->shOKToStart->setStyleSheet(QStringLiteral("background-color: red; border-radius: 9px;"));
    ui->dtpPlannedDate->setMaximumDate(QDate(9999, 12, 31));
    ui->dtpDoneDate->setMaximumDate(QDate(9999, 12, 31));
    ui->dtpOKToStartDate->setMaximumDate(QDate(9999, 12, 31));
    ui->wbTreatment->setButtonsShown(false);  // the output group below does it
    ui->grbTreatment->hide();
    ui->Panel1->hide();
    ui->grbIOButtons->hide();
    setDoneButtonImage(DoneButtonFirstImage);
    // Two buttons say what they do by their picture and hint only.
    ui->btnEditTreatments->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    ui->btnResetTreatment->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    setEditRegister({});

    connect(ui->tvTreatments, &QTreeWidget::itemClicked, this, [this] { ControlTsTreatmentButtons(); });
    connect(ui->tvTreatments, &QTreeWidget::currentItemChanged, this, [this] { ControlTsTreatmentButtons(); });
    connect(ui->tvTreatments, &QTreeWidget::itemDoubleClicked, this,
            [this] { tvTreatmentsDblClick(ui->tvTreatments); });
    connect(ui->btnNewTreatment, &QPushButton::clicked, this, &HorseTreatmentsPage::btnNewTreatmentClick);
    connect(ui->cbTreatmenttype, &QComboBox::currentIndexChanged, this, &HorseTreatmentsPage::cbTreatmenttypeChange);
    connect(ui->cbTreatmentName, &QComboBox::currentIndexChanged, this, &HorseTreatmentsPage::cbTreatmentNameChange);
    connect(ui->btnUsertreatmentName, &QPushButton::clicked, this, &HorseTreatmentsPage::btnUsertreatmentNameClick);
    connect(ui->btnControlsToTreatment, &QPushButton::clicked, this, &HorseTreatmentsPage::btnControlsToTreatmentClick);
    connect(ui->btnCancelTreatment, &QPushButton::clicked, this, &HorseTreatmentsPage::btnCancelTreatmentClick);
    connect(ui->btnDeleteTreatment, &QPushButton::clicked, this, &HorseTreatmentsPage::btnDeleteTreatmentClick);
    connect(ui->btnGenerateTree, &QPushButton::clicked, this, &HorseTreatmentsPage::btnGenerateTreeClick);
    connect(ui->btnShowHTML, &QPushButton::clicked, this, [this] { showReport(true); });
    connect(ui->btnReport, &QPushButton::clicked, this, [this] { showReport(false); });
    connect(ui->btnDeleteWbTreatment, &QPushButton::clicked, this, &HorseTreatmentsPage::btnDeleteWbTreatmentClick);
    connect(ui->btnPlanneddate, &QPushButton::clicked, this, &HorseTreatmentsPage::btnPlanneddateClick);
    connect(ui->dtpPlannedDate, &QDateEdit::editingFinished, this, &HorseTreatmentsPage::dtpPlannedDateCloseUp);
    connect(ui->dtpPlannedDate->calendarWidget(), &QCalendarWidget::clicked, this,
            &HorseTreatmentsPage::dtpPlannedDateCloseUp);
    connect(ui->btnDoneDate, &QPushButton::clicked, this, &HorseTreatmentsPage::btnDoneDateClick);
    connect(ui->dtpDoneDate, &QDateEdit::editingFinished, this, &HorseTreatmentsPage::dtpDoneDateCloseUp);
    connect(ui->dtpDoneDate->calendarWidget(), &QCalendarWidget::clicked, this,
            &HorseTreatmentsPage::dtpDoneDateCloseUp);
    connect(ui->btnOKToStartDate, &QPushButton::clicked, this, &HorseTreatmentsPage::btnOKToStartDateClick);
    connect(ui->dtpOKToStartDate, &QDateEdit::dateChanged, this, &HorseTreatmentsPage::dtpOKToStartDateChange);
    connect(ui->btnResetTreatment, &QPushButton::clicked, this, &HorseTreatmentsPage::btnResetTreatmentClick);
    connect(ui->lblTreatmentURL, &TClickLabel::clicked, this, &HorseTreatmentsPage::lblTreatmentURLClick);
    // A shop follows no link for a customer: the treatment's web search or web address is not
    // offered.
    ui->lblTreatmentURL->setVisible(!ShopMode());
    connect(ui->btnSymbolHelp, &QPushButton::clicked, this, [this] {
        VisHelpScreenURL(m_services, QStringLiteral("Help-Symbool"),
                         m_services.preferencesOrDefaults().JoomlaTreatmentInfo());
    });
    connect(ui->btnEditTreatments, &QPushButton::clicked, this, [this] {
        if (m_editRegister)
            m_editRegister();
    });
    connectOutputs();
    ControlTsTreatmentButtons();
}

HorseTreatmentsPage::~HorseTreatmentsPage()
{
    // An edit still open when the window goes leaves the list as it was.
    if (alive() && editorOpen())
        m_session->cancel();
}

void HorseTreatmentsPage::setEditRegister(std::function<void()> editRegister)
{
    m_editRegister = std::move(editRegister);
    EnableOrSayWhy(ui->btnEditTreatments, m_editRegister ? QString() : windowtexts::NietBeschikbaar);
    // A shop keeps the treatment register out of its preferences: no way leads there.
    ui->btnEditTreatments->setVisible(!ShopMode());
}

TTreatmentList *HorseTreatmentsPage::list() const { return alive() ? m_source->treatmentList() : nullptr; }

bool HorseTreatmentsPage::editorOpen() const { return !ui->grbTreatment->isHidden(); }

TTreatmentObj *HorseTreatmentsPage::treatmentOf(const QTreeWidgetItem *item) const
{
    if (!item || !list())
        return nullptr;
    auto *treatment = reinterpret_cast<TTreatmentObj *>(item->data(0, TreatmentRole).value<quintptr>());
    // A node never outlives its treatment's place in the list.
    return treatment && list()->Liste().contains(treatment) ? treatment : nullptr;
}

int HorseTreatmentsPage::typeOf(const QTreeWidgetItem *item) const
{
    return item && item->data(0, TypeRole).isValid() ? item->data(0, TypeRole).toInt() : -1;
}

void HorseTreatmentsPage::ControlTsTreatmentButtons()
{
    const bool any = list() && list()->count() > 0;
    const bool open = editorOpen();
    ui->btnReport->setEnabled(any);
    ui->btnDeleteTreatment->setEnabled(any && treatmentOf(ui->tvTreatments->currentItem()));
    EnableOrSayWhy(ui->btnGenerateTree, GenerateTreeHint(open, list() ? list()->count() : 0));
    ui->btnNewTreatment->setEnabled(!open);
}

void HorseTreatmentsPage::buildTree(bool groupedByType)
{
    if (!list())
        return;
    const TreatmentNode root = Generate_tvTreatments(*list(), groupedByType);
    ui->tvTreatments->clear();
    std::function<void(const TreatmentNode &, QTreeWidgetItem *)> add = [&](const TreatmentNode &node,
                                                                            QTreeWidgetItem *item) {
        item->setText(0, node.text);
        if (node.image >= 0)
            item->setIcon(0, TImageList::icon(node.image));
        if (node.treatment)
            item->setData(0, TreatmentRole, QVariant::fromValue(quintptr(node.treatment)));
        else if (const int type = typeOfImage(node.image); type >= 0)
            item->setData(0, TypeRole, type);
        for (const TreatmentNode &child : node.children)
            add(child, new QTreeWidgetItem(item));
    };
    auto *top = new QTreeWidgetItem(ui->tvTreatments);
    add(root, top);
    top->setText(0, m_source->horseName());
    ui->tvTreatments->expandAll();
}

void HorseTreatmentsPage::btnGenerateTreeClick()
{
    buildTree(TreeGroupedByType(ShowTreatmentDateMode));
    ShowTreatmentDateMode = !ShowTreatmentDateMode;
    ControlTsTreatmentButtons();
}

void HorseTreatmentsPage::selectNodesWithText(const QString &text)
{
    for (QTreeWidgetItemIterator it(ui->tvTreatments); *it; ++it)
        if ((*it)->text(0) == text)
            ui->tvTreatments->setCurrentItem(*it);
    ControlTsTreatmentButtons();
}

void HorseTreatmentsPage::tvTreatmentsDblClick(QObject *sender)
{
    QTreeWidgetItem *item = ui->tvTreatments->currentItem();
    const bool fromNew = sender == ui->btnNewTreatment;
    if (!fromNew && sender) {
        if (ui->tvTreatments->topLevelItemCount() == 0 || !item || !item->parent())
            return;
        if (editorOpen() && typeOf(item) >= 0) {
            m_services.messages().information(windowtexts::ReedsGedefinieerd);
            ui->cbTreatmenttype->setFocus();
            return;
        }
    }
    setDoneButtonImage(DoneButtonFirstImage);
    if (fromNew) {
        ui->btnNewTreatment->setEnabled(false);
    } else if (sender) {
        if (TTreatmentObj *treatment = treatmentOf(item)) {
            m_session->beginExisting(treatment);
            m_dateModeNew = false;
        } else if (const int type = typeOf(item); type >= 0) {
            m_session->beginNew(TTreatmentType(type));
            m_dateModeNew = true;
        } else {
            return;
        }
    } else {
        m_session->beginSelected();
        m_dateModeNew = m_session->isNew();
    }
    if (TTreatmentObj *treatment = m_session->treatment())
        showEditor(*treatment);
}

void HorseTreatmentsPage::btnNewTreatmentClick()
{
    if (ui->tvTreatments->topLevelItemCount() == 0)
        btnGenerateTreeClick();
    m_session->beginNew(TTreatmentType::Vet);
    m_dateModeNew = true;
    tvTreatmentsDblClick(ui->btnNewTreatment);
}

void HorseTreatmentsPage::showEditor(TTreatmentObj &treatment)
{
    ShowTreatmentDateControls();
    ui->grbTreatment->setTitle(TreatmentEditorCaption(treatment.Nodetekst()));
    setDate(ui->dtpPlannedDate, treatment.PlannedDate());
    setDoneDate(treatment.DoneDate());
    setDate(ui->dtpOKToStartDate, treatment.OKToStartDate());
    {
        const QSignalBlocker quiet(ui->cbTreatmenttype);
        ui->cbTreatmenttype->setCurrentIndex(int(treatment.TreatmentType()));
    }
    fillNames(int(treatment.TreatmentType()));
    {
        const QSignalBlocker quiet(ui->cbTreatmentName);
        const int at = m_names.indexOf(treatment.TreatmentName());
        ui->cbTreatmentName->setCurrentIndex(at >= 0 ? at : (m_names.isEmpty() ? -1 : 0));
    }
    TreatmentURLLabel();
    ui->meNotes->setPlainText(treatment.Notes());
    ui->nfCost->setValue(treatment.Cost());
    ui->grbTreatment->show();
    ControlTsTreatmentButtons();
}

void HorseTreatmentsPage::setDoneButtonImage(int image)
{
    ui->btnDoneDate->setIcon(image >= 0 ? TImageList::icon(image) : QIcon());
}

void HorseTreatmentsPage::ShowTreatmentDateControls()
{
    const TTreatmentObj *treatment = m_session->treatment();
    if (!treatment)
        return;
    const TreatmentDateMode mode = DateModeOf(*treatment, m_dateModeNew);
    ui->grbDates->setTitle(TreatmentDatesCaption(*treatment, mode));
    const bool isNew = mode == TreatmentDateMode::New;
    const bool planned = mode == TreatmentDateMode::Planned;
    const bool done = mode == TreatmentDateMode::Done;
    const bool okPicker = done && ShowOKToStartPicker(*list(), today());
    ui->btnPlanneddate->setVisible(isNew);
    ui->lblPlannedDate->setVisible(false);
    ui->dtpPlannedDate->setVisible(false);
    ui->btnDoneDate->setVisible(isNew || planned);
    ui->lblDoneDate->setVisible(false);
    ui->dtpDoneDate->setVisible(false);
    ui->btnOKToStartDate->setVisible(done && !okPicker);
    ui->lblOKToStartDate->setVisible(okPicker);
    ui->dtpOKToStartDate->setVisible(okPicker);
    ui->shOKToStart->setVisible(okPicker);
    if (planned)
        setDoneButtonImage(DoneButtonImage(*treatment));
}

void HorseTreatmentsPage::fillNames(int type)
{
    m_names.clear();
    m_comments.clear();
    if (m_services.hasPreferences())
        m_services.preferences().GetTreatmentNames(type, m_names, m_comments);
    const QSignalBlocker quiet(ui->cbTreatmentName);
    ui->cbTreatmentName->clear();
    ui->cbTreatmentName->addItems(m_names);
    ui->cbTreatmentName->setCurrentIndex(m_names.isEmpty() ? -1 : 0);
}

void HorseTreatmentsPage::cbTreatmenttypeChange()
{
    fillNames(qMax(0, ui->cbTreatmenttype->currentIndex()));
    TreatmentURLLabel();
}

void HorseTreatmentsPage::cbTreatmentNameChange()
{
    ui->grbTreatment->setTitle(
        TreatmentEditorCaption(qMax(0, ui->cbTreatmenttype->currentIndex()), ui->cbTreatmentName->currentText()));
    TreatmentURLLabel();
}

QString HorseTreatmentsPage::chosenComment() const
{
    const int at = ui->cbTreatmentName->currentIndex();
    return at >= 0 && at < m_comments.size() ? m_comments.at(at) : QString();
}

void HorseTreatmentsPage::TreatmentURLLabel()
{
    const QString name = ui->cbTreatmentName->currentText();
    ui->lblTreatmentURL->setText(TreatmentLinkCaption(name));
    ui->lblTreatmentURL->setToolTip(TreatmentLinkHint(name, chosenComment()));
}

void HorseTreatmentsPage::btnUsertreatmentNameClick()
{
    if (!m_services.hasPreferences())
        return;
    const int type = qMax(0, ui->cbTreatmenttype->currentIndex());
    QString name;
    if (!m_services.messages().inputText(OwnTreatmentNameCaption(type), horsetexts::Eigenaar, name) ||
        !AddOwnTreatmentName(m_services.preferences(), type, name))
        return;
    m_names.clear();
    m_comments.clear();
    m_services.preferences().GetTreatmentNames(type, m_names, m_comments);
    const QSignalBlocker quiet(ui->cbTreatmentName);
    ui->cbTreatmentName->clear();
    ui->cbTreatmentName->addItems(m_names);
    ui->cbTreatmentName->setCurrentIndex(ui->cbTreatmentName->count() - 1);
    TreatmentURLLabel();
}

void HorseTreatmentsPage::btnControlsToTreatmentClick()
{
    if (ui->cbTreatmenttype->currentIndex() < 0) {
        m_services.messages().warning(windowtexts::TypeNotSelected);
        return;
    }
    ui->grbTreatment->hide();
    ui->btnNewTreatment->setEnabled(true);
    if (m_session->treatment()) {
        TreatmentEditValues values;
        values.type = TTreatmentType(ui->cbTreatmenttype->currentIndex());
        values.name = ui->cbTreatmentName->currentText();
        values.planned = ui->dtpPlannedDate->date();
        values.done = ui->dtpDoneDate->date();
        values.okToStart = ui->dtpOKToStartDate->date();
        values.notes = ui->meNotes->toPlainText();
        values.cost = ui->nfCost->value();
        m_session->save(values);
        m_source->treatmentsEdited();
        m_dateModeNew = false;
        buildTree(true);
        emit startBanChanged();
    }
    ControlTsTreatmentButtons();
}

void HorseTreatmentsPage::btnCancelTreatmentClick()
{
    ui->grbTreatment->hide();
    ui->btnNewTreatment->setEnabled(true);
    m_session->cancel();
    m_dateModeNew = false;
    ControlTsTreatmentButtons();
}

void HorseTreatmentsPage::btnDeleteTreatmentClick()
{
    QTreeWidgetItem *item = ui->tvTreatments->currentItem();
    if (!item) {
        m_services.messages().information(NoTreatmentSelectedText());
        return;
    }
    const QString text = item->text(0);
    if (m_services.messages().question(DeleteTreatmentQuestion(text), false) != UserMessages::Answer::Yes)
        return;
    if (editorOpen())
        btnCancelTreatmentClick();
    TTreatmentObj *treatment = treatmentOf(item);
    if (!treatment) {
        m_services.messages().error(DeleteTreatmentError(text));
        ControlTsTreatmentButtons();
        return;
    }
    list()->DeleteTreatment(treatment);
    m_source->treatmentsEdited();
    // The grouping stays as the last rebuild left it.
    buildTree(ShowTreatmentDateMode);
    emit startBanChanged();
    ControlTsTreatmentButtons();
}

void HorseTreatmentsPage::showReport(bool oneTreatment)
{
    TTreatmentObj *treatment = m_session->treatment();
    if (oneTreatment && treatment) {
        // The report shows what the editor holds, saved or not.
        treatment->SetNotes(ui->meNotes->toPlainText());
        treatment->SetCost(ui->nfCost->value());
        treatment->SetTreatmentName(ui->cbTreatmentName->currentText());
    }
    if (!list())
        return;
    const Result<QString> written = WriteShownTreatmentPage(*list(), oneTreatment ? treatment : nullptr);
    ui->Panel1->show();
    ui->grbIOButtons->show();
    wbTreatmentShown = oneTreatment && treatment ? 1 : 0;
    if (TellIfReportNotWritten(m_services.messages(), written))
        ui->wbTreatment->showFile(written.value());
}

void HorseTreatmentsPage::btnDeleteWbTreatmentClick()
{
    ui->Panel1->hide();
    ui->grbIOButtons->hide();
}

void HorseTreatmentsPage::btnPlanneddateClick()
{
    ui->dtpPlannedDate->show();
    ui->lblPlannedDate->show();
    ui->btnPlanneddate->hide();
}

void HorseTreatmentsPage::dtpPlannedDateCloseUp()
{
    TTreatmentObj *treatment = m_session->treatment();
    if (!treatment || !editorOpen())
        return;
    treatment->SetPlannedDate(ui->dtpPlannedDate->date());
    setDoneButtonImage(DoneButtonImage(*treatment));
}

void HorseTreatmentsPage::btnDoneDateClick()
{
    setDoneDate(today());
    ui->dtpDoneDate->show();
    ui->lblDoneDate->show();
    ui->btnDoneDate->hide();
    if (const TTreatmentObj *treatment = m_session->treatment())
        setDate(ui->dtpOKToStartDate, treatment->OKToStartDate());
    ui->btnOKToStartDate->show();
    ui->lblOKToStartDate->hide();
    ui->dtpOKToStartDate->hide();
    ui->shOKToStart->hide();
    ui->dtpPlannedDate->hide();
    ui->lblPlannedDate->hide();
    ui->btnPlanneddate->hide();
}

void HorseTreatmentsPage::setDoneDate(const QDate &date)
{
    setDate(ui->dtpDoneDate, date);
    m_doneDateChecked = date;
}

void HorseTreatmentsPage::dtpDoneDateCloseUp()
{
    if (!editorOpen())
        return;
    // The picker ends its edit at Enter, again when it is left and when its calendar closes,
    // and a message box taking the focus ends it once more while the box is up: each date is
    // checked once, and a date the program put there (today, the treatment's own) is not.
    const QDate picked = ui->dtpDoneDate->date();
    if (picked == m_doneDateChecked)
        return;
    m_doneDateChecked = picked;
    const QDate t = today();
    if (CheckDoneDate(picked, t) == DoneDateVerdict::Ask &&
        m_services.messages().question(DoneDateQuestion(), false) != UserMessages::Answer::Yes)
        setDoneDate(t);
    if (CheckDoneDate(ui->dtpDoneDate->date(), t) == DoneDateVerdict::Refuse) {
        m_services.messages().warning(DoneDateRefusal(t));
        setDoneDate(t);
        ui->dtpDoneDate->setFocus();
    }
}

void HorseTreatmentsPage::btnOKToStartDateClick()
{
    ui->btnOKToStartDate->hide();
    ui->lblOKToStartDate->show();
    ui->dtpOKToStartDate->show();
    setDate(ui->dtpOKToStartDate, today());
    ui->shOKToStart->hide();
}

void HorseTreatmentsPage::dtpOKToStartDateChange()
{
    ui->shOKToStart->setVisible(today() < ui->dtpOKToStartDate->date());
}

void HorseTreatmentsPage::btnResetTreatmentClick()
{
    // The pickers take the dates of a treatment not yet done; the treatment takes them
    // when the editor is saved, and a cancel leaves it as it was.
    m_dateModeNew = true;
    setDoneDate(TTreatmentObj::InitialDonedate());
    setDate(ui->dtpPlannedDate, today());
    setDate(ui->dtpOKToStartDate, today());
    ui->shOKToStart->hide();
    ShowTreatmentDateControls();
}

void HorseTreatmentsPage::lblTreatmentURLClick()
{
    const QString name = ui->cbTreatmentName->currentText();
    VisHelpScreenURL(m_services, TreatmentWebCaption(name), TreatmentWebAddress(name, chosenComment()));
}

void HorseTreatmentsPage::connectOutputs()
{
    connect(ui->btnPrint_Treatment, &QPushButton::clicked, this, [this] {
        // The shown treatment page, on the default printer at once, without the print dialog.
        if (ui->wbTreatment->isVisible())
            PrintOnDefaultPrinter(*ui->wbTreatment->browser()->document(), m_services.messages());
    });
    connect(ui->btnClipCopy_Treatment, &QPushButton::clicked, this, [] { CopyTreatmentsToClipboard(); });
    connect(ui->btnStore_Treatment, &QPushButton::clicked, this, [this] {
        if (!alive())
            return;
        THorseStorePrompts prompts(m_services.messages(), this);
        const TreatmentOutput output = TreatmentStoreOutput(*m_source, wbTreatmentShown == 1);
        static_cast<void>(TellIfNotStored(StoreReportWithDescription(EncodeHtmlLetters(output.html),
                                                                     m_source->reportFileName(output.reportNo),
                                                                     m_source->horseFolder(), prompts),
                                          prompts));
    });
    connect(ui->btnEmail_Treatment, &QPushButton::clicked, this, [this] {
        if (!alive())
            return;
        if (const Result<QString> written = LagTreatmentMailFil(*m_source, wbTreatmentShown == 1);
            TellIfReportNotWritten(m_services.messages(), written))
            m_source->mail(written.value());
    });
    if (!m_source->canMail()) {
        // The mail window does not take this horse.
        ui->btnEmail_Treatment->setEnabled(false);
        ui->btnEmail_Treatment->setToolTip(windowtexts::NietBeschikbaar);
    }
}

}  // namespace havrion
