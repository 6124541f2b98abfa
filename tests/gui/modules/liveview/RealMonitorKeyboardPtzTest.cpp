// The network keyboard's PTZ keys reach a steerable camera through the
// live-view page and its PTZ panel: the client logs in to the platform
// simulator, plays GStreamer's bars in a cell, and the device server (a DMS
// role simulator the platform names) receives the commands.
#include "DmsLoginTest.h"
#include "PageFixture.h"

#include "Module/ServerMgrMdl.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUConnectToDMS.h"
#include "cfl/client/CFLCUHeartBeat.h"
#include "cfl/client/CFLCUPtz.h"
#include "client/components/CPtzInstance.h"
#include "client/components/IPtzComponent.h"
#include "client/data/Login/CClientInitInstance.h"
#include "client/data/Login/CLoginOperation.h"
#include "client/data/Login/IClientInitListener.h"
#include "gui/common/ptz/QPtzCtrl.h"
#include "gui/modules/liveview/QNKBCommunicate.h"
#include "platformsim/ServerRoleSim.h"

#include <QStackedWidget>

#include <mutex>

namespace {

// DEV1: camera 1 may be steered, camera 2 may not (rights are binary digits).
const char kKeyboardOrg[] = R"(<Organization>
<Department coding="001" name="Site"><Device id="DEV1"/></Department>
<Devices>
  <Device id="DEV1" type="65537" name="Dome" status="1" manufacturer="1">
    <UnitNodes type="1" index="0" channelnum="2" streamType="1">
      <Channel id="DEV1$1$0$1" name="Gate" channelType="1" status="1" rights="1011" cameraType="2"/>
      <Channel id="DEV1$1$0$2" name="Yard" channelType="1" status="1" rights="11" cameraType="2"/>
    </UnitNodes>
  </Device>
</Devices></Organization>)";

// Builds one eight-byte key frame. The last byte is the sum of the first seven, cut to eight bits:
// for command 0x44, state 1 and parameter 36 that is 144 + 68 + 1 + 36 = 249, so 0xF9. Changing
// any other byte without the sum makes the frame inconsistent.
std::vector<uint8_t> KeyboardFrame(uint8_t byCommand, uint8_t byState, uint8_t byParam)
{
    std::vector<uint8_t> f = {0x90, 0x00, byCommand, byState, byParam, 0x00, 0x00, 0x00};
    unsigned sum = 0;
    for (int i = 0; i < 7; ++i)
        sum += f[i];
    f[7] = uint8_t(sum & 0xFF);
    return f;
}

class KeyboardPtzPage : public gui_test::DmsLoginTest {
protected:
    void SetUp() override
    {
        // The media server has to run first, because its port goes into the address the simulator
        // hands out for streams.
        ASSERT_TRUE(m_server.Start());
        ASSERT_NO_FATAL_FAILURE(StartSims(kKeyboardOrg, {"DEV1"}));
        m_sim.SetMediaUrl("rtsp://127.0.0.1:" + std::to_string(m_server.Port()) + "/live");
        // Every PTZ request becomes one text line with device, channel, direction, step and stop
        // flag, and is answered with 200. The lines are what the test compares, so their wording
        // must match the expected strings below. m_mutex guards the list, which is read while
        // requests may still be coming in.
        m_dms.SetHandler(CFLCUPtzRequest::kOperation, [this](CFLMessage* pRequest) {
            if (auto* p = dynamic_cast<CFLCUPtzRequest*>(pRequest)) {
                std::lock_guard<std::mutex> guard(m_mutex);
                m_lines.push_back(std::string(p->m_szId) + " " + std::to_string(p->m_nChannelNo) +
                                  " direct " + std::to_string(p->m_nDirect) + " step " +
                                  std::to_string(p->m_nStepX) + " stop " + std::to_string(p->m_nStop));
            }
            return CFLMessage::CreateResponseFor(pRequest, 200, "OK");
        });
        ASSERT_NO_FATAL_FAILURE(LogIn("DEV1$1$0$2"));
        ASSERT_TRUE(m_render.Init());
        ASSERT_EQ(0, m_stream.Init(m_entity.get()));

        ASSERT_NO_FATAL_FAILURE(page_test::MakePage(m_pPage, &m_stream, m_render, m_pDevice));
        ASSERT_EQ(0, m_pPage->SetPtzComponent(m_ptz));
        ASSERT_TRUE(live_test::Show(*m_pPage, 1200, 860));
        // As the application connects the keyboard to the page.
        QObject::connect(&m_nkb, &GXM::QNKBCommunicate::sgnMsgPtzOpr, m_pPage.get(),
                         &GXM::QRealMonitorCtrl::OnNKBPtzOpr, Qt::QueuedConnection);
    }
    void TearDown() override
    {
        // The page goes first because it was built on the stream and the renderer; both are shut
        // down only when nothing uses them, and the simulators of the base class end last.
        page_test::ReleasePage(m_pPage);
        m_stream.DetachComponent();
        m_render.UnInit();
        DmsLoginTest::TearDown();
    }
    std::vector<std::string> Lines()
    {
        // A copy is returned, so callers can search it without holding the lock.
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_lines;
    }
    // What the page sent, once a marker sent after it arrived.
    std::vector<std::string> Settled()
    {
        // The marker is a command in direction 2, sent straight through the PTZ component and not
        // through the panel. Once it is the newest line, what the page sent before it has been
        // recorded too. This works only while the page itself sends no direction 2; the tests use
        // direction 4.
        const size_t nBefore = Lines().size();
        EXPECT_GT(m_ptz->ControlDirection("DEV1$1$0$1", 2, true), 0);
        EXPECT_TRUE(live_test::WaitFor([&] {
            std::vector<std::string> all = Lines();
            return all.size() > nBefore && all.back().find(" direct 2 ") != std::string::npos;
        }));
        std::vector<std::string> all = Lines();
        // Only the returned copy loses the marker. It stays in m_lines, so a second call returns
        // the first marker among its lines.
        all.pop_back();
        return all;
    }
    bool Playing(int n)
    {
        GXM::Grid::WndInfo info;
        // Being opened is not enough: the cell must have reported that its video is complete.
        return m_pPage->PlayerWnd()->CopyCell(n, info) &&
               info.nVideoState == GXM::Grid::OpenVideo_Result_Complete;
    }
    void Key(uint8_t byCommand, uint8_t byState, uint8_t byParam)
    {
        const std::vector<uint8_t> frame = KeyboardFrame(byCommand, byState, byParam);
        ASSERT_EQ(m_nkb.ParseFrame(frame.data()), 0);
    }

    page_test::BarsServer m_server;
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
    GXM::Render m_render;
    GXM::CRealStreamOperation m_stream;
    GXM::QNKBCommunicate m_nkb;
    std::unique_ptr<GXM::QRealMonitorCtrl> m_pPage;
};

TEST_F(KeyboardPtzPage, AHeldKeyTurnsTheFocusedCameraAtItsSpeedAndItsReleaseStops)
{
    GXM::QRealMonitorWnd* pGrid = m_pPage->PlayerWnd();
    ASSERT_EQ(m_pPage->SetSplitNum(4), 0);
    // OpenChannel() takes no cell and uses the focused one, so each camera is preceded by the
    // choice of its cell.
    pGrid->SelectWnd(0);
    ASSERT_EQ(m_pPage->OpenChannel("DEV1$1$0$1"), 0);
    pGrid->SelectWnd(1);
    ASSERT_EQ(m_pPage->OpenChannel("DEV1$1$0$2"), 0);
    ASSERT_TRUE(live_test::WaitFor([&] { return Playing(0) && Playing(1); }, 60000));

    pGrid->SelectWnd(0);
    // The click signal is emitted directly, without a real mouse press; its first argument names
    // the cell. The page answers it by showing the functions of the camera in that cell.
    emit pGrid->GXM::QBasePlayWnd::sgnWndClick(0, 5, 5);
    ASSERT_FALSE(m_pPage->CameraFunArea()->isHidden()) << "a steerable camera shows the PTZ panel";
    EXPECT_EQ(m_pPage->CameraFunPages()->currentWidget()->objectName(), "pgPtz");
    GXM::QPtzCtrl* pPanel = m_pPage->PtzCtrl();
    EXPECT_TRUE(pPanel->isEnabled());

    // Key D (right) held at parameter 36: speed 6; the keyboard repeats, the page hears press and release.
    Key(0x44, 1, 36);
    // The repeated press must not end or restart the movement; the panel's own hold timer keeps
    // the commands coming.
    Key(0x44, 1, 36);
    // The release is sent only after the timer is seen running, otherwise the key might come up
    // before the page has handled the press.
    ASSERT_TRUE(live_test::WaitFor([&] { return pPanel->HoldTimerActive(); }));
    EXPECT_EQ(pPanel->StepSlider()->value(), 6);
    Key(0x44, 0, 36);
    ASSERT_TRUE(live_test::WaitFor([&] { return !pPanel->HoldTimerActive(); }));
    const std::vector<std::string> sent = Settled();
    // How many commands are sent depends on how long the key was held, so only the least is fixed:
    // one movement and the final stop.
    ASSERT_GE(sent.size(), 2u);
    // All lines but the last must be movements with stop 0. The last one repeats direction and
    // step with stop 1, since the camera turns until it is told to stop.
    for (size_t i = 0; i + 1 < sent.size(); ++i)
        EXPECT_EQ(sent[i], "DEV1 1 direct 4 step 6 stop 0") << i;
    EXPECT_EQ(sent.back(), "DEV1 1 direct 4 step 6 stop 1");

    // The camera without the right: the panel locks and the keys send nothing.
    pGrid->SelectWnd(1);
    emit pGrid->GXM::QBasePlayWnd::sgnWndClick(1, 5, 5);
    EXPECT_TRUE(m_pPage->CameraFunArea()->isHidden()) << "no camera function without the right";
    EXPECT_FALSE(pPanel->isEnabled());
    Key(0x44, 1, 36);
    Key(0x44, 0, 36);
    // The line more than before is the first call's marker, still in the list; the second one is
    // removed again. With three lines sent earlier the result is four, and any command from the
    // locked panel would make it five.
    EXPECT_TRUE(Settled().size() == sent.size() + 1) << "only the marker arrived since";
}

}  // namespace
