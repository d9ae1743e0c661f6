#pragma once
// Showing and hiding the pages of a page control.

#include <QTabWidget>

namespace havrion {

// Shows or hides the page's tab. Only a real change reaches the page control: setting a
// tab's visibility repaints the whole control even when nothing changes.
inline void setTabShown(QTabWidget *tabs, QWidget *page, bool shown)
{
    const int index = tabs->indexOf(page);
    if (index >= 0 && tabs->isTabVisible(index) != shown)
        tabs->setTabVisible(index, shown);
}

}  // namespace havrion
