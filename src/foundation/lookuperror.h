#pragma once
// A look-up of a key that is not there ("Item not found"). Conversion errors of
// loaders are ConversionError of textroutines.h.

#include <QString>
#include <stdexcept>

namespace havrion {

class LookupError : public std::runtime_error {
public:
    explicit LookupError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

}  // namespace havrion
