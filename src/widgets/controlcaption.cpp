#include "widgets/controlcaption.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

namespace havrion {

void SetControlCaption(QWidget *control, const QString &caption)
{
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(caption);
    else if (auto *label = qobject_cast<QLabel *>(control))
        label->setText(caption);
    else if (auto *group = qobject_cast<QGroupBox *>(control))
        group->setTitle(caption);
}

}  // namespace havrion
