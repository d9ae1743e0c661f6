/*
 * Offers the user's feed lists in a combo box and the feeds of the chosen list below it, filtered
 * by the category set beforehand. A fresh showing drops the earlier choice, selects the first list
 * and loads its feeds. Accepting records the selected feed's name for the caller to read.
 */
#include "windows/feeds/frmselectusertemplate.h"

#include <QShowEvent>
#include <QSignalBlocker>

#include "feeds/forliste.h"
#include "feeds/templatechoice.h"
#include "foundation/usermessages.h"
#include "register/modelregister.h"
#include "ui_frmselectusertemplate.h"

namespace havrion {

TfrmSelectUserTemplate::TfrmSelectUserTemplate(const WindowServices &services, const ModelRegister *models,
                                               QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmSelectUserTemplate>()), m_services(services), m_models(models)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmSelectUserTemplate"));
    connect(ui->cbAndreLister, &QComboBox::activated, this, [this] { cbAndreListerChange(); });
    connect(ui->btnAccept, &QPushButton::clicked, this, [this] { btnAcceptClick(); });
    connect(ui->lbselectfeed, &QListWidget::itemDoubleClicked, this, [this] { btnAcceptClick(); });
    connect(ui->btnNoTemplateFeed, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmSelectUserTemplate::~TfrmSelectUserTemplate() = default;

void TfrmSelectUserTemplate::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimised window is restored;
    // starting over then would lose the user's choice.
    if (!event->spontaneous())
        FormShow();
}

void TfrmSelectUserTemplate::FormShow()
{
    m_selected.clear();
    {
        const QSignalBlocker quiet(ui->cbAndreLister);
        ui->cbAndreLister->clear();
        if (m_models)
            ui->cbAndreLister->addItems(m_models->Navneliste_AlleForlister());
        ui->cbAndreLister->setCurrentIndex(ui->cbAndreLister->count() > 0 ? 0 : -1);
    }
    // The activated signal reports user choices and not setCurrentIndex, so the feeds of the first
    // list are loaded by this call.
    cbAndreListerChange();
}

void TfrmSelectUserTemplate::cbAndreListerChange()
{
    ui->lbselectfeed->clear();
    // The cast gives nullptr for a missing node and for one of another class, so both end in the
    // message below.
    m_list =
        m_models ? qobject_cast<TForListe *>(m_models->LeverForlisteNode(ui->cbAndreLister->currentText())) : nullptr;
    if (m_list)
        ui->lbselectfeed->addItems(UserTemplateFeedNames(*m_list, m_fortype));
    else
        m_services.messages().information(FeedListNotFoundMessage());
}

void TfrmSelectUserTemplate::btnAcceptClick()
{
    const QListWidgetItem *item = ui->lbselectfeed->currentItem();
    // A current item may be unselected, and then it does not count: the window still closes with
    // OK, with an empty name.
    m_selected = item && item->isSelected() ? item->text() : QString();
    accept();
}

}  // namespace havrion
