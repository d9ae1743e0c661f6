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
};

}  // namespace havrion
