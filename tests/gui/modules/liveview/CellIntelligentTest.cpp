// The intelligent side of the live cells, logged in to the platform simulator
// with a DMS role simulator serving the devices: the IVS data of a cell's
// stream (the platform's answer to the grid's request) reaches the overlay of
// that cell's port only, the click modes send the object under the mouse or
// the point to the device, a fish-eye camera that corrects its own picture
// gets the menu's modes and moves by the device's tables, and a cell in mouse
// PTZ steers and zooms its camera.
#include "DmsLoginTest.h"
#include "PageFixture.h"

#include "Module/ServerMgrMdl.h"
#include "Src/IRWSDKIntelligent.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/IntelligentMsg.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUCameraOperation.h"
#include "cfl/client/CFLCUConnectToDMS.h"
#include "cfl/client/CFLCUGetIVSRule.h"
#include "cfl/client/CFLCUHeartBeat.h"
#include "cfl/client/CFLCUPtz.h"
#include "cfl/further/CFLGeneralJsonTransport.h"
#include "cfl/further/CFLOption.h"
#include "client/components/CPtzInstance.h"
#include "client/components/IPtzComponent.h"
#include "client/components/ivs/CIvsDraw.h"
#include "client/data/Login/CClientInitInstance.h"
#include "client/data/Login/CLoginOperation.h"
#include "client/data/Login/IClientInitListener.h"
#include "gui/common/smartwnd/QSmartPlayMgr.h"
#include "gui/common/smartwnd/QSmartWnd.h"
#include "gui/common/videogrid/QCellVideoSurface.h"
#include "ivsoverlay/IvsOverlay.h"
#include "platformsim/ServerRoleSim.h"

#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cstring>
#include <mutex>

namespace {

// DEV7 is a master-slave tracker (406), DEV9 a face device (404), DEV8 an
// ordinary device with a fish-eye camera that corrects its own picture
// (capability 4) and one whose lens the client corrects (capability 1).
const char kOrg[] = R"(<Organization>
<Department coding="001" name="Site"><Device id="DEV7"/><Device id="DEV8"/><Device id="DEV9"/></Department>
<Devices>
  <Device id="DEV7" type="458758" name="Master" status="1" manufacturer="1">
    <UnitNodes type="1" index="0" channelnum="1" streamType="1">
      <Channel id="DEV7$1$0$0" name="Tracker" channelType="1" status="1" rights="1011" cameraType="2"/>
    </UnitNodes>
  </Device>
  <Device id="DEV8" type="65537" name="Fisheye" status="1" manufacturer="1">
    <UnitNodes type="1" index="0" channelnum="2" streamType="1">
      <Channel id="DEV8$1$0$0" name="Hall" channelType="1" status="1" rights="1011" cameraType="2"
               cameraFunctions="4"/>
      <Channel id="DEV8$1$0$1" name="Lobby" channelType="1" status="1" rights="1011" cameraType="2"
               cameraFunctions="1"/>
    </UnitNodes>
  </Device>
  <Device id="DEV9" type="458756" name="Faces" status="1" manufacturer="1">
    <UnitNodes type="1" index="0" channelnum="1" streamType="1">
      <Channel id="DEV9$1$0$0" name="Door" channelType="1" status="1" rights="1011" cameraType="2"/>
    </UnitNodes>
  </Device>
</Devices></Organization>)";

// The IVS data the platform answers for a device's stream.
const int kTrackerIvsBytes = 300;
// Differs from the tracker's 300, so the byte count an overlay reports tells which device's answer
// reached it.
const int kFaceIvsBytes = 77;

// An empty indentation makes the writer put the value on one line without spaces. Object members
// come out sorted by name, so the expected lines below spell their keys in alphabetical order,
// "CalibrateMode" before "Channel".
std::string Compact(const wbl::Json::Value& value)
{
    wbl::Json::StreamWriterBuilder compact;
    compact["indentation"] = "";
    return wbl::Json::writeString(compact, value);
}

// Writes four bytes in the machine's own byte order. Nothing checks the offset: the caller keeps
// nAt + 4 within the size of the array.
void PutInt(QByteArray& bytes, int nAt, int32_t nValue)
{
    memcpy(bytes.data() + nAt, &nValue, 4);
}

// The handlers turn what the device server receives into text lines, and the tests drive the page
// and compare those lines. A request is therefore checked as it arrived, after the page, the
// facade and the login connection have handled it.
class IntelligentCells : public gui_test::DmsLoginTest {
protected:
    // The order matters: the picture server must run before its port can go into the media URL,
    // the device handlers stand before the login, and the stream and the page are given m_entity
    // after it.
    void SetUp() override
    {
        ASSERT_TRUE(m_server.Start());
        // An ASSERT inside a helper leaves that helper alone. The wrapper makes its failure end
        // SetUp as well, here and around LogIn and MakePage.
        ASSERT_NO_FATAL_FAILURE(StartSims(kOrg, {"DEV7", "DEV8", "DEV9"}));
        m_sim.SetMediaUrl("rtsp://127.0.0.1:" + std::to_string(m_server.Port()) + "/live");
        ServeDms();
        ASSERT_NO_FATAL_FAILURE(LogIn("DEV9$1$0$0"));
        ASSERT_TRUE(m_render.Init());
        ASSERT_EQ(0, m_stream.Init(m_entity.get()));

        ASSERT_NO_FATAL_FAILURE(page_test::MakePage(m_pPage, &m_stream, m_render, m_pDevice, [this] {
            ASSERT_EQ(0, m_pPage->SetRWSDKEntity(m_entity.get()));
            ASSERT_EQ(0, m_pPage->SetIvsDrawComponent(&m_ivs));
        }));
        ASSERT_EQ(0, m_pPage->SetPtzComponent(m_ptz));
        ASSERT_TRUE(live_test::Show(*m_pPage, 1200, 860));
        // Four cells, numbers 0 to 3: the tests play in the first three at most and use cell 3 as
        // one where nothing plays.
        ASSERT_EQ(m_pPage->SetSplitNum(4), 0);
    }
    void TearDown() override
    {
        // The page goes first because it was given the stream, the renderer and the overlay
        // component. The base class comes last, since the stream was initialised with its
        // m_entity.
        page_test::ReleasePage(m_pPage);
        m_stream.DetachComponent();
        m_render.UnInit();
        DmsLoginTest::TearDown();
    }
    // What the device server answers, and the lines it notes of what it got.
    void ServeDms()
    {
        // The answer's length depends on the device: 300 bytes for DEV7 and 77 for any other. The
        // content is just a repeated letter, as the tests look at the length and never at the
        // text.
        m_dms.SetHandler(CFLCUGetIVSRuleRequest::kOperation, [this](CFLMessage* pRequest) {
            CFLMessageResponse* pAnswer = CFLMessage::CreateResponseFor(pRequest, 200, "OK");
            auto* pGet = dynamic_cast<CFLCUGetIVSRuleRequest*>(pRequest);
            if (pGet == nullptr)
                return pAnswer;
            const std::string strDevice = pGet->m_szId;
            Note("ivs " + strDevice + " " + std::to_string(pGet->m_nChannelNo));
            const std::string body(strDevice == "DEV7" ? kTrackerIvsBytes : kFaceIvsBytes, 'i');
            pAnswer->Http().SetBody(body.data(), int32_t(body.size()));
            return pAnswer;
        });
        // Notes the option's name and then its parameters, and answers 200 whatever the option
        // was.
        m_dms.SetHandler(CFLOptionRequest::kOperation, [this](CFLMessage* pRequest) {
            if (auto* pOption = dynamic_cast<CFLOptionRequest*>(pRequest)) {
                std::string line = pOption->GetOptionName();
                // The keys are read in this fixed order, whatever their order in the request, and
                // empty ones are left out. A manual track thus gives "MasterSlaveManualTrack
                // DevId=DEV7$1$0$0 ChannelNo=0 DwObject=42", with no PointX or PointY.
                for (const char* pszKey : {"DevId", "ChannelNo", "DwObject", "PointX", "PointY"})
                    if (!pOption->GetParam(pszKey).empty())
                        line += std::string(" ") + pszKey + "=" + pOption->GetParam(pszKey);
                Note(line);
            }
            return CFLMessage::CreateResponseFor(pRequest, 200, "OK");
        });
        // The lambda names its return type because its branches return two different pointer
        // types, the general response and the JSON one, from which no common type would be
        // deduced.
        m_dms.SetHandler(CFLGeneralJsonTransportRequest::kOperation,
                         [this](CFLMessage* pRequest) -> CFLMessageResponse* {
                             auto* pJson = dynamic_cast<CFLGeneralJsonTransportRequest*>(pRequest);
                             // A body that does not decode is answered 400 and leaves no line, so
                             // a test waiting for that line runs into its time limit.
                             if (pJson == nullptr || pJson->DecodeJson(pJson->Http().m_body) != 0)
                                 return CFLMessage::CreateResponseFor(pRequest, 400, "Bad");
                             const wbl::Json::Value& v = pJson->m_jsonValue;
                             Note(v["method"].asString() + " " + Compact(v["params"]));
                             CFLGeneralJsonTransportResponse* pReply =
                                 CFLGeneralJsonTransportResponse::MakeReply(pJson, 200, "OK");
                             if (pReply == nullptr)
                                 return CFLMessage::CreateResponseFor(pRequest, 500, "no reply class");
                             // The reply repeats the id of the request, which is how a JSON call
                             // is paired with its result.
                             const std::string text =
                                 R"({"id":)" + std::to_string(v["id"].asInt64()) + R"(,"result":true})";
                             pReply->Http().SetBody(text.data(), int32_t(text.size()));
                             return pReply;
                         });
        // The stop flag stands at the very end of the line. The steering test relies on that: it
        // makes the expected stop line from the start line by exchanging the last character.
        m_dms.SetHandler(CFLCUPtzRequest::kOperation, [this](CFLMessage* pRequest) {
            if (auto* p = dynamic_cast<CFLCUPtzRequest*>(pRequest))
                Note(std::string("ptz ") + p->m_szId + " " + std::to_string(p->m_nChannelNo) + " direct " +
                     std::to_string(p->m_nDirect) + " step " + std::to_string(p->m_nStepX) + " stop " +
                     std::to_string(p->m_nStop));
            return CFLMessage::CreateResponseFor(pRequest, 200, "OK");
        });
        // Ends with the stop flag too, for the same comparison in the wheel part of the steering
        // test.
        m_dms.SetHandler(CFLCUCameraOperationRequest::kOperation, [this](CFLMessage* pRequest) {
            if (auto* p = dynamic_cast<CFLCUCameraOperationRequest*>(pRequest))
                Note(std::string("camera ") + p->m_szDevId + " op " + std::to_string(p->m_nCameraOperation) +
                     " type " + std::to_string(p->m_nType) + " stop " + std::to_string(p->m_nStop));
            return CFLMessage::CreateResponseFor(pRequest, 200, "OK");
        });
    }
    // The handlers write through here while a test may be reading in Lines, so both take the lock.
    void Note(const std::string& strLine)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_lines.push_back(strLine);
    }
    // The lines that begin with the prefix, in order.
    std::vector<std::string> Lines(const std::string& strPrefix)
    {
        // The matches are copied under the lock, so a caller can sort, index and compare them
        // while further lines arrive. A line shorter than the prefix compares unequal and is left
        // out.
        std::lock_guard<std::mutex> guard(m_mutex);
        std::vector<std::string> out;
        for (const std::string& line : m_lines)
            if (line.compare(0, strPrefix.size(), strPrefix) == 0)
                out.push_back(line);
        return out;
    }
    // True as soon as at least nCount lines are there, false after 30 seconds. Surplus lines pass
    // too, which is why the tests compare the whole list afterwards.
    bool WaitLines(const std::string& strPrefix, size_t nCount)
    {
        return live_test::WaitFor([&] { return Lines(strPrefix).size() >= nCount; }, 30000);
    }

    GXM::QRealMonitorWnd* Grid() { return m_pPage->PlayerWnd(); }
    void OpenPlaying(int n, const QString& strChannel) { page_test::OpenPlaying(*m_pPage, n, strChannel, 2); }
    int Port(int n) { return page_test::Port(Grid(), n); }
    // Gives -1 when the overlay holds no state for the port, which keeps that case apart from a
    // bound port that has received 0 bytes. The overlay is one instance for the whole process, so
    // the port number is what tells cells apart.
    int IvsBytes(int nPort)
    {
        ivsoverlay::IvsOverlay::PortState state;
        return ivsoverlay::IvsOverlay::Instance().GetPortState(nPort, state) ? state.ivsBytes : -1;
    }
    // A left click at a point of a cell's picture.
    void Click(int n, const QPoint& atSurface)
    {
        // The click goes to the cell widget and not to the picture inside it, so the point is
        // converted from the picture's coordinates to the cell's. mapTo needs the cell to be an
        // ancestor of the picture.
        GXM::QSmartPlayMgr* pCell = Grid()->SmartWnd()->Cell(n);
        QTest::mouseClick(pCell, Qt::LeftButton, Qt::NoModifier,
                          Grid()->GetWndHwnd(n)->mapTo(pCell, atSurface));
    }

    page_test::BarsServer m_server;
    std::mutex m_mutex;
    // Guarded by m_mutex; reached through Note and Lines.
    std::vector<std::string> m_lines;
    GXM::CIvsDraw m_ivs;
    GXM::Render m_render;
    GXM::CRealStreamOperation m_stream;
    // Declared last and so destroyed first: the page is gone before the stream, the renderer and
    // the overlay component it was given.
    std::unique_ptr<GXM::QRealMonitorCtrl> m_pPage;
};

TEST_F(IntelligentCells, TheIvsDataOfAStreamReachesThePortOfItsOwnCell)
{
    OpenPlaying(0, "DEV7$1$0$0");
    OpenPlaying(1, "DEV9$1$0$0");
    OpenPlaying(2, "DEV8$1$0$1");
    // Asked once per analysis cell, answered with that stream's data.
    ASSERT_TRUE(live_test::WaitFor([&] { return IvsBytes(Port(0)) == kTrackerIvsBytes; }));
    ASSERT_TRUE(live_test::WaitFor([&] { return IvsBytes(Port(1)) == kFaceIvsBytes; }));
    EXPECT_EQ(IvsBytes(Port(2)), -1) << "an ordinary camera's port draws no overlay";
    std::vector<std::string> asked = Lines("ivs ");
    // The two cells' requests may arrive in either order. Sorting leaves the check on what was
    // asked: one line for each analysis device and none for DEV8.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"ivs DEV7 0", "ivs DEV9 0"}));

    // Straight from the callback: another type, a session no cell holds, nothing at all.
    RWSdk::GetIvsRuleMsg stray;
    stray.m_nCallerValue = 987654;
    stray.m_strRules = "stray";
    stray.m_nRulesLength = 5;
    RWSdk::QueryPersonCountMsg count;
    // A message that concerns no cell is passed over with 0; a missing message or a missing grid
    // is an error, -1.
    EXPECT_EQ(GXM::QRealMonitorWnd::IntelligentCallBack(0, &stray, Grid()), 0);
    EXPECT_EQ(GXM::QRealMonitorWnd::IntelligentCallBack(0, &count, Grid()), 0);
    EXPECT_EQ(GXM::QRealMonitorWnd::IntelligentCallBack(0, nullptr, Grid()), -1);
    EXPECT_EQ(GXM::QRealMonitorWnd::IntelligentCallBack(0, &stray, nullptr), -1);
    // A length beyond the text is cut to it.
    GXM::Grid::WndInfo info;
    ASSERT_TRUE(Grid()->CopyCell(1, info));
    RWSdk::GetIvsRuleMsg longer;
    // The session number is the address of an answer: the grid gives the data to the cell whose
    // nSession equals the caller value.
    longer.m_nCallerValue = info.nSession;
    longer.m_strRules = "abc";
    longer.m_nRulesLength = 1 << 30;
    EXPECT_EQ(GXM::QRealMonitorWnd::IntelligentCallBack(0, &longer, Grid()), 0);
    // The new data adds to the count: 77 + 3 = 80. It is waited for because the callback may
    // return before the overlay has the data.
    ASSERT_TRUE(live_test::WaitFor([&] { return IvsBytes(Port(1)) == kFaceIvsBytes + 3; }));
    // Also settles the stray message: its 5 bytes would have made this 305, or the other port's
    // count 85.
    EXPECT_EQ(IvsBytes(Port(0)), kTrackerIvsBytes);

    // Read before the close, because the check afterwards needs the port the cell had while it
    // played.
    const int nPort = Port(0);
    ASSERT_EQ(Grid()->CloseVideoByWnd(0), 0);
    EXPECT_EQ(IvsBytes(nPort), -1) << "the closed cell's overlay is gone";
}

TEST_F(IntelligentCells, ClickModesSendTheObjectUnderTheMouseOrThePointToTheDevice)
{
    OpenPlaying(0, "DEV7$1$0$0");
    // A tripwire alarm whose object 42 is boxed at (1000, 2000)-(5000, 6000) of the 8192 grid.
    QByteArray alarm(2000, '\0');
    // Copies the eight letters without a terminator; the array is filled with zeros, so the name
    // ends there all the same.
    memcpy(alarm.data() + 4, "Tripwire", 8);
    PutInt(alarm, 184, 42);
    PutInt(alarm, 324, 1000);
    PutInt(alarm, 328, 2000);
    PutInt(alarm, 332, 5000);
    PutInt(alarm, 336, 6000);
    // Must come before the clicks, since the box it brings is what the clicks are tested against.
    ASSERT_EQ(m_pPage->OnAlarmIvsNotify("DEV7$1$0$0", 302, 1, "", "", 0, "", alarm, alarm.size(), {}, 0), 0);
    const QWidget* pSurface = Grid()->GetWndHwnd(0);
    const int w = pSurface->width();
    const int h = pSurface->height();
    // Turns grid units into a pixel of the picture, rounding down. In a picture 400 wide, 3000
    // becomes 3000 * 400 / 8192 = 146, which is about 2990 on the grid and still well inside the
    // box.
    auto at = [&](int gx, int gy) { return QPoint(gx * w / 8192, gy * h / 8192); };

    Click(0, at(3000, 4000));  // no click mode
    ASSERT_EQ(Grid()->SwitchManualTrack(0), 0);
    // 500 lies left of the box's edge at 1000, so manual tracking finds no object and sends
    // nothing.
    Click(0, at(500, 4000));   // beside the object
    Click(0, at(3000, 4000));  // on it
    ASSERT_EQ(Grid()->SwitchMSPointTrack(0), 0);
    const QPoint point = at(6000, 1000);
    Click(0, point);  // point mode, and manual tracking went off with it
    ASSERT_EQ(Grid()->SwitchMSPointTrack(0), 0);
    // This point lies on object 42. If manual tracking had come back when point mode ended, a
    // second line with DwObject=42 would show up in the final list.
    Click(0, at(3000, 4000));  // no mode again

    // The facade's own request comes after all of them: nothing else was sent before it.
    auto* pIntelligent =
        dynamic_cast<RWSdk::IRWSDKIntelligent*>(m_entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_INTELLIGENT));
    ASSERT_NE(pIntelligent, nullptr);
    // A marker: clicks that must send nothing cannot be waited for, but once this request has
    // arrived, whatever was sent earlier is in the list. The point (1, 1) is none of those
    // clicked.
    ASSERT_GT(pIntelligent->MasterSlaveIntellFixedPointTrack("DEV7$1$0$0", 1, 1), 0);
    ASSERT_TRUE(live_test::WaitFor([&] {
        const std::vector<std::string> all = Lines("MasterSlave");
        return !all.empty() &&
               all.back() == "MasterSlavePointTrack DevId=DEV7$1$0$0 ChannelNo=0 PointX=1 PointY=1";
    }));
    // The clicked pixel scaled to 0..8191 and rounded to the nearest, by adding half the width
    // before dividing. With w = 400 the x of 6000 is pixel 292, and (200 + 8191 * 292) / 400 =
    // 5979; it is not 6000 because the pixel was rounded down first.
    const std::string strPoint = "MasterSlavePointTrack DevId=DEV7$1$0$0 ChannelNo=0 PointX=" +
                                 std::to_string((w / 2 + 8191 * point.x()) / w) +
                                 " PointY=" + std::to_string((h / 2 + 8191 * point.y()) / h);
    EXPECT_EQ(
        Lines("MasterSlave"),
        (std::vector<std::string>{"MasterSlaveManualTrack DevId=DEV7$1$0$0 ChannelNo=0 DwObject=42", strPoint,
                                  "MasterSlavePointTrack DevId=DEV7$1$0$0 ChannelNo=0 PointX=1 PointY=1"}));
}

// Needs no login and no stream: the scaling depends on the size of the cell alone.
TEST(LiveClickScale, PointsBetweenCellPixelsAndPictureRanges)
{
    GXM::QRealMonitorWnd grid;
    ASSERT_EQ(grid.InitWndCount(4), 0);
    ASSERT_EQ(grid.SetSplitNum(4), 0);
    ASSERT_TRUE(live_test::Show(grid, 640, 480));
    // The layout decides the size, so it is read here and the expected values are computed from
    // it.
    const int w = grid.GetWndHwnd(1)->width();
    const int h = grid.GetWndHwnd(1)->height();
    // The expected values divide by w, and a cell that was not laid out would make the rows
    // meaningless.
    ASSERT_GT(w, 10);
    // Direction 2 turns cell pixels into the range, direction 1 turns the range into pixels. Both
    // round to the nearest: with w = 320, pixel 1 becomes (160 + 8191) / 320 = 26 for an exact
    // 25.6, and 1 of 8192 becomes (4096 + 320) / 8192 = 0.
    const struct {
        int nDirection, nRange;
        QPoint in, out;
    } rows[] = {
        {2, 1024, {0, 0}, {0, 0}},
        {2, 1024, {w, h}, {1024, 1024}},
        {2, 8191, {w, h}, {8191, 8191}},
        // Rounded to the nearest: one pixel is 8191 / w units.
        {2, 8191, {1, 1}, {(w / 2 + 8191) / w, (h / 2 + 8191) / h}},
        {1, 1024, {1024, 1024}, {w, h}},
        {1, 8192, {4096, 0}, {(4096 + w * 4096) / 8192, 0}},
        {1, 8192, {1, 1}, {(4096 + w) / 8192, (4096 + h) / 8192}},
    };
    for (const auto& row : rows) {
        // ScalePoints writes its result over its input, so the row's point is copied first.
        QPoint point = row.in;
        ASSERT_EQ(grid.ScalePoints(1, &point, 1, row.nDirection, row.nRange), 0);
        EXPECT_EQ(point, row.out) << row.nDirection << " " << row.nRange << " " << row.in.x();
    }
    // Each point has one coordinate at the far edge and one at zero, so mixing up the axes or
    // scaling just the first point would show.
    QPoint two[2] = {{w, 0}, {0, h}};
    ASSERT_EQ(grid.ScalePoints(1, two, 2, 2, 1024), 0);
    EXPECT_EQ(two[0], QPoint(1024, 0));
    EXPECT_EQ(two[1], QPoint(0, 1024));
    QPoint point(1, 1);
    // An unknown cell, an unknown direction, an empty range and missing points are each refused.
    // The same point is passed on wherever there is one, so a single check at the end covers those
    // calls.
    EXPECT_EQ(grid.ScalePoints(-1, &point, 1, 2, 1024), -1);
    EXPECT_EQ(grid.ScalePoints(1, &point, 1, 3, 1024), -1);
    EXPECT_EQ(grid.ScalePoints(1, &point, 1, 2, 0), -1);
    EXPECT_EQ(grid.ScalePoints(1, nullptr, 1, 2, 1024), -1);
    EXPECT_EQ(point, QPoint(1, 1)) << "refused points stay";
}

TEST_F(IntelligentCells, TheDevicesOwnFishEyeTakesTheMenusModesAndMovesByItsTables)
{
    OpenPlaying(0, "DEV8$1$0$0");
    // Mount 0, 1, 2 are the device's 2, 1, 3; display 0..5 its 3, 4, 6, 7, 5, 1; others 0.
    const struct {
        int nMount, nDisplay, nDeviceMount, nDeviceDisplay;
    } modes[] = {{0, 0, 2, 3}, {1, 1, 1, 4}, {2, 2, 3, 6}, {1, 3, 1, 7},
                 {0, 4, 2, 5}, {2, 5, 3, 1}, {3, 6, 0, 0}};
    std::vector<std::string> want;
    for (const auto& row : modes) {
        // Command 15 sets the mode, with the mount third and the display fourth.
        ASSERT_EQ(Grid()->PtzControl(0, 15, row.nMount, row.nDisplay, 0), 0) << row.nMount << row.nDisplay;
        // The display goes out as CalibrateMode and the mount as MountMode. The row {1, 3, 1, 7}
        // gives {"CalibrateMode":7,"Channel":0,"DevID":"DEV8","MountMode":1}.
        want.push_back(R"(dmsFishEye.SetInfo {"CalibrateMode":)" + std::to_string(row.nDeviceDisplay) +
                       R"(,"Channel":0,"DevID":"DEV8","MountMode":)" + std::to_string(row.nDeviceMount) +
                       "}");
    }
    ASSERT_TRUE(WaitLines("dmsFishEye.SetInfo", want.size()));
    // Compared in order, unsorted: the requests have to reach the device in the order the menu
    // gave them.
    EXPECT_EQ(Lines("dmsFishEye.SetInfo"), want);

    // View commands 0..8 are the device's 3, 4, 5, 6, 1, 2, 7, 8, 9; others 0. Single views move the
    // first window; four views the quarter last clicked.
    const int commands[] = {3, 4, 5, 6, 1, 2, 7, 8, 9, 0};
    want.clear();
    for (int c = 0; c < 10; ++c) {
        // The last argument differs for each command, so Param1 ties a line to its call: c = 4 is
        // expected as Command 1 with Param1 24, and c = 9, which is outside the table, as Command
        // 0 with 29.
        ASSERT_EQ(Grid()->PtzControl(0, c, 1, 1, c + 20), 0) << c;
        want.push_back(R"(dmsFishEye.Control {"Channel":0,"Command":)" + std::to_string(commands[c]) +
                       R"(,"DevID":"DEV8","Param1":)" + std::to_string(c + 20) + R"(,"WindowId":1})");
    }
    const QWidget* pSurface = Grid()->GetWndHwnd(0);
    const struct {
        QPoint at;
        int nWindow;
    } quarters[] = {{{5, 5}, 1},
                    {{pSurface->width() - 5, 5}, 2},
                    {{5, pSurface->height() - 5}, 3},
                    {{pSurface->width() - 5, pSurface->height() - 5}, 4}};
    for (const auto& row : quarters) {
        // The click chooses the window that the next view command moves. Windows count from 1,
        // left to right and then down, and five pixels from the corners is clear of the middle
        // lines.
        Click(0, row.at);
        // Display 3 is the four-view mode; with display 1, as in the loop above, the window stays
        // 1.
        ASSERT_EQ(Grid()->PtzControl(0, 4, 1, 3, 0), 0);
        want.push_back(
            R"(dmsFishEye.Control {"Channel":0,"Command":1,"DevID":"DEV8","Param1":0,"WindowId":)" +
            std::to_string(row.nWindow) + "}");
    }
    ASSERT_TRUE(WaitLines("dmsFishEye.Control", want.size()));
    EXPECT_EQ(Lines("dmsFishEye.Control"), want);

    // A lens the client corrects: the player moves the view, and its "done" is a success.
    OpenPlaying(1, "DEV8$1$0$1");
    ASSERT_EQ(Grid()->EnableFishEye(true, 1), 0);
    EXPECT_EQ(Grid()->PtzControl(1, 15, 1, 1, 0), 0);
    EXPECT_EQ(Grid()->PtzControl(1, 0, 1, 1, 0), 0);
    EXPECT_EQ(Grid()->PtzControl(1, 8, 1, 1, 0), 0);
    EXPECT_EQ(Grid()->PtzControl(1, 12, 1, 1, 0), -1) << "no such view movement";
    EXPECT_EQ(Grid()->PtzControl(3, 0, 1, 1, 0), -1) << "nothing plays there";
    // The prefix covers both methods: 7 modes, and 10 commands plus 4 quarters. The calls on cell
    // 1 have added nothing to them.
    EXPECT_EQ(Lines("dmsFishEye").size(), 7u + 14u) << "nothing for the client's lens";
}

TEST_F(IntelligentCells, AMouseHeldInAMarkedCellSteersUntilReleasedAndTheWheelZooms)
{
    OpenPlaying(0, "DEV8$1$0$0");
    Grid()->SelectWnd(0);
    ASSERT_EQ(Grid()->SetChannelMark1(true, 0, "DEV8$1$0$0"), 0);
    QWidget* pSurface = Grid()->GetWndHwnd(0);
    // A spy records what is emitted after it was made, so it has to stand before the press.
    QSignalSpy steps(Grid(), &GXM::QRealMonitorWnd::sgnPtzDirectStep);
    // Near the right edge at half height, away from the centre, so that the press steers.
    const QPoint right(pSurface->width() - 4, pSurface->height() / 2);
    QTest::mousePress(pSurface, Qt::LeftButton, Qt::NoModifier, right);
    ASSERT_EQ(steps.count(), 1);
    // The step the grid announced in its signal; the request that reaches the device must carry
    // the same one.
    const int nStep = steps.at(0).at(1).toInt();
    // Held: the start goes out again every 200 ms.
    ASSERT_TRUE(WaitLines("ptz DEV8 0 direct", 3));
    EXPECT_TRUE(Grid()->PtzTimerActive());
    QTest::mouseRelease(pSurface, Qt::LeftButton, Qt::NoModifier, right);
    // The repeating ends with the release itself, before the stop has reached the device.
    EXPECT_FALSE(Grid()->PtzTimerActive());
    ASSERT_TRUE(live_test::WaitFor([&] {
        const std::vector<std::string> all = Lines("ptz ");
        return !all.empty() && all.back().find(" stop 1") != std::string::npos;
    }));
    const std::vector<std::string> sent = Lines("ptz ");
    // Three starts were waited for and the stop follows them. There is no upper limit, since a
    // slow machine may fit more repeats in before the release.
    ASSERT_GE(sent.size(), 4u);
    const std::string strStart = sent.front();
    EXPECT_NE(strStart.find(" step " + std::to_string(nStep) + " stop 0"), std::string::npos) << strStart;
    // Leaves out the last line, which is the stop. As all the others equal the start, this also
    // shows that the stop was sent just once.
    for (size_t i = 0; i + 1 < sent.size(); ++i)
        EXPECT_EQ(sent[i], strStart) << "the same start while held";
    // The start line with its final 0 exchanged for 1: direction and step must be those of the
    // start.
    EXPECT_EQ(sent.back(), strStart.substr(0, strStart.size() - 1) + "1");

    // Two turns within 400 ms: two zoom starts, one stop after the last.
    GXM::QSmartPlayMgr* pCell = Grid()->SmartWnd()->Cell(0);
    const QPoint centre = pCell->rect().center();
    for (int i = 0; i < 2; ++i) {
        // An angle of 120 is one notch of an ordinary wheel, turned away from the user.
        QWheelEvent wheel(centre, pCell->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent returns after the cell has handled the event, so the second turn follows the
        // first at once, well inside the 400 ms.
        QApplication::sendEvent(pCell, &wheel);
    }
    ASSERT_TRUE(live_test::WaitFor([&] {
        const std::vector<std::string> all = Lines("camera ");
        return !all.empty() && all.back().find(" stop 1") != std::string::npos;
    }));
    const std::vector<std::string> zoom = Lines("camera DEV8 ");
    // Exactly three: a stop after the first turn would make it four, and joining the turns into
    // one start would make it two.
    ASSERT_EQ(zoom.size(), 3u);
    EXPECT_NE(zoom[0].find(" stop 0"), std::string::npos) << zoom[0];
    EXPECT_EQ(zoom[1], zoom[0]);
    EXPECT_EQ(zoom[2], zoom[0].substr(0, zoom[0].size() - 1) + "1");
}

}  // namespace
