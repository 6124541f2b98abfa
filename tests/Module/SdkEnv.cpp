#include "Module/SdkEnv.h"

#include <gtest/gtest.h>

using namespace RWSdk;

namespace rwsdktest {

SdkEnv::SdkEnv(int clientType) : m_entity(new RWSDKEntityImpl(clientType, &m_modules))
{
    m_entity->Init();
    m_general = dynamic_cast<IRWSDKGeneral*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_GENERAL));
    m_real = dynamic_cast<IRWSDKReal*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_REAL));
    EXPECT_EQ(0, m_general->AddCallbackInfo(AnswerLog::OnMsg, &m_generalLog));
    EXPECT_EQ(0, m_real->AddCallbackInfo(AnswerLog::OnMsg, &m_realLog));
}

SdkEnv::~SdkEnv()
{
    // The logs are members declared after m_entity and so die before it; both callbacks are
    // removed and the entity destroyed while they still exist.
    m_general->DelCallbackInfo(AnswerLog::OnMsg, &m_generalLog);
    m_real->DelCallbackInfo(AnswerLog::OnMsg, &m_realLog);
    m_entity.reset();
}

void SdkEnv::LoginAdmin()
{
    int pre = m_general->PreLogin("127.0.0.1", 9000, "admin");
    ASSERT_GT(pre, 0);
    Answer a = m_generalLog.WaitSeq(pre);
    // The pre-login ends in a status rather than 0.
    ASSERT_EQ(RWSDK_RET_CMS_STATUS_BASE + FakeCms::STATUS_PLAIN_LOGIN, a.result);
    int seq = m_general->Login("127.0.0.1", 9000, "admin", "s3cret-Pa55", 1);
    ASSERT_GT(seq, 0);
    a = m_generalLog.WaitSeq(seq);
    ASSERT_EQ(0, a.result);
    ASSERT_TRUE(Cms()->IsLogined());
}

void SdkEnv::AddOrganisation()
{
    rwsdktest::AddOrganisation(m_entity->GetGroupParser(2));
}

}  // namespace rwsdktest
