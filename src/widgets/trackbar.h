#pragma once
// A slider that also shows a selection: a band in the colour of the highlight drawn in its
// groove between two values, as a track bar marks the range it stands for (from 0 to the
// position, for instance). Without a selection it is a plain slider.

#include <QPair>
#include <QSlider>
#include <functional>

namespace havrion {

class TTrackBar : public QSlider {
    Q_OBJECT
public:
    explicit TTrackBar(QWidget *parent = nullptr);

    // The band from `start` to `end` (in either order, kept inside the range); equal values
    // show none.
    void setSelection(int start, int end);
    int selectionStart() const { return m_selStart; }
    int selectionEnd() const { return m_selEnd; }
    // The selection follows every position, also one set from code with signals blocked.
    void setSelectionRule(std::function<QPair<int, int>(int)> rule);

protected:
    void paintEvent(QPaintEvent *event) override;
    void sliderChange(SliderChange change) override;

private:
    int m_selStart = 0;
    int m_selEnd = 0;
    std::function<QPair<int, int>(int)> m_rule;
};

}  // namespace havrion
