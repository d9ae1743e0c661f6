#include "shell/frmbackupchoice.h"

#include "feeds/feedtexts.h"
#include "foundation/foundationtexts.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "register/registertexts.h"
#include "shell/shelltexts.h"
#include "ui_frmbackupchoice.h"
#include "widgets/radiogroup.h"
#include "widgets/windowplacement.h"

namespace havrion {

TfrmBackupChoice::TfrmBackupChoice(const WindowServices &services, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmBackupChoice>()), m_services(services)
{
    ui->setupUi(this);
    setWindowTitle(registertexts::BackupData);
    ui->rgBackupOptions->setTitle(shelltexts::BackupVanStalEnPaarden);
    ui->btnCancel->setText(feedtexts::Annuleer);
    connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    Oversett();
}

TfrmBackupChoice::~TfrmBackupChoice() = default;

bool TfrmBackupChoice::userFolderChosen() const { return ui->rgBackupOptions->itemIndex() == 1; }

void TfrmBackupChoice::setUserFolderChosen(bool chosen) { ui->rgBackupOptions->setItemIndex(chosen ? 1 : 0); }

void TfrmBackupChoice::Oversett()
{
    const QString folder = LowerFirst(registertexts::Directory);
    const int chosen = ui->rgBackupOptions->itemIndex();
    ui->rgBackupOptions->setItems(
        {foundationtexts::Standaard + QLatin1Char(' ') + folder + QStringLiteral(" ( ") +
             (m_services.hasPreferences() ? m_services.preferences().DefaultBackupDirectory() : QString()) +
             QStringLiteral(" )"),
         foundationtexts::GebruikerSelectie + QLatin1Char(' ') + folder});
    ui->rgBackupOptions->setItemIndex(chosen < 0 ? 0 : chosen);
}

void TfrmBackupChoice::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    CentreOnOwner(this, parentWidget());
}

}  // namespace havrion
