#include "widgets/trackbar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>

namespace havrion {

TTrackBar::TTrackBar(QWidget *parent) : QSlider(parent) {}

void TTrackBar::setSelection(int start, int end)
{
    if (start > end)
        std::swap(start, end);
    start = std::clamp(start, minimum(), maximum());
    end = std::clamp(end, minimum(), maximum());
    if (start == m_selStart && end == m_selEnd)
        return;
    m_selStart = start;
    m_selEnd = end;
    update();
}

void TTrackBar::setSelectionRule(std::function<QPair<int, int>(int)> rule)
{
    m_rule = std::move(rule);
    if (m_rule) {
        const auto [start, end] = m_rule(value());
        setSelection(start, end);
    }
}

void TTrackBar::sliderChange(SliderChange change)
{
    QSlider::sliderChange(change);
    if (m_rule && (change == SliderValueChange || change == SliderRangeChange)) {
        const auto [start, end] = m_rule(value());
        setSelection(start, end);
    }
}

void TTrackBar::paintEvent(QPaintEvent *event)
{
    if (m_selStart == m_selEnd) {
        QSlider::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QStyle *s = style();
    const QRect groove = s->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle = s->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);

    // The groove and the tick marks, then the band, then the handle on top. A style that
    // fills the groove from the minimum's end up to the handle (Fusion) is given the handle
    // at the minimum, so the band is the only fill.
    QStyleOptionSlider under = option;
    under.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderTickmarks;
    under.activeSubControls = QStyle::SC_None;
    under.sliderPosition = under.sliderValue = minimum();
    s->drawComplexControl(QStyle::CC_Slider, &under, &painter, this);

    const bool horizontal = orientation() == Qt::Horizontal;
    const int handleLength = horizontal ? handle.width() : handle.height();
    const int grooveStart = horizontal ? groove.left() : groove.top();
    const int span = (horizontal ? groove.width() : groove.height()) - handleLength;
    const auto centre = [&](int value) {
        return grooveStart + handleLength / 2 +
               QStyle::sliderPositionFromValue(minimum(), maximum(), value, span, option.upsideDown);
    };
    const int a = std::min(centre(m_selStart), centre(m_selEnd));
    const int b = std::max(centre(m_selStart), centre(m_selEnd));
    const int thickness = std::max(4, (horizontal ? groove.height() : groove.width()) / 2);
    const QRect band = horizontal ? QRect(a, groove.center().y() - thickness / 2, b - a + 1, thickness)
                                  : QRect(groove.center().x() - thickness / 2, a, thickness, b - a + 1);
    painter.fillRect(band, palette().color(QPalette::Highlight));

    QStyleOptionSlider top = option;
    top.subControls = QStyle::SC_SliderHandle;
    s->drawComplexControl(QStyle::CC_Slider, &top, &painter, this);
}

}  // namespace havrion
