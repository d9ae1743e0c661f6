#include "horses/standinhorse.h"

#include <QPainter>
#include <QPainterPath>

namespace havrion {

QImage DrawStandInHorse()
{
    QImage image(320, 240, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Sky over a meadow.
    QLinearGradient sky(0, 0, 0, 170);
    sky.setColorAt(0, QColor(196, 222, 240));
    sky.setColorAt(1, QColor(238, 242, 232));
    p.fillRect(0, 0, 320, 170, sky);
    p.fillRect(0, 170, 320, 70, QColor(136, 170, 96));

    // The horse: body, neck and head, ears, tail and four legs.
    QPainterPath horse;
    horse.addEllipse(QRectF(98, 92, 140, 66));  // body
    QPainterPath neck;
    neck.moveTo(112, 112);
    neck.cubicTo(96, 86, 86, 62, 74, 48);     // crest
    neck.lineTo(54, 62);                      // forehead
    neck.lineTo(42, 96);                      // face down to the muzzle
    neck.cubicTo(44, 104, 54, 106, 60, 100);  // muzzle and jaw
    neck.cubicTo(74, 92, 86, 104, 102, 134);  // throat
    neck.closeSubpath();
    horse = horse.united(neck);
    QPainterPath ears;
    ears.moveTo(66, 52);
    ears.lineTo(70, 34);
    ears.lineTo(76, 50);
    ears.closeSubpath();
    horse = horse.united(ears);
    const auto leg = [](qreal x, qreal top, qreal lean) {
        QPainterPath path;
        path.moveTo(x, top);
        path.lineTo(x + 14, top);
        path.lineTo(x + 12 + lean, 204);
        path.lineTo(x + 2 + lean, 204);
        path.closeSubpath();
        return path;
    };
    for (const QPainterPath &l : {leg(110, 130, -6), leg(130, 130, 6), leg(200, 128, -4), leg(218, 126, 8)})
        horse = horse.united(l);
    QPainterPath tail;
    tail.moveTo(232, 108);
    tail.cubicTo(262, 108, 270, 140, 262, 176);
    tail.cubicTo(254, 150, 246, 130, 228, 120);
    tail.closeSubpath();
    horse = horse.united(tail);

    p.setPen(QPen(QColor(62, 40, 24), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(150, 92, 52));
    p.drawPath(horse);
    // Hooves and an eye.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(52, 36, 26));
    for (qreal x : {104.0, 136.0, 196.0, 226.0})
        p.drawRect(QRectF(x, 198, 12, 7));
    p.drawEllipse(QPointF(60, 70), 3, 3);
    p.end();
    return image;
}

}  // namespace havrion
