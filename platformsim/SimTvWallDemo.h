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

}  // namespace platformsim
