/*
 * Turns image numbers into icons that are painted by code at the size asked for. A number is
 * looked up in one table, its drawing function goes into an icon engine, and the engine fits the
 * painter to the target square before it calls the function. The drawings are built from small
 * shared shapes, and later shapes cover earlier ones, so their order matters. They leave pen and
 * brush set on the painter, so each part that follows sets what it needs; the engine saves and
 * restores the painter around the whole drawing.
 */
#include "widgets/imagelist.h"

#include <QIconEngine>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <functional>

#include "widgets/paintediconengine.h"

namespace havrion {
namespace {

// Colours of the feed classes: roughage, concentrate, vitamins and minerals, diet.
const QColor kClassColours[4] = {QColor(0x4c, 0x9a, 0x2a), QColor(0xe0, 0x8a, 0x1e), QColor(0x2f, 0x6f, 0xc0),
                                 QColor(0x8e, 0x44, 0xad)};
const QColor kOutline(0x33, 0x33, 0x33);

using Drawing = std::function<void(QPainter &)>;

// All drawings are made on a 16 x 16 grid.
void feedBall(QPainter &p, const QColor &c)
{
    p.setPen(QPen(c.darker(140), 1));
    p.setBrush(c);
    p.drawEllipse(QRectF(2, 2, 12, 12));
}

void padlock(QPainter &p)
{
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(Qt::NoBrush);
    // Arc angles count in sixteenths of a degree, counter-clockwise from three o'clock, so 0 to
    // 180 * 16 is the upper half of the ellipse. Its ends lie at y = 7 + 6 / 2 = 10, on the top
    // edge of the body drawn next.
    p.drawArc(QRectF(9.5, 7, 5, 6), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf2, 0xc2, 0x2e));
    p.drawRect(QRectF(9, 10, 6, 5));
    p.setBrush(kOutline);
    p.drawRect(QRectF(11.5, 11.5, 1, 2));
}

void whiteRing(QPainter &p)
{
    p.setPen(QPen(Qt::white, 1.6));
    // Without this the ball's own brush would still be set and would fill the ring.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(5, 5, 6, 6));
}

// A closed outline through the points, in order.
QPainterPath closedPath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    // addPolygon leaves the path open unless the last point repeats the first. This adds the last
    // edge, so callers name each corner once.
    path.closeSubpath();
    return path;
}

// Draws the path with the pen and fills it with the brush; both stay set on the painter.
void drawShape(QPainter &p, const QPainterPath &path, const QPen &pen, const QBrush &brush)
{
    p.setPen(pen);
    p.setBrush(brush);
    p.drawPath(path);
}

void pencil(QPainter &p)
{
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 11), QPointF(11, 5));
}

void star(QPainter &p, QPointF centre, qreal r)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 ? r * 0.45 : r;
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a));
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    drawShape(p, path, QPen(QColor(0x9a, 0x6a, 0x00), 0.6), QColor(0xff, 0xd0, 0x2a));
}

void barn(QPainter &p)
{
    const QPainterPath house = closedPath({{1.5, 7}, {8, 1.5}, {14.5, 7}, {14.5, 14.5}, {1.5, 14.5}});
    drawShape(p, house, QPen(QColor(0x5a, 0x1e, 0x10), 1), QColor(0xb0, 0x3a, 0x2e));
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(QColor(0x6b, 0x25, 0x1a));
    p.drawRect(QRectF(5.5, 8.5, 5, 6));
    // The diagonals join the corners of the door: 5.5 + 5 = 10.5 and 8.5 + 6 = 14.5. They have to
    // move with the rectangle above.
    p.drawLine(QPointF(5.5, 8.5), QPointF(10.5, 14.5));
    p.drawLine(QPointF(10.5, 8.5), QPointF(5.5, 14.5));
}

void horseHead(QPainter &p)
{
    QPainterPath head;
    head.moveTo(5, 15);
    head.lineTo(5.5, 9);
    head.cubicTo(5.5, 6, 6.5, 4, 8, 3);
    head.lineTo(8.5, 0.8);
    head.lineTo(10, 2.8);
    head.cubicTo(12, 3.5, 13.5, 6, 15, 9.5);
    head.cubicTo(15.4, 10.6, 14.6, 11.6, 13.4, 11.2);
    head.lineTo(11, 9.8);
    head.cubicTo(10.5, 11.5, 11, 13.5, 12, 15);
    // Closes the neck with a straight edge from (12, 15) back to (5, 15).
    head.closeSubpath();
    p.setPen(QPen(QColor(0x3b, 0x22, 0x10), 0.9));
    p.setBrush(QColor(0x9c, 0x5b, 0x2a));
    p.drawPath(head);
    // the mane
    p.setPen(QPen(QColor(0x2a, 0x16, 0x08), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7.6, 3.6), QPointF(5.6, 9.5));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(10.2, 5.2, 1.4, 1.4));
}

void clipboard(QPainter &p, const QColor &frame)
{
    p.setPen(QPen(frame.darker(150), 1));
    p.setBrush(frame);
    p.drawRoundedRect(QRectF(2.5, 1.5, 11, 13.5), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(4, 3.5, 8, 10));
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
    for (qreal y : {5.5, 8.0, 10.5})
        p.drawLine(QPointF(5, y), QPointF(11, y));
    // The clip comes last because it lies across the board's upper edge at y = 1.5, which would
    // otherwise run over it.
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(0xbb, 0xbb, 0xbb));
    p.drawRect(QRectF(6, 0.5, 4, 2));
}

void page(QPainter &p)
{
    const QPainterPath sheet = closedPath({{3, 1.5}, {10, 1.5}, {13, 4.5}, {13, 14.5}, {3, 14.5}});
    drawShape(p, sheet, QPen(QColor(0x55, 0x55, 0x55), 1), Qt::white);
    // The fold is drawn with the grey pen that drawShape left set. These two lines and the cut
    // corner from (10, 1.5) to (13, 4.5) make a triangle.
    p.drawLine(QPointF(10, 1.5), QPointF(10, 4.5));
    p.drawLine(QPointF(10, 4.5), QPointF(13, 4.5));
    p.setPen(QPen(QColor(0x2f, 0x6f, 0xc0), 1));
    for (qreal y : {7.0, 9.0, 11.0, 13.0})
        p.drawLine(QPointF(5, y), QPointF(11, y));
}

void folder(QPainter &p, const QColor &c)
{
    const QPainterPath f = closedPath({{1.5, 4}, {6, 4}, {7.5, 5.5}, {14.5, 5.5}, {14.5, 13.5}, {1.5, 13.5}});
    // Outline and fill both come from c, so a group's folder needs no colour beyond that of its
    // feed class.
    drawShape(p, f, QPen(c.darker(150), 1), c.lighter(115));
}

void dot(QPainter &p, const QColor &c)
{
    p.setPen(QPen(c.darker(140), 1));
    p.setBrush(c);
    p.drawEllipse(QRectF(3, 3, 10, 10));
}

// A tick without a fill, used alone for a chosen feed and, moved and scaled, in calendarDone. It
// sets no transform itself, so the caller's applies to the pen width too.
void check(QPainter &p, const QColor &c)
{
    p.setPen(QPen(c, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath tick;
    tick.moveTo(3, 8.5);
    tick.lineTo(6.5, 12);
    tick.lineTo(13, 4);
    p.drawPath(tick);
}

void noEntry(QPainter &p)
{
    dot(p, QColor(0xd0, 0x21, 0x21));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The bar is centred on the dot: 5 + 6 / 2 = 8 and 7 + 2 / 2 = 8.
    p.drawRect(QRectF(5, 7, 6, 2));
}

void emptyFeed(QPainter &p)
{
    p.setPen(QPen(QColor(0x88, 0x88, 0x88), 1.2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
}

void openSource(QPainter &p)
{
    feedBall(p, QColor(0x1f, 0x9a, 0x8a));
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Starts at 120 degrees and runs 300 degrees counter-clockwise to 420, which is 60. The gap
    // from 60 to 120 degrees is centred on 90, so the ring is open at the top.
    p.drawArc(QRectF(5, 5, 6, 6), 120 * 16, 300 * 16);
}

void factory(QPainter &p)
{
    const QPainterPath f = closedPath(
        {{1.5, 14.5}, {1.5, 7}, {5, 9}, {5, 7}, {8.5, 9}, {8.5, 3}, {11, 3}, {11, 9}, {14.5, 9}, {14.5, 14.5}});
    drawShape(p, f, QPen(kOutline, 1), QColor(0x8a, 0x8f, 0x99));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xe0, 0x70));
    p.drawRect(QRectF(3, 11, 2, 2));
    p.drawRect(QRectF(7, 11, 2, 2));
    p.drawRect(QRectF(11, 11, 2, 2));
}

void envelope(QPainter &p)
{
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
    p.setBrush(QColor(0xfa, 0xf3, 0xd8));
    p.drawRect(QRectF(1.5, 3.5, 13, 9));
    p.drawLine(QPointF(1.5, 3.5), QPointF(8, 9));
    p.drawLine(QPointF(14.5, 3.5), QPointF(8, 9));
}

void globe(QPainter &p)
{
    p.setPen(QPen(QColor(0x1d, 0x4f, 0x91), 1));
    p.setBrush(QColor(0x7f, 0xb6, 0xe8));
    p.drawEllipse(QRectF(2, 2, 12, 12));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(5.5, 2, 5, 12));
    p.drawLine(QPointF(2, 8), QPointF(14, 8));
    p.drawLine(QPointF(8, 2), QPointF(8, 14));
}

void flask(QPainter &p)
{
    const QPainterPath f = closedPath({{6, 1.5}, {10, 1.5}, {10, 6}, {14, 14.5}, {2, 14.5}, {6, 6}});
    drawShape(p, f, QPen(kOutline, 1), QColor(0xee, 0xf4, 0xfa));
    // The liquid's corners follow the glass just inside its walls: at y = 10 the right wall is at
    // 10 + 4 * 4 / 8.5, about 11.88, and the liquid ends at 11.8. A change of the flask's slope
    // needs new corners here.
    const QPainterPath liquid = closedPath({{4.2, 10}, {11.8, 10}, {13.6, 14}, {2.4, 14}});
    drawShape(p, liquid, Qt::NoPen, QColor(0x4c, 0x9a, 0x2a));
}

void redCross(QPainter &p)
{
    p.setPen(QPen(QColor(0x99, 0x99, 0x99), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd0, 0x21, 0x21));
    // Both bars are centred on (8, 8), 6.5 + 3 / 2 one way and 3.5 + 9 / 2 the other, so they
    // cross in the middle.
    p.drawRect(QRectF(6.5, 3.5, 3, 9));
    p.drawRect(QRectF(3.5, 6.5, 9, 3));
}

void worm(QPainter &p)
{
    QPainterPath w;
    w.moveTo(1.5, 10);
    w.cubicTo(4, 4, 6, 4, 8, 9);
    w.cubicTo(10, 14, 12, 13, 14.5, 6);
    p.setPen(QPen(QColor(0xc0, 0x6a, 0x7a), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(w);
}

void horseshoe(QPainter &p)
{
    p.setPen(QPen(QColor(0x60, 0x66, 0x70), 3, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // The negative span runs clockwise, from 200 degrees over the top to -20, which is 340. The
    // 140 degrees left out are centred on 270, so the shoe opens downwards.
    p.drawArc(QRectF(3, 2, 10, 11), 200 * 16, -220 * 16);
    p.setPen(QPen(Qt::white, 0.8));
    for (const QPointF &pt : {QPointF(4.2, 6.5), QPointF(11.8, 6.5), QPointF(5, 10.5), QPointF(11, 10.5)})
        p.drawPoint(pt);
}

void syringe(QPainter &p)
{
    // The syringe is drawn lying along the x axis around the origin. Moving the origin to the
    // middle of the grid and turning by -45 degrees points the needle, at positive x, to the upper
    // right.
    p.translate(8, 8);
    p.rotate(-45);
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(0xd8, 0xec, 0xff));
    p.drawRect(QRectF(-4, -2, 8, 4));
    p.setBrush(QColor(0x2f, 0x6f, 0xc0));
    p.drawRect(QRectF(-4, -2, 4, 4));
    p.drawLine(QPointF(4, 0), QPointF(7.5, 0));
    p.drawLine(QPointF(-4, 0), QPointF(-6.5, 0));
    p.drawLine(QPointF(-6.5, -2), QPointF(-6.5, 2));
    // Clears the painter's whole transform, not just the two steps above, so it has to stay behind
    // the last shape. The restore in DrawnIconEngine::paint brings the caller's transform back.
    p.resetTransform();
}

void heart(QPainter &p, const QColor &c)
{
    // The two halves mirror each other about x = 8: 1 pairs with 15, 5 with 11, 6.8 with 9.2 and
    // 7.6 with 8.4. A point changed on one side needs the same change on the other.
    QPainterPath h;
    h.moveTo(8, 14);
    h.cubicTo(1, 9, 1, 3, 5, 3);
    h.cubicTo(6.8, 3, 7.6, 4.2, 8, 5.2);
    h.cubicTo(8.4, 4.2, 9.2, 3, 11, 3);
    h.cubicTo(15, 3, 15, 9, 8, 14);
    p.setPen(QPen(c.darker(150), 1));
    p.setBrush(c);
    p.drawPath(h);
}

void calendarDone(QPainter &p)
{
    p.setPen(QPen(kOutline, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 2.5, 13, 12));
    p.setBrush(QColor(0xd0, 0x21, 0x21));
    p.drawRect(QRectF(1.5, 2.5, 13, 3));
    // The tick is moved and scaled to fit below the red band, which ends at y = 5.5: its highest
    // point (13, 4) lands on (1 + 13 * 0.85, 3 + 4 * 0.8) = (12.05, 6.2). Saving and restoring
    // keeps this from reaching shapes drawn later.
    p.save();
    p.translate(1, 3);
    p.scale(0.85, 0.8);
    check(p, QColor(0x2e, 0x8b, 0x2e));
    p.restore();
}

// What the table holds for one number. A default Entry has an empty description and an empty draw;
// calling an empty std::function throws, so draw may be used only from an entry that was found.
struct Entry {
    QString description;
    Drawing draw;
};

// Builds the map on the first call and returns the same one from then on, so iterators from
// separate calls can be compared. A number inserted twice would keep only the later entry. Gaps
// between the numbers are allowed and mean that there is no picture.
const QMap<int, Entry> &table()
{
    static const QMap<int, Entry> entries = [] {
        QMap<int, Entry> t;
        t.insert(0,
                 {QStringLiteral("feed without a class"), [](QPainter &p) { feedBall(p, QColor(0xa0, 0xa0, 0xa0)); }});
        t.insert(6, {QStringLiteral("report file"), page});
        t.insert(10, {QStringLiteral("feed producer"), factory});
        t.insert(18, {QStringLiteral("stable"), barn});
        t.insert(19, {QStringLiteral("horse"), horseHead});
        t.insert(20, {QStringLiteral("feed list"), [](QPainter &p) { clipboard(p, QColor(0x4c, 0x9a, 0x2a)); }});
        // In the same order as kClassColours, since one index picks both the name and the colour.
        static const char *const classNames[4] = {"roughage", "concentrate", "vitamins and minerals", "diet feed"};
        for (int c = 0; c < 4; ++c) {
            // Each class takes one number in each of three blocks of four: c = 2, vitamins and
            // minerals, gets 24 (protected), 28 (standard) and 32 (own). The drawings capture the
            // colour by value because they run long after this loop has ended.
            const QColor colour = kClassColours[c];
            const QString name = QString::fromLatin1(classNames[c]);
            t.insert(22 + c, {QStringLiteral("protected commercial ") + name, [colour](QPainter &p) {
                                  feedBall(p, colour);
                                  padlock(p);
                              }});
            t.insert(26 + c, {QStringLiteral("standard ") + name, [colour](QPainter &p) {
                                  feedBall(p, colour);
                                  whiteRing(p);
                              }});
            t.insert(30 + c, {QStringLiteral("own ") + name, [colour](QPainter &p) {
                                  feedBall(p, colour);
                                  pencil(p);
                              }});
        }
        t.insert(34, {QStringLiteral("no changes allowed / start ban"), noEntry});
        t.insert(35, {QStringLiteral("roughage group"), [](QPainter &p) { folder(p, kClassColours[0]); }});
        t.insert(36, {QStringLiteral("concentrate group"), [](QPainter &p) { folder(p, kClassColours[1]); }});
        t.insert(37, {QStringLiteral("supplement group"), [](QPainter &p) { folder(p, kClassColours[2]); }});
        t.insert(38, {QStringLiteral("other feed group"), [](QPainter &p) { folder(p, kClassColours[3]); }});
        t.insert(39, {QStringLiteral("chosen"), [](QPainter &p) { check(p, QColor(0x2e, 0x8b, 0x2e)); }});
        t.insert(40, {QStringLiteral("model stable"), [](QPainter &p) {
                          barn(p);
                          star(p, QPointF(12.5, 3.5), 3.4);
                      }});
        t.insert(41, {QStringLiteral("model horse"), [](QPainter &p) {
                          horseHead(p);
                          star(p, QPointF(3.5, 3.5), 3.4);
                      }});
        t.insert(43, {QStringLiteral("mix list"), [](QPainter &p) {
                          clipboard(p, QColor(0xe0, 0x8a, 0x1e));
                          p.setPen(QPen(QColor(0xb0, 0x3a, 0x2e), 2));
                          p.drawLine(QPointF(11.5, 9), QPointF(11.5, 15));
                          p.drawLine(QPointF(8.5, 12), QPointF(14.5, 12));
                      }});
        t.insert(46, {QStringLiteral("feed without nutrient information"), emptyFeed});
        t.insert(47, {QStringLiteral("mail"), envelope});
        t.insert(52, {QStringLiteral("feed server"), globe});
        t.insert(55, {QStringLiteral("treatment overdue"), [](QPainter &p) { dot(p, QColor(0xd0, 0x21, 0x21)); }});
        t.insert(
            56, {QStringLiteral("treatment due within a week"), [](QPainter &p) { dot(p, QColor(0xf0, 0xa0, 0x10)); }});
        t.insert(58,
                 {QStringLiteral("treatment planned later"), [](QPainter &p) { dot(p, QColor(0x3c, 0xa0, 0x3c)); }});
        t.insert(59, {QStringLiteral("veterinary treatment"), redCross});
        t.insert(60, {QStringLiteral("worming"), worm});
        t.insert(61, {QStringLiteral("shoeing"), horseshoe});
        t.insert(62, {QStringLiteral("vaccination"), syringe});
        t.insert(63, {QStringLiteral("own treatment"), [](QPainter &p) { heart(p, QColor(0xd0, 0x21, 0x21)); }});
        t.insert(64, {QStringLiteral("treatment done"), calendarDone});
        t.insert(65, {QStringLiteral("reproduction"), [](QPainter &p) { heart(p, QColor(0xe8, 0x7a, 0xb8)); }});
        t.insert(66, {QStringLiteral("feed analysis"), flask});
        t.insert(67, {QStringLiteral("feed from the open-source list"), openSource});
        return t;
    }();
    return entries;
}

// How much of a disabled icon shows: its drawing at 40 %.
constexpr qreal kDisabledOpacity = 0.4;

// Paints a drawing at whatever size the icon is asked for. A disabled icon is the drawing
// faded as a whole (see PaintedIconEngine::faded), made from the normal one's pixmap.
class DrawnIconEngine final : public PaintedIconEngine {
public:
    // The key names the drawing (see drawingKey).
    DrawnIconEngine(QString key, Drawing draw) : m_key(std::move(key)), m_draw(std::move(draw)) {}
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Lower opacity on the painter would fade each shape by itself, and the ball would show
        // through its padlock. So the disabled icon is painted as one finished pixmap.
        if (mode == QIcon::Disabled) {
            painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
            return;
        }
        // The drawings change pen, brush and transform, and the painter belongs to the caller.
        painter->save();
        fitDrawingSquare(*painter, rect);
        m_draw(*painter);
        painter->restore();
    }
    QIconEngine *clone() const override { return new DrawnIconEngine(m_key, m_draw); }

protected:
    QString drawingKey() const override { return m_key; }
    QImage picture(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // Asks for the Normal pixmap, so the request does not come back to this branch.
        if (mode == QIcon::Disabled)
            return faded(pixmap(size, QIcon::Normal, state).toImage(), kDisabledOpacity);
        return PaintedIconEngine::picture(size, mode, state);
    }

private:
    QString m_key;
    Drawing m_draw;
};

}  // namespace

// QMap keeps its keys sorted, so the numbers come out ascending whatever the order of the inserts.
QList<int> TImageList::indexes() { return table().keys(); }

bool TImageList::has(int index) { return table().contains(index); }

QIcon TImageList::icon(int index)
{
    // A lookup that finds nothing adds no entry, and an unknown number ends in a null icon, not in
    // an engine with an empty drawing.
    const auto it = table().constFind(index);
    if (it == table().constEnd())
        return {};
    // The prefix keeps image numbers apart from state numbers, which have keys of their own in
    // stateIcon. QIcon takes ownership of the engine.
    return QIcon(new DrawnIconEngine(QStringLiteral("image-%1").arg(index), it->draw));
}

QPixmap TImageList::pixmap(int index, int size)
{
    // A null icon is answered with a null pixmap, so callers can test the result with isNull.
    const QIcon i = icon(index);
    return i.isNull() ? QPixmap() : i.pixmap(QSize(size, size));
}

QIcon TImageList::stateIcon(int index)
{
    // 1 is the one state with a picture, the same green tick as image 39; any other number gives a
    // null icon.
    if (index != 1)
        return {};
    return QIcon(
        new DrawnIconEngine(QStringLiteral("state-1"), [](QPainter &p) { check(p, QColor(0x2e, 0x8b, 0x2e)); }));
}

// For an unknown number value() returns a default Entry, so the description is empty.
QString TImageList::description(int index) { return table().value(index).description; }

}  // namespace havrion
