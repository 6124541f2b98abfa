#pragma once

// A suite logged in to the platform simulator through the SDK's general
// module as admin (plain log-in), with the device-information component and
// channel tree reading the entity's organisation.
#include <gtest/gtest.h>

#include "Src/IRWSDKGeneral.h"
#include "Src/RWSDKEntityImpl.h"
#include "Src/SdkTestEnv.h"
#include "client/data/DeviceInfo/CDeviceInfoOper.h"
#include "client/data/TreeData/CTreeDataManager.h"
#include "platformsim/PlatformSim.h"

#include <memory>
#include <string>

namespace gui_test {

// The organisation loaded into the entity's group parser (type 2).
void LoadOrganisation(RWSdk::RWSDKEntityImpl* pEntity, std::string strOrg);
// The device-information component over the entity, filled as after the platform's group answer.
void AnswerGroups(GXM::CDeviceInfoOper& info, RWSdk::RWSDKEntityImpl* pEntity);
// Both: the organisation loaded, then the component filled from it.
void ServeOrganisation(GXM::CDeviceInfoOper& info, RWSdk::RWSDKEntityImpl* pEntity, std::string strOrg);

class SimLoginTest : public ::testing::Test {
protected:
    // The simulator with the admin account (no digest), naming this media address.
    void StartSim(const std::string& strMediaUrl);
    // A new entity holding strOrg (empty: the SDK tests' organisation), logged in as admin.
    void LogIn(const std::string& strOrg);
    // The device information answers from the organisation; the channel tree reads it.
    void ShareOrganisation();
    // Releases what the log-in made and reports what the simulator found wrong.
    void TearDown() override;

    platformsim::PlatformSim m_sim;
    std::unique_ptr<RWSdk::RWSDKEntityImpl> m_entity;
    RWSdk::IRWSDKGeneral* m_general = nullptr;
    rwsdktest::AnswerLog m_log;
    GXM::CDeviceInfoOper m_info;
    GXM::CTreeDataManager m_tree;

private:
    bool m_bTree = false;
};

}  // namespace gui_test
