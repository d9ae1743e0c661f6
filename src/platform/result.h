#pragma once

// How readers and writers tell their caller that something failed. A reader returns its
// object (or true) and, when it fails, the reason as text; it shows nothing itself. The
// caller decides what the user sees.
//
//   Outcome SaveIt();                 // nothing to hand back: worked, or why not
//   Result<QByteArray> ReadIt();      // the value, or why there is none
//
//   if (const Outcome saved = SaveIt(); !saved)
//       messages.error(saved.error());   // the caller shows it
//
// Both are [[nodiscard]]: a failure cannot be dropped without the compiler saying so.

#include <QString>

#include <optional>
#include <utility>

namespace havrion {

// The reason of a failure, on its way into an Outcome or a Result.
struct Failure {
    QString error;
};

inline Failure Fail(QString error) { return Failure{std::move(error)}; }

// Worked, or the reason why not.
class [[nodiscard]] Outcome {
public:
    Outcome() = default;
    Outcome(Failure failure) : m_error(std::move(failure.error)), m_ok(false) {}

    bool ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    // Empty when it worked.
    const QString &error() const { return m_error; }

private:
    QString m_error;
    bool m_ok = true;
};

// A value, or the reason why there is none.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Failure failure) : m_error(std::move(failure.error)) {}

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    // Empty when it worked.
    const QString &error() const { return m_error; }
    // Only when ok().
    T &value() { return *m_value; }
    const T &value() const { return *m_value; }
    T *operator->() { return &*m_value; }
    const T *operator->() const { return &*m_value; }
    T &operator*() { return *m_value; }
    const T &operator*() const { return *m_value; }
    // Hands the value over, or fallback when it failed.
    T take(T fallback = T()) { return ok() ? std::move(*m_value) : std::move(fallback); }
    // Whether it worked, without the value.
    Outcome outcome() const { return ok() ? Outcome() : Outcome(Fail(m_error)); }

private:
    std::optional<T> m_value;
    QString m_error;
};

}  // namespace havrion
