#pragma once

#include <string>

namespace platformsim {

struct GroupState;

// The demo site's video wall: two screens on the demo decoder's outputs side
// by side and a screen below them that no decoder drives yet.
void InstallDemoTvWall(GroupState& state);
// The demo wall's id and its layout document.
constexpr unsigned kDemoTvWallId = 1;
std::string DemoTvWallLayout();
// The walls' decoders switch the plans they run to the task due at the
// wall clock's time (GroupState::wallClock).
void TickTvWallPlans(GroupState& state);

}  // namespace platformsim
