#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Module/StandInModules.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/SdkTestEnv.h"

namespace rwsdktest {

// The module kinds the suites address.
constexpr int CMS = RWSdk::RWSDK_MDL_CMS;
constexpr int SM = RWSdk::RWSDK_MDL_SERVER_MGR;
constexpr int FTP = RWSdk::RWSDK_MDL_FTP;
constexpr int TRANSIT = RWSdk::RWSDK_MDL_TRANSIT;
constexpr int PCS = RWSdk::RWSDK_MDL_PCS;
constexpr int EXTRA = RWSdk::RWSDK_MDL_EXTRA;

// An initialised entity whose modules are stand-ins (the callback module is
// the SDK's own), with a callback registered on every facade.
class FacadeEnv {
public:
    explicit FacadeEnv(int clientType = 1);
    ~FacadeEnv();

    // The logged-in state every stand-in reports (CMS, PCS, second CMS
    // connection, call server).
    void SetLoggedIn(bool loggedIn);
    StandInModule* Module(int kind) const { return m_modules.Get(kind); }
    // Pushes onto every stand-in so far.
    int TotalPushes() const;

    template <class F>
    F* Facade(int funcMdl)
    {
        return dynamic_cast<F*>(m_entity->GetFuncMdl(funcMdl));
    }
    AnswerLog& Log(int funcMdl) { return m_logs[RWSdk::FuncMdlIndex(funcMdl)]; }
    // Answers delivered to every facade but funcMdl.
    size_t OthersCount(int funcMdl);

    StandInFactory m_modules;
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;

private:
    AnswerLog m_logs[RWSdk::RWSDK_FUNC_MDL_COUNT];
};

// Gates of a facade call, as its Part states them.
enum CallGate : unsigned {
    NO_GATE = 0,
    LOGIN_GATE = 1u << 0,     // client type 1 and not logged in: -1
    TYPE1_TEST = 1u << 1,     // posted for client type 1 only
    CMS_LOGGED_IN = 1u << 2,  // not logged in, whatever the client type: -1
    PCS_GATE = 1u << 3,       // the PCS module not logged in: -1
};

// One call of a facade: what it must post where, and the fields the
// receiving module reads.
struct FacadeCall {
    std::string name;
    std::function<int()> call;
    int typeId;
    int target;  // rwsdk_module_kind_e
    unsigned gates;
    std::function<void(RWSdk::RWSDKCBMessage*)> check;
};
typedef std::vector<FacadeCall> CallTable;

// The payload as the class the module reads, with the field checks.
template <class T>
std::function<void(RWSdk::RWSDKCBMessage*)> Fields(std::function<void(T&)> check)
{
    return [check](RWSdk::RWSDKCBMessage* payload) {
        T* p = dynamic_cast<T*>(payload);
        ASSERT_NE(nullptr, p) << "payload of another class";
        check(*p);
    };
}

// Runs every call of the table three times: logged in (each posts its type
// to its module with the callback module as reply address, returns the
// sequence number, and the answer reaches this facade's callbacks only);
// logged out (the log-in gates refuse and post nothing); and with another
// client type (the client-type tests refuse and post nothing).
void ExpectCallsReachTheirModules(int funcMdl, const std::function<CallTable(FacadeEnv&)>& table);

// A call that must be refused with the given result and post nothing.
struct RefusedCall {
    std::string name;
    std::function<int()> call;
    int result;
};
void ExpectRefused(FacadeEnv& env, const std::vector<RefusedCall>& calls);

}  // namespace rwsdktest
