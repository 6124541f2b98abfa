#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Module/FacadeEnv.h"
#include "Src/IRWSDKBay.h"
#include "Src/IRWSDKPtz.h"
#include "Src/msg/BayNotifyMsg.h"
#include "Src/msg/DevStatusNotifyMsg.h"
#include "Src/msg/PtzStatusNotifyMsg.h"
#include "Src/msg/SessionNotfiyMsg.h"
#include "wbl/str/DStr.h"

using namespace RWSdk;
using namespace rwsdktest;

namespace {

const int kPtzNotices[] = {RWSDK_CMD_ALARM_IN_REPORT,    RWSDK_CMD_ALARM_OUT_REPORT,
                           RWSDK_CMD_PTZ_SIT_ALARM_INFO, RWSDK_CMD_PTZ_CTRL_OUT_RESULT,
                           RWSDK_CMD_PTZ_NOTIFY,         RWSDK_CMD_DEV_STATUS_NOTIFY,
                           RWSDK_CMD_CHNL_STATUS_NOTIFY, RWSDK_CMD_CHANNEL_VIEW_INFO_REPORT};
const int kBayNotices[] = {RWSDK_CMD_PIC_RTP_CLOSE,           RWSDK_CMD_PIC_RW_ALARM,
                           RWSDK_CMD_PIC_WANTED_ALARM,        RWSDK_CMD_POLICE_SURVEY,
                           RWSDK_CMD_PARKING_STATUS_NOTIFY,   RWSDK_CMD_REPORT_TRAFFIC_FLOW,
                           RWSDK_CMD_REPORT_DEV_TRAFFIC_FLOW, RWSDK_CMD_REPORT_SPAN_TEST,
                           RWSDK_CMD_BAY_CAR_INFO_NOTIFY,     RWSDK_CMD_MF_ALARM,
                           RWSDK_CMD_PIC_ABNORMAL_NOTIFY,     RWSDK_CMD_FACE_ALARM,
                           RWSDK_CMD_BAY_GENERAL_JSON_NOTIFY};
const size_t kPtzCount = sizeof(kPtzNotices) / sizeof(kPtzNotices[0]);
// The Bay notices and a picture-stream session notice.
const size_t kBayCount = sizeof(kBayNotices) / sizeof(kBayNotices[0]) + 1;

// The text a notice carries, tagged with the request that made the module
// raise it.
std::string Tag(int typeId, int requestSeq)
{
    return std::to_string(typeId) + "/" + std::to_string(requestSeq);
}

// What a module fills into a notice before it raises it.
void Fill(RWSDKCBMessage* payload, int requestSeq)
{
    std::string tag = Tag(payload->m_nTypeId, requestSeq);
    const char* text = tag.c_str();
    if (auto* p = dynamic_cast<AlarmInReportMsg*>(payload))
        wbl::DStr::strcpy_x(p->m_szChannelId, sizeof(p->m_szChannelId), text);
    else if (auto* p = dynamic_cast<AlarmOutReportMsg*>(payload))
        wbl::DStr::strcpy_x(p->m_szChannelId, sizeof(p->m_szChannelId), text);
    else if (auto* p = dynamic_cast<PtzSitAlarmInfoMsg*>(payload))
        wbl::DStr::strcpy_x(p->m_szDeviceId, sizeof(p->m_szDeviceId), text);
    else if (auto* p = dynamic_cast<PtzCtrlOutResultMsg*>(payload))
        wbl::DStr::strcpy_x(p->m_szChannelId, sizeof(p->m_szChannelId), text);
    else if (auto* p = dynamic_cast<PtzNotifyMsg*>(payload))
        wbl::DStr::strcpy_x(p->m_szDeviceId, sizeof(p->m_szDeviceId), text);
    else if (auto* p = dynamic_cast<DevStatusNotifyMsg*>(payload)) {
        wbl::DStr::strcpy_x(p->m_szDeviceId, sizeof(p->m_szDeviceId), text);
        p->m_nStatus = 2;
    } else if (auto* p = dynamic_cast<ChnlStatusNotifyMsg*>(payload))
        wbl::DStr::strcpy_x(p->m_szChannelId, sizeof(p->m_szChannelId), text);
    else if (auto* p = dynamic_cast<ChannelViewInfoReport*>(payload))
        wbl::DStr::strcpy_x(p->m_szChannelId, sizeof(p->m_szChannelId), text);
    else if (auto* p = dynamic_cast<PicRtpCloseMsg*>(payload))
        p->m_nSessionId = requestSeq;
    else if (auto* p = dynamic_cast<PicRwAlarmMsg*>(payload))
        wbl::DStr::strcpy_x(p->m_info.szChannelId, sizeof(p->m_info.szChannelId), text);
    else if (auto* p = dynamic_cast<ParkingStatusNotifyMsg*>(payload))
        wbl::DStr::strcpy_x(p->m_szDeviceId, sizeof(p->m_szDeviceId), text);
    else if (auto* p = dynamic_cast<BayCarInfoNotifyMsg*>(payload))
        wbl::DStr::strcpy_x(p->m_szChannel, sizeof(p->m_szChannel), text);
    else if (auto* p = dynamic_cast<MfAlarmMsg*>(payload))
        wbl::DStr::strcpy_x(p->m_szChannelId, sizeof(p->m_szChannelId), text);
    else if (auto* p = dynamic_cast<PicAbnormalNotifyMsg*>(payload))
        wbl::DStr::strcpy_x(p->m_szChannelId, sizeof(p->m_szChannelId), text);
    else if (auto* p = dynamic_cast<BayGeneralJsonNotifyMsg*>(payload))
        p->m_value["tag"] = tag;
    else if (auto* p = dynamic_cast<SessionNotfiyMsg*>(payload)) {
        p->m_nSessionId = requestSeq;
        p->m_nSessionKind = SessionNotfiyMsg::SESSION_PICTURE;
    } else
        payload->m_nResult = requestSeq;  // records without a text of their own
}

// What a callback read of a notice, on the callback thread.
struct Seen {
    int typeId;
    int kind;
    int sequence;
    std::string thread;
    std::string text;
};

class NoticeLog : public Collected<Seen> {
public:
    static int OnMsg(int, RWSDKCBMessage* payload, void* user)
    {
        Seen s{payload->m_nTypeId, payload->m_nKind, payload->m_nSequence, CurrentThreadName(),
               Read(payload)};
        static_cast<NoticeLog*>(user)->Add(std::move(s));
        return 0;
    }

private:
    static std::string Read(RWSDKCBMessage* payload)
    {
        if (auto* p = dynamic_cast<AlarmInReportMsg*>(payload))
            return p->m_szChannelId;
        if (auto* p = dynamic_cast<AlarmOutReportMsg*>(payload))
            return p->m_szChannelId;
        if (auto* p = dynamic_cast<PtzSitAlarmInfoMsg*>(payload))
            return p->m_szDeviceId;
        if (auto* p = dynamic_cast<PtzCtrlOutResultMsg*>(payload))
            return p->m_szChannelId;
        if (auto* p = dynamic_cast<PtzNotifyMsg*>(payload))
            return p->m_nChannel == -1 && p->m_nLevel == 255 ? p->m_szDeviceId : "changed defaults";
        if (auto* p = dynamic_cast<DevStatusNotifyMsg*>(payload))
            return p->m_nStatus == 2 && p->m_nReporter == 1 ? p->m_szDeviceId : "changed status";
        if (auto* p = dynamic_cast<ChnlStatusNotifyMsg*>(payload))
            return p->m_szChannelId;
        if (auto* p = dynamic_cast<ChannelViewInfoReport*>(payload))
            return p->m_szChannelId;
        if (auto* p = dynamic_cast<PicRtpCloseMsg*>(payload))
            return Tag(p->m_nTypeId, p->m_nSessionId);
        if (auto* p = dynamic_cast<PicRwAlarmMsg*>(payload))
            return p->m_info.szChannelId;
        if (auto* p = dynamic_cast<ParkingStatusNotifyMsg*>(payload))
            return p->m_szDeviceId;
        if (auto* p = dynamic_cast<BayCarInfoNotifyMsg*>(payload))
            return p->m_szChannel;
        if (auto* p = dynamic_cast<MfAlarmMsg*>(payload))
            return p->m_szChannelId;
        if (auto* p = dynamic_cast<PicAbnormalNotifyMsg*>(payload))
            return p->m_szChannelId;
        if (auto* p = dynamic_cast<BayGeneralJsonNotifyMsg*>(payload))
            return p->m_value["tag"].asString();
        if (auto* p = dynamic_cast<SessionNotfiyMsg*>(payload))
            return Tag(p->m_nTypeId, p->m_nSessionId);
        return Tag(payload->m_nTypeId, payload->m_nResult);
    }
};

// Makes the module raise the notices before it answers each request that
// reaches it, on its own thread, as the server modules do when a report
// comes in while requests are pending.
void RaiseBeforeAnswering(FacadeEnv& env, StandInModule* module, std::vector<int> notices)
{
    IRWSDKModule* callbacks = env.m_entity->GetCallbackQueue();
    module->m_keepMessages = false;
    module->m_onRequest = [callbacks, notices](RWSDKMessage* request) {
        int seq = request->GetPayload()->m_nSequence;
        for (int typeId : notices) {
            wbl::DRefPtr<RWSDKMessage> notice(new RWSDKMessage(typeId));
            Fill(notice->GetPayload(), seq);
            EXPECT_EQ(0, PostMsg(nullptr, notice.get(), callbacks, true)) << typeId;
        }
        return false;
    };
}

// Every notice of the expected list, tagged with each answered request,
// reached the log, each of them before the answer of its request.
void ExpectNoticesBeforeTheirAnswers(NoticeLog& log, const std::vector<int>& notices, int answerType,
                                     size_t requests)
{
    ASSERT_TRUE(log.WaitCount(requests * (notices.size() + 1)));
    std::set<std::string> pending;
    std::set<int> answered;
    for (const Seen& s : log.All()) {
        EXPECT_EQ("msgCallBack", s.thread);
        if (s.typeId == answerType && s.sequence > 0) {
            EXPECT_EQ(RWSDK_MSG_KIND_RESPONSE, s.kind);
            for (int typeId : notices)
                EXPECT_EQ(1u, pending.erase(Tag(typeId, s.sequence)))
                    << Tag(typeId, s.sequence) << " did not come before its answer";
            answered.insert(s.sequence);
            continue;
        }
        EXPECT_EQ(RWSDK_MSG_KIND_NOTIFY, s.kind) << s.typeId;
        EXPECT_EQ(0, s.sequence) << "a raised notice carries no sequence";
        EXPECT_TRUE(pending.insert(s.text).second) << s.text << " delivered twice";
    }
    EXPECT_TRUE(pending.empty());
    EXPECT_EQ(requests, answered.size());
    EXPECT_EQ(requests * (notices.size() + 1), log.Count()) << "nothing else arrived";
}

}  // namespace

TEST(RWSDKNotifyRouting, PtzAndBayNoticesReachTheirOwnCallbacksWhileManyThreadsCall)
{
    NoticeLog ptz, bay;  // outlive the callback thread
    FacadeEnv env;
    env.SetLoggedIn(true);
    auto* z = env.Facade<IRWSDKPtz>(RWSDK_FUNC_MDL_PTZ);
    auto* b = env.Facade<IRWSDKBay>(RWSDK_FUNC_MDL_BAY);
    ASSERT_EQ(0, z->AddCallbackInfo(NoticeLog::OnMsg, &ptz));
    ASSERT_EQ(0, b->AddCallbackInfo(NoticeLog::OnMsg, &bay));

    std::vector<int> ptzNotices(kPtzNotices, kPtzNotices + kPtzCount);
    std::vector<int> bayNotices(kBayNotices, kBayNotices + (kBayCount - 1));
    bayNotices.push_back(RWSDK_CMD_VIDEO_FIRST_DATA);
    RaiseBeforeAnswering(env, env.Module(RWSDK_MDL_SERVER_MGR), ptzNotices);
    RaiseBeforeAnswering(env, env.Module(RWSDK_MDL_PCS), bayNotices);

    const int kThreads = 6;
    const int kCalls = 25;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([=] {
            for (int i = 0; i < kCalls; ++i) {
                EXPECT_GT(z->PtzDirection(4, "DEV1$1$0$1", i, 0, "SN"), 0);
                EXPECT_GT(b->ParkingStatusQuery("PARK1"), 0);
            }
        });
    for (auto& t : threads)
        t.join();

    const size_t requests = kThreads * kCalls;
    ExpectNoticesBeforeTheirAnswers(ptz, ptzNotices, RWSDK_CMD_PTZ_DIRECTION, requests);
    ExpectNoticesBeforeTheirAnswers(bay, bayNotices, RWSDK_CMD_PARKING_STATUS_QUERY, requests);
    EXPECT_EQ(requests * (kPtzCount + 1), env.Log(RWSDK_FUNC_MDL_PTZ).Count());
    EXPECT_EQ(requests * (kBayCount + 1), env.Log(RWSDK_FUNC_MDL_BAY).Count());
    for (int f = 1; f <= 50; ++f) {
        if (f != RWSDK_FUNC_MDL_PTZ && f != RWSDK_FUNC_MDL_BAY && FuncMdlIndex(f) >= 0) {
            EXPECT_EQ(0u, env.Log(f).Count()) << "function module " << f;
        }
    }
}

TEST(RWSDKNotifyRouting, ARemovedCallbackSeesNoLaterNotice)
{
    NoticeLog ptz;
    FacadeEnv env;
    auto* z = env.Facade<IRWSDKPtz>(RWSDK_FUNC_MDL_PTZ);
    ASSERT_EQ(0, z->AddCallbackInfo(NoticeLog::OnMsg, &ptz));
    IRWSDKModule* callbacks = env.m_entity->GetCallbackQueue();
    wbl::DRefPtr<RWSDKMessage> first(new RWSDKMessage(RWSDK_CMD_PTZ_NOTIFY));
    Fill(first->GetPayload(), 1);
    ASSERT_EQ(0, PostMsg(nullptr, first.get(), callbacks, true));
    ASSERT_TRUE(ptz.WaitCount(1));
    ASSERT_EQ(0, z->DelCallbackInfo(NoticeLog::OnMsg, &ptz));
    wbl::DRefPtr<RWSDKMessage> second(new RWSDKMessage(RWSDK_CMD_PTZ_NOTIFY));
    Fill(second->GetPayload(), 2);
    ASSERT_EQ(0, PostMsg(nullptr, second.get(), callbacks, true));
    // The facade's own log, registered first, sees both; the removed one only the first.
    ASSERT_TRUE(env.Log(RWSDK_FUNC_MDL_PTZ).WaitCount(2));
    EXPECT_EQ(1u, ptz.Count());
    EXPECT_EQ(Tag(RWSDK_CMD_PTZ_NOTIFY, 1), ptz.All()[0].text);
}
