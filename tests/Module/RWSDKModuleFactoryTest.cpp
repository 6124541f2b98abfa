/*
 * Checks which modules the default factory makes, that entities created after its installation use
 * them, and that the last entity to go empties the RTP and RTCP packet pools. Modules are
 * identified by dynamic_cast to their class or service interface, not just by the kind they
 * report. The installed factory, the count of live entities and the packet pools are shared by the
 * whole process, so the tests restore what they replace or first assert the state they start from.
 */
#include <gtest/gtest.h>

#include "Module/CMSClientMdl.h"
#include "Module/CMSClientMdlForSnvd.h"
#include "Module/MsgCallbackModule.h"
#include "Module/RWSDKAbsentModule.h"
#include "Module/RWSDKModuleFactory.h"
#include "Module/TransitModule.h"
#include "RTP/CRTCPPacketPool.h"
#include "RTP/CRTPPacketPool.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/RWSDKFacadeServices.h"
#include "Src/RWSDKFactory.h"
#include "Src/RWSDKModuleServices.h"
#include "Src/RWSDKMsgType.h"
#include "Src/SdkTestEnv.h"

using namespace RWSdk;
using namespace rwsdktest;
using wbl::DRefPtr;

// The factory is one shared object, and CreateModule returns null for a kind it does not make,
// including -1 and RWSDK_MDL_KIND_COUNT. The host is declared first and so is destroyed after the
// modules that point to it.
TEST(RWSDKModuleFactory, MakesTheSdksOwnModulesAndNothingElse)
{
    RWSDKEntityImpl host(1);
    IRWSDKModuleFactory& factory = GetDefaultModuleFactory();
    EXPECT_EQ(&factory, &GetDefaultModuleFactory());
    DRefPtr<IRWSDKModule> callback(factory.CreateModule(RWSDK_MDL_CALLBACK, &host));
    DRefPtr<IRWSDKModule> cms(factory.CreateModule(RWSDK_MDL_CMS, &host));
    DRefPtr<IRWSDKModule> transit(factory.CreateModule(RWSDK_MDL_TRANSIT, &host));
    ASSERT_NE(nullptr, dynamic_cast<MsgCallbackModule*>(callback.get()));
    ASSERT_NE(nullptr, dynamic_cast<CMSClientMdl*>(cms.get()));
    ASSERT_NE(nullptr, dynamic_cast<TransitModule*>(transit.get()));
    EXPECT_EQ(RWSDK_MDL_CALLBACK, callback->GetModuleKind());
    EXPECT_EQ(RWSDK_MDL_CMS, cms->GetModuleKind());
    EXPECT_EQ(RWSDK_MDL_TRANSIT, transit->GetModuleKind());
    EXPECT_EQ(&host, dynamic_cast<RWSDKModule*>(cms.get())->GetHost());
    // What the facades call directly is served by the module of its kind.
    EXPECT_NE(nullptr, dynamic_cast<IRWSDKCallbackRegistry*>(callback.get()));
    EXPECT_NE(nullptr, dynamic_cast<IRWSDKCmsState*>(cms.get()));
    EXPECT_NE(nullptr, dynamic_cast<IRWSDKLiveSessions*>(transit.get()));
    // The second CMS connection is the decoder-role link.
    DRefPtr<IRWSDKModule> snvd(factory.CreateModule(RWSDK_MDL_CMS_SNVD, &host));
    ASSERT_NE(nullptr, dynamic_cast<CMSClientMdlForSnvd*>(snvd.get()));
    EXPECT_EQ(RWSDK_MDL_CMS_SNVD, snvd->GetModuleKind());
    // The FTP, checkpoint, call-server, server-manager and extra modules are the real ones.
    for (int kind : {int(RWSDK_MDL_FTP), int(RWSDK_MDL_PCS), int(RWSDK_MDL_SERVER_MGR), int(RWSDK_MDL_SCS),
                     int(RWSDK_MDL_EXTRA)}) {
        DRefPtr<IRWSDKModule> made(factory.CreateModule(kind, &host));
        ASSERT_NE(nullptr, made.get()) << kind;
        // RWSDKAbsentModule also counts as a module, so a non-null pointer alone would not prove
        // that the kind is implemented.
        EXPECT_EQ(nullptr, dynamic_cast<RWSDKAbsentModule*>(made.get())) << kind;
        EXPECT_EQ(kind, made->GetModuleKind());
        if (kind == RWSDK_MDL_EXTRA) {
            EXPECT_NE(nullptr, dynamic_cast<IRWSDKAreaCache*>(made.get())) << "the facade reads its areas";
        }
    }
    // The per-server and per-stream modules are made by their owners, not here.
    for (int kind : {int(RWSDK_MDL_DMS), int(RWSDK_MDL_ADS), int(RWSDK_MDL_PES), int(RWSDK_MDL_RTSP), -1,
                     RWSDK_MDL_KIND_COUNT})
        EXPECT_EQ(nullptr, factory.CreateModule(kind, &host)) << kind;
}

TEST(RWSDKModuleFactory, InstalledItGivesEveryNewEntityTheRealModules)
{
    // The factory setting is global. It is put back right after the entity is created and before
    // the first assertion, so a failing ASSERT cannot leave the default modules installed for
    // later tests. The entity keeps the modules it got.
    IRWSDKModuleFactory* old = RWSDKFactory::GetModuleFactory();
    InstallDefaultModules();
    EXPECT_EQ(&GetDefaultModuleFactory(), RWSDKFactory::GetModuleFactory());
    IRWSDKEntity* entity = RWSDKFactory::CreateSDKEntity(1);
    RWSDKFactory::SetModuleFactory(old);
    ASSERT_NE(nullptr, entity);
    auto* impl = dynamic_cast<RWSDKEntityImpl*>(entity);
    // The services are found before Init, so the modules exist from construction on and Init is
    // not what creates them.
    EXPECT_NE(nullptr, impl->GetService<IRWSDKCallbackRegistry>());
    EXPECT_NE(nullptr, impl->GetService<IRWSDKCmsState>());
    EXPECT_NE(nullptr, impl->GetService<IRWSDKLiveSessions>());
    ASSERT_EQ(0, entity->Init());
    EXPECT_EQ("cmsClient", impl->GetModule(RWSDK_MDL_CMS)->GetThreadName());

    // The CMS module has no session yet: it refuses the request (not logged
    // in) and answers through the callback thread.
    auto* general = dynamic_cast<IRWSDKGeneral*>(entity->GetFuncMdl(RWSDK_FUNC_MDL_GENERAL));
    AnswerLog answers;
    // Has to be registered before the request, or the answer could pass before anybody listens.
    ASSERT_EQ(0, general->AddCallbackInfo(AnswerLog::OnMsg, &answers));
    int seq = general->AskForUserAuthority();
    ASSERT_GT(seq, 0);
    Answer a = answers.WaitSeq(seq);
    EXPECT_EQ(RWSDK_CMD_ASK_USER_AUTHORITY, a.typeId);
    EXPECT_EQ(RWSDK_RET_ALREADY_LOGOUT, a.result);
    EXPECT_EQ("msgCallBack", a.thread);
    // Removed with the same function and pointer it was added with, while both the entity and the
    // local answers object still exist.
    EXPECT_EQ(0, general->DelCallbackInfo(AnswerLog::OnMsg, &answers));
    RWSDKFactory::ReleaseSDKEntity(entity);
}

TEST(RWSDKModuleFactory, TheLastEntityGoneEmptiesTheMediaPacketPools)
{
    // An entity left over from another test would keep the count above zero, and the deletes below
    // would not empty the pools.
    ASSERT_EQ(0, RWSDKEntityImpl::GetLiveCount());
    auto* first = new RWSDKEntityImpl(1, &GetDefaultModuleFactory());
    auto* second = new RWSDKEntityImpl(1, &GetDefaultModuleFactory());
    CRTPPacket* held = CRTPPacketPool::Instance()->GetPacket();
    CRTPPacket* rtp = CRTPPacketPool::Instance()->GetPacket();
    CRTCPPacket* rtcp = CRTCPPacketPool::Instance()->GetRTCPPacket();
    ASSERT_TRUE(held && rtp && rtcp);
    // A packet goes back to its pool when its last reference is released. AddRef and Release on
    // rtp and rtcp therefore put one packet into each pool, while held keeps its reference and
    // stays out, which makes the free count 1 and not 2.
    held->AddRef();
    rtp->AddRef();
    rtp->Release();
    rtcp->AddRef();
    rtcp->Release();
    ASSERT_EQ(1u, CRTPPacketPool::Instance()->FreeCount());
    ASSERT_EQ(1u, CRTCPPacketPool::Instance()->FreeCount());

    // The pools belong to no single entity: the first delete leaves them alone, and the one that
    // brings the live count to zero clears them.
    delete first;
    EXPECT_EQ(1u, CRTPPacketPool::Instance()->FreeCount()) << "an entity still lives";
    delete second;
    EXPECT_EQ(0u, CRTPPacketPool::Instance()->FreeCount());
    EXPECT_EQ(0u, CRTCPPacketPool::Instance()->FreeCount());
    EXPECT_EQ(0, held->Release()) << "a packet held across the release is deleted when it comes back";
}
