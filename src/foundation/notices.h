#pragma once
// What a command tells the user, handed back to its caller. A command shows nothing
// itself: it returns its outcome (platform/result.h) or, when it has several things to
// tell (a note, then the error of a later step), its Notices in the order they happened,
// beside what it made (Reported). The window shows them through UserMessages:
//
//   const Reported<TStall *> made = MakeIt();
//   Tell(messages, made.notices);
//
// A command that needs a line of text from the user gives the question as data
// (TextQuestion); the window asks it and hands the answer in.

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/result.h"

namespace havrion {

class UserMessages;

// One thing a command tells the user.
struct Notice {
    enum class Kind { Information, Warning, Error };
    Kind kind = Kind::Error;
    QString text;
};

// What a command tells the user, in order.
class [[nodiscard]] Notices {
public:
    void information(const QString &text) { m_notices.append({Notice::Kind::Information, text}); }
    void warning(const QString &text) { m_notices.append({Notice::Kind::Warning, text}); }
    void error(const QString &text) { m_notices.append({Notice::Kind::Error, text}); }
    // The reason of a failed outcome as an error; nothing when it worked.
    void error(const Outcome &outcome)
    {
        if (!outcome)
            error(outcome.error());
    }
    void append(const Notices &other) { m_notices.append(other.m_notices); }

    bool isEmpty() const { return m_notices.isEmpty(); }
    const QList<Notice> &all() const { return m_notices; }
    // The texts of one kind, in order.
    QStringList texts(Notice::Kind kind) const;

private:
    QList<Notice> m_notices;
};

// What a command made (nullptr, false or empty when it made nothing) and what it tells.
template <class T>
struct [[nodiscard]] Reported {
    T value{};
    Notices notices;
};

// A line of text a command needs from the user: the caption and prompt of the input box
// and the value it proposes.
struct TextQuestion {
    QString caption;
    QString prompt;
    QString value;
};

// Shows what a command told, in order, each as its kind.
void Tell(UserMessages &messages, const Notices &notices);
// Asks the question; the answer in `value` (the proposal first). False when cancelled.
bool Ask(UserMessages &messages, const TextQuestion &question, QString &value);

}  // namespace havrion
