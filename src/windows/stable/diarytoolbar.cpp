/*
 * Ties formatting controls to a rich-text box in both directions. A change of a control is merged
 * into the box's current character format, and a change of that format sets the controls again
 * through followSelection. While m_updating is true the controls' signals leave the text alone,
 * which keeps the two directions from feeding each other.
 */
#include "windows/stable/diarytoolbar.h"

#include <QColorDialog>
#include <QFontComboBox>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QToolButton>

#include "windows/common/directprint.h"

namespace havrion {

DiaryToolbar::DiaryToolbar(QWidget *window, Controls controls, std::function<QString()> documentName,
                           UserMessages &messages)
    : QObject(window), m_window(window), m_c(controls), m_documentName(std::move(documentName)), m_messages(messages)
{
    connect(m_c.text, &QTextEdit::currentCharFormatChanged, this, [this] { followSelection(); });
    auto apply = [this](const std::function<void(QTextCharFormat &)> &change) {
        if (m_updating)
            return;
        // Holds just the property that changed, so the merge keeps the rest: bold over words of 10
        // and 14 points leaves both sizes.
        QTextCharFormat format;
        change(format);
        m_c.text->mergeCurrentCharFormat(format);
    };
    connect(m_c.fontName, &QFontComboBox::currentFontChanged, this, [this, apply](const QFont &font) {
        apply([&](QTextCharFormat &f) { f.setFontFamilies({font.family()}); });
        if (!m_updating)
            m_c.text->setFocus();
    });
    connect(m_c.fontSize, &QSpinBox::valueChanged, this,
            [apply](int size) { apply([&](QTextCharFormat &f) { f.setFontPointSize(size); }); });
    connect(m_c.bold, &QToolButton::toggled, this, [apply](bool down) {
        apply([&](QTextCharFormat &f) { f.setFontWeight(down ? QFont::Bold : QFont::Normal); });
    });
    connect(m_c.italic, &QToolButton::toggled, this,
            [apply](bool down) { apply([&](QTextCharFormat &f) { f.setFontItalic(down); }); });
    connect(m_c.underline, &QToolButton::toggled, this,
            [apply](bool down) { apply([&](QTextCharFormat &f) { f.setFontUnderline(down); }); });
    connect(m_c.colour, &QToolButton::clicked, this, [this, apply] {
        const QColor colour = QColorDialog::getColor(m_c.text->textColor(), m_window);
        // A cancelled dialog returns an invalid colour.
        if (colour.isValid())
            apply([&](QTextCharFormat &f) { f.setForeground(colour); });
    });
    // The diary goes to the default printer at once, as the horse's diary does.
    connect(m_c.print, &QToolButton::clicked, this, [this] {
        PrintDiary(*m_c.text->document(), m_documentName ? m_documentName() : QString(), m_messages);
    });
}

void DiaryToolbar::followSelection()
{
    // The setters below emit the signals that apply() listens to; unguarded, a mixed selection
    // would take on one format.
    const QScopedValueRollback<bool> updating(m_updating, true);
    const QTextCharFormat format = m_c.text->currentCharFormat();
    m_c.bold->setChecked(format.fontWeight() >= QFont::Bold);
    m_c.italic->setChecked(format.fontItalic());
    m_c.underline->setChecked(format.fontUnderline());
    const QFont font = format.font();
    // The size is -1 for a font set in pixels; the box then keeps its value.
    if (font.pointSize() > 0)
        m_c.fontSize->setValue(font.pointSize());
    m_c.fontName->setCurrentFont(font);
}

}  // namespace havrion
