#include "shell/shellstyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleOptionTabWidgetFrame>
#include <QStyleOptionToolBar>
#include <QTabBar>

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

// The tool bar and tab-frame drawing below stand in for the Fusion style's own: they
// give its look without its translucent lines. Any other base style draws as it does.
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
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void InstallShellStyle()
{
    if (!qobject_cast<ShellStyle *>(QApplication::style()))
        QApplication::setStyle(new ShellStyle);
}

}  // namespace havrion
