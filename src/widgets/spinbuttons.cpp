#include "widgets/spinbuttons.h"

#include <QBoxLayout>
#include <QToolButton>

namespace havrion {

TSpinButtons::TSpinButtons(QWidget *parent, Qt::Orientation orientation)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    const bool vertical = orientation == Qt::Vertical;
    m_up->setArrowType(vertical ? Qt::UpArrow : Qt::RightArrow);
    m_down->setArrowType(vertical ? Qt::DownArrow : Qt::LeftArrow);
    for (QToolButton *b : {m_up, m_down}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    }
    m_up->setObjectName(QStringLiteral("btnUp"));
    m_down->setObjectName(QStringLiteral("btnDown"));
    setRepeat(400, 80);
    auto *layout = new QBoxLayout(vertical ? QBoxLayout::TopToBottom : QBoxLayout::RightToLeft, this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    connect(m_up, &QToolButton::clicked, this, &TSpinButtons::upClicked);
    connect(m_down, &QToolButton::clicked, this, &TSpinButtons::downClicked);
}

void TSpinButtons::setRepeat(int delay, int interval)
{
    for (QToolButton *b : {m_up, m_down}) {
        b->setAutoRepeatDelay(delay);
        b->setAutoRepeatInterval(interval);
    }
}

}  // namespace havrion
