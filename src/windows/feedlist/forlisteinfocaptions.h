#pragma once
// The static captions of the feed-list form, shared by the feed-list windows of both feed
// models (they show the same form).

namespace Ui {
class TForListeInfo;
}

namespace havrion {

// Captions, hints and tab texts of every page of the form that depend on no list; the
// list's name, the per-kilo radio group and what depends on the list are the window's.
void CaptionFeedListForm(Ui::TForListeInfo &ui);

}  // namespace havrion
