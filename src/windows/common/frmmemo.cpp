#include "windows/common/frmmemo.h"
#include "horses/horsetexts.h"
#include "windows/common/windowtexts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace havrion {

TfrmMemo::TfrmMemo(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMemo"));
    setModal(true);
    lblExplanation = new QLabel(horsetexts::Comment, this);
    lblExplanation->setObjectName(QStringLiteral("lblExplanation"));
    meTekst = new QPlainTextEdit(this);
    meTekst->setObjectName(QStringLiteral("meTekst"));
    meTekst->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    meTekst->clear();
    btnClose = new QPushButton(QStringLiteral("OK"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnCancel = new QPushButton(windowtexts::Sluiten, this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnClear = new QPushButton(QStringLiteral("Reset"), this);
    btnClear->setObjectName(QStringLiteral("btnClear"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnClear);
    buttons->addStretch(1);
    buttons->addWidget(btnClose);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblExplanation);
    layout->addWidget(meTekst, 1);
    layout->addLayout(buttons);

    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnClear, &QPushButton::clicked, meTekst, &QPlainTextEdit::clear);
    resize(460, 320);
}

}  // namespace havrion
