#pragma once
// A UserMessages for tests: records every text and gives scripted answers.

#include <QStringList>
#include <deque>
#include <functional>

#include "foundation/usermessages.h"

namespace havrion::test {

class ScriptedMessages final : public UserMessages {
public:
    struct Record {
        QString kind;  // "information", "warning", "error", "question", "input", "open", "save", "folder"
        QString text;
        QString folder;  // file dialogs: the starting folder and the filter
        QString filter;
    };

    ScriptedMessages() { setUserMessages(this); }
    ~ScriptedMessages() override { setUserMessages(nullptr); }

    // Answers given in order; when none is left, questions answer Cancel (No without Cancel),
    // inputs are cancelled and file dialogs give the empty name.
    std::deque<Answer> answers;
    std::deque<QString> inputs;
    std::deque<QString> fileNames;
    std::vector<Record> records;
    // Called with each information, warning and error as it is shown: what a test does here
    // happens while the message is up (a real message box runs the event loop meanwhile).
    std::function<void(const Record &)> whileShown;
    // Called with each question before it is answered, the same way.
    std::function<void(const Record &)> whileAsked;

    QStringList texts() const;
    QStringList texts(const QString &kind) const;

    void information(const QString &text) override { tell({QStringLiteral("information"), text, {}, {}}); }
    void warning(const QString &text) override { tell({QStringLiteral("warning"), text, {}, {}}); }
    void error(const QString &text) override { tell({QStringLiteral("error"), text, {}, {}}); }
    Answer question(const QString &text, bool withCancel) override;
    bool inputText(const QString &caption, const QString &prompt, QString &value) override;
    QString openFileName(const QString &caption, const QString &folder, const QString &filter) override;
    QString saveFileName(const QString &caption, const QString &folder, const QString &filter) override;
    QString folderName(const QString &caption, const QString &folder) override;

private:
    void tell(const Record &record)
    {
        records.push_back(record);
        if (whileShown)
            whileShown(record);
    }
    QString nextFileName(const QString &kind, const QString &caption, const QString &folder = QString(),
                         const QString &filter = QString());
};

}  // namespace havrion::test
