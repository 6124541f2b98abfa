// The e-map server address, video sharing, platform statistics, the extra
// server list, people counts and PTZ locks through the facades, the CMS
// module and the platform simulator.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "Module/CmsSimFixture.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/IRWSDKPtz.h"
#include "Src/msg/GeneralRightMsg.h"
#include "Src/msg/GeneralServiceMsg.h"
#include "Src/msg/GeneralTransferMsg.h"
#include "Src/msg/LoginMsg.h"
#include "Src/msg/PtzMsg.h"
#include "cfl/client/CFLCUGetServerList.h"
#include "cfl/client/CFLCUMessage.h"
#include "cfl/client/CFLCUPtzArrange.h"
#include "cfl/further/CFLCUGetEmapInfo.h"
#include "cfl/further/CFLCUShareVideo.h"
#include "cfl/further/CFLQueryPlatformFlow.h"
#include "net/socket/SocketTestUtil.h"

using namespace RWSdk;
using rwsdktest::Delivered;
using rwsdktest::ReaderOf;
using Fields = std::map<std::string, std::string>;

namespace {

// A listening socket on 127.0.0.1 that nobody serves, for the probe.
class OpenPort {
public:
    OpenPort()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(m_fd, 8);
        socklen_t len = sizeof a;
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len);
        m_port = ntohs(a.sin_port);
    }
    ~OpenPort() { ::close(m_fd); }
    int Port() const { return m_port; }

private:
    int m_fd = -1;
    int m_port = 0;
};

class CmsServerInfo : public rwsdktest::CmsSimFixture {
protected:
    void SetUp() override
    {
        CmsSimFixture::SetUp();
        rwsdktest::AddOrganisation(m_entity->GetGroupParser(2));
        m_general = Facade<IRWSDKGeneral>(RWSDK_FUNC_MDL_GENERAL);
        m_ptz = Facade<IRWSDKPtz>(RWSDK_FUNC_MDL_PTZ);
        ASSERT_NE(nullptr, m_general);
        ASSERT_NE(nullptr, m_ptz);
        m_log.SetReader(RWSDK_CMD_GET_CONFIG_INFO,
                        ReaderOf<GetConfigInfoMsg>([](GetConfigInfoMsg& m, Fields& f) {
                            f["addr"] = std::string(m.m_szAddr) + ":" + std::to_string(m.m_nPort);
                        }));
        m_log.SetReader(RWSDK_CMD_HD_PLATFORM_FLOW,
                        ReaderOf<HDPlatformFlowMsg>([](HDPlatformFlowMsg& m, Fields& f) {
                            f["flow"] = std::string(m.m_szFlow) + "|" + m.m_szTexts[0] + "|" +
                                        m.m_szTexts[1] + "|" + m.m_szTexts[2] + "|" + m.m_szTexts[3];
                        }));
        m_log.SetReader(RWSDK_CMD_GET_SERVER_SPM_CONFIG,
                        ReaderOf<GetServerSPMConfigMsg>(
                            [](GetServerSPMConfigMsg& m, Fields& f) { f["config"] = m.m_strConfig; }));
        m_log.SetReader(RWSDK_CMD_REPORT_PEOPLE_NUM,
                        ReaderOf<ReportPeopleNumMsg>([](ReportPeopleNumMsg& m, Fields& f) {
                            f["flag"] = std::to_string(m.m_nReserved[0]);
                        }));
        m_log.SetReader(RWSDK_CMD_SHARE_VIDEO_NOTIFY,
                        ReaderOf<ShareVideoNotifyMsg>([](ShareVideoNotifyMsg& m, Fields& f) {
                            f["message"] = m.m_szMessage;
                            f["sender"] = std::to_string(m.m_nSenderId) + ":" + m.m_szUserName;
                            for (const ShareVideoInfo& v : m.m_videos)
                                f["videos"] += std::string(v.szCameraId) + ":" + std::to_string(v.nType) +
                                               ":" + std::to_string(v.nSubStream) + ":" +
                                               std::to_string(v.nPlaybackTime) + ";";
                        }));
    }
    Delivered Call(int seq)
    {
        EXPECT_GT(seq, 0);
        return m_log.WaitSeq(seq);
    }
    IRWSDKGeneral* m_general = nullptr;
    IRWSDKPtz* m_ptz = nullptr;
};

TEST_F(CmsServerInfo, TheEmapServerIsTheFirstCandidateThatAnswers)
{
    OpenPort up;
    const socktest::RefusingPort refusing;
    const int down = refusing.Port();
    const std::string cms = "127.0.0.1";
    const struct {
        const char* what;
        std::string ip, addr;
        int port;
        int result;
        std::string got;
    } cases[] = {
        {"the second of two answers", "",
         "127.0.0.1:" + std::to_string(down) + "|127.0.0.1:" + std::to_string(up.Port()), 0, 0,
         "127.0.0.1:" + std::to_string(up.Port())},
        {"none answers: the CMS address and the answer's port", "",
         "127.0.0.2:" + std::to_string(down) + "| 127.0.0.3 :" + std::to_string(down), 4321, 0,
         cms + ":4321"},
        {"hosts from ip with the answer's port", "127.0.0.9|127.0.0.1|127.0.0.1", "", up.Port(), 0,
         "127.0.0.1:" + std::to_string(up.Port())},
        {"nothing named", "", "", 80, RWSDK_RET_SENDDATA_FAILED, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            std::lock_guard<std::mutex> guard(State().mutex);
            State().emapIp = c.ip;
            State().emapAddr = c.addr;
            State().emapPort = c.port;
        }
        Delivered d = Call(m_general->GetConfigInfo(0));
        EXPECT_EQ(c.result, d.result);
        if (c.result == 0) {
            EXPECT_EQ(c.got, d.fields["addr"]);
        }
    }
    EXPECT_EQ(31, Call(m_general->GetConfigInfo(1)).result);
    EXPECT_EQ(4, m_sim.CountOf(CFLCUGetEmapInfoRequest::kOperation));
}

TEST_F(CmsServerInfo, SharedVideoIsPassedOnWithTheSenderTheServerNames)
{
    ShareVideoInfo videos[2] = {};
    snprintf(videos[0].szCameraId, sizeof videos[0].szCameraId, "%s", "DEV1$1");
    videos[0].nType = 1;
    videos[0].nSubStream = 1;
    snprintf(videos[1].szCameraId, sizeof videos[1].szCameraId, "%s", "DEV1$2");
    videos[1].nType = 2;
    videos[1].nPlaybackTime = 1700000000;
    // The platform passes a share on to its receivers only: this client (user 100) is one of them.
    const int users[] = {101, 100};
    Delivered d = Call(m_general->ShareVideo(videos, 2, users, 2, "look <here> & now"));
    EXPECT_EQ(0, d.result);
    platformsim::Received r = Request(CFLCUShareVideoRequest::kOperation);
    EXPECT_EQ("look <here> & now", r.fields["Message"]);
    EXPECT_EQ("admin", r.fields["Name"]);
    EXPECT_EQ("DEV1$1:1:1:0:0:0;DEV1$2:2:0:0:0:1700000000;", r.fields["videos"]);
    EXPECT_EQ("101,100,", r.fields["users"]);
    Delivered notice = m_log.WaitNotice(RWSDK_CMD_SHARE_VIDEO_NOTIFY);
    ASSERT_NE(-1, notice.typeId);
    EXPECT_EQ(RWSDK_FUNC_MDL_GENERAL, notice.funcMdl);
    EXPECT_EQ("look <here> & now", notice.fields["message"]);
    EXPECT_EQ(std::to_string(r.id) + ":admin", notice.fields["sender"]);
    EXPECT_EQ("DEV1$1:1:1:0;DEV1$2:2:0:1700000000;", notice.fields["videos"]);

    // No receivers still writes the element.
    EXPECT_EQ(0, Call(m_general->ShareVideo(videos, 1, nullptr, 0, "x")).result);
    EXPECT_NE(std::string::npos,
              Request(CFLCUShareVideoRequest::kOperation, 2).fields["body"].find("userId"));
}

TEST_F(CmsServerInfo, StatisticsServerListsPeopleCountsAndLocks)
{
    {
        std::lock_guard<std::mutex> guard(State().mutex);
        State().platformFlow = {{"_platformName", "North"},
                                {"_totalWB", "1000"},
                                {"_usedWB", "250"},
                                {"_totalWay", "64"},
                                {"_resultFlag", "1"}};
    }
    m_sim.SetHandler(CFLCUGetServerListRequest::kOperation,
                     [](platformsim::Connection& connection, CFLMessage* request,
                        platformsim::Received& seen) -> CFLMessageResponse* {
                         auto* ask = dynamic_cast<CFLCUGetServerListRequest*>(request);
                         seen.fields["type"] = ask ? std::to_string(ask->m_nType) : "";
                         if (ask && ask->m_nType == 104)
                             connection.m_strBody = "<SPMList><SPM Id=\"s1\"/></SPMList>";
                         return CFLMessage::CreateResponseFor(request, 200, "OK");
                     });
    Delivered d = Call(m_general->QueryHDPlatformFlow("ORG1"));
    EXPECT_EQ(0, d.result);
    EXPECT_EQ("North|1000|250|64|1", d.fields["flow"]);
    EXPECT_EQ("ORG1", Request(CFLQueryPlatformFlowRequest::kOperation).fields["_orgCode"]);

    d = Call(m_general->GetServerSPMConfig());
    EXPECT_EQ(0, d.result);
    EXPECT_EQ("<SPMList><SPM Id=\"s1\"/></SPMList>", d.fields["config"]);

    d = Call(m_general->ReportPeopleNum("DEV1$1$0$1", "120", "95", 0, 0));
    EXPECT_EQ(0, d.result);
    EXPECT_EQ("1", d.fields["flag"]);
    platformsim::Received r = Request(CFLCUMessageRequest::kOperation);
    EXPECT_EQ("586", r.fields["code"]);
    EXPECT_EQ("120", r.fields["param1"]);
    EXPECT_EQ("95", r.fields["param2"]);
    EXPECT_EQ(":0", r.fields["host"]);
    {
        std::lock_guard<std::mutex> guard(State().mutex);
        State().funMessageAnswers[586] = 1;
    }
    EXPECT_EQ(RWSDK_RET_DECODE_PDU_FAILED,
              Call(m_general->ReportPeopleNum("DEV1$1$0$1", "1", "2", 0, 0)).result);

    EXPECT_EQ(0, Call(m_ptz->PtzLockCamera("DEV1$1$0$1", 1, PtzLockCameraMsg::RECEIVER_CMS)).result);
    EXPECT_EQ(0, Call(m_ptz->PtzLockCamera("all", 0, PtzLockCameraMsg::RECEIVER_CMS)).result);
    EXPECT_EQ(RWSDK_RET_UNKNOW_CHANNEL,
              Call(m_ptz->PtzLockCamera("NOPE$1$0$1", 1, PtzLockCameraMsg::RECEIVER_CMS)).result);
    std::lock_guard<std::mutex> guard(State().mutex);
    ASSERT_EQ(2u, State().ptzLocks.size());
    EXPECT_EQ("DEV1", State().ptzLocks[0]["id"]);
    EXPECT_EQ("1", State().ptzLocks[0]["channelno"]);
    EXPECT_EQ("1", State().ptzLocks[0]["command"]);
    EXPECT_EQ("", State().ptzLocks[1]["id"]);
    EXPECT_EQ("0", State().ptzLocks[1]["channelno"]);
    EXPECT_EQ("", State().ptzLocks[1]["sn"]);
}

}  // namespace
