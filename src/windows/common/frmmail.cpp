#include "windows/common/frmmail.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundation/shopmode.h"
#include "widgets/imagelist.h"

namespace havrion {

namespace {

template <typename W>
W *named(W *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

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

TfrmMail::TfrmMail(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmMail"));
    setWindowTitle(MailTexts::Caption);
    setWindowIcon(TImageList::icon(47));

    pages = named(new QTabWidget(this), "pages");
    tsHorseMail = named(new QWidget, "tsHorseMail");
    tsFeedMail = named(new QWidget, "tsFeedMail");
    pages->addTab(tsHorseMail, MailTexts::HorseMailPage);
    pages->addTab(tsFeedMail, QString());
    pages->setTabVisible(1, false);

    grbStallInfo = named(new QGroupBox(MailTexts::StallInfo), "grbStallInfo");
    lblStable_Reports = named(new QLabel(MailTexts::StableReports), "lblStable_Reports");
    OvcCheckStableReports = named(new QListWidget, "OvcCheckStableReports");
    cbIncludeStableObjectFile = named(new QCheckBox(MailTexts::IncludeStableObjectFile), "cbIncludeStableObjectFile");
    auto *stable = new QVBoxLayout(grbStallInfo);
    stable->addWidget(lblStable_Reports);
    stable->addWidget(OvcCheckStableReports);
    stable->addWidget(cbIncludeStableObjectFile);

    grbHorseInfo = named(new QGroupBox(MailTexts::HorseInfo), "grbHorseInfo");
    lblSelectHorses = named(new QLabel(MailTexts::SelectHorses), "lblSelectHorses");
    OvcCheckSelectHorses = named(new QListWidget, "OvcCheckSelectHorses");
    lblHorse_Reports = named(new QLabel(MailTexts::HorseReports), "lblHorse_Reports");
    OvcCheckUtskrift = named(new QListWidget, "OvcCheckUtskrift");
    cbIncludeHorseObjectFile = named(new QCheckBox(MailTexts::IncludeHorseObjectFile), "cbIncludeHorseObjectFile");
    cbIncludeTodaysRations = named(new QCheckBox(MailTexts::IncludeTodaysRations), "cbIncludeTodaysRations");
    auto *horse = new QGridLayout(grbHorseInfo);
    horse->addWidget(lblSelectHorses, 0, 0);
    horse->addWidget(OvcCheckSelectHorses, 1, 0);
    horse->addWidget(lblHorse_Reports, 0, 1);
    horse->addWidget(OvcCheckUtskrift, 1, 1);
    horse->addWidget(cbIncludeHorseObjectFile, 2, 0, 1, 2);
    horse->addWidget(cbIncludeTodaysRations, 3, 0, 1, 2);

    gbIncludeRecipients = named(new QGroupBox(MailTexts::IncludeRecipients), "gbIncludeRecipients");
    cbStableowner = named(new QCheckBox(MailTexts::Stableowner), "cbStableowner");
    cbHorseowner = named(new QCheckBox(MailTexts::Horseowner), "cbHorseowner");
    auto *recipients = new QHBoxLayout(gbIncludeRecipients);
    recipients->addWidget(cbStableowner);
    recipients->addWidget(cbHorseowner);

    auto *page = new QVBoxLayout(tsHorseMail);
    page->addWidget(grbStallInfo);
    page->addWidget(grbHorseInfo, 1);
    page->addWidget(gbIncludeRecipients);

    btnExecute = named(new QPushButton(MailTexts::Execute), "btnExecute");
    btnNullStill = named(new QPushButton(MailTexts::NullStill), "btnNullStill");
    btnClose = named(new QPushButton(MailTexts::Close), "btnClose");
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnExecute);
    buttons->addWidget(btnNullStill);
    buttons->addWidget(btnClose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages, 1);
    layout->addLayout(buttons);

    connect(btnExecute, &QPushButton::clicked, this, &TfrmMail::btnExecuteClick);
    connect(btnNullStill, &QPushButton::clicked, this, &TfrmMail::btnNullStillClick);
    connect(btnClose, &QPushButton::clicked, this, &TfrmMail::btnCloseClick);
    resize(560, 620);
}

void TfrmMail::toControls()
{
    const MailChoices &c = m_composer.choices;
    setWindowTitle(m_composer.caption.isEmpty() ? MailTexts::Caption : m_composer.caption);
    fillChecked(OvcCheckStableReports, m_composer.stableReportItems, c.stableReports);
    fillChecked(OvcCheckSelectHorses, m_composer.horseNames, c.horses);
    fillChecked(OvcCheckUtskrift, m_composer.horseReportItems, c.horseReports);
    cbIncludeStableObjectFile->setChecked(c.includeStableObjectFile);
    cbIncludeHorseObjectFile->setChecked(c.includeHorseObjectFile);
    cbIncludeTodaysRations->setChecked(c.includeTodaysRations);
    cbStableowner->setChecked(c.stableOwner);
    cbHorseowner->setChecked(c.horseOwner);
}

void TfrmMail::fromControls()
{
    MailChoices &c = m_composer.choices;
    c.stableReports = checkedRows(OvcCheckStableReports);
    c.horses = checkedRows(OvcCheckSelectHorses);
    c.horseReports = checkedRows(OvcCheckUtskrift);
    c.includeStableObjectFile = cbIncludeStableObjectFile->isChecked();
    c.includeHorseObjectFile = cbIncludeHorseObjectFile->isChecked();
    c.includeTodaysRations = cbIncludeTodaysRations->isVisibleTo(this) && cbIncludeTodaysRations->isChecked();
    c.stableOwner = cbStableowner->isChecked();
    c.horseOwner = cbHorseowner->isChecked();
}

void TfrmMail::Horsemail(THest *Hest, const QString &AttachFile)
{
    setShopMode(ShopMode());
    show();
    m_composer.Horsemail(Hest, AttachFile);
    pages->setCurrentWidget(tsHorseMail);
    toControls();
}

void TfrmMail::Stablemail(TStall *Stall, const QString &AttachFile)
{
    setShopMode(ShopMode());
    show();
    m_composer.Stablemail(Stall, AttachFile);
    pages->setCurrentWidget(tsHorseMail);
    toControls();
}

void TfrmMail::setShopMode(bool shop) { cbIncludeTodaysRations->setVisible(!shop); }

void TfrmMail::btnExecuteClick()
{
    fromControls();
    m_composer.btnExecuteClick();
}

void TfrmMail::btnNullStillClick()
{
    m_composer.btnNullStillClick();
    for (QListWidget *list : {OvcCheckStableReports, OvcCheckSelectHorses, OvcCheckUtskrift})
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(Qt::Unchecked);
    for (QCheckBox *box : {cbIncludeStableObjectFile, cbIncludeHorseObjectFile, cbStableowner, cbHorseowner})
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
