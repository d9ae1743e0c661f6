#include "widgets/pricedelegate.h"

#include <QDoubleSpinBox>

#include "foundation/shownfigures.h"

namespace havrion {

QString TPriceDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    bool number = false;
    const double price = value.toDouble(&number);
    return number ? PriceText(price) : QStyledItemDelegate::displayText(value, locale);
}

QWidget *TPriceDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto *spin = qobject_cast<QDoubleSpinBox *>(editor)) {
        spin->setDecimals(2);
        spin->setRange(0.0, 99999999.99);
        spin->setAlignment(Qt::AlignCenter);
        spin->setStyleSheet(QStringLiteral("background: yellow"));
    }
    return editor;
}

}  // namespace havrion
