// The worker under concurrent SDK callbacks while trees register and
// unregister: a tree that unregistered is never called again.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "../OrgFixture.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/RWSDKMsgType.h"
#include "Src/msg/OpenVideoMsg.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"

using namespace GXM;

namespace {

class CountingTree : public ITreeMsgListener {
public:
    void OnStatusNotify(int, wbl::DStr strXml) override
    {
        if (!m_bAlive.load())
            m_nAfterGone.fetch_add(1);
        m_nCalls.fetch_add(1);
        m_nBytes += strXml.size();
    }
    void OnShowDepWithoutDev(bool) override {}

    std::atomic<bool> m_bAlive{true};
    std::atomic<int> m_nCalls{0};
    std::atomic<int> m_nAfterGone{0};
    size_t m_nBytes = 0;  // worker thread only
};

TEST(WorkerThreads, CallbacksFromManyThreadsWhileTreesComeAndGo)
{
    RWSdk::RWSDKEntityImpl entity(1);
    ASSERT_EQ(0, entity.Init());
    ASSERT_NO_FATAL_FAILURE(devicetree_test::LoadOrg(*entity.GetGroupParser(2)));
    CTreeMsgTransfer worker;
    ASSERT_EQ(0, worker.SetRWSDKEntity(&entity));

    std::atomic<bool> stop{false};
    std::vector<std::thread> sdk;
    for (int t = 0; t < 3; ++t)
        sdk.emplace_back([&, t] {
            for (int i = 0; !stop; ++i) {
                RWSdk::OpenVideoExMsg open;
                open.m_nSessionId = t * 1000000 + i;
                snprintf(open.m_szCameraId, sizeof open.m_szCameraId, "100$1$0$%d", i % 2);
                CTreeMsgTransfer::OnRWSDKCallback(0, &open, &worker);
                RWSdk::CloseVideoExMsg close;
                close.m_nSessionId = open.m_nSessionId;
                CTreeMsgTransfer::OnRWSDKCallback(0, &close, &worker);
                if (i % 64 == 0)
                    std::this_thread::yield();
            }
        });
    int nCalled = 0;
    for (int round = 0; round < 40; ++round) {
        auto* tree = new CountingTree;
        worker.RegisterListener(tree, kOrgTree, "");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        worker.UnregisterListener(tree);
        tree->m_bAlive = false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(0, tree->m_nAfterGone.load());
        nCalled += tree->m_nCalls.load() > 0;
        delete tree;  // safe at once: no call runs or is to come
    }
    stop = true;
    for (std::thread& t : sdk)
        t.join();
    worker.WaitIdle();
    EXPECT_GT(nCalled, 0);
    worker.UnInit();
    entity.UnInit();
}

}  // namespace
