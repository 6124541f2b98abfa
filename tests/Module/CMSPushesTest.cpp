// What the CMS pushes in "cuFunMessage" end to end: the simulator's push,
// the CMS module's handling and what the facades' callbacks receive.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DGP/DGroupParser.h"
#include "Module/CMSClientMdl.h"
#include "Module/CmsSimFixture.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/msg/DevStatusNotifyMsg.h"
#include "Src/msg/ServiceTimeOutNotifyMsg.h"
#include "Src/msg/UserOrgChangedNotifyMsg.h"
#include "cfl/client/CFLCUGetFile.h"
#include "cfl/client/CFLCUMessage.h"

using namespace RWSdk;
using rwsdktest::Delivered;
using rwsdktest::ReaderOf;
using Fields = std::map<std::string, std::string>;

namespace {

class CmsPushes : public rwsdktest::CmsSimFixture {
protected:
    void SetUp() override
    {
        rwsdktest::CmsSimFixture::SetUp();
        if (HasFatalFailure())
            return;
        rwsdktest::AddOrganisation(m_entity->GetGroupParser(2));
        m_general = Facade<IRWSDKGeneral>(RWSDK_FUNC_MDL_GENERAL);
        ASSERT_NE(nullptr, m_general);
        Listen(RWSDK_FUNC_MDL_PTZ);
        Listen(RWSDK_FUNC_MDL_ALARMBUSINESS);
        m_log.SetReader(RWSDK_CMD_DEV_STATUS_NOTIFY,
                        ReaderOf<DevStatusNotifyMsg>([](DevStatusNotifyMsg& m, Fields& f) {
                            f["device"] = m.m_szDeviceId;
                            f["status"] = std::to_string(m.m_nStatus);
                        }));
        m_log.SetReader(RWSDK_CMD_USER_ORG_CHANGED_NOTIFY,
                        ReaderOf<UserOrgChangedNotifyMsg>([](UserOrgChangedNotifyMsg& m, Fields& f) {
                            f["coding"] = m.m_strText1;
                            f["name"] = m.m_strText2;
                        }));
        m_log.SetReader(RWSDK_CMD_SERVICE_TIME_OUT_NOTIFY,
                        ReaderOf<ServiceTimeOutNotifyMsg>([](ServiceTimeOutNotifyMsg& m, Fields& f) {
                            f["param1"] = std::to_string(m.m_nParam1);
                            f["param2"] = std::to_string(m.m_nParam2);
                            f["texts"] = std::string(m.m_szText1) + "|" + m.m_szText2;
                        }));
    }

    bool PushMessage(int code, uint64_t param1, uint64_t param2, const std::string& msg1,
                     const std::string& msg2)
    {
        auto* push = new CFLCUMessageRequest;
        push->m_nCode = static_cast<uint16_t>(code);
        push->m_nParam1 = param1;
        push->m_nParam2 = param2;
        snprintf(push->m_szMsg1, sizeof push->m_szMsg1, "%s", msg1.c_str());
        snprintf(push->m_szMsg2, sizeof push->m_szMsg2, "%s", msg2.c_str());
        push->m_nSequence = ++m_nPushSequence;
        return Push(push);
    }

    // Once this returns, every push before it has been handled by the CMS
    // module and the answers of what it asked the simulator have come back:
    // a log-in notice of the CMS goes the way of the pushes, and a request of
    // the caller then goes the way of the module's own requests.
    void Settle()
    {
        const size_t states = m_log.CountOfType(RWSDK_CMD_USER_STATE_NOTIFY);
        ASSERT_TRUE(PushMessage(400, 77, 0, "", ""));
        ASSERT_EQ(RWSDK_CMD_USER_STATE_NOTIFY, m_log.WaitType(RWSDK_CMD_USER_STATE_NOTIFY, states).typeId);
        const int own = m_general->GetUserOrgInfo();
        ASSERT_GT(own, 0);
        m_own.push_back(own);
        ASSERT_EQ(0, m_log.WaitSeq(own).result);
    }

    // The organisation answers the CMS module asked for by itself.
    size_t OrgReRequests()
    {
        size_t n = 0;
        for (const Delivered& d : m_log.All())
            if (d.typeId == RWSDK_CMD_USER_ORG_INFO &&
                std::find(m_own.begin(), m_own.end(), d.sequence) == m_own.end())
                ++n;
        return n;
    }

    IRWSDKGeneral* m_general = nullptr;
    uint32_t m_nPushSequence = 500;
    std::vector<int> m_own;
};

TEST_F(CmsPushes, OrganisationChangesAskForTheUsersOrganisationAgain)
{
    const struct {
        int code;
        const char* msg2;
        bool asks;
    } cases[] = {
        {1, "", true},  {2, "", false},  {2, "team", true}, {3, "", false},  {8, "", true},
        {10, "", true}, {142, "", true}, {232, "", false},  {17, "", false}, {538, "", false},
    };
    auto files = [&] {
        size_t n = 0;
        for (const platformsim::Received& r : m_sim.Requests())
            if (r.operation == CFLCUGetFileRequest::kOperation) {
                EXPECT_EQ("101", r.fields.at("type"));
                ++n;
            }
        return n;
    };
    const size_t before = files();
    size_t asked = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " [" + c.msg2 + "]");
        ASSERT_TRUE(PushMessage(c.code, 0, 0, "G1,", c.msg2));
        ASSERT_NO_FATAL_FAILURE(Settle());
        asked += c.asks ? 1 : 0;
        EXPECT_EQ(asked, OrgReRequests());
    }
    // Each went to the CMS as the stored user-organisation file.
    EXPECT_EQ(before + asked + m_own.size(), files());
}

TEST_F(CmsPushes, AChangedOrganisationIsToldAndThenAskedFor)
{
    ASSERT_TRUE(PushMessage(9, 0, 0, "001002", "east"));
    ASSERT_NO_FATAL_FAILURE(Settle());
    ASSERT_EQ(1u, OrgReRequests());
    int changed = -1;
    int answered = -1;
    std::vector<Delivered> all = m_log.All();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].typeId == RWSDK_CMD_USER_ORG_CHANGED_NOTIFY && changed < 0)
            changed = static_cast<int>(i);
        if (all[i].typeId == RWSDK_CMD_USER_ORG_INFO && answered < 0)
            answered = static_cast<int>(i);
    }
    ASSERT_GE(changed, 0);
    EXPECT_EQ(RWSDK_MSG_KIND_NOTIFY, all[changed].kind);
    EXPECT_EQ("001002", all[changed].fields["coding"]);
    EXPECT_EQ("east", all[changed].fields["name"]);
    EXPECT_LT(changed, answered);
    EXPECT_EQ(RWSDK_MSG_KIND_RESPONSE, all[answered].kind);

    // With organisation pushes ignored the notice and the request still come.
    auto* cms = dynamic_cast<CMSClientMdl*>(m_entity->GetModule(RWSDK_MDL_CMS));
    ASSERT_NE(nullptr, cms);
    cms->SetIgnoreOrgPushes(1);
    ASSERT_TRUE(PushMessage(9, 0, 0, "001003", "west"));
    ASSERT_NO_FATAL_FAILURE(Settle());
    EXPECT_EQ(2u, OrgReRequests());
    EXPECT_EQ("west", m_log.WaitType(RWSDK_CMD_USER_ORG_CHANGED_NOTIFY, 1).fields["name"]);
}

// A server of kind 6 reports a device's status: the caller hears of a device
// of the organisation, and the organisation keeps its status; others are ignored.
TEST_F(CmsPushes, StatusOfARegisteredDeviceReachesTheCallerAndTheOrganisation)
{
    DGP::DGroupParser* org = m_entity->GetGroupParser(2);
    ASSERT_EQ(0, org->SetDeviceStatus("DEV1", 1));
    // The status is the low byte of "param2".
    ASSERT_TRUE(PushMessage(90, 6, 0x700000102ull, "DEV1", ""));
    ASSERT_TRUE(PushMessage(167, 6, 1, "NOPE", ""));
    ASSERT_TRUE(PushMessage(167, 6, 1, "DEV2", ""));
    ASSERT_TRUE(PushMessage(90, 7, 2, "DEV2", ""));  // another kind: nothing
    ASSERT_NO_FATAL_FAILURE(Settle());
    std::vector<std::string> seen;
    for (const Delivered& d : m_log.All())
        if (d.typeId == RWSDK_CMD_DEV_STATUS_NOTIFY) {
            EXPECT_EQ(RWSDK_FUNC_MDL_PTZ, d.funcMdl);
            EXPECT_EQ(RWSDK_MSG_KIND_NOTIFY, d.kind);
            seen.push_back(d.fields.at("device") + " " + d.fields.at("status"));
        }
    EXPECT_EQ((std::vector<std::string>{"DEV1 2", "DEV2 1"}), seen);
    int status = 0;
    ASSERT_EQ(0, org->GetDeviceStatus("DEV1", status));
    EXPECT_EQ(2, status);
}

TEST_F(CmsPushes, ServiceTimeOutAndSleepChangeNotices)
{
    ASSERT_TRUE(PushMessage(531, 0x100000002ull, 0x300000004ull, "case-7", "late"));
    ASSERT_TRUE(PushMessage(533, 0, 0, "", ""));
    Delivered late = m_log.WaitNotice(RWSDK_CMD_SERVICE_TIME_OUT_NOTIFY);
    ASSERT_EQ(RWSDK_CMD_SERVICE_TIME_OUT_NOTIFY, late.typeId);
    EXPECT_EQ(std::to_string(0x100000002ll), late.fields["param1"]);
    EXPECT_EQ(std::to_string(0x300000004ll), late.fields["param2"]);
    EXPECT_EQ("case-7|late", late.fields["texts"]);
    Delivered sleep = m_log.WaitNotice(RWSDK_CMD_UPDATA_SLEEP);
    ASSERT_EQ(RWSDK_CMD_UPDATA_SLEEP, sleep.typeId);
    EXPECT_EQ(RWSDK_FUNC_MDL_GENERAL, sleep.funcMdl);
}

}  // namespace

namespace {

// The notices the pushes make are new messages: each has a sequence of its
// own. The instant-messaging reference is told only to the user it names.
TEST_F(CmsPushes, EveryNoticeOfAPushHasASequenceOfItsOwn)
{
    Listen(RWSDK_FUNC_MDL_EXTRA_A);
    Listen(RWSDK_FUNC_MDL_EXTRA_M);
    const uint32_t user = UserId();
    ASSERT_TRUE(PushMessage(1, 0, user, "004001", "ref"));
    ASSERT_TRUE(PushMessage(1, 0, user + 1, "004002", "other"));
    ASSERT_TRUE(PushMessage(158, 0, 0, "group", ""));
    ASSERT_TRUE(PushMessage(533, 0, 0, "", ""));
    ASSERT_TRUE(PushMessage(86, 0, 0, "", ""));
    ASSERT_NO_FATAL_FAILURE(Settle());
    const std::vector<int> types = {RWSDK_CMD_NOIFY_MODIFY_LEADER, RWSDK_CMD_IM_REF_CHANGE_NOTIFY,
                                    RWSDK_CMD_NOTIFY_ORG_TREE,     RWSDK_CMD_KVAT_GROUP_CHANGED,
                                    RWSDK_CMD_UPDATA_SLEEP,        RWSDK_CMD_NOTIFY_RELATION_CHANGE};
    std::map<int, int> counts;
    std::set<int> sequences;
    for (const Delivered& d : m_log.All()) {
        if (std::find(types.begin(), types.end(), d.typeId) == types.end())
            continue;
        ++counts[d.typeId];
        EXPECT_NE(0, d.sequence) << d.typeId;
        EXPECT_TRUE(sequences.insert(d.sequence).second) << d.typeId << " repeats " << d.sequence;
    }
    EXPECT_EQ(2, counts[RWSDK_CMD_NOIFY_MODIFY_LEADER]);
    EXPECT_EQ(1, counts[RWSDK_CMD_IM_REF_CHANGE_NOTIFY]);
    EXPECT_EQ(2, counts[RWSDK_CMD_NOTIFY_ORG_TREE]);
    for (int type : {RWSDK_CMD_KVAT_GROUP_CHANGED, RWSDK_CMD_UPDATA_SLEEP, RWSDK_CMD_NOTIFY_RELATION_CHANGE})
        EXPECT_EQ(1, counts[type]) << type;
}

}  // namespace
