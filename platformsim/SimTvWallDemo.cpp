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

void InstallDemoTvWall(GroupState& state)
{
    std::lock_guard<std::mutex> guard(state.mutex);
    state.walls.push_back({kDemoTvWallId, "Control Room Wall 监控墙", "001", 1, 1, 1});
    state.wallConfigs[std::to_string(kDemoTvWallId)] = DemoTvWallLayout();
}

}  // namespace platformsim
