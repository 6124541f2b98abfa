#include "Module/CmsSimFixture.h"

#include "Module/CMSClientMdl.h"
#include "Module/RWSDKModuleFactory.h"
#include "Src/IRWSDKFuncBase.h"
#include "Src/IRWSDKGeneral.h"
#include "cfl/CFLMessage.h"
#include "cfl/client/CFLCUGetServerList.h"
#include "cfl/client/CFLCULogin.h"

using namespace RWSdk;

namespace rwsdktest {

void PayloadLog::SetReader(int typeId, Reader reader)
{
    std::lock_guard<std::mutex> guard(m_readerMutex);
    m_readers[typeId] = std::move(reader);
}

void PayloadLog::Deliver(int funcMdl, RWSDKCBMessage* payload)
{
    Delivered d;
    d.funcMdl = funcMdl;
    d.typeId = payload->m_nTypeId;
    d.kind = payload->m_nKind;
    d.sequence = payload->m_nSequence;
    d.result = payload->m_nResult;
    Reader reader;
    {
        std::lock_guard<std::mutex> guard(m_readerMutex);
        auto it = m_readers.find(d.typeId);
        if (it != m_readers.end())
            reader = it->second;
    }
    if (reader)
        reader(payload, d.fields);
    Add(std::move(d));
}

Delivered PayloadLog::WaitSeq(int sequence)
{
    Delivered found;
    WaitUntil([&](const std::vector<Delivered>& items) {
        for (const Delivered& d : items)
            if (d.sequence == sequence) {
                found = d;
                return true;
            }
        return false;
    });
    return found;
}

Delivered PayloadLog::WaitType(int typeId, size_t nth)
{
    Delivered found;
    WaitUntil([&](const std::vector<Delivered>& items) {
        size_t n = 0;
        for (const Delivered& d : items)
            if (d.typeId == typeId && n++ == nth) {
                found = d;
                return true;
            }
        return false;
    });
    return found;
}

Delivered PayloadLog::WaitNotice(int typeId, size_t nth)
{
    Delivered found;
    WaitUntil([&](const std::vector<Delivered>& items) {
        size_t n = 0;
        for (const Delivered& d : items)
            if (d.typeId == typeId && d.kind == RWSDK_MSG_KIND_NOTIFY && n++ == nth) {
                found = d;
                return true;
            }
        return false;
    });
    return found;
}

size_t PayloadLog::CountOfType(int typeId)
{
    size_t n = 0;
    for (const Delivered& d : All())
        n += d.typeId == typeId ? 1 : 0;
    return n;
}

int CmsSimFixture::OnMsg(int, RWSDKCBMessage* payload, void* user)
{
    auto* listener = static_cast<Listener*>(user);
    if (payload)
        listener->log->Deliver(listener->funcMdl, payload);
    return 0;
}

void CmsSimFixture::SetUp()
{
    ASSERT_EQ(0, m_sim.Start());
    m_sim.SetDigest(DigestLogin());
    m_entity.reset(new RWSDKEntityImpl(1, &GetDefaultModuleFactory()));
    ASSERT_EQ(0, m_entity->Init());
    if (wbl::DNetEngine* engine = CmsEngine()) {
        auto* cms = dynamic_cast<CMSClientMdl*>(m_entity->GetModule(RWSDK_MDL_CMS));
        ASSERT_NE(nullptr, cms);
        cms->SetNetEngine(engine);
    }
    auto* general = Facade<IRWSDKGeneral>(RWSDK_FUNC_MDL_GENERAL);
    ASSERT_NE(nullptr, general);
    int pre = general->PreLogin("127.0.0.1", m_sim.Port(), "admin");
    ASSERT_GT(pre, 0);
    ASSERT_EQ(RWSDK_RET_CMS_STATUS_BASE + (DigestLogin() ? 443 : 424), m_log.WaitSeq(pre).result);
    int seq = DigestLogin() ? general->LoginWithEncryption("127.0.0.1", m_sim.Port(), "admin", "admin")
                            : general->Login("127.0.0.1", m_sim.Port(), "admin", "admin", 1);
    ASSERT_GT(seq, 0);
    ASSERT_EQ(0, m_log.WaitSeq(seq).result);
}

void CmsSimFixture::TearDown()
{
    for (auto& listener : m_listeners)
        if (auto* facade = dynamic_cast<IRWSDKFuncBase*>(m_entity->GetFuncMdl(listener->funcMdl)))
            facade->DelCallbackInfo(&CmsSimFixture::OnMsg, listener.get());
    m_entity.reset();
    m_sim.Stop();
    for (const std::string& failure : m_sim.Failures())
        ADD_FAILURE() << "simulator: " << failure;
}

void CmsSimFixture::Listen(int funcMdl)
{
    for (auto& listener : m_listeners)
        if (listener->funcMdl == funcMdl)
            return;
    auto* facade = dynamic_cast<IRWSDKFuncBase*>(m_entity->GetFuncMdl(funcMdl));
    ASSERT_NE(nullptr, facade) << "facade " << funcMdl;
    m_listeners.emplace_back(new Listener{&m_log, funcMdl});
    ASSERT_EQ(0, facade->AddCallbackInfo(&CmsSimFixture::OnMsg, m_listeners.back().get()));
}

platformsim::Received CmsSimFixture::Request(uint32_t operation, int count)
{
    if (!m_sim.WaitForCount(operation, count))
        return platformsim::Received();
    platformsim::Received last;
    for (const platformsim::Received& r : m_sim.Requests())
        if (r.operation == operation)
            last = r;
    return last;
}

bool CmsSimFixture::Push(CFLMessage* packet)
{
    packet->AddRef();
    const bool sent = m_sim.Push(packet) > 0;
    packet->Release();
    return sent;
}

uint32_t CmsSimFixture::UserId()
{
    // The log-in itself goes without one; the server lists after it carry it.
    return Request(CFLCUGetServerListRequest::kOperation).id;
}

}  // namespace rwsdktest
