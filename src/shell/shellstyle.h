#pragma once
// The program's look: the platform's style, with the few standard pictures the program
// draws itself (the tool bar's and menu bar's extension arrows) instead of reading them
// from picture files at start.

#include <QProxyStyle>

namespace havrion {

class ShellStyle : public QProxyStyle {
    Q_OBJECT
public:
    ShellStyle();
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};

// Makes ShellStyle the application's style (once; a later call changes nothing).
void InstallShellStyle();

}  // namespace havrion
