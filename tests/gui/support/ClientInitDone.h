#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/Login/IClientInitListener.h"
#include "gui/support/LiveTestSupport.h"

namespace gui_test {

// Tells when the client's log-in steps have all run.
class ClientInitDone : public GXM::IClientInitListener {
public:
    int OnInitStatus(GXM::IClientInitListener*, int, const char* text, int) override
    {
        if (text && std::string(text) == "Client Init OK")
            m_bDone = true;
        return 0;
    }
    std::atomic<bool> m_bDone{false};
};

// The log-in's last step comes once the departments are in; the devices come
// after, the demo site's in one answer: this waits for one of them.
inline ::testing::AssertionResult DemoDevicesIn(GXM::IDeviceInfoComponent* pInfo)
{
    return live_test::WaitFor(
        [pInfo] {
            GXM::DeviceInfo device;
            return pInfo != nullptr && pInfo->GetDeviceInfo("DEMO-IPC-01", device) == 0;
        },
        "the demo site's devices in the device information");
}

}  // namespace gui_test
