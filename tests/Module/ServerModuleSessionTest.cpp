// The per-server sessions' own state, without a server.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>

#include "Module/ADSClientSession.h"
#include "Module/DMSClientSession.h"
#include "Module/PESClientSession.h"
#include "Src/SdkTestEnv.h"
#include "wbl/net/DNetEngine.h"

using namespace RWSdk;

namespace {

using Make = std::function<ServerModuleSession*()>;

// One row per session class, so a test loops over the table and checks the same rule on each
// through the base pointer.
struct Kind {
    const char* name;
    // Each call makes a new object and returns it raw; the tests put it in a DRefPtr at once,
    // which then holds the reference.
    Make make;
};

// The null engine and empty address list suffice because the tests using this table never reach a
// network.
const Kind kKinds[] = {
    {"DMS", [] { return new DMSClientSession(nullptr, nullptr, {}, "dms-1", 1, nullptr); }},
    {"ADS", [] { return new ADSClientSession(nullptr, nullptr, {}, "ads-1", 1, nullptr); }},
    {"PES", [] { return new PESClientSession(nullptr, nullptr, {}, "pes-1", 1, nullptr); }},
};

TEST(ServerModuleSession, AStaleCloseReportLeavesTheLogInAndOnlyTheCurrentSocketClearsIt)
{
    for (const Kind& kind : kKinds) {
        // The same expectations run once per row, so a failure needs the row's name to be told
        // apart.
        SCOPED_TRACE(kind.name);
        wbl::DRefPtr<ServerModuleSession> session(kind.make());
        session->SetLoggedIn(true);
        // Adding 42 gives an id that cannot equal the session's own. Both reports return 0, so
        // only the log-in flag shows which one was acted on.
        EXPECT_EQ(0, session->DealWithNetClose(session->GetSocketId() + 42, 0));
        EXPECT_TRUE(session->IsLoggedIn());
        EXPECT_EQ(0, session->DealWithNetClose(session->GetSocketId(), 0));
        EXPECT_FALSE(session->IsLoggedIn());
    }
}

TEST(ServerModuleSession, NoAddressMeansNoConnection)
{
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        wbl::DRefPtr<ServerModuleSession> session(kind.make());
        EXPECT_FALSE(session->ConnectToServer());
        EXPECT_FALSE(session->IsConnected());
        EXPECT_EQ("", session->GetServerIp());
    }
}

TEST(ServerModuleSession, TheServerIdIsCutToItsField)
{
    // Of 40 characters the first 31 are kept and 9 dropped, without an error.
    const std::string longId(40, 'x');
    wbl::DRefPtr<ServerModuleSession> session(
        new DMSClientSession(nullptr, nullptr, {}, longId.c_str(), 1, nullptr));
    EXPECT_EQ(std::string(31, 'x'), session->GetServerId());
}

// A TCP socket on 127.0.0.1, listening or only bound (so nothing answers on its port).
struct LocalPort {
    explicit LocalPort(bool listening)
    {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is still zero here, so the system picks a free one; getsockname below reads
        // back which.
        bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
        // Without this the port stays taken but refuses connections, and no other listener can
        // claim it while fd is open.
        if (listening)
            listen(fd, 4);
    }
    ~LocalPort() { close(fd); }
    int fd = -1;
    int port = 0;
};

TEST(ServerModuleSession, TheFirstReachableOfThreeAddressesIsUsedAndLogged)
{
    // Two ports listen, so getting the second one's number shows that the list is tried in order
    // and left at the first success.
    LocalPort closed(false), second(true), third(true);
    std::vector<ServerAddress> addrs(3);
    for (ServerAddress& a : addrs)
        snprintf(a.szIp, sizeof a.szIp, "127.0.0.1");
    addrs[0].nPort = closed.port;
    addrs[1].nPort = second.port;
    addrs[2].nPort = third.port;
    // Made before the session, so that the lines logged while connecting are caught.
    rwsdktest::LogCapture capture;
    wbl::DNetEngine engine;
    {
        // The session gets a plain pointer to the engine, so this block drops its reference while
        // the engine still exists.
        wbl::DRefPtr<ServerModuleSession> session(
            new DMSClientSession(nullptr, nullptr, addrs, "dms-1", 1, &engine));
        ASSERT_TRUE(session->ConnectToServer());
        EXPECT_EQ(second.port, session->GetServerPort());
        session->StopSession();
    }
    const std::string at = "127.0.0.1:" + std::to_string(second.port);
    EXPECT_TRUE(capture.Contains("Dms Server ip list(0)=>127.0.0.1:" + std::to_string(closed.port)));
    // The third address is listed although the connection went to the second.
    EXPECT_TRUE(capture.Contains("Dms Server ip list(2)=>127.0.0.1:" + std::to_string(third.port)));
    EXPECT_TRUE(capture.Contains("Dms ConnectServer=>" + at));
    EXPECT_TRUE(capture.Contains("DMSClientSession::StopSession serveId[dms-1]"));
}

}  // namespace
