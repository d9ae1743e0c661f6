/*
 * Shows lines of text in a list box in a window of its own; a new call replaces the earlier lines,
 * and a single text takes the same path as a list of one.
 */
#include "windows/feeds/frmteststringsinlistbox.h"

#include "foundation/textroutines.h"
#include "ui_frmteststringsinlistbox.h"

namespace havrion {

// Qt::Window keeps this a separate window even when it is given a parent.
TfrmTestStringsInListbox::TfrmTestStringsInListbox(QWidget *parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::TfrmTestStringsInListbox>())
{
    ui->setupUi(this);
    ui->btnClose->setText(CloseScreenCaption());
    connect(ui->btnClose, &QPushButton::clicked, this, &QWidget::close);
}

TfrmTestStringsInListbox::~TfrmTestStringsInListbox() = default;

void TfrmTestStringsInListbox::ShowString(const QString &text) { ShowString(QStringList{text}); }

void TfrmTestStringsInListbox::ShowString(const QStringList &lines)
{
    ui->lbShowStr->clear();
    ui->lbShowStr->addItems(lines);
    show();
}

}  // namespace havrion
