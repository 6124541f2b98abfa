// The CMS module's live-video, stream address and talk requests against the
// platform simulator; the returned URL is opened at GStreamer's RTSP server.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "DGP/DGroupParser.h"
#include "Module/CMSClientMdl.h"
#include "Module/RWSDKModuleFactory.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/IRWSDKReal.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/SdkTestEnv.h"
#include "Src/msg/GetPbByTimeUrlMsg.h"
#include "Src/msg/OpenVideoMsg.h"
#include "Src/msg/PlaybackControlMsg.h"
#include "Src/msg/PlaybackQueryMsg.h"
#include "Src/msg/StartPbByFileMsg.h"
#include "Src/msg/StartPbByTimeMsg.h"
#include "Src/msg/TalkMsg.h"
#include "cfl/client/CFLCUStartPlayBack.h"
#include "cfl/client/CFLCUStartTalk.h"
#include "cfl/client/CFLCUStopPlayBack.h"
#include "cfl/client/CFLCUStopTalk.h"
#include "cfl/client/CFLCUStopVideo.h"
#include "cfl/client/CFLCUTimePlay.h"
#include "cfl/client/CFLCUVideo.h"
#include "cfl/further/CFLCUOperateRecordTag.h"
#include "cfl/further/CFLCUQueryRecordByAlarmInfo.h"
#include "cfl/further/CFLCUQueryRecordTag.h"
#include "cfl/further/CFLCUQueryTalkRecord.h"
#include "cfl/further/CFLCUSaveTalkRecord.h"
#include "cfl/further/CFLCUVideoWallRecord.h"
#include "cfl/further/CFLCU_VideoLock.h"
#include "cfl/further/CFLCuDelRecord.h"
#include "cfl/further/CFLVideoLockNotify.h"
#include "platformsim/PlatformSim.h"
#include "support/Process.h"

using namespace RWSdk;
using rwsdktest::Answer;
using rwsdktest::AnswerLog;

namespace {

// Shared by the tests that count live-video requests, set the simulator's status for them or read
// their fields back.
const uint32_t kVideoOp = CFLCUVideoRequest::kOperation;

// A reply queue that keeps every answered message by its sequence number.
class Replies : public IRWSDKModule {
public:
    // Starting in the constructor body is late enough: the mutex, the condition and the map exist
    // by then, and DispatchMsg uses all three.
    Replies() : IRWSDKModule(1, 1024) { Start(); }
    // Stop has to run here and not be left to the base class. By the time a base destructor runs,
    // m_got and m_mutex are gone and DispatchMsg can no longer be reached as an override.
    ~Replies() override { Stop(); }
    int GetModuleKind() const override { return RWSDK_MDL_EXTRA; }
    bool Accept(RWSDKCBMessage*) override { return true; }
    // The payload answered under seq, or null after 30 s.
    template <class T>
    T* Wait(int seq)
    {
        // Wait pairs with DispatchMsg through m_got. The answer may arrive before or after the
        // caller gets here: the predicate looks at the map first, so an early answer returns at
        // once. Callers name the same T they gave to Post.
        std::unique_lock<std::mutex> l(m_mutex);
        // The wait lasts at most 60 seconds. Waiting on the key and not on a bare notification
        // keeps an answer to another sequence number, or a spurious wake-up, from ending it.
        m_cond.wait_for(l, std::chrono::seconds(60), [&] { return m_got.count(seq) > 0; });
        auto it = m_got.find(seq);
        // The pointer is borrowed from the message held in m_got. Nothing is erased from the map,
        // so a payload stays readable while later requests are posted, which the tests use when
        // they close a session opened earlier.
        return it == m_got.end() ? nullptr : it->second->Payload<T>();
    }

protected:
    void DispatchMsg(wbl::DMessage* raw) override
    {
        auto* msg = dynamic_cast<RWSDKMessage*>(raw);
        // A message of another class or without a payload has no sequence number to file it under,
        // so it is dropped. A test waiting for it would run into the timeout.
        if (!msg || !msg->GetPayload())
            return;
        std::lock_guard<std::mutex> g(m_mutex);
        // The counted pointer keeps the message alive after dispatch. A second message with the
        // same number would replace the first and drop this reference to it, so sequence numbers
        // must stay unique within a fixture.
        m_got[msg->GetPayload()->m_nSequence] = wbl::DRefPtr<RWSDKMessage>(msg);
        m_cond.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::map<int, wbl::DRefPtr<RWSDKMessage>> m_got;
};

// Each test gets a logged-in SDK entity connected to its own simulator. Requests go straight to
// the CMS module's queue through Post or PostOneWay. Answers come back by way of m_replies, and
// Last shows what went over the wire. Login answers take another path: they reach m_log through
// the general facade's callback. m_general and m_cms are obtained from m_entity, so they must not
// be used after it is reset.
class CmsMedia : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, m_sim.Start());
        m_sim.SetUser("admin", "admin");
        // This address is compared as text and not opened. The tests that connect to a real server
        // set a media URL or camera ports of their own first.
        m_sim.SetMediaUrl("rtsp://127.0.0.1:8554/live");
        m_entity.reset(new RWSDKEntityImpl(1, &GetDefaultModuleFactory()));
        ASSERT_EQ(0, m_entity->Init());
        // Fills the organisation parser by hand, so that camera ids can be looked up without a
        // download. The demo site test is the one that requests the tree from the simulator.
        rwsdktest::AddOrganisation(m_entity->GetGroupParser(2));
        m_general = dynamic_cast<IRWSDKGeneral*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_GENERAL));
        ASSERT_NE(nullptr, m_general);
        // The log has to be registered before PreLogin, since the two login answers below are
        // picked up from it by sequence number.
        ASSERT_EQ(0, m_general->AddCallbackInfo(AnswerLog::OnMsg, &m_log));
        m_cms = m_entity->GetModule(RWSDK_MDL_CMS);
        ASSERT_NE(nullptr, m_cms);
        m_sim.SetDigest(false);
        int pre = m_general->PreLogin("127.0.0.1", m_sim.Port(), "admin");
        ASSERT_GT(pre, 0);
        // With digest switched off, the pre-login is expected to be answered with status 424 on
        // top of the CMS base. The plain Login after it still succeeds.
        ASSERT_EQ(RWSDK_RET_CMS_STATUS_BASE + 424, m_log.WaitSeq(pre).result);
        int seq = m_general->Login("127.0.0.1", m_sim.Port(), "admin", "admin", 1);
        ASSERT_GT(seq, 0);
        ASSERT_EQ(0, m_log.WaitSeq(seq).result);
    }
    void TearDown() override
    {
        // The callback comes off first, because m_general is reached through the entity and m_log
        // is what the callback writes to. The entity goes before the simulator it is connected to.
        // m_replies is a fixture member, so it outlives the module that posts to it.
        m_general->DelCallbackInfo(AnswerLog::OnMsg, &m_log);
        m_entity.reset();
        m_sim.Stop();
        // Read after Stop, so that whatever the simulator noted during the whole test is included.
        // A request it objected to fails the test even when the SDK's answer looked right.
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "simulator: " << failure;
    }

    // Posts a request of payload class T, filled by fill, with a reply route.
    template <class T, class Fill>
    int Post(int typeId, Fill fill)
    {
        wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(typeId));
        T* payload = msg->Payload<T>();
        EXPECT_NE(nullptr, payload);
        if (!payload)
            return -1;
        // The first request of a test gets 70001. The number is set before fill runs, so a fill
        // function must leave m_nSequence alone or Wait will look under the wrong key.
        payload->m_nSequence = ++m_nSeq;
        fill(*payload);
        // Passing m_replies as the first argument is what gives the module a way to answer. A
        // failed post is recorded but the number is still returned, so the caller's Wait then
        // times out with null.
        EXPECT_EQ(0, PostMsg(m_replies.get(), msg.get(), m_cms, true));
        return m_nSeq;
    }
    // A one-way message (no route back).
    template <class T, class Fill>
    void PostOneWay(int typeId, Fill fill)
    {
        wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(typeId));
        T* payload = msg->Payload<T>();
        ASSERT_NE(nullptr, payload);
        fill(*payload);
        // With a null sender there is no answer to wait for. Tests using this follow it with the
        // simulator's WaitForCount before they read the request.
        ASSERT_EQ(0, PostMsg(nullptr, msg.get(), m_cms, true));
    }
    // The fields of the last request of the operation the simulator saw.
    std::map<std::string, std::string> Last(uint32_t operation)
    {
        // Later matches overwrite earlier ones, so the newest request wins. If there was none the
        // map is empty, and since callers read it with operator[], a missing field and an empty
        // one both compare equal to "".
        std::map<std::string, std::string> out;
        for (const platformsim::Received& r : m_sim.Requests())
            if (r.operation == operation)
                out = r.fields;
        return out;
    }

    platformsim::PlatformSim m_sim;
    std::unique_ptr<RWSDKEntityImpl> m_entity;
    IRWSDKGeneral* m_general = nullptr;
    IRWSDKModule* m_cms = nullptr;
    AnswerLog m_log;
    wbl::DRefPtr<Replies> m_replies{new Replies};
    // Incremented before use, and kept apart from the numbers returned by PreLogin, Login and
    // GetGroup, which are looked up in m_log instead of m_replies.
    int m_nSeq = 70000;
};

TEST_F(CmsMedia, LiveVideoCameraIdsOfTheThreeFormsAndTheAnswerFields)
{
    struct Case {
        const char* id;
        int fourPart;
        int byDevice;
        int channel;
        int result;
        const char* sent;  // null: nothing sent
    };
    // A device id with its channel past the id's room would be cut into another id.
    const std::string strLongDevice(62, 'D');
    // The rows cover an id cut because m_nNoCheck is set, an id made from device and channel
    // index, and an id looked up in the organisation. "DEV1$1$0$5" becomes "DEV1$5" by dropping
    // the two middle parts, and "DEV9" with index 3 becomes "DEV9$3" although the device is not
    // looked up. "DEV1" alone has no parts to cut, and "NOPE" is not found by lookup.
    const Case cases[] = {
        {"DEV1$1$0$5", 1, 0, 0, 0, "DEV1$5"},
        {"DEV1", 1, 0, 0, RWSDK_RET_UNKNOW_CHANNEL, nullptr},
        {"DEV9", 0, 1, 3, 0, "DEV9$3"},
        {"DEV1$1$0$2", 0, 0, 0, 0, "DEV1$2"},
        {"NOPE$1$0$1", 0, 0, 0, RWSDK_RET_UNKNOW_CHANNEL, nullptr},
        {strLongDevice.c_str(), 0, 1, 12, RWSDK_RET_UNKNOW_CHANNEL, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Requests add up over the rows, so a refused row is checked against the count before it
        // and not against zero.
        const int before = m_sim.CountOf(kVideoOp);
        int seq = Post<OpenVideoExMsg>(RWSDK_CMD_OPEN_VIDEO, [&](OpenVideoExMsg& p) {
            snprintf(p.m_szCameraId, sizeof p.m_szCameraId, "%s", c.id);
            p.m_nNoCheck = c.fourPart;
            p.m_bByDevice = static_cast<uint8_t>(c.byDevice);
            p.m_nChannelIndex = c.channel;
            p.m_nStreamType = 2;
            p.m_nMediaType = 1;
        });
        auto* open = m_replies->Wait<OpenVideoExMsg>(seq);
        ASSERT_NE(nullptr, open);
        EXPECT_EQ(c.result, open->m_nResult);
        // A refusal must come from the module itself: the answer arrives, yet the simulator's
        // count has not moved.
        if (!c.sent) {
            EXPECT_EQ(before, m_sim.CountOf(kVideoOp));
            continue;
        }
        auto sent = Last(kVideoOp);
        EXPECT_EQ(c.sent, sent["cameraid"]);
        EXPECT_EQ("1", sent["type"]);
        EXPECT_EQ("2", sent["streamtype"]);
        EXPECT_EQ("701", sent["_trackID"]);
        EXPECT_EQ("", sent["msg1"]);
        EXPECT_EQ("rtsp://127.0.0.1:8554/live", open->m_strUrl);
        EXPECT_GT(open->m_nCmsSession, 9000);
        // The expected token is 4000000000 minus the session, which does not fit a signed 32-bit
        // field and wraps. Session 9001 gives 3999990999, stored as -294976297. The subtraction is
        // done unsigned so that the cast yields the same bits.
        EXPECT_EQ(static_cast<int32_t>(4000000000u - static_cast<uint32_t>(open->m_nCmsSession)),
                  open->m_nToken);
    }
}

TEST_F(CmsMedia, StreamUrlCarriesTheTokenAndTheClosesReachTheServer)
{
    int seq = Post<GetStreamUrlMsg>(RWSDK_CMD_GET_STREAM_URL, [](GetStreamUrlMsg& p) {
        snprintf(p.m_szCameraId, sizeof p.m_szCameraId, "DEV2$1$0$1");
    });
    auto* stream = m_replies->Wait<GetStreamUrlMsg>(seq);
    ASSERT_NE(nullptr, stream);
    ASSERT_EQ(0, stream->m_nResult);
    const uint32_t session = static_cast<uint32_t>(stream->m_nCmsSession);
    // Here the token is written into the URL as an unsigned number. Session 9001 would give
    // "?token=3999990999" and not the negative value that the live-video message holds in its
    // signed field.
    EXPECT_EQ("rtsp://127.0.0.1:8554/live?token=" + std::to_string(4000000000u - session),
              std::string(stream->m_szUrl));

    seq = Post<CloseStreamUrlMsg>(RWSDK_CMD_CLOSE_STREAM_URL, [&](CloseStreamUrlMsg& p) {
        p.m_nSessionId = static_cast<int32_t>(session);
    });
    auto* closed = m_replies->Wait<CloseStreamUrlMsg>(seq);
    ASSERT_NE(nullptr, closed);
    EXPECT_EQ(0, closed->m_nResult);
    EXPECT_EQ(std::to_string(session), Last(CFLCUStopVideoRequest::kOperation)["session"]);
    EXPECT_EQ("0", Last(CFLCUStopVideoRequest::kOperation)["planId"]);

    // The one-way close goes out though nothing waits for its answer.
    PostOneWay<CloseVideoExMsg>(RWSDK_CMD_CLOSE_VIDEO, [](CloseVideoExMsg& p) { p.m_nSessionId = 4321; });
    // The answered close above was the first stop request, so a count of two means the one-way
    // close has arrived. Reading Last without this wait could still show the earlier session.
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUStopVideoRequest::kOperation, 2));
    EXPECT_EQ("4321", Last(CFLCUStopVideoRequest::kOperation)["session"]);
}

TEST_F(CmsMedia, MediaRefusalsAboveFiveThousandFiveHundredKeepTheirStatus)
{
    // The status applies to the video operation until it is set again below, so both refusals can
    // be tested on one connection.
    m_sim.SetStatus(kVideoOp, 5600);
    int seq = Post<OpenVideoExMsgEx>(RWSDK_CMD_OPEN_VIDEO_EX, [](OpenVideoExMsgEx& p) {
        snprintf(p.m_szCameraId, sizeof p.m_szCameraId, "DEV1$1$0$1");
    });
    auto* open = m_replies->Wait<OpenVideoExMsgEx>(seq);
    ASSERT_NE(nullptr, open);
    EXPECT_EQ(RWSDK_RET_CMS_STATUS_BASE + 5600, open->m_nResult);
    // One request means that the refusal was handed back without a second try.
    EXPECT_EQ(1, m_sim.CountOf(kVideoOp));
    m_sim.SetStatus(kVideoOp, 400);
    seq = Post<OpenVideoExMsgEx>(RWSDK_CMD_OPEN_VIDEO_EX, [](OpenVideoExMsgEx& p) {
        snprintf(p.m_szCameraId, sizeof p.m_szCameraId, "DEV1$1$0$1");
    });
    open = m_replies->Wait<OpenVideoExMsgEx>(seq);
    ASSERT_NE(nullptr, open);
    // Unlike 5600, which comes back added to the CMS base, status 400 is turned into one of the
    // SDK's own error codes.
    EXPECT_EQ(RWSDK_RET_CMS_ERR_NOT_FOUND, open->m_nResult);
}

TEST_F(CmsMedia, TalksToADeviceOrToAChannel)
{
    // m_nTalkType is not set here, so the message's default applies. The checks below show that it
    // means a device talk: wire type 1 and channel 0, with the id sent as given.
    int seq = Post<StartTalkExMsg>(RWSDK_CMD_START_TALK_EX, [](StartTalkExMsg& p) {
        snprintf(p.m_szId, sizeof p.m_szId, "DEV1");
        p.m_nAudioBits = 16;
        p.m_nSampleRate = 8000;
    });
    auto* talk = m_replies->Wait<StartTalkExMsg>(seq);
    ASSERT_NE(nullptr, talk);
    ASSERT_EQ(0, talk->m_nResult);
    EXPECT_EQ("rtsp://127.0.0.1:8554/live/talk", talk->m_strUrl);
    EXPECT_EQ(77, talk->m_nToken);
    EXPECT_EQ(16, talk->m_nAudioBits);
    // The request asked for 8000 and the simulator answered 16000, so the field must be
    // overwritten by the answer. The check on the sent fields below shows that 8000 did go out.
    EXPECT_EQ(16000, talk->m_nSampleRate);
    auto sent = Last(CFLCUStartTalkRequest::kOperation);
    EXPECT_EQ("DEV1", sent["cameraid"]);
    EXPECT_EQ("0", sent["channelno"]);
    EXPECT_EQ("1", sent["type"]);
    EXPECT_EQ("1", sent["autiotype"]);
    EXPECT_EQ("16", sent["audiobit"]);
    EXPECT_EQ("8000", sent["auSampleRate"]);

    seq = Post<StartTalkExMsg>(RWSDK_CMD_START_TALK_EX, [](StartTalkExMsg& p) {
        snprintf(p.m_szId, sizeof p.m_szId, "DEV1$1$0$2");
        p.m_nTalkType = RWSDK_TALK_CHANNEL;
    });
    talk = m_replies->Wait<StartTalkExMsg>(seq);
    ASSERT_NE(nullptr, talk);
    ASSERT_EQ(0, talk->m_nResult);
    sent = Last(CFLCUStartTalkRequest::kOperation);
    // For a channel talk the four-part id is split over two fields: "DEV1$1$0$2" goes out as
    // device "DEV1" and channel "2", not as the joined "DEV1$2" that live video uses.
    EXPECT_EQ("DEV1", sent["cameraid"]);
    EXPECT_EQ("2", sent["channelno"]);
    EXPECT_EQ("2", sent["type"]);

    seq = Post<StartTalkExMsg>(RWSDK_CMD_START_TALK_EX, [](StartTalkExMsg& p) {
        snprintf(p.m_szId, sizeof p.m_szId, "NOPE$1$0$1");
        p.m_nTalkType = RWSDK_TALK_CHANNEL;
    });
    talk = m_replies->Wait<StartTalkExMsg>(seq);
    ASSERT_NE(nullptr, talk);
    EXPECT_EQ(RWSDK_RET_UNKNOW_CHANNEL, talk->m_nResult);
    // Three talks were requested but two reached the simulator, because the unknown channel was
    // refused before sending.
    EXPECT_EQ(2, m_sim.CountOf(CFLCUStartTalkRequest::kOperation));

    PostOneWay<StopTalkExMsg>(RWSDK_CMD_STOP_TALK_EX, [](StopTalkExMsg& p) {
        snprintf(p.m_szId, sizeof p.m_szId, "DEV1$1$0$2");
        p.m_nTalkType = RWSDK_TALK_CHANNEL;
        p.m_nSessionId = 55;
    });
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUStopTalkRequest::kOperation, 1));
    sent = Last(CFLCUStopTalkRequest::kOperation);
    EXPECT_EQ("DEV1", sent["cameraid"]);
    EXPECT_EQ("2", sent["channelno"]);
    EXPECT_EQ("55", sent["session"]);
}

TEST_F(CmsMedia, PlaybackByFileCutsFourPartIdsAndLooksTheOthersUp)
{
    const uint32_t op = CFLCUStartPlayBackRequest::kOperation;
    int seq = Post<StartPbByFileExMsg>(RWSDK_CMD_START_PB_BY_FILE_EX, [](StartPbByFileExMsg& p) {
        snprintf(p.m_szCameraId, sizeof p.m_szCameraId, "D7$1$0$3");
        // With this flag set the id is cut without a lookup. D7 is not in the organisation, as the
        // refusal of the same id further down shows, yet "D7$1$0$3" goes out as "D7$3".
        p.m_nDirectId = 1;
        p.m_nSource = 3;
        p.m_nSsId = 12;
        p.m_nHandle = 34;
        snprintf(p.m_szDiskId, sizeof p.m_szDiskId, "disk-a");
        snprintf(p.m_szFileName, sizeof p.m_szFileName, "f0001.mp4");
    });
    auto* pb = m_replies->Wait<StartPbByFileExMsg>(seq);
    ASSERT_NE(nullptr, pb);
    ASSERT_EQ(0, pb->m_nResult);
    EXPECT_EQ("rtsp://127.0.0.1:8554/live/playback", pb->m_strUrl);
    // The simulator's playback token is one more than the session, so a mix-up of the two fields
    // would show.
    EXPECT_EQ(pb->m_nCmsSession + 1, pb->m_nToken);
    auto sent = Last(op);
    EXPECT_EQ("D7$3", sent["cameraid"]);
    EXPECT_EQ("3", sent["source"]);
    EXPECT_EQ("12", sent["ssId"]);
    EXPECT_EQ("34", sent["handle"]);
    EXPECT_EQ("disk-a", sent["diskid"]);
    EXPECT_EQ("f0001.mp4", sent["filename"]);
    EXPECT_EQ("", sent["nvrId"]);
    EXPECT_EQ("0", sent["playbackMode"]);

    // The forwarded form looks the channel up whatever the flag says.
    seq = Post<StartPbByFileExMsgEx>(RWSDK_CMD_START_PB_BY_FILE_EX_EX, [](StartPbByFileExMsgEx& p) {
        snprintf(p.m_szCameraId, sizeof p.m_szCameraId, "D7$1$0$3");
        p.m_nDirectId = 1;
        snprintf(p.m_szFileName, sizeof p.m_szFileName, "f0002.mp4");
    });
    auto* pbEx = m_replies->Wait<StartPbByFileExMsgEx>(seq);
    ASSERT_NE(nullptr, pbEx);
    EXPECT_EQ(RWSDK_RET_UNKNOW_CHANNEL, pbEx->m_nResult);
    seq = Post<StartPbByFileExMsgEx>(RWSDK_CMD_START_PB_BY_FILE_EX_EX, [](StartPbByFileExMsgEx& p) {
        snprintf(p.m_szCameraId, sizeof p.m_szCameraId, "DEV2$1$0$1");
        snprintf(p.m_szFileName, sizeof p.m_szFileName, "f0003.mp4");
    });
    pbEx = m_replies->Wait<StartPbByFileExMsgEx>(seq);
    ASSERT_NE(nullptr, pbEx);
    EXPECT_EQ(0, pbEx->m_nResult);
    EXPECT_FALSE(pbEx->m_strUrl.empty());
    EXPECT_EQ("DEV2$1", Last(op)["cameraid"]);
    // Two of the three requests went out: the direct one for D7 and the forwarded one for DEV2.
    // The forwarded one for D7 stopped at the lookup.
    EXPECT_EQ(2, m_sim.CountOf(op));
}

TEST_F(CmsMedia, PlaybackByTimeAndItsCloses)
{
    const uint32_t op = CFLCUTimePlayRequest::kOperation;
    const uint32_t stop = CFLCUStopPlayBackRequest::kOperation;
    int seq = Post<StartPbByTimeExMsg>(RWSDK_CMD_START_PB_BY_TIME_EX, [](StartPbByTimeExMsg& p) {
        snprintf(p.m_szCameraId, sizeof p.m_szCameraId, "DEV1$1$0$2");
        p.m_nSource = 2;
        p.m_nStreamType = 1;
        p.m_nBeginTime = 1773900000;
        p.m_nEndTime = 1773903600;
    });
    auto* pb = m_replies->Wait<StartPbByTimeExMsg>(seq);
    ASSERT_NE(nullptr, pb);
    ASSERT_EQ(0, pb->m_nResult);
    EXPECT_EQ("rtsp://127.0.0.1:8554/live/playback", pb->m_strUrl);
    auto sent = Last(op);
    EXPECT_EQ("DEV1$2", sent["cameraid"]);
    EXPECT_EQ("2", sent["source"]);
    EXPECT_EQ("1", sent["streamtype"]);
    EXPECT_EQ("0", sent["recordType"]);
    EXPECT_EQ("1773900000", sent["begintime"]);
    EXPECT_EQ("1773903600", sent["endtime"]);

    // A four-part id without "$" serves whole: device and channel alike.
    seq = Post<GetPbByTimeUrlMsg>(RWSDK_CMD_GET_PB_BY_TIME_URL, [](GetPbByTimeUrlMsg& p) {
        // Without a "$" there is nothing to cut, so "42" stands for both device and channel and is
        // sent as "42$42". Live video refuses such an id, even with its no-check flag set.
        snprintf(p.m_szCameraId, sizeof p.m_szCameraId, "42");
        p.m_nDirectId = 1;
        p.m_nBeginTime = 100;
        p.m_nEndTime = 200;
    });
    auto* url = m_replies->Wait<GetPbByTimeUrlMsg>(seq);
    ASSERT_NE(nullptr, url);
    ASSERT_EQ(0, url->m_nResult);
    EXPECT_EQ("rtsp://127.0.0.1:8554/live/playback", std::string(url->m_szUrl));  // no token added
    EXPECT_EQ(url->m_nCmsSession + 1, url->m_nToken);
    sent = Last(op);
    EXPECT_EQ("42$42", sent["cameraid"]);
    // The request names no source or stream type, so "3" and "0" are the values that go out when
    // the caller leaves them alone.
    EXPECT_EQ("3", sent["source"]);
    EXPECT_EQ("0", sent["streamtype"]);

    seq = Post<ClosePbByTimeUrlMsg>(RWSDK_CMD_CLOSE_PB_BY_TIME_URL,
                                    [&](ClosePbByTimeUrlMsg& p) { p.m_nCmsSession = url->m_nCmsSession; });
    auto* closed = m_replies->Wait<ClosePbByTimeUrlMsg>(seq);
    ASSERT_NE(nullptr, closed);
    EXPECT_EQ(0, closed->m_nResult);
    EXPECT_EQ(std::to_string(url->m_nCmsSession), Last(stop)["session"]);

    // Closes the first playback last, so the session expected below differs from the one just
    // closed. A stale result from Last could not pass for it.
    PostOneWay<StopPlaybackExMsg>(RWSDK_CMD_STOP_PLAYBACK_EX,
                                  [&](StopPlaybackExMsg& p) { p.m_nCmsSession = pb->m_nCmsSession; });
    ASSERT_TRUE(m_sim.WaitForCount(stop, 2));
    EXPECT_EQ(std::to_string(pb->m_nCmsSession), Last(stop)["session"]);
}

TEST_F(CmsMedia, AlarmRecordsAreReadAsPlainRecordsAndADeletionNamesNoHost)
{
    std::string body;
    for (int i = 0; i < 3; ++i) {
        // Builds a raw 240-byte record with two fields filled in: the begin time at offset 12 and
        // the file name at offset 20. The zero bytes around them end the name.
        std::string r(240, '\0');
        const uint32_t begin = 1000 + static_cast<uint32_t>(i);
        for (int b = 0; b < 4; ++b)
            r[12 + b] = static_cast<char>((begin >> (8 * b)) & 0xff);
        // "file" and one digit replace exactly five bytes, so the record stays 240 long. A
        // two-digit index would lengthen it and shift the records behind it.
        r.replace(20, 5, "file" + std::to_string(i));
        body += r;
    }
    // The body is now 3 * 240 + 100 = 820 bytes. Whole records are counted, so the answer must
    // hold three and ignore the last 100 bytes.
    body += std::string(100, 'x');  // a cut tail is no record
    m_sim.SetRecordQueryBody(body);
    int seq = Post<QueryAlarmRecordMsg>(RWSDK_CMD_QUERY_ALARM_RECORD, [](QueryAlarmRecordMsg& p) {
        snprintf(p.m_szAlarmId, sizeof p.m_szAlarmId, "ALARM-9");
    });
    auto* records = m_replies->Wait<QueryAlarmRecordMsg>(seq);
    ASSERT_NE(nullptr, records);
    ASSERT_EQ(0, records->m_nResult);
    ASSERT_EQ(3, records->m_nCount);
    ASSERT_EQ(3u, records->m_records.size());
    EXPECT_EQ(1002, records->m_records[2].nBeginTime);
    EXPECT_STREQ("file2", records->m_records[2].szFileName);
    auto sent = Last(CFLCUQueryRecordByAlarmInfoRequest::kOperation);
    EXPECT_EQ("ALARM-9", sent["AlarmID"]);
    EXPECT_EQ("", sent["DeviceID"]);

    seq = Post<DeleteRecordMsg>(RWSDK_CMD_DELETE_RECORD, [](DeleteRecordMsg& p) {
        p.m_nSsId = 5;
        p.m_nHandle = 6;
        snprintf(p.m_szDiskId, sizeof p.m_szDiskId, "disk-b");
        snprintf(p.m_szFileName, sizeof p.m_szFileName, "old.mp4");
    });
    auto* deleted = m_replies->Wait<DeleteRecordMsg>(seq);
    ASSERT_NE(nullptr, deleted);
    EXPECT_EQ(0, deleted->m_nResult);
    sent = Last(CFLCuDelRecordRequest::kOperation);
    EXPECT_EQ("5", sent["ssId"]);
    EXPECT_EQ("6", sent["handle"]);
    EXPECT_EQ("disk-b", sent["diskid"]);
    EXPECT_EQ("old.mp4", sent["name"]);
    // The address in the request has neither host name nor port number: the host part is empty and
    // the port is 0.
    EXPECT_EQ("http://:0/cuDeleteRecord", sent["uri"]);
}

TEST_F(CmsMedia, RecordTagsMapTheirSourcesBothWays)
{
    CFLCUQueryRecordTagResponse built;
    // The order 1, 2, 0 is kept in the answer, so the indexes checked below belong to these
    // values: wire 1 is read as source 2, wire 2 as 3 and wire 0 as 1.
    for (int wire : {1, 2, 0}) {
        CFLRecordTag tag;
        tag.tagid = 10 + wire;
        snprintf(tag.cameraId, sizeof tag.cameraId, "DEV1$%d", wire);
        tag.source = wire;
        tag.tagtime = 5000000000LL + wire;  // past 32 bits
        snprintf(tag.subject, sizeof tag.subject, "s%d", wire);
        snprintf(tag.picURL, sizeof tag.picURL, "ftp://pics/%d.jpg", wire);
        built.m_list.push_back(tag);
    }
    ASSERT_EQ(0, built.BuildRecordTagXml());
    // The length is passed explicitly, so the copy does not rely on a terminating zero after the
    // body.
    m_sim.SetRecordTagBody(std::string(built.GetBody(), static_cast<size_t>(built.GetBodyLen())));

    struct Case {
        int sdk;
        const char* query;
        const char* operate;
    } cases[] = {{1, "3", "0"}, {2, "1", "1"}, {3, "2", "2"}, {7, "0", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sdk);
        int seq = Post<QueryTagInfoMsg>(RWSDK_CMD_QUERY_TAG_INFO, [&](QueryTagInfoMsg& p) {
            p.m_nSource = c.sdk;
            snprintf(p.m_szCameraId, sizeof p.m_szCameraId, "DEV1$1$0$1");
            p.m_nBeginTime = 1;
            p.m_nEndTime = 6000000000LL;
            p.m_nOwner = 100;
        });
        auto* tags = m_replies->Wait<QueryTagInfoMsg>(seq);
        ASSERT_NE(nullptr, tags);
        ASSERT_EQ(0, tags->m_nResult);
        ASSERT_EQ(3, tags->m_nCount);
        EXPECT_EQ(2, tags->m_tags[0].nSource);
        EXPECT_EQ(3, tags->m_tags[1].nSource);
        EXPECT_EQ(1, tags->m_tags[2].nSource);
        EXPECT_EQ(5000000002LL, tags->m_tags[1].nTagTime);
        EXPECT_STREQ("ftp://pics/2.jpg", tags->m_tags[1].szPicUrl);
        auto sent = Last(CFLCUQueryRecordTagRequest::kOperation);
        EXPECT_EQ(c.query, sent["source"]);
        EXPECT_EQ("DEV1$1$0$1", sent["cameraid"]);  // the channel id as it is
        EXPECT_EQ("6000000000", sent["endtime"]);

        seq = Post<OperatorTagInfoMsg>(RWSDK_CMD_OPERATOR_TAG_INFO, [&](OperatorTagInfoMsg& p) {
            p.m_nOperation = 1;
            p.m_tag.nSource = c.sdk;
            snprintf(p.m_tag.szCameraId, sizeof p.m_tag.szCameraId, "DEV1$1");
            // A negative time must come through signed. An unsigned conversion on the way would
            // show up as a huge number instead of "-5".
            p.m_tag.nTagTime = -5;
            snprintf(p.m_tag.szSubject, sizeof p.m_tag.szSubject, "door");
        });
        auto* op = m_replies->Wait<OperatorTagInfoMsg>(seq);
        ASSERT_NE(nullptr, op);
        ASSERT_EQ(0, op->m_nResult);
        // The request carries no tag id, so a value above 500 must have been copied back from the
        // simulator's answer.
        EXPECT_GT(op->m_tag.nTagId, 500);
        sent = Last(CFLCUOperateRecordTagRequest::kOperation);
        EXPECT_EQ(c.operate, sent["source"]);
        EXPECT_EQ("-5", sent["time"]);
        EXPECT_EQ("0", sent["endtime"]);
        EXPECT_EQ("door", sent["subject"]);
    }

    m_sim.SetRecordTagBody("<RecordTag tagid=");  // does not parse
    int seq = Post<QueryTagInfoMsg>(RWSDK_CMD_QUERY_TAG_INFO, [](QueryTagInfoMsg& p) { p.m_nSource = 1; });
    auto* tags = m_replies->Wait<QueryTagInfoMsg>(seq);
    ASSERT_NE(nullptr, tags);
    // The exchange itself works but the body is cut off inside a tag, so the failure is reported
    // as a decoding error with a count of zero.
    EXPECT_EQ(RWSDK_RET_DECODE_PDU_FAILED, tags->m_nResult);
    EXPECT_EQ(0, tags->m_nCount);
}

// Keeps the lock notices that reach the callbacks.
struct LockLog {
    static int OnMsg(int, RWSDKCBMessage* payload, void* user)
    {
        // The callback is a static function, so the log travels as the user pointer given to
        // AddCallbackInfo. Payloads of other types are passed over. The id is copied into a string
        // under the lock, because the test thread waits on the same vector.
        auto* log = static_cast<LockLog*>(user);
        if (auto* lock = dynamic_cast<LockVideoNotifyMsg*>(payload)) {
            std::lock_guard<std::mutex> g(log->mutex);
            log->got.emplace_back(lock->m_szCameraId, lock->m_nLockState);
            log->cond.notify_all();
        }
        return 0;
    }
    std::mutex mutex;
    std::condition_variable cond;
    std::vector<std::pair<std::string, int>> got;
};

TEST_F(CmsMedia, VideoLockAndWallRecordingAndTheLockNotice)
{
    int seq = Post<LockVideoMsg>(RWSDK_CMD_LOCK_VIDEO, [](LockVideoMsg& p) {
        snprintf(p.m_szCameraId, sizeof p.m_szCameraId, "DEV1$1$0$2");
        p.m_nOperatorType = 0;
    });
    auto* lock = m_replies->Wait<LockVideoMsg>(seq);
    ASSERT_NE(nullptr, lock);
    EXPECT_EQ(0, lock->m_nResult);
    auto sent = Last(CFLCU_VideoLockRequest::kOperation);
    // As with live video, the lock request carries the id with its two middle parts dropped.
    EXPECT_EQ("DEV1$2", sent["cameraId"]);
    EXPECT_EQ("0", sent["opratorType"]);

    seq = Post<VideoRecordMsg>(RWSDK_CMD_VIDEO_RECORD, [](VideoRecordMsg& p) {
        snprintf(p.m_szCameraId, sizeof p.m_szCameraId, "DEV2$1$0$1");
        p.m_nSubStream = 1;
    });
    auto* record = m_replies->Wait<VideoRecordMsg>(seq);
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(0, record->m_nResult);
    sent = Last(CFLCUVideoWallRecordRequest::kOperation);
    EXPECT_EQ("1", sent["recordFlag"]);
    EXPECT_EQ("DEV2$1", sent["cameraId"]);
    // The wall recording carries the joined camera id and, in a field of its own, the device part
    // alone. The flag, duration and type checked around it were not set by the caller.
    EXPECT_EQ("DEV2", sent["devId"]);
    EXPECT_EQ("1", sent["subStream"]);
    EXPECT_EQ("0", sent["duration"]);
    EXPECT_EQ("1", sent["type"]);
    seq = Post<VideoRecordMsg>(RWSDK_CMD_VIDEO_RECORD, [](VideoRecordMsg& p) {
        snprintf(p.m_szCameraId, sizeof p.m_szCameraId, "NOPE$1$0$1");
    });
    record = m_replies->Wait<VideoRecordMsg>(seq);
    ASSERT_NE(nullptr, record);
    EXPECT_EQ(RWSDK_RET_UNKNOW_CHANNEL, record->m_nResult);

    // The notice reaches the callbacks of the live-video facade.
    auto* real = dynamic_cast<IRWSDKReal*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_REAL));
    ASSERT_NE(nullptr, real);
    LockLog log;
    ASSERT_EQ(0, real->AddCallbackInfo(LockLog::OnMsg, &log));
    // The unknown camera is pushed first on purpose. When the second notice has arrived, a first
    // one let through by mistake would already be in the log, and the size check below would catch
    // it.
    for (const char* camera : {"DEV9$4", "DEV1$2"}) {  // only the second is in the organisation
        auto* push = new CFLVideoLockNotifyRequest;
        push->AddRef();
        snprintf(push->m_szCameraId, sizeof push->m_szCameraId, "%s", camera);
        push->m_nOpratorType = 1;
        push->m_nSequence = 3;
        EXPECT_EQ(1, m_sim.Push(push));
        push->Release();
    }
    {
        std::unique_lock<std::mutex> l(log.mutex);
        ASSERT_TRUE(log.cond.wait_for(l, std::chrono::seconds(30), [&] { return !log.got.empty(); }));
        ASSERT_EQ(1u, log.got.size());
        // The short id is mapped back on the way in: "DEV1$2" from the platform reaches the
        // callback as the four-part "DEV1$1$0$2", the reverse of what happens to a request.
        EXPECT_EQ("DEV1$1$0$2", log.got[0].first);
        EXPECT_EQ(1, log.got[0].second);
    }
    // The log is a local of this test, so its callback is removed before the scope ends.
    EXPECT_EQ(0, real->DelCallbackInfo(LockLog::OnMsg, &log));
}

TEST_F(CmsMedia, TalkRecordsAreStoredAndQueriedBack)
{
    for (int i = 0; i < 3; ++i) {
        int seq = Post<SaveTalkFileInfoMsg>(RWSDK_CMD_SAVE_TALK_FILE_INFO, [&](SaveTalkFileInfoMsg& p) {
            p.m_record.strTalkRecId = "T" + std::to_string(i);
            p.m_record.strChnlId = "DEV1$1$0$1";
            p.m_record.strFileName = "talk" + std::to_string(i) + ".wav";
            // Past 4294967295, so a start time squeezed into 32 bits anywhere on the way there or
            // back would change and fail the comparison below.
            p.m_record.nRecStartTime = 5000000000LL + i;
            p.m_record.nRecEndTime = 5000000100LL + i;
            p.m_record.nUserId = 100;
            p.m_record.strDeviceName = "gate";
        });
        auto* saved = m_replies->Wait<SaveTalkFileInfoMsg>(seq);
        ASSERT_NE(nullptr, saved);
        ASSERT_EQ(0, saved->m_nResult);
    }
    int seq = Post<QueryTalkFileInfoMsg>(RWSDK_CMD_QUERY_TALK_FILE_INFO, [](QueryTalkFileInfoMsg& p) {
        // The window encloses the three stored recordings, which run from 5000000000 to
        // 5000000102.
        p.m_nStartTime = 4000000000LL;
        p.m_nEndTime = 6000000000LL;
        p.m_strChannelId = "DEV1$1$0$1";
    });
    auto* query = m_replies->Wait<QueryTalkFileInfoMsg>(seq);
    ASSERT_NE(nullptr, query);
    ASSERT_EQ(0, query->m_nResult);
    ASSERT_EQ(3u, query->m_records.size());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ("T" + std::to_string(i), query->m_records[i].strTalkRecId);  // document order
        EXPECT_EQ(5000000000LL + i, query->m_records[i].nRecStartTime);
        EXPECT_EQ("gate", query->m_records[i].strDeviceName);
    }
    auto sent = Last(CFLCUQueryTalkRecordRequest::kOperation);
    EXPECT_EQ("4000000000", sent["startTime"]);
    EXPECT_EQ("6000000000", sent["endTime"]);
    // Talk records use the four-part channel id unchanged, in the stored record as well as in this
    // query.
    EXPECT_EQ("DEV1$1$0$1", sent["chnlId"]);
}

// GStreamer's RTSP server on a port of its own, serving "/test"; killed on destruction.
class GstRtspServer {
public:
    bool Start()
    {
        std::string script = std::string(KVA_FIXTURES_DIR) + "/rtsp/h264_server.py";
        // Port 0: the server takes one itself and names it, so no other program can hold it.
        if (!m_process.Start({"/usr/bin/python3", script, "0", "176", "144"}))
            return false;
        // Waits up to 60 seconds for the port the script reports. A result of zero or less skips
        // the probe, and Start then returns false.
        m_port = m_process.WaitForListening(60000);
        // A listening report alone is not taken as enough: a real connection is made and closed
        // again before the server counts as started.
        const int probe = m_port > 0 ? Connect() : -1;
        if (probe >= 0)
            close(probe);
        return probe >= 0;
    }
    // Opens a new connection over loopback. The caller owns the descriptor and must close it. On
    // failure the socket is closed here and -1 is returned.
    int Connect() const
    {
        int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(m_port));
        if (connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            close(fd);
            return -1;
        }
        return fd;
    }
    int Port() const { return m_port; }

private:
    kva_test::Process m_process;
    int m_port = 0;
};

// One RTSP request on fd and the answer's head and body (by Content-Length).
std::string Exchange(int fd, const std::string& request)
{
    // MSG_NOSIGNAL turns a connection closed by the server into a failed send; otherwise SIGPIPE
    // would end the test program. A partial send counts as a failure too and gives an empty
    // string.
    if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size()))
        return "";
    // The 30 seconds apply to each recv and not to the whole answer.
    timeval tv{30, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    std::string got;
    char buf[4096];
    for (;;) {
        size_t head = got.find("\r\n\r\n");
        if (head != std::string::npos) {
            size_t at = got.find("Content-Length:");
            // 15 is the length of "Content-Length:", and stoul skips the blank after it. A match
            // behind the end of the head belongs to the body and is ignored; without the header
            // the body counts as empty.
            size_t body = at == std::string::npos || at > head ? 0 : std::stoul(got.substr(at + 15));
            // The 4 is the blank line that ends the head. With the head ending at 120 and a length
            // of 300, the answer is complete at 424 bytes.
            if (got.size() >= head + 4 + body)
                return got;
        }
        ssize_t n = recv(fd, buf, sizeof buf, 0);
        // A timeout, an error and a close by the server end here alike. The caller gets what has
        // arrived so far, possibly nothing, and its own checks on the text then fail.
        if (n <= 0)
            return got;
        got.append(buf, static_cast<size_t>(n));
    }
}

TEST_F(CmsMedia, TheLiveUrlOpensAtTheRtspServer)
{
    GstRtspServer server;
    ASSERT_TRUE(server.Start());
    // Changed after login, which is early enough, because the address is handed out with the
    // answer to the video request.
    m_sim.SetMediaUrl("rtsp://127.0.0.1:" + std::to_string(server.Port()) + "/test");
    int seq = Post<OpenVideoExMsg>(RWSDK_CMD_OPEN_VIDEO, [](OpenVideoExMsg& p) {
        snprintf(p.m_szCameraId, sizeof p.m_szCameraId, "DEV1$1$0$1");
    });
    auto* open = m_replies->Wait<OpenVideoExMsg>(seq);
    ASSERT_NE(nullptr, open);
    ASSERT_EQ(0, open->m_nResult);
    const std::string url = open->m_strUrl;
    ASSERT_EQ(0u, url.find("rtsp://127.0.0.1:"));

    int fd = server.Connect();
    ASSERT_GE(fd, 0);
    std::string options = Exchange(fd, "OPTIONS " + url + " RTSP/1.0\r\nCSeq: 1\r\n\r\n");
    // Finding the text at position 0 means that the answer starts with the status line, so a 200
    // elsewhere in it would not do.
    EXPECT_EQ(0u, options.find("RTSP/1.0 200")) << options;
    EXPECT_NE(std::string::npos, options.find("DESCRIBE"));
    std::string describe =
        Exchange(fd, "DESCRIBE " + url + " RTSP/1.0\r\nCSeq: 2\r\nAccept: application/sdp\r\n\r\n");
    EXPECT_EQ(0u, describe.find("RTSP/1.0 200")) << describe;
    EXPECT_NE(std::string::npos, describe.find("m=video"));
    EXPECT_NE(std::string::npos, describe.find("H264"));
    close(fd);
}

// The demo site that scripts/run starts: after the organisation download
// every channel has a live URL of one of the site's cameras, in turn.
TEST_F(CmsMedia, TheDemoSitesChannelsPlayAtTheirCameras)
{
    const std::string demo = std::string(KVA_SOURCE_DIR) + "/platformsim/demo";
    // The organisation and the cameras have to be loaded before GetGroup below, which downloads
    // the tree from the simulator.
    ASSERT_TRUE(m_sim.LoadOrganisation(demo + "/org.xml"));
    ASSERT_TRUE(m_sim.LoadCameras(demo + "/cameras.txt"));
    GstRtspServer server;
    ASSERT_TRUE(server.Start());
    // The first camera gets the real server's port. Ports 1 and 2 merely make the other addresses
    // distinct; they are compared as text and nothing connects to them.
    const std::vector<int> ports = {server.Port(), 1, 2};
    m_sim.SetCameraPorts(ports);

    const int tree = m_general->GetGroup("001", 0, -1);
    ASSERT_GT(tree, 0);
    // The channels are looked up in the parser further down, so the download must have finished
    // first.
    ASSERT_EQ(0, m_log.WaitSeq(tree, RWSDK_CMD_GET_GROUP).result);
    DGP::DGroupParser* org = m_entity->GetGroupParser(2);
    const std::vector<std::string> channels = {
        "DEMO-NVR-01$1$0$0", "DEMO-NVR-01$1$0$1", "DEMO-NVR-01$1$0$2", "DEMO-NVR-01$1$0$3",
        "DEMO-IPC-01$1$0$0", "DEMO-IPC-01$1$0$1", "DEMO-IPC-02$1$0$0", "DEMO-IPC-02$1$0$1",
    };
    std::string first;
    for (size_t i = 0; i < channels.size(); ++i) {
        SCOPED_TRACE(channels[i]);
        DGP::EncChannelInfo channel;
        ASSERT_EQ(0, org->GetChannelInfo(channels[i].c_str(), channel));
        int seq = Post<OpenVideoExMsg>(RWSDK_CMD_OPEN_VIDEO, [&](OpenVideoExMsg& p) {
            snprintf(p.m_szCameraId, sizeof p.m_szCameraId, "%s", channels[i].c_str());
        });
        auto* open = m_replies->Wait<OpenVideoExMsg>(seq);
        ASSERT_NE(nullptr, open);
        ASSERT_EQ(0, open->m_nResult);
        // The cameras are handed out in turn: channel index 3 gets 3 % 3 = 0, the real server
        // again, and index 7 gets 7 % 3 = 1.
        EXPECT_EQ("rtsp://127.0.0.1:" + std::to_string(ports[i % ports.size()]) + "/test", open->m_strUrl);
        // Index 0 is kept because its address carries the port of the running server, so it can be
        // opened after the loop.
        if (i == 0)
            first = open->m_strUrl;
    }
    int fd = server.Connect();
    ASSERT_GE(fd, 0);
    std::string describe =
        Exchange(fd, "DESCRIBE " + first + " RTSP/1.0\r\nCSeq: 1\r\nAccept: application/sdp\r\n\r\n");
    EXPECT_EQ(0u, describe.find("RTSP/1.0 200")) << describe;
    EXPECT_NE(std::string::npos, describe.find("H264"));
    close(fd);
}

}  // namespace
