#pragma once

#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "Module/CRTPCommUnit.h"
#include "net/socket/SocketTestUtil.h"
#include "support/Process.h"

namespace transittest {

// Every test process counts its RTP ports from 4588; suites that run side by
// side start at a port of their own, so that they do not fight over the same
// four listen tries.
inline void SpreadRtpPorts()
{
    RWSdk::CRTPCommUnit::SetNextRtpPort(RWSdk::CRTPCommUnit::kFirstRtpPort +
                                        2 * static_cast<int>((getpid() * 37u) % 10000u));
}

// GStreamer's RTSP server on a port of its own, serving a live test
// picture at one mount; killed on destruction.
class GstServer {
public:
    // codec "h264" or "h265"; mtu and a first sequence number when above 0.
    bool Start(const std::string& mount, const std::string& codec = "h264", int mtu = 0, int firstSeq = -1)
    {
        m_mount = mount;
        std::string script = std::string(KVA_SOURCE_DIR) + "/tests/Module/transit_rtsp_server.py";
        // Port 0: the server takes one itself and names it, so no other program can hold it.
        std::vector<std::string> argv = {"/usr/bin/python3", script, "0", mount, codec};
        if (mtu > 0 || firstSeq >= 0)
            argv.push_back(std::to_string(mtu > 0 ? mtu : 1400));
        if (firstSeq >= 0)
            argv.push_back(std::to_string(firstSeq));
        m_process.reset(new kva_test::Process);
        if (!m_process->Start(argv))
            return false;
        m_port = m_process->WaitForListening(60000);
        if (m_port <= 0 || !socktest::AnswersRtsp(m_port))
            m_port = 0;
        return m_port != 0;
    }
    int Port() const { return m_port; }
    std::string Url() const { return "rtsp://127.0.0.1:" + std::to_string(m_port) + m_mount; }
    // How many times the server has paused a stream at a client's PAUSE.
    int Pauses() const
    {
        const std::string out = m_process ? m_process->OutputSoFar() : std::string();
        int n = 0;
        for (size_t at = out.find("paused\n"); at != std::string::npos; at = out.find("paused\n", at + 1))
            ++n;
        return n;
    }

private:
    std::unique_ptr<kva_test::Process> m_process;
    int m_port = 0;
    std::string m_mount;
};

}  // namespace transittest
