#pragma once

#include <QLocale>

namespace havrion::test {

// Makes a locale the default for the life of the object, then restores the previous one.
// Dutch gives the decimal separator ",".
class LocaleScope {
public:
    explicit LocaleScope(const QLocale &locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_saved); }
    LocaleScope(const LocaleScope &) = delete;
    LocaleScope &operator=(const LocaleScope &) = delete;

private:
    QLocale m_saved;
};

}  // namespace havrion::test
