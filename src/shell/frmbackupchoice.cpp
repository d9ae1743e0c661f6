#include "shell/frmbackupchoice.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "feeds/feedtexts.h"
#include "foundation/foundationtexts.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "register/registertexts.h"
#include "shell/shelltexts.h"
#include "widgets/radiogroup.h"
#include "widgets/windowplacement.h"

namespace havrion {

TfrmBackupChoice::TfrmBackupChoice(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBackupChoice"));
    setModal(true);
    setWindowTitle(registertexts::BackupData);
    rgBackupOptions = new TRadioGroup(this);
    rgBackupOptions->setObjectName(QStringLiteral("rgBackupOptions"));
    rgBackupOptions->setTitle(shelltexts::BackupVanStalEnPaarden);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(feedtexts::Annuleer, this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(rgBackupOptions);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    Oversett();
}

void TfrmBackupChoice::Oversett()
{
    const QString folder = LowerFirst(registertexts::Directory);
    const int chosen = rgBackupOptions->itemIndex();
    rgBackupOptions->setItems({foundationtexts::Standaard + QLatin1Char(' ') + folder + QStringLiteral(" ( ") +
                                   (HasPreferences() ? preferences().DefaultBackupDirectory() : QString()) +
                                   QStringLiteral(" )"),
                               foundationtexts::GebruikerSelectie + QLatin1Char(' ') + folder});
    rgBackupOptions->setItemIndex(chosen < 0 ? 0 : chosen);
}

void TfrmBackupChoice::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    CentreOnOwner(this, parentWidget());
}

}  // namespace havrion
