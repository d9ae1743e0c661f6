#pragma once
// A label that acts on a click or a double click (links to help pages, contacts, mail
// addresses); it can take the focus, and Enter or Space click it from the keyboard.
//
// A QLabel that can take the focus lays even plain text out through a text document of
// its own (made when its text is set and when it is polished), which costs a window with
// a few such labels milliseconds when it is first shown, and again when it first gets the
// focus. This label sets its text, is polished and takes the focus as a label without
// focus would (it has no text to select); rich text still gets its document, as in any
// QLabel. A wrapped text is measured once a width (TWrapLabel).

#include "widgets/wraplabel.h"

namespace havrion {

class TClickLabel : public TWrapLabel {
    Q_OBJECT
public:
    explicit TClickLabel(const QString &text = QString(), QWidget *parent = nullptr);
    // As Designer forms create it.
    explicit TClickLabel(QWidget *parent) : TClickLabel(QString(), parent) {}

    void setText(const QString &text);

signals:
    void clicked();
    void doubleClicked();

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

}  // namespace havrion
