/*
 * Runs vehicle-picture monitoring on a message queue. The SDK's callbacks copy what they are given
 * into messages, and DispatchMsg later handles these one at a time: connect records fill
 * m_connects, payloads go through the parser of their sequence to the delivery thread, and results
 * go to the listeners. Init must succeed in finding the bay module before monitors can be started,
 * and UnInit unregisters the callbacks before it stops the queue. CANPRMonitorOperation forwards
 * calls to this worker, and CANPRMonitorInstance creates that component on first use.
 */
#include "client/components/CANPRMonitor.h"

#include <cstring>
#include <vector>

#include "Src/IRWSDKBay.h"
#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKDefine.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/BayMsg.h"
#include "Src/msg/BayNotifyMsg.h"
#include "Src/msg/GeneralRightMsg.h"
#include "client/components/CopyField.h"

using namespace RWSdk;

namespace GXM {

namespace {

// Tells the queue which channel a sequence belongs to; OnMonitorResult reports only sequences
// recorded this way.
class ConnectMsg : public wbl::DMessage {
public:
    ConnectMsg(int sequence, const std::string& channelId)
        : wbl::DMessage(CANPRMonitor::MSG_CONNECT), m_nSequence(sequence), m_strChannelId(channelId)
    {
    }
    int m_nSequence;
    std::string m_strChannelId;
};

// One payload copied out of the SDK's callback. m_nLength is the length as reported, while m_data
// also holds a closing zero byte when there is data.
class PayloadMsg : public wbl::DMessage {
public:
    PayloadMsg() : wbl::DMessage(CANPRMonitor::MSG_PAYLOAD) {}
    int m_nSequence = 0;
    std::string m_strNodeId;
    std::vector<uint8_t> m_data;
    int m_nLength = 0;
    int m_nType = 0;
};

// Carries a copied SDK result under the result's own type id and keeps the copy referenced until
// the queue has handled it.
class ResultMsg : public wbl::DMessage {
public:
    explicit ResultMsg(RWSDKCBMessage* copy) : wbl::DMessage(copy->m_nTypeId), m_copy(copy) {}
    wbl::DRefPtr<RWSDKCBMessage> m_copy;
};

// Gives null when the message is not really a T, whatever its type id says; ResultCallback then
// falls back to a plain base copy.
template <class T>
RWSDKCBMessage* CopyAs(RWSDKCBMessage* p)
{
    T* typed = dynamic_cast<T*>(p);
    return typed ? new T(*typed) : nullptr;
}

}  // namespace

CANPRMonitor::CANPRMonitor() : wbl::DMessageQueue(1, 1024) {}

// UnInit runs here, before the members and the queue base are destroyed, so that no message is
// dispatched into a half-destroyed object.
CANPRMonitor::~CANPRMonitor()
{
    UnInit();
}

int CANPRMonitor::Init(IRWSDKEntity* entity)
{
    IRWSDKBay* bay = entity ? dynamic_cast<IRWSDKBay*>(entity->GetFuncMdl(RWSDK_FUNC_MDL_BAY)) : nullptr;
    if (!bay)
        return -1;
    // The queue runs before anything is asked, so that no answer finds it stopped.
    DMessageQueue::Stop();
    Start();
    // Both callbacks are registered with this as user pointer, and UnInit must remove the same
    // pair again.
    bay->AddCallbackInfo(&CANPRMonitor::ResultCallback, this);
    m_pBay = bay;
    {
        std::lock_guard<std::mutex> guard(m_deliveryLock);
        // AddListener may have made the delivery thread before Init; it is kept, together with its
        // listeners.
        if (!m_pDelivery)
            m_pDelivery.reset(new CPicPoolThread);
    }
    auto* general = dynamic_cast<IRWSDKGeneral*>(entity->GetFuncMdl(RWSDK_FUNC_MDL_GENERAL));
    // At -2 the bay side is already running, so pictures can be monitored; only the address query
    // below is left out.
    if (!general)
        return -2;
    general->AddCallbackInfo(&CANPRMonitor::ResultCallback, this);
    m_pGeneral = general;
    // Type 0 is the one OnResult accepts when the answer comes back.
    general->GetConfigInfo(0);
    return 0;
}

int CANPRMonitor::UnInit()
{
    // exchange takes the pointer and clears it in one step, so a second UnInit does not unregister
    // twice, and StartPicMonitor and StopPicMonitor return -1 from here on.
    if (IRWSDKBay* bay = m_pBay.exchange(nullptr))
        bay->DelCallbackInfo(&CANPRMonitor::ResultCallback, this);
    if (IRWSDKGeneral* general = m_pGeneral.exchange(nullptr))
        general->DelCallbackInfo(&CANPRMonitor::ResultCallback, this);
    DMessageQueue::Stop();
    wbl::DRefPtr<CPicPoolThread> delivery;
    {
        std::lock_guard<std::mutex> guard(m_deliveryLock);
        // The delivery thread is moved to a local and stopped with the lock free, so that callers
        // of AddListener and DelListener are not held up while it stops.
        delivery = m_pDelivery;
        m_pDelivery.reset();
    }
    if (delivery)
        delivery->Stop();
    // m_connects has no lock; it is cleared only after the queue has stopped, because DispatchMsg
    // also uses it.
    m_connects.clear();
    {
        std::lock_guard<std::recursive_mutex> guard(m_listenerLock);
        m_listeners.clear();
    }
    std::lock_guard<std::mutex> guard(m_parserLock);
    m_parsers.clear();
    return 0;
}

// Returns the SDK's sequence, which from then on names the monitor in payloads, results and
// StopPicMonitor. Negative values are errors, either from here or passed on from the SDK.
int CANPRMonitor::StartPicMonitor(const char* channelId, const char* name)
{
    IRWSDKBay* bay = m_pBay;
    if (!bay)
        return -1;
    if (!channelId || !*channelId)
        return -2;
    int sequence;
    {
        // Held until the connect record is queued, so that the answer queues after it.
        std::lock_guard<std::mutex> guard(m_connectLock);
        sequence = bay->StartPicMonitor(channelId, &CANPRMonitor::DataCallback, this, 1);
        if (sequence < 0)
            return sequence;
        wbl::DRefPtr<ConnectMsg> connect(new ConnectMsg(sequence, channelId));
        PushMsg(connect.get());
    }
    {
        std::lock_guard<std::mutex> guard(m_pauseLock);
        // Starting a monitor ends a pause for all of them, since the flag is shared.
        m_bRefreshPaused = false;
    }
    std::lock_guard<std::mutex> pool(m_poolLock);
    std::lock_guard<std::mutex> guard(m_parserLock);
    // A parser that already exists for the sequence is kept with its first display name. Payloads
    // handled before the parser is in the map are dropped by DispatchMsg.
    if (!m_parsers.count(sequence)) {
        if (!name)
            return -3;
        m_parsers[sequence].reset(new CANPRRtpParser(sequence, &m_pool, name));
    }
    return sequence;
}

// Only sends the request. The parser stays until the stop answer reaches OnMonitorResult, so
// payloads queued before that are still parsed.
int CANPRMonitor::StopPicMonitor(int sequence)
{
    IRWSDKBay* bay = m_pBay;
    if (!bay)
        return -1;
    if (sequence < 0)
        return -2;
    return bay->StopPicMonitor(sequence);
}

int CANPRMonitor::AddListener(IANPRMonitorListener* listener, int filter)
{
    if (!listener)
        return 0;
    {
        std::lock_guard<std::recursive_mutex> guard(m_listenerLock);
        // insert leaves the filter of an already listed listener unchanged. The filter decides
        // here about state notices only: ForListeners calls those with -1.
        m_listeners.insert(std::make_pair(listener, filter));
    }
    std::lock_guard<std::mutex> guard(m_deliveryLock);
    if (!m_pDelivery)
        m_pDelivery.reset(new CPicPoolThread);
    m_pDelivery->AddListener(listener, filter);
    return 0;
}

int CANPRMonitor::DelListener(IANPRMonitorListener* listener)
{
    if (!listener)
        return -1;
    {
        // ForListeners holds this lock during its calls, so a call from another thread waits for
        // the running round, and the listener gets no further state notices afterwards.
        std::lock_guard<std::recursive_mutex> guard(m_listenerLock);
        m_listeners.erase(listener);
    }
    std::lock_guard<std::mutex> guard(m_deliveryLock);
    if (m_pDelivery)
        m_pDelivery->DelListener(listener);
    return 0;
}

int CANPRMonitor::SetRefreshPaused(bool paused)
{
    std::lock_guard<std::mutex> guard(m_pauseLock);
    m_bRefreshPaused = paused;
    return 0;
}

// Either pointer may be null. The address buffer must hold 100 bytes, the size of m_szEmapAddress.
// Until the configuration answer is handled the caller gets the zeroed initial values.
int CANPRMonitor::GetEmapAddress(char* address, int* port)
{
    if (address)
        CopyField(address, sizeof(m_szEmapAddress), m_szEmapAddress);
    if (port)
        *port = m_nEmapPort;
    return 0;
}

bool CANPRMonitor::HasParser(int sequence)
{
    std::lock_guard<std::mutex> guard(m_parserLock);
    return m_parsers.count(sequence) != 0;
}

// Called by the SDK with a message it owns, so the message is copied before it is queued. Types
// without a case, and messages of an unexpected class, are reduced to the four base fields.
int CANPRMonitor::ResultCallback(int, RWSDKCBMessage* msg, void* user)
{
    if (!msg || !user)
        return -1;
    RWSDKCBMessage* copy = nullptr;
    switch (msg->m_nTypeId) {
        case RWSDK_CMD_GET_CONFIG_INFO:
            copy = CopyAs<GetConfigInfoMsg>(msg);
            break;
        case RWSDK_CMD_START_PIC_MONITOR_EX:
            copy = CopyAs<StartPicMonitorExMsg>(msg);
            break;
        case RWSDK_CMD_STOP_PIC_MONITOR_EX:
            copy = CopyAs<StopPicMonitorExMsg>(msg);
            break;
        case RWSDK_CMD_PIC_RTP_CLOSE:
            copy = CopyAs<PicRtpCloseMsg>(msg);
            break;
        default:
            break;
    }
    if (!copy)
        copy = new RWSDKCBMessage(msg->m_nTypeId, msg->m_nKind, msg->m_nSequence, msg->m_nResult);
    wbl::DRefPtr<ResultMsg> result(new ResultMsg(copy));
    auto* self = static_cast<CANPRMonitor*>(user);
    // Waits while StartPicMonitor is between its request and its connect record; otherwise the
    // answer could be handled first and be ignored as unknown.
    std::lock_guard<std::mutex> guard(self->m_connectLock);
    self->PushMsg(result.get());
    return 0;
}

int CANPRMonitor::DataCallback(int sequence, const char* nodeId, const unsigned char* data, int length,
                               void* user, int type)
{
    if (!user)
        return -1;
    wbl::DRefPtr<PayloadMsg> msg(new PayloadMsg);
    msg->m_nSequence = sequence;
    msg->m_strNodeId = nodeId ? nodeId : "";
    // The bytes are copied because the message is handled later. With 3 bytes m_data holds 4 and
    // m_nLength stays 3. Null data with a positive length leaves m_data empty, which DispatchMsg
    // recognises and drops.
    if (data && length > 0) {
        msg->m_data.assign(data, data + length);
        msg->m_data.push_back(0);
    }
    msg->m_nLength = length;
    msg->m_nType = type;
    return static_cast<CANPRMonitor*>(user)->PushMsg(msg.get());
}

// Runs f for each listener whose filter is -1, with the listener lock held throughout.
template <class F>
void CANPRMonitor::ForListeners(F f)
{
    std::lock_guard<std::recursive_mutex> guard(m_listenerLock);
    for (const auto& l : m_listeners) {
        if (l.second == -1)
            f(l.first);
    }
}

void CANPRMonitor::DispatchMsg(wbl::DMessage* raw)
{
    if (auto* connect = dynamic_cast<ConnectMsg*>(raw)) {
        m_connects[connect->m_nSequence] = connect->m_strChannelId;
        return;
    }
    if (auto* payload = dynamic_cast<PayloadMsg*>(raw)) {
        {
            // While paused, payloads are thrown away here and not kept for later.
            std::lock_guard<std::mutex> guard(m_pauseLock);
            if (m_bRefreshPaused)
                return;
        }
        CCarPicInfo* record = nullptr;
        {
            std::lock_guard<std::mutex> guard(m_parserLock);
            auto it = m_parsers.find(payload->m_nSequence);
            if (it == m_parsers.end() || (payload->m_data.empty() && payload->m_nLength > 0))
                return;
            // PutRtpPacket refuses a null pointer, so a payload of zero length, such as an end
            // mark without bytes, gets this address instead.
            static const uint8_t kNone = 0;
            const uint8_t* bytes = payload->m_data.empty() ? &kNone : payload->m_data.data();
            // A result of 0 means that this payload completed a record. It is taken out under the
            // same lock, before the next header could replace it in the parser.
            if (it->second->PutRtpPacket(payload->m_nLength, payload->m_strNodeId.c_str(),
                                         payload->m_nSequence, bytes, payload->m_nType) == 0)
                record = it->second->TakeRecord();
        }
        if (!record)
            return;
        // The parser lock is free again by now, so the two locks are not nested here.
        std::lock_guard<std::mutex> guard(m_deliveryLock);
        if (m_pDelivery)
            m_pDelivery->Deliver(payload->m_nSequence, payload->m_strNodeId, record);
        else
            record->Release();
        return;
    }
    if (auto* result = dynamic_cast<ResultMsg*>(raw))
        OnResult(*result->m_copy);
}

void CANPRMonitor::OnResult(RWSDKCBMessage& msg)
{
    switch (msg.m_nTypeId) {
        case RWSDK_CMD_GET_CONFIG_INFO: {
            auto* config = dynamic_cast<GetConfigInfoMsg*>(&msg);
            // The cast fails for a message that ResultCallback could copy only as its base class.
            if (!config || config->m_nConfigType != 0)
                return;
            ForListeners(
                [&](IANPRMonitorListener* l) { l->OnGetEmapIpAddress(config->m_szAddr, config->m_nPort); });
            CopyField(m_szEmapAddress, config->m_szAddr);
            m_nEmapPort = config->m_nPort;
            break;
        }
        case RWSDK_CMD_PCS_LOGIN:
            ForListeners([&](IANPRMonitorListener* l) { l->OnPCSLogin(msg.m_nResult); });
            break;
        case RWSDK_CMD_PCS_CLOSE:
            // The server connection is gone, so the recorded monitors are forgotten and later
            // results for them are not reported.
            m_connects.clear();
            ForListeners([&](IANPRMonitorListener* l) { l->OnPCSClose(msg.m_nResult); });
            break;
        case RWSDK_CMD_START_PIC_MONITOR_EX: {
            auto* m = dynamic_cast<StartPicMonitorMsg*>(&msg);
            // The session id names the monitor when it is present and not zero; otherwise the
            // sequence of the message does.
            OnMonitorResult(msg.m_nTypeId, m && m->m_nSessionId ? m->m_nSessionId : msg.m_nSequence,
                            msg.m_nResult);
            break;
        }
        case RWSDK_CMD_STOP_PIC_MONITOR_EX: {
            auto* m = dynamic_cast<StopPicMonitorMsg*>(&msg);
            OnMonitorResult(msg.m_nTypeId, m ? m->m_nSessionId : 0, msg.m_nResult);
            break;
        }
        case RWSDK_CMD_PIC_RTP_CLOSE: {
            auto* m = dynamic_cast<PicRtpCloseMsg*>(&msg);
            OnMonitorResult(msg.m_nTypeId, m ? m->m_nSessionId : 0, msg.m_nResult);
            break;
        }
        default:
            break;
    }
}

// Reports start, stop and RTP-close results alike. A stop answer removes the parser whatever its
// result, and even if the sequence is not recorded.
void CANPRMonitor::OnMonitorResult(int type, int sequence, int result)
{
    if (type == RWSDK_CMD_STOP_PIC_MONITOR_EX) {
        std::lock_guard<std::mutex> guard(m_parserLock);
        m_parsers.erase(sequence);
    }
    auto it = m_connects.find(sequence);
    if (it == m_connects.end())
        return;
    // A failed monitor is forgotten before the listeners are told, so this is the last notice for
    // its sequence until a new connect record arrives.
    if (result != 0)
        m_connects.erase(it);
    ForListeners([&](IANPRMonitorListener* l) {
        if (type == RWSDK_CMD_START_PIC_MONITOR_EX)
            l->OnGetANPRMonitorResult(result, sequence, -1);
        else if (type == RWSDK_CMD_STOP_PIC_MONITOR_EX)
            l->OnCloseANPRMonitorResult(result, sequence, -1);
        else
            l->OnANPRMonitorRtpState(result, sequence, -1);
    });
}

CANPRMonitorOperation::CANPRMonitorOperation() : m_pWorker(new CANPRMonitor) {}

// Shuts the worker down explicitly, so it stops even if someone else still holds a reference to
// it.
CANPRMonitorOperation::~CANPRMonitorOperation()
{
    if (m_pWorker)
        m_pWorker->UnInit();
}

int CANPRMonitorOperation::Init(IRWSDKEntity* entity)
{
    return m_pWorker ? m_pWorker->Init(entity) : -1;
}

int CANPRMonitorOperation::StartPicMonitor(const char* channelId, const char* name)
{
    return m_pWorker ? m_pWorker->StartPicMonitor(channelId, name) : -1;
}

int CANPRMonitorOperation::StopPicMonitor(int sequence)
{
    return m_pWorker ? m_pWorker->StopPicMonitor(sequence) : -1;
}

int CANPRMonitorOperation::UnInit()
{
    return m_pWorker ? m_pWorker->UnInit() : -1;
}

int CANPRMonitorOperation::AddListener(IANPRMonitorListener* listener, int filter)
{
    return m_pWorker ? m_pWorker->AddListener(listener, filter) : -1;
}

// The filter is ignored: the listener is removed whatever it was registered with.
int CANPRMonitorOperation::DelListener(IANPRMonitorListener* listener, int)
{
    return m_pWorker ? m_pWorker->DelListener(listener) : -1;
}

int CANPRMonitorOperation::SetRefreshPaused(bool paused)
{
    return m_pWorker ? m_pWorker->SetRefreshPaused(paused) : -1;
}

int CANPRMonitorOperation::GetEmapAddress(char* address, int* port)
{
    return m_pWorker ? m_pWorker->GetEmapAddress(address, port) : -1;
}

CANPRMonitorInstance::CANPRMonitorInstance() = default;

CANPRMonitorInstance::~CANPRMonitorInstance() = default;

// The lock keeps two first callers from creating two components. The instance owns the result, so
// callers must not delete it.
IANPRMonitorComponent* CANPRMonitorInstance::CreateANPRMonitorInstance()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    if (!m_pComponent)
        m_pComponent.reset(new CANPRMonitorOperation);
    return m_pComponent.get();
}

}  // namespace GXM
