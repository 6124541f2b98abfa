#pragma once

// A suite whose client logs in to the platform simulator as the application
// does (the log-in component's steps to "Client Init OK"); the platform names
// a device server (DMS) played by a role simulator, and a PTZ component works
// over the device information the log-in filled.
#include <gtest/gtest.h>

#include "Src/RWSDKEntityImpl.h"
#include "cfl/client/CFLCUConnectToDMS.h"
#include "client/components/CPtzInstance.h"
#include "client/components/IPtzComponent.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/Login/CClientInitInstance.h"
#include "client/data/Login/CLoginOperation.h"
#include "client/data/Login/IClientInitListener.h"
#include "platformsim/PlatformSim.h"
#include "platformsim/ServerRoleSim.h"

#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace gui_test {

// The log-in component's step texts.
class InitSteps : public GXM::IClientInitListener {
public:
    int OnInitStatus(GXM::IClientInitListener*, int, const char* pszText, int) override;
    bool Has(const std::string& line);

private:
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

class DmsLoginTest : public ::testing::Test {
protected:
    // Both simulators started; the platform holds strOrg and names dms-1 as the server of these devices.
    void StartSims(const char* pszOrg, std::initializer_list<const char*> devices);
    // Both simulators serving the demo site, every device on dms-1, which
    // answers their information as the simulator's device records give it.
    void StartDemoSite();
    // The client logged in (with short DMS periods) until the channel is known and the DMS has a heartbeat,
    // and the PTZ component over its device information.
    void LogIn(const char* pszChannel);
    // Releases the PTZ and log-in components and reports what either simulator found wrong.
    void TearDown() override;

    platformsim::PlatformSim m_sim;
    platformsim::ServerRoleSim m_dms{CFLCUConnectToDMSRequest::kOperation, 7001};
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    GXM::CClientInitInstance m_initHolder;
    GXM::CLoginOperation* m_init = nullptr;
    GXM::IDeviceInfoComponent* m_pDevice = nullptr;
    InitSteps m_steps;
    GXM::CPtzInstance m_ptzHolder;
    GXM::IPtzComponent* m_ptz = nullptr;
};

}  // namespace gui_test
