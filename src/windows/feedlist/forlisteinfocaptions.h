#pragma once
// What the feed-list form needs beyond its own captions, shared by the feed-list windows of
// both feed models (they show the same form). The static captions live in the form itself.

namespace Ui {
class TForListeInfo;
}

namespace havrion {

// The icons of the form, the price captions in the user's currency and the comparison
// button's first caption; the list's name, the per-kilo radio group and what depends on
// the list are the window's.
void CaptionFeedListForm(Ui::TForListeInfo &ui);

}  // namespace havrion
