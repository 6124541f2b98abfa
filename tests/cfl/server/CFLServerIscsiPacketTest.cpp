// iSCSI storage, fingerprint, picture-server and device area packets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ServerPacketTools.h"
#include "cfl/server/CFLAddISCSIRecordNotify.h"
#include "cfl/server/CFLCheckDactylogram.h"
#include "cfl/server/CFLDelISCSIRecordNotify.h"
#include "cfl/server/CFLFunDeletePicInfo.h"
#include "cfl/server/CFLFunSavePicInfo.h"
#include "cfl/server/CFLGetDactylogram.h"
#include "cfl/server/CFLGetDeviceAreaInfos.h"
#include "cfl/server/CFLGetIscsiStorePlan.h"
#include "cfl/server/CFLIscsiPlaybackByTime.h"
#include "cfl/server/CFLIscsiStorePlanNotify.h"
#include "cfl/server/CFLLoginPts.h"
#include "cfl/server/CFLNotifyAreas.h"
#include "cfl/server/CFLNotifyPtsList.h"
#include "cfl/server/CFLNotifyPtsPictureInfo.h"
#include "cfl/server/CFLQueryIscsiRunningRecord.h"
#include "cfl/server/CFLStopIscsiPlayback.h"

namespace {

using clienttest::RequestWire;
using clienttest::ResponseWire;
using servertest::ReceiveRequest;
using servertest::ReceiveResponse;

template <class T>
std::string Built(const T& packet)
{
    return packet.GetBody() ? std::string(packet.GetBody(), static_cast<size_t>(packet.GetBodyLength()))
                            : "<null>";
}

TEST(ServerIscsiPackets, RequestsGoOutByteForByte)
{
    const clienttest::RequestCase cases[] = {
        {"deleteIscsiRecord ends with &",
         [] {
             auto* r = new CFLDelISCSIRecordNotifyRequest();
             r->m_nStreamId = 7;
             r->m_nBeginTime = 100;
             r->m_nEndTime = 200;
             return r;
         },
         "deleteIscsiRecord", "streamid=7&begintime=100&endtime=200&"},
        {"addIscsiRecord", [] { return new CFLAddISCSIRecordNotifyRequest(); }, "addIscsiRecord",
         "id=&channelno=0&streamtype=0&streamid=0&begintime=0&endtime=0&filesize=0&diskid=&filename="},
        {"stopIscsiPlayback", [] { return new CFLStopIscsiPlaybackRequest(); }, "stopIscsiPlayback",
         "session=0"},
        {"GetDactylogram",
         [] {
             auto* r = new CFLGetDactylogramRequest();
             r->m_strRid = "r";
             r->m_strDid = "d";
             return r;
         },
         "GetDactylogram", "rid=r&did=d"},
        {"CheckDactylogram", [] { return new CFLCheckDactylogramRequest(); }, "CheckDactylogram",
         "envID=&str="},
        {"funLoginPts",
         [] {
             auto* r = new CFLLoginPtsRequest();
             strcpy(r->m_szUserName, "u");
             strcpy(r->m_szPassword, "p w");
             return r;
         },
         "funLoginPts", "username=u&password=p w"},
        {"funPicInfo", [] { return new CFLFunSavePicInfoRequest(); }, "funPicInfo",
         "time=0&id=&channelno=0&type=0&size=0&filePath="},
        {"funDeletePicInfo", [] { return new CFLFunDeletePicInfoRequest(); }, "funDeletePicInfo",
         "startTime=0&endtime=0"},
        {"funGetDeviceAreaInfos", [] { return new CFLGetDeviceAreaInfosRequest(); }, "funGetDeviceAreaInfos",
         "devid="},
    };
    for (const auto& c : cases)
        clienttest::ExpectWire(c);

    CFLNotifyPtsPictureInfoRequest picture;
    picture.m_nCaptureTime = (1ull << 33) + 1;
    clienttest::Address(picture);
    ASSERT_EQ(picture.Encode(), 0);
    std::string body(picture.m_body);
    EXPECT_NE(body.find("&captureTime=8589934593&picGroupStoreID=0&isNeedStore=1&isStored=0&"),
              std::string::npos);
    EXPECT_NE(body.find("&opteUser=&optNote=&img0Path="), std::string::npos);
    auto back = ReceiveRequest<CFLNotifyPtsPictureInfoRequest>("funNotifyPtsPictureInfo",
                                                               body + "&optNote=" + std::string(300, 'n'));
    ASSERT_NE(back.get(), nullptr);
    EXPECT_EQ(back->m_nCaptureTime, (1ull << 33) + 1);
    EXPECT_EQ(strlen(back->m_szOptNote), 254u);

    CFLGetDactylogramRequest longDid;
    longDid.m_strDid.assign(500, 'd');
    EXPECT_EQ(longDid.Encode(), -1);
    auto check =
        ReceiveRequest<CFLCheckDactylogramRequest>("CheckDactylogram", "str=" + std::string(3000, 's'));
    ASSERT_NE(check.get(), nullptr);
    EXPECT_EQ(check->m_strStr.size(), 3000u);

    auto add = ReceiveRequest<CFLAddISCSIRecordNotifyRequest>("addIscsiRecord", "channelno=70000");
    ASSERT_NE(add.get(), nullptr);
    EXPECT_EQ(add->m_nChannelNo, 4464);
    auto del = ReceiveRequest<CFLDelISCSIRecordNotifyRequest>("deleteIscsiRecord",
                                                              "streamid=7&begintime=100&endtime=200&");
    ASSERT_NE(del.get(), nullptr);
    EXPECT_EQ(del->m_nEndTime, 200u);
    auto pics = ReceiveRequest<CFLFunDeletePicInfoRequest>("funDeletePicInfo", "starttime=5");
    ASSERT_NE(pics.get(), nullptr);
    EXPECT_EQ(pics->m_nStartTime, 0u);
}

TEST(ServerIscsiPackets, PlaybackByTimeBody)
{
    CFLIscsiPlaybackByTimeRequest play;
    strcpy(play.m_szCameraId, std::string(40, 'c').c_str());
    play.m_nStreamType = 2;
    play.m_list.resize(2);
    play.m_list[1].m_nIsLocked = 1;
    ASSERT_EQ(play.BuildBody(), 0);
    EXPECT_EQ(play.m_nContentType, HTTP_CONTENT_OCTET_STREAM);
    CFLIscsiPlaybackByTimeRequest back;
    ASSERT_EQ(back.ParseBody(play.GetBody(), play.GetBodyLength()), 0);
    EXPECT_EQ(strlen(back.m_szCameraId), 31u);
    EXPECT_EQ(back.m_nStreamType, 2);
    ASSERT_EQ(back.m_list.size(), 2u);
    EXPECT_EQ(back.m_list[1].m_nIsLocked, 1u);

    CFLIscsiPlaybackByTimeResponse answer;
    std::string noToken =
        ResponseWire("issciTimePlayback", "<body><session>1</session><prot>2</prot><url>u</url></body>");
    EXPECT_EQ(answer.Decode(noToken.c_str(), static_cast<int32_t>(noToken.size())), -1);
    EXPECT_EQ(answer.m_nSessionValue, 0u);
    std::string noSession =
        ResponseWire("issciTimePlayback", "<body><token>4</token><prot>2</prot><url>u</url></body>");
    EXPECT_EQ(answer.Decode(noSession.c_str(), static_cast<int32_t>(noSession.size())), -1);
    EXPECT_EQ(answer.m_nToken, 4u);
    EXPECT_STREQ(answer.m_szUrl, "u");
    EXPECT_EQ(answer.m_nProt, 2);
}

TEST(ServerIscsiPackets, RunningRecordAnswerIsReadInDecode)
{
    CFLQueryIscsiRunningRecordResponse answer;
    answer.m_nCount = 5;
    answer.m_iscsiList.resize(2);
    answer.m_iscsiList[0].m_nChannelNo = 3;
    strcpy(answer.m_iscsiList[1].m_szFileName, "f");
    answer.m_nSequence = clienttest::kSequence;
    clienttest::Encoded encoded = clienttest::Encode(answer);
    ASSERT_EQ(encoded.result, 0);
    auto back = servertest::Received<CFLQueryIscsiRunningRecordResponse>{clienttest::Receive(encoded.bytes)};
    ASSERT_NE(back.get(), nullptr);
    EXPECT_EQ(back->m_nCount, 5);
    ASSERT_EQ(back->m_iscsiList.size(), 2u);
    EXPECT_EQ(back->m_iscsiList[0].m_nChannelNo, 3);
    EXPECT_STREQ(back->m_iscsiList[1].m_szFileName, "f");

    const std::string entry =
        "devid=\"d\" channelno=\"1\" streamtype=\"2\" streamid=\"3\" begintime=\"4\" endtime=\"5\" "
        "diskuuid=\"u\" filename=\"f\"";
    CFLQueryIscsiRunningRecordResponse partial;
    std::string wire =
        ResponseWire("queryIscsiRunningRecord", "<ISCSI count=\"5\"><ISCSIList " + entry +
                                                    " totalsize=\"6\"/><ISCSIList " + entry + "/></ISCSI>");
    EXPECT_EQ(partial.Decode(wire.c_str(), static_cast<int32_t>(wire.size())), -1);
    EXPECT_EQ(partial.m_iscsiList.size(), 1u);

    // A document too long for the body is refused, not sent cut.
    CFLQueryIscsiRunningRecordResponse big;
    big.m_iscsiList.resize(40);
    for (auto& e : big.m_iscsiList)
        memset(e.m_szFileName, 'f', 255);
    EXPECT_EQ(big.Encode(), -1);
}

TEST(ServerIscsiPackets, StorePlanBodies)
{
    CFLGetIscsiStorePlanResponse plan;
    plan.m_nCount = 2;
    plan.m_storeList.resize(1);
    strcpy(plan.m_storeList[0].m_szWeek, "1,2");
    ASSERT_EQ(plan.BuildBody(), 0);
    CFLGetIscsiStorePlanResponse back;
    ASSERT_EQ(back.ParseBody(plan.GetBody(), plan.GetBodyLength()), 0);
    EXPECT_EQ(back.m_nCount, 2);
    ASSERT_EQ(back.m_storeList.size(), 1u);
    EXPECT_STREQ(back.m_storeList[0].m_szWeek, "1,2");
    const char* empty = "<STORE count=\"4\"/>";
    CFLGetIscsiStorePlanResponse emptyPlan;
    ASSERT_EQ(emptyPlan.ParseBody(empty, static_cast<int32_t>(strlen(empty))), 0);
    EXPECT_EQ(emptyPlan.m_nCount, 4);
    EXPECT_EQ(emptyPlan.ParseBody("<xml/>", 6), -1);

    CFLIscsiStorePlanNotifyRequest notify;
    const char* onlyOther = "<xml><other devid=\"d\" channelid=\"c\"/></xml>";
    ASSERT_EQ(notify.ParseBody(onlyOther, static_cast<int32_t>(strlen(onlyOther))), 0);
    EXPECT_STREQ(notify.m_szChannelId, "c");
    notify.m_storeList.resize(1);
    ASSERT_EQ(notify.BuildBody(), 0);
    CFLIscsiStorePlanNotifyRequest notifyBack;
    ASSERT_EQ(notifyBack.ParseBody(notify.GetBody(), notify.GetBodyLength()), 0);
    EXPECT_EQ(notifyBack.m_storeList.size(), 1u);

    CFLGetIscsiStorePlanRequest request;
    ASSERT_EQ(request.Encode(), 0);
    EXPECT_EQ(std::string(request.m_szOutput).rfind("POST  HTTP/1.1\r\n", 0), 0u);
}

TEST(ServerIscsiPackets, PtsListAndAreaBodies)
{
    CFLNotifyPtsListRequest list;
    ASSERT_EQ(list.BuildBody(), 0);
    EXPECT_EQ(Built(list), "size=0&xml=");
    list.SetXml("abc", 3);
    ASSERT_EQ(list.BuildBody(), 0);
    EXPECT_EQ(Built(list), "size=3&xml=abc");
    EXPECT_EQ(list.GetBodyLength(), 14);

    const std::string escaped = "<a>x&amp;y</a>";
    const std::string text = "size=" + std::to_string(escaped.size()) + "&xml=" + escaped;
    CFLNotifyPtsListRequest read;
    ASSERT_EQ(read.ParseBody(text.c_str(), static_cast<int32_t>(text.size())), 0);
    EXPECT_EQ(std::string(read.GetXml()), escaped);
    EXPECT_EQ(read.ParseBody("&size=3&xml=abc", 15), 0);
    EXPECT_EQ(std::string(read.GetXml()), "");
    EXPECT_EQ(read.ParseBody(nullptr, 3), -1);

    // Sent whole, and an incomplete body is refused (-1), not awaited.
    list.SetXml(escaped.c_str(), static_cast<uint32_t>(escaped.size()));
    ASSERT_EQ(list.BuildBody(), 0);
    clienttest::Address(list);
    clienttest::Encoded encoded = clienttest::Encode(list);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, RequestWire("funNotifyPtsList", Built(list)));
    int32_t consumed = 0;
    EXPECT_EQ(clienttest::Receive(encoded.bytes.substr(0, encoded.bytes.size() - 3), &consumed), nullptr);
    EXPECT_EQ(consumed, -1);

    CFLNotifyAreasRequest areas;
    ASSERT_EQ(areas.BuildBody(), 0);
    EXPECT_EQ(Built(areas), "id=&count=0&data=");
    strcpy(areas.m_szIdText, "abc");
    areas.SetData("x&=", 3);
    ASSERT_EQ(areas.BuildBody(), 0);
    EXPECT_EQ(Built(areas), "id=abc&count=3&data=x&=");
    // data null: no data buffer.
    struct Case {
        const char* text;
        uint32_t size;
        const char* id;
        uint32_t count;
        const char* data;
    };
    const Case cases[] = {
        {"id=abc&count=3&data=x&=", 64, "abc", 3, "x&="},
        {"data=a&b&id=q", 64, "q", 0, "a"},
        {"id=z&count=10", 64, "z", 10, ""},
        {" id =w&count=1&data= v", 64, "w", 1, " v"},
        {"id=abc&count=3&data=x&=", 3, "abc", 3, "x&"},
        {"id=abc&count=3&data=x&=", 0, "abc", 3, nullptr},
    };
    for (const Case& c : cases) {
        CFLNotifyAreasRequest parsed;
        ASSERT_EQ(parsed.ParseBody(c.text, static_cast<int32_t>(strlen(c.text)), c.size), 0) << c.text;
        EXPECT_STREQ(parsed.m_szIdText, c.id) << c.text;
        EXPECT_EQ(parsed.GetCount(), c.count) << c.text;
        if (c.data)
            EXPECT_STREQ(parsed.GetData(), c.data) << c.text;
        else
            EXPECT_EQ(parsed.GetData(), nullptr) << c.text;
    }
    CFLNotifyAreasRequest bad;
    bad.m_nCount = 2;
    EXPECT_EQ(bad.BuildBody(), -1);
}

TEST(ServerIscsiPackets, AnswersOfThePart)
{
    const servertest::DecodeCase cases[] = {
        {"deleteIscsiRecord", true, "<body/>", false},
        {"addIscsiRecord", true, "<body><useless>abcdef</useless></body>", true},
        {"stopIscsiPlayback", true, "<body/>", false},
        {"iscsiStorePlanNotify", true, "<body/>", false},
        {"getIscsiStorePlan", false, "<body/>", false},
        {"GetDactylogram", true, "<body/>", true},
        {"GetDactylogram", true, "<other/>", false},
        {"CheckDactylogram", true, "<body><state>3</state></body>", true},
        {"funLoginPts", true, "<body><sessionkey>1</sessionkey><useless/></body>", false},
        {"funLoginPts", true, "<body><sessionkey>1</sessionkey><heartbeat>2</heartbeat><useless/></body>",
         true},
        {"funNotifyPtsList", true, "<body/>", false},
        {"funNotifyPtsPictureInfo", true, "<body><result>0</result></body>", true},
        {"funPicInfo", true, "<body/>", false},
        {"funDeletePicInfo", true, "<body><useless/></body>", true},
        {"funGetDeviceAreaInfos", true, "<body><devid>d</devid><areaType>t</areaType></body>", false},
        {"funAreasNotify", true, "<body/>", false},
    };
    for (const auto& c : cases)
        servertest::ExpectDecodes(c);

    auto dact = ReceiveResponse<CFLGetDactylogramResponse>(
        "GetDactylogram", "<body><str>" + std::string(5000, 'x') + "</str></body>");
    ASSERT_NE(dact.get(), nullptr);
    EXPECT_EQ(dact->m_strStr.size(), 5000u);
    std::string wire = ResponseWire("GetDactylogram", std::string(100, ' '));
    int32_t consumed = 0;
    EXPECT_EQ(clienttest::Receive(wire.substr(0, wire.size() - 40), &consumed), nullptr);
    EXPECT_EQ(consumed, -2);

    CFLGetDeviceAreaInfosResponse area;
    strcpy(area.m_szDevId, "old");
    std::string partial =
        ResponseWire("funGetDeviceAreaInfos", "<body><devid></devid><areaType>t</areaType></body>");
    EXPECT_EQ(area.Decode(partial.c_str(), static_cast<int32_t>(partial.size())), -1);
    EXPECT_STREQ(area.m_szDevId, "old");
    EXPECT_STREQ(area.m_szAreaType, "t");
}

}  // namespace
