#include "windows/shop/passworddlg.h"

#include <QPushButton>

#include "foundation/preferences.h"
#include "foundation/shoppassword.h"
#include "ui_passworddlg.h"
#include "windows/shop/shopwindowtexts.h"

namespace havrion {

namespace T = ShopWindowTexts;

TPasswordDlg::TPasswordDlg(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TPasswordDlg>())
{
    ui->setupUi(this);
    connect(ui->OKBtn, &QPushButton::clicked, this, &TPasswordDlg::OKBtnClick);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

TPasswordDlg::~TPasswordDlg() = default;

bool TPasswordDlg::askStaff(QWidget *parent)
{
    TPasswordDlg dialog(parent);
    return dialog.exec() == QDialog::Accepted;
}

void TPasswordDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ui->Password->clear();
    ui->Password->setFocus();
}

void TPasswordDlg::OKBtnClick()
{
    const bool accepted = HasPreferences() && ShopPasswordAccepted(preferences(), ui->Password->text());
    ui->Password->clear();
    if (accepted)
        accept();
    else
        reject();
}

}  // namespace havrion
