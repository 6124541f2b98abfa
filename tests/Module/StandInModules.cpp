/*
 * Implements a substitute module that records the messages, state changes and audio handed to it,
 * so that tests can check them. PushMsg counts a message on the sender's thread and queues it;
 * DispatchMsg later records it, answers it if it is a request and wakes waiting tests. The wait
 * methods look at the record again until it holds what they want or time runs out. m_mutex guards
 * the records and m_cacheMutex the area tables a test fills in. StandInFactory builds these
 * modules and remembers them by kind, so a test can reach the one it needs.
 */
#include "Module/StandInModules.h"

#include <gtest/gtest.h>

#include <chrono>

#include "Module/RWSDKModuleFactory.h"
#include "Src/SdkTestEnv.h"
#include "wbl/str/DStr.h"

using namespace RWSdk;

namespace rwsdktest {

StandInModule::StandInModule(int kind) : IRWSDKModule(1, 65536), m_nKind(kind) {}

StandInModule::~StandInModule()
{
    // The thread has to end here, while the members DispatchMsg uses still exist; by the time the
    // base destructor runs they are gone.
    Stop();
}

int StandInModule::PushMsg(wbl::DMessage* msg)
{
    {
        std::lock_guard<std::mutex> lock(m_pushMutex);
        // Counted under the mutex so that WaitPushes cannot miss the change between its check and
        // its sleep. The count rises before the message is queued, so it says nothing about
        // arrival.
        ++m_pushes;
    }
    m_pushed.notify_all();
    return IRWSDKModule::PushMsg(msg);
}

bool StandInModule::WaitPushes(int count)
{
    std::unique_lock<std::mutex> lock(m_pushMutex);
    return m_pushed.wait_for(lock, std::chrono::seconds(30), [&] { return m_pushes.load() >= count; });
}

void StandInModule::DispatchMsg(wbl::DMessage* raw)
{
    auto* msg = dynamic_cast<RWSDKMessage*>(raw);
    RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr;
    if (!payload)
        return;
    Received r;
    if (m_keepMessages)
        r.msg.reset(msg);
    // The envelope is copied before the request is answered, as answering works on this same
    // message.
    r.typeId = payload->m_nTypeId;
    r.kind = payload->m_nKind;
    r.sequence = payload->m_nSequence;
    r.routeSize = msg->m_route.size();
    r.thread = CurrentThreadName();
    bool request = payload->m_nKind == RWSDK_MSG_KIND_REQUEST;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Recorded before the answer goes out, so a test that has the answer will also find the
        // request in All().
        m_received.push_back(std::move(r));
    }
    if (request && !m_onRequest.Call(msg))
        ReturnMsg(msg, m_answer);
    m_event.Set();
}

std::vector<Received> StandInModule::All()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

bool StandInModule::WaitCount(size_t count)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (All().size() < count) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        m_event.Wait(100);
    }
    return true;
}

Received StandInModule::WaitSeq(int sequence)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
        for (const Received& r : All())
            if (r.sequence == sequence)
                return r;
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "module kind " << m_nKind << " received no sequence " << sequence;
            // This result has no message in it, so Payload() must not be called on it.
            return Received();
        }
        m_event.Wait(100);
    }
}

void StandInModule::GetLocalIp(char* buffer, int size)
{
    if (buffer && size > 0)
        wbl::DStr::strcpy_x(buffer, static_cast<size_t>(size), "10.1.2.3");
}

void StandInModule::TakeServerAddrs(std::list<std::string>&) {}

int StandInModule::SetRealSessionState(int sessionId, int state)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stateChanges.push_back({"real", sessionId, state});
    return 0;
}

int StandInModule::SetTalkSessionState(int sessionId, int state)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stateChanges.push_back({"talk", sessionId, state});
    return 0;
}

int StandInModule::SendAudioData(const unsigned char* data, int length)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Talk and call audio share one list, which keeps their order; the bytes "abc" are stored here
    // as "talk:abc".
    m_audio.push_back("talk:" +
                      std::string(reinterpret_cast<const char*>(data), static_cast<size_t>(length)));
    return 0;
}

int StandInModule::SendCallAudio(const unsigned char* data, int length)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_audio.push_back("call:" +
                      std::string(reinterpret_cast<const char*>(data), static_cast<size_t>(length)));
    return 0;
}

std::vector<StandInModule::StateChange> StandInModule::StateChanges()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stateChanges;
}

std::vector<std::string> StandInModule::SentAudio()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_audio;
}

void StandInModule::GetFtpAccount(int kind, char* user, int userSize, char* password, int passwordSize)
{
    // Any other kind leaves both buffers untouched.
    if (kind != 1)
        return;
    if (user && userSize > 0)
        wbl::DStr::strcpy_x(user, static_cast<size_t>(userSize), "picture-user");
    if (password && passwordSize > 0)
        wbl::DStr::strcpy_x(password, static_cast<size_t>(passwordSize), "picture-secret");
}

void StandInModule::CopyAreas(ExtraMAreaMap& out)
{
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    out = m_areas;
}

void StandInModule::CopyRelations(ExtraMRelationMap& out)
{
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    out = m_relations;
}

bool StandInModule::HasAreaRight(int right)
{
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    auto it = m_rights.find(right);
    // A right counts as held with the value 1; a missing entry or another value gives false.
    return it != m_rights.end() && it->second == 1;
}

int StandInModule::GetArea(const char* areaId, ExtraMRecord& out)
{
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    auto it = m_areas.find(areaId);
    if (it == m_areas.end())
        return -1;
    out = it->second;
    return 0;
}

int StandInModule::GetAreaCountByType(int areaType)
{
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    int n = 0;
    for (const auto& a : m_areas)
        n += a.second.nAreaType == areaType;
    return n;
}

int StandInModule::GetDevAreaCount(const char* deviceId)
{
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    return static_cast<int>(m_relations[deviceId].size());
}

bool StandInModule::IsAreaNameExist(const char* areaName)
{
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    for (const auto& a : m_areas)
        if (std::string(a.second.szAreaName) == areaName)
            return true;
    return false;
}

IRWSDKModule* StandInFactory::CreateModule(int kind, IRWSDKHost* host)
{
    if (kind == RWSDK_MDL_CALLBACK)
        return GetDefaultModuleFactory().CreateModule(kind, host);
    auto* module = new StandInModule(kind);
    // The factory keeps a plain pointer and does not delete it; a second module of the same kind
    // replaces the first. The callback module is not entered, so Get returns null for it.
    m_made[kind] = module;
    return module;
}

StandInModule* StandInFactory::Get(int kind) const
{
    auto it = m_made.find(kind);
    return it == m_made.end() ? nullptr : it->second;
}

}  // namespace rwsdktest
