#pragma once

#include <string>
#include <vector>

namespace platformsim {

struct GroupState;
class PlatformSim;

// The demo's wall recorder: one recorder of many cameras, every one served
// from the site's media, and the alarm-host zone that links them all, so that
// the zone's linked video fills a large grid.
extern const char* const kWallRecorderId;
extern const char* const kWallZoneId;
constexpr int kWallCameras = 40;

// The ids of the recorder's cameras, in channel order.
std::vector<std::string> WallCameraIds(int cameras = kWallCameras);
// Adds the recorder to the Security Office of the loaded site; false when the
// site has no such department or holds the recorder already.
bool AddWallRecorder(PlatformSim& sim, int cameras = kWallCameras);
// Links the recorder's cameras to a source (a zone: type 3, a door: type 7),
// after the demo's other links.
void LinkWallTo(GroupState& groups, const std::string& sourceId, int sourceType, int cameras = kWallCameras);
// The same for zone 4.
void LinkWallToZone(GroupState& groups, int cameras = kWallCameras);

}  // namespace platformsim
