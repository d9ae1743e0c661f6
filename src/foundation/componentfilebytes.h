#pragma once
// Component text files read one after the other through one kept buffer.

#include <QByteArray>
#include <QString>

#include "platform/result.h"

namespace havrion {

// The bytes of a component text file, read into a buffer that is kept for the next file
// read this way: a start reading a thousand stable and horse files one after the other
// does not allocate (and fault in) a new buffer for each. A file that cannot be opened or
// read gives its reason in outcome(), as ReadComponentFile does, and no bytes. One read
// while another is alive gets a buffer of its own.
class ComponentFileBytes {
public:
    explicit ComponentFileBytes(const QString &fileName);
    ~ComponentFileBytes();
    ComponentFileBytes(const ComponentFileBytes &) = delete;
    ComponentFileBytes &operator=(const ComponentFileBytes &) = delete;

    const QByteArray &bytes() const { return m_bytes; }
    const Outcome &outcome() const { return m_outcome; }

private:
    QByteArray m_bytes;
    Outcome m_outcome;
};

}  // namespace havrion
