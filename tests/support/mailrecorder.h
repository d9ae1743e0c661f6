#pragma once
// Records the mails handed to the mail program (xdg-email) instead of starting it, while it
// lives: each mail with what the test was doing when it was handed over.

#include <QList>
#include <QString>
#include <functional>

#include "foundation/mailsending.h"

namespace havrion::test {

class MailProgramRecorder {
public:
    struct Handed {
        MailMessage mail;
        QString during;  // the test's step at the hand-over
    };

    // `step` names what the test is doing (empty when not given).
    explicit MailProgramRecorder(std::function<QString()> step = {}) : m_step(std::move(step))
    {
        SetMailTransport([this](const MailMessage &m) {
            handed.append({m, m_step ? m_step() : QString()});
            return Outcome();
        });
    }
    ~MailProgramRecorder()
    {
        SetMailTransport({});
        RemoveTemporaryMailFiles();
    }
    MailProgramRecorder(const MailProgramRecorder &) = delete;
    MailProgramRecorder &operator=(const MailProgramRecorder &) = delete;

    QList<Handed> handed;
    QStringList steps() const
    {
        QStringList all;
        for (const Handed &h : handed)
            all << h.during;
        return all;
    }

private:
    std::function<QString()> m_step;
};

}  // namespace havrion::test
