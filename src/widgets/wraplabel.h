#pragma once
// A label whose text wraps at word breaks (a long explanation, a folder path) and that
// remembers the height it gave for a width.
//
// Layouts ask a word-wrapped label for its height at a width many times while a window is
// laid out (for its minimum size, its size hint and its geometry, and once more for each
// hidden page of a tab widget), and QLabel lays its whole text out again for every
// question. This label answers a width it was asked before from what it measured then,
// until its text, font, margins or wrapping change.

#include <QFont>
#include <QLabel>
#include <QMargins>

#include <array>

namespace havrion {

class TWrapLabel : public QLabel {
    Q_OBJECT
public:
    explicit TWrapLabel(const QString &text = QString(), QWidget *parent = nullptr);
    // As Designer forms create it.
    explicit TWrapLabel(QWidget *parent) : TWrapLabel(QString(), parent) {}

    int heightForWidth(int width) const override;

protected:
    // The height the label's text takes at the width, laid out afresh (QLabel's answer).
    virtual int measureHeightForWidth(int width) const;
    void changeEvent(QEvent *event) override;

private:
    // What the measured heights depend on besides the width.
    struct Shape {
        QString text;
        QFont font;
        QMargins contents;
        Qt::Alignment alignment;
        Qt::TextFormat format = Qt::AutoText;
        int margin = 0;
        int indent = -1;
        bool wrap = false;
        bool operator==(const Shape &) const = default;
    };
    Shape shapeNow() const;

    struct Measured {
        int width = -1;
        int height = -1;
    };
    // The last few widths asked, the oldest replaced first.
    static constexpr int kRemembered = 6;
    mutable Shape m_shape;
    mutable std::array<Measured, kRemembered> m_measured{};
    mutable int m_next = 0;
};

}  // namespace havrion
