#pragma once

#include <string>
#include <vector>

#include "support/Process.h"

namespace kva_test {

// sipp running one scenario from tests/fixtures/sip on 127.0.0.x.
class SippPeer {
public:
    // A UDP port on 127.0.0.1 that nothing listens on right now.
    static int FreeUdpPort();
    static std::string Scenario(const std::string& name);
    static bool Available() { return !FindProgram("sipp").empty(); }

    // As a server on ip:port; returns once sipp holds the port.
    bool StartServer(const std::string& scenario, int port, const std::string& ip = "127.0.0.1");
    // As a server for any number of calls until it is stopped, every
    // message it sends and receives written to messageFile.
    // partyPort fills the scenario's [party_port]: the media port its SDP names.
    bool StartService(const std::string& scenario, int port, const std::string& messageFile,
                      const std::string& ip = "127.0.0.1", int partyPort = 30002);
    // As a client calling target ("ip:port") from ip:port.
    bool StartClient(const std::string& scenario, const std::string& target, int port,
                     const std::string& ip = "127.0.0.1", const std::string& service = "7001");
    // sipp's exit code (0: the scenario ran to its end), -1 after timeoutMs.
    int Wait(int timeoutMs = 60000);
    std::string Log() const { return m_process.Output() + m_process.Errors(); }

private:
    bool Start(std::vector<std::string> args, int port, const std::string& ip, bool once = true);
    Process m_process;
};

}  // namespace kva_test
