#include "SdkTestEnv.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include "DGP/DGroupParser.h"
#include "Src/msg/SessionNotfiyMsg.h"
#include "wbl/log/DPrintLog.h"

using namespace RWSdk;

namespace rwsdktest {

std::string CurrentThreadName()
{
    char name[32] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    return name;
}

void AddOrganisation(DGP::DGroupParser* org)
{
    org->AddDepartment("G1");
    org->AddDevice("DEV1", 1);
    org->AddDevice("DEV2", 2);
    DGP::EncChannelInfo enc;
    enc.m_nRight = 1;
    org->AddChannel("DEV1$1$0$1", "DEV1", enc);
    org->AddChannel("DEV2$1$0$1", "DEV2", enc);
    DGP::EncChannelInfo noRight;
    noRight.m_nRight = 2;
    org->AddChannel("DEV1$1$0$2", "DEV1", noRight);
}

int AnswerLog::OnMsg(int reserved, RWSDKCBMessage* payload, void* user)
{
    auto* log = static_cast<AnswerLog*>(user);
    Answer a;
    a.typeId = payload->m_nTypeId;
    a.kind = payload->m_nKind;
    a.sequence = payload->m_nSequence;
    a.result = payload->m_nResult + reserved;  // reserved is always 0
    a.thread = CurrentThreadName();
    if (auto* login = dynamic_cast<LoginMsg*>(payload))
        a.login = *login;
    if (auto* open = dynamic_cast<OpenVideoExMsg*>(payload))
        a.open = *open;
    if (auto* fwd = dynamic_cast<OpenVideoExMsgEx*>(payload)) {
        a.intValue = fwd->m_nSessionId;
        a.text = fwd->m_strUrl;
    }
    if (auto* notice = dynamic_cast<SessionNotfiyMsg*>(payload))
        a.intValue = notice->m_nSessionKind;
    if (auto* auth = dynamic_cast<AskForUserAuthorityMsg*>(payload))
        a.intValue = auth->m_nVideoLimit;
    if (auto* info = dynamic_cast<GetServerInfoMsg*>(payload)) {
        a.intValue = info->m_nServerPort;
        a.text = info->m_szServerIp;
    }
    if (auto* url = dynamic_cast<GetStreamUrlMsg*>(payload))
        a.text = url->m_szUrl;
    if (auto* ext = dynamic_cast<GetExternalStreamUrlMsg*>(payload))
        a.text = ext->m_szUrl;
    if (auto* spm = dynamic_cast<GetServerSPMConfigMsg*>(payload))
        a.text = spm->m_strConfig;
    log->Add(std::move(a));
    return 0;
}

Answer AnswerLog::WaitSeq(int sequence, int typeId)
{
    Answer found;
    bool ok = WaitUntil([&](const std::vector<Answer>& answers) {
        for (const auto& a : answers)
            if (a.sequence == sequence && (typeId == 0 || a.typeId == typeId)) {
                found = a;
                return true;
            }
        return false;
    });
    EXPECT_TRUE(ok) << "no answer with sequence " << sequence;
    return found;
}

bool AnswerLog::Has(int sequence)
{
    for (const auto& a : All())
        if (a.sequence == sequence)
            return true;
    return false;
}

int FrameLog::OnData(int sessionId, int mediaType, const char* cameraId, int streamType,
                     const unsigned char* data, int length, void* user)
{
    auto* log = static_cast<FrameLog*>(user);
    Frame f{sessionId, mediaType, cameraId ? cameraId : "", streamType, {}, CurrentThreadName()};
    if (data && length > 0)
        f.data.assign(data, data + length);
    log->Add(std::move(f));
    return 0;
}

LogCapture::LogCapture() : m_oldLevel(wbl::DPrintLog::instance().GetLevel())
{
    wbl::DPrintLog::instance().SetHook([this](int, const std::string& line) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.push_back(line);
    });
    wbl::DPrintLog::instance().SetLevel(wbl::DPrintLog::LEVEL_DEBUG);
}

LogCapture::~LogCapture()
{
    wbl::DPrintLog::instance().SetHook(nullptr);
    wbl::DPrintLog::instance().SetLevel(m_oldLevel);
}

std::vector<std::string> LogCapture::Lines()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lines;
}

bool LogCapture::Contains(const std::string& text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& line : m_lines)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

ScriptedModule::ScriptedModule(int kind) : IRWSDKModule(1, 1024), m_nKind(kind) {}

ScriptedModule::~ScriptedModule()
{
    Stop();
}

std::vector<ScriptedModule::Seen> ScriptedModule::Log()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_log;
}

bool ScriptedModule::WaitLog(size_t n)
{
    while (Log().size() < n)
        if (m_event.Wait(5000) != 0)
            return false;
    return true;
}

void ScriptedModule::DispatchMsg(wbl::DMessage* raw)
{
    auto* msg = dynamic_cast<RWSDKMessage*>(raw);
    RWSDKCBMessage* payload = msg ? msg->GetPayload() : nullptr;
    if (!payload)
        return;
    switch (payload->m_nKind) {
        case RWSDK_MSG_KIND_REQUEST:
            Note("request", msg);
            if (m_forwardTo) {
                if (PostMsg(this, msg, m_forwardTo, false) != 0)
                    ReturnMsg(msg, RWSDK_RET_SENDDATA_FAILED);
            } else if (m_answer) {
                ReturnMsg(msg, 0);
            }
            break;
        case RWSDK_MSG_KIND_RESPONSE:
            Note("response", msg);
            ReturnMsg(msg, m_responseResult);
            break;
        default:
            Note("notify", msg);
            break;
    }
}

void ScriptedModule::Note(const char* handler, RWSDKMessage* msg)
{
    RWSDKCBMessage* p = msg->GetPayload();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_log.push_back(Seen{handler, p->m_nTypeId, p->m_nKind, p->m_nResult, msg->m_route.size()});
    }
    m_event.Set();
}

}  // namespace rwsdktest
