#include "platform/toolkittranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace havrion {

namespace {
std::unique_ptr<QTranslator> &installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}
}  // namespace

bool InstallToolkitTranslations(const QLocale &language)
{
    RemoveToolkitTranslations();
    auto translator = std::make_unique<QTranslator>();
    // "qt" names the catalogue of all of Qt's modules (qtbase among them).
    if (!translator->load(language, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    if (!QCoreApplication::installTranslator(translator.get()))
        return false;
    installed() = std::move(translator);
    return true;
}

void RemoveToolkitTranslations()
{
    if (installed()) {
        QCoreApplication::removeTranslator(installed().get());
        installed().reset();
    }
}

}  // namespace havrion
