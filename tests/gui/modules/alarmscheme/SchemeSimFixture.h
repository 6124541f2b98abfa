#pragma once

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>

#include "Module/RWSDKModuleFactory.h"
#include "gui/support/LiveTestSupport.h"

#include "gui/support/ClientLoginTest.h"
#include "platformsim/PlatformSimGroups.h"
#include "platformsim/SimAlarmScheme.h"

namespace schemetest {

// Another client of the same platform, logged in through its own SDK entity.
struct OtherClient {
    std::unique_ptr<RWSdk::RWSDKEntityImpl> entity;
    GXM::CClientInitInstance initHolder;
    GXM::CLoginOperation* init = nullptr;
    gui_test::ClientInitDone steps;
    GXM::CAlarmAnalyseInstance alarmHolder;
    GXM::IAlarmAnalyse* alarm = nullptr;

    bool LogIn(int port)
    {
        entity.reset(new RWSdk::RWSDKEntityImpl(1, &RWSdk::GetDefaultModuleFactory()));
        if (entity->Init() != 0)
            return false;
        init = static_cast<GXM::CLoginOperation*>(initHolder.GetComponent());
        init->Machine()->SetVersionFile(::testing::TempDir() + "no-such-Version.xml");
        alarm = alarmHolder.CreateAlarmAnalyseInstance();
        alarm->SetAnalyseEnable(1);
        if (init->SetIRWSDKEntity(entity.get()) != 0 || init->SetListener(&steps) != 0 ||
            init->SetAlarmAnalyse(alarm) != 0 || init->Login("127.0.0.1", port, "admin", "admin") != 0)
            return false;
        return live_test::WaitFor([&] { return steps.m_bDone.load(); }) &&
               gui_test::DemoDevicesIn(init->OwnDeviceInfo());
    }
    ~OtherClient()
    {
        if (alarm)
            alarm->UnInit();
        if (init)
            init->DetachComponent();
        entity.reset();
    }
};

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

// Ticks these types in the source page's type tree and unticks the others, unfolding
// the kinds the ticked ones sit under the way the operator does to reach them.
inline void TickTypes(QTreeWidget* tree, std::initializer_list<int> types)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (!(*it)->parent())
            continue;
        const bool ticked =
            std::find(types.begin(), types.end(), (*it)->data(0, Qt::UserRole).toInt()) != types.end();
        (*it)->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
        if (ticked)
            (*it)->parent()->setExpanded(true);
    }
}

}  // namespace schemetest
