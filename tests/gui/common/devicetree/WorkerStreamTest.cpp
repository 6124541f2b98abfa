// The worker's live marks against real streams: a live view opened through
// the SDK from the platform simulator's media server, and that server's
// failure pushed by the CMS.
#include <cstdio>
#include <string>

#include "../GuiTestSupport.h"
#include "MediaServers.h"
#include "OrgFixture.h"
#include "RecordingListener.h"
#include "SimLoginTest.h"
#include "Src/IRWSDKReal.h"
#include "cfl/client/CFLCUMessage.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"

namespace devicetree_test {

namespace {

int IgnoreFrames(int, int, const char*, int, const unsigned char*, int, void*)
{
    return 0;
}

}  // namespace

class WorkerStream : public gui_test::SimLoginTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.Start());
        ASSERT_NO_FATAL_FAILURE(StartSim(MediaUrl()));
        ASSERT_NO_FATAL_FAILURE(LogIn(OrgXml()));
        ASSERT_EQ(0, m_worker.SetRWSDKEntity(m_entity.get()));
        ASSERT_EQ(0, m_worker.RegisterListener(&m_org, 1, ""));
        m_pReal = dynamic_cast<RWSdk::IRWSDKReal*>(m_entity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_REAL));
        ASSERT_NE(nullptr, m_pReal);
    }
    void TearDown() override
    {
        m_worker.UnInit();
        gui_test::SimLoginTest::TearDown();
    }
    std::string MediaUrl() const { return "rtsp://127.0.0.1:" + std::to_string(m_server.Port()) + "/live"; }
    int LiveBits(const char* pszChannel) { return m_worker.GetItemStatus(pszChannel, -1, -1) & 0x02; }
    // The CMS tells the client that a media server failed (code 72, its address).
    void PushMediaServerFailure(const std::string& strUrl)
    {
        auto* pPush = new CFLCUMessageRequest;
        pPush->AddRef();
        pPush->m_nCode = 72;
        snprintf(pPush->m_szMsg1, sizeof pPush->m_szMsg1, "%s", strUrl.c_str());
        EXPECT_EQ(1, m_sim.Push(pPush));
        pPush->Release();
    }

    gui_test::BarsServer m_server;
    GXM::CTreeMsgTransfer m_worker;
    RecordingListener m_org;
    RWSdk::IRWSDKReal* m_pReal = nullptr;
};

// The media server of two live views fails: the SDK tells each view's
// failure by its session, and the channel loses its live mark once both went.
TEST_F(WorkerStream, AFailedMediaServerClearsTheLiveMarkOfTheViewsItServed)
{
    const char* kChannel = "100$1$0$0";
    const int nFirst = m_pReal->OpenVideo(kChannel, 0, 0, 2, &IgnoreFrames, nullptr, 0, nullptr);
    const int nSecond = m_pReal->OpenVideo(kChannel, 0, 0, 2, &IgnoreFrames, nullptr, 0, nullptr);
    ASSERT_GT(nFirst, 0);
    ASSERT_GT(nSecond, 0);
    ASSERT_TRUE(guitest::WaitFor([&] { return LiveBits(kChannel) == 0x02; }, 60000));
    m_worker.WaitIdle();
    m_org.Take();

    PushMediaServerFailure(MediaUrl());
    ASSERT_TRUE(guitest::WaitFor([&] { return LiveBits(kChannel) == 0; }, 60000));
    m_worker.WaitIdle();
    const std::vector<Call> calls = m_org.Take();
    ASSERT_EQ(1u, calls.size()) << "told once, when the last view went";
    EXPECT_EQ("StatusNotify", calls[0].name);
    EXPECT_EQ(1, calls[0].number);
    EXPECT_NE(std::string::npos, calls[0].text.find("<Channel id=\"100$1$0$0\" status=\"1\""));
}

}  // namespace devicetree_test
