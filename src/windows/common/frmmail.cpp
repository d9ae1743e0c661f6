#include "windows/common/frmmail.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QListWidget>

#include "foundation/foundationtexts.h"
#include "foundation/notices.h"
#include "foundation/shopmode.h"
#include "foundation/usermessages.h"
#include "ui_frmmail.h"
#include "widgets/imagelist.h"

namespace havrion {

namespace {

void fillChecked(QListWidget *list, const QStringList &items, const QList<int> &checked)
{
    list->clear();
    for (int i = 0; i < items.size(); ++i) {
        auto *item = new QListWidgetItem(items[i], list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(checked.contains(i) ? Qt::Checked : Qt::Unchecked);
    }
}

QList<int> checkedRows(const QListWidget *list)
{
    QList<int> rows;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            rows << i;
    return rows;
}

}  // namespace

TfrmMail::TfrmMail(const WindowServices &services, QWidget *parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::TfrmMail>()), m_services(services)
{
    ui->setupUi(this);
    setWindowIcon(TImageList::icon(47));
    ui->pages->setTabVisible(ui->pages->indexOf(ui->tsFeedMail), false);

    connect(ui->btnExecute, &QPushButton::clicked, this, &TfrmMail::btnExecuteClick);
    connect(ui->btnNullStill, &QPushButton::clicked, this, &TfrmMail::btnNullStillClick);
    connect(ui->btnClose, &QPushButton::clicked, this, &TfrmMail::btnCloseClick);
}

TfrmMail::~TfrmMail() = default;

void TfrmMail::toControls()
{
    const MailChoices &c = m_composer.choices;
    setWindowTitle(m_composer.caption.isEmpty() ? foundationtexts::Email : m_composer.caption);
    fillChecked(ui->OvcCheckStableReports, m_composer.stableReportItems, c.stableReports);
    fillChecked(ui->OvcCheckSelectHorses, m_composer.horseNames, c.horses);
    fillChecked(ui->OvcCheckUtskrift, m_composer.horseReportItems, c.horseReports);
    ui->cbIncludeStableObjectFile->setChecked(c.includeStableObjectFile);
    ui->cbIncludeHorseObjectFile->setChecked(c.includeHorseObjectFile);
    ui->cbIncludeTodaysRations->setChecked(c.includeTodaysRations);
    ui->cbStableowner->setChecked(c.stableOwner);
    ui->cbHorseowner->setChecked(c.horseOwner);
}

void TfrmMail::fromControls()
{
    MailChoices &c = m_composer.choices;
    c.stableReports = checkedRows(ui->OvcCheckStableReports);
    c.horses = checkedRows(ui->OvcCheckSelectHorses);
    c.horseReports = checkedRows(ui->OvcCheckUtskrift);
    c.includeStableObjectFile = ui->cbIncludeStableObjectFile->isChecked();
    c.includeHorseObjectFile = ui->cbIncludeHorseObjectFile->isChecked();
    c.includeTodaysRations = ui->cbIncludeTodaysRations->isVisibleTo(this) && ui->cbIncludeTodaysRations->isChecked();
    c.stableOwner = ui->cbStableowner->isChecked();
    c.horseOwner = ui->cbHorseowner->isChecked();
}

void TfrmMail::Horsemail(THest *Hest, const QString &AttachFile)
{
    setShopMode(ShopMode());
    show();
    m_composer.Horsemail(Hest, AttachFile);
    ui->pages->setCurrentWidget(ui->tsHorseMail);
    toControls();
}

void TfrmMail::Stablemail(TStall *Stall, const QString &AttachFile)
{
    setShopMode(ShopMode());
    show();
    m_composer.Stablemail(Stall, AttachFile);
    ui->pages->setCurrentWidget(ui->tsHorseMail);
    toControls();
}

void TfrmMail::setShopMode(bool shop) { ui->cbIncludeTodaysRations->setVisible(!shop); }

void TfrmMail::btnExecuteClick()
{
    fromControls();
    const ComposedMail mail = m_composer.Compose();
    for (const QString &problem : mail.problems)
        m_services.messages().error(problem);
    Tell(m_services.messages(), m_composer.HandOver(mail).notices);
}

void TfrmMail::btnNullStillClick()
{
    m_composer.btnNullStillClick();
    for (QListWidget *list : {ui->OvcCheckStableReports, ui->OvcCheckSelectHorses, ui->OvcCheckUtskrift})
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(Qt::Unchecked);
    for (QCheckBox *box :
         {ui->cbIncludeStableObjectFile, ui->cbIncludeHorseObjectFile, ui->cbStableowner, ui->cbHorseowner})
        box->setChecked(false);
}

void TfrmMail::btnCloseClick()
{
    btnNullStillClick();
    close();
}

void TfrmMail::closeEvent(QCloseEvent *event)
{
    m_composer.LAttachMentListe.clear();
    QWidget::closeEvent(event);
}

}  // namespace havrion
