#pragma once

// The CMS end-to-end fixture: the SDK's facades, the module thread, TCP and
// the platform simulator playing the central server; reply queues a case
// posts the module's requests with.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "Module/CMSClientMdl.h"
#include "Module/RWSDKModuleFactory.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/SdkTestEnv.h"
#include "Src/msg/QueryDevServerMsg.h"
#include "cfl/client/CFLCUGetDevDms.h"
#include "cfl/client/CFLCUGetServerList.h"
#include "cfl/client/CFLCUHeartBeat.h"
#include "cfl/client/CFLCULogin.h"
#include "platformsim/PlatformSim.h"
#include "support/WaitUntil.h"
#include "wbl/timer/DTimerMgr.h"

namespace cmstest {

using namespace RWSdk;
using rwsdktest::Answer;
using rwsdktest::AnswerLog;

const uint32_t kLoginOp = CFLCULoginRequest::kOperation;
const uint32_t kServerListOp = CFLCUGetServerListRequest::kOperation;
const uint32_t kDevDmsOp = CFLCUGetDevDmsRequest::kOperation;

// A reply queue that counts the answers it gets per payload sequence number.
class ReplyCollector : public IRWSDKModule {
public:
    ReplyCollector() : IRWSDKModule(1, 65536) { Start(); }
    ~ReplyCollector() override { Stop(); }
    int GetModuleKind() const override { return RWSDK_MDL_EXTRA; }
    bool Accept(RWSDKCBMessage*) override { return true; }
    struct Got {
        int count = 0;
        int result = 0;
        std::string dmsId;
    };
    std::map<int, Got> Answers()
    {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_answers;
    }
    bool WaitTotal(size_t total, int ms = 120000)
    {
        std::unique_lock<std::mutex> l(m_mutex);
        return m_cond.wait_for(l, std::chrono::milliseconds(ms), [&] { return m_total >= total; });
    }

protected:
    void DispatchMsg(wbl::DMessage* raw) override
    {
        auto* msg = dynamic_cast<RWSDKMessage*>(raw);
        RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr;
        if (!payload)
            return;
        std::lock_guard<std::mutex> g(m_mutex);
        Got& got = m_answers[payload->m_nSequence];
        ++got.count;
        got.result = payload->m_nResult;
        if (auto* q = dynamic_cast<QueryDevServerMsg*>(payload))
            got.dmsId = q->m_szServerId;
        ++m_total;
        m_cond.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::map<int, Got> m_answers;
    size_t m_total = 0;
};

// Posts a "which DMS serves the device" question to the CMS module.
inline int AskDevDms(IRWSDKModule* cms, IRWSDKModule* reply, int sequence, const char* device)
{
    wbl::DRefPtr<RWSDKMessage> msg(new RWSDKMessage(RWSDK_CMD_QUERY_DEV_SERVER));
    auto* query = msg->Payload<QueryDevServerMsg>();
    query->m_nSequence = sequence;
    snprintf(query->m_szDeviceId, sizeof query->m_szDeviceId, "%s", device);
    return PostMsg(reply, msg.get(), cms, true);
}
const uint32_t kHeartbeatOp = CFLCUHeartBeatRequest::kOperation;

class CmsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, m_sim.Start());
        m_sim.SetUser("admin", "s3cret-Pa55");
        std::unique_ptr<wbl::DTimerMgr> timers;
        if (m_bDrivenClock) {
            timers = std::make_unique<wbl::DTimerMgr>(wbl::DTimerMgr::Driven{});
            m_clock = timers.get();
        }
        m_entity.reset(new RWSDKEntityImpl(1, m_pFactory, std::move(timers)));
        ASSERT_EQ(0, m_entity->Init());
        m_general = dynamic_cast<IRWSDKGeneral*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_GENERAL));
        ASSERT_NE(nullptr, m_general);
        ASSERT_EQ(0, m_general->AddCallbackInfo(AnswerLog::OnMsg, &m_log));
        m_cms = dynamic_cast<CMSClientMdl*>(m_entity->GetModule(RWSDK_MDL_CMS));
        ASSERT_NE(nullptr, m_cms);
    }
    void TearDown() override
    {
        if (m_entity)  // a case may end the SDK itself
            m_general->DelCallbackInfo(AnswerLog::OnMsg, &m_log);
        m_entity.reset();
        m_sim.Stop();
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "simulator: " << failure;
    }

    // The pre-log-in and the log-in it asks for; the result of the log-in.
    int LogIn(const char* user, const char* password)
    {
        int pre = m_general->PreLogin("127.0.0.1", m_sim.Port(), user);
        EXPECT_GT(pre, 0);
        Answer a = m_log.WaitSeq(pre);
        int seq;
        if (a.result == RWSDK_RET_CMS_STATUS_BASE + 443) {
            seq = m_general->LoginWithEncryption("127.0.0.1", m_sim.Port(), user, password);
        } else {
            EXPECT_EQ(RWSDK_RET_CMS_STATUS_BASE + 424, a.result);
            seq = m_general->Login("127.0.0.1", m_sim.Port(), user, password, 1);
        }
        EXPECT_GT(seq, 0);
        m_last = m_log.WaitSeq(seq);
        return m_last.result;
    }

    // The log-in requests the simulator received.
    std::vector<platformsim::Received> LogIns()
    {
        std::vector<platformsim::Received> out;
        for (const platformsim::Received& r : m_sim.Requests())
            if (r.operation == kLoginOp)
                out.push_back(r);
        return out;
    }

    // Waits until the callback saw count messages of the type.
    bool WaitType(int typeId, size_t count)
    {
        return m_log.WaitUntil([&](const std::vector<Answer>& all) {
            size_t n = 0;
            for (const Answer& a : all)
                n += a.typeId == typeId ? 1 : 0;
            return n >= count;
        });
    }

    template <class Pred>
    static bool Eventually(Pred done, int ms = 30000)
    {
        return kva_test::WaitUntil(done, ms);
    }

    // The SDK's timers on a clock the case moves on (the entity owns it).
    bool m_bDrivenClock = false;
    wbl::DTimerMgr* m_clock = nullptr;
    IRWSDKModuleFactory* m_pFactory = &GetDefaultModuleFactory();
    platformsim::PlatformSim m_sim;
    std::unique_ptr<RWSDKEntityImpl> m_entity;
    IRWSDKGeneral* m_general = nullptr;
    CMSClientMdl* m_cms = nullptr;
    AnswerLog m_log;
    Answer m_last;
};

// A reply queue that holds the thread answering into it until opened: a
// request answered on the module's thread holds that thread.
class ThreadGate : public IRWSDKModule {
public:
    ThreadGate() : IRWSDKModule(1, 16) {}
    int GetModuleKind() const override { return RWSDK_MDL_EXTRA; }
    bool Accept(RWSDKCBMessage*) override { return true; }
    int PushMsg(wbl::DMessage* raw) override
    {
        auto* msg = dynamic_cast<RWSDKMessage*>(raw);
        std::unique_lock<std::mutex> l(m_mutex);
        m_bEntered = true;
        ++m_nAnswers;
        m_nLastResult = msg && msg->GetPayload() ? msg->GetPayload()->m_nResult : -1;
        m_cond.wait_for(l, std::chrono::seconds(120), [&] { return m_bOpen; });
        return 0;
    }
    bool Entered()
    {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_bEntered;
    }
    // The answers that came and the result of the last.
    int Answers()
    {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_nAnswers;
    }
    int LastResult()
    {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_nLastResult;
    }
    void Open()
    {
        std::lock_guard<std::mutex> g(m_mutex);
        m_bOpen = true;
        m_cond.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    bool m_bEntered = false;
    bool m_bOpen = false;
    int m_nAnswers = 0;
    int m_nLastResult = 0;
};

class CmsOnADrivenClock : public CmsEndToEnd {
protected:
    CmsOnADrivenClock() { m_bDrivenClock = true; }
};

}  // namespace cmstest
