#pragma once

// A suite logged in to the platform simulator as the program logs in: the SDK
// entity, the log-in component with its device information and, when asked,
// the alarm analysis, against the demo site's organisation.
#include <gtest/gtest.h>

#include <memory>

#include "ClientInitDone.h"
#include "Src/RWSDKEntityImpl.h"
#include "client/components/CAlarmAnalyseInstance.h"
#include "client/components/IAlarmAnalyse.h"
#include "client/data/Login/CClientInitInstance.h"
#include "client/data/Login/CLoginOperation.h"
#include "platformsim/PlatformSim.h"

namespace gui_test {

class ClientLoginTest : public ::testing::Test {
protected:
    // The simulator with the demo site's organisation; the suite names its servers before LogIn.
    void StartDemoSim();
    // Logs in as admin and waits until every log-in step has run.
    void LogIn(bool bAlarmAnalyse);
    // Releases what the log-in made and reports what the simulator found wrong; a
    // suite releases its own pages and components first.
    void TearDown() override;
    GXM::IDeviceInfoComponent* DeviceInfo() const { return m_init->OwnDeviceInfo(); }

    platformsim::PlatformSim m_sim;
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    GXM::CClientInitInstance m_initHolder;
    GXM::CLoginOperation* m_init = nullptr;
    ClientInitDone m_steps;
    GXM::CAlarmAnalyseInstance m_alarmHolder;
    GXM::IAlarmAnalyse* m_alarm = nullptr;
};

}  // namespace gui_test
