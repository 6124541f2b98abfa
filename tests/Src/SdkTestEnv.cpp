#include "SdkTestEnv.h"

#include <gtest/gtest.h>

#include "client/data/DGP/DGroupParser.h"
#include "Src/msg/SessionNotfiyMsg.h"
#include "wbl/log/DPrintLog.h"

using namespace RWSdk;

namespace rwsdktest {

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

SdkEnv::SdkEnv(int clientType) : m_entity(new RWSDKEntityImpl(clientType, &m_creator))
{
    m_entity->Init();
    m_general = dynamic_cast<IRWSDKGeneral*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_GENERAL));
    m_real = dynamic_cast<IRWSDKReal*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_REAL));
    EXPECT_EQ(0, m_general->AddCallbackInfo(AnswerLog::OnMsg, &m_generalLog));
    EXPECT_EQ(0, m_real->AddCallbackInfo(AnswerLog::OnMsg, &m_realLog));
}

SdkEnv::~SdkEnv()
{
    m_general->DelCallbackInfo(AnswerLog::OnMsg, &m_generalLog);
    m_real->DelCallbackInfo(AnswerLog::OnMsg, &m_realLog);
    m_entity.reset();
}

void SdkEnv::LoginAdmin()
{
    int pre = m_general->PreLogin("127.0.0.1", 9000, "admin");
    ASSERT_GT(pre, 0);
    Answer a = m_generalLog.WaitSeq(pre);
    ASSERT_EQ(RWSDK_RET_CMS_STATUS_BASE + FakeCms::STATUS_PLAIN_LOGIN, a.result);
    int seq = m_general->Login("127.0.0.1", 9000, "admin", "s3cret-Pa55", 1);
    ASSERT_GT(seq, 0);
    a = m_generalLog.WaitSeq(seq);
    ASSERT_EQ(0, a.result);
    ASSERT_TRUE(Cms()->IsLogined());
}

void SdkEnv::AddOrganisation()
{
    DGP::DGroupParser* org = m_entity->GetGroupParser(2);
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

}  // namespace rwsdktest
