#pragma once

#include <QString>

class QWidget;

namespace havrion {

// Sets what a control shows as its caption: the text of a button, label or check box,
// the title of a group box (radio groups included). Other controls keep theirs.
void SetControlCaption(QWidget *control, const QString &caption);

}  // namespace havrion
