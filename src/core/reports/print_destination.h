#pragma once
// Where a report goes. The value is stored as it is: a 16-bit word in the defaults file
// (GeneralDefaults::printDestination) and the data record of the Print Report dialog, whose
// radio buttons are the first four destinations in this order. The preview is chosen by its
// own command and never stored.

#include <cstdint>

namespace gw {

using PrintDestination = std::int16_t;
inline constexpr PrintDestination destLpt1 = 0;
inline constexpr PrintDestination destLpt2 = 1;
inline constexpr PrintDestination destLpt3 = 2;
inline constexpr PrintDestination destFile = 3;
inline constexpr PrintDestination destPreview = 4;

} // namespace gw
