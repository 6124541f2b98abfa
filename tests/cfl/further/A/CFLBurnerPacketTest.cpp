#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cfl/client/ClientPacketTools.h"
#include "cfl/further/CFLCUControlDevBurner.h"
#include "cfl/further/CFLCUGetDevBurnerCDState.h"
#include "cfl/further/CFLCUGetDevBurnerInfo.h"
#include "cfl/further/CFLCUGetDiskInfo.h"
#include "cfl/further/CFLCUGetEncodePlan.h"
#include "cfl/further/CFLCUSetDevBurnerInfo.h"
#include "cfl/further/CFLCUSetEncodePlan.h"
#include "wbl/log/DPrintLog.h"

namespace {

using namespace clienttest;

TEST(CFLBurnerPacket, RequestGoldenBytes)
{
    const RequestCase cases[] = {
        {"control",
         [] {
             auto* p = new CFLCUControlDevBurnerRequest();
             Copy(p->m_szDeviceId, sizeof(p->m_szDeviceId), "D1");
             return p;
         },
         "CU_ControlDevBurner",
         "_deviceId=D1&_controlType=0&_channelMask=0&_emMode=0&_emPack=0&_burntype=1&_startTime=0&_endTime=-"
         "1&"
         "_burnerMask=0"},
        {"burners",
         [] {
             auto* p = new CFLCUGetDevBurnerInfoRequest();
             Copy(p->m_szDeviceId, sizeof(p->m_szDeviceId), "D1");
             return p;
         },
         "CU_GetDevBurnerInfo", "_deviceId=D1"},
        {"cd state",
         [] {
             auto* p = new CFLCUGetDevBurnerCDStateRequest();
             Copy(p->m_szDeviceId, sizeof(p->m_szDeviceId), "D1");
             p->m_nBurnerId = 2;
             return p;
         },
         "CU_GetDevBurnerCDState", "_deviceId=D1&_burnerId=2"},
        {"set plan",
         [] {
             auto* p = new CFLCUSetEncodePlanRequest();
             Copy(p->m_szDevId, sizeof(p->m_szDevId), "D1");
             p->m_nChannel = 1;
             p->m_nExpectTime = 2;
             p->m_strEncodeType = "H.264";
             p->m_nBitRate = 4096;
             return p;
         },
         "CU_SetEncodePlan", "_devId=D1&_channel=1&_expectTime=2&_encodeType=H.264&_bitRate=4096"},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);

    int32_t result = 0;
    auto control = DecodeInto<CFLCUControlDevBurnerRequest>(
        RequestWire("CU_ControlDevBurner", "_deviceId= D1 &_controlType=3&_startTime=1400000000000"),
        &result);
    EXPECT_STREQ(control->m_szDeviceId, "D1");
    EXPECT_EQ(control->m_nControlType, 3u);
    EXPECT_EQ(control->m_nStartTime, 1400000000000ll);
    EXPECT_EQ(control->m_nEndTime, -1);
}

TEST(CFLBurnerPacket, BurnerList)
{
    CFLCUGetDevBurnerInfoResponse response;
    CFLBurnerRecord burner;
    burner.driverType = 1;
    burner.totalSpace = -1;
    strcpy(burner.driverName, "DVD <A>");
    response.m_burners = {burner};
    ASSERT_EQ(response.BuildBody(), 0);
    std::string text(response.GetBody());
    EXPECT_EQ(response.GetBodyLen(), static_cast<int32_t>(text.size()) + 1);
    EXPECT_EQ(text,
              "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<DevBurnerInfo count=\"1\">\n  <Burner "
              "driverType=\"1\" "
              "busType=\"0\" totalSpace=\"-1\" remainSpace=\"0\" driverName=\"DVD &lt;A&gt;\" />\n"
              "</DevBurnerInfo>\n");
    if (HaveXmllint()) {
        EXPECT_EQ(XmllintComplaint(text), "");
    }

    const char* b = "driverType=\"1\" busType=\"0\" totalSpace=\"0\" remainSpace=\"0\" driverName=\"x\"";
    struct Case {
        std::string doc;
        int32_t result;
        size_t records;
    } cases[] = {
        {text, 0, 1},
        {std::string("<DevBurnerInfo count=\"0\"><Burner ") + b + "/><Burner " + b + "/></DevBurnerInfo>", 0,
         0},
        {std::string("<DevBurnerInfo count=\"1\"><Burner ") + b + "/><Burner " + b + "/><Burner " + b +
             "/></DevBurnerInfo>",
         0, 3},
        {std::string("<DevBurnerInfo count=\"2\"><Burner ") + b +
             "/><Burner driverType=\"1\"/></DevBurnerInfo>",
         -2, 1},
        {"<DevBurnerInfo count=\"1\"/>", -2, 0},
        {"junk", -2, 0},
    };
    for (const Case& c : cases) {
        CFLCUGetDevBurnerInfoResponse got;
        EXPECT_EQ(got.ParseBody(c.doc.c_str(), static_cast<int32_t>(c.doc.size())), c.result) << c.doc;
        EXPECT_EQ(got.m_burners.size(), c.records) << c.doc;
    }
    CFLCUGetDevBurnerInfoResponse kept;
    kept.m_burners.resize(2);
    EXPECT_EQ(kept.ParseBody("x", 0), -1);
    EXPECT_EQ(kept.m_burners.size(), 2u);
}

TEST(CFLBurnerPacket, BurnerHeader)
{
    CFLCUSetDevBurnerInfoRequest fresh;
    ASSERT_EQ(fresh.BuildBody(), 0);
    std::string text(fresh.GetBody());
    EXPECT_NE(text.find("<CustomCase customCase=\"0\" />"), std::string::npos);
    EXPECT_NE(text.find("<CustomCases count=\"0\" />"), std::string::npos);
    EXPECT_NE(text.find("<channelNum channelNum=\"1\" />"), std::string::npos);
    if (HaveXmllint()) {
        EXPECT_EQ(XmllintComplaint(text), "");
    }

    CFLCUSetDevBurnerInfoRequest sent;
    strcpy(sent.m_szDeviceId, "D1");
    strcpy(sent.m_szCaseNo, "N&1");
    sent.m_bCustomCase = 1;
    CFLBurnerCase one;
    strcpy(one.title, "Title");
    strcpy(one.content, "\"quoted\"");
    sent.m_cases = {one, one};
    strcpy(sent.m_szPassword, "pw");
    sent.m_nSpeed = 8;
    ASSERT_EQ(sent.BuildBody(), 0);
    CFLCUSetDevBurnerInfoRequest got;
    ASSERT_EQ(got.ParseBody(sent.GetBody(), sent.GetBodyLen()), 0);
    EXPECT_STREQ(got.m_szCaseNo, "N&1");
    EXPECT_EQ(got.m_cases.size(), 2u);
    EXPECT_STREQ(got.m_cases[1].content, "\"quoted\"");
    EXPECT_STREQ(got.m_szPassword, "pw");
    EXPECT_EQ(got.m_nSpeed, 8u);

    std::string seven = std::string(sent.GetBody());
    seven.replace(seven.find("customCase=\"1\""), 14, "customCase=\"7\"");
    seven.erase(seven.find("  <Password"),
                seven.find("\n", seven.find("  <Password")) - seven.find("  <Password") + 1);
    CFLCUSetDevBurnerInfoRequest partial;
    EXPECT_EQ(partial.ParseBody(seven.c_str(), static_cast<int32_t>(seven.size())), -1);
    EXPECT_EQ(partial.m_bCustomCase, 1);
    EXPECT_EQ(partial.m_cases.size(), 2u);
}

TEST(CFLBurnerPacket, Answers)
{
    std::string all;
    const char* names[] = {"_burnerId",    "_burnerState", "_romType",    "_operateType", "_processState",
                           "_startTime",   "_elapseTime",  "_totalSpace", "_remainSpace", "_burned",
                           "_channelMask", "_emMode",      "_emPack"};
    for (const char* name : names)
        all += std::string("<") + name + ">3</" + name + ">";
    int32_t result = 0;
    auto state = DecodeInto<CFLCUGetDevBurnerCDStateResponse>(
        ResponseWire("CU_GetDevBurnerCDState", "<body>" + all + "</body>"), &result);
    EXPECT_GT(result, 0);
    EXPECT_EQ(state->m_nEmPack, 3u);
    auto partial = DecodeInto<CFLCUGetDevBurnerCDStateResponse>(
        ResponseWire("CU_GetDevBurnerCDState",
                     "<body><_burnerId>1</_burnerId><_burnerState>2</_burnerState></body>"),
        &result);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(partial->m_nBurnerState, 2u);

    CFLCUGetEncodePlanResponse plan;
    Address(plan);
    plan.m_encodeTypes = {"H.264", "H.265"};
    plan.m_strCommEncode = "H.264";
    plan.m_nBitRate = 2048;
    strcpy(plan.m_szDevId, "D1");
    Encoded encoded = Encode(plan);
    ASSERT_EQ(encoded.result, 0);
    if (HaveXmllint()) {
        EXPECT_EQ(XmllintComplaint(BodyOf(encoded.bytes)), "");
    }
    PacketPtr packet = Receive(encoded.bytes, &result);
    auto* got = As<CFLCUGetEncodePlanResponse>(packet);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->m_encodeTypes, plan.m_encodeTypes);
    EXPECT_EQ(got->m_nBitRate, 2048u);

    std::string doc =
        "<EncodeInfo><Encodes count=\"0\"><Encode type=\"x\"/></Encodes><CommEncode encode=\"e\"/>"
        "<BitRate bit=\"1\"/><DevId id=\"" +
        std::string(40, 'd') + "\"/></EncodeInfo>";
    auto none = DecodeInto<CFLCUGetEncodePlanResponse>(ResponseWire("CU_GetEncodePlan", doc), &result);
    EXPECT_GT(result, 0);
    EXPECT_TRUE(none->m_encodeTypes.empty());
    EXPECT_EQ(strlen(none->m_szDevId), 31u);
}

}  // namespace

// Documents that do not read are reported to the log with the reader's text.
TEST(CFLBurnerPacket, DecodeFailuresAreLogged)
{
    std::vector<std::string> lines;
    wbl::DPrintLog& log = wbl::DPrintLog::instance();
    const int oldLevel = log.GetLevel();
    log.SetLevel(wbl::DPrintLog::LEVEL_DEBUG);
    log.SetHook([&lines](int, const std::string& line) { lines.push_back(line); });
    auto logged = [&lines](const char* text) {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    };
    const std::string junk = "junk";
    CFLCUGetDevBurnerInfoResponse list;
    EXPECT_EQ(list.ParseBody(junk.c_str(), 4), -2);
    EXPECT_TRUE(logged("decode failed, err="));
    CFLCUSetDevBurnerInfoRequest header;
    EXPECT_EQ(header.ParseBody(junk.c_str(), 4), -1);
    EXPECT_TRUE(logged("xml failed"));
    CFLCUGetDiskInfoResponse disks;
    EXPECT_EQ(disks.ParseBody(junk.c_str(), 4), -1);
    EXPECT_TRUE(logged("decode error"));
    log.SetHook(nullptr);
    log.SetLevel(oldLevel);
}
