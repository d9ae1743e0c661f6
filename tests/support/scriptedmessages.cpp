#include "support/scriptedmessages.h"

namespace havrion::test {

QStringList ScriptedMessages::texts() const
{
    QStringList out;
    for (const auto &r : records)
        out << r.text;
    return out;
}

QStringList ScriptedMessages::texts(const QString &kind) const
{
    QStringList out;
    for (const auto &r : records)
        if (r.kind == kind)
            out << r.text;
    return out;
}

UserMessages::Answer ScriptedMessages::question(const QString &text, bool withCancel)
{
    records.push_back({QStringLiteral("question"), text, {}, {}});
    if (whileAsked) {
        const Record asked = records.back();  // the hook may add records
        whileAsked(asked);
    }
    if (answers.empty())
        return withCancel ? Answer::Cancel : Answer::No;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
}

bool ScriptedMessages::inputText(const QString &caption, const QString &prompt, QString &value)
{
    records.push_back({QStringLiteral("input"), caption + QLatin1Char('|') + prompt, {}, {}});
    if (inputs.empty())
        return false;
    value = inputs.front();
    inputs.pop_front();
    return true;
}

QString ScriptedMessages::nextFileName(const QString &kind, const QString &caption, const QString &folder,
                                       const QString &filter)
{
    records.push_back({kind, caption, folder, filter});
    if (fileNames.empty())
        return {};
    QString name = fileNames.front();
    fileNames.pop_front();
    return name;
}

QString ScriptedMessages::openFileName(const QString &caption, const QString &folder, const QString &filter)
{
    return nextFileName(QStringLiteral("open"), caption, folder, filter);
}

QString ScriptedMessages::saveFileName(const QString &caption, const QString &folder, const QString &filter)
{
    return nextFileName(QStringLiteral("save"), caption, folder, filter);
}

QString ScriptedMessages::folderName(const QString &caption, const QString &folder)
{
    return nextFileName(QStringLiteral("folder"), caption, folder);
}

}  // namespace havrion::test
