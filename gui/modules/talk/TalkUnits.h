#pragma once

namespace GXM {

// The unit kinds the talk page asks the device information for.
inline constexpr int kUnitVideo = 1;
inline constexpr int kUnitEncoder = 1;

}  // namespace GXM
