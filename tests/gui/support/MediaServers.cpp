#include "MediaServers.h"

#include <csignal>

#include "LiveTestSupport.h"
#include "net/socket/SocketTestUtil.h"

#include <QColor>

#include <fstream>

#include <unistd.h>

namespace gui_test {

namespace {

bool Accepts(int port)
{
    const int fd = socktest::RawConnect(port);
    if (fd < 0)
        return false;
    close(fd);
    return true;
}

std::vector<std::string> Lines(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace

bool BarsServer::Start(int port, bool bShared, bool bMoving)
{
    if (port == 0)
        m_bMoving = bMoving;
    m_port = port ? port : socktest::FreePort(SOCK_STREAM);
    const std::string script = std::string(KVA_SOURCE_DIR) + "/tests/client/media/ts_rtsp_server.py";
    m_process.reset(new kva_test::Process);
    const std::string shared = bShared ? "TS_SERVER_SHARED=1" : "TS_SERVER_SHARED=0";
    std::vector<std::string> args = {"/usr/bin/env", shared, "/usr/bin/python3", script,
                                     std::to_string(m_port)};
    if (m_bMoving)
        args.insert(args.end(), {"320", "240", "moving"});
    if (!m_camera.empty()) {
        args = {"/usr/bin/python3", std::string(KVA_SOURCE_DIR) + "/tests/fixtures/rtsp/camera_server.py",
                std::to_string(m_port)};
        args.insert(args.end(), m_camera.begin(), m_camera.end());
    }
    if (!m_process->Start(args))
        return false;
    for (int i = 0; i < 1200; ++i) {
        if (Accepts(m_port))
            return true;
        usleep(50000);
    }
    return false;
}

bool BarsServer::Signal(int nSignal)
{
    return m_process && m_process->Pid() > 0 && kill(m_process->Pid(), nSignal) == 0;
}

bool RecordServer::Start()
{
    m_port = socktest::FreePort(SOCK_STREAM);
    const std::string script = std::string(KVA_SOURCE_DIR) + "/tests/fixtures/rtsp/playback_server.py";
    m_process.reset(new kva_test::Process);
    std::vector<std::string> args = {"/usr/bin/python3",
                                     script,
                                     std::to_string(m_port),
                                     std::string(KVA_MEDIA_DIR),
                                     std::to_string(m_nRecordStart),
                                     m_dir.File("requests.log")};
    if (m_bHourly)
        args.push_back("--hourly");
    if (!m_process->Start(args))
        return false;
    return live_test::WaitFor([&] { return Accepts(m_port); }, 120000);
}

std::vector<std::string> RecordServer::Requests() const
{
    return Lines(m_dir.File("requests.log"));
}

std::string RecordServer::Log() const
{
    std::string text;
    for (const std::string& line : Requests())
        text += line + "; ";
    return text;
}

bool RecordServer::WaitRequest(const std::string& text, size_t after)
{
    return live_test::WaitFor([&] {
        const std::vector<std::string> lines = Requests();
        for (size_t i = after; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos)
                return true;
        return false;
    });
}

bool MulticastCamera::Start()
{
    m_port = socktest::FreePort(SOCK_STREAM);
    const std::string script = std::string(KVA_SOURCE_DIR) + "/tests/fixtures/rtsp/multicast_camera.py";
    m_process.reset(new kva_test::Process);
    if (!m_process->Start(
            {"/usr/bin/python3", script, std::to_string(m_port), m_strGroup, m_dir.File("requests.log")}))
        return false;
    return live_test::WaitFor([&] { return Accepts(m_port); }, 60000);
}

std::vector<std::string> MulticastCamera::Requests() const
{
    return Lines(m_dir.File("requests.log"));
}

int MulticastCamera::CountOf(const std::string& strMethod) const
{
    int n = 0;
    for (const std::string& line : Requests())
        n += line.compare(0, strMethod.size() + 1, strMethod + " ") == 0 ? 1 : 0;
    return n;
}

int Colour(const QImage& image)
{
    if (image.isNull())
        return -1;
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
    const int v[3] = {c.red(), c.green(), c.blue()};
    for (int i = 0; i < 3; ++i) {
        bool bOnly = v[i] > 90;
        for (int k = 0; k < 3; ++k)
            bOnly = bOnly && (k == i || v[k] < 50);
        if (bOnly)
            return i;
    }
    return -1;
}

}  // namespace gui_test
