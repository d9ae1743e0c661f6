#include "shell/titlebaricons.h"

#include <QApplication>
#include <QStyleOption>

#include "widgets/paintediconengine.h"

namespace havrion {

namespace {

// A picture as rows of pixels, one letter a pixel, '.' transparent; the letters' colours
// (ARGB) follow.
struct PixelArt {
    const char *key;
    int width, height;
    // False: never drawn larger than its pixels, as the Fusion style's small pictures.
    bool scalesUp;
    const char *const *rows;
};

QRgb colourOf(char letter)
{
    switch (letter) {
    case 'a': return 0xff6c6a67;  // the button's outline and sign
    case 'b': return 0xff8f8b88;  // its rounded corners
    case 'c': return 0xffaba6a3;
    case 'd': return 0xffa4a09d;
    case 'e': return 0xffb5b0ac;
    case 'D': return 0xff343638;  // the maximise picture's dark window
    case 'E': return 0xea333639;
    case 'F': return 0xcb343639;
    case 'G': return 0x98343637;
    case 'H': return 0xd5333638;
    default: return 0;
    }
}

// Restore: two windows, one behind the other, in a rounded button.
const char *const kRestoreRows[] = {
    "...........", ".baaaaaaab.", "bc.......cb", "a...caaac.a", "a...a...a.a", "a.caaac.a.a", "a.a...a.a.a",
    "a.a...aaa.a", "a.a...a...a", "a.caaac...a", "bd.......cb", ".baaaaaaab.", "...........",
};
// Minimise: a bar across a rounded button.
const char *const kMinimiseRows[] = {
    "...........", ".baaaaaaab.", "bc.......cb", "a.........a", "a.........a", "a.........a", "a.aaaaaaa.a",
    "a.aaaaaaa.a", "a.........a", "a.........a", "bd.......cb", ".baaaaaaab.", "...........",
};
// Close: a cross in a rounded button.
const char *const kCloseRows[] = {
    "...........", ".baaaaaaab.", "bc.......cb", "a.ea...ae.a", "a.aaa.aaa.a", "a..aaaaa..a", "a...aaa...a",
    "a..aaaaa..a", "a.aaa.aaa.a", "a.ea...ae.a", "bd.......cb", ".baaaaaaab.", "...........",
};
// Maximise: a dark window with a broad title bar and a light pane.
const char *const kMaximiseRows[] = {
    "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD", "DDDDDDDDDDDDDDDD",
    "DEFFFFFFFFFFFFED", "DG............GD", "DG............GD", "DG............GD",
    "DG............GD", "DG............GD", "DG............GD", "DG............GD",
    "DG............GD", "DG............GD", "DHGGGGGGGGGGGGHD", "DDDDDDDDDDDDDDDD",
};

const PixelArt kRestore{"restore", 11, 13, false, kRestoreRows};
const PixelArt kMinimise{"minimise", 11, 13, false, kMinimiseRows};
const PixelArt kClose{"close", 11, 13, false, kCloseRows};
const PixelArt kMaximise{"maximise", 16, 16, true, kMaximiseRows};

class TitleBarIconEngine final : public PaintedIconEngine {
public:
    explicit TitleBarIconEngine(const PixelArt &art) : m_art(art) {}

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const QSize own(m_art.width, m_art.height);
        if (m_art.scalesUp || size.width() < own.width() || size.height() < own.height())
            return own.scaled(size, Qt::KeepAspectRatio);
        return own;
    }

    // Drawn at the picture's own size within the size asked for; the other modes (a
    // disabled menu item's) are made from the normal one by the application's style, as
    // the style's own pictures are.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QPixmap normal = PaintedIconEngine::pixmap(actualSize(size, mode, state), QIcon::Normal, state);
        if (mode == QIcon::Normal || normal.isNull())
            return normal;
        QStyleOption option(0);
        option.palette = QApplication::palette();
        const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, normal, &option);
        return generated.isNull() ? normal : generated;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        const qreal sx = qreal(rect.width()) / m_art.width;
        const qreal sy = qreal(rect.height()) / m_art.height;
        for (int y = 0; y < m_art.height; ++y)
            for (int x = 0; x < m_art.width; ++x)
                if (const QRgb colour = colourOf(m_art.rows[y][x]); qAlpha(colour) != 0)
                    painter->fillRect(QRectF(rect.left() + x * sx, rect.top() + y * sy, sx, sy),
                                      QColor::fromRgba(colour));
    }

    QIconEngine *clone() const override { return new TitleBarIconEngine(m_art); }

protected:
    QString drawingKey() const override { return QStringLiteral("titlebar-") + QLatin1String(m_art.key); }

private:
    const PixelArt &m_art;
};

}  // namespace

QIcon TitleBarIcon(QStyle::StandardPixmap which)
{
    switch (which) {
    case QStyle::SP_TitleBarNormalButton: return QIcon(new TitleBarIconEngine(kRestore));
    case QStyle::SP_TitleBarMinButton: return QIcon(new TitleBarIconEngine(kMinimise));
    case QStyle::SP_TitleBarMaxButton: return QIcon(new TitleBarIconEngine(kMaximise));
    case QStyle::SP_TitleBarCloseButton: return QIcon(new TitleBarIconEngine(kClose));
    default: return {};
    }
}

}  // namespace havrion
