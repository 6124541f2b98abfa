// The linked-video window against the user's view rights: a camera without
// the right keeps its cell, which says so, but is not played, and a change of
// rights follows.
#include <gtest/gtest.h>

#include <QLabel>

#include <string>

#include "DGP/DGroupParser.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "client/media/CRealStreamOperation.h"
#include "client/media/Render.h"
#include "gui/common/popupvideo/QLinkVideoPopup.h"

using namespace GXM;

namespace {

std::string Org(const char* pszSecondRights)
{
    return std::string(R"(<Organization><Department coding="001" name="Site"><Device id="D1"/></Department>
<Devices><Device id="D1" name="dev" status="1" type="1"><UnitNodes type="1" index="0" streamType="1">
<Channel id="D1$1$0$0" name="cam0" channelType="1" status="1" rights="1"/>
<Channel id="D1$1$0$1" name="cam1" channelType="1" status="1" rights=")") +
           pszSecondRights + R"("/></UnitNodes></Device></Devices></Organization>)";
}

TEST(LinkVideoRights, ACameraWithoutTheViewRightKeepsItsCellNotPlayedAndFollowsTheRights)
{
    std::string granted = Org("1");
    std::string withheld = Org("0");
    DGP::DGroupParser grantedOrg, withheldOrg;
    ASSERT_EQ(0, grantedOrg.LoadBuffer(&granted[0], granted.size(), 0));
    ASSERT_EQ(0, withheldOrg.LoadBuffer(&withheld[0], withheld.size(), 0));
    CDeviceInfoOper info;
    info.Worker().Queries().SetGroupParser(&grantedOrg);
    CRealStreamOperation stream;
    Render render;
    QLinkVideoPopup wnd;
    EXPECT_EQ(-1, wnd.OnGrantChange()) << "no device information yet";
    ASSERT_EQ(0, wnd.SetVideoComponents(&stream, &render, &info));
    // Without a live-stream connection nothing opens: the cameras keep their cells, unlisted.
    ASSERT_EQ(-1, wnd.OpenLinkVideo({"D1$1$0$0", "D1$1$0$1"}));
    auto note = [&](int nCell) { return wnd.Cell(nCell)->findChild<QLabel*>("OfflineLabel"); };

    // Each step: the rights the organisation holds, then what the two cells show.
    struct Case {
        const char* why;
        DGP::DGroupParser* pOrg;
        bool bOpenAgain;  // opened under these rights rather than told of the change
        bool bSecondRefused;
    };
    const Case cases[] = {
        {"both granted", &grantedOrg, false, false},
        {"the right withdrawn", &withheldOrg, false, true},
        {"the same rights told again", &withheldOrg, false, true},
        {"the right given back", &grantedOrg, false, false},
        {"opened without the right", &withheldOrg, true, true},
    };
    for (const Case& c : cases) {
        info.Worker().Queries().SetGroupParser(c.pOrg);
        if (c.bOpenAgain)
            ASSERT_EQ(-1, wnd.OpenLinkVideo({"D1$1$0$0", "D1$1$0$1"})) << c.why;
        else
            ASSERT_EQ(0, wnd.OnGrantChange()) << c.why;
        EXPECT_FALSE(wnd.IsCellRefused(0)) << c.why;
        EXPECT_EQ(c.bSecondRefused, wnd.IsCellRefused(1)) << c.why;
        // Without a stream the cells also say that their video did not open.
        EXPECT_EQ(c.bSecondRefused, wnd.CellNote(1) == QLinkVideoPopup::tr("No device right")) << c.why;
        EXPECT_NE(QLinkVideoPopup::tr("No device right"), wnd.CellNote(0)) << c.why;
        if (c.bSecondRefused) {
            EXPECT_EQ(QLinkVideoPopup::tr("No device right"), note(1)->text()) << c.why;
        }
        EXPECT_EQ((QStringList{"D1$1$0$0", "D1$1$0$1"}), wnd.Channels())
            << c.why << ": the cells keep their cameras";
        EXPECT_TRUE(wnd.CameraList().isEmpty()) << c.why << ": only an opened camera is listed";
    }
    wnd.CloseAll();
    info.Worker().Queries().SetGroupParser(nullptr);
}

}  // namespace
