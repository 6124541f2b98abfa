/*
 * Answers a device server's output control commands by keeping the last state of each output and
 * logging the switches in order. The handler that Install registers writes both under the mutex
 * that State and Switched also take, so they can be read from other threads. It captures this
 * object, which must therefore outlive the server's use of the handler.
 */
#include "platformsim/SimAlarmOutputs.h"

#include <cstdio>

#include "cfl/client/CFLCUControlOut.h"
#include "platformsim/ServerRoleSim.h"

namespace platformsim {

void SimAlarmOutputs::Install(ServerRoleSim& dms)
{
    dms.SetHandler(CFLCUControlOutRequest::kOperation, [this](CFLMessage* request) -> CFLMessageResponse* {
        auto* ask = dynamic_cast<CFLCUControlOutRequest*>(request);
        // Command 1 switches on and 2 off; a refused command leaves state and log untouched.
        if (!ask || (ask->m_nCommand != 1 && ask->m_nCommand != 2))
            return CFLMessage::CreateResponseFor(request, 400, "Bad Command");
        // Output 0 of DEMO-NVR-01 is kept under "DEMO-NVR-01$0".
        const std::string strOutput = std::string(ask->m_szDevId) + "$" + std::to_string(ask->m_nChannelNo);
        const std::string strState = ask->m_nCommand == 1 ? "on" : "off";
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_state[strOutput] = strState;
            m_switched.push_back(strOutput + " " + strState);
        }
        std::printf("platformsim: alarm output %s switched %s\n", strOutput.c_str(), strState.c_str());
        std::fflush(stdout);
        return CFLMessage::CreateResponseFor(request, 200, "OK");
    });
}

std::string SimAlarmOutputs::State(const std::string& strOutput) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_state.find(strOutput);
    return it == m_state.end() ? std::string() : it->second;
}

std::vector<std::string> SimAlarmOutputs::Switched() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_switched;
}

}  // namespace platformsim
