#pragma once
// The program's UserMessages: message boxes, input boxes and file dialogs.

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

private:
    QWidget *m_parent;
};

}  // namespace havrion
