// The tree message worker against the real SDK logged in to the platform
// simulator: trees on request, organisation loads and changes, history files,
// status tracking and synchronous unregistering.
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <thread>

#include "../GuiTestSupport.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/GetGroupMsg.h"
#include "Src/msg/OpenVideoMsg.h"
#include "Src/msg/OrgChangeMsg.h"
#include "Src/msg/PecMsg.h"
#include "Src/msg/PtzStatusNotifyMsg.h"
#include "Src/msg/SessionNotfiyMsg.h"
#include "Src/msg/StartPbByTimeMsg.h"
#include "WorkerFixture.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/TreeItem.h"
#include "support/BlockedThread.h"

using namespace GXM;
using devicetree_test::Call;
using devicetree_test::RecordingListener;
using Names = std::vector<std::string>;

namespace devicetree_test {

TEST_F(WorkerTest, TreesOnRequestAndOrganisationNotices)
{
    ASSERT_EQ(0, m_worker.RegisterListener(&m_org, kOrgTree, ""));
    ASSERT_EQ(0, m_worker.RegisterListener(&m_fav, kFavouriteTree, ""));
    m_worker.RequestTree(&m_org);
    m_worker.RequestTree(&m_fav);
    m_worker.WaitIdle();
    EXPECT_EQ((Names{"SecondGroupFlag", "ReCreateTree"}), m_org.Names());
    Call tree = m_org.Calls().at(1);
    EXPECT_NE(std::string::npos, tree.text.find("<Device id=\"100\""));
    EXPECT_NE(std::string::npos, tree.second.find("<Department id=\"002\""));
    EXPECT_EQ(std::string::npos, tree.text.find("secret-pw"));
    // No favourites yet: an empty document.
    ASSERT_EQ((Names{"ReCreateTree"}), m_fav.Names());
    EXPECT_EQ("", m_fav.Calls()[0].text);

    m_org.Take();
    m_fav.Take();
    GroupLoaded();
    EXPECT_EQ((Names{"SecondGroupFlag", "GetGroupInfo"}), m_org.Names());
    EXPECT_TRUE(m_fav.Names().empty());

    const struct {
        int kind;
        const char* text;
        Names org;
        Names fav;
    } changes[] = {
        {1, "100$001002", {"DeviceNotify"}, {}},
        {2, "100$001002", {"DeviceNotify"}, {"DeviceNotify"}},
        {3, "300$001002", {"DeviceNotify"}, {"DeviceNotify"}},
        {4, "001002", {"DepartmentNotify"}, {}},
        {6, "001002", {"DepartmentNotify"}, {}},
        {7, "", {"SecondGroupFlag", "GetGroupInfo"}, {}},
        {13, "", {"AllStatusNotify"}, {}},
        {11, "whatever", {}, {}},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.kind);
        m_org.Take();
        m_fav.Take();
        Change(c.kind, c.text);
        EXPECT_EQ(c.org, m_org.Names());
        EXPECT_EQ(c.fav, m_fav.Names());
    }
    // The deleted device's channels were listed while the parser still had them.
    Change(3, "100$001001");
    EXPECT_NE(std::string::npos, m_org.Calls().back().text.find("<Channel id=\"100$1$0$1\""));

    m_org.Take();
    m_worker.SetShowDepWithoutDev(true);
    m_worker.WaitIdle();
    EXPECT_EQ((Names{"ShowDepWithoutDev"}), m_org.Names());
    EXPECT_TRUE(m_worker.IsShowDepWithoutDev());
}

// The organisation sent again on a change notice reaches the trees with the
// parser free: another thread (the GUI's lookups) takes it meanwhile.
TEST_F(WorkerTest, AResentOrganisationIsToldWithTheParserFree)
{
    class LockProbe : public RecordingListener {
    public:
        explicit LockProbe(DGP::DGroupParser* pParser) : m_pParser(pParser) {}
        ~LockProbe() override
        {
            if (m_thread.joinable())
                m_thread.join();
        }
        void OnGetGroupInfo(wbl::DStr strXml, wbl::DStr strSecond, bool bHasSecond) override
        {
            RecordingListener::OnGetGroupInfo(strXml, strSecond, bHasSecond);
            if (m_thread.joinable())
                return;
            m_thread = std::thread([this] {
                m_pParser->Lock();
                m_pParser->Unlock();
                m_bTaken = true;
            });
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!m_bTaken && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            m_bTakenInCall = m_bTaken.load();
        }
        std::atomic<bool> m_bTakenInCall{false};

    private:
        DGP::DGroupParser* m_pParser;
        std::thread m_thread;
        std::atomic<bool> m_bTaken{false};
    };
    GroupLoaded();
    LockProbe probe(m_general->GetGroupParser());
    ASSERT_EQ(0, m_worker.RegisterListener(&probe, kOrgTree, ""));
    Change(14, "");
    EXPECT_EQ((Names{"SecondGroupFlag", "GetGroupInfo"}), probe.Names());
    EXPECT_TRUE(probe.m_bTakenInCall);
    m_worker.UnregisterListener(&probe);
}

TEST_F(WorkerTest, NodeTypesFromTheOrganisation)
{
    EXPECT_EQ(TreeItem::DeviceTypeToSet(2), m_worker.GetNodeTypeSet("100"));
    DGP::EncChannelInfo front;
    ASSERT_EQ(0, m_general->GetGroupParser()->GetChannelInfo("100$1$0$0", front));
    EXPECT_EQ(TreeItem::ChannelToSet(1, 2, front.m_nCameraType, front.m_nChannelType),
              m_worker.GetNodeTypeSet("100$1$0$0"));
    EXPECT_TRUE(TreeItem::IsVideoType(m_worker.GetNodeTypeSet("100$1$0$0")));
    EXPECT_TRUE(m_worker.GetNodeTypeSet("100$3$0$0").IsEmpty());
    EXPECT_TRUE(m_worker.GetNodeTypeSet("nobody").IsEmpty());
    EXPECT_EQ(TreeItem::InvalidType(), m_worker.GetNodeTypeSet(nullptr));
    EXPECT_TRUE(m_worker.HasEncoderUnit("100"));
    EXPECT_FALSE(m_worker.HasEncoderUnit("200"));
    EXPECT_FALSE(m_worker.HasEncoderUnit(nullptr));
}

TEST_F(WorkerTest, StreamCountsAndOfflineDevices)
{
    ASSERT_EQ(0, m_worker.RegisterListener(&m_org, kOrgTree, ""));
    // Two live views of one channel notify on the first open and the last close only.
    Open(5, "100$1$0$0");
    Open(6, "100$1$0$0");
    EXPECT_EQ(1u, m_org.Calls().size());
    EXPECT_NE(std::string::npos, m_org.Calls()[0].text.find("<Channel id=\"100$1$0$0\" status=\"3\""));
    Close(5);
    EXPECT_EQ(1u, m_org.Calls().size());
    // A disconnect of a live stream closes it like a close answer.
    RWSdk::VideoRtspDisconnectMsg lost;
    lost.m_nSessionId = 6;
    lost.m_nSessionKind = RWSdk::SessionNotfiyMsg::SESSION_REAL;
    Deliver(lost);
    ASSERT_EQ(2u, m_org.Calls().size());
    EXPECT_NE(std::string::npos, m_org.Calls()[1].text.find("status=\"1\""));
    Close(99);  // never opened
    EXPECT_EQ(2u, m_org.Calls().size());

    // Playback and a stranger's channel that only shares the prefix.
    RWSdk::StartPbByTimeExMsg playback;
    playback.m_nSessionId = 7;
    snprintf(playback.m_szCameraId, sizeof playback.m_szCameraId, "100$1$0$1");
    Deliver(playback);
    Open(8, "1001$1$0$0");
    EXPECT_EQ(0x04, Status("100$1$0$1"));
    EXPECT_EQ(0x02, Status("1001$1$0$0"));
    RWSdk::PecDevStatusNotifyMsg offline;
    snprintf(offline.m_szDeviceId, sizeof offline.m_szDeviceId, "100");
    offline.m_nStatus = 2;
    GroupLoaded();
    Deliver(offline);
    EXPECT_EQ(0, Status("100$1$0$1"));
    EXPECT_EQ(0x02, Status("1001$1$0$0"));
    EXPECT_EQ("StatusNotify", m_org.Calls().back().name);
    EXPECT_EQ(0, m_org.Calls().back().number);
}

TEST_F(WorkerTest, AlarmZonesAndDoors)
{
    ASSERT_EQ(0, m_worker.RegisterListener(&m_org, kOrgTree, ""));
    auto report = [&](const char* id, int kind, int zoneReport, int status) {
        RWSdk::AHostReportMsg msg;
        snprintf(msg.m_szChannelId, sizeof msg.m_szChannelId, "%s", id);
        msg.m_nKind = kind;
        msg.m_nKind2 = zoneReport;
        msg.m_nValue = status;
        Deliver(msg);
    };
    report("200$3$0$1", 2, 2, 1);  // zone 1 bypass before anything was seen: 4
    EXPECT_EQ(4, Status("200$3$0$1"));
    report("200$3$0$1", 2, 2, 1);  // now bypassed
    EXPECT_EQ(8, Status("200$3$0$1"));
    report("200", 1, 0, 1);  // host armed
    EXPECT_EQ(8, Status("200"));
    EXPECT_EQ(2, Status("200$3$0$0"));
    EXPECT_EQ(8, Status("200$3$0$1"));
    report("200", 1, 0, 2);  // disarmed: the bypassed zone keeps 8
    EXPECT_EQ(4, Status("200$3$0$0"));
    EXPECT_EQ(8, Status("200$3$0$1"));
    report("200$3$0$1", 2, 2, 2);  // end of bypass follows the host
    EXPECT_EQ(4, Status("200$3$0$1"));
    EXPECT_NE(std::string::npos, m_org.Calls().back().text.find("<Channel id=\"200$3$0$1\""));

    RWSdk::DCtrlReportMsg door;
    snprintf(door.m_szChannelId, sizeof door.m_szChannelId, "300$7$0$0");
    door.m_nOpen = 1;
    Deliver(door);
    EXPECT_EQ(2, Status("300$7$0$0"));
    RWSdk::QueryDoorInfoMsg doors;
    snprintf(doors.m_szDeviceId, sizeof doors.m_szDeviceId, "300");
    doors.m_doors.push_back(RWSdk::DoorStateInfo{});
    snprintf(doors.m_doors[0].szChannelId, sizeof doors.m_doors[0].szChannelId, "300$7$0$0");
    doors.m_doors[0].nState = 0;
    Deliver(doors);
    EXPECT_EQ(4, Status("300$7$0$0"));
    EXPECT_NE(std::string::npos,
              m_org.Calls().back().text.find("<Device id=\"300\" type=\"701\" status=\"1\""));
}

// A channel marked offline reads 0 for the kinds of device that keep the
// mark; any other kind of device clears it and reads the status with the bits.
TEST_F(WorkerTest, AnOfflineChannelReadsByItsDevicesKind)
{
    Open(5, "100$1$0$0");
    RWSdk::ChnlStatusNotifyMsg offline;
    snprintf(offline.m_szChannelId, sizeof offline.m_szChannelId, "100$1$0$0");
    offline.m_nStatus = 0;
    Deliver(offline);
    for (int nType : {6, 10, 14, -1})
        EXPECT_EQ(0, m_worker.GetItemStatus("100$1$0$0", 1, nType)) << nType;
    EXPECT_EQ(1 | 0x02, m_worker.GetItemStatus("100$1$0$0", 1, 1));
    // The read cleared the mark for every later reader.
    EXPECT_EQ(1 | 0x02, m_worker.GetItemStatus("100$1$0$0", 1, -1));
    EXPECT_EQ(7, m_worker.GetItemStatus("never-seen", 7, 1));
    EXPECT_EQ(0, m_worker.GetItemStatus("never-seen", -1, 1));
}

// A door controller and an alarm host online before the organisation loaded
// are asked for their doors and zones once it loads, not before.
TEST_F(WorkerTest, PecDevicesOnlineBeforeTheOrganisationAreAskedForOnceItLoads)
{
    ASSERT_EQ(0, m_worker.RegisterListener(&m_org, kOrgTree, ""));
    rwsdktest::LogCapture sdkLog;
    // The SDK's server manager takes each query on its way to the device's server.
    auto asked = [&](int nType) {
        const std::string strLine = "DealWithOneRequest cmd[" + std::to_string(nType) + "]";
        int n = 0;
        for (const std::string& line : sdkLog.Lines())
            n += line.find(strLine) != std::string::npos;
        return n;
    };
    for (const char* pszDevice : {"300", "200", "100"}) {
        RWSdk::PecDevStatusNotifyMsg online;
        snprintf(online.m_szDeviceId, sizeof online.m_szDeviceId, "%s", pszDevice);
        online.m_nStatus = 1;
        Deliver(online);
    }
    EXPECT_TRUE(m_org.Calls().empty()) << "nothing is told before the organisation loaded";
    EXPECT_EQ(0, asked(RWSdk::RWSDK_CMD_QUERY_DOOR_INFO));

    GroupLoaded();
    EXPECT_TRUE(guitest::WaitFor(
        [&] {
            return asked(RWSdk::RWSDK_CMD_QUERY_DOOR_INFO) == 1 &&
                   asked(RWSdk::RWSDK_CMD_QUERY_DEF_INFO) == 1;
        },
        60000))
        << asked(RWSdk::RWSDK_CMD_QUERY_DOOR_INFO) << " " << asked(RWSdk::RWSDK_CMD_QUERY_DEF_INFO);
    // A later load asks nothing again: the waiting list went with the first.
    GroupLoaded();
    RWSdk::PecDevStatusNotifyMsg online;
    snprintf(online.m_szDeviceId, sizeof online.m_szDeviceId, "300");
    online.m_nStatus = 1;
    Deliver(online);  // online after the load: the door controller is asked at once
    EXPECT_TRUE(guitest::WaitFor([&] { return asked(RWSdk::RWSDK_CMD_QUERY_DOOR_INFO) == 2; }, 60000));
    EXPECT_EQ(1, asked(RWSdk::RWSDK_CMD_QUERY_DEF_INFO));
}

TEST_F(WorkerTest, UnregisterWaitsForARunningCall)
{
    ASSERT_EQ(0, m_worker.RegisterListener(&m_org, kOrgTree, ""));
    std::atomic<bool> inCall{false};
    std::atomic<bool> release{false};
    std::atomic<bool> returned{false};
    m_org.m_onCall = [&] {
        inCall = true;
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    m_worker.RequestTree(&m_org);
    while (!inCall)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::atomic<pid_t> unregisterTid{0};
    std::thread unregister([&] {
        unregisterTid = kva_test::ThisThreadId();
        m_worker.UnregisterListener(&m_org);
        returned = true;
    });
    // The unregister waits on a lock while the call still runs.
    EXPECT_TRUE(
        kva_test::WaitUntilSleepingIn(unregisterTid, kva_test::LockWaits(), [&] { return returned.load(); }));
    EXPECT_FALSE(returned);
    release = true;
    unregister.join();
    EXPECT_TRUE(returned);
    const size_t calls = m_org.Calls().size();
    // Queued before and after: the listener is never called again.
    m_org.m_onCall = nullptr;
    m_worker.RequestTree(&m_org);
    Open(5, "100$1$0$0");
    EXPECT_EQ(calls, m_org.Calls().size());
}

TEST_F(WorkerTest, HistoryFilesShareSavesAndSurviveBadFiles)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("history.xml").toStdString();
    RecordingListener other;
    ASSERT_EQ(0, m_worker.RegisterListener(&m_history, kHistoryTree, path));
    ASSERT_EQ(0, m_worker.RegisterListener(&other, kHistoryTree, path));
    // No file yet: the declaration alone.
    m_worker.RequestTree(&m_history);
    m_worker.WaitIdle();
    ASSERT_EQ((Names{"ReCreateTree"}), m_history.Names());
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n", m_history.Take()[0].text);

    m_worker.SaveHistory(&m_history,
                         "<Favourite id=\"100$1$0$0\" type=\"3\"/><History version=\"311\" type=\"4\"/>");
    m_worker.WaitIdle();
    EXPECT_TRUE(m_history.Names().empty());
    Call shared;
    ASSERT_TRUE(other.WaitFor("HistoryXml", &shared));
    EXPECT_NE(std::string::npos, shared.text.find("name=\"front\" status=\"1\""));
    std::ifstream in(path);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(std::string::npos, saved.find("<History version=\"311\" type=\"4\""));

    // A cut text is not saved; a cut or huge file reads as an empty history, is
    // kept aside for the user so no save writes over it, and the tree is told.
    m_worker.SaveHistory(&m_history, "<Favourite id=\"100$1");
    m_worker.WaitIdle();
    std::ifstream again(path);
    EXPECT_EQ(saved, std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()));
    for (const std::string& bad : {std::string("<History version=\"311\""), std::string(2 << 20, ' ')}) {
        std::ofstream(path, std::ios::trunc) << bad;
        m_history.Take();
        m_worker.RequestTree(&m_history);
        m_worker.WaitIdle();
        ASSERT_EQ((Names{"ReCreateTree", "HistoryError"}), m_history.Names());
        EXPECT_EQ(std::string::npos, m_history.Calls()[0].text.find("<Favourite"));
        EXPECT_EQ(path + ".bad", m_history.Calls()[1].text);
        std::ifstream aside(path + ".bad");
        EXPECT_EQ(bad,
                  std::string((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>()));
        EXPECT_FALSE(std::ifstream(path).good()) << "a new history starts";
    }
}

// The logged-in entity without its general facade: the worker finds no
// organisation to write from.
class EntityWithoutGeneral : public RWSdk::IRWSDKEntity {
public:
    explicit EntityWithoutGeneral(RWSdk::IRWSDKEntity* pReal) : m_pReal(pReal) {}
    int Init() override { return m_pReal->Init(); }
    int UnInit() override { return m_pReal->UnInit(); }
    RWSdk::IRWSDKFuncBase* GetFuncMdl(int n) override
    {
        return n == RWSdk::RWSDK_FUNC_MDL_GENERAL ? nullptr : m_pReal->GetFuncMdl(n);
    }
    int SetOptions(int a, int b, int c, int d) override { return m_pReal->SetOptions(a, b, c, d); }
    void SetFlag(bool b) override { m_pReal->SetFlag(b); }
    int SetDevInfoCompress(int n) override { return m_pReal->SetDevInfoCompress(n); }
    int NewSequence() override { return m_pReal->NewSequence(); }

private:
    RWSdk::IRWSDKEntity* m_pReal;
};

class WorkerWithoutParser : public WorkerTest {
protected:
    RWSdk::IRWSDKEntity* WorkerEntity() override
    {
        m_bare = std::make_unique<EntityWithoutGeneral>(m_entity.get());
        return m_bare.get();
    }
    std::unique_ptr<EntityWithoutGeneral> m_bare;
};

// Changes and reports written from the organisation tell no tree without one;
// the status records still follow the reports.
TEST_F(WorkerWithoutParser, ChangesAndReportsThatNeedTheOrganisationTellNoTree)
{
    ASSERT_EQ(0, m_worker.RegisterListener(&m_org, kOrgTree, ""));
    ASSERT_EQ(0, m_worker.RegisterListener(&m_fav, kFavouriteTree, ""));
    GroupLoaded();
    Open(5, "100$1$0$0");
    ASSERT_EQ(0x02, Status("100$1$0$0"));
    const struct {
        int kind;
        const char* text;
    } changes[] = {{1, "100$001002"}, {2, "100$001002"}, {4, "001002"}, {5, "001002"}};
    for (const auto& c : changes) {
        SCOPED_TRACE(c.kind);
        m_org.Take();
        m_fav.Take();
        Change(c.kind, c.text);
        EXPECT_TRUE(m_org.Calls().empty()) << m_org.Calls().front().name;
        EXPECT_TRUE(m_fav.Calls().empty()) << m_fav.Calls().front().name;
    }
    // Deleted departments are named by the notice alone.
    Change(6, "001002");
    EXPECT_EQ((Names{"DepartmentNotify"}), m_org.Names());
    m_org.Take();

    RWSdk::PecDevStatusNotifyMsg offline;
    snprintf(offline.m_szDeviceId, sizeof offline.m_szDeviceId, "100");
    offline.m_nStatus = 2;
    Deliver(offline);
    EXPECT_EQ(0, Status("100$1$0$0")) << "the device's channels lose their marks all the same";
    auto report = [&](const char* id, int kind, int zoneReport, int status) {
        RWSdk::AHostReportMsg msg;
        snprintf(msg.m_szChannelId, sizeof msg.m_szChannelId, "%s", id);
        msg.m_nKind = kind;
        msg.m_nKind2 = zoneReport;
        msg.m_nValue = status;
        Deliver(msg);
    };
    report("200", 1, 0, 1);
    EXPECT_EQ(8, Status("200"));
    report("200$3$0$1", 2, 1, 1);
    EXPECT_EQ(2, Status("200$3$0$1"));
    EXPECT_TRUE(m_org.Calls().empty()) << m_org.Calls().front().name << " " << m_org.Calls().front().text;
    EXPECT_TRUE(m_fav.Calls().empty());
}

}  // namespace devicetree_test
