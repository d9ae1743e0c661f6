#pragma once
// The program's UserMessages: message boxes with the language's button words, an
// input box and the file dialogs.

#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>

#include "foundation/usermessages.h"

class QWidget;

namespace havrion {

class MessageBoxes final : public UserMessages {
public:
    explicit MessageBoxes(QWidget *parent = nullptr) : m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }

    void information(const QString &text) override;
    void warning(const QString &text) override;
    void error(const QString &text) override;
    Answer question(const QString &text, bool withCancel) override;
    bool inputText(const QString &caption, const QString &prompt, QString &value) override;
    QString openFileName(const QString &caption, const QString &folder, const QString &filter) override;
    QString saveFileName(const QString &caption, const QString &folder, const QString &filter) override;
    QString folderName(const QString &caption, const QString &folder) override;

    // The run ends (a signal while the start shows its boxes): the open box closes as its
    // Escape closes it, and no further box shows; each answers as its Escape would.
    void closeBoxes();

    // The object names of the boxes and dialogs (for tests that answer them).
    static constexpr const char *kMessageBoxName = "msgBox";
    static constexpr const char *kInputBoxName = "inputBox";
    // A text of more lines shows its beginning in the box and the whole in a scrolling field.
    static constexpr int kMaxBoxLines = 20;
    // No box shows more of a text than this: a longer line, and a longer word (a path or a
    // name, which the box cannot wrap), keeps its beginning and its end (where a path has its
    // file name) around an ellipsis, and lines past the last are left out. A message that
    // quotes a whole file, or a name of megabytes, stays readable and fits the screen.
    static constexpr int kMaxLineChars = 400;
    static constexpr int kMaxWordChars = 100;
    static constexpr int kMaxShownLines = 1000;
    // The text as a box shows it (its scrolling field included).
    static QString ShortenedText(const QString &text);

private:
    int showBox(QMessageBox::Icon icon, const QString &text, QMessageBox::StandardButtons buttons,
                QMessageBox::StandardButton defaultButton);
    // In a shop without the staff no file dialog shows: the box says so instead.
    bool fileDialogAllowed();
    static QFileDialog::Options fileDialogOptions();

    QWidget *m_parent;
    QPointer<QMessageBox> m_open;
    bool m_closed = false;
};

}  // namespace havrion
