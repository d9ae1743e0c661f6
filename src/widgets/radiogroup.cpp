#include "widgets/radiogroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <QSignalBlocker>

namespace havrion {

namespace {

// An item of the group: its whole rectangle takes the click. The layout stretches an item
// to its column's width, and a user who clicks on the item's row beside its text means
// that item (a plain radio button reacts on its circle and text only).
class GroupItem : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

}  // namespace

TRadioGroup::TRadioGroup(QWidget *parent)
    : QGroupBox(parent), m_group(new QButtonGroup(this)), m_layout(new QGridLayout(this))
{
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked || id == m_index)
            return;
        m_index = id;
        emit itemIndexChanged(id);
    });
}

void TRadioGroup::setItems(const QStringList &items)
{
    for (QRadioButton *b : std::as_const(m_buttons)) {
        m_group->removeButton(b);
        delete b;
    }
    m_buttons.clear();
    m_index = -1;
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new GroupItem(items[i], this);
        b->setObjectName(objectName() + QStringLiteral("_%1").arg(i));
        m_group->addButton(b, i);
        m_buttons.append(b);
    }
    relayout();
}

void TRadioGroup::replaceItemTexts(const QStringList &items)
{
    if (items.size() == m_buttons.size()) {
        for (int i = 0; i < items.size(); ++i)
            m_buttons[i]->setText(items[i]);
        return;
    }
    const int index = m_index;
    const QSignalBlocker quiet(this);
    setItems(items);
    setItemIndex(index < items.size() ? index : -1);
}

QStringList TRadioGroup::items() const
{
    QStringList out;
    for (const QRadioButton *b : m_buttons)
        out.append(b->text());
    return out;
}

void TRadioGroup::setColumns(int columns)
{
    m_columns = qMax(1, columns);
    relayout();
}

void TRadioGroup::relayout()
{
    const int rows = (int(m_buttons.size()) + m_columns - 1) / m_columns;
    for (int i = 0; i < m_buttons.size(); ++i)
        m_layout->addWidget(m_buttons[i], rows > 0 ? i % rows : 0, rows > 0 ? i / rows : 0);
}

int TRadioGroup::itemIndex() const { return m_index; }

void TRadioGroup::setItemIndex(int index)
{
    if (index < -1 || index >= m_buttons.size() || index == m_index)
        return;
    if (index == -1) {
        m_group->setExclusive(false);
        m_buttons[m_index]->setChecked(false);
        m_group->setExclusive(true);
        m_index = -1;
        emit itemIndexChanged(-1);
        return;
    }
    m_buttons[index]->setChecked(true);  // toggled: the handler runs as for a click
}

QRadioButton *TRadioGroup::button(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_buttons[index] : nullptr;
}

int TRadioGroup::count() const { return int(m_buttons.size()); }

}  // namespace havrion
