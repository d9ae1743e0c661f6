#pragma once

#include <QByteArrayView>

namespace havrion {

// The lines of a text one at a time, each without its leading and trailing blanks and its line
// end: for a quick look for one property in a file's text without reading it into objects.
class TrimmedLines {
public:
    explicit TrimmedLines(QByteArrayView text) : m_text(text) {}
    // The next line into `line`; false after the last.
    bool next(QByteArrayView &line)
    {
        if (m_at >= m_text.size())
            return false;
        qsizetype end = m_text.indexOf('\n', m_at);
        if (end < 0)
            end = m_text.size();
        line = m_text.sliced(m_at, end - m_at).trimmed();
        m_at = end + 1;
        return true;
    }

private:
    QByteArrayView m_text;
    qsizetype m_at = 0;
};

}  // namespace havrion
