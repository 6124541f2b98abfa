// The demo platform as scripts/run starts it, through the same script
// (scripts/demo-platform) without the program: each part of it listens on a
// port of its own (every camera of the demo's list, served by ts_rtsp_server,
// the record server, the talking device, the central server and every server
// the simulator runs), a part that cannot start ends the demo naming it, and
// stopping the demo stops every part.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/Process.h"

namespace {

const std::string kScript = std::string(KVA_SOURCE_DIR) + "/scripts/demo-platform";
const std::string kCameras = std::string(KVA_SOURCE_DIR) + "/platformsim/demo/cameras.txt";
// The script's own deadline for a part is five minutes; the first start of the
// record server makes the day's recordings.
constexpr int kStartMs = 330000;
constexpr int kTaken = 3;  // the script's exit code for a port another program holds

bool WaitUntil(const std::function<bool()>& done, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

int Connect(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        return fd;
    if (fd >= 0)
        close(fd);
    return -1;
}

bool Accepts(int port)
{
    const int fd = Connect(port);
    if (fd < 0)
        return false;
    close(fd);
    return true;
}

// The status line of an RTSP server's answer to an OPTIONS, or "" when none comes.
std::string OptionsAnswer(int port, const std::string& path)
{
    const int fd = Connect(port);
    if (fd < 0)
        return "";
    timeval wait{30, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    const std::string ask =
        "OPTIONS rtsp://127.0.0.1:" + std::to_string(port) + path + " RTSP/1.0\r\nCSeq: 1\r\n\r\n";
    std::string answer;
    if (send(fd, ask.data(), ask.size(), MSG_NOSIGNAL) == ssize_t(ask.size())) {
        char buffer[512];
        for (ssize_t n;
             answer.find("\r\n") == std::string::npos && (n = recv(fd, buffer, sizeof buffer, 0)) > 0;)
            answer.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
    return answer.substr(0, answer.find("\r\n"));
}

// The camera ports of the demo's list, in its order.
std::vector<int> DemoCameraPorts()
{
    std::ifstream in(kCameras);
    std::vector<int> ports;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string first;
        if (fields >> first && first[0] != '#')
            ports.push_back(std::stoi(first));
    }
    return ports;
}

// One run of the script; stopped with SIGTERM when it goes, so that no part outlives the case.
class DemoRun {
public:
    ~DemoRun() { Stop(); }

    bool Start(std::vector<std::string> args)
    {
        args.insert(args.begin(), {"/bin/bash", kScript, "--simulator", KVA_PLATFORMSIM_EXE, "--records",
                                   std::string(KVA_MEDIA_DIR), "--language", "en"});
        m_bRunning = m_process.Start(args);
        return m_bRunning;
    }
    // True once the script said "ready"; false when it ended first (Code() then says how).
    bool WaitReady()
    {
        WaitUntil([this] { return Ready() || Ended(); }, kStartMs);
        if (Ready())
            return true;
        if (m_bRunning)
            Stop();
        return false;
    }
    // Ends the run as scripts/run does; its exit code.
    int Stop()
    {
        if (m_bRunning) {
            if (!Ended())
                kill(m_process.Pid(), SIGTERM);
            m_code = m_process.Wait(60000);
            m_bRunning = false;
        }
        return m_code;
    }
    int Code() const { return m_code; }
    std::string Output() const { return m_bRunning ? m_process.OutputSoFar() : m_process.Output(); }
    const std::string& Errors() const { return m_process.Errors(); }
    // The "part KEY PORT" lines, by key.
    std::multimap<std::string, int> Parts() const
    {
        std::multimap<std::string, int> parts;
        std::istringstream lines(Output());
        std::string word, key;
        int port = 0;
        for (std::string line; std::getline(lines, line);) {
            std::istringstream fields(line);
            if (fields >> word >> key >> port && word == "part")
                parts.emplace(key, port);
        }
        return parts;
    }

private:
    bool Ready() const { return Output().find("\nready ") != std::string::npos; }
    // The script has ended (left for Wait to reap).
    bool Ended()
    {
        siginfo_t info{};
        return waitid(P_PID, static_cast<id_t>(m_process.Pid()), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
               info.si_pid == m_process.Pid();
    }

    kva_test::Process m_process;
    bool m_bRunning = false;
    int m_code = -1;
};

// An offset of the demo's fixed ports of this process's own, clear of a demo
// running beside it (and of the ports the system hands out, from 32768).
int OffsetOfTry(int nTry)
{
    return 1000 + 100 * ((getpid() + nTry * 37) % 130);
}

TEST(DemoPlatform, EveryPartListensOnAPortOfItsOwnAndStopsWithTheDemo)
{
    std::unique_ptr<DemoRun> run;
    int offset = 0;
    for (int nTry = 0; nTry < 8; ++nTry) {
        // Another program holding a port of an offset sends the demo to the next one.
        offset = OffsetOfTry(nTry);
        run = std::make_unique<DemoRun>();
        ASSERT_TRUE(run->Start({"--port-offset", std::to_string(offset)}));
        if (run->WaitReady() || run->Code() != kTaken)
            break;
    }
    DemoRun& demo = *run;
    ASSERT_NE(std::string::npos, demo.Output().find("\nready "))
        << "exit " << demo.Code() << ": " << demo.Errors();
    const std::multimap<std::string, int> parts = demo.Parts();

    // One camera for each line of the demo's list, at its port moved by the offset.
    std::multiset<int> cameras;
    for (int port : DemoCameraPorts())
        cameras.insert(port + offset);
    ASSERT_EQ(7u, cameras.size()) << "the demo's list";
    std::multiset<int> started;
    for (auto [it, end] = parts.equal_range("camera"); it != end; ++it)
        started.insert(it->second);
    EXPECT_EQ(cameras, started);
    for (const char* key : {"record", "talk", "platform", "alarm-server", "device-server", "emap-server"})
        EXPECT_EQ(1u, parts.count(key)) << key;

    // No two parts on one port, and each answers there: the RTSP servers as RTSP servers.
    std::map<int, std::string> owners;
    for (const auto& [key, port] : parts) {
        SCOPED_TRACE(key + " on port " + std::to_string(port));
        EXPECT_TRUE(owners.emplace(port, key).second) << "the port is also the " << owners[port] << "'s";
        if (key == "camera" || key == "record" || key == "talk") {
            const std::string path = key == "camera" ? "/live" : key == "record" ? "/rec/playback" : "/talk";
            EXPECT_EQ("RTSP/1.0 200 OK", OptionsAnswer(port, path));
        } else if (key != "wall-playback") {
            EXPECT_TRUE(Accepts(port));
        }
    }

    // Stopped as scripts/run stops it: every part goes with it, none having complained
    // (but of the video wall's fixed ports, which a simulator beside this one may hold).
    EXPECT_EQ(0, demo.Stop()) << demo.Errors();
    std::istringstream errors(demo.Errors());
    for (std::string line; std::getline(errors, line);)
        EXPECT_EQ(0u, line.find("scripts/demo-platform: ports 9501 and 9502 are taken")) << line;
    for (const auto& [key, port] : parts)
        if (key != "wall-playback") {
            EXPECT_TRUE(WaitUntil([port = port] { return !Accepts(port); }, 30000))
                << key << " still listens";
        }
}

// A list that gives a camera the record server's port, and a port another program
// holds: the demo says so before any part starts, naming the parts, and leaves nothing behind.
TEST(DemoPlatform, APortGivenTwiceOrHeldElsewhereEndsTheDemoNamingIt)
{
    kva_test::TempDir dir;
    const int offset = OffsetOfTry(0);
    const int record = 18561 + offset;
    {
        std::ofstream list(dir.File("cameras.txt"));
        list << "# two cameras, one on the record server's port\n"
             << 18554 << " 640 360\n"
             << 18561 << " 640 360\n";
    }
    DemoRun twice;
    ASSERT_TRUE(twice.Start({"--port-offset", std::to_string(offset), "--cameras", dir.File("cameras.txt")}));
    EXPECT_FALSE(twice.WaitReady());
    EXPECT_EQ(1, twice.Code());
    EXPECT_NE(std::string::npos,
              twice.Errors().find("port " + std::to_string(record) + " is given to both the camera on port " +
                                  std::to_string(record) + " and the record server"))
        << twice.Errors();
    EXPECT_EQ(std::string::npos, twice.Output().find("part ")) << "no part was started";

    // The record server's port held by a listener of this case.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(record));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 1) != 0) {
        close(fd);
        GTEST_SKIP() << "port " << record << " is in use here";
    }
    DemoRun held;
    ASSERT_TRUE(held.Start({"--port-offset", std::to_string(offset)}));
    EXPECT_FALSE(held.WaitReady());
    close(fd);
    EXPECT_EQ(kTaken, held.Code());
    EXPECT_NE(std::string::npos, held.Errors().find("port " + std::to_string(record) +
                                                    ", the record server's, is held by another program"))
        << held.Errors();
}

}  // namespace
