// User rights and password changes through the general facade, the CMS
// module and the platform simulator.
#include <chrono>
#include <string>
#include <thread>

#include "Module/CMSClientMdl.h"
#include "Module/CmsSimFixture.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/msg/GeneralRightMsg.h"
#include "Src/msg/GeneralServiceMsg.h"
#include "Src/msg/LoginMsg.h"
#include "cfl/client/CFLCUChangePassword.h"
#include "cfl/client/CFLCULogin.h"
#include "cfl/further/CFLCUGetAuthority.h"
#include "cfl/further/CFLCUGetFunRight.h"
#include "cfl/further/CFLCUGetLeaderIds.h"
#include "cfl/further/CFLCUGetMenuRightEx.h"
#include "support/WaitUntil.h"
#include "wbl/md5/DMD5.h"

using namespace RWSdk;
using rwsdktest::Delivered;
using rwsdktest::ReaderOf;
using Fields = std::map<std::string, std::string>;

namespace {

class CmsRights : public rwsdktest::CmsSimFixture {
protected:
    void SetUp() override
    {
        CmsSimFixture::SetUp();
        m_general = Facade<IRWSDKGeneral>(RWSDK_FUNC_MDL_GENERAL);
        ASSERT_NE(nullptr, m_general);
        m_log.SetReader(RWSDK_CMD_GET_MENU_RIGHT,
                        ReaderOf<GetMenuRightMsg>([](GetMenuRightMsg& m, Fields& f) {
                            f["count"] = std::to_string(m.m_nCount);
                            for (const std::string& r : m.m_rights)
                                f["rights"] += r + ",";
                        }));
        m_log.SetReader(RWSDK_CMD_GET_FUN_RIGHT, ReaderOf<GetFunRightMsg>([](GetFunRightMsg& m, Fields& f) {
                            f["right"] = std::to_string(m.m_nAnswer1);
                            f["enable"] = std::to_string(m.m_nAnswer2);
                        }));
        m_log.SetReader(RWSDK_CMD_ASK_USER_AUTHORITY,
                        ReaderOf<AskForUserAuthorityMsg>([](AskForUserAuthorityMsg& m, Fields& f) {
                            f["limits"] = std::to_string(m.m_nVideoLimit) + "," +
                                          std::to_string(m.m_nVideoLenLimit) + "," +
                                          std::to_string(m.m_nUserType);
                        }));
        m_log.SetReader(RWSDK_CMD_ASK_SYSTEM_TIME,
                        ReaderOf<AskForSystemTimeMsg>([](AskForSystemTimeMsg& m, Fields& f) {
                            f["value"] = std::to_string(m.m_nDbType);
                        }));
        m_log.SetReader(RWSDK_CMD_GET_MEMBER_BELOG_TO_LEADER,
                        ReaderOf<GetMemberBelogToLeaderMsg>([](GetMemberBelogToLeaderMsg& m, Fields& f) {
                            f["leader"] = std::to_string(m.m_bFlag);
                            for (size_t i = 0; i < m.m_members1.size() && i < m.m_members2.size(); ++i)
                                f["members"] += m.m_members1[i] + "=" + m.m_members2[i] + ";";
                        }));
    }
    std::string Id() { return std::to_string(Request(CFLCUGetMenuRightExRequest::kOperation).id); }
    IRWSDKGeneral* m_general = nullptr;
};

TEST_F(CmsRights, RightQueriesCarryTheUserAndReturnTheServersAnswer)
{
    {
        std::lock_guard<std::mutex> guard(State().mutex);
        State().menuRights = {"live", "playback", "tvwall"};
        State().funRights = {{12, 1}};
        State().authority = {{"VideoLimit", "16"}, {"VideoLenLimit", "3600"}, {"userType", "2"}};
        State().isLeader = 2;
        State().leaders = {"201:Zhang", "202:Wang:Jr", "nocolon"};
    }
    const struct {
        const char* what;
        std::function<int()> call;
        uint32_t operation;
        Fields saw;
        int result;
        Fields got;
    } cases[] = {
        {"menu rights",
         [&] { return m_general->GetMenuRight(); },
         CFLCUGetMenuRightExRequest::kOperation,
         {},
         0,
         {{"count", "3"}, {"rights", "live,playback,tvwall,"}}},
        {"function right",
         [&] { return m_general->GetFunRight("admin", "admin", 12); },
         CFLCUGetFunRightRequest::kOperation,
         {{"userName", "admin"}, {"password", "password set"}, {"right", "12"}},
         0,
         {{"right", "12"}, {"enable", "1"}}},
        {"function right of a wrong password",
         [&] { return m_general->GetFunRight("admin", "guess", 12); },
         CFLCUGetFunRightRequest::kOperation,
         {{"userName", "admin"}},
         RWSDK_RET_CMS_STATUS_BASE + 424,
         {}},
        {"video limits",
         [&] { return m_general->AskForUserAuthority(); },
         CFLCUGetAuthorityRequest::kOperation,
         {{"type", "1"}},
         0,
         {{"limits", "16,3600,2"}}},
        {"first authority value",
         [&] { return m_general->AskForSystemTime(); },
         CFLCUGetAuthorityRequest::kOperation,
         {{"type", "2"}},
         0,
         {{"value", "16"}}},
        {"leaders",
         [&] { return m_general->GetMemberBelogToLeader(); },
         CFLCUGetLeaderIdsRequest::kOperation,
         {},
         0,
         {{"leader", "0"}, {"members", "201=Zhang;202=Wang:Jr;0=;"}}},
    };
    std::map<uint32_t, int> counts;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int seq = c.call();
        ASSERT_GT(seq, 0);
        platformsim::Received r = Request(c.operation, ++counts[c.operation]);
        ASSERT_EQ(c.operation, r.operation);
        for (const auto& f : c.saw)
            EXPECT_EQ(f.second, r.fields[f.first]) << f.first;
        Delivered d = m_log.WaitSeq(seq);
        EXPECT_EQ(RWSDK_FUNC_MDL_GENERAL, d.funcMdl);
        EXPECT_EQ(c.result, d.result);
        for (const auto& f : c.got)
            EXPECT_EQ(f.second, d.fields[f.first]) << f.first;
    }
    // The user id is the logged-in user's, written as the server knows it.
    EXPECT_EQ(Id(), Request(CFLCUGetMenuRightExRequest::kOperation).fields["userId"]);
    EXPECT_EQ(Id(), Request(CFLCUGetLeaderIdsRequest::kOperation).fields["userId"]);

    {
        std::lock_guard<std::mutex> guard(State().mutex);
        State().menuRights.clear();
        State().isLeader = 1;
        State().leaders.clear();
    }
    int none = m_general->GetMenuRight();
    EXPECT_EQ("0", m_log.WaitSeq(none).fields["count"]);
    int leader = m_general->GetMemberBelogToLeader();
    Delivered d = m_log.WaitSeq(leader);
    EXPECT_EQ("1", d.fields["leader"]);
    EXPECT_EQ("", d.fields["members"]);
    // A database-type answer without its value reads as type 0, not as the
    // video limit beside it.
    {
        std::lock_guard<std::mutex> guard(State().mutex);
        State().authorityName = "CU_GET_DB_TYPE";
    }
    d = m_log.WaitSeq(m_general->AskForSystemTime());
    EXPECT_EQ(0, d.result);
    EXPECT_EQ("0", d.fields["value"]);
}

TEST_F(CmsRights, PasswordChangesAreCheckedByTheServerAndKeptForTheNextLogIn)
{
    const uint32_t op = CFLCUChangePasswordRequest::kOperation;
    int seq = m_general->ChangeUserPsw(7, "admin", "s3cret");
    ASSERT_GT(seq, 0);
    platformsim::Received r = Request(op, 1);
    EXPECT_EQ("plain", r.fields["form"]);
    EXPECT_EQ("7", r.fields["unitId"]);
    EXPECT_EQ("127.0.0.1:" + std::to_string(m_sim.Port()), r.fields["host"]);
    EXPECT_EQ(0, m_log.WaitSeq(seq).result);
    // Twice in a row: the second change starts from the first one's password.
    seq = m_general->ChangeUserPsw(7, "s3cret", "n3xt");
    EXPECT_EQ(0, m_log.WaitSeq(seq).result);
    EXPECT_EQ("plain", Request(op, 2).fields["form"]);
    // The old one no longer counts.
    seq = m_general->ChangeUserPsw(7, "admin", "x");
    EXPECT_EQ(RWSDK_RET_CMS_STATUS_BASE + 424, m_log.WaitSeq(seq).result);
    // The other form never names the server.
    seq = m_general->ChangeUserPwd(8, "n3xt", "last");
    EXPECT_EQ(0, m_log.WaitSeq(seq).result);
    r = Request(op, 4);
    EXPECT_EQ(":0", r.fields["host"]);
    EXPECT_EQ("8", r.fields["unitId"]);
    // A password that would add a pair is refused before it leaves.
    seq = m_general->ChangeUserPsw(7, "last", "a&b");
    EXPECT_EQ(RWSDK_RET_SERIALIZE_PDU_FAILED, m_log.WaitSeq(seq).result);
    EXPECT_EQ(4, m_sim.CountOf(op));
}

TEST_F(CmsRights, AfterALossTheModuleLogsInAgainWithTheChangedPassword)
{
    auto* cms = dynamic_cast<CMSClientMdl*>(m_entity->GetModule(RWSDK_MDL_CMS));
    ASSERT_NE(nullptr, cms);
    cms->SetReconnectPeriodMs(300);
    ASSERT_EQ(0, m_log.WaitSeq(m_general->ChangeUserPsw(7, "admin", "s3cret")).result);
    const int before = m_sim.LoginCount();
    m_sim.DropConnections();
    // The server now knows only the new password; the module's own log-in
    // after the loss must carry it.
    kva_test::WaitUntil([&] { return m_sim.LoginCount() > before && cms->IsLogined(); }, 30000);
    EXPECT_EQ(before + 1, m_sim.LoginCount());
    EXPECT_TRUE(cms->IsLogined());
}

// The same change after a digest log-in carries digests of both passwords.
class CmsRightsDigest : public CmsRights {
protected:
    bool DigestLogin() const override { return true; }
};

TEST_F(CmsRightsDigest, PasswordChangesAfterADigestLogInSendDigests)
{
    const uint32_t op = CFLCUChangePasswordRequest::kOperation;
    int seq = m_general->ChangeUserPsw(3, "admin", "s3cret");
    ASSERT_GT(seq, 0);
    platformsim::Received r = Request(op, 1);
    EXPECT_EQ("digest", r.fields["form"]);
    EXPECT_EQ(wbl::DMD5::HexDigest("admin:kva:admin"), r.fields["oldpassword"]);
    EXPECT_EQ(wbl::DMD5::HexDigest("admin:kva:s3cret"), r.fields["newpassword"]);
    EXPECT_EQ(0, m_log.WaitSeq(seq).result);
    seq = m_general->ChangeUserPsw(3, "s3cret", "n3xt");
    EXPECT_EQ(0, m_log.WaitSeq(seq).result);
    EXPECT_EQ("digest", Request(op, 2).fields["form"]);
    // The plain form is never digested.
    seq = m_general->ChangeUserPwd(3, "n3xt", "z");
    Request(op, 3);
    m_log.WaitSeq(seq);
    EXPECT_EQ("n3xt", Request(op, 3).fields["oldpassword"]);
}

// A challenge that names no realm: the log-in digests with its default
// realm, and the password change must use the same one.
class CmsRightsDefaultRealm : public CmsRightsDigest {
protected:
    void SetUp() override
    {
        m_sim.SetRealmInChallenge(false);
        CmsRightsDigest::SetUp();
    }
};

TEST_F(CmsRightsDefaultRealm, PasswordChangesUseTheRealmOfTheLogIn)
{
    const uint32_t op = CFLCUChangePasswordRequest::kOperation;
    EXPECT_EQ("kva", Request(CFLCULoginRequest::kOperation, 2).fields["realm"]);
    int seq = m_general->ChangeUserPsw(3, "admin", "s3cret");
    ASSERT_GT(seq, 0);
    EXPECT_EQ("digest", Request(op, 1).fields["form"]);
    EXPECT_EQ(0, m_log.WaitSeq(seq).result);
}

}  // namespace
