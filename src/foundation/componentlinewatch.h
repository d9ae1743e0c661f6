#pragma once
// The lines of a component text file, watched as the file is read.

#include <QByteArrayView>
#include <QString>

#include "foundation/componenttext.h"

namespace havrion {

// The longest line a file may hold: a text value of ComponentMaxStringChars on one line, with
// its property's name and quotes. The program writes its texts in pieces of 64 characters a
// line, so only a damaged or hand-made file comes near it; a line past it is refused while the
// file is read (a name of a gigabyte is not read whole to be refused afterwards). A value at
// the limit written on one line in "#" codes is refused so too: no file of the program holds one.
inline constexpr qsizetype ComponentMaxLineBytes = ComponentMaxStringChars + 64 * 1024;

// The lines of a file as its bytes are read, piece after piece, watched for one longer than
// ComponentMaxLineBytes.
class ComponentLineWatch {
public:
    // The next bytes read; false once a line runs past the limit (the line it is: line()).
    bool take(QByteArrayView bytes);
    // The number of the line being read (from 1).
    int line() const { return m_line; }
    // The reader's message of the line past the limit, as the text's parser gives it.
    QString message(const QString &fileName) const;

private:
    qsizetype m_lineBytes = 0;  // of the line being read, so far
    int m_line = 1;
};

}  // namespace havrion
