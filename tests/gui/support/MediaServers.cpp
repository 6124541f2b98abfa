/*
 * Runs the Python camera and recording scripts as child processes and tells the GUI suites what
 * those servers were asked and what their pictures show. The start methods build an argument list
 * and hand it to StartServer, which launches the script, waits for it to name its port, stores
 * that port in the object and proves it with a connection. After that the PTZ camera is questioned
 * over loopback UDP, while the recording and multicast servers are followed through a log file in
 * their own temporary directory. The picture functions at the end keep no state and judge a frame
 * by a few sampled pixels.
 */
#include "MediaServers.h"

#include <chrono>
#include <csignal>

#include "LiveTestSupport.h"
#include "net/socket/SocketTestUtil.h"

#include <QColor>

#include <cstdlib>
#include <fstream>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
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
    // A log that cannot be opened gives an empty list, the same as one with no requests yet.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The server started with the arguments, once it says it listens on the port
// ("listening PORT"; for port 0 it names the port it took). A port merely
// taking connections may be another program's that took it first.
bool StartServer(std::unique_ptr<kva_test::Process>& process, int& port, const std::vector<std::string>& args,
                 int nDeadlineMs = 60000)
{
    // The previous process object is gone before the new server starts, so a restart on the same
    // port does not compete with it.
    process.reset(new kva_test::Process);
    if (!process->Start(args))
        return false;
    const int said = process->WaitForListening(nDeadlineMs, port);
    // On failure port keeps the value it came with.
    if (said <= 0)
        return false;
    port = said;
    return Accepts(port);
}

// ts_rtsp_server.py on the port (0: one it picks), taking connections.
bool StartTsServer(std::unique_ptr<kva_test::Process>& process, int& port, bool bShared,
                   const std::vector<std::string>& mode)
{
    const std::string script = std::string(KVA_SOURCE_DIR) + "/tests/client/media/ts_rtsp_server.py";
    const std::string shared = bShared ? "TS_SERVER_SHARED=1" : "TS_SERVER_SHARED=0";
    // The args can only carry a command line, so env sets the variable and then runs Python.
    std::vector<std::string> args = {"/usr/bin/env", shared, "/usr/bin/python3", script,
                                     std::to_string(port)};
    args.insert(args.end(), mode.begin(), mode.end());
    return StartServer(process, port, args);
}

}  // namespace

bool BarsServer::Start(int port, bool bShared, bool bMoving)
{
    // Only a start on port 0 records the choice: after Start(0, true, true) and Stop(),
    // Start(Port()) still scrolls although bMoving defaults to false.
    if (port == 0)
        m_bMoving = bMoving;
    // A server that could not start gets a second go.
    for (int attempt = 0; attempt < (port ? 1 : 5); ++attempt) {
        // An attempt whose server named a port but refused the connection has already overwritten
        // m_port, so each go begins again from the requested value.
        m_port = port;
        bool bStarted = false;
        // With camera options set, bShared and the moving choice play no part.
        if (!m_camera.empty()) {
            std::vector<std::string> args = {
                "/usr/bin/python3", std::string(KVA_SOURCE_DIR) + "/tests/fixtures/rtsp/camera_server.py",
                std::to_string(m_port)};
            args.insert(args.end(), m_camera.begin(), m_camera.end());
            bStarted = StartServer(m_process, m_port, args);
        } else {
            bStarted = StartTsServer(
                m_process, m_port, bShared,
                m_bMoving ? std::vector<std::string>{"320", "240", "moving"} : std::vector<std::string>{});
        }
        if (bStarted)
            return true;
    }
    return false;
}

bool PtzCameraServer::Start(int nWidth, int nHeight)
{
    // The commands take the UDP port of the same number.
    for (int i = 0; i < 20 && m_port == 0; ++i) {
        const int port = socktest::FreePort(SOCK_STREAM);
        const int fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_port = htons(uint16_t(port));
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The bind only tests that the TCP port's number is also free for UDP. The socket is
        // closed below, before the server starts, so that the camera can bind the number itself.
        if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0)
            m_port = port;
        if (fd >= 0)
            close(fd);
    }
    // Port 0 must not reach the server here: it would pick a port whose UDP twin was never tested.
    return m_port != 0 &&
           StartTsServer(m_process, m_port, true, {std::to_string(nWidth), std::to_string(nHeight), "ptz"});
}

bool FisheyeCameraServer::Start(int nWidth, int nHeight)
{
    // Its picture takes seconds to draw before it listens: the port is its own pick.
    m_port = 0;
    return StartTsServer(m_process, m_port, true,
                         {std::to_string(nWidth), std::to_string(nHeight), "fisheye"});
}

bool AnalysisCameraServer::Start(bool bPeople, int nWidth, int nHeight)
{
    m_port = 0;
    return StartTsServer(m_process, m_port, true,
                         {std::to_string(nWidth), std::to_string(nHeight), bPeople ? "people" : "ivs"});
}

std::string PtzCameraServer::Ask(const std::string& question) const
{
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return std::string();
    // A datagram may get no answer at all, so recv gives up after two seconds instead of hanging
    // the test.
    timeval wait{2, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(uint16_t(m_port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    char answer[256] = {};
    ssize_t n = -1;
    // Answers are read up to 255 bytes; a longer datagram is cut there.
    if (sendto(fd, question.data(), question.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to) ==
        ssize_t(question.size()))
        n = recv(fd, answer, sizeof answer - 1, 0);
    close(fd);
    return n > 0 ? std::string(answer, size_t(n)) : std::string();
}

bool PtzCameraServer::Tell(const std::string& command) const
{
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(uint16_t(m_port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // True means only that the whole datagram was handed to the network; the camera sends no
    // confirmation that is read here.
    const bool bSent = sendto(fd, command.data(), command.size(), 0, reinterpret_cast<sockaddr*>(&to),
                              sizeof to) == ssize_t(command.size());
    close(fd);
    return bSent;
}

bool BarsServer::Signal(int nSignal)
{
    // The pid must be positive, because kill() takes 0 as the caller's own process group and -1 as
    // every process it may signal.
    return m_process && m_process->Pid() > 0 && kill(m_process->Pid(), nSignal) == 0;
}

bool RecordServer::Start()
{
    // The server binds a port of its own choosing and says which.
    m_port = 0;
    const std::string script = std::string(KVA_SOURCE_DIR) + "/tests/fixtures/rtsp/playback_server.py";
    std::vector<std::string> args = {
        "/usr/bin/python3",        script, "0", std::string(KVA_MEDIA_DIR), std::to_string(m_nRecordStart),
        m_dir.File("requests.log")};
    if (m_bHourly)
        args.push_back("--hourly");
    for (uint32_t nStart : m_refused) {
        args.push_back("--refuse");
        args.push_back(std::to_string(nStart));
    }
    // Making the hourly recordings takes a while on a busy machine.
    return StartServer(m_process, m_port, args, 120000);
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
    // Take Requests().size() before the action and pass it as after: with 3 lines logged, the
    // search starts at lines[3] and old requests cannot match. The log is read afresh on each
    // poll.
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
    // The camera binds a port of its own and names it.
    m_port = 0;
    const std::string script = std::string(KVA_SOURCE_DIR) + "/tests/fixtures/rtsp/multicast_camera.py";
    return StartServer(m_process, m_port,
                       {"/usr/bin/python3", script, "0", m_strGroup, m_dir.File("requests.log")});
}

std::vector<std::string> MulticastCamera::Requests() const
{
    return Lines(m_dir.File("requests.log"));
}

int MulticastCamera::CountOf(const std::string& strMethod) const
{
    int n = 0;
    // The space belongs to the comparison, so "PLAY" does not count a longer method that merely
    // begins with it.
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
        // One channel must be above 90 and both others below 50: (200, 30, 20) gives 0, while
        // (200, 60, 20) and yellow give -1.
        bool bOnly = v[i] > 90;
        for (int k = 0; k < 3; ++k)
            bOnly = bOnly && (k == i || v[k] < 50);
        if (bOnly)
            return i;
    }
    return -1;
}

int RecordSecond(const QImage& picture)
{
    if (picture.isNull())
        return -1;
    // Scaling to 320 by 240 first lets the fixed coordinates below hold for any picture size.
    const QImage frame = picture.convertToFormat(QImage::Format_RGB32)
                             .scaled(320, 240, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const auto gray = [&](int x, int y) { return qGray(frame.pixel(x, y)); };
    // The black band above and between the squares.
    for (int x : {2, 40, 80, 120})
        if (gray(x, 221) > 60)
            return -1;
    int nSecond = 0;
    for (int k = 0; k < 10; ++k) {
        // Squares are 12 pixels apart from x = 4 and sampled 5 pixels in, so k = 0 reads x = 9 and
        // k = 9 reads x = 117.
        const int nLevel = gray(4 + 12 * k + 5, 230);
        // A level between black and white means the squares are absent or blurred, so no number is
        // guessed.
        if (nLevel > 60 && nLevel < 190)
            return -1;
        // The leftmost square is the lowest bit: squares 0 and 3 white give 1 + 8 = 9 seconds, and
        // ten squares reach 1023.
        if (nLevel >= 190)
            nSecond |= 1 << k;
    }
    return nSecond;
}

}  // namespace gui_test
