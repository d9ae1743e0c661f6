#pragma once
// An icon the program draws instead of reading a picture: the engine's paint() draws it
// into any rectangle, and each pixmap is that drawing on a transparent image of the size
// asked for.

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace havrion {

class PaintedIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        painter.end();
        return QPixmap::fromImage(std::move(image));
    }

protected:
    // Sets the painter up to draw in a 16 x 16 square, antialiased, scaled to the largest
    // square centred in the rectangle.
    static void fitDrawingSquare(QPainter &painter, const QRect &rect)
    {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(rect.topLeft());
        const qreal side = qMin(rect.width(), rect.height());
        painter.translate((rect.width() - side) / 2.0, (rect.height() - side) / 2.0);
        painter.scale(side / 16.0, side / 16.0);
    }
};

}  // namespace havrion
