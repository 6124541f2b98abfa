#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zep {

// The UUID of the SEI messages (unregistered user data) in which a device's
// H.264 or H.265 pictures carry its intelligent-video data.
extern const uint8_t kIvsSeiUuid[16];

// The intelligent-video data of an access unit (Annex B bytes of H.264, or of
// H.265 with hevc, whose prefix SEI units carry it): for each SEI
// message of unregistered user data with that UUID, its payload from the
// UUID on, emulation prevention taken out. A message that runs past its NAL
// unit is skipped, and so is what follows it in that unit.
std::vector<std::string> IvsSeiData(const uint8_t* data, size_t size, bool hevc = false);

}  // namespace zep
