#pragma once

#include <mutex>
#include <string>

#include "gui/support/ClientLoginTest.h"
#include "platformsim/PlatformSimGroups.h"
#include "platformsim/SimAlarmScheme.h"

namespace schemetest {

// Logged in through the SDK to the simulator's demo site with its alarm scheme.
class SchemeSimFixture : public gui_test::ClientLoginTest {
protected:
    void SetUp() override
    {
        StartDemoSim();
        platformsim::InstallDemoAlarmScheme(m_sim.Groups());
        LogIn(true);
    }

    // The simulator's stored scheme of a name.
    bool Stored(const std::string& name, platformsim::GroupState::Scheme& out)
    {
        std::lock_guard<std::mutex> guard(m_sim.Groups().mutex);
        for (const auto& entry : m_sim.Groups().schemes)
            if (entry.second.name == name) {
                out = entry.second;
                return true;
            }
        return false;
    }
};

}  // namespace schemetest
