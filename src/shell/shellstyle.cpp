#include "shell/shellstyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QIconEngine>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleOptionSlider>
#include <QStyleOptionTabWidgetFrame>
#include <QStyleOptionToolBar>
#include <QTabBar>
#include <QtMath>

#include "shell/titlebaricons.h"
#include "widgets/paintediconengine.h"

namespace havrion {

namespace {

// Two chevrons pointing right (or down), in the palette's text colour.
class ExtensionArrows final : public PaintedIconEngine {
public:
    explicit ExtensionArrows(bool down) : m_down(down) {}
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->save();
        fitDrawingSquare(*painter, rect);
        if (m_down) {
            painter->translate(16, 0);
            painter->rotate(90);
        }
        QPen pen(QApplication::palette().color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active,
                                               QPalette::WindowText));
        pen.setWidthF(1.6);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter->setPen(pen);
        QPainterPath arrows;
        for (const qreal x : {3.5, 8.5}) {
            arrows.moveTo(x, 4);
            arrows.lineTo(x + 4, 8);
            arrows.lineTo(x, 12);
        }
        painter->drawPath(arrows);
        painter->restore();
    }
    QIconEngine *clone() const override { return new ExtensionArrows(m_down); }

protected:
    QString drawingKey() const override
    {
        return QStringLiteral("extension-%1-%2").arg(m_down ? "down" : "right").arg(QApplication::palette().cacheKey());
    }

private:
    bool m_down;
};

// The colours of a tab widget's frame as the base style draws it: its outline, the
// highlight inside the outline, the page's fill and the shadow under the frame. The base
// style draws the highlight and the shadow translucent; drawn so, each side of a frame as
// tall as a window goes to the raster engine's worker threads, one hand-over per few
// dozen pixels. The frame is drawn once, small, over the window's colour, and its
// colours are read off, so that the real frame can be filled with opaque ones.
struct TabFrameColours {
    QColor outline, highlight, fill, shadow;
};

TabFrameColours tabFrameColours(const QStyle &base, const QStyleOptionTabWidgetFrame &option)
{
    static qint64 cachedPalette = -1;
    static TabFrameColours cached;
    if (option.palette.cacheKey() == cachedPalette)
        return cached;
    QImage image(12, 12, QImage::Format_RGB32);
    image.fill(option.palette.window().color());
    QStyleOptionTabWidgetFrame small = option;
    small.rect = image.rect();
    {
        QPainter painter(&image);
        base.drawPrimitive(QStyle::PE_FrameTabWidget, &small, &painter, nullptr);
    }
    cached = {image.pixelColor(0, 5), image.pixelColor(1, 5), image.pixelColor(5, 5), image.pixelColor(5, 11)};
    cachedPalette = option.palette.cacheKey();
    return cached;
}

// The longest upright piece of a scroll bar or a group-box frame, in device pixels, that
// the base style draws at once. The raster engine hands a blend of 96 spans or more to its
// worker threads and waits for them. A span is a run of pixels in one row: a fill gives one
// per row, a line one per pixel. Lines are written pixel by pixel, with no blend, when the
// painter is clipped to a rectangle and draws on an image of its own, so only fills count,
// and a piece stays under 96 rows; a lying bar's fills are as short as it is thick.
constexpr int kVerticalPiece = 80;

// How far past a scroll bar or a progress bar the image it is drawn on reaches, in pixels.
constexpr int kCanvasMargin = 2;

// Where drawInPieces draws.
enum class Surface {
    Painter,           // straight onto the painter
    OpaqueImage,       // onto an image of its own that the drawing covers wholly
    TransparentImage,  // onto a clear image of its own, laid over what is there
};

// Draws `draw(painter, piece)` over `area` a piece at a time, each clipped to its piece:
// upright pieces of at most kVerticalPiece device rows when `cut` is true, else the whole
// area at once. On an image of its own, the image covers `canvas` (which holds `area`) at
// the painter's device-pixel ratio, and each piece is copied from it into place as soon as
// it is drawn, a blend of as many rows as the piece is tall.
template <typename Draw>
void drawInPieces(QPainter *painter, Surface surface, const QRect &canvas, const QRect &area, bool cut, Draw &&draw)
{
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    const int piece = cut ? qMax(1, int(kVerticalPiece / ratio)) : area.height();
    const bool ownImage = surface != Surface::Painter;
    QImage image;
    QPainter onImage;
    if (ownImage) {
        image = QImage(qCeil(canvas.width() * ratio), qCeil(canvas.height() * ratio),
                       surface == Surface::OpaqueImage ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        if (surface == Surface::TransparentImage)
            image.fill(Qt::transparent);
        onImage.begin(&image);
        onImage.setRenderHints(painter->renderHints());
        onImage.translate(-canvas.topLeft());
    }
    QPainter *target = ownImage ? &onImage : painter;
    for (int top = area.top(); top <= area.bottom(); top += piece) {
        const QRect band(area.left(), top, area.width(), qMin(piece, area.bottom() + 1 - top));
        target->save();
        target->setClipRect(band, target->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        draw(target, band);
        target->restore();
        if (ownImage)
            painter->drawImage(QRectF(band), image,
                               QRectF(QPointF(band.topLeft() - canvas.topLeft()) * ratio, QSizeF(band.size()) * ratio));
    }
}

// A group box's frame in Fusion's look: a translucent grey outline with rounded corners, a
// faint shadow line inside it and a fainter shade over the box, each pixel as Fusion's own
// frame picture gives it. Fusion reads that picture from a file the first time a group box
// is painted (finding the picture reader's plug-ins takes longer than the rest of the
// paint); drawn with fills, no file is read. `frame` is the outline's rectangle, at least
// kSmallestGroupBoxFrame pixels each way (Fusion squeezes the picture into a smaller one).
constexpr int kSmallestGroupBoxFrame = 8;
void drawGroupBoxFrame(QPainter &painter, const QRect &frame)
{
    const auto grey = [](int level, int alpha) { return QColor(level, level, level, alpha); };
    const int w = frame.width();
    const int h = frame.height();
    const int left = frame.left();
    const int top = frame.top();
    const int right = frame.right();
    const int bottom = frame.bottom();
    const auto dot = [&painter](int x, int y, const QColor &colour) { painter.fillRect(x, y, 1, 1, colour); };
    // The shade over the box, the shadow line and the outline, short of the corners.
    painter.fillRect(frame.adjusted(2, 2, -2, -2), grey(0, 0x03));
    const QColor shadow = grey(0, 0x07);
    painter.fillRect(left + 4, top + 1, w - 8, 1, shadow);
    painter.fillRect(left + 4, bottom - 1, w - 8, 1, shadow);
    painter.fillRect(left + 1, top + 4, 1, h - 8, shadow);
    painter.fillRect(right - 1, top + 4, 1, h - 8, shadow);
    const QColor outline = grey(0x75, 0x32);
    painter.fillRect(left + 3, top, w - 6, 1, outline);
    painter.fillRect(left + 3, bottom, w - 6, 1, outline);
    painter.fillRect(left, top + 3, 1, h - 6, outline);
    painter.fillRect(right, top + 3, 1, h - 6, outline);
    // The corners: (dx, dy) from the corner's outermost pixel, inwards. The top left and the
    // bottom right corners are alike, and so are the other two.
    struct Pixel {
        int dx, dy, level, alpha;
    };
    const Pixel shared[] = {{2, 0, 0x6c, 0x34}, {0, 2, 0x6c, 0x34}, {2, 1, 0, 0x0a},
                            {1, 2, 0, 0x09},    {3, 1, 0, 0x08},    {1, 3, 0, 0x08}};
    const Pixel falling[] = {{0, 0, 0x27, 0x0d}, {1, 0, 0x5d, 0x34}, {0, 1, 0x62, 0x39}, {1, 1, 0x5a, 0x1f}};
    const Pixel rising[] = {{0, 0, 0x15, 0x0c}, {1, 0, 0x66, 0x37}, {0, 1, 0x5b, 0x35}, {1, 1, 0x5e, 0x1e}};
    const auto corner = [&](int x, int y, int sx, int sy, const Pixel(&own)[4]) {
        for (const Pixel &p : shared)
            dot(x + sx * p.dx, y + sy * p.dy, grey(p.level, p.alpha));
        for (const Pixel &p : own)
            dot(x + sx * p.dx, y + sy * p.dy, grey(p.level, p.alpha));
    };
    corner(left, top, 1, 1, falling);
    corner(right, bottom, -1, -1, falling);
    corner(right, top, -1, 1, rising);
    corner(left, bottom, 1, -1, rising);
}

// The tool bar, tab-frame and scroll bar drawing below stand in for the Fusion style's own:
// they give its look without handing its translucent lines and long fills to the raster
// engine's worker threads. Any other base style draws as it does.
bool fusionBase(const QStyle &base) { return base.name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0; }

}  // namespace

ShellStyle::ShellStyle(QStyle *base) : QProxyStyle(base) {}

QIcon ShellStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const
{
    switch (standardIcon) {
    case SP_ToolBarHorizontalExtensionButton: return QIcon(new ExtensionArrows(false));
    case SP_ToolBarVerticalExtensionButton: return QIcon(new ExtensionArrows(true));
    default:
        // The MDI windows' title-bar pictures, drawn in Fusion's look (see titlebaricons.h).
        if (fusionBase(*baseStyle()))
            if (QIcon drawn = TitleBarIcon(standardIcon); !drawn.isNull())
                return drawn;
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}

void ShellStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                             const QWidget *widget) const
{
    // The main window's tool bar as Fusion draws it: a soft gradient with a dark and a light
    // line at its foot. The lines are filled as one-pixel rectangles: drawn as lines, the
    // raster engine hands a line as long as the window to its worker threads, and starting
    // and waiting for them made the tool bar the slowest part of the main window's first paint.
    const auto *bar = qstyleoption_cast<const QStyleOptionToolBar *>(option);
    if (element == CE_ToolBar && bar && bar->toolBarArea == Qt::TopToolBarArea && (bar->state & State_Horizontal) &&
        widget && qobject_cast<const QMainWindow *>(widget->parentWidget()) && fusionBase(*baseStyle())) {
        const QRect r = option->rect;
        const QColor window = option->palette.window().color();
        QLinearGradient gradient(r.topLeft(), r.bottomLeft());
        gradient.setColorAt(0, window.lighter(104));
        gradient.setColorAt(1, window);
        painter->fillRect(r, gradient);
        painter->fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 1), QColor(0, 0, 0, 60));
        painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), QColor(255, 255, 255, 90));
        return;
    }
    // A progress bar's groove and filled part: Fusion draws them with antialiased translucent
    // lines as long as the bar, each handed to the raster engine's worker threads. Drawn onto
    // a transparent image of their own, clipped to a rectangle, the lines are written pixel by
    // pixel there, and the image is laid over the bar, a blend of as many rows as it is tall.
    if ((element == CE_ProgressBarGroove || element == CE_ProgressBarContents) && !option->rect.isEmpty() &&
        option->rect.height() < kVerticalPiece && fusionBase(*baseStyle()) &&
        painter->worldTransform().type() <= QTransform::TxTranslate && painter->opacity() >= 1.0 &&
        painter->compositionMode() == QPainter::CompositionMode_SourceOver) {
        // Fusion draws the groove's shadow a row above it.
        const QRect canvas = option->rect.adjusted(-kCanvasMargin, -kCanvasMargin, kCanvasMargin, kCanvasMargin);
        drawInPieces(painter, Surface::TransparentImage, canvas, canvas, false,
                     [&](QPainter *p, const QRect &) { QProxyStyle::drawControl(element, option, p, widget); });
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ShellStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    // A tab widget with its tabs on top, framed as Fusion frames it, in its colours made
    // opaque (see tabFrameColours): outline, highlight inside it, page fill and a shadow
    // line under it.
    const auto *frame = qstyleoption_cast<const QStyleOptionTabWidgetFrame *>(option);
    if (element == PE_FrameTabWidget && frame && frame->shape == QTabBar::RoundedNorth && option->rect.width() > 4 &&
        option->rect.height() > 4 && fusionBase(*baseStyle())) {
        const TabFrameColours colours = tabFrameColours(*baseStyle(), *frame);
        const QRect all = option->rect;
        const QRect outer = all.adjusted(0, 0, 0, -1);  // the shadow takes the last row
        const auto ring = [painter](const QRect &r, const QColor &colour) {
            painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
            painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
            painter->fillRect(QRect(r.left(), r.top(), 1, r.height()), colour);
            painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
        };
        painter->fillRect(outer.adjusted(2, 2, -2, -2), colours.fill);
        ring(outer, colours.outline);
        ring(outer.adjusted(1, 1, -1, -1), colours.highlight);
        painter->fillRect(QRect(all.left(), all.bottom(), all.width(), 1), colours.shadow);
        return;
    }
    // A group box's frame, in Fusion's look (see drawGroupBoxFrame), below the title's line
    // when the box has a title or a check box, as Fusion places it. Its upright fills are one
    // span per row, which the raster engine hands to its worker threads for a frame 96 rows
    // tall or taller: it is drawn in bands of fewer rows, each clipped to its own.
    if (element == PE_FrameGroupBox && fusionBase(*baseStyle())) {
        const auto *box = qobject_cast<const QGroupBox *>(widget);
        constexpr int kBelowTitle = 3;
        const int titleLine = box && !box->isCheckable() && box->title().isEmpty()
                                  ? 0
                                  : qMax(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                                         option->fontMetrics.height());
        const QRect frame = option->rect.adjusted(1, titleLine + kBelowTitle + 1, 0, 0);
        if (frame.width() >= kSmallestGroupBoxFrame && frame.height() >= kSmallestGroupBoxFrame) {
            drawInPieces(painter, Surface::Painter, frame, frame, frame.height() > kVerticalPiece,
                         [&](QPainter *p, const QRect &) { drawGroupBoxFrame(*p, frame); });
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void ShellStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                    const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (control == CC_ScrollBar && bar && fusionBase(*baseStyle()) && drawScrollBarInPieces(*bar, painter, widget))
        return;
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

// A scroll bar as long as a list or a table, drawn by Fusion straight onto the widget, makes
// translucent lines and gradient fills as long as the bar, each handed to the raster
// engine's worker threads. It is drawn instead onto an image of its own, clipped to a
// rectangle (lines then go pixel by pixel into the image, see kVerticalPiece) and, when it
// stands upright, a piece at a time, each piece copied into place as it is done: the pixels
// are Fusion's own. Fusion fills a scroll bar that is not transient with the opaque groove
// first, so a piece hides whatever was there before, on the image and on the widget alike.
// A piece leaves out the sub-controls (arrow buttons, slider) that lie outside it. Returns
// false, drawing nothing, where the bar cannot be drawn so (a transient bar, a rotated or
// translucent painter, a translucent palette).
bool ShellStyle::drawScrollBarInPieces(const QStyleOptionSlider &bar, QPainter *painter, const QWidget *widget) const
{
    const QRect all = bar.rect;
    if (all.isEmpty() || !(bar.subControls & SC_ScrollBarGroove) || styleHint(SH_ScrollBar_Transient, &bar, widget) ||
        painter->worldTransform().type() > QTransform::TxTranslate || painter->opacity() < 1.0 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver ||
        bar.palette.color(QPalette::Button).alpha() != 255)
        return false;
    // A sub-control is drawn in the pieces it reaches, with a margin for its outline.
    const SubControl parts[] = {SC_ScrollBarSubLine, SC_ScrollBarAddLine, SC_ScrollBarSlider};
    QRect reach[3];
    for (int i = 0; i < 3; ++i)
        reach[i] = subControlRect(CC_ScrollBar, &bar, parts[i], widget).adjusted(-2, -2, 2, 2);
    // The image reaches a little past the bar, as the widget's window does: a line that the
    // image's edge cuts is drawn a little differently at its ends than one the clip cuts.
    const QRect canvas = all.adjusted(-kCanvasMargin, -kCanvasMargin, kCanvasMargin, kCanvasMargin);
    drawInPieces(painter, Surface::OpaqueImage, canvas, all, bar.orientation == Qt::Vertical,
                 [&](QPainter *p, const QRect &band) {
                     QStyleOptionSlider part = bar;
                     for (int i = 0; i < 3; ++i)
                         if (!reach[i].intersects(band))
                             part.subControls &= ~parts[i];
                     baseStyle()->drawComplexControl(CC_ScrollBar, &part, p, widget);
                 });
    return true;
}

void InstallShellStyle()
{
    if (!qobject_cast<ShellStyle *>(QApplication::style()))
        QApplication::setStyle(new ShellStyle);
}

}  // namespace havrion
