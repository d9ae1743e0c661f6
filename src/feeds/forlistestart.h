#pragma once
// The start of a feed list's close question without hashing the list. Opening a window on
// a guaranty list of tens of thousands of feeds must not write and hash every feed's text
// just in case it is edited: the list's values are kept instead (shared copies, nothing
// written), and whether the list changed is worked out when it is asked, by comparing
// them as the list's file would write them. An edit undone counts as no change, as with
// the checksum.
//
// While the values are kept, the list's StartCheckSum holds a mark standing for them.
// Whoever counts the list as unchanged as it stands calls its TakeStartChecksum (after a
// save, for instance); from then on that checksum is the start.

namespace havrion {

class TForListe;

// What the list holds now (its feeds included) is the start of its close question. Feeds
// of the list still in its file are not read for it: they count as read, and are kept as
// they are when they are read (KeepReadFeedsInStart).
void KeepForListeStart(TForListe &list);

// For the list's read of its pending feeds, once they joined it: a start kept while they
// were pending keeps them as read. Does nothing for any other list.
void KeepReadFeedsInStart(const TForListe &list);

// True when the list differs from its start in anything its file holds (the date of its
// last change aside), in its meal split or in the kilos not yet split: against the kept
// values while StartCheckSum holds their mark, else CheckSum() against StartCheckSum.
bool ForListeChangedSinceStart(const TForListe &list);

}  // namespace havrion
