#pragma once

#include <string>

namespace platformsim {

struct GroupState;

// The demo site's video wall: two screens on the demo decoder's outputs side
// by side and a screen below them that no decoder drives yet. The walls and
// their screens are named in the state's name language.
void InstallDemoTvWall(GroupState& state);
// The demo wall's id and its layout document.
constexpr unsigned kDemoTvWallId = 1;
std::string DemoTvWallLayout(const std::string& language = std::string());
// The meeting room's wall: one screen joined of two TVs on the second demo
// decoder, whose power the decoder switches, and a side screen on its
// second output.
void InstallDemoMeetingWall(GroupState& state);
constexpr unsigned kDemoMeetingWallId = 2;
constexpr int kDemoJoinedScreenId = 11;
std::string DemoMeetingWallLayout(const std::string& language = std::string());
// The walls' decoders switch the plans they run to the task due at the
// wall clock's time (GroupState::wallClock).
void TickTvWallPlans(GroupState& state);

}  // namespace platformsim
