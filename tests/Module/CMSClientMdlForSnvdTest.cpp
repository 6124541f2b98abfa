// The second CMS connection in the decoder role: registration, heartbeats,
// re-registration after a loss and the matrix commands of the CMS, through
// the Snvd facade against the decoder-role CMS simulator.
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "Module/CMSClientMdlForSnvd.h"
#include "Module/CmsSimFixture.h"
#include "Module/RWSDKModuleFactory.h"
#include "Src/IRWSDKSnvd.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/msg/SnvdMsg.h"
#include "cfl/further/CFLCUGetTVWallConfig.h"
#include "cfl/further/CFLCUMatrixPlaybackControl.h"
#include "cfl/server/CFLHeartBeat.h"
#include "cfl/server/CFLMatrixControl.h"
#include "cfl/server/CFLRegisterToBls.h"
#include "platformsim/DecoderCmsSim.h"
#include "support/Listener.h"

using namespace RWSdk;
using rwsdktest::Delivered;
using rwsdktest::ReaderOf;
using Fields = std::map<std::string, std::string>;

namespace {

int Listener(int, RWSDKCBMessage* payload, void* user)
{
    static_cast<rwsdktest::PayloadLog*>(user)->Deliver(RWSDK_FUNC_MDL_SNVD, payload);
    return 0;
}

class CmsForSnvd : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(0, m_sim.Start());
        m_entity.reset(new RWSDKEntityImpl(1, &GetDefaultModuleFactory()));
        ASSERT_EQ(0, m_entity->Init());
        m_snvd = dynamic_cast<IRWSDKSnvd*>(m_entity->GetFuncMdl(RWSDK_FUNC_MDL_SNVD));
        ASSERT_NE(nullptr, m_snvd);
        ASSERT_EQ(0, m_snvd->AddCallbackInfo(Listener, &m_log));
        m_module = dynamic_cast<CMSClientMdlForSnvd*>(m_entity->GetModule(RWSDK_MDL_CMS_SNVD));
        ASSERT_NE(nullptr, m_module);
        m_module->SetReconnectPeriodMs(200);
        m_log.SetReader(
            RWSDK_CMD_MATRIX_CONTROL, ReaderOf<MatrixControlMsg>([](MatrixControlMsg& m, Fields& f) {
                f["result"] = std::to_string(m.m_nResult);
                char rect[96];
                snprintf(rect, sizeof rect, "%g,%g,%g,%g", m.m_fLeft, m.m_fTop, m.m_fWidth, m.m_fHeight);
                f["control"] = std::to_string(m.m_nClientId) + "|" + m.m_szMatrixId + "|" +
                               std::to_string(m.m_nType) + "|" + std::to_string(m.m_nTvIndex) + "|" +
                               std::to_string(m.m_nSubTvIndex) + "|" + std::to_string(m.m_nSplitNum) + "|" +
                               rect + "|" + std::to_string(m.m_nTvType);
                f["task"] = m.m_strTask + "|" + std::to_string(m.m_nTaskLength);
            }));
        m_log.SetReader(RWSDK_CMD_MATRIX_PLAYBACK_CONTROL,
                        ReaderOf<MatrixPlaybackControlMsg>([](MatrixPlaybackControlMsg& m, Fields& f) {
                            char speed[32];
                            snprintf(speed, sizeof speed, "%g", m.m_fSpeed);
                            f["play"] = std::string(speed) + "|" + std::to_string(m.m_nPort);
                        }));
    }
    void TearDown() override
    {
        if (m_snvd)
            m_snvd->DelCallbackInfo(Listener, &m_log);
        m_entity.reset();
        m_sim.Stop();
        for (const std::string& failure : m_sim.Failures())
            ADD_FAILURE() << "simulator: " << failure;
    }
    void Register(int id)
    {
        int seq = m_snvd->RegisterToCms("127.0.0.1", m_sim.Port(), id);
        ASSERT_GT(seq, 0);
        ASSERT_EQ(0, m_log.WaitSeq(seq).result);
        ASSERT_TRUE(m_module->IsSnvdLogined());
    }

    platformsim::DecoderCmsSim m_sim;
    std::unique_ptr<RWSDKEntityImpl> m_entity;
    IRWSDKSnvd* m_snvd = nullptr;
    CMSClientMdlForSnvd* m_module = nullptr;
    rwsdktest::PayloadLog m_log;
};

TEST(CmsForSnvdPeriod, TwoThirdsOfTheGrantedSeconds)
{
    const struct {
        uint32_t expires;
        int period;
    } cases[] = {{30, 20000}, {1, 666}, {0, 0}, {3221225, 2147483333}, {3221226, -1}, {0xFFFFFFFFu, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(c.period, CMSClientMdlForSnvd::HeartbeatPeriodMs(c.expires)) << c.expires;
}

TEST_F(CmsForSnvd, RegistersAsADecoderAndKeepsItsHeartbeat)
{
    m_sim.SetExpires(3);  // a heartbeat every 2 s
    Register(5);
    EXPECT_EQ(2000, m_module->GetHeartbeatPeriodMs());
    auto seen = m_sim.Seens();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(CFLRegisterToBlsRequest::kOperation, seen[0].operation);
    EXPECT_EQ("type=6;id=5;capability=1000;isCloud=0;", seen[0].fields);
    EXPECT_EQ(5u, seen[0].id);
    ASSERT_TRUE(m_sim.WaitForCount(CFLHeartBeatRequest::kOperation, 2));
    for (const auto& s : m_sim.Seens())
        if (s.operation == CFLHeartBeatRequest::kOperation) {
            EXPECT_NE(0u, s.session);
        }
    // A second registration while registered is refused by the facade.
    EXPECT_EQ(-1, m_snvd->RegisterToCms("127.0.0.1", m_sim.Port(), 5));
}

TEST_F(CmsForSnvd, RegistersAgainAfterALoss)
{
    Register(9);
    m_sim.Drop();
    Delivered closed = m_log.WaitNotice(RWSDK_CMD_SNVD_CMS_CLOSE);
    ASSERT_NE(-1, closed.typeId);
    // The re-registration announces itself with an empty 1302.
    Delivered back = m_log.WaitNotice(RWSDK_CMD_REGISTER_TO_CMS);
    ASSERT_NE(-1, back.typeId);
    EXPECT_TRUE(m_module->IsSnvdLogined());
    EXPECT_EQ(2, m_sim.CountOf(CFLRegisterToBlsRequest::kOperation));
    EXPECT_EQ(1u, m_log.CountOfType(RWSDK_CMD_SNVD_CMS_CLOSE));
}

// A CMS that takes the connection but never answers the registration: the
// registration is answered as failed once the module stops, not left waiting.
TEST_F(CmsForSnvd, ARegistrationWaitingWhenTheModuleStopsIsAnsweredFailed)
{
    kva_test::Listener silent;
    ASSERT_NE(0, silent.Port());
    const int seq = m_snvd->RegisterToCms("127.0.0.1", silent.Port(), 5);
    ASSERT_GT(seq, 0);
    const int fd = silent.Accept(60000);
    ASSERT_GE(fd, 0);
    pollfd arrived{fd, POLLIN, 0};
    EXPECT_EQ(1, poll(&arrived, 1, 60000)) << "no registration arrived";

    m_module->Stop();
    Delivered answer = m_log.WaitSeq(seq);
    EXPECT_EQ(RWSDK_CMD_REGISTER_TO_CMS, answer.typeId);
    EXPECT_EQ(RWSDK_RET_NET_CONNECT_FAILED, answer.result);
    EXPECT_FALSE(m_module->IsSnvdLogined());
    close(fd);
}

TEST_F(CmsForSnvd, MatrixCommandsOfTheCmsAreAnsweredAndPassedOn)
{
    Register(5);
    auto* control = new CFLMatrixControlRequest;
    control->m_nClientId = 12;
    snprintf(control->m_szMatrixId, sizeof control->m_szMatrixId, "%s", std::string(40, 'M').c_str());
    control->m_nType = 3;
    control->m_nTvIndex = 2;
    control->m_nSubTvIndex = 1;
    control->m_nSplitNum = 4;
    control->m_fLeft = 0.25f;
    control->m_fWidth = 0.5f;
    control->m_nTvType = 7;
    control->SetTask("<Task/>", 7);
    control->m_nSequence = 901;
    ASSERT_EQ(0, control->BuildBody());
    ASSERT_TRUE(m_sim.Push(control));
    Delivered d = m_log.WaitNotice(RWSDK_CMD_MATRIX_CONTROL);
    ASSERT_NE(-1, d.typeId);
    EXPECT_EQ("0", d.fields["result"]);
    EXPECT_EQ("12|" + std::string(31, 'M') + "|3|2|1|4|0.25,0,0.5,0|7", d.fields["control"]);
    EXPECT_EQ("<Task/>|8", d.fields["task"]);
    ASSERT_TRUE(m_sim.WaitForCount(CFLMatrixControlRequest::kOperation, 1, 2));

    auto* config = new CFLCUGetTVWallConfigRequest;
    config->m_nParm1 = 77;
    config->SetData(10, "<Wall w=1>");
    config->m_nSequence = 902;
    ASSERT_EQ(0, config->BuildBody());
    config->Http().SetBody(config->GetBody(), config->GetBodyLen());
    config->Http().m_nContentLength = config->GetBodyLen();
    ASSERT_TRUE(m_sim.Push(config));
    d = m_log.WaitNotice(RWSDK_CMD_MATRIX_CONTROL, 1);
    EXPECT_EQ("0||99|0|0|0|0,0,0,0|1", d.fields["control"]);
    EXPECT_EQ("<Wall w=1>|11", d.fields["task"]);
    ASSERT_TRUE(m_sim.WaitForCount(CFLCUGetTVWallConfigRequest::kOperation, 1, 2));
    for (const auto& s : m_sim.Seens())
        if (s.operation == CFLCUGetTVWallConfigRequest::kOperation && s.direction == 2) {
            EXPECT_EQ(200, s.status);
            EXPECT_NE(std::string::npos, s.fields.find("5,")) << s.fields;
        }

    auto* play = new CFLCUMatrixPlaybackControlRequest;
    play->m_fSpeed = 0.5f;
    play->m_nPort = 9100;
    play->m_nSequence = 903;
    ASSERT_TRUE(m_sim.Push(play));
    d = m_log.WaitNotice(RWSDK_CMD_MATRIX_PLAYBACK_CONTROL);
    EXPECT_EQ("0.5|9100", d.fields["play"]);
    EXPECT_EQ(0, m_sim.CountOf(CFLCUMatrixPlaybackControlRequest::kOperation, 2));
}

}  // namespace
