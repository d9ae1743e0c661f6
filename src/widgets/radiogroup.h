#pragma once
// A group of radio buttons with one chosen item, as the windows' radio groups behave:
// setting the item from code runs the change handler just as a click does (once, and
// only when the item really changes).

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

namespace havrion {

class TRadioGroup : public QGroupBox {
    Q_OBJECT
    // A form gives the items and columns of its radio groups.
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(int columns READ columns WRITE setColumns)
public:
    explicit TRadioGroup(QWidget *parent = nullptr);

    // Replaces the items (none chosen afterwards, without a change signal).
    void setItems(const QStringList &items);
    // New texts for the items. The chosen item stays chosen and nothing is signalled; a
    // different number of texts makes new items with the same index chosen where it exists.
    void replaceItemTexts(const QStringList &items);
    QStringList items() const;
    // Items are laid out in this many columns (filled column by column).
    void setColumns(int columns);
    int columns() const { return m_columns; }
    int itemIndex() const;
    // -1 clears the choice; an index outside the items is ignored.
    void setItemIndex(int index);
    QRadioButton *button(int index) const;
    int count() const;

signals:
    // The chosen item changed, by the user or by code (-1: none chosen).
    void itemIndexChanged(int index);

private:
    void relayout();

    QButtonGroup *m_group;
    QGridLayout *m_layout;
    QList<QRadioButton *> m_buttons;
    int m_columns = 1;
    int m_index = -1;
};

}  // namespace havrion
