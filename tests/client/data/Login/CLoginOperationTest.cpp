// The client-init component's wiring, listeners, queries and the local
// version check.
#include <fstream>

#include "LoginFixture.h"
#include "client/data/Login/DLoginStepMessage.h"
#include "support/Process.h"

namespace logintest {
namespace {

// A component that has been given nothing yet: null arguments are refused with -7001, while the
// queries still answer with their idle values.
TEST(ClientInitInstance, GivesOneComponentAndRefusesNullArguments)
{
    GXM::CClientInitInstance holder;
    GXM::IClientInitComponent* c = holder.GetComponent();
    ASSERT_NE(nullptr, c);
    EXPECT_EQ(c, holder.GetComponent());
    EXPECT_EQ(-7001, c->SetIRWSDKEntity(nullptr));
    EXPECT_EQ(-7001, c->SetIDeviceInfoComponent(nullptr));
    EXPECT_EQ(-7001, c->SetITreeDataMgrComponent(nullptr));
    EXPECT_EQ(-7001, c->SetAlarmAnalyse(nullptr));
    EXPECT_EQ(-7001, c->SetIPtzComponent(nullptr));
    EXPECT_EQ(-7001, c->SetListener(nullptr));
    EXPECT_EQ(-7001, c->RemoveListener(nullptr));
    EXPECT_EQ(-7001, c->ReLogin());  // nothing stored
    EXPECT_EQ("", c->GetWebUrl().str());
    EXPECT_EQ(0, c->SetClientVersion(1, 2, 3));
    // Starting at -1 shows that the 0 read back was really written by the call.
    int percent = -1;
    char text[8];
    EXPECT_EQ(0, c->GetInitStatus(&percent, text, sizeof text));
    EXPECT_EQ(0, percent);
    EXPECT_STREQ("NULL", text);
    EXPECT_EQ(-1, c->GetLoginState());
    EXPECT_EQ(0, c->DetachComponent());
}

TEST_F(LoginTest, ComponentsAreGivenTheEntityAndTheCallback)
{
    EXPECT_EQ(m_entity.get(), m_info.m_pEntity);
    EXPECT_EQ(m_entity.get(), m_tree.m_pEntity);
    EXPECT_EQ(-7100, m_info.Report(0));  // registered, but no sequence runs
}

TEST_F(LoginTest, ListenersAreToldOncePerRegistration)
{
    Recorder other;
    ASSERT_EQ(0, m_init->SetListener(&other));
    // Registrations are counted, not merged: two, less one removal, plus one more leaves two, so
    // the single failure notice reaches this listener twice.
    ASSERT_EQ(0, m_init->SetListener(&other));
    EXPECT_EQ(0, m_init->RemoveListener(&other));
    Recorder never;
    // Removing a listener that was never registered still returns 0.
    EXPECT_EQ(0, m_init->RemoveListener(&never));
    ASSERT_EQ(0, m_init->SetListener(&other));
    ASSERT_EQ(0, LogIn("admin", "wrong"));
    ASSERT_TRUE(other.WaitCount(2));
    ASSERT_TRUE(m_rec.WaitCount(1));
    EXPECT_EQ(2u, other.Notices().size());
    EXPECT_EQ(1u, m_rec.Notices().size());
    EXPECT_EQ(0u, never.Notices().size());
    // One removal for each registration still held. The recorder is a local, so none may be left
    // when it goes out of scope.
    m_init->RemoveListener(&other);
    m_init->RemoveListener(&other);
    EXPECT_FALSE(other.WrongSelf());
}

TEST_F(LoginTest, TheWebAddressNamesTheServerAndPortEightyByDefault)
{
    ASSERT_EQ(0, LogIn());
    ASSERT_TRUE(m_rec.WaitFor("Login OK"));
    // This test sets no web address on the simulator, so the port is the default 80.
    EXPECT_EQ("http://127.0.0.1:80", m_init->GetWebUrl().str());
}

// The local version file against the server's client version ("3.2.1").
struct VersionCase {
    const char* file;  // null: no file
    // Whether the file must end the log-in with the update notice.
    bool refused;
};

class VersionCheck : public LoginTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionCheck, AnOlderLocalVersionEndsTheLogIn)
{
    const VersionCase& c = GetParam();
    kva_test::TempDir dir;
    const std::string path = dir.File("Version.xml");
    if (c.file) {
        std::ofstream(path) << c.file;
    }
    // The path is set even when no file was written, so the null case runs against a missing file.
    m_login->SetVersionFile(path);
    ASSERT_EQ(0, LogIn());
    ASSERT_TRUE(m_rec.WaitCount(1));
    if (c.refused) {
        // The check fails the log-in at 20 percent, before any Login OK is told.
        EXPECT_EQ((Notice{20, "Login Fail - Update Client Version", -1}), m_rec.Notices()[0]);
        EXPECT_EQ(GXM::LOGIN_STEP_CMD_NONE, WaitStep(GXM::LOGIN_STEP_CMD_NONE));
    } else {
        EXPECT_EQ("Login OK", m_rec.Notices()[0].text);
    }
}

// Against server version 3.2.1 a local 2 is refused, while 3 and 4 pass. The 1.0 in the XML
// declaration does not decide by itself, as the file with the bare element passes, but a revision
// of 1 is refused. A missing file or one cut off before its value does not stop the log-in.
INSTANTIATE_TEST_SUITE_P(
    Files, VersionCheck,
    ::testing::Values(VersionCase{nullptr, false},
                      VersionCase{"<?xml version=\"1.0\"?><client version=\"2\"/>", true},
                      VersionCase{"<?xml version=\"1.0\"?><client version=\"3\"/>", false},
                      VersionCase{"<?xml version=\"1.0\"?><client version=\"4\"/>", false},
                      VersionCase{"<?xml version=\"1.0\"?><c revision=\"1\"/>", true},
                      VersionCase{"<?xml version=\"1.0\"?><c/>", false}, VersionCase{"<c version", false}));

TEST(CLoginVersion, AMatchAtTheEndOfTheFileIsNotReadPast)
{
    wbl::DRefPtr<GXM::CLogin> login(new GXM::CLogin);
    kva_test::TempDir dir;
    const std::string path = dir.File("Version.xml");
    // The text ends right at the second match, so no value follows it. Both calls must return
    // false whatever version the server names, without looking beyond the end.
    std::ofstream(path) << "version version";
    login->SetVersionFile(path);
    EXPECT_FALSE(login->CheckClientVersion("1"));
    EXPECT_FALSE(login->CheckClientVersion("99"));
}

}  // namespace
}  // namespace logintest
