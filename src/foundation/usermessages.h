#pragma once
// Every question and message the model puts to the user goes through here.
// The program installs a message-box implementation; tests install a scripted one.

#include <QString>
#include <QStringList>

namespace havrion {

class UserMessages {
public:
    enum class Answer { Yes, No, Cancel, Ok };

    virtual ~UserMessages() = default;
    virtual void information(const QString &text) = 0;
    virtual void warning(const QString &text) = 0;
    virtual void error(const QString &text) = 0;
    // A question with Yes, No and (when withCancel) Cancel.
    virtual Answer question(const QString &text, bool withCancel) = 0;
    // A line of text asked from the user; returns false when cancelled.
    virtual bool inputText(const QString &caption, const QString &prompt, QString &value) = 0;
    // A file to open or save; empty when cancelled.
    virtual QString openFileName(const QString &caption, const QString &folder, const QString &filter) = 0;
    virtual QString saveFileName(const QString &caption, const QString &folder, const QString &filter) = 0;
    // A folder; empty when cancelled.
    virtual QString folderName(const QString &caption, const QString &folder) = 0;
};

// The implementation in force. Never null: until one is installed, a silent
// implementation answers Cancel and records nothing.
UserMessages &userMessages();
// Installs an implementation (not owned); nullptr restores the silent one.
void setUserMessages(UserMessages *messages);

}  // namespace havrion
