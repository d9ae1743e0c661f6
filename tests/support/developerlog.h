#pragma once
// The developer notices (the logging category "havrion.developer") caught while it lives.

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

namespace havrion::test {

struct DeveloperLog {
    DeveloperLog()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("havrion.developer.debug=true"));
        lines().clear();
        before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &context, const QString &text) {
            if (QLatin1String(context.category) == QLatin1String("havrion.developer"))
                lines().append(text);
        });
    }
    ~DeveloperLog()
    {
        qInstallMessageHandler(before);
        QLoggingCategory::setFilterRules(QString());
    }
    DeveloperLog(const DeveloperLog &) = delete;
    DeveloperLog &operator=(const DeveloperLog &) = delete;
    static QStringList &lines()
    {
        static QStringList caught;
        return caught;
    }
    QtMessageHandler before = nullptr;
};

}  // namespace havrion::test
