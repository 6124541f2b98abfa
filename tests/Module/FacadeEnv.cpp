#include "Module/FacadeEnv.h"

#include <gtest/gtest.h>

using namespace RWSdk;

namespace rwsdktest {

FacadeEnv::FacadeEnv(int clientType) : m_entity(new RWSDKEntityImpl(clientType, &m_modules))
{
    m_entity->Init();
    const int funcs[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 50};
    for (int f : funcs)
        EXPECT_EQ(0, m_entity->GetFuncMdl(f)->AddCallbackInfo(AnswerLog::OnMsg, &Log(f))) << f;
}

FacadeEnv::~FacadeEnv()
{
    m_entity->UnInit();
    m_entity.reset();
}

void FacadeEnv::SetLoggedIn(bool loggedIn)
{
    for (int kind = 0; kind < RWSDK_MDL_KIND_COUNT; ++kind)
        if (StandInModule* m = Module(kind))
            m->m_logined = loggedIn;
}

int FacadeEnv::TotalPushes() const
{
    int n = 0;
    for (int kind = 0; kind < RWSDK_MDL_KIND_COUNT; ++kind)
        if (StandInModule* m = Module(kind))
            n += m->Pushes();
    return n;
}

size_t FacadeEnv::OthersCount(int funcMdl)
{
    size_t n = 0;
    for (int i = 0; i < RWSDK_FUNC_MDL_COUNT; ++i)
        if (i != FuncMdlIndex(funcMdl))
            n += m_logs[i].Count();
    return n;
}

namespace {
// Posts the call and checks where and how it arrived and was answered.
void ExpectPosted(FacadeEnv& env, int funcMdl, const FacadeCall& c)
{
    SCOPED_TRACE(c.name);
    StandInModule* target = env.Module(c.target);
    ASSERT_NE(nullptr, target);
    int seq = c.call();
    ASSERT_GT(seq, 0);
    Received r = target->WaitSeq(seq);
    ASSERT_TRUE(r.msg);
    EXPECT_EQ(c.typeId, r.typeId);
    EXPECT_EQ(RWSDK_MSG_KIND_REQUEST, r.kind);
    EXPECT_EQ(1u, r.routeSize) << "the callback module is the reply address";
    Answer a = env.Log(funcMdl).WaitSeq(seq);
    EXPECT_EQ(c.typeId, a.typeId);
    EXPECT_EQ(RWSDK_MSG_KIND_RESPONSE, a.kind);
    EXPECT_EQ(0, a.result);
    EXPECT_EQ("msgCallBack", a.thread);
    // Answered and delivered: the module's thread is done with the message.
    if (c.check)
        c.check(r.Payload());
}

void ExpectNothingPosted(FacadeEnv& env, const FacadeCall& c)
{
    SCOPED_TRACE(c.name);
    int before = env.TotalPushes();
    EXPECT_EQ(-1, c.call());
    EXPECT_EQ(before, env.TotalPushes()) << "a refused call posts nothing";
}
}  // namespace

void ExpectCallsReachTheirModules(int funcMdl, const std::function<CallTable(FacadeEnv&)>& table)
{
    {
        FacadeEnv env(1);
        env.SetLoggedIn(true);
        for (const FacadeCall& c : table(env))
            ExpectPosted(env, funcMdl, c);
        EXPECT_EQ(0u, env.OthersCount(funcMdl)) << "answers reach the owning facade only";
    }
    {
        FacadeEnv env(1);
        for (const FacadeCall& c : table(env)) {
            if (c.gates & (LOGIN_GATE | CMS_LOGGED_IN | PCS_GATE))
                ExpectNothingPosted(env, c);
            else
                ExpectPosted(env, funcMdl, c);
        }
    }
    {
        FacadeEnv env(2);
        for (const FacadeCall& c : table(env)) {
            if (c.gates & (TYPE1_TEST | CMS_LOGGED_IN | PCS_GATE))
                ExpectNothingPosted(env, c);
            else
                ExpectPosted(env, funcMdl, c);
        }
    }
}

void ExpectRefused(FacadeEnv& env, const std::vector<RefusedCall>& calls)
{
    for (const RefusedCall& c : calls) {
        SCOPED_TRACE(c.name);
        int before = env.TotalPushes();
        EXPECT_EQ(c.result, c.call());
        EXPECT_EQ(before, env.TotalPushes()) << "a refused call posts nothing";
    }
}

}  // namespace rwsdktest
