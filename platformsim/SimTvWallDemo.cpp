#include "platformsim/SimTvWallDemo.h"

#include <mutex>

#include "platformsim/PlatformSimGroups.h"

namespace platformsim {

std::string DemoTvWallLayout()
{
    // Screens in percent of the wall.
    return "<tvwall id=\"1\" name=\"Control Room Wall\">"
           "<screen id=\"1\" type=\"0\" code=\"DEMO-DEC-01$2$0$0\" name=\"Left 左屏\" seq=\"0\" unit=\"0\" "
           "left=\"0\" top=\"0\" width=\"50\" height=\"60\"/>"
           "<screen id=\"2\" type=\"0\" code=\"DEMO-DEC-01$2$0$1\" name=\"Right 右屏\" seq=\"1\" unit=\"0\" "
           "left=\"50\" top=\"0\" width=\"50\" height=\"60\"/>"
           "<screen id=\"3\" type=\"0\" code=\"\" name=\"Spare 备用\" seq=\"0\" unit=\"0\" "
           "left=\"25\" top=\"60\" width=\"50\" height=\"40\"/>"
           "</tvwall>";
}

std::string DemoMeetingWallLayout()
{
    return "<tvwall id=\"2\" name=\"Meeting Room Wall\">"
           "<screen id=\"11\" type=\"1\" code=\"DEMO-DEC-02$2$0$0\" name=\"Joined 拼接屏\" seq=\"0\" "
           "unit=\"0\" "
           "left=\"0\" top=\"0\" width=\"100\" height=\"65\">"
           "<screen id=\"111\" seq=\"0\" left=\"0\" top=\"0\" width=\"50\" height=\"65\"/>"
           "<screen id=\"112\" seq=\"1\" left=\"50\" top=\"0\" width=\"50\" height=\"65\"/>"
           "</screen>"
           "<screen id=\"12\" type=\"0\" code=\"DEMO-DEC-02$2$0$1\" name=\"Side 侧屏\" seq=\"1\" unit=\"0\" "
           "left=\"30\" top=\"65\" width=\"40\" height=\"35\"/>"
           "</tvwall>";
}

void InstallDemoMeetingWall(GroupState& state)
{
    std::lock_guard<std::mutex> guard(state.mutex);
    state.walls.push_back({kDemoMeetingWallId, "Meeting Room Wall 会议室墙", "001", 1, 1, 1});
    state.wallConfigs[std::to_string(kDemoMeetingWallId)] = DemoMeetingWallLayout();
}

void InstallDemoTvWall(GroupState& state)
{
    std::lock_guard<std::mutex> guard(state.mutex);
    state.walls.push_back({kDemoTvWallId, "Control Room Wall 监控墙", "001", 1, 1, 1});
    state.wallConfigs[std::to_string(kDemoTvWallId)] = DemoTvWallLayout();
}

}  // namespace platformsim
