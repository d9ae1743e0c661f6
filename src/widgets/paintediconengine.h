#pragma once
// An icon the program draws instead of reading a picture: the engine's paint() draws it
// into any rectangle, and each pixmap is that drawing, made once per size, mode and state
// on a transparent image (or, for an engine that says so, made from another of its
// pixmaps) and then taken from Qt's pixmap cache.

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
        QPixmap drawn = QPixmap::fromImage(picture(size, mode, state));
        QPixmapCache::insert(key, drawn);
        return drawn;
    }

    // The sizes the window system is given a window's icon in (it asks for every size an
    // icon has). A drawn icon has any size; without sizes of its own, four are drawn for
    // each new window, up to 128 pixels, the largest taking three quarters of the drawing.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(32, 32), QSize(48, 48)};
    }

protected:
    // The picture of one size, mode and state: by default paint() on a transparent image.
    virtual QImage picture(const QSize &size, QIcon::Mode mode, QIcon::State state)
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return image;
    }

    // The image with its every pixel made as transparent as a drawing with the painter's
    // opacity set to the given one, but over the whole image at once: where shapes overlap
    // only the top one shows. Faded by hand, not by a painter: a translucent fill as large
    // as a toolbar icon goes to the raster engine's worker threads, which the painter
    // starts and then waits for.
    static QImage faded(const QImage &image, qreal opacity)
    {
        QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const uint scale = uint(qBound(0.0, opacity, 1.0) * 256 + 0.5);  // out of 256
        for (int y = 0; y < result.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
            for (int x = 0; x < result.width(); ++x) {
                const QRgb p = line[x];
                // All four channels of a premultiplied pixel scale alike.
                line[x] = ((((p & 0x00ff00ffu) * scale) >> 8) & 0x00ff00ffu) |
                          ((((p >> 8) & 0x00ff00ffu) * scale) & 0xff00ff00u);
            }
        }
        return result;
    }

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
