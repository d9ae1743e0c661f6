#include "windows/common/frmedit.h"

#include <QLayout>
#include <algorithm>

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

void TfrmEdit::setExplanation(const QString &explanation)
{
    ui->lblExplanation->setText(explanation);
    // The dialog is made once and shown for explanations of any length: it takes the height
    // the explanation's lines need at its width, so that none is cut at the top or bottom.
    const int width = std::max(this->width(), minimumSizeHint().width());
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : sizeHint().height();
    resize(width, std::max(height, minimumSizeHint().height()));
}

QString TfrmEdit::text() const { return ui->edText->text(); }

void TfrmEdit::setText(const QString &text) { ui->edText->setText(text); }

void TfrmEdit::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ui->edText->setFocus();
}

}  // namespace havrion
