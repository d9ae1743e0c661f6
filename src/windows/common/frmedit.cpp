#include "windows/common/frmedit.h"
#include "feeds/feedtexts.h"

#include "ui_frmedit.h"

namespace havrion {

TfrmEdit::TfrmEdit(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmEdit>())
{
    ui->setupUi(this);
    ui->btnCancel->setText(feedtexts::Annuleer);
    connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmEdit::~TfrmEdit() = default;

void TfrmEdit::setExplanation(const QString &explanation) { ui->lblExplanation->setText(explanation); }

QString TfrmEdit::text() const { return ui->edText->text(); }

void TfrmEdit::setText(const QString &text) { ui->edText->setText(text); }

void TfrmEdit::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ui->edText->setFocus();
}

}  // namespace havrion
