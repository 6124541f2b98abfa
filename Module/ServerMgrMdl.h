#pragma once

#include <mutex>

#include <list>
#include <map>
#include <string>

#include "Module/RWSDKModule.h"
#include "wbl/sync/DMutex.h"

namespace RWSdk {

class ADSClientMdl;
class DMSClientMdl;
class PESClientMdl;
class GetServerListMsg;
class QueryDevServerMsg;

// The server manager ("serverMgr"): makes one module per DMS server the CMS
// lists, keeps which server serves which device, and forwards each device
// request to its server's module with the callback module as the reply
// address. A request for a device it does not know yet waits until the CMS
// names the device's server.
class ServerMgrMdl : public RWSDKModule {
public:
    explicit ServerMgrMdl(IRWSDKHost* host);
    ~ServerMgrMdl() override;

    int Start() override;
    // Stops the manager and every server module and forgets them; 0.
    int StopMdlMgr();
    int Stop() override;

    // The logged-in user the server modules present.
    void SetUser(const std::string& name, uint32_t id);
    // Heartbeat and reconnect periods of the modules made from now on.
    void SetDmsPeriods(int heartbeatMs, int reconnectMs);
    // The same for the PES modules, with the pause before their log-in.
    void SetPesPeriods(int heartbeatMs, int reconnectMs, int pauseMs);

    // Module-thread state, for tests once the manager is quiet.
    size_t DmsModuleCount() const { return m_DMSClientMdlMap.size(); }
    size_t AdsModuleCount() const { return m_ADSClientMdlMap.size(); }
    size_t PesModuleCount() const { return m_PESClientMdlMap.size(); }
    size_t ParkedCount();

protected:
    int DealWithOneRequest(RWSDKMessage* msg) override;
    int DealWithOneResponse(RWSDKMessage* msg) override;
    int DealWithOneMsg(RWSDKMessage* msg) override;
    // JSON requests by their "method": to the PES or DMS of their device.
    int DealWithSendJson(RWSDKMessage* msg) override;
    bool KeepsSentJsonRequests() const override { return false; }

private:
    // The CMS module stops this module from its own thread after a loss while
    // the entity may be stopping it: one start or stop at a time.
    std::recursive_mutex m_startStopLock;
    using DmsRef = wbl::DRefPtr<DMSClientMdl>;
    using AdsRef = wbl::DRefPtr<ADSClientMdl>;
    using PesRef = wbl::DRefPtr<PESClientMdl>;

    DmsRef GetDMSMdlByDevId(const std::string& devId, std::string* serverId = nullptr);
    DmsRef GetDMSMdlByServerId(const std::string& serverId);
    bool AddWaitingMsg(const std::string& id, RWSDKMessage* msg);
    int QueryDevServer(const std::string& id, RWSDKMessage* msg);
    // dms is the DMS module when the requests go to one (it gets the server id written).
    void SendWaitingMsgs(const std::string& id, const std::string& serverId, DMSClientMdl* dms,
                         IRWSDKModule* module);
    void FailWaitingMsgs(const std::string& id, int result);
    void ClearWaitingMsgs();
    int OnDMSServerList(GetServerListMsg* list);
    int OnADSServerList(GetServerListMsg* list);
    int OnPESServerList(GetServerListMsg* list);
    PesRef GetPESMdlByDevId(const std::string& devId);
    // Routes a peripheral request by its device or channel id.
    int RoutePes(RWSDKMessage* msg, const char* id);
    // A copy of an alarm-enable or scheme request for every alarm server.
    void CopyToAdsModules(RWSDKMessage* msg);
    void OnDevServerAnswer(QueryDevServerMsg* answer);
    void Forward(RWSDKMessage* msg, IRWSDKModule* module);
    // The device id of a channel id as the organisation data knows it.
    std::string ResolveDevice(const std::string& id, bool withOption);
    void TakeUserFromCms();

    std::map<std::string, int> m_DMSServerIndexMap;
    std::map<std::string, std::string> m_devServerMap;
    wbl::DMutex m_waitMutex;
    std::map<std::string, std::list<wbl::DRefPtr<RWSDKMessage>>> m_waitDevServerMap;
    std::map<int, DmsRef> m_DMSClientMdlMap;
    std::map<std::string, AdsRef> m_ADSClientMdlMap;
    std::map<std::string, PesRef> m_PESClientMdlMap;
    std::string m_userName;
    uint32_t m_userId = 0;
    bool m_bUserSet = false;
    const int m_serversPerDMSMdl = 1;
    int m_nDmsHeartbeatMs = 0;
    int m_nDmsReconnectMs = 0;
    int m_nPesHeartbeatMs = 0;
    int m_nPesReconnectMs = 0;
    int m_nPesPauseMs = -1;
};

}  // namespace RWSdk
