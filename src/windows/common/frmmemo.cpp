#include "windows/common/frmmemo.h"
#include "horses/horsetexts.h"
#include "windows/common/windowtexts.h"

#include "ui_frmmemo.h"

namespace havrion {

TfrmMemo::TfrmMemo(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmMemo>())
{
    ui->setupUi(this);
    ui->lblExplanation->setText(horsetexts::Comment);
    ui->btnCancel->setText(windowtexts::Sluiten);

    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btnClear, &QPushButton::clicked, ui->meTekst, &QPlainTextEdit::clear);
}

TfrmMemo::~TfrmMemo() = default;

QString TfrmMemo::text() const { return ui->meTekst->toPlainText(); }

void TfrmMemo::setText(const QString &text) { ui->meTekst->setPlainText(text); }

}  // namespace havrion
