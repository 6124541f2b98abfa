#pragma once

#include <cstdint>
#include <string>

namespace platformsim {

struct GroupState;

// The demo site's alarm scheme: the demo alarms' types on the demo channels,
// each linking two videos, all day at level 2.
void InstallDemoAlarmScheme(GroupState& state);
// The demo scheme links an alarm of this type on this channel (its videos
// come up in a client's linkage window).
bool DemoSchemeLinks(const std::string& device, uint32_t channel, uint32_t type);
// The demo site's scheme of the demo alarms that link nothing (device faults, faces, the
// alarm host's zone 3, the fence): they reach a client's alarm centre at their period and
// bring no window up.
void InstallDemoRecordScheme(GroupState& state);
// The demo site's wanted-vehicle scheme: the north gate's bays, pictures shown at once.
void InstallDemoWantedScheme(GroupState& state);
// The demo site's time template "All day", which the demo's schemes then follow.
void InstallDemoTimeTemplates(GroupState& state);

}  // namespace platformsim
