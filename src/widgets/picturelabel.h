#pragma once
// A picture drawn at the size a layout gives it: a chart the program draws at a fixed size
// (the ration graphic) shows whole in a smaller window, scaled down with its proportions
// kept, and at its own size where there is room; never larger. It asks for its own size
// and makes do with three tenths of it. Its height does not follow its width: a scroll area
// around it would otherwise grow the page to the picture's full height.

#include <QImage>
#include <QWidget>

namespace havrion {

class TPictureLabel : public QWidget {
    Q_OBJECT
public:
    explicit TPictureLabel(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }
    // The rectangle the picture is drawn into, inside the widget.
    QRect pictureRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The picture's height at a width, its proportions kept and never larger than it is made.
    // Asked only where the label's size policy has its height follow its width: in a scroll
    // area of its own, the picture then fills the width and scrolls in height.
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};

}  // namespace havrion
