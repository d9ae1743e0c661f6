#pragma once
// User texts that several parts of the program show or put into file names: each is
// written once here, and the word lists of the feed, horse and report units take it
// from here.

#include <QLatin1StringView>

namespace havrion::sharedtexts {

inline constexpr QLatin1StringView Rantsoen{"Rantsoen"};
inline constexpr QLatin1StringView LichGewicht{"Lich.gewicht"};
inline constexpr QLatin1StringView AlgemeenVoeder{"ALGEMEEN VOEDER"};
inline constexpr QLatin1StringView MijnVoeder{"Mijn voeder"};
inline constexpr QLatin1StringView MijnVoeders{"Mijn voeders"};
inline constexpr QLatin1StringView KanNietBerekendWorden{"Kan niet berekend worden"};

}  // namespace havrion::sharedtexts
