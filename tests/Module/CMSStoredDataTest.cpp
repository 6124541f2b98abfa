// Stored files, calibration files, the operation log, patrol tasks, sleep
// settings and file downloads through the general facade, the CMS module
// and the platform simulator.
#include <string>

#include "Module/CmsSimFixture.h"
#include "Src/IRWSDKGeneral.h"
#include "Src/msg/GeneralFileMsg.h"
#include "Src/msg/GeneralOrgMsg.h"
#include "Src/msg/GeneralServiceMsg.h"
#include "cfl/client/CFLCUGetFile.h"
#include "cfl/client/CFLCULoadData.h"
#include "cfl/client/CFLCUSaveData.h"
#include "cfl/further/CFLCUGeneralMessage.h"
#include "cfl/further/CFLCUOptNotify.h"
#include "cfl/further/CFLCUPatrolTask.h"
#include "cfl/further/CFLLoadMCaliInfo.h"
#include "cfl/further/CFLMCaliInfoNotify.h"
#include "cfl/further/CFLSaveMCaliInfo.h"

using namespace RWSdk;
using rwsdktest::Delivered;
using rwsdktest::ReaderOf;
using Fields = std::map<std::string, std::string>;

namespace {

// Every test here goes the same way: a call on the general facade returns a sequence number, the
// simulator records the request it received, and the answer arrives in m_log under that same
// sequence. The readers set up below turn each delivered message into a map of strings, so a table
// row can name just the fields it wants checked.
class CmsStoredData : public rwsdktest::CmsSimFixture {
protected:
    void SetUp() override
    {
        CmsSimFixture::SetUp();
        m_general = Facade<IRWSDKGeneral>(RWSDK_FUNC_MDL_GENERAL);
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests use
        // m_general without checking it again.
        ASSERT_NE(nullptr, m_general);
        // The keys "data" and "length" are chosen here and need only match the `got` maps of the
        // tables. The length is read separately from the text because the two differ by one: 28
        // bytes of data are reported as 29.
        m_log.SetReader(RWSDK_CMD_GET_OWNER_FILE,
                        ReaderOf<GetOwnerFileMsg>([](GetOwnerFileMsg& m, Fields& f) {
                            f["data"] = m.m_strData;
                            f["length"] = std::to_string(m.m_nLength);
                        }));
        m_log.SetReader(RWSDK_CMD_LOAD_MCALI_INFO,
                        ReaderOf<LoadMCaliInfoMsg>([](LoadMCaliInfoMsg& m, Fields& f) {
                            f["data"] = m.m_strData;
                            f["length"] = std::to_string(m.m_nLength);
                        }));
        m_log.SetReader(RWSDK_CMD_USER_ORG_INFO, ReaderOf<UserOrgInfoMsg>([](UserOrgInfoMsg& m, Fields& f) {
                            f["data"] = m.m_strData;
                            f["length"] = std::to_string(m.m_nLength);
                        }));
        m_log.SetReader(RWSDK_CMD_GET_EMAP_CAR_ICON_TYPE,
                        ReaderOf<GetEmapCarIconTypeMSg>([](GetEmapCarIconTypeMSg& m, Fields& f) {
                            f["icon"] = std::to_string(m.m_nIconType);
                        }));
        // One reader serves both sleep commands by taking their common base. The ranges exist only
        // in SleepMsg, so the cast decides whether they are read, and "ranges" stays absent when
        // the message is of another kind or holds none.
        auto sleep = [](SleepBaseMsg& m, Fields& f) {
            f["values"] = std::to_string(m.m_nValue1) + "," + std::to_string(m.m_nValue2) + "," +
                          m.m_szText1 + "," + m.m_szText2;
            // The third value has a key of its own because the stored answer holds it only as
            // text: a first text of "5" is expected to come out as the number 5.
            f["value3"] = std::to_string(m.m_nValue3);
            // Start and end are numbers by now: "08:00-12:00" gives 8 * 60 and 12 * 60, written as
            // "480-720;".
            if (auto* ranges = dynamic_cast<SleepMsg*>(&m))
                for (const auto& r : ranges->m_ranges)
                    f["ranges"] += std::to_string(r.nStart) + "-" + std::to_string(r.nEnd) + ";";
        };
        m_log.SetReader(RWSDK_CMD_SLEEP, ReaderOf<SleepBaseMsg>(sleep));
        m_log.SetReader(RWSDK_CMD_SAVE_SLEEP, ReaderOf<SleepBaseMsg>(sleep));
        m_log.SetReader(RWSDK_CMD_MCALI_INFO_CHANGE,
                        ReaderOf<MCaliInfoChangeMsg>(
                            [](MCaliInfoChangeMsg& m, Fields& f) { f["file"] = m.m_szFileName; }));
    }
    IRWSDKGeneral* m_general = nullptr;
};

TEST_F(CmsStoredData, FilesAreSavedAndLoadedBackWhole)
{
    // The text holds an escaped ampersand as well as a bare "&" and "=", characters that could be
    // taken for separators on the way. It has to arrive and return byte for byte.
    const std::string data = "<Fav a=\"1&amp;2\">x=y&z</Fav>";
    // Filled from the first save request and compared after the loop, when a load request has been
    // seen as well.
    std::string user;
    // The rows depend on their order, since both load rows read what an earlier row saved. `saw`
    // lists fields of the request as the simulator received it, `got` fields of the message
    // delivered back; a field that is not listed is not checked.
    const struct {
        const char* what;
        std::function<int()> call;
        uint32_t operation;
        Fields saw;
        int result;
        Fields got;
    } cases[] = {
        {"save a file of the user",
         [&] {
             // The numbers 3, 11 and 12 are type, wall and task, all different so that a swapped
             // argument shows up in the request.
             return m_general->SaveOwnerFile("fav.xml", data.data(), static_cast<int>(data.size()), 3, 11, 12,
                                             "mine", -1);
         },
         CFLCUSaveDataRequest::kOperation,
         {{"filename", "fav.xml"},
          {"type", "3"},
          {"tvwallId", "11"},
          {"taskId", "12"},
          {"desc", "mine"},
          {"count", std::to_string(data.size())},
          {"data", data}},
         0,
         {}},
        {"save an empty file of user 5",
         [&] { return m_general->SaveOwnerFile("e.xml", nullptr, 0, 0, 0, 0, "", 5); },
         CFLCUSaveDataRequest::kOperation,
         {{"clientid", "5"}, {"count", "0"}, {"data", ""}},
         0,
         {}},
        {"load it back",
         [&] { return m_general->GetOwnerFile("fav.xml", -1); },
         CFLCULoadDataRequest::kOperation,
         {{"filename", "fav.xml"}},
         0,
         {{"data", data}, {"length", std::to_string(data.size() + 1)}}},
        {"load a missing one",
         [&] { return m_general->GetOwnerFile("none.xml", -1); },
         CFLCULoadDataRequest::kOperation,
         {{"filename", "none.xml"}},
         RWSDK_RET_CMS_ERR_NOT_FOUND,
         {}},
        {"save a calibration file",
         [&] { return m_general->SaveMCaliInfo("map1.cal", data.data(), static_cast<int>(data.size())); },
         CFLSaveMCaliInfoRequest::kOperation,
         {{"filename", "map1.cal"}, {"count", std::to_string(data.size())}, {"data", data}},
         0,
         {}},
        {"load the calibration file",
         [&] { return m_general->LoadMCaliInfo("map1.cal"); },
         CFLLoadMCaliInfoRequest::kOperation,
         {{"filename", "map1.cal"}},
         0,
         {{"data", data}, {"length", std::to_string(data.size() + 1)}}},
    };
    // Counts the requests of each operation, because several rows share one. The count is raised
    // before use, so the second save asks for request 2 and does not look at the first one again.
    std::map<uint32_t, int> counts;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int seq = c.call();
        // The sequence is the key for WaitSeq below, so a call that returned none ends the test
        // here.
        ASSERT_GT(seq, 0);
        platformsim::Received r = Request(c.operation, ++counts[c.operation]);
        ASSERT_EQ(c.operation, r.operation);
        for (const auto& f : c.saw)
            EXPECT_EQ(f.second, r.fields[f.first]) << f.first;
        // Only the first save may set the user: it was sent with owner -1, while the second save
        // names user 5 and would overwrite the value with "5".
        if (c.operation == CFLCUSaveDataRequest::kOperation && counts[c.operation] == 1)
            user = r.fields["clientid"];
        Delivered d = m_log.WaitSeq(seq);
        EXPECT_EQ(RWSDK_FUNC_MDL_GENERAL, d.funcMdl);
        EXPECT_EQ(c.result, d.result);
        for (const auto& f : c.got)
            EXPECT_EQ(f.second, d.fields[f.first]) << f.first;
    }
    // A negative owner is the logged-in user.
    EXPECT_EQ(std::to_string(Request(CFLCULoadDataRequest::kOperation).id), user);
    // The load was also sent with owner -1 and has to carry the same id as the save.
    EXPECT_EQ(user, Request(CFLCULoadDataRequest::kOperation, 1).fields["clientid"]);
}

// Files far past the size from which a body travels apart from its head
// reach the server whole and load back whole.
TEST_F(CmsStoredData, LargeFilesAreSavedAndLoadedBackWhole)
{
    // Each piece carries the offset at which it starts, "0" in the first and "22" in the second,
    // so no two pieces are alike and a lost, repeated or swapped block makes the comparison fail.
    std::string data;
    while (data.size() < 20000)
        data += "<Fav n=\"" + std::to_string(data.size()) + "\">x=y&z</Fav>";
    const int length = static_cast<int>(data.size());
    const struct {
        const char* what;
        std::function<int()> save;
        uint32_t saveOperation;
        std::function<int()> load;
    } cases[] = {
        {"a file of the user",
         [&] { return m_general->SaveOwnerFile("big.xml", data.data(), length, 3, 0, 0, "", -1); },
         CFLCUSaveDataRequest::kOperation, [&] { return m_general->GetOwnerFile("big.xml", -1); }},
        {"a calibration file", [&] { return m_general->SaveMCaliInfo("big.cal", data.data(), length); },
         CFLSaveMCaliInfoRequest::kOperation, [&] { return m_general->LoadMCaliInfo("big.cal"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int saving = c.save();
        ASSERT_GT(saving, 0);
        platformsim::Received r = Request(c.saveOperation);
        // Each row has a save operation of its own, so no request number has to be counted here.
        EXPECT_EQ(std::to_string(data.size()), r.fields["count"]);
        // Comparing inside EXPECT_TRUE makes a failure print the number of bytes that arrived
        // instead of two texts of 20,000 characters.
        EXPECT_TRUE(r.fields["data"] == data) << r.fields["data"].size() << " bytes arrived";
        // This waits for the answer to the save, so the load is not sent while the save is still
        // open.
        EXPECT_EQ(0, m_log.WaitSeq(saving).result);
        const int loading = c.load();
        ASSERT_GT(loading, 0);
        Delivered d = m_log.WaitSeq(loading);
        EXPECT_EQ(0, d.result);
        EXPECT_TRUE(d.fields["data"] == data) << d.fields["data"].size() << " bytes came back";
    }
}

TEST_F(CmsStoredData, LogTasksSleepSettingsAndDownloadsReachTheServer)
{
    {
        // The simulator's state is guarded by its mutex. The braces release the lock before the
        // first call goes out.
        std::lock_guard<std::mutex> guard(State().mutex);
        // The key is the file type that the request asks for: GetUserOrgInfo sends type 101 and
        // GetEmapCarIconType type 25.
        State().files[101] = "<UserOrg><Org code=\"A\"/></UserOrg>";
        State().files[25] = "3";
        // Pieces without "-", or whose end has no ":", add no range.
        State().generalAnswers[1] = {1, 0, "5", "08:00-12:00,13:30-18:00,0930,9-10"};
        // The key is the `_subType` of the request, 1 for reading the sleep settings and 2 for
        // saving them. This answer is filled with values on purpose of the last row, which expects
        // zeros and empty texts in the delivered message.
        State().generalAnswers[2] = {4, 2, "7", "saved"};
    }
    const std::string route = "<Route><P id=\"1\"/></Route>";
    const struct {
        const char* what;
        std::function<int()> call;
        uint32_t operation;
        Fields saw;
        int result;
        Fields got;
    } cases[] = {
        {"operation log",
         [&] { return m_general->SaveOptLog("DEV1$1$0$1", 1700000000, 4, "opened video"); },
         CFLCUOptNotifyRequest::kOperation,
         {{"time", "1700000000"},
          {"type", "4"},
          {"channelid", "DEV1$1$0$1"},
          {"ip", "127.0.0.1"},
          {"msg1", "opened video"}},
         0,
         {}},
        {"patrol task",
         [&] {
             // The start time 0x100000005 needs more than 32 bits, and the request is expected to
             // hold just its low 32 bits, 5. The other numbers differ from each other, so each can
             // be told apart in the request.
             return m_general->SaveRoutingFile(9, 0x100000005LL, 7, 10, 6, 2, route.data(),
                                               static_cast<int>(route.size()));
         },
         CFLCUPatrolTaskRequest::kOperation,
         {{"userId", "9"},
          {"StartTime", "5"},
          {"EndTime", "7"},
          {"TotalNum", "10"},
          {"FinishNum", "6"},
          {"OfflineNum", "2"},
          {"data", route}},
         0,
         {}},
        {"user organisation",
         [&] { return m_general->GetUserOrgInfo(); },
         CFLCUGetFileRequest::kOperation,
         {{"type", "101"}, {"id", "0"}, {"compresstype", "0"}, {"filename", ""}},
         0,
         {{"data", "<UserOrg><Org code=\"A\"/></UserOrg>"}, {"length", "35"}}},
        {"car icon type",
         [&] { return m_general->GetEmapCarIconType(); },
         CFLCUGetFileRequest::kOperation,
         {{"type", "25"}},
         0,
         {{"icon", "3"}}},
        {"sleep settings",
         [&] { return m_general->GetSleepAlarm(); },
         CFLCUGeneralMessageRequest::kOperation,
         {{"_subType", "1"}},
         0,
         // Each range in minutes since midnight.
         {{"values", "1,0,5,08:00-12:00,13:30-18:00,0930,9-10"},
          {"value3", "5"},
          {"ranges", "480-720;810-1080;"}}},
        {"save sleep settings",
         [&] { return m_general->SaveSleepAlarm(1, 0, "on", "60-90"); },
         CFLCUGeneralMessageRequest::kOperation,
         {{"_subType", "2"}, {"_iParam1", "1"}, {"_strMsg1", "on"}, {"_strMsg2", "60-90"}},
         0,
         // Answered, with nothing of the answer copied into it.
         {{"values", "0,0,,"}, {"value3", "0"}}},
    };
    // Two operations occur twice in this table. The organisation is file request 1 and the icon
    // type file request 2, and the two sleep calls are numbered in the same way.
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
        EXPECT_EQ(c.result, d.result);
        for (const auto& f : c.got)
            EXPECT_EQ(f.second, d.fields[f.first]) << f.first;
    }
    // An empty download still answers, with a failure.
    {
        // Replaces the "3" that the icon row has already read, so this must come after the loop.
        std::lock_guard<std::mutex> guard(State().mutex);
        State().files[25] = "";
    }
    // The request itself is sent as before; the failure shows in the result of the message
    // delivered for this sequence.
    int seq = m_general->GetEmapCarIconType();
    EXPECT_EQ(RWSDK_RET_DECODE_PDU_FAILED, m_log.WaitSeq(seq).result);
}

TEST_F(CmsStoredData, CalibrationChangePushBecomesANotice)
{
    // The request is created with new, handed to Push and neither used nor deleted here
    // afterwards.
    auto* push = new CFLMCaliInfoNotifyRequest;
    snprintf(push->m_szFilename, sizeof push->m_szFilename, "%s", "floor2.cal");
    // A recognisable number, so that the last check can tell whether the push's own sequence was
    // passed on to the notice.
    push->m_nSequence = 4242;
    ASSERT_TRUE(Push(push));
    Delivered d = m_log.WaitNotice(RWSDK_CMD_MCALI_INFO_CHANGE);
    // A typeId of -1 ends the test before the fields of the notice are read.
    ASSERT_NE(-1, d.typeId);
    EXPECT_EQ(RWSDK_FUNC_MDL_GENERAL, d.funcMdl);
    EXPECT_EQ("floor2.cal", d.fields["file"]);
    EXPECT_NE(4242, d.sequence);
}

}  // namespace
