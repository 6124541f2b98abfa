#include "Module/RWSDKModule.h"

#include <vector>

#include "Module/HeapTuning.h"
#include "Src/RWSDKLog.h"
#include "Src/RWSDKTime.h"
#include "Src/msg/AlarmReportMsg.h"
#include "Src/msg/CleanupMsg.h"
#include "Src/msg/GeneralJsonTransportMsg.h"

namespace RWSdk {

namespace {
const int kQueueThreads = 1;
const int kQueueCapacity = 65536;

// A run of pushes into one queue: it holds a reference to the queue for the
// whole run, so a burst costs one, not one per message.
struct HeldRun {
    RWSDKModule* target;
    size_t first;  // its first message in HeldPushes::msgs
};
// The pushes this thread holds back, in push order, and how deep its holds
// nest. The messages lie in one array, so that a run goes to its queue
// where it lies.
struct HeldPushes {
    int depth = 0;
    std::vector<wbl::DMessage*> msgs;  // each with a reference of its own, handed on to the queue
    std::vector<HeldRun> runs;
    // A queue found running with room for a whole hold takes the rest of
    // this hold's pushes without being asked again.
    const RWSDKModule* admitted = nullptr;
    // A thread that ends with pushes still held drops their references.
    ~HeldPushes()
    {
        for (wbl::DMessage* msg : msgs)
            if (msg)
                msg->release();
        for (HeldRun& run : runs)
            run.target->release();
    }
};
thread_local HeldPushes t_held;
}  // namespace

RWSDKModule::RWSDKModule(int kind, IRWSDKHost* host)
    : IRWSDKModule(kQueueThreads, kQueueCapacity), m_nKind(kind), m_pHost(host)
{
    HeapTuning::KeepFreedHeap();
    // Alarm floods may not fill a busy module's queue.
    AddRule<ADSReportAlarmMsg>(RULE_QUEUE_LENGTH, kAlarmQueueLimit);
    AddRule<ADSPeccancyAlarmMsg>(RULE_QUEUE_LENGTH, kAlarmQueueLimit);
}

RWSDKModule::~RWSDKModule()
{
    Stop();
}

int RWSDKModule::PushMsg(wbl::DMessage* msg)
{
    // One look-up of the thread's record: each names its initialisation check.
    HeldPushes& held = t_held;
    if (held.depth == 0 || !msg || IsWorkerThread())
        return IRWSDKModule::PushMsg(msg);
    // A held push must fail as the real one would, so a stopped or full
    // queue still answers at once. A queue stopped after it was admitted
    // drops what it took, as it drops what it held.
    if (held.admitted != this) {
        if (!IsRunning())
            return IRWSDKModule::PushMsg(msg);
        const int queued = QueueSize();
        if (queued >= kQueueCapacity)
            return IRWSDKModule::PushMsg(msg);
        if (queued + static_cast<int>(kHoldLimit) <= kQueueCapacity)
            held.admitted = this;
    }
    if (held.runs.empty() || held.runs.back().target != this) {
        addref();
        held.runs.push_back(HeldRun{this, held.msgs.size()});
    }
    held.msgs.push_back(msg);
    msg->addref();
    m_nHeld.fetch_add(1);
    if (held.msgs.size() >= kHoldLimit)
        ReleaseHeld();
    return 0;
}

int RWSDKModule::QueueSize() const
{
    return IRWSDKModule::QueueSize() + m_nHeld.load();
}

RWSDKModule::HoldPushes::HoldPushes()
{
    ++t_held.depth;
}

RWSDKModule::HoldPushes::~HoldPushes()
{
    if (--t_held.depth == 0)
        ReleaseHeld();
}

void RWSDKModule::ReleaseHeld()
{
    HeldPushes& held = t_held;
    held.admitted = nullptr;
    std::vector<wbl::DMessage*> msgs;
    std::vector<HeldRun> runs;
    msgs.swap(held.msgs);
    runs.swap(held.runs);
    // Each run of pushes into one queue goes in at once with one wake, so the
    // consumer does not drain and sleep between them. A queue stopped
    // meanwhile drops the messages, as it drops what it held.
    for (size_t i = 0; i < runs.size(); ++i) {
        RWSDKModule* target = runs[i].target;
        wbl::DMessage** first = msgs.data() + runs[i].first;
        const size_t count = (i + 1 < runs.size() ? runs[i + 1].first : msgs.size()) - runs[i].first;
        // The queue keeps the held reference of what it takes.
        target->AdoptMsgs(first, count);
        for (size_t k = 0; k < count; ++k)
            if (first[k])
                first[k]->release();
        target->m_nHeld.fetch_sub(static_cast<int>(count));
        target->release();
    }
    msgs.clear();
    runs.clear();
    // Keeps the capacity for the next burst.
    if (held.msgs.empty() && held.runs.empty()) {
        held.msgs.swap(msgs);
        held.runs.swap(runs);
    }
}

int RWSDKModule::PushWaitingMsg(int key, RWSDKMessage* msg)
{
    wbl::DRefPtr<RWSDKMessage>& slot = m_waiting[key];
    if (slot.get() != msg)
        slot.reset(msg);
    return 0;
}

int RWSDKModule::PopWaitingMsg(int key, wbl::DRefPtr<RWSDKMessage>& out)
{
    auto it = m_waiting.find(key);
    if (it == m_waiting.end())
        return -1;
    out = std::move(it->second);
    m_waiting.erase(it);
    return 0;
}

RWSDKMessage* RWSDKModule::PeekWaitingMsg(int key) const
{
    auto it = m_waiting.find(key);
    return it == m_waiting.end() ? nullptr : it->second.get();
}

bool RWSDKModule::DispatchAtOnce(wbl::DMessage* msg)
{
    // Held pushes, this thread's or others', went first and must stay first.
    if (!msg || t_held.depth > 0 || m_nHeld.load() > 0)
        return false;
    // What the handler pushes to other queues goes once this thread has left
    // the module's place, so a consumer that answers at once finds it free.
    HoldPushes hold;
    return DispatchNow(msg) == 0;
}

void RWSDKModule::DispatchMsg(wbl::DMessage* raw)
{
    RWSDKMessage* msg = wbl::ExactOrDynamicCast<RWSDKMessage>(raw);
    RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr;
    if (!payload)
        return;
    switch (payload->m_nKind) {
        case RWSDK_MSG_KIND_REQUEST: {
            if (payload->m_nTypeId == RWSDK_CMD_GENERAL_JSON_TRANSPORT) {
                DispatchJsonRequest(msg);
                break;
            }
            int result = DealWithOneRequest(msg);
            if (result != 0)
                ReturnMsg(msg, result);
            break;
        }
        case RWSDK_MSG_KIND_RESPONSE:
            DealWithOneResponse(msg);
            break;
        case RWSDK_MSG_KIND_NOTIFY:
            if (payload->m_nTypeId == RWSDK_CMD_CLEANUP) {
                if (CleanupMsg* tick = dynamic_cast<CleanupMsg*>(payload))
                    ExpireWaitingMsgs(tick->m_nSpan);
            } else {
                DealWithOneMsg(msg);
            }
            break;
        default:
            break;
    }
}

void RWSDKModule::DispatchJsonRequest(RWSDKMessage* msg)
{
    int result = DealWithSendJson(msg);
    if (result < 0) {
        ReturnMsg(msg, result);
        return;
    }
    auto* json = msg->Payload<GeneralJsonTransportMsg>();
    if (!json || json->m_nTransportType != RWSDK_JSON_REQUEST)
        return;
    const wbl::Json::Value& id = json->m_request["id"];
    if (id.isIntegral() && id.asInt64() > 0)
        PushWaitingMsg(static_cast<int>(id.asInt64()), msg);
}

int RWSDKModule::DealWithOneRequest(RWSDKMessage*)
{
    return 0;
}

int RWSDKModule::DealWithOneResponse(RWSDKMessage*)
{
    return 0;
}

int RWSDKModule::DealWithOneMsg(RWSDKMessage*)
{
    return 0;
}

int RWSDKModule::DealWithSendJson(RWSDKMessage*)
{
    return -1;
}

void RWSDKModule::FailWaitingMsgs(int result)
{
    std::map<int, wbl::DRefPtr<RWSDKMessage>> waiting;
    waiting.swap(m_waiting);
    for (auto& entry : waiting)
        if (entry.second)
            ReturnMsg(entry.second.get(), result);
}

void RWSDKModule::ExpireWaitingMsgs(int64_t spanMs)
{
    const int64_t now = RWSDKTime::GetCurrentTime();
    std::vector<wbl::DRefPtr<RWSDKMessage>> expired;
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        wbl::DRefPtr<RWSDKMessage>& msg = it->second;
        if (msg && now <= msg->GetCreateTime() + spanMs) {
            ++it;
            continue;
        }
        if (msg)
            expired.push_back(std::move(msg));
        it = m_waiting.erase(it);  // an empty slot goes too
    }
    for (auto& msg : expired) {
        RWSDKCBMessage* payload = msg->GetPayload();
        RWSDK_LOG(RWSDK_LOG_INFO, "request type[%d] seq[%d] expired after %lld ms",
                  payload ? payload->m_nTypeId : -1, payload ? payload->m_nSequence : -1,
                  static_cast<long long>(spanMs));
        ReturnMsg(msg.get(), RWSDK_RET_SENDDATA_FAILED);
    }
}

}  // namespace RWSdk
