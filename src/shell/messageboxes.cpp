#include "shell/messageboxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>

#include "foundation/shopmode.h"
#include "foundation/textroutines.h"
#include "platform/filefilter.h"
#include "register/startswitch.h"
#include "shell/shelltexts.h"
#include "widgets/windowplacement.h"

namespace havrion {

namespace {
// The beginning and the end of a text longer than `most`, around an ellipsis.
QString cutMiddle(const QString &text, qsizetype most)
{
    if (text.size() <= most)
        return text;
    const qsizetype tail = most / 3;
    return text.left(most - tail - 1) + QChar(0x2026) + text.right(tail);
}
// The answer of a box closed by its Escape.
int escapeAnswer(QMessageBox::StandardButtons buttons)
{
    for (const QMessageBox::StandardButton which : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok})
        if (buttons & which)
            return which;
    return QMessageBox::NoButton;
}
}  // namespace

QString MessageBoxes::ShortenedText(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    const bool tooMany = lines.size() > kMaxShownLines;
    if (tooMany)
        lines.resize(kMaxShownLines);
    for (QString &line : lines) {
        line = cutMiddle(line, kMaxLineChars);
        QStringList words = line.split(QLatin1Char(' '));
        for (QString &word : words)
            word = cutMiddle(word, kMaxWordChars);
        line = words.join(QLatin1Char(' '));
    }
    if (tooMany)
        lines.append(QString(QChar(0x2026)));
    return lines.join(QLatin1Char('\n'));
}

int MessageBoxes::showBox(QMessageBox::Icon icon, const QString &text, QMessageBox::StandardButtons buttons,
                          QMessageBox::StandardButton defaultButton)
{
    if (m_closed)
        return escapeAnswer(buttons);
    const QString shown = ShortenedText(LabelText(text));
    const QStringList lines = shown.split(QLatin1Char('\n'));
    const bool longText = lines.size() > kMaxBoxLines;
    // A long text (the start's list of damaged files) would run off the screen: the box
    // shows its first lines, and the whole text in a scrolling field below them.
    QMessageBox box(icon, QApplication::applicationDisplayName(),
                    longText ? QStringList(lines.mid(0, kMaxBoxLines - 1)).join(QLatin1Char('\n')) +
                                   QStringLiteral("\n\u2026")
                             : shown,
                    buttons, m_parent);
    box.setObjectName(QLatin1String(kMessageBoxName));
    if (longText) {
        box.setDetailedText(shown);
        // The details open at once; they are what the box is about.
        for (QAbstractButton *b : box.buttons())
            if (box.buttonRole(b) == QMessageBox::ActionRole)
                b->click();
    }
    // Messages carry names as the user typed them: never read as markup.
    box.setTextFormat(Qt::PlainText);
    const LanguageWords &words = languageWords();
    const std::pair<QMessageBox::StandardButton, QString> names[] = {{QMessageBox::Yes, words.yes},
                                                                     {QMessageBox::No, words.no},
                                                                     {QMessageBox::Cancel, words.cancel},
                                                                     {QMessageBox::Ok, words.ok}};
    for (const auto &[which, word] : names)
        if (QAbstractButton *b = box.button(which))
            b->setText(word);
    box.setDefaultButton(defaultButton);
    if (buttons & QMessageBox::Cancel)
        box.setEscapeButton(QMessageBox::Cancel);
    else if (buttons & QMessageBox::No)
        box.setEscapeButton(QMessageBox::No);
    qCInfo(lcStart).noquote() << MessageBoxLine << text;
    m_open = &box;
    box.exec();
    m_open = nullptr;
    if (m_closed)
        return escapeAnswer(buttons);
    return box.standardButton(box.clickedButton());
}

void MessageBoxes::closeBoxes()
{
    m_closed = true;
    if (m_open)
        m_open->reject();
}

void MessageBoxes::information(const QString &text)
{
    showBox(QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

void MessageBoxes::warning(const QString &text)
{
    showBox(QMessageBox::Warning, text, QMessageBox::Ok, QMessageBox::Ok);
}

void MessageBoxes::error(const QString &text)
{
    showBox(QMessageBox::Critical, text, QMessageBox::Ok, QMessageBox::Ok);
}

UserMessages::Answer MessageBoxes::question(const QString &text, bool withCancel)
{
    auto buttons = QMessageBox::Yes | QMessageBox::No;
    if (withCancel)
        buttons |= QMessageBox::Cancel;
    switch (showBox(QMessageBox::Question, text, buttons, QMessageBox::Yes)) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return withCancel ? Answer::Cancel : Answer::No;
    }
}

bool MessageBoxes::inputText(const QString &caption, const QString &prompt, QString &value)
{
    QInputDialog dialog(m_parent);
    dialog.setObjectName(QLatin1String(kInputBoxName));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(LabelText(prompt));
    for (QLabel *label : dialog.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    dialog.setTextValue(value);
    dialog.setOkButtonText(languageWords().ok);
    dialog.setCancelButtonText(languageWords().cancel);
    // The box is narrow by itself, too narrow for its title in its title bar: its field
    // widens it to the title's width.
    if (auto *field = dialog.findChild<QLineEdit *>()) {
        const QMargins margins = dialog.layout() ? dialog.layout()->contentsMargins() : QMargins();
        field->setMinimumWidth(TitleBarWidth(&dialog) - margins.left() - margins.right());
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.textValue();
    return true;
}

bool MessageBoxes::fileDialogAllowed()
{
    if (FileDialogAllowed())
        return true;
    information(shelltexts::GeenBestandenInDeWinkel);
    return false;
}

QFileDialog::Options MessageBoxes::fileDialogOptions()
{
    // A shop's file dialogs neither delete nor rename nor make folders.
    return ShopMode() ? QFileDialog::ReadOnly : QFileDialog::Options();
}

QString MessageBoxes::openFileName(const QString &caption, const QString &folder, const QString &filter)
{
    if (!fileDialogAllowed())
        return {};
    return QFileDialog::getOpenFileName(m_parent, caption, folder, FileDialogFilter(filter), nullptr,
                                        fileDialogOptions());
}

QString MessageBoxes::saveFileName(const QString &caption, const QString &folder, const QString &filter)
{
    if (!fileDialogAllowed())
        return {};
    return QFileDialog::getSaveFileName(m_parent, caption, folder, FileDialogFilter(filter), nullptr,
                                        fileDialogOptions());
}

QString MessageBoxes::folderName(const QString &caption, const QString &folder)
{
    if (!fileDialogAllowed())
        return {};
    return QFileDialog::getExistingDirectory(m_parent, caption, folder,
                                             QFileDialog::ShowDirsOnly | fileDialogOptions());
}

}  // namespace havrion
