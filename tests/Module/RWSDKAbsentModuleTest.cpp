#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Module/RWSDKAbsentModule.h"
#include "Module/RWSDKModuleFactory.h"
#include "Src/IRWSDKBay.h"
#include "Src/IRWSDKExtra_M.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/IRWSDKPec.h"
#include "Src/IRWSDKSnvd.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/SdkTestEnv.h"
#include "Src/msg/CheckHBMsg.h"

using namespace RWSdk;
using namespace rwsdktest;

namespace {

// The default modules, with the stand-in for a kind whose module is missing
// (the decoder-role link here), which refuses every request.
class AbsentSnvdFactory : public IRWSDKModuleFactory {
public:
    IRWSDKModule* CreateModule(int kind, IRWSDKHost* host) override
    {
        if (kind == RWSDK_MDL_CMS_SNVD)
            return new RWSDKAbsentModule(kind, host);
        return GetDefaultModuleFactory().CreateModule(kind, host);
    }
};

}  // namespace

// A missing module still answers every request, with a failure, so a caller
// is always answered.
TEST(RWSDKAbsentModule, EveryRequestIsAnsweredWithAFailureOnTheCallbackThread)
{
    AnswerLog logs[5];  // outlive the callback thread
    AbsentSnvdFactory factory;
    RWSDKEntityImpl entity(1, &factory);
    ASSERT_EQ(0, entity.Init());
    auto* general = dynamic_cast<IRWSDKGeneral*>(entity.GetFuncMdl(RWSDK_FUNC_MDL_GENERAL));
    auto* bay = dynamic_cast<IRWSDKBay*>(entity.GetFuncMdl(RWSDK_FUNC_MDL_BAY));
    auto* pec = dynamic_cast<IRWSDKPec*>(entity.GetFuncMdl(RWSDK_FUNC_MDL_PEC));
    auto* extra = dynamic_cast<IRWSDKExtra_M*>(entity.GetFuncMdl(RWSDK_FUNC_MDL_EXTRA_M));
    auto* snvd = dynamic_cast<IRWSDKSnvd*>(entity.GetFuncMdl(RWSDK_FUNC_MDL_SNVD));
    ASSERT_TRUE(general && bay && pec && extra && snvd);
    IRWSDKFuncBase* facades[5] = {general, bay, pec, extra, snvd};
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(0, facades[i]->AddCallbackInfo(AnswerLog::OnMsg, &logs[i]));

    const struct {
        int kind;
        const char* threadName;
        int log;
        int typeId;
        std::function<int()> call;
        bool absent;
        int result;
    } rows[] = {
        // The extra module is built: it passes on the CMS's refusal of an area
        // request without a log-in.
        {RWSDK_MDL_EXTRA, nullptr, 3, RWSDK_CMD_ASK_FOR_AREA_INFO, [&] { return extra->AskForAreaInfo(); },
         false, RWSDK_RET_ALREADY_LOGOUT},
        {RWSDK_MDL_CMS_SNVD, "cmsForSnvd", 4, RWSDK_CMD_REGISTER_TO_CMS,
         [&] { return snvd->RegisterToCms("127.0.0.1", 9000, 3); }, true, RWSDK_RET_MSG_INVALID_CMD},
    };
    for (const auto& row : rows) {
        IRWSDKModule* module = entity.GetModule(row.kind);
        EXPECT_EQ(row.absent, dynamic_cast<RWSDKAbsentModule*>(module) != nullptr) << row.kind;
        EXPECT_TRUE(module->IsRunning()) << row.kind;
        if (row.threadName) {
            EXPECT_EQ(row.threadName, module->GetThreadName());
        }
        // A notice is dropped; the module goes on answering.
        wbl::DRefPtr<RWSDKMessage> tick(new RWSDKMessage(RWSDK_CMD_CHECK_HB));
        EXPECT_EQ(0, PostMsg(nullptr, tick.get(), module, false));
        int seq = row.call();
        ASSERT_GT(seq, 0) << row.kind;
        Answer a = logs[row.log].WaitSeq(seq);
        EXPECT_EQ(row.typeId, a.typeId) << row.kind;
        EXPECT_EQ(row.result, a.result) << row.kind;
        EXPECT_EQ(RWSDK_MSG_KIND_RESPONSE, a.kind);
        EXPECT_EQ("msgCallBack", a.thread);
    }
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(0, facades[i]->DelCallbackInfo(AnswerLog::OnMsg, &logs[i]));
    EXPECT_EQ(0, entity.UnInit());
    for (const auto& row : rows)
        EXPECT_FALSE(entity.GetModule(row.kind)->IsRunning()) << row.kind;
}
