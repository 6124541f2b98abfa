// Checkpoint picture monitors and the vehicle pushes of the PCS module, end
// to end: the PCS role answers the monitor requests with the address of a
// picture server played by a TCP peer of the test that sends RTP.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DGP/ChannelInfo.h"
#include "DGP/DGroupParser.h"
#include "DGP/DeviceInfo.h"
#include "PcsEndToEnd.h"
#include "Src/IRWSDKBay.h"
#include "Src/msg/BayMsg.h"
#include "Src/msg/BayNotifyMsg.h"
#include "cfl/further/CFLCUCarInfo.h"
#include "cfl/further/CFLCUFaceRecognitionAlarm.h"
#include "cfl/further/CFLCUMfAlarm.h"
#include "cfl/further/CFLCURwAlarm.h"
#include "cfl/further/CFLCUStopCarInfo.h"
#include "cfl/further/CFLCUWantedAlarm.h"
#include "cfl/further/CFLOption.h"
#include "cfl/further/CFLReportSpanTestInfo.h"
#include "cfl/further/CFL_NotifyPoliceSurvery.h"
#include "net/socket/SocketTestUtil.h"
#include "support/WaitUntil.h"

using namespace RWSdk;
using pcstest::PcsEndToEnd;
using rwsdktest::Answer;
using rwsdktest::Collected;

namespace {

// A picture server: accepts one connection and sends what it is given as
// RTP over TCP (a one-word extension holding the packet length).
class PictureServer {
public:
    PictureServer()
    {
        m_listen = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = {};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int on = 1;
        setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && listen(m_listen, 1) == 0) {
            socklen_t n = sizeof a;
            getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &n);
            m_port = ntohs(a.sin_port);
        }
        m_thread = std::thread([this] { Serve(); });
    }
    ~PictureServer()
    {
        m_stop = true;
        shutdown(m_listen, SHUT_RDWR);
        Close();
        m_thread.join();
        close(m_listen);
    }
    int Port() const { return m_port; }
    // Sends one packet once connected.
    void Send(int payloadType, bool marker, const std::string& payload)
    {
        std::vector<uint8_t> v(20 + payload.size(), 0);
        v[0] = 0x90;
        v[1] = static_cast<uint8_t>((marker ? 0x80 : 0) | payloadType);
        v[3] = static_cast<uint8_t>(++m_seq);
        v[13] = 1;
        v[15] = 1;
        v[16] = static_cast<uint8_t>(v.size());
        v[17] = static_cast<uint8_t>(v.size() >> 8);
        memcpy(v.data() + 20, payload.data(), payload.size());
        m_connected.WaitCount(1);
        std::lock_guard<std::mutex> g(m_mutex);
        if (m_conn >= 0)
            ::send(m_conn, v.data(), v.size(), MSG_NOSIGNAL);
    }
    void Close()
    {
        std::lock_guard<std::mutex> g(m_mutex);
        if (m_conn >= 0)
            close(m_conn);
        m_conn = -1;
    }
    bool WaitConnected() { return m_connected.WaitCount(1); }

private:
    void Serve()
    {
        int c = accept(m_listen, nullptr, nullptr);
        if (c < 0 || m_stop) {
            if (c >= 0)
                close(c);
            return;
        }
        {
            std::lock_guard<std::mutex> g(m_mutex);
            m_conn = c;
        }
        m_connected.Add(1);
    }

    int m_listen = -1;
    int m_port = 0;
    int m_conn = -1;
    uint16_t m_seq = 0;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    Collected<int> m_connected;
    std::thread m_thread;
};

struct Picture {
    int sessionId;
    std::string channel;
    std::string data;
    int mark;
};

int OnPicture(int sessionId, const char* channelId, const unsigned char* data, int length, void* user,
              int mark)
{
    static_cast<Collected<Picture>*>(user)->Add({sessionId, channelId ? channelId : "",
                                                 std::string(reinterpret_cast<const char*>(data), length),
                                                 mark});
    return 0;
}

class PcsPictures : public PcsEndToEnd {
protected:
    void SetUp() override
    {
        PcsEndToEnd::SetUp();
        ASSERT_NO_FATAL_FAILURE(AddCheckpoint(m_device));
        m_lane = AddBay(m_device, 0, 0x2000);
        m_laneNoRight = AddBay(m_device, 1, 1);
        m_entity->GetGroupParser(2)->SetDeviceStatus(m_device.c_str(), 1);
        m_bay = dynamic_cast<IRWSDKBay*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_BAY));
        ASSERT_NE(nullptr, m_bay);
    }
    // The PCS answers "cuStartCarInfo" with this status and addresses.
    void AnswerStart(int status, const std::string& ip, const std::string& url, int port, uint32_t session)
    {
        m_pcsSim.SetHandler(CFLCUCarInfoRequest::kOperation, [=](CFLMessage* request) {
            CFLMessageResponse* made = CFLMessage::CreateResponseFor(request, status, "X");
            if (auto* answer = dynamic_cast<CFLCUCarInfoResponse*>(made)) {
                snprintf(answer->m_szIp, sizeof answer->m_szIp, "%s", ip.c_str());
                snprintf(answer->m_szUrl, sizeof answer->m_szUrl, "%s", url.c_str());
                answer->m_nPort = static_cast<uint32_t>(port);
                answer->m_nSession = session;
            }
            return made;
        });
    }
    std::vector<uint32_t> StopSessionsSeen()
    {
        std::vector<uint32_t> sessions;
        for (const auto& seen : m_pcsSim.Requests()) {
            if (seen.operation != CFLCUStopCarInfoRequest::kOperation)
                continue;
            size_t at = seen.body.find("session=");
            sessions.push_back(at == std::string::npos
                                   ? 0xffffffffu
                                   : static_cast<uint32_t>(strtoul(seen.body.c_str() + at + 8, nullptr, 10)));
        }
        return sessions;
    }

    std::string m_device;
    std::string m_lane;
    std::string m_laneNoRight;
    IRWSDKBay* m_bay = nullptr;
    Collected<Picture> m_pictures;
};

TEST_F(PcsPictures, AMonitorReceivesThePicturesUntilTheServerCloses)
{
    PictureServer server;
    ASSERT_GT(server.Port(), 0);
    AnswerStart(200, "127.0.0.1", "", server.Port(), 77);
    LogIn();
    int seq = m_bay->StartPicMonitor(m_lane.c_str(), OnPicture, &m_pictures, 1);
    ASSERT_GT(seq, 0);
    EXPECT_EQ(0, m_log.WaitSeq(seq).result);
    ASSERT_TRUE(server.WaitConnected());
    server.Send(26, false, "jpeg-1");
    server.Send(26, true, "jpeg-2");
    // Other payload types are dropped before the callback.
    server.Send(96, true, "h264");
    server.Send(0, false, "pcmu");
    server.Send(13, false, "raw");
    ASSERT_TRUE(m_pictures.WaitCount(3));
    std::vector<Picture> got = m_pictures.All();
    const struct {
        const char* data;
        int mark;
    } want[] = {{"jpeg-1", 1}, {"jpeg-2", 2}, {"raw", 0}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(want[i].data, got[i].data);
        EXPECT_EQ(want[i].mark, got[i].mark) << i;
        EXPECT_EQ(seq, got[i].sessionId);
        EXPECT_EQ(m_lane, got[i].channel);
    }
    std::vector<int> closed;
    std::mutex closedMutex;
    SetInspect([&](RWSDKCBMessage* p) {
        if (auto* close = dynamic_cast<PicRtpCloseMsg*>(p)) {
            std::lock_guard<std::mutex> g(closedMutex);
            closed.push_back(close->m_nSessionId);
        }
    });
    server.Close();
    ASSERT_TRUE(WaitType(RWSDK_CMD_PIC_RTP_CLOSE, 1));
    SetInspect(nullptr);
    EXPECT_EQ(std::vector<int>{seq}, closed);
    EXPECT_EQ(1u, m_pcs->PicSessionCount()) << "a closed stream only notifies";
    int stop = m_bay->StopPicMonitor(seq);
    EXPECT_EQ(0, m_log.WaitSeq(stop).result);
    ASSERT_TRUE(m_pcsSim.WaitForCount(CFLCUStopCarInfoRequest::kOperation, 1));
    EXPECT_EQ(std::vector<uint32_t>{77}, StopSessionsSeen());
    EXPECT_EQ(0u, m_pcs->PicSessionCount());
}

TEST_F(PcsPictures, StartFailuresAnswerTheirCodesAndKeepNoSession)
{
    PictureServer server;
    const socktest::RefusingPort closed;
    const int closedPort = closed.Port();
    LogIn();
    DGP::DGroupParser* org = m_entity->GetGroupParser(2);
    const struct {
        const char* name;
        std::string channel;
        int status;
        std::string ip;
        std::string url;
        int port;
        bool deviceOnline;
        bool sent;
        int result;
    } cases[] = {
        {"empty channel", "", 200, "127.0.0.1", "", server.Port(), true, false, 48},
        {"unknown channel", m_device + "$1$0$9", 200, "127.0.0.1", "", server.Port(), true, false, 9},
        {"no picture right", m_laneNoRight, 200, "127.0.0.1", "", server.Port(), true, false, 7},
        {"device offline", m_lane, 200, "127.0.0.1", "", server.Port(), false, false, 10},
        {"refused by the PCS", m_lane, 404, "127.0.0.1", "", server.Port(), true, true, 1006404},
        {"picture server unreachable", m_lane, 200, "127.0.0.1", "127.0.0.1", closedPort, true, true, 13},
    };
    int sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        org->SetDeviceStatus(m_device.c_str(), c.deviceOnline ? 1 : 0);
        AnswerStart(c.status, c.ip, c.url, c.port, 5);
        int seq = m_bay->StartPicMonitor(c.channel.c_str(), OnPicture, &m_pictures, 1);
        ASSERT_GT(seq, 0);
        EXPECT_EQ(c.result, m_log.WaitSeq(seq).result);
        sent += c.sent ? 1 : 0;
        EXPECT_EQ(sent, m_pcsSim.CountOf(CFLCUCarInfoRequest::kOperation));
        EXPECT_EQ(0u, m_pcs->PicSessionCount());
    }
}

TEST_F(PcsPictures, AnUnreachableAddressFallsBackToTheUrlText)
{
    PictureServer server;
    // Nothing listens on 127.0.0.2 at that port; the URL text names the server.
    AnswerStart(200, "127.0.0.2", "127.0.0.1", server.Port(), 9);
    LogIn();
    int seq = m_bay->StartPicMonitor(m_lane.c_str(), OnPicture, &m_pictures, 0);
    EXPECT_EQ(0, m_log.WaitSeq(seq).result);
    EXPECT_TRUE(server.WaitConnected());
    // Picture kind 0 asks for type 3.
    auto requests = m_pcsSim.Requests();
    bool typeThree = false;
    for (const auto& seen : requests)
        if (seen.operation == CFLCUCarInfoRequest::kOperation)
            typeThree = seen.body.find("type=3") != std::string::npos;
    EXPECT_TRUE(typeThree);
}

TEST_F(PcsPictures, AStartAnsweredAfterItsMonitorWasStoppedIsCancelled)
{
    PictureServer server;
    // The PCS answers only once the monitor is gone on our side.
    Collected<int> asked;
    m_pcsSim.SetHandler(CFLCUCarInfoRequest::kOperation, [&](CFLMessage* request) {
        asked.Add(1);
        kva_test::WaitUntil([&] { return m_pcs->PicSessionCount() == 0; }, 30000, 5);
        CFLMessageResponse* made = CFLMessage::CreateResponseFor(request, 200, "OK");
        if (auto* answer = dynamic_cast<CFLCUCarInfoResponse*>(made)) {
            snprintf(answer->m_szIp, sizeof answer->m_szIp, "127.0.0.1");
            answer->m_nPort = static_cast<uint32_t>(server.Port());
        }
        return made;
    });
    LogIn();
    int seq = m_bay->StartPicMonitor(m_lane.c_str(), OnPicture, &m_pictures, 1);
    ASSERT_TRUE(asked.WaitCount(1));
    EXPECT_EQ(0, m_log.WaitSeq(m_bay->StopPicMonitor(seq)).result);
    EXPECT_EQ(RWSDK_RET_ALREADY_CANCELED, m_log.WaitSeq(seq).result);
    EXPECT_EQ(0u, m_pcs->PicSessionCount());
}

// A start still waiting for the PCS when the module stops is answered then,
// not kept (kept, it would hold the module alive past the entity).
TEST_F(PcsPictures, AStartWaitingWhenTheModuleStopsIsAnsweredAsAConnectionFailure)
{
    m_pcsSim.SetNoAnswer(CFLCUCarInfoRequest::kOperation, true);
    LogIn();
    int seq = m_bay->StartPicMonitor(m_lane.c_str(), OnPicture, &m_pictures, 1);
    ASSERT_GT(seq, 0);
    ASSERT_TRUE(m_pcsSim.WaitForCount(CFLCUCarInfoRequest::kOperation, 1));
    m_pcs->Stop();
    EXPECT_EQ(RWSDK_RET_NET_CONNECT_FAILED, m_log.WaitSeq(seq).result);
}

TEST_F(PcsPictures, StoppingAnUnknownMonitorIsAnsweredAndStillToldToThePcs)
{
    LogIn();
    int stop = m_bay->StopPicMonitor(4242);
    EXPECT_EQ(0, m_log.WaitSeq(stop).result);
    ASSERT_TRUE(m_pcsSim.WaitForCount(CFLCUStopCarInfoRequest::kOperation, 1));
    EXPECT_EQ(std::vector<uint32_t>{0}, StopSessionsSeen());
    size_t answers = 0;
    for (const Answer& a : m_log.All())
        answers += a.sequence == stop ? 1 : 0;
    EXPECT_EQ(1u, answers) << "answered once";
}

TEST_F(PcsPictures, ViolationAlarmsCarryTheLaneAndTheClientAlarmCode)
{
    LogIn();
    std::mutex mutex;
    std::vector<PicViolationInfo> got;
    SetInspect([&](RWSDKCBMessage* p) {
        if (auto* alarm = dynamic_cast<PicRwAlarmMsg*>(p)) {
            std::lock_guard<std::mutex> g(mutex);
            got.push_back(alarm->m_info);
        }
    });
    const struct {
        uint32_t type;
        uint32_t channel;
        int code;  // -1: dropped
    } cases[] = {{69, 0, 705}, {23, 0, 0}, {80, 0, 0}, {56, 0, 327}, {21, 7, -1}};
    size_t expected = 0;
    for (const auto& c : cases) {
        auto* push = new CFLCURwAlarmRequest;
        snprintf(push->m_szId, sizeof push->m_szId, "%s", m_device.c_str());
        push->m_nType = c.type;
        push->m_nChannelno = c.channel;
        push->m_nAlarmTime = 1700000000;
        snprintf(push->m_szPtsIp, sizeof push->m_szPtsIp, "10.0.0.9");
        snprintf(push->m_szMessage, sizeof push->m_szMessage, "%s", std::string(40, 'm').c_str());
        snprintf(push->m_szImg5Path, sizeof push->m_szImg5Path, "/pic/%u.jpg", c.type);
        push->m_nRtPlate3 = 44;
        ASSERT_EQ(1, Push(push));
        expected += c.code >= 0 ? 1 : 0;
    }
    // A last alarm marks the end: the dropped one came before it.
    auto* last = new CFLCURwAlarmRequest;
    snprintf(last->m_szId, sizeof last->m_szId, "%s", m_device.c_str());
    last->m_nType = 22;
    ASSERT_EQ(1, Push(last));
    ASSERT_TRUE(WaitType(RWSDK_CMD_PIC_RW_ALARM, expected + 1));
    SetInspect(nullptr);
    std::lock_guard<std::mutex> g(mutex);
    ASSERT_EQ(expected + 1, got.size());
    size_t i = 0;
    for (const auto& c : cases) {
        if (c.code < 0)
            continue;
        SCOPED_TRACE(c.type);
        EXPECT_EQ(c.code, got[i].nAlarmType);
        EXPECT_EQ(m_lane, got[i].szChannelId);
        EXPECT_EQ(m_device, got[i].szDeviceId);
        EXPECT_EQ(1700000000, got[i].nAlarmTime);
        EXPECT_STREQ("10.0.0.9", got[i].szPtsIp);
        EXPECT_EQ(std::string(31, 'm'), got[i].szMessage) << "the message keeps 31 characters";
        EXPECT_EQ("/pic/" + std::to_string(c.type) + ".jpg", got[i].szImgPath[5]);
        EXPECT_EQ(44, got[i].nRtPlate[3]);
        ++i;
    }
    EXPECT_EQ(563, got.back().nAlarmType);
}

TEST_F(PcsPictures, WantedAlarmsReadTheNumberInTheirMessage)
{
    LogIn();
    std::mutex mutex;
    std::vector<int> numbers;
    SetInspect([&](RWSDKCBMessage* p) {
        if (auto* alarm = dynamic_cast<PicWantedAlarmMsg*>(p)) {
            std::lock_guard<std::mutex> g(mutex);
            numbers.push_back(alarm->m_info.nMessageNumber);
        }
    });
    const struct {
        const char* message;
        int number;
    } cases[] = {
        {"wanted (12)", 12}, {"wanted (123456789)", 0}, {"a (1) b (34)", 34}, {"closing ) before ( 5", 0},
        {"no number", 0},    {"(123456)", 123456},      {"(1234567)", 0}};
    for (const auto& c : cases) {
        auto* push = new CFLCUWantedAlarmRequest;
        snprintf(push->m_szId, sizeof push->m_szId, "%s", m_device.c_str());
        snprintf(push->m_szMessage, sizeof push->m_szMessage, "%s", c.message);
        ASSERT_EQ(1, Push(push));
    }
    ASSERT_TRUE(WaitType(RWSDK_CMD_PIC_WANTED_ALARM, sizeof cases / sizeof cases[0]));
    SetInspect(nullptr);
    std::lock_guard<std::mutex> g(mutex);
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
        EXPECT_EQ(cases[i].number, numbers.at(i)) << cases[i].message;
    EXPECT_EQ(0, PCSClientMdl::NumberInMessage("(1234567)x)")) << "the last ')' is 10 away";
}

TEST_F(PcsPictures, OtherVehiclePushesBecomeTheirNotices)
{
    LogIn();
    std::mutex mutex;
    std::vector<std::string> seen;
    SetInspect([&](RWSDKCBMessage* p) {
        std::string line;
        if (auto* mf = dynamic_cast<MfAlarmMsg*>(p))
            line = std::string("mf ") + mf->m_szChannelId + " " + std::to_string(mf->m_nValue2);
        else if (auto* survey = dynamic_cast<PoliceSurveyMsg*>(p)) {
            line = "survey " + std::to_string(survey->m_nOperateType);
            for (const auto& item : survey->m_items)
                line += std::string(" ") + item.szCarNum + ":" + std::to_string(item.nSurBeginTime);
        } else if (auto* span = dynamic_cast<ReportSpanTestMsg*>(p))
            line = std::string("span ") + span->m_info.szAreaId + " " + span->m_info.szPicUrl[5] + " " +
                   std::to_string(span->m_info.nEndCapTime);
        else if (auto* face = dynamic_cast<FaceAlarmMsg*>(p))
            line = std::string("face ") + face->m_info.szDeviceId + " " + face->m_info.strJsonData + " " +
                   std::to_string(face->m_info.nJsonLength);
        else if (auto* car = dynamic_cast<BayCarInfoNotifyMsg*>(p))
            line = std::string("car ") + car->m_szPlateNumber + " " + std::to_string(car->m_nCarColor) + " " +
                   std::to_string(car->m_nCapTime) + " " + car->m_szCarImgUrl[2];
        else if (auto* ab = dynamic_cast<PicAbnormalNotifyMsg*>(p))
            line = std::string("abnormal ") + ab->m_szChannelId + " " + std::to_string(ab->m_nCount);
        if (!line.empty()) {
            std::lock_guard<std::mutex> g(mutex);
            seen.push_back(line);
        }
    });
    // A device id with no room left for the channel is not passed on cut.
    auto* cut = new CFLCUMfAlarmRequest;
    snprintf(cut->m_szId, sizeof cut->m_szId, "%s", std::string(60, 'C').c_str());
    cut->m_nChannelno = 3;
    ASSERT_EQ(1, Push(cut));
    auto* mf = new CFLCUMfAlarmRequest;
    snprintf(mf->m_szId, sizeof mf->m_szId, "D");
    mf->m_nChannelno = 3;
    mf->m_nMfAlarmMsg2 = 17;
    ASSERT_EQ(1, Push(mf));

    auto* survey = new CFL_NotifyPoliceSurveryRequest;
    survey->m_nOpreateType = 2;
    const std::string xml =
        "<Survey><PoliceSurvey _dbid=\"9\" _carNum=\"B-2\" _SurBeginTime=\"-5\"/>"
        "<PoliceSurvey _dbid=\"3\" _carNum=\"A-1\" _SurBeginTime=\"100\"/></Survey>";
    survey->SetData(static_cast<uint32_t>(xml.size()), xml.data());
    ASSERT_EQ(0, survey->BuildBody());
    survey->Http().SetBody(survey->GetBody(), survey->GetBodyLen());
    ASSERT_EQ(1, Push(survey));

    auto* span = new CFLReportSpanTestInfoRequest;
    snprintf(span->m_szAreaId, sizeof span->m_szAreaId, "area-7");
    snprintf(span->m_szPicURL5, sizeof span->m_szPicURL5, "http://pts/%s", std::string(200, 'u').c_str());
    span->m_nEndCapTime = 5000000000ull;
    ASSERT_EQ(1, Push(span));

    auto* face = new CFLCUFaceRecognitionAlarmRequest;
    snprintf(face->m_szId, sizeof face->m_szId, "FACE1");
    const std::string json = "{\"score\":97}";
    face->SetData(static_cast<uint32_t>(json.size()), json.data());
    ASSERT_EQ(0, face->BuildBody());
    face->Http().SetBody(face->GetBody(), face->GetBodyLen());
    face->Http().m_nContentLength = face->GetBodyLen();
    ASSERT_EQ(1, Push(face));

    auto* noCount = new CFLOptionRequest;
    noCount->SetOptionName("BayCarInfo");
    noCount->SetParam("strPlateNumber", "NOPE");
    ASSERT_EQ(1, Push(noCount));
    auto* car = new CFLOptionRequest;
    car->SetOptionName("BayCarInfo");
    car->SetParam("nCount", "1");
    car->SetParam("strPlateNumber", "K-77");
    car->SetParam("nCarColor", "4");
    car->SetParam("nCapTime", "6000000000");
    car->SetParam("strCarImgUrl2", "http://pts/2.jpg");
    ASSERT_EQ(1, Push(car));
    auto* abnormal = new CFLOptionRequest;
    abnormal->SetOptionName("omPicReceiveAbnorm");
    abnormal->SetParam("nCount", "3");
    abnormal->SetParam("strChnId", m_lane);
    ASSERT_EQ(1, Push(abnormal));

    ASSERT_TRUE(m_log.WaitUntil([&](const std::vector<Answer>&) {
        std::lock_guard<std::mutex> g(mutex);
        return seen.size() >= 6;
    }));
    SetInspect(nullptr);
    std::lock_guard<std::mutex> g(mutex);
    EXPECT_EQ((std::vector<std::string>{
                  "mf D$1$0$3 17",
                  "survey 2 A-1:100 B-2:-5",
                  "span area-7 http://pts/" + std::string(200, 'u') + " 5000000000",
                  "face FACE1 {\"score\":97} 12",
                  "car K-77 4 6000000000 http://pts/2.jpg",
                  "abnormal " + m_lane + " 3",
              }),
              seen);
}

TEST(PCSClientMdl, AlarmTypesTranslateBothWays)
{
    const struct {
        int pcsType;
        int code;
    } table[] = {{21, 562}, {22, 563}, {24, 556}, {25, 565}, {26, 557}, {27, 558}, {50, 559},
                 {51, 560}, {52, 561}, {53, 564}, {54, 566}, {55, 567}, {56, 327}, {57, 582},
                 {58, 570}, {59, 583}, {60, 580}, {61, 700}, {62, 701}, {63, 702}, {64, 703},
                 {65, 704}, {69, 705}, {70, 706}, {71, 707}, {72, 708}};
    for (const auto& row : table) {
        EXPECT_EQ(row.code, PCSClientMdl::AlarmCodeOfType(row.pcsType)) << row.pcsType;
        EXPECT_EQ(row.code > 704 ? 20 : row.pcsType, PCSClientMdl::TypeOfAlarmCode(row.code)) << row.code;
    }
    for (int none : {20, 23, 28, 49, 66, 68, 73, 0, -1})
        EXPECT_EQ(0, PCSClientMdl::AlarmCodeOfType(none)) << none;
    for (int none : {0, 555, 709, 1})
        EXPECT_EQ(20, PCSClientMdl::TypeOfAlarmCode(none)) << none;
}

}  // namespace
