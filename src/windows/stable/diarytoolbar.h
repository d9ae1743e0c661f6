#pragma once
// The diary page's toolbar of the stable windows (both stable models): font name and size,
// bold, italic, underline, colour and print, over the rich-text box; the buttons follow the
// selection.

#include <QObject>
#include <functional>

class QFontComboBox;
class QSpinBox;
class QTextEdit;
class QToolButton;
class QWidget;

namespace havrion {

class UserMessages;

class DiaryToolbar : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QTextEdit *text = nullptr;  // reDivOpplysninger
        QFontComboBox *fontName = nullptr;
        QSpinBox *fontSize = nullptr;
        QToolButton *bold = nullptr;
        QToolButton *italic = nullptr;
        QToolButton *underline = nullptr;
        QToolButton *colour = nullptr;
        QToolButton *print = nullptr;
    };
    // documentName: the print job's title (the stable's name); messages: where a print that
    // did not happen is told.
    DiaryToolbar(QWidget *window, Controls controls, std::function<QString()> documentName, UserMessages &messages);

    // Brings the buttons in line with the selection's attributes.
    void followSelection();

private:
    QWidget *m_window;
    Controls m_c;
    std::function<QString()> m_documentName;
    UserMessages &m_messages;
    bool m_updating = false;
};

}  // namespace havrion
