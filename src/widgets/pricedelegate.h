#pragma once
// The cells of a price column: shown with two fixed decimals as prices are shown
// everywhere (PriceText), edited in a yellow, centred field of up to 8 integer digits and
// 2 decimals.

#include <QStyledItemDelegate>

namespace havrion {

class TPriceDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant &value, const QLocale &locale) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

}  // namespace havrion
