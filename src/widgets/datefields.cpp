#include "widgets/datefields.h"

#include <QDateEdit>

#include "foundation/shownfigures.h"

namespace havrion {

void ShowDatesInUserFormat(QWidget *root)
{
    if (!root)
        return;
    const QString format = ShownDateFormat();
    if (auto *own = qobject_cast<QDateEdit *>(root))
        own->setDisplayFormat(format);
    for (QDateEdit *edit : root->findChildren<QDateEdit *>())
        edit->setDisplayFormat(format);
}

}  // namespace havrion
