// Alarm schemes, time templates and alarm types through the alarm facade,
// the CMS module and the platform simulator, and the scheme-change pushes.
#include <string>
#include <vector>

#include "Module/CmsSimFixture.h"
#include "Src/IRWSDKAlarm.h"
#include "Src/msg/AlarmReportMsg.h"
#include "Src/msg/AlarmSchemeMsg.h"
#include "cfl/client/CFLCUDatetimeTemplateQuery.h"
#include "cfl/client/CFLCUMessage.h"
#include "cfl/further/CFLCUDeleteSchemeInfo.h"
#include "cfl/further/CFLCUGetSchemeInfo.h"
#include "cfl/further/CFLCUSaveSchemeFile.h"
#include "cfl/further/CFLCuGetSchemeList.h"
#include "cfl/further/CFLOption.h"
#include "net/HTTPCommon.h"
#include "wbl/str/DStr.h"

using namespace RWSdk;
using rwsdktest::Delivered;
using rwsdktest::ReaderOf;
using Fields = std::map<std::string, std::string>;

namespace {

class CmsAlarmSchemes : public rwsdktest::CmsSimFixture {
protected:
    void SetUp() override
    {
        CmsSimFixture::SetUp();
        m_alarm = Facade<IRWSDKAlarm>(RWSDK_FUNC_MDL_ALARM);
        ASSERT_NE(nullptr, m_alarm);
        m_log.SetReader(RWSDK_CMD_GET_SCHEME_LIST,
                        ReaderOf<GetSchemeListMsg>([](GetSchemeListMsg& m, Fields& f) {
                            f["count"] = std::to_string(m.m_nCount);
                            std::string all;
                            for (const AlarmSchemeInfo& s : m.m_schemes)
                                all += std::to_string(s.nDbId) + ":" + s.szSchemeName + ":" +
                                       std::to_string(s.nTemplateId) + ":" + s.szDesc + ":" +
                                       std::to_string(s.nStatus) + ";";
                            f["schemes"] = all;
                        }));
        m_log.SetReader(RWSDK_CMD_GET_SCHEME_FILE,
                        ReaderOf<GetSchemeFileMsg>([](GetSchemeFileMsg& m, Fields& f) {
                            f["name"] = m.m_szSchemeName;
                            f["template"] = std::to_string(m.m_nTemplateId);
                            f["desc"] = m.m_szDesc;
                            f["status"] = std::to_string(m.m_nStatus);
                            f["file"] = m.m_strFile;
                            f["length"] = std::to_string(m.m_nFileLength);
                        }));
        m_log.SetReader(RWSDK_CMD_SAVE_SCHEME_FILE,
                        ReaderOf<SaveSchemeFileMsg>([](SaveSchemeFileMsg& m, Fields& f) {
                            f["id"] = std::to_string(m.m_nSchemeId);
                        }));
        m_log.SetReader(RWSDK_CMD_TIME_TEMPLATE, ReaderOf<TimeTemplateMsg>([](TimeTemplateMsg& m, Fields& f) {
                            f["count"] = std::to_string(m.m_nCount);
                            std::string all;
                            for (const AlarmSchemeItem& t : m.m_templates)
                                all += std::to_string(t.nTemplateId) + ":" + t.szName + ":" + t.szRemark +
                                       ":" + t.szFlag + ";";
                            f["templates"] = all;
                        }));
        auto text = [](AlarmTypeOptionMsg& m, Fields& f) {
            f["text"] = m.m_strText;
            f["length"] = std::to_string(m.m_nLength);
        };
        m_log.SetReader(RWSDK_CMD_SHOW_LEVEL_ALARM_TYPE, ReaderOf<AlarmTypeOptionMsg>(text));
        m_log.SetReader(RWSDK_CMD_CUSTOM_ALARM_TYPE, ReaderOf<AlarmTypeOptionMsg>(text));
        m_log.SetReader(RWSDK_CMD_CMS_ALARM_NOTIFY,
                        ReaderOf<CMSAlarmNotifyMsg>([](CMSAlarmNotifyMsg& m, Fields& f) {
                            f["kind"] = std::to_string(m.m_nNoticeKind);
                            f["param1"] = std::to_string(m.m_nParam1);
                            f["param2"] = std::to_string(m.m_nParam2);
                            f["number"] = std::to_string(m.m_nNumber);
                            f["text"] = m.m_szText;
                        }));
    }

    // Calls, then checks what the simulator saw and what the callback got.
    void Expect(const std::string& what, int seq, uint32_t operation, int count, const Fields& saw,
                int result, const Fields& got)
    {
        SCOPED_TRACE(what);
        ASSERT_GT(seq, 0);
        platformsim::Received r = Request(operation, count);
        ASSERT_EQ(operation, r.operation) << "the simulator got no request";
        for (const auto& f : saw)
            EXPECT_EQ(f.second, r.fields[f.first]) << "sent " << f.first;
        Delivered d = m_log.WaitSeq(seq);
        ASSERT_NE(-1, d.typeId) << "no answer";
        EXPECT_EQ(RWSDK_FUNC_MDL_ALARM, d.funcMdl);
        EXPECT_EQ(result, d.result);
        for (const auto& f : got)
            EXPECT_EQ(f.second, d.fields[f.first]) << "answer " << f.first;
    }

    IRWSDKAlarm* m_alarm = nullptr;
};

TEST_F(CmsAlarmSchemes, SchemesAreSavedListedReadAndDeletedThroughTheServer)
{
    const std::string file = "<Scheme a=\"1&amp;2\">x=y&z</Scheme>";
    {
        std::lock_guard<std::mutex> guard(State().mutex);
        State().timeTemplates = {{7, "Workdays", "mon-fri", "1111100"}, {8, "Weekend", "", "0000011"}};
    }
    const uint32_t save = CFLCUSaveSchemeFileRequest::kOperation;
    const uint32_t list = CFLCuGetSchemeListRequest::kOperation;
    const uint32_t info = CFLCUGetSchemeInfoRequest::kOperation;
    const uint32_t del = CFLCUDeleteSchemeInfoRequest::kOperation;
    const uint32_t dtt = CFLCUDatetimeTemplateQueryRequest::kOperation;
    Expect("save a new scheme",
           m_alarm->SaveSchemeFile(0, "Night", 1, 7, "after hours", file.data(),
                                   static_cast<int>(file.size()), true),
           save, 1,
           {{"id", "0"},
            {"schemename", "Night"},
            {"templateid", "7"},
            {"desc", "after hours"},
            {"status", "1"},
            {"Param", "1"},
            {"count", std::to_string(file.size())},
            {"data", file}},
           0, {{"id", "300"}});
    Expect("save an empty scheme", m_alarm->SaveSchemeFile(0, "Empty", 0, 8, "", nullptr, 0, false), save, 2,
           {{"schemename", "Empty"}, {"count", "0"}, {"data", ""}, {"Param", "0"}}, 0, {{"id", "301"}});
    Expect("list", m_alarm->GetSchemeList(true), list, 1, {{"Param", "1"}}, 0,
           {{"count", "2"}, {"schemes", "300:Night:7:after hours:1;301:Empty:8::0;"}});
    Expect("read one", m_alarm->GetSchemeFile(300), info, 1, {{"id", "300"}}, 0,
           {{"name", "Night"},
            {"template", "7"},
            {"desc", "after hours"},
            {"status", "1"},
            {"file", file},
            {"length", std::to_string(file.size())}});
    Expect("time templates", m_alarm->QueryTimeTemplate(0), dtt, 1, {{"id", "0"}}, 0,
           {{"count", "2"}, {"templates", "7:Workdays:mon-fri:1111100;8:Weekend::0000011;"}});
    Expect("delete", m_alarm->DelSchemeFile(300, false), del, 1, {{"id", "300"}, {"Param", "0"}}, 0, {});
    Expect("read a deleted one: the server's 400", m_alarm->GetSchemeFile(300), info, 2, {{"id", "300"}},
           RWSDK_RET_CMS_ERR_NOT_FOUND, {});
    Expect("list after the delete", m_alarm->GetSchemeList(false), list, 2, {{"Param", "0"}}, 0,
           {{"count", "1"}, {"schemes", "301:Empty:8::0;"}});
}

// A file of length bytes, with "&" and "=" all through it.
std::string SchemeFileOf(size_t length)
{
    std::string file;
    for (size_t i = 0; file.size() < length; ++i)
        file += "<Source id=\"" + std::to_string(i) + "\">a=b&c</Source>";
    file.resize(length);
    return file;
}

// The length of the body that carries a file of length bytes each way.
int32_t SaveBodyLength(const std::string& file)
{
    CFLCUSaveSchemeFileRequest save;
    save.m_nTemplateId = 7;
    wbl::DStr::strcpy_x(save.m_szSchemeName, sizeof save.m_szSchemeName, "Big");
    save.m_nStatus = 1;
    save.m_nParam = 1;
    save.SetData(static_cast<uint32_t>(file.size()), file.data());
    return save.BuildBody() == 0 ? save.GetBodyLen() : -1;
}

int32_t InfoBodyLength(uint32_t id, const std::string& file)
{
    CFLCUGetSchemeInfoResponse info;
    info.m_nId = id;
    wbl::DStr::strcpy_x(info.m_szSchemeName, sizeof info.m_szSchemeName, "Big");
    info.m_nTemplateId = 7;
    info.m_nStatus = 1;
    info.SetData(static_cast<uint32_t>(file.size()), file.data());
    return info.BuildBody() == 0 ? info.GetBodyLen() : -1;
}

// Files whose bodies fall just below, at and past the size from which a body
// travels apart from its head, and far past it, reach the server whole and
// come back whole.
TEST_F(CmsAlarmSchemes, LargeSchemeFilesAreSavedAndReadBackWhole)
{
    const int32_t apart = HTTPCommon::kBodySize;
    const int32_t saveHead = SaveBodyLength(SchemeFileOf(1000)) - 1000;
    const int32_t infoHead = InfoBodyLength(300, SchemeFileOf(1000)) - 1000;
    ASSERT_GT(saveHead, 0);
    ASSERT_GT(infoHead, 0);
    const struct {
        const char* what;
        size_t length;
    } cases[] = {
        {"save body one short of apart", static_cast<size_t>(apart - 1 - saveHead)},
        {"save body just apart", static_cast<size_t>(apart - saveHead)},
        {"save body one past", static_cast<size_t>(apart + 1 - saveHead)},
        {"answer body one short of apart", static_cast<size_t>(apart - 1 - infoHead)},
        {"answer body just apart", static_cast<size_t>(apart - infoHead)},
        {"many sources", 20000},
        {"more than the reader takes at once", 300000},
    };
    const uint32_t save = CFLCUSaveSchemeFileRequest::kOperation;
    const uint32_t info = CFLCUGetSchemeInfoRequest::kOperation;
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ++n;
        const std::string file = SchemeFileOf(c.length);
        const int saving =
            m_alarm->SaveSchemeFile(0, "Big", 1, 7, "", file.data(), static_cast<int>(file.size()), true);
        ASSERT_GT(saving, 0);
        platformsim::Received r = Request(save, n);
        ASSERT_EQ(save, r.operation);
        EXPECT_EQ(std::to_string(file.size()), r.fields["count"]);
        EXPECT_EQ(file.size(), r.fields["data"].size());
        EXPECT_TRUE(r.fields["data"] == file) << "the server keeps the file as sent";
        Delivered saved = m_log.WaitSeq(saving);
        ASSERT_EQ(0, saved.result);
        const std::string id = saved.fields["id"];

        const int reading = m_alarm->GetSchemeFile(std::stoi(id));
        ASSERT_GT(reading, 0);
        ASSERT_EQ(info, Request(info, n).operation);
        Delivered read = m_log.WaitSeq(reading);
        ASSERT_EQ(0, read.result);
        EXPECT_EQ(std::to_string(file.size()), read.fields["length"]);
        EXPECT_EQ(file.size(), read.fields["file"].size());
        EXPECT_TRUE(read.fields["file"] == file) << "the file comes back as saved";
    }
}

TEST_F(CmsAlarmSchemes, SchemeTextsAreCutOrRefusedBeforeAnythingIsSent)
{
    const std::string longName(300, 'n');
    int seq = m_alarm->SaveSchemeFile(0, longName.c_str(), 0, 1, "d", "f", 1, false);
    ASSERT_GT(seq, 0);
    platformsim::Received r = Request(CFLCUSaveSchemeFileRequest::kOperation);
    EXPECT_EQ(std::string(255, 'n'), r.fields["schemename"]);
    EXPECT_EQ(0, m_log.WaitSeq(seq).result);

    // A name that would add a pair to the body never leaves.
    const struct {
        const char* name;
        const char* desc;
    } refused[] = {{"a&Param=5", "d"}, {"ok", "line\r\nbreak"}, {"x=1&y", ""}};
    for (const auto& c : refused) {
        int bad = m_alarm->SaveSchemeFile(0, c.name, 0, 1, c.desc, "f", 1, false);
        ASSERT_GT(bad, 0);
        EXPECT_EQ(RWSDK_RET_SENDDATA_FAILED, m_log.WaitSeq(bad).result) << c.name;
    }
    EXPECT_EQ(1, m_sim.CountOf(CFLCUSaveSchemeFileRequest::kOperation));
}

TEST_F(CmsAlarmSchemes, FailingStatusesGiveTheMappedResults)
{
    const struct {
        int status;
        int result;
    } cases[] = {
        {400, RWSDK_RET_CMS_ERR_NOT_FOUND},
        {500, RWSDK_RET_CMS_RET_ERROR},
        {521, RWSDK_RET_CMS_STATUS_BASE + 521},
        {1002100, 1002100},
    };
    int n = 0;
    for (const auto& c : cases) {
        m_sim.SetStatus(CFLCuGetSchemeListRequest::kOperation, c.status);
        int seq = m_alarm->GetSchemeList(false);
        ASSERT_GT(seq, 0);
        Delivered d = m_log.WaitSeq(seq);
        EXPECT_EQ(c.result, d.result) << c.status;
        EXPECT_EQ(++n, m_sim.CountOf(CFLCuGetSchemeListRequest::kOperation));
    }
}

TEST_F(CmsAlarmSchemes, AlarmTypesArriveAsOptionsOfTheServer)
{
    {
        std::lock_guard<std::mutex> guard(State().mutex);
        State().showLevelAlarmTypes = "5,6,7";
        State().customAlarmTypes = "<Custom><Type id=\"41\" name=\"smoke\"/></Custom>";
    }
    int show = m_alarm->GetShowLevelAlarmType();
    ASSERT_GT(show, 0);
    EXPECT_EQ("ShowLevelAlarmType", Request(CFLOptionRequest::kOperation).fields["option"]);
    EXPECT_EQ(0, m_log.WaitSeq(show).result);
    // The text itself comes as the server's own option push.
    Delivered pushed = m_log.WaitNotice(RWSDK_CMD_SHOW_LEVEL_ALARM_TYPE);
    EXPECT_EQ(RWSDK_FUNC_MDL_ALARM, pushed.funcMdl);
    EXPECT_EQ("5,6,7", pushed.fields["text"]);
    EXPECT_EQ("6", pushed.fields["length"]);

    int custom = m_alarm->GetCustomAlarmType();
    ASSERT_GT(custom, 0);
    EXPECT_EQ("CustomAlarmType", Request(CFLOptionRequest::kOperation, 2).fields["option"]);
    EXPECT_EQ(0, m_log.WaitSeq(custom).result);
    Delivered notice = m_log.WaitNotice(RWSDK_CMD_CUSTOM_ALARM_TYPE);
    EXPECT_NE(custom, notice.sequence);
    EXPECT_EQ("<Custom><Type id=\"41\" name=\"smoke\"/></Custom>", notice.fields["text"]);
}

TEST_F(CmsAlarmSchemes, SchemeChangePushesBecomeAlarmNotices)
{
    const struct {
        int code;
        uint64_t param1, param2;
        const char* msg1;
        const char* msg2;
        Fields got;
    } cases[] = {
        {87, 11, 12, "m1", "m2", {{"kind", "4"}, {"param1", "11"}, {"param2", "0"}, {"text", ""}}},
        {88,
         21,
         22,
         "12abc",
         "moved",
         {{"kind", "5"}, {"param1", "21"}, {"param2", "22"}, {"number", "12"}, {"text", "moved"}}},
        {89, 31, 32, "m1", "gone", {{"kind", "6"}, {"param1", "31"}, {"param2", "0"}, {"text", "gone"}}},
        {184, 1, 2, "added", "x", {{"kind", "1"}, {"param1", "0"}, {"text", "added"}}},
        {185, 1, 2, "changed", "x", {{"kind", "2"}, {"text", "changed"}}},
        {186, 1, 2, "removed", "x", {{"kind", "3"}, {"text", "removed"}}},
    };
    size_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        auto* push = new CFLCUMessageRequest;
        push->m_nCode = static_cast<int16_t>(c.code);
        push->m_nParam1 = c.param1;
        push->m_nParam2 = c.param2;
        snprintf(push->m_szMsg1, sizeof push->m_szMsg1, "%s", c.msg1);
        snprintf(push->m_szMsg2, sizeof push->m_szMsg2, "%s", c.msg2);
        push->m_nSequence = 900 + static_cast<uint32_t>(c.code);
        ASSERT_TRUE(Push(push));
        Delivered d = m_log.WaitType(RWSDK_CMD_CMS_ALARM_NOTIFY, n++);
        ASSERT_NE(-1, d.typeId);
        EXPECT_EQ(RWSDK_FUNC_MDL_ALARM, d.funcMdl);
        EXPECT_EQ(RWSDK_MSG_KIND_NOTIFY, d.kind);
        for (const auto& f : c.got)
            EXPECT_EQ(f.second, d.fields[f.first]) << f.first;
    }
    // A code of no scheme change posts no alarm notice.
    auto* other = new CFLCUMessageRequest;
    other->m_nCode = 90;
    other->m_nParam1 = 99;
    ASSERT_TRUE(Push(other));
    auto* last = new CFLCUMessageRequest;
    last->m_nCode = 186;
    snprintf(last->m_szMsg1, sizeof last->m_szMsg1, "%s", "after");
    ASSERT_TRUE(Push(last));
    EXPECT_EQ("after", m_log.WaitType(RWSDK_CMD_CMS_ALARM_NOTIFY, n).fields["text"]);
    EXPECT_EQ(n + 1, m_log.CountOfType(RWSDK_CMD_CMS_ALARM_NOTIFY));
}

}  // namespace
