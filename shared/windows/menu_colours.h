#pragma once
// The colours of the station menus of frostbook and peakbook: the window's grey, the red marker of the chosen
// kind of table beside the grey of the others, and the dark blue or dark red of the data path's status.
#include "platform/ui/types.h"

namespace shared {

inline constexpr platform::ui::Color kMenuGrey = platform::ui::rgb(192, 192, 192);
inline constexpr platform::ui::Color kChosenMarker = platform::ui::rgb(255, 0, 0);
inline constexpr platform::ui::Color kDataFound = platform::ui::rgb(0, 0, 128);
inline constexpr platform::ui::Color kDataMissing = platform::ui::rgb(128, 0, 0);

} // namespace shared
