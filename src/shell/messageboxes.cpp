#include "shell/messageboxes.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace havrion {
namespace {

// The model's messages break lines with CR (or CR LF); a message box wants LF.
QString boxText(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

void MessageBoxes::information(const QString &text)
{
    QMessageBox::information(m_parent, QApplication::applicationDisplayName(), boxText(text));
}

void MessageBoxes::warning(const QString &text)
{
    QMessageBox::warning(m_parent, QApplication::applicationDisplayName(), boxText(text));
}

void MessageBoxes::error(const QString &text)
{
    QMessageBox::critical(m_parent, QApplication::applicationDisplayName(), boxText(text));
}

UserMessages::Answer MessageBoxes::question(const QString &text, bool withCancel)
{
    auto buttons = QMessageBox::Yes | QMessageBox::No;
    if (withCancel)
        buttons |= QMessageBox::Cancel;
    switch (QMessageBox::question(m_parent, QApplication::applicationDisplayName(), boxText(text), buttons)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return withCancel ? Answer::Cancel : Answer::No;
    }
}

bool MessageBoxes::inputText(const QString &caption, const QString &prompt, QString &value)
{
    bool ok = false;
    const QString text = QInputDialog::getText(m_parent, caption, prompt, QLineEdit::Normal, value, &ok);
    if (ok)
        value = text;
    return ok;
}

QString MessageBoxes::openFileName(const QString &caption, const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileName(m_parent, caption, folder, filter);
}

QString MessageBoxes::saveFileName(const QString &caption, const QString &folder, const QString &filter)
{
    return QFileDialog::getSaveFileName(m_parent, caption, folder, filter);
}

QString MessageBoxes::folderName(const QString &caption, const QString &folder)
{
    return QFileDialog::getExistingDirectory(m_parent, caption, folder);
}

}  // namespace havrion
