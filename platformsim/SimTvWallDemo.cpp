/*
 * Builds the layout documents of two demo walls as XML, with names in the asked language, and
 * registers the walls in a GroupState. Each install function adds the wall's entry and stores its
 * layout under the wall's id as decimal text, both under the state's mutex, so that no one holding
 * it sees one without the other.
 */
#include "platformsim/SimTvWallDemo.h"

#include <mutex>

#include "platformsim/PlatformSimGroups.h"
#include "platformsim/SimDemoNames.h"
#include "platformsim/SimText.h"

namespace platformsim {

namespace {

// Each name gives the text in both languages, then the English and then the Chinese one, for
// InLanguage to choose from.
const DemoName kControlRoomWall{"Control Room Wall 监控墙", "Control Room Wall", "监控墙"};
const DemoName kMeetingRoomWall{"Meeting Room Wall 会议室墙", "Meeting Room Wall", "会议室墙"};

// A screen's name as its layout's attribute text.
std::string Screen(const DemoName& name, const std::string& language)
{
    // Escaped after the choice of language, so a quote or ampersand in a name cannot end the
    // attribute early.
    return XmlEscaped(InLanguage(name, language));
}

}  // namespace

std::string DemoTvWallLayout(const std::string& language)
{
    // Screens in percent of the wall.
    const std::string wall = language.empty() ? "Control Room Wall" : InLanguage(kControlRoomWall, language);
    // The upper screens share the full width, 50 each, down to 60; the spare one fills the
    // remaining 40 of the height, centred from 25 to 75.
    return "<tvwall id=\"1\" name=\"" + XmlEscaped(wall) +
           "\">"
           "<screen id=\"1\" type=\"0\" code=\"DEMO-DEC-01$2$0$0\" name=\"" +
           Screen({"Left 左屏", "Left", "左屏"}, language) +
           "\" seq=\"0\" unit=\"0\" "
           "left=\"0\" top=\"0\" width=\"50\" height=\"60\"/>"
           "<screen id=\"2\" type=\"0\" code=\"DEMO-DEC-01$2$0$1\" name=\"" +
           Screen({"Right 右屏", "Right", "右屏"}, language) +
           "\" seq=\"1\" unit=\"0\" "
           "left=\"50\" top=\"0\" width=\"50\" height=\"60\"/>"
           "<screen id=\"3\" type=\"0\" code=\"\" name=\"" +
           Screen({"Spare 备用", "Spare", "备用"}, language) +
           "\" seq=\"0\" unit=\"0\" "
           "left=\"25\" top=\"60\" width=\"50\" height=\"40\"/>"
           "</tvwall>";
}

std::string DemoMeetingWallLayout(const std::string& language)
{
    // Without a language the wall gets its English name, while the screens' names still go through
    // InLanguage.
    const std::string wall = language.empty() ? "Meeting Room Wall" : InLanguage(kMeetingRoomWall, language);
    // The joined screen encloses its two halves, 50 wide each and as high as itself, 65. The side
    // screen takes the 35 below, from 30 to 70 across. The id written here has to stay equal to
    // kDemoMeetingWallId.
    return "<tvwall id=\"2\" name=\"" + XmlEscaped(wall) +
           "\">"
           "<screen id=\"11\" type=\"1\" code=\"DEMO-DEC-02$2$0$0\" name=\"" +
           Screen({"Joined 拼接屏", "Joined", "拼接屏"}, language) +
           "\" seq=\"0\" "
           "unit=\"0\" "
           "left=\"0\" top=\"0\" width=\"100\" height=\"65\">"
           "<screen id=\"111\" seq=\"0\" left=\"0\" top=\"0\" width=\"50\" height=\"65\"/>"
           "<screen id=\"112\" seq=\"1\" left=\"50\" top=\"0\" width=\"50\" height=\"65\"/>"
           "</screen>"
           "<screen id=\"12\" type=\"0\" code=\"DEMO-DEC-02$2$0$1\" name=\"" +
           Screen({"Side 侧屏", "Side", "侧屏"}, language) +
           "\" seq=\"1\" unit=\"0\" "
           "left=\"30\" top=\"65\" width=\"40\" height=\"35\"/>"
           "</tvwall>";
}

void InstallDemoMeetingWall(GroupState& state)
{
    std::lock_guard<std::mutex> guard(state.mutex);
    // Meant to run once per state: a second call would add another entry here, while the layout
    // below would just be replaced.
    state.walls.push_back(
        {kDemoMeetingWallId, InLanguage(kMeetingRoomWall, state.nameLanguage), "001", 1, 1, 1});
    state.wallConfigs[std::to_string(kDemoMeetingWallId)] = DemoMeetingWallLayout(state.nameLanguage);
}

void InstallDemoTvWall(GroupState& state)
{
    std::lock_guard<std::mutex> guard(state.mutex);
    state.walls.push_back({kDemoTvWallId, InLanguage(kControlRoomWall, state.nameLanguage), "001", 1, 1, 1});
    state.wallConfigs[std::to_string(kDemoTvWallId)] = DemoTvWallLayout(state.nameLanguage);
}

}  // namespace platformsim
