// The TV-wall component against an organisation: what the decoders and the
// source devices report decides splits, streams, tracks and access data.
#include "DGP/DGroupParser.h"
#include "Src/IRWSDKTvWall.h"
#include "TVMatrixTaskFixture.h"
#include "client/components/MonitorProjScheme.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"

using namespace matrixtest;

namespace {

// DEC (type 201) drives screen 1 from output 3 of unit 1 (9 splits) and is
// online; DEC2 (type 201, visitor value 2) drives screen 2; OFF is offline
// and has no output 5.
// CAM has one stream per unit, CAM2 two, CAM3 three; TWIN offers a TV-wall
// input.
const char kOrg[] = R"(<Organization>
<Department coding="001" name="root"/>
<Devices>
  <Device id="DEC" name="dec" type="131073" status="1">
    <UnitNodes type="2" index="1" subType="1">
      <Channel id="DEC$2$1$3" name="out3" maxsplitscreen="9" status="1"/>
    </UnitNodes>
  </Device>
  <Device id="DEC2" name="dec2" type="131073" status="1">
    <UnitNodes type="2" index="0" subType="2"><Channel id="DEC2$2$0$0" name="out" status="1"/></UnitNodes>
  </Device>
  <Device id="OFF" name="off" type="131073" status="2">
    <UnitNodes type="2" index="0" subType="1"><Channel id="OFF$2$0$0" name="out" status="2"/></UnitNodes>
  </Device>
  <Device id="CAM" name="cam" type="65537" ip="10.1.1.1" port="37777" deviceIp="192.168.1.1" devicePort="80"
          user="viewer" password="secret" status="1">
    <UnitNodes type="1" index="0" subType="0" streamType="7">
      <Channel id="CAM$1$0$0" channelType="1" name="c0" multicastIp="239.0.0.1" multicastPort="5000"/>
      <Channel id="CAM$1$0$1" channelType="1" name="c1"/>
    </UnitNodes>
  </Device>
  <Device id="CAM2" name="cam2" type="65537" status="1">
    <UnitNodes type="1" index="0" subType="1" streamType="-1"><Channel id="CAM2$1$0$0" channelType="1"/></UnitNodes>
  </Device>
  <Device id="CAM3" name="cam3" type="65537" status="1">
    <UnitNodes type="1" index="0" subType="2" streamType="3"><Channel id="CAM3$1$0$0" channelType="1"/></UnitNodes>
  </Device>
  <Device id="TWIN" name="twin" type="65537" status="1">
    <UnitNodes type="1" index="0" streamType="4"/>
    <UnitNodes type="5" index="0"><Channel id="TWIN$5$0$0" name="in"/></UnitNodes>
  </Device>
</Devices></Organization>)";

// Each code names a decoder's output channel and seq the output index. For OFF the two differ on
// purpose: its channel is number 0 while the screen asks for output 5.
const char kOrgLayout[] =
    "<tvwall id=\"6\" name=\"hall\">"
    "<screen id=\"1\" type=\"0\" code=\"DEC$2$1$3\" seq=\"3\" unit=\"1\"/>"
    "<screen id=\"2\" type=\"0\" code=\"DEC2$2$0$0\" seq=\"0\" unit=\"0\"/>"
    "<screen id=\"3\" type=\"0\" code=\"OFF$2$0$0\" seq=\"5\" unit=\"0\"/>"
    "</tvwall>";

// Device "X" is not in the organisation, so whatever is found out about a source must come through
// its channel id. The 4 is looked for later in the external channel entry.
MatrixWndSource OrgSource(const char* channel, int stream)
{
    MatrixWndSource s;
    s.channelId = channel;
    s.deviceId = "X";
    s.subStream = stream;
    s.no = 4;
    return s;
}

class MatrixOrg : public MatrixTest {
protected:
    // The organisation has to be loaded and handed to the device queries before BuildScreens,
    // because the screens take their split limits and online states from it.
    void SetUp() override
    {
        MatrixTest::SetUp();
        // LoadBuffer gets a writable pointer, so the constant text is copied into a string first.
        std::string org = kOrg;
        ASSERT_EQ(0, m_parser.LoadBuffer(&org[0], org.size(), 0));
        static_cast<CDeviceInfoOper*>(m_device)->Worker().Queries().SetGroupParser(&m_parser);
        m_walls = {Wall(6, "hall", 1, 1, 2)};
        m_layout = kOrgLayout;
        // No wall is selected yet, so this Sync waits for the line of wall 0; m_wall may be set to
        // 6 only afterwards.
        Sync();
        m_wall = 6;
        ASSERT_EQ(0, m_task->SelectTVWall(6));
        ASSERT_TRUE(m_gui.WaitFor("notify 603 0 wall 6"));
        ASSERT_EQ(0, m_task->BuildScreens());
    }
    // One window per screen: screen 1 holds the given sources, the others one camera.
    void Model(const std::vector<MatrixWndSource>& sources)
    {
        BandOprTaskMap bands;
        for (int s = 1; s <= 3; ++s)
            bands[s].windowCount = 1;
        MatrixWndSourceMap map;
        map["1-0"] = sources;
        // Screens 2 and 3 share one camera on purpose: their decoders differ in visitor value, and
        // the camera can also be among the sources of screen 1.
        map["2-0"] = {OrgSource("CAM$1$0$1", 1)};
        map["3-0"] = {OrgSource("CAM$1$0$1", 1)};
        ASSERT_EQ(0, m_task->SetEditModel(&map, &bands));
    }

    DGP::DGroupParser m_parser;
};

TEST_F(MatrixOrg, ScreensTakeTheDecoderOutputsSplitsAndStates)
{
    TVWallScreenMap screens;
    ASSERT_EQ(0, m_task->GetScreenMap(&screens));
    EXPECT_EQ(201, screens[1].channelType);
    // The split limit has three outcomes that must not be merged: 9 from the channel, 0 when the
    // channel exists without a count, and 1 when no such channel is found.
    EXPECT_EQ(9, screens[1].maxSplit) << "the output channel's split count";
    EXPECT_EQ(3, screens[1].outputIndex);
    EXPECT_EQ(1, screens[1].online) << "no notice yet: the organisation's status";
    EXPECT_EQ(0, screens[2].maxSplit) << "an output channel without split count";
    EXPECT_EQ(1, screens[3].maxSplit) << "no such output channel: the plain default";
    EXPECT_EQ(5, screens[3].outputIndex);
    // OFF has status 2 in the organisation and counts as offline; status 1 gives online for the
    // other decoders.
    EXPECT_EQ(0, screens[3].online);
}

TEST_F(MatrixOrg, WrittenChannelsAskTheirDevicesForStreamsAndTracks)
{
    struct Case {
        const char* channel;
        int asked;
        int written;
        int track;
    };
    // A stream the device does not have falls back to 1, not to the nearest one: CAM2 has two
    // streams, so 2 stays 2 but 3 becomes 1. The track is the unit's streamType, with 701 for -1.
    // For TWIN's input channel the 4 comes from its unit of type 1. An unknown device, or a unit
    // the device lacks, keeps the stream as asked and gets 701.
    const Case cases[] = {
        {"CAM$1$0$0", 2, 1, 7},    {"CAM$1$0$0", 3, 1, 7},    {"CAM$1$0$0", 1, 1, 7},
        {"CAM2$1$0$0", 2, 2, 701}, {"CAM2$1$0$0", 3, 1, 701}, {"CAM3$1$0$0", 2, 2, 3},
        {"CAM3$1$0$0", 3, 3, 3},   {"TWIN$5$0$0", 2, 2, 4},   {"NONE$1$0$0", 3, 3, 701},
        {"CAM$3$0$0", 2, 2, 701},
    };
    std::vector<MatrixWndSource> sources;
    for (const Case& c : cases)
        sources.push_back(OrgSource(c.channel, c.asked));
    Model(sources);
    TVWallTask task(1);
    ASSERT_EQ(0, m_task->SaveTVWallTask(&task, nullptr, false));
    ASSERT_EQ(3u, task.ScreenCount());
    // The value follows the subType of the decoder's output unit: 1 for DEC and 2 for DEC2.
    EXPECT_EQ(1, task.ScreenAt(0)->info.visitorMode);
    EXPECT_EQ(2, task.ScreenAt(1)->info.visitorMode) << "the decoder output unit's value";
    TVWallTaskWnd* wnd = task.ScreenAt(0)->WindowAt(0);
    // Channels are written in the order of the sources, so they are paired with the table by
    // index. Equal counts are asserted first because the loop would otherwise read past the table.
    ASSERT_EQ(sizeof(cases) / sizeof(cases[0]), wnd->ChannelCount());
    size_t i = 0;
    for (const auto& written : wnd->Channels()) {
        const Case& c = cases[i++];
        EXPECT_EQ(c.written, written->subStream) << c.channel << " asked " << c.asked;
        EXPECT_EQ(c.track, written->trackID) << c.channel;
    }
}

TEST_F(MatrixOrg, DecodersThatFetchThemselvesGetTheSourcesAccessData)
{
    // The last source belongs to a device the organisation does not know, so there is no access
    // data for it and it must be absent from the list below.
    Model({OrgSource("CAM$1$0$0", 1), OrgSource("CAM$1$0$1", 1), OrgSource("TWIN$5$0$0", 1),
           OrgSource("NONE$1$0$0", 1)});
    struct Case {
        bool connectMode;
        const char* address;
        int port;
    };
    // Without connect mode the camera's address is the ip and port of its device; with it, the
    // multicast address and port of the channel. The deviceIp and devicePort attributes are used
    // in neither pass.
    for (const Case& c : {Case{false, "10.1.1.1", 37777}, Case{true, "239.0.0.1", 5000}}) {
        m_task->SetConnectMode(c.connectMode);
        // A new scheme for each pass, so entries collected in the first mode cannot be mistaken
        // for results of the second.
        MonitorProjScheme scheme;
        TVWallTask* task = scheme.CreateTask("t", 3, 6);
        ASSERT_NE(nullptr, task);
        // The scheme passed here is where the external channels are collected while the screens
        // are written.
        ASSERT_EQ(0, m_task->SaveTVWallTask(task, &scheme, false));
        // Screen 2's decoder does not fetch for itself; screen 3's does,
        // and its camera is listed once.
        std::vector<std::string> ids;
        for (const auto& e : scheme.ExternChannels())
            ids.push_back(e->id);
        // CAM$1$0$1 is used on screens 1 and 3 but has one entry, at the place of its first use.
        EXPECT_EQ((std::vector<std::string>{"CAM$1$0$0", "CAM$1$0$1", "TWIN$5$0$0"}), ids);
        const ExternChannel* cam = scheme.FindExternChannel("CAM$1$0$0");
        ASSERT_NE(nullptr, cam);
        EXPECT_EQ(c.address, cam->ip);
        EXPECT_EQ(c.port, cam->port);
        EXPECT_EQ("viewer", cam->username);
        EXPECT_EQ("secret", cam->password);
        EXPECT_EQ(4, cam->no);
        EXPECT_EQ(0, cam->type);
        // The count belongs to the unit the channel sits in: two channels in CAM's unit, and one
        // in the input unit of TWIN below.
        EXPECT_EQ(2, cam->channelNum);
        const ExternChannel* input = scheme.FindExternChannel("TWIN$5$0$0");
        ASSERT_NE(nullptr, input);
        EXPECT_EQ(1, input->channelNum);
    }
}

TEST_F(MatrixOrg, OnlyOnlineDecodersAreSentTheirPart)
{
    Model({OrgSource("CAM$1$0$0", 1)});
    MatrixSendRequest whole;
    whole.type = 0;
    whole.tvWallId = 6;
    // For a request of type 0 the value is the task id. No task 5 was created; the parts sent are
    // written from the editing model.
    whole.arg.value = 5;
    ASSERT_GE(m_task->SendTaskToMatrix(&whole), 0);
    Sync();
    std::vector<std::string> decoders;
    for (auto* send : Requests<MapToTvWallMsg>(RWSDK_CMD_MAP_TO_TVWALL))
        decoders.push_back(send->m_szMatrixId);
    // One message per online decoder, in screen order and addressed by the code from the layout.
    // OFF has status 2 and gets none.
    EXPECT_EQ((std::vector<std::string>{"DEC$2$1$3", "DEC2$2$0$0"}), decoders);
}

}  // namespace

namespace {

// A plan stored on the platform names an external camera without its
// password; running it hands the decoder the organisation's account.
TEST_F(MatrixOrg, APlanFromThePlatformRunsWithTheExternalDevicesAccount)
{
    Locked([&] {
        // The file is found by a name that contains the wall id, so the 6 here must agree with the
        // wall passed to DownloadProjects.
        m_files["tvwallProj_6.xml"] =
            "<TVWallScheme><Tasks><Task id='3' name='night' screen='1' tvWallCfgId='6'>"
            "<Screen wndNo='0' decodeId='DEC$2$1$3' tvIdx='3' screenId='1' screenMode='1' splitNum='1' "
            "visitorMode='1'><SubTv id='0'><Channel id='CAM$1$0$0'/></SubTv></Screen></Task></Tasks>"
            "<Projects><Project name='p' type='1'><ITask id='3' span='30'/></Project></Projects>"
            "<ChnlExtern><Channel id='CAM$1$0$0' ip='10.1.1.1' port='37777' username='' password=''/>"
            "</ChnlExtern></TVWallScheme>";
    });
    ASSERT_EQ(0, m_task->DownloadProjects(6));
    // The download is answered later on another thread, so the case polls until the plan's name
    // shows up. The map is created anew for each try, so a hit comes from the current state.
    ASSERT_TRUE(Eventually([&] {
        std::map<std::string, int> names;
        m_task->GetProjectNames(&names);
        return names.count("p") == 1;
    }));
    MatrixRunRequest run;
    run.tvWallId = 6;
    run.projName = "p";
    ASSERT_GE(m_task->RunProject(&run), 0);
    Sync();
    auto sends = Requests<MapToTvWallMsg>(RWSDK_CMD_MAP_TO_TVWALL);
    // The plan's task has a single screen, on DEC, which is online, hence a single message.
    ASSERT_EQ(1u, sends.size());
    std::string task = sends[0]->m_strTask;
    // The plan file carries empty account fields; the text sent must contain the ones the
    // organisation holds for CAM.
    EXPECT_NE(std::string::npos, task.find("username=\"viewer\" password=\"secret\"")) << task;
}

}  // namespace
