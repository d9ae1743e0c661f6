#pragma once
// A label that acts on a click or a double click (links to help pages, contacts, mail
// addresses); it can take the focus, and Enter or Space click it from the keyboard.

#include <QLabel>

namespace havrion {

class TClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit TClickLabel(const QString &text = QString(), QWidget *parent = nullptr);
    // As Designer forms create it.
    explicit TClickLabel(QWidget *parent) : TClickLabel(QString(), parent) {}

signals:
    void clicked();
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

}  // namespace havrion
