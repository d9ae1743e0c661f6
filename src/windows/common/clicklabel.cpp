#include "windows/common/clicklabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextDocument>

namespace havrion {

TClickLabel::TClickLabel(const QString &text, QWidget *parent) : QLabel(parent)
{
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

namespace {

// Runs `step` while the label cannot take the focus.
template <typename Step>
auto withoutFocus(QLabel &label, Step step)
{
    const Qt::FocusPolicy policy = label.focusPolicy();
    label.setFocusPolicy(Qt::NoFocus);
    const auto result = step();
    label.setFocusPolicy(policy);
    return result;
}

}  // namespace

void TClickLabel::setText(const QString &text)
{
    withoutFocus(*this, [&] {
        QLabel::setText(text);
        return true;
    });
}

bool TClickLabel::event(QEvent *event)
{
    if (event->type() == QEvent::Polish)
        return withoutFocus(*this, [&] { return QLabel::event(event); });
    return QLabel::event(event);
}

void TClickLabel::focusInEvent(QFocusEvent *event)
{
    if (textFormat() == Qt::PlainText || !Qt::mightBeRichText(text()))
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
