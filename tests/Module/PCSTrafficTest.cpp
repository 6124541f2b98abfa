// Traffic violations, parking, windings, JSON and the server queries of the
// PCS module, end to end against the PCS role of the simulator.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "DGP/ChannelInfo.h"
#include "DGP/DGroupParser.h"
#include "DGP/DeviceInfo.h"
#include "PcsEndToEnd.h"
#include "Src/IRWSDKBay.h"
#include "Src/IRWSDKServerInfo.h"
#include "Src/msg/BayMsg.h"
#include "Src/msg/BayNotifyMsg.h"
#include "Src/msg/ServerInfoMsg.h"
#include "cfl/client/CFLCULoadData.h"
#include "cfl/further/CFLDevTrafficFlow.h"
#include "cfl/further/CFLGeneralJsonTransport.h"
#include "cfl/further/CFLGetServerDesc.h"
#include "cfl/further/CFLGetServersStatus.h"
#include "cfl/further/CFLOption.h"
#include "cfl/further/CFLQueryTrafficViolation.h"
#include "cfl/further/CFLReportServerStatus.h"
#include "cfl/further/CFLRestartServer.h"
#include "cfl/further/CFLTrafficFlow.h"
#include "cfl/further/CFLWriteTrafficViolation.h"
#include "platformsim/PlatformSimGroups.h"

using namespace RWSdk;
using pcstest::PcsEndToEnd;
using rwsdktest::Answer;

namespace {

class PcsTraffic : public PcsEndToEnd {
protected:
    void SetUp() override
    {
        PcsEndToEnd::SetUp();
        m_bay = dynamic_cast<IRWSDKBay*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_BAY));
        m_info = dynamic_cast<IRWSDKServerInfo*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_SERVERINFO));
        ASSERT_NE(nullptr, m_bay);
        ASSERT_NE(nullptr, m_info);
    }
    // Runs request with an inspector that copies what read takes from the
    // answer of type T; returns the result.
    template <class T, class Request, class Read>
    int Call(Request request, Read read)
    {
        std::mutex mutex;
        int wanted = 0;
        SetInspect([&](RWSDKCBMessage* p) {
            std::lock_guard<std::mutex> g(mutex);
            if (auto* t = dynamic_cast<T*>(p); t && p->m_nSequence == wanted)
                read(*t);
        });
        {
            std::lock_guard<std::mutex> g(mutex);
            wanted = request();
        }
        EXPECT_GT(wanted, 0);
        int result = m_log.WaitSeq(wanted).result;
        SetInspect(nullptr);
        return result;
    }
    // A body answer of the PCS role.
    static CFLMessageResponse* WithBody(CFLMessage* request, const std::string& body)
    {
        CFLMessageResponse* made = CFLMessage::CreateResponseFor(request, 200, "OK");
        if (made) {
            made->Http().SetBody(body.data(), static_cast<int32_t>(body.size()));
            made->Http().m_nContentLength = static_cast<int32_t>(body.size());
        }
        return made;
    }

    IRWSDKBay* m_bay = nullptr;
    IRWSDKServerInfo* m_info = nullptr;
};

TEST_F(PcsTraffic, ViolationsAreWrittenWithThePcsTypeAndQueriedBackWithTheClientCode)
{
    std::vector<std::string> written;
    m_pcsSim.SetHandler(CFLWriteTrafficViolationRequest::kOperation, [&](CFLMessage* request) {
        auto* ask = dynamic_cast<CFLWriteTrafficViolationRequest*>(request);
        if (ask)
            written.push_back(std::string(ask->m_szCarNum) + " " + std::to_string(ask->m_nType) + " " +
                              ask->m_szPicName6 + " " + std::to_string(ask->m_nUrl4));
        CFLMessageResponse* made = CFLMessage::CreateResponseFor(request, 200, "OK");
        if (auto* answer = dynamic_cast<CFLWriteTrafficViolationResponse*>(made)) {
            snprintf(answer->m_szId, sizeof answer->m_szId, "V-100");
            snprintf(answer->m_szPicName2, sizeof answer->m_szPicName2, "stored-2.jpg");
            answer->m_nPicNum = 2;
        }
        return made;
    });
    m_pcsSim.SetHandler(CFLQueryTrafficViolationRequest::kOperation, [&](CFLMessage* request) {
        auto* ask = dynamic_cast<CFLQueryTrafficViolationRequest*>(request);
        CFLMessageResponse* made = CFLMessage::CreateResponseFor(request, 200, "OK");
        if (auto* answer = dynamic_cast<CFLQueryTrafficViolationResponse*>(made); answer && ask) {
            snprintf(answer->m_szDeviceID, sizeof answer->m_szDeviceID, "DEV-%.55s", ask->m_szId);
            snprintf(answer->m_szCarNum, sizeof answer->m_szCarNum, "Q-1");
            snprintf(answer->m_szOptNote, sizeof answer->m_szOptNote, "%s", std::string(254, 'n').c_str());
            answer->m_nType = 56;
            answer->m_nMinSpeed = 30;
            answer->m_nUrl3 = 3;
        }
        return made;
    });
    LogIn();
    const struct {
        int code;
        uint32_t pcsType;
    } writes[] = {{327, 56}, {704, 65}, {705, 20}, {999, 20}};
    for (const auto& w : writes) {
        TrafficViolationInfo info = {};
        snprintf(info.szCarNum, sizeof info.szCarNum, "W-%d", w.code);
        snprintf(info.szPicName[5], sizeof info.szPicName[5], "six.jpg");
        info.nViolationType = w.code;
        info.nUrl[3] = 4;
        std::string id;
        int picNum = 0;
        std::string pic2;
        EXPECT_EQ(0, Call<WriteTrafficViolationMsg>([&] { return m_bay->WriteTrafficViolation(&info); },
                                                    [&](WriteTrafficViolationMsg& m) {
                                                        id = m.m_szReserved1;
                                                        picNum = m.m_nReserved;
                                                        pic2 = m.m_szReserved2 + 256;
                                                    }));
        EXPECT_EQ("V-100", id);
        EXPECT_EQ(2, picNum);
        EXPECT_EQ("stored-2.jpg", pic2);
    }
    EXPECT_EQ((std::vector<std::string>{"W-327 56 six.jpg 4", "W-704 65 six.jpg 4", "W-705 20 six.jpg 4",
                                        "W-999 20 six.jpg 4"}),
              written);
    TrafficViolationInfo back = {};
    EXPECT_EQ(0, Call<QueryTrafficViolationMsg>([&] { return m_bay->QueryTrafficViolation("V-100"); },
                                                [&](QueryTrafficViolationMsg& m) { back = *m.m_pRecord; }));
    EXPECT_STREQ("V-100", back.szReserved);
    EXPECT_STREQ("DEV-V-100", back.szId);
    EXPECT_STREQ("Q-1", back.szCarNum);
    EXPECT_EQ(327, back.nViolationType);
    EXPECT_EQ(30, back.nMinSpeed);
    EXPECT_EQ(3, back.nUrl[2]);
    EXPECT_EQ(std::string(254, 'n'), back.szOptNote);
}

TEST_F(PcsTraffic, ParkingAnswersFillTheirPlacesAndOtherOptionsFillNothing)
{
    const std::string longUrl = "http://pts/" + std::string(189, 'p');
    std::string answerName = "ParkingStatusResponse";
    m_pcsSim.SetHandler(CFLOptionRequest::kOperation, [&](CFLMessage* request) {
        auto* ask = dynamic_cast<CFLOptionRequest*>(request);
        CFLMessageResponse* made = CFLMessage::CreateResponseFor(request, 200, "OK");
        auto* answer = dynamic_cast<CFLOptionResponse*>(made);
        if (!ask || !answer || ask->GetOptionName() != "ParkingStatusRequest")
            return made;
        answer->SetOptionName(answerName);
        answer->SetParam("nCount", "2");
        answer->SetParam("strDevId", ask->GetParam("strDevId"));
        answer->SetParam("strPlateNumber1", "P-1");
        answer->SetParam("nLicenType1", "5");
        answer->SetParam("strCarImgUrl2", longUrl);
        answer->SetParam("nParkTime2", "360");
        return made;
    });
    LogIn();
    ASSERT_EQ(200u, longUrl.size());
    std::vector<ParkingSpaceInfo> spaces;
    std::string device;
    int count = -1;
    auto read = [&](ParkingStatusQueryMsg& m) {
        spaces = m.m_spaces;
        device = m.m_szDeviceId;
        count = m.m_nCount;
    };
    EXPECT_EQ(0, Call<ParkingStatusQueryMsg>([&] { return m_bay->ParkingStatusQuery("PARK1"); }, read));
    EXPECT_EQ(2, count);
    EXPECT_EQ("PARK1", device);
    ASSERT_EQ(2u, spaces.size());
    EXPECT_STREQ("P-1", spaces[0].szPlateNumber);
    EXPECT_EQ(5, spaces[0].nLicenType);
    EXPECT_EQ(0, spaces[1].nLicenType) << "a missing integer stays 0";
    EXPECT_EQ(longUrl, spaces[1].szCarImgUrl);
    EXPECT_EQ(360, spaces[1].nParkTime);
    answerName = "SomethingElse";
    EXPECT_EQ(0, Call<ParkingStatusQueryMsg>([&] { return m_bay->ParkingStatusQuery("PARK2"); }, read));
    EXPECT_EQ(0, count);
    EXPECT_TRUE(spaces.empty());
}

TEST_F(PcsTraffic, WindingsComeFromTheLoadedDocument)
{
    std::string document =
        "<WindingInfo><W ChnlId=\"C1\" DriveWayId=\"2\" WindingId=\"7\" AlarmTime=\"2026-01-01\" "
        "Status=\"1\"/>"
        "<W ChnlId=\"C2\" DriveWayId=\"3\" WindingId=\"8\" Status=\"0\"/></WindingInfo>";
    bool broken = false;
    m_pcsSim.SetHandler(CFLCULoadDataRequest::kOperation, [&](CFLMessage* request) -> CFLMessageResponse* {
        auto* ask = dynamic_cast<CFLCULoadDataRequest*>(request);
        if (!ask || std::string(ask->m_szFileName) != "QueryAllWinding" || ask->m_nClientId != 0)
            return CFLMessage::CreateResponseFor(request, 400, "Bad");
        if (broken)
            return CFLMessage::CreateResponseFor(request, 200, "OK");  // no body at all
        auto* answer =
            dynamic_cast<CFLCULoadDataResponse*>(CFLMessage::CreateResponseFor(request, 200, "OK"));
        answer->SetData(document.data(), static_cast<uint32_t>(document.size()));
        answer->BuildBody();
        answer->Http().SetBody(answer->GetBody(), answer->GetBodyLen());
        answer->Http().m_nContentLength = answer->GetBodyLen();
        return answer;
    });
    LogIn();
    std::vector<WindingInfo> got;
    auto read = [&](QueryAllWindingMsg& m) { got = m.m_windings; };
    EXPECT_EQ(0, Call<QueryAllWindingMsg>([&] { return m_bay->QueryAllWinding(); }, read));
    ASSERT_EQ(2u, got.size());
    EXPECT_STREQ("C1", got[0].szChannelId);
    EXPECT_EQ(2, got[0].nLaneId);
    EXPECT_EQ(7, got[0].nWindingId);
    EXPECT_STREQ("2026-01-01", got[0].szAlarmTime);
    EXPECT_EQ(1, got[0].nStatus);
    EXPECT_STREQ("C2", got[1].szChannelId);
    broken = true;
    EXPECT_EQ(RWSDK_RET_DECODE_PDU_FAILED,
              Call<QueryAllWindingMsg>([&] { return m_bay->QueryAllWinding(); }, read));
}

TEST_F(PcsTraffic, FaceDataJsonGoesUnchangedAndItsAnswerComesBack)
{
    std::vector<std::string> sent;
    std::string reply = R"({"result":"ok","faces":[1,2]})";
    m_pcsSim.SetHandler(
        CFLGeneralJsonTransportRequest::kOperation, [&](CFLMessage* request) -> CFLMessageResponse* {
            auto* json = dynamic_cast<CFLGeneralJsonTransportRequest*>(request);
            if (!json || json->DecodeJson(json->Http().m_body) != 0)
                return CFLMessage::CreateResponseFor(request, 400, "Bad");
            sent.push_back(json->m_jsonValue["method"].asString() + " " + json->m_jsonValue["id"].asString());
            CFLGeneralJsonTransportResponse* answer =
                CFLGeneralJsonTransportResponse::MakeReply(json, 200, "OK");
            answer->Http().SetBody(reply.data(), static_cast<int32_t>(reply.size()));
            return answer;
        });
    LogIn();
    wbl::Json::Value request(wbl::Json::objectValue);
    request["method"] = "face.Query";
    request["id"] = "caller-id";
    wbl::Json::Value answer;
    auto read = [&](FaceDataOptMsg& m) { answer = m.m_answer; };
    EXPECT_EQ(0, Call<FaceDataOptMsg>([&] { return m_bay->FaceDataOpt(1, request, 2); }, read));
    EXPECT_EQ(std::vector<std::string>{"face.Query caller-id"}, sent) << "the caller's id is kept";
    EXPECT_EQ("ok", answer["result"].asString());
    EXPECT_EQ(2u, answer["faces"].size());
    reply = "{not json";
    EXPECT_EQ(RWSDK_RET_DECODE_PDU_FAILED,
              Call<FaceDataOptMsg>([&] { return m_bay->FaceDataOpt(1, request, 2); }, read));
}

TEST_F(PcsTraffic, ServerDescriptionsMatchOnlyTheFirstEntry)
{
    std::string doc;
    m_pcsSim.SetHandler(CFLGetServerDescRequest::kOperation,
                        [&](CFLMessage* request) { return WithBody(request, doc); });
    LogIn();
    const std::string pts =
        "<Server type=\"13\" code=\"5\" version=\"v9\" status=\"1\" cpu=\"40\">"
        "<Device activeNum=\"3\" totalNum=\"4\"/><Picture inputNum=\"-2\" storageNum=\"6\" outputNum=\"7\"/>"
        "<Disk diskUsed=\"10\" diskTotal=\"35\"/></Server>";
    const std::string pcs = "<Server type=\"12\" code=\"5\" status=\"1\"><User activeNum=\"11\"/></Server>";
    auto wrap = [](const std::string& servers) {
        return "<ServersStatus><Platform>" + servers + "</Platform></ServersStatus>";
    };
    const struct {
        const char* name;
        std::string body;
        int serverType;
        int result;
        const char* version;
        int64_t pictureIn;
        int64_t ratio;
        int users;
    } cases[] = {
        {"PTS first", wrap(pts + pcs), RWSDK_SERVER_PTS, 0, "v9", -2, 3, 0},
        {"PCS first", wrap(pcs + pts), RWSDK_SERVER_PCS, 0, "", 0, 0, 11},
        {"match only second", wrap(pcs + pts), RWSDK_SERVER_PTS, 0, "", 0, 0, 0},
        {"empty", "", RWSDK_SERVER_PTS, RWSDK_RET_SENDDATA_EMPTY, "", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        doc = c.body;
        std::string version = "unset";
        int64_t pictureIn = 0;
        int64_t ratio = 0;
        int users = 0;
        auto read = [&](QueryServerInfoBaseMsg& m) {
            version = m.m_szVersion;
            if (auto* p = dynamic_cast<QueryPTSInfoMsg*>(&m)) {
                pictureIn = p->m_nPictureIn;
                ratio = p->m_nDiskRatio;
            }
            if (auto* p = dynamic_cast<QueryPCSInfoMsg*>(&m))
                users = p->m_nUsers;
        };
        EXPECT_EQ(c.result, Call<QueryServerInfoBaseMsg>(
                                [&] { return m_info->QueryServerInfo("D1", "5", c.serverType); }, read));
        EXPECT_EQ(c.version, version);
        EXPECT_EQ(c.pictureIn, pictureIn);
        EXPECT_EQ(c.ratio, ratio);
        EXPECT_EQ(c.users, users);
    }
    EXPECT_EQ(0, m_log.WaitSeq(m_info->RestartServer("D1", "5", RWSDK_SERVER_PCS)).result);
    EXPECT_EQ(1, m_pcsSim.CountOf(CFLRestartServerRequest::kOperation));
}

TEST_F(PcsTraffic, TheServerListHasTheCmsServersFollowedByThePcsServers)
{
    {
        platformsim::GroupState& groups = m_cmsSim.Groups();
        std::lock_guard<std::mutex> g(groups.mutex);
        groups.serversStatus =
            "<ServersStatus><Platform version=\"p1\"><Server type=\"1\" code=\"1\"/><Server type=\"2\" "
            "code=\"2\"/>"
            "<Server type=\"4\" code=\"3\"/></Platform></ServersStatus>";
    }
    m_pcsSim.SetHandler(CFLGetServersStatusRequest::kOperation, [&](CFLMessage* request) {
        return WithBody(
            request,
            "<ServersStatus><Platform><Server type=\"12\" code=\"9\" name=\"pcs\" ip=\"10.1.1.1\" "
            "port=\"7000\"/><Platform domainID=\"sub\" status=\"1\"/></Platform></ServersStatus>");
    });
    LogIn();
    std::vector<std::string> servers;
    std::vector<std::string> domains;
    auto read = [&](QueryServerListMsg& m) {
        for (const auto& s : m.m_servers)
            servers.push_back(std::to_string(s.nType) + ":" + s.szCode + ":" + s.szIp);
        for (const auto& d : m.m_subPlatforms)
            domains.push_back(d.szDomainId);
    };
    EXPECT_EQ(0, Call<QueryServerListMsg>([&] { return m_info->QueryServerList("D1", 1); }, read));
    EXPECT_EQ((std::vector<std::string>{"1:1:", "2:2:", "4:3:", "12:9:10.1.1.1"}), servers);
    EXPECT_EQ(std::vector<std::string>{"sub"}, domains);
}

TEST_F(PcsTraffic, TrafficParkingStatusAndJsonPushesBecomeNotices)
{
    DGP::DGroupParser* org = m_entity->GetGroupParser(2);
    const std::string device = "PARKDEV";
    ASSERT_EQ(0, org->AddDevice(device.c_str(), 1));
    DGP::EncChannelInfo encoder;
    const std::string laneId = device + "$1$0$5";
    ASSERT_EQ(0, org->AddChannel(laneId.c_str(), device.c_str(), encoder));
    LogIn();
    std::mutex mutex;
    std::vector<std::string> seen;
    SetInspect([&](RWSDKCBMessage* p) {
        std::string line;
        if (auto* flow = dynamic_cast<ReportTrafficFlowMsg*>(p))
            line = std::string("flow ") + flow->m_info.szChannelId + " " + std::to_string(flow->m_info.nTime);
        else if (auto* dev = dynamic_cast<ReportDevTrafficFlowMsg*>(p))
            line = std::string("lanes ") + dev->m_info.szChannelId + " " +
                   std::to_string(dev->m_info.nLaneCount) + " " +
                   std::to_string(dev->m_info.lanes[7].nVolume) + " " +
                   std::to_string(dev->m_info.lanes[0].fAverageSpeed);
        else if (auto* park = dynamic_cast<ParkingStatusNotifyMsg*>(p)) {
            line = std::string("park ") + park->m_szDeviceId + " " + std::to_string(park->m_nCount);
            for (const auto& s : park->m_spaces)
                line += std::string(" ") + s.szChannel;
        } else if (auto* status = dynamic_cast<ServerStatusNotifyMsg*>(p)) {
            line = std::string("status ") + status->m_szDomainId;
            for (const auto& s : status->m_servers)
                line += " " + std::to_string(s.nType) + ":" + std::to_string(s.nStatus);
        } else if (auto* json = dynamic_cast<BayGeneralJsonNotifyMsg*>(p))
            line = "json " + json->m_value["method"].asString();
        if (!line.empty()) {
            std::lock_guard<std::mutex> g(mutex);
            seen.push_back(line);
        }
    });
    auto* flow = new CFLTrafficFlowRequest;
    snprintf(flow->m_szChannelId, sizeof flow->m_szChannelId, "F1");
    flow->m_nTime = 7000000000;
    ASSERT_EQ(1, Push(flow));
    auto* dev = new CFLDevTrafficFlowRequest;
    snprintf(dev->m_szChannelId, sizeof dev->m_szChannelId, "F2");
    dev->m_nTrafficLaneNum = 12;  // more than the eight there is room for
    dev->m_lanes[7].nVolume = 88;
    dev->m_lanes[0].fAverageSpeed = 42.0f;
    ASSERT_EQ(1, Push(dev));
    auto* park = new CFLOptionRequest;
    park->SetOptionName("ParkingStatusNotify");
    park->SetParam("nCount", "2");
    park->SetParam("strDevId", device);
    park->SetParam("strChnlNo1", "5");
    park->SetParam("strChnlNo2", "9");
    ASSERT_EQ(1, Push(park));
    auto* parkNoCount = new CFLOptionRequest;
    parkNoCount->SetOptionName("ParkingStatusNotify");
    ASSERT_EQ(1, Push(parkNoCount));
    auto* status = new CFLReportServerStatusRequest;
    const std::string doc =
        "<ServersStatus><Platform domainID=\"D9\"><Server type=\"12\" "
        "status=\"2\"/></Platform></ServersStatus>";
    status->Http().SetBody(doc.data(), static_cast<int32_t>(doc.size()));
    status->Http().m_nContentLength = static_cast<int32_t>(doc.size());
    ASSERT_EQ(1, Push(status));
    auto* json = new CFLGeneralJsonTransportRequest;
    json->m_jsonValue["method"] = "bay.Notice";
    ASSERT_EQ(0, json->SerializeJson());
    json->Http().SetBody(json->GetJsonText(), json->GetJsonLength());
    json->Http().m_nContentLength = json->GetJsonLength();
    ASSERT_EQ(1, Push(json));
    ASSERT_TRUE(m_log.WaitUntil([&](const std::vector<Answer>&) {
        std::lock_guard<std::mutex> g(mutex);
        return seen.size() >= 6;
    }));
    SetInspect(nullptr);
    std::lock_guard<std::mutex> g(mutex);
    EXPECT_EQ((std::vector<std::string>{"flow F1 7000000000", "lanes F2 12 88 42.000000",
                                        "park " + device + " 2 " + laneId + " 9", "park  0", "status D9 12:2",
                                        "json bay.Notice"}),
              seen);
}

}  // namespace
