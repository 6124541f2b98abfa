#include "Module/RWSDKModule.h"

#include <algorithm>
#include <new>
#include <vector>

#include "Module/HeapTuning.h"
#include "Src/RWSDKLog.h"
#include "Src/RWSDKTime.h"
#include "Src/msg/AlarmReportMsg.h"
#include "Src/msg/CleanupMsg.h"
#include "Src/msg/ExtraMDeviceMsg.h"
#include "Src/msg/GeneralJsonTransportMsg.h"
#include "cfl/CFLMessage.h"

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
// nest. A hold releases at kHoldLimit messages, so fixed arrays hold them,
// and a run goes to its queue where it lies. Trivially destructible, so that
// a use needs no call to the thread_local's initialiser.
struct HeldPushes {
    int depth;
    bool armed;  // DropHeldAtExit registered for this thread
    size_t count;
    size_t runCount;
    // A queue found running with room for a whole hold takes the rest of
    // this hold's pushes without being asked again.
    const RWSDKModule* admitted;
    wbl::DMessage* msgs[RWSDKModule::kHoldLimit];  // each with a reference of its own, handed on to the queue
    HeldRun runs[RWSDKModule::kHoldLimit];
};
thread_local HeldPushes t_held{};

// A thread that ends with pushes still held drops their references.
struct DropHeldAtExit {
    bool armed = false;
    ~DropHeldAtExit()
    {
        if (!armed)
            return;
        HeldPushes& held = t_held;
        for (size_t i = 0; i < held.count; ++i)
            if (held.msgs[i])
                held.msgs[i]->release();
        for (size_t i = 0; i < held.runCount; ++i)
            held.runs[i].target->release();
        held.count = 0;
        held.runCount = 0;
    }
};
thread_local DropHeldAtExit t_dropHeld;

__attribute__((noinline)) void ArmDropHeld(HeldPushes& held)
{
    held.armed = true;
    t_dropHeld.armed = true;  // its destructor runs at this thread's end
}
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
    if (!held.armed)
        ArmDropHeld(held);
    if (held.runCount == 0 || held.runs[held.runCount - 1].target != this) {
        addref();
        held.runs[held.runCount++] = HeldRun{this, held.count};
    }
    held.msgs[held.count++] = msg;
    msg->addref();
    m_nHeld.fetch_add(1);
    if (held.count >= kHoldLimit)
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
    // Taken out first: a queue or a release below may push again.
    const size_t count = held.count;
    const size_t runCount = held.runCount;
    wbl::DMessage* msgs[kHoldLimit];
    HeldRun runs[kHoldLimit];
    std::copy(held.msgs, held.msgs + count, msgs);
    std::copy(held.runs, held.runs + runCount, runs);
    held.count = 0;
    held.runCount = 0;
    // Each run of pushes into one queue goes in at once with one wake, so the
    // consumer does not drain and sleep between them. A queue stopped
    // meanwhile drops the messages, as it drops what it held.
    for (size_t i = 0; i < runCount; ++i) {
        RWSDKModule* target = runs[i].target;
        wbl::DMessage** first = msgs + runs[i].first;
        const size_t n = (i + 1 < runCount ? runs[i + 1].first : count) - runs[i].first;
        // The queue keeps the held reference of what it takes.
        target->AdoptMsgs(first, n);
        for (size_t k = 0; k < n; ++k)
            if (first[k])
                first[k]->release();
        target->m_nHeld.fetch_sub(static_cast<int>(n));
        target->release();
    }
}

int RWSDKModule::PushWaitingMsg(int key, RWSDKMessage* msg)
{
    wbl::DRefPtr<RWSDKMessage>& slot = m_waiting[key];
    if (slot.get() != msg)
        slot.reset(msg);
    return 0;
}

bool RWSDKModule::HasWaitingMsgs() const
{
    return !m_waiting.empty();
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

int RWSDKModule::TakeJsonBody(const CFLMessage& packet, int32_t decoded, const wbl::Json::Value& value,
                              const char* name, wbl::DRefPtr<RWSDKMessage>* notice)
{
    const bool answer = packet.GetDirection() == 2;
    wbl::DRefPtr<RWSDKMessage> waiting;
    if (answer && (PopWaitingMsg(static_cast<int>(packet.m_nSequence), waiting) != 0 || !waiting))
        waiting = nullptr;
    if (decoded < 0) {
        RWSDK_LOG(RWSDK_LOG_ERROR, "[WSDK] %s JSON body of sequence %u does not decode (%d)", name,
                  packet.m_nSequence, decoded);
        if (waiting)
            ReturnMsg(waiting.get(), RWSDK_RET_DECODE_PDU_FAILED);
        return decoded;
    }
    if (answer) {
        if (!waiting)
            return -1;
        if (auto* json = waiting->Payload<GeneralJsonTransportMsg>())
            json->m_answer = value;
        else if (auto* config = waiting->Payload<DevConfigInfoMsg>())
            config->m_answer = value;
        ReturnMsg(waiting.get(), 0);
        return 0;
    }
    wbl::DRefPtr<RWSDKMessage> msg(new (std::nothrow) RWSDKMessage(RWSDK_CMD_GENERAL_JSON_TRANSPORT));
    auto* push = msg ? msg->Payload<GeneralJsonTransportMsg>() : nullptr;
    if (!push)
        return -1;
    push->m_answer = value;
    *notice = msg;
    return 0;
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
    // A send failure is a result code of its own (above 0): answered at once
    // like the module's own refusals. Keeping it waiting, as for a sent
    // request, would leave its caller without an answer, since nothing was
    // sent that a server could answer.
    int result = DealWithSendJson(msg);
    if (result != 0) {
        ReturnMsg(msg, result);
        return;
    }
    if (!KeepsSentJsonRequests())
        return;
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
