#include "shell/shellstyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "windows/common/paintediconengine.h"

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

private:
    bool m_down;
};

}  // namespace

ShellStyle::ShellStyle() = default;

QIcon ShellStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const
{
    switch (standardIcon) {
    case SP_ToolBarHorizontalExtensionButton: return QIcon(new ExtensionArrows(false));
    case SP_ToolBarVerticalExtensionButton: return QIcon(new ExtensionArrows(true));
    default: return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
}

void InstallShellStyle()
{
    if (!qobject_cast<ShellStyle *>(QApplication::style()))
        QApplication::setStyle(new ShellStyle);
}

}  // namespace havrion
