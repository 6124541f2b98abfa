#pragma once

#include <json/json.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

#include "Src/IRWSDKModule.h"
#include "Src/RWSDKMessage.h"
#include "Src/msg/GeneralJsonTransportMsg.h"

namespace rwsdktest {

// A reply queue for requests posted to a module directly: it keeps each
// answered sequence number's result, how often it was answered and, for a
// JSON request, the compact answer.
class ResultQueue : public RWSdk::IRWSDKModule {
public:
    ResultQueue() : IRWSDKModule(1, 64) { Start(); }
    ~ResultQueue() override { Stop(); }
    int GetModuleKind() const override { return RWSdk::RWSDK_MDL_EXTRA; }
    bool Accept(RWSdk::RWSDKCBMessage*) override { return true; }
    // The result under seq, or -999 after 60 s.
    int Wait(int seq)
    {
        std::unique_lock<std::mutex> l(m_mutex);
        m_cond.wait_for(l, std::chrono::seconds(60), [&] { return m_results.count(seq) > 0; });
        return m_results.count(seq) ? m_results[seq] : -999;
    }
    size_t Count(int seq)
    {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_counts[seq];
    }
    std::string AnswerOf(int seq)
    {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_answers[seq];
    }

protected:
    void DispatchMsg(wbl::DMessage* raw) override
    {
        auto* msg = dynamic_cast<RWSdk::RWSDKMessage*>(raw);
        if (!msg || !msg->GetPayload())
            return;
        std::lock_guard<std::mutex> g(m_mutex);
        int seq = msg->GetPayload()->m_nSequence;
        m_results[seq] = msg->GetPayload()->m_nResult;
        ++m_counts[seq];
        if (auto* json = msg->Payload<RWSdk::GeneralJsonTransportMsg>()) {
            wbl::Json::StreamWriterBuilder compact;
            compact["indentation"] = "";
            m_answers[json->m_nSequence] = wbl::Json::writeString(compact, json->m_answer);
        }
        m_cond.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::map<int, int> m_results;
    std::map<int, size_t> m_counts;
    std::map<int, std::string> m_answers;
};

}  // namespace rwsdktest
