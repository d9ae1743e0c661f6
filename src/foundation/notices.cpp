/*
 * Sorts a command's notices by kind and passes them, or its question, to the window's
 * UserMessages.
 */
#include "foundation/notices.h"

#include "foundation/usermessages.h"

namespace havrion {

QStringList Notices::texts(Notice::Kind kind) const
{
    QStringList out;
    for (const Notice &notice : m_notices)
        if (notice.kind == kind)
            out.append(notice.text);
    return out;
}

void Tell(UserMessages &messages, const Notices &notices)
{
    for (const Notice &notice : notices.all()) {
        switch (notice.kind) {
        case Notice::Kind::Information: messages.information(notice.text); break;
        case Notice::Kind::Warning: messages.warning(notice.text); break;
        case Notice::Kind::Error: messages.error(notice.text); break;
        }
    }
}

bool Ask(UserMessages &messages, const TextQuestion &question, QString &value)
{
    // The proposal goes in first because inputText takes value as its starting text; what the
    // caller had in it is lost, even on cancel.
    value = question.value;
    return messages.inputText(question.caption, question.prompt, value);
}

}  // namespace havrion
