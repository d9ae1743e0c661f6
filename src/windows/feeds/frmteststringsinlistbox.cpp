#include "windows/feeds/frmteststringsinlistbox.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/textroutines.h"

namespace havrion {

TfrmTestStringsInListbox::TfrmTestStringsInListbox(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmTestStringsInListbox"));
    lbShowStr = new QListWidget(this);
    lbShowStr->setObjectName(QStringLiteral("lbShowStr"));
    btnClose = new QPushButton(CloseScreenCaption(), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lbShowStr);
    layout->addLayout(buttons);
    resize(500, 400);
}

void TfrmTestStringsInListbox::ShowString(const QString &text) { ShowString(QStringList{text}); }

void TfrmTestStringsInListbox::ShowString(const QStringList &lines)
{
    lbShowStr->clear();
    lbShowStr->addItems(lines);
    show();
}

}  // namespace havrion
