#pragma once
// Two small auto-repeating buttons, up and down, beside an entry field.

#include <QWidget>

class QToolButton;

namespace havrion {

class TSpinButtons : public QWidget {
    Q_OBJECT
public:
    explicit TSpinButtons(QWidget *parent = nullptr, Qt::Orientation orientation = Qt::Vertical);

    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }
    // Delay before repeating and the repeat interval, in milliseconds.
    void setRepeat(int delay, int interval);

signals:
    void upClicked();
    void downClicked();

private:
    QToolButton *m_up;
    QToolButton *m_down;
};

}  // namespace havrion
