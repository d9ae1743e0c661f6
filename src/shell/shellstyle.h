#pragma once
// The program's look: the platform's style, with the few standard pictures the program
// draws itself (the tool bar's and menu bar's extension arrows) instead of reading them
// from picture files at start. Over the Fusion style it also draws the main window's tool
// bar and the frames of tab widgets, in Fusion's look but without its translucent lines,
// which the raster engine paints on worker threads it waits for; it draws group-box frames
// in Fusion's look without reading Fusion's frame picture; and it has Fusion draw its
// scroll bars and progress bars on images of their own or in bands, so that no long line or
// fill of theirs is handed to those threads.

#include <QProxyStyle>

class QStyleOptionSlider;

namespace havrion {

class ShellStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Over the given style (owned from now on), or over the platform's when none is given.
    explicit ShellStyle(QStyle *base = nullptr);
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;

private:
    bool drawScrollBarInPieces(const QStyleOptionSlider &bar, QPainter *painter, const QWidget *widget) const;
};

// Makes ShellStyle the application's style (once; a later call changes nothing).
void InstallShellStyle();

}  // namespace havrion
