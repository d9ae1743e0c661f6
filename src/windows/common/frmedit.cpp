#include "windows/common/frmedit.h"
#include "feeds/feedtexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace havrion {

TfrmEdit::TfrmEdit(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEdit"));
    setModal(true);
    lblExplanation = new QLabel(this);
    lblExplanation->setObjectName(QStringLiteral("lblExplanation"));
    lblExplanation->setWordWrap(true);
    edText = new QLineEdit(this);
    edText->setObjectName(QStringLiteral("edText"));
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(feedtexts::Annuleer, this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    edText->clear();

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblExplanation);
    layout->addWidget(edText);
    layout->addStretch(1);
    layout->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(420, 150);
}

void TfrmEdit::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    edText->setFocus();
}

}  // namespace havrion
