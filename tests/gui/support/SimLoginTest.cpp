/*
 * Brings up the simulator, an SDK entity and the components that read it, in steps that build on
 * each other: StartSim, then LogIn, then ShareOrganisation, which needs the entity LogIn made. The
 * checks are fatal assertions inside void helpers, which end only the helper they stand in, so
 * nested calls are wrapped to stop their caller too.
 */
#include "SimLoginTest.h"

#include "Module/RWSDKModuleFactory.h"
#include "Src/msg/GetGroupMsg.h"

#include <utility>

namespace gui_test {

void LoadOrganisation(RWSdk::RWSDKEntityImpl* pEntity, std::string strOrg)
{
    // The by-value copy supplies a writable buffer, so the caller's string stays as it was.
    ASSERT_EQ(0, pEntity->GetGroupParser(2)->LoadBuffer(&strOrg[0], strOrg.size(), 0));
}

void AnswerGroups(GXM::CDeviceInfoOper& info, RWSdk::RWSDKEntityImpl* pEntity)
{
    ASSERT_EQ(0, info.SetIRWSDKEntity(pEntity));
    RWSdk::GetGroupMsg answer;
    answer.m_nKind = 1;
    GXM::CDeviceInfo::RWSDKCallback(0, &answer, &info.Worker());
    // The component is filled by its worker; without this wait a caller could read it half filled.
    info.Worker().WaitIdle();
}

void ServeOrganisation(GXM::CDeviceInfoOper& info, RWSdk::RWSDKEntityImpl* pEntity, std::string strOrg)
{
    ASSERT_NO_FATAL_FAILURE(LoadOrganisation(pEntity, std::move(strOrg)));
    ASSERT_NO_FATAL_FAILURE(AnswerGroups(info, pEntity));
}

void SimLoginTest::StartSim(const std::string& strMediaUrl)
{
    ASSERT_EQ(0, m_sim.Start());
    m_sim.SetUser("admin", "admin");
    m_sim.SetDigest(false);
    m_sim.SetMediaUrl(strMediaUrl);
}

void SimLoginTest::LogIn(const std::string& strOrg)
{
    m_entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
    ASSERT_EQ(0, m_entity->Init());
    if (strOrg.empty())
        rwsdktest::AddOrganisation(m_entity->GetGroupParser(2));
    else
        ASSERT_NO_FATAL_FAILURE(LoadOrganisation(m_entity.get(), strOrg));
    m_general = dynamic_cast<RWSdk::IRWSDKGeneral*>(m_entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
    ASSERT_NE(nullptr, m_general);
    // The log listens before the first request, so no answer can come ahead of it.
    ASSERT_EQ(0, m_general->AddCallbackInfo(rwsdktest::AnswerLog::OnMsg, &m_log));
    const int pre = m_general->PreLogin("127.0.0.1", m_sim.Port(), "admin");
    ASSERT_GT(pre, 0);
    m_log.WaitSeq(pre);
    const int seq = m_general->Login("127.0.0.1", m_sim.Port(), "admin", "admin", 1);
    ASSERT_GT(seq, 0);
    ASSERT_EQ(0, m_log.WaitSeq(seq).result);
}

void SimLoginTest::ShareOrganisation()
{
    ASSERT_NO_FATAL_FAILURE(AnswerGroups(m_info, m_entity.get()));
    m_tree.SetQueries(&m_info.Worker().Queries());
    m_tree.SetGroupParser(m_entity->GetGroupParser(2));
    m_bTree = true;
}

void SimLoginTest::TearDown()
{
    // The tree goes first: it was given pointers into the device information's worker and the
    // entity, both released below.
    if (m_bTree)
        m_tree.Uninitialize();
    m_info.UnInit();
    if (m_general)
        m_general->DelCallbackInfo(rwsdktest::AnswerLog::OnMsg, &m_log);
    m_entity.reset();
    m_sim.Stop();
    for (const std::string& failure : m_sim.Failures())
        ADD_FAILURE() << "simulator: " << failure;
}

}  // namespace gui_test
