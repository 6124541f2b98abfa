// The per-server sessions' own state, without a server.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Module/ADSClientSession.h"
#include "Module/DMSClientSession.h"
#include "Module/PESClientSession.h"

using namespace RWSdk;

namespace {

using Make = std::function<ServerModuleSession*()>;

struct Kind {
    const char* name;
    Make make;
};

const Kind kKinds[] = {
    {"DMS", [] { return new DMSClientSession(nullptr, nullptr, {}, "dms-1", 1, nullptr); }},
    {"ADS", [] { return new ADSClientSession(nullptr, nullptr, {}, "ads-1", 1, nullptr); }},
    {"PES", [] { return new PESClientSession(nullptr, nullptr, {}, "pes-1", 1, nullptr); }},
};

TEST(ServerModuleSession, AStaleCloseReportLeavesTheLogInAndOnlyTheCurrentSocketClearsIt)
{
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        wbl::DRefPtr<ServerModuleSession> session(kind.make());
        session->SetLoggedIn(true);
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
    const std::string longId(40, 'x');
    wbl::DRefPtr<ServerModuleSession> session(
        new DMSClientSession(nullptr, nullptr, {}, longId.c_str(), 1, nullptr));
    EXPECT_EQ(std::string(31, 'x'), session->GetServerId());
}

}  // namespace
