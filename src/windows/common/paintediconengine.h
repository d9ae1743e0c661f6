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
        // The drawing is made in bands of about kBandPixels pixels, each clipped to its
        // rows: the raster engine hands a fill of 96 pieces or more to its worker threads
        // and waits for them, and an antialiased outline on a whole icon easily has that
        // many. The hand-over costs far more than the icon takes to draw here. A band has
        // far fewer pieces than pixels; more, smaller bands would draw the icon more often.
        // The bands give the pixels of one pass, but for a level or two of antialiasing on
        // some edges.
        const QRect all(QPoint(0, 0), size);
        const int rows = qMax(1, kBandPixels / qMax(1, size.width()));
        for (int top = 0; top < size.height(); top += rows) {
            painter.setClipRect(QRect(0, top, size.width(), rows));
            paint(&painter, all, mode, state);
        }
        painter.end();
        return QPixmap::fromImage(std::move(image));
    }

    // Pixels per band of pixmap().
    static constexpr int kBandPixels = 192;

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
