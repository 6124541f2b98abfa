#pragma once

#include <cstdint>

namespace platformsim {

struct GroupState;

// The demo site's diagnosis: the latest verdicts of its cameras, some of them
// failing, and the abnormal report made from them; verdicts are dated
// minutes before now.
void InstallDemoDiagnosis(GroupState& state, int64_t now);

}  // namespace platformsim
