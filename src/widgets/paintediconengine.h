#pragma once
// An icon the program draws instead of reading a picture: the engine's paint() draws it
// into any rectangle, and each pixmap is that drawing, made once per size, mode and state
// on a transparent image and then taken from Qt's pixmap cache.

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

namespace havrion {

class PaintedIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        if (size.isEmpty())
            return {};
        const QString key = QStringLiteral("havrion-icon/%1/%2x%3/%4/%5")
                                .arg(drawingKey())
                                .arg(size.width())
                                .arg(size.height())
                                .arg(int(mode))
                                .arg(int(state));
        QPixmap cached;
        if (QPixmapCache::find(key, &cached))
            return cached;
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        }
        QPixmap drawn = QPixmap::fromImage(std::move(image));
        QPixmapCache::insert(key, drawn);
        return drawn;
    }

protected:
    // Names what the engine draws, and everything the drawing depends on (a colour taken
    // from the palette, say): two engines with the same key draw the same pixels, so they
    // share their pixmaps.
    virtual QString drawingKey() const = 0;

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
