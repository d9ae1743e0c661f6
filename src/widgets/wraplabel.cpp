#include "widgets/wraplabel.h"

#include <QEvent>

namespace havrion {

TWrapLabel::TWrapLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {}

TWrapLabel::Shape TWrapLabel::shapeNow() const
{
    return {text(), font(), contentsMargins(), alignment(), textFormat(), margin(), indent(), wordWrap()};
}

int TWrapLabel::heightForWidth(int width) const
{
    Shape shape = shapeNow();
    if (!(shape == m_shape)) {
        m_shape = std::move(shape);
        m_measured.fill({});
        m_next = 0;
    }
    for (const Measured &measured : m_measured)
        if (measured.width == width)
            return measured.height;
    const int height = measureHeightForWidth(width);
    m_measured[m_next] = {width, height};
    m_next = (m_next + 1) % kRemembered;
    return height;
}

int TWrapLabel::measureHeightForWidth(int width) const { return QLabel::heightForWidth(width); }

void TWrapLabel::changeEvent(QEvent *event)
{
    // A new style, screen or the like may measure the same text differently.
    m_measured.fill({});
    QLabel::changeEvent(event);
}

}  // namespace havrion
