#include <gtest/gtest.h>

#include <string>

#include "cfl/client/ClientPacketTools.h"
#include "cfl/further/CFLAppAlarm.h"
#include "cfl/further/CFLCUGetAllDomainInfo.h"
#include "cfl/further/CFLCUGetRecordStatusPlus.h"
#include "cfl/further/CFLCUUserStat.h"
#include "cfl/further/CFLCU_GetMenuTool.h"
#include "cfl/further/CFLCU_GetNews.h"
#include "cfl/further/CFLCU_GetUserCameraId.h"
#include "cfl/further/CFLCU_NotifyDomainStatus.h"
#include "cfl/further/CFLCU_NotifyNewsRequest.h"
#include "cfl/further/CFLCU_NotifyRelation.h"
#include "cfl/further/CFLCU_TalkLog.h"
#include "cfl/further/CFLFunGetRecordStatusPlus.h"
#include "cfl/further/CFLOilFieldInfo.h"
#include "cfl/further/CFLUploadPicture.h"

namespace {

using namespace clienttest;

TEST(CFLUserNewsPacket, RequestGoldenBytes)
{
    const RequestCase cases[] = {
        {"camera bindings",
         [] {
             auto* p = new CFLCU_GetUserCameraIdRequest();
             Copy(p->m_szUserId, sizeof(p->m_szUserId), "42");
             return p;
         },
         "CU_GetUserCameraId", "_flag=0&_userId=42&_domainId="},
        {"domain status",
         [] {
             auto* p = new CFLCU_NotifyDomainStatusRequest();
             p->m_nDomainID = -1;
             p->m_nStatus = 1;
             return p;
         },
         "CU_NotifyDomainStatus", "_domainID=-1&_status=1&domainSN="},
        {"all news",
         [] {
             auto* p = new CFLCU_GetNewsRequest();
             p->m_nType = -1;
             Copy(p->m_szNew, sizeof(p->m_szNew), "-1");
             return p;
         },
         "CU_GetNews", "_type=-1&_new=-1"},
        {"oil field", [] { return new CFLOilFieldInfoRequest(); }, "OilFieldInfoRequest", "_oilCode=&_ip="},
        {"picture",
         [] {
             auto* p = new CFLUploadPictureRequest();
             Copy(p->m_szDeviceId, sizeof(p->m_szDeviceId), "D1");
             p->m_nChnSeq = 2;
             p->m_nOperateTime = 1700000000000ll;
             Copy(p->m_szPicUrl, sizeof(p->m_szPicUrl), "http://s/p.jpg?x=1");
             return p;
         },
         "UploadPicture",
         "deviceId=D1&deviceName=&unit_seq=0&chn_seq=2&chnName=&operateTime=1700000000000&opratorId=&"
         "opratorName=&operateReason=&alarmCode=&remark=&picUrl=http://s/p.jpg?x=1"},
        {"user status",
         [] {
             auto* p = new CFLCUUserStatRequest();
             p->m_nStatus = 3;
             return p;
         },
         "userStat", "status=3"},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);

    int32_t result = 0;
    auto pic = DecodeInto<CFLUploadPictureRequest>(RequestWire("UploadPicture", "picUrl=http://s/p.jpg?x=1"),
                                                   &result);
    EXPECT_STREQ(pic->m_szPicUrl, "http://s/p.jpg?x=1");  // the first "=" splits
    auto stat = DecodeInto<CFLCUUserStatRequest>(RequestWire("userStat", " status = 9 &x=1"), &result);
    EXPECT_EQ(stat->m_nStatus, 9u);

    CFLCU_GetMenuToolRequest menu;
    Address(menu);
    EXPECT_EQ(Encode(menu).bytes, RequestWire("CU_GetMenuTool", "", nullptr));
}

TEST(CFLUserNewsPacket, Answers)
{
    int32_t result = 0;
    std::string domains =
        "<DomainInfos><d id=\"1\" ip=\"10.0.0.1\" port=\"9000\" name=\"a&amp;b\"/></DomainInfos>";
    auto got =
        DecodeInto<CFLCUGetAllDomainInfoResponse>(ResponseWire("CUGetAllDomainInfo", domains), &result);
    EXPECT_GT(result, 0);
    EXPECT_EQ(std::string(got->m_szText), domains);
    std::string big = ResponseWire("CUGetAllDomainInfo", std::string(9000, ' '));
    EXPECT_TRUE(As<CFLCUGetAllDomainInfoResponse>(Receive(big.substr(0, big.size() - 808), &result)));
    EXPECT_TRUE(As<CFLCU_GetMenuToolResponse>(
        Receive(ResponseWire("CU_GetMenuTool", std::string(9000, ' '), nullptr).substr(0, 8300), &result)));

    auto picture = DecodeInto<CFLUploadPictureResponse>(ResponseWire("UploadPicture", "", nullptr), &result);
    EXPECT_GT(result, 0);
    EXPECT_STREQ(picture->m_szDbId, "");
    auto day = DecodeInto<CFLCUGetRecordStatusPlusResponse>(
        ResponseWire("cuGetRecordStatusPlus", "<body><day>" + std::string(200, '1') + "</day></body>"),
        &result);
    EXPECT_EQ(strlen(day->m_szDay), 127u);
    DecodeInto<CFLCUGetRecordStatusPlusResponse>(ResponseWire("cuGetRecordStatusPlus", "<body/>"), &result);
    EXPECT_GT(result, 0);
}

TEST(CFLUserNewsPacket, Documents)
{
    CFLCU_TalkLogRequest::Talk talk;
    talk.talkType = 1;
    talk.startTime = 18446744073709551615ull;
    talk.cameraId = "C1";
    talk.message = "a & <b> \"c\"";
    std::string log = CFLCU_TalkLogRequest::MakeTalkLog(talk);
    EXPECT_EQ(log,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TalkLog _talktype=\"1\" "
              "_starttime=\"18446744073709551615\" "
              "_endtime=\"0\" _nUserId=\"0\" _nTalkCount=\"1\" _nAudioType=\"0\" _nResult=\"0\" "
              "_message=\"a &amp; &lt;b> &quot;c&quot;\">\n\t<_camera>C1</_camera>\n</TalkLog>\n");
    if (HaveXmllint()) {
        EXPECT_EQ(XmllintComplaint(log), "");
    }
    CFLCU_TalkLogRequest request;
    Address(request);
    memcpy(request.m_body, log.c_str(), log.size() + 1);
    EXPECT_EQ(Encode(request).bytes, RequestWire("CU_TalkLog", log, nullptr));

    CFLCUGetRecordStatusPlusRequest status;
    status.m_nType = 2;
    strcpy(status.m_szDay, "20240101");
    status.m_cameras = {"C1", "C&2"};
    ASSERT_EQ(status.BuildBody(), 0);
    std::string doc(status.GetBody(), status.GetBodyLen());
    EXPECT_EQ(
        doc,
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Record type=\"2\" day=\"20240101\" count=\"2\">\n"
        "  <list camaraID=\"C1\" />\n  <list camaraID=\"C&amp;2\" />\n</Record>\n");
    if (HaveXmllint()) {
        EXPECT_EQ(XmllintComplaint(doc), "");
    }
    CFLFunGetRecordStatusPlusRequest got;
    ASSERT_EQ(got.ParseBody(doc.c_str()), 0);
    EXPECT_EQ(got.m_cameras, status.m_cameras);
    EXPECT_EQ(got.ParseBody("<Record type=\"1\"/>"), -1);
    EXPECT_EQ(got.ParseBody("<Record type=\"1\" day=\"0123456789AB\"/>"), 0);
    EXPECT_STREQ(got.m_szDay, "012345678");
    EXPECT_EQ(got.ParseBody(nullptr), -1);
}

}  // namespace
