#pragma once
// Errors of the look-ups and loaders of the nutrient vocabulary and the old analysis
// names. They carry a user text; the callers that load files catch them and show it.

#include <QString>
#include <stdexcept>

namespace havrion {

class LookupError : public std::runtime_error {
public:
    explicit LookupError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

// A value in a file that does not convert, or a key defined twice where only one is allowed.
class ConversionError : public LookupError {
public:
    using LookupError::LookupError;
};

}  // namespace havrion
