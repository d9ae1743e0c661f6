#include "widgets/clicklabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextDocument>

namespace havrion {

TClickLabel::TClickLabel(const QString &text, QWidget *parent) : TWrapLabel(parent)
{
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

namespace {

// While it lives, the label cannot take the focus; then it can as before.
class FocusOff {
public:
    explicit FocusOff(QLabel &label) : m_label(label), m_policy(label.focusPolicy())
    {
        label.setFocusPolicy(Qt::NoFocus);
    }
    ~FocusOff() { m_label.setFocusPolicy(m_policy); }
    FocusOff(const FocusOff &) = delete;
    FocusOff &operator=(const FocusOff &) = delete;

private:
    QLabel &m_label;
    Qt::FocusPolicy m_policy;
};

}  // namespace

void TClickLabel::setText(const QString &text)
{
    const FocusOff off(*this);
    QLabel::setText(text);
}

bool TClickLabel::event(QEvent *event)
{
    if (event->type() == QEvent::Polish) {
        const FocusOff off(*this);
        return QLabel::event(event);
    }
    return QLabel::event(event);
}

void TClickLabel::focusInEvent(QFocusEvent *event)
{
    // Plain text as QLabel decides it: said so, or left to the label and not looking rich.
    const bool plain = textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
    if (plain)
        QWidget::focusInEvent(event);
    else
        QLabel::focusInEvent(event);  // links are reached from the keyboard through the document
}

void TClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void TClickLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

void TClickLabel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        emit clicked();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

}  // namespace havrion
