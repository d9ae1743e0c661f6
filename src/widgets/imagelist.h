#pragma once
// The program's image list: the pictures behind the image numbers that the tree, the
// menus and the windows use (18 stable, 19 horse, 20 feed list, the feed icons 22 to 34,
// 46 and 67, the treatment images 55 to 65, ...). Every picture is drawn here, so any
// size stays sharp.

#include <QIcon>
#include <QList>
#include <QPixmap>

namespace havrion {

class TImageList {
public:
    // Every number that has a picture, ascending.
    static QList<int> indexes();
    static bool has(int index);
    // The picture of a number; a null icon for a number without one.
    static QIcon icon(int index);
    static QPixmap pixmap(int index, int size = 16);
    // The state images of the feed trees' own small list (1: the feed is chosen).
    static QIcon stateIcon(int index);
    // What the picture shows (for tool tips and the overview picture).
    static QString description(int index);
};

}  // namespace havrion
