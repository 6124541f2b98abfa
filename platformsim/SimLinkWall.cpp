/*
 * Builds the XML for a recorder with many cameras and for the links that tie those cameras to an
 * alarm source. AddWallRecorder hands the device to the simulator, while LinkWallTo edits the
 * shared link document in GroupState under its mutex. Both take their camera ids from
 * WallCameraIds, so the same count must be given to both for the links to match the recorder.
 */
#include "platformsim/SimLinkWall.h"

#include <mutex>

#include "platformsim/PlatformSim.h"
#include "platformsim/PlatformSimGroups.h"

namespace platformsim {

const char* const kWallRecorderId = "DEMO-NVR-WALL";
const char* const kWallZoneId = "DEMO-AH-01$3$0$3";

namespace {
// The Security Office, where the alarm host stands.
const char* const kWallDepartment = "001001003";

std::string WallChannelName(int n)
{
    // The index counts from 0 and the name from 1, padded to two digits: n = 8 gives 09, n = 9
    // gives 10.
    const std::string number = (n < 9 ? "0" : "") + std::to_string(n + 1);
    return "name=\"Wall " + number + "\" name_en=\"Wall " + number + "\" name_zh=\"电视墙 " + number + "\"";
}
}  // namespace

std::vector<std::string> WallCameraIds(int cameras)
{
    std::vector<std::string> ids;
    for (int n = 0; n < cameras; ++n)
        ids.push_back(std::string(kWallRecorderId) + "$1$0$" + std::to_string(n));
    return ids;
}

bool AddWallRecorder(PlatformSim& sim, int cameras)
{
    std::string xml =
        std::string("<Device id=\"") + kWallRecorderId +
        "\" type=\"65537\" name=\"Wall Recorder\" name_en=\"Wall Recorder\" "
        "name_zh=\"电视墙录像机\" manufacturer=\"1\" ip=\"127.0.0.1\" port=\"37810\" user=\"admin\" "
        "status=\"1\" rights=\"111\"><UnitNodes type=\"1\" index=\"0\" channelnum=\"" +
        std::to_string(cameras) + "\" subType=\"0\" streamType=\"2\">";
    const std::vector<std::string> ids = WallCameraIds(cameras);
    for (int n = 0; n < cameras; ++n)
        xml += "<Channel id=\"" + ids[size_t(n)] + "\" " + WallChannelName(n) +
               " channelType=\"1\" status=\"1\" rights=\"1111\" cameraType=\"1\" CtrlId=\"" +
               std::to_string(n) + "\"/>";
    xml += "</UnitNodes></Device>";
    // Before any client logs in nobody hears of it; the site holds it all the same.
    return sim.PushDeviceAdded(xml, kWallDepartment) >= 0;
}

void LinkWallToZone(GroupState& groups, int cameras)
{
    LinkWallTo(groups, kWallZoneId, 3, cameras);
}

void LinkWallTo(GroupState& groups, const std::string& sourceId, int sourceType, int cameras)
{
    std::string links = "<Device id=\"" + sourceId + "\" type=\"" + std::to_string(sourceType) + "\">";
    for (const std::string& id : WallCameraIds(cameras))
        links += "<link id=\"" + id + "\" type=\"1\"/>";
    links += "</Device>";
    std::lock_guard<std::mutex> guard(groups.mutex);
    const std::string end = "</ResourceBandInfo>";
    std::string& all = groups.linkedResources;
    // The new element goes before the last closing tag, after the links already there. Without
    // that tag the whole text is replaced by a new document. A second call for the same source
    // adds a second element.
    const size_t at = all.rfind(end);
    if (at == std::string::npos)
        all = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ResourceBandInfo>" + links + end;
    else
        all.insert(at, links);
}

}  // namespace platformsim
