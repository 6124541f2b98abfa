#include <gtest/gtest.h>

#include <string>

#include "cfl/client/ClientPacketTools.h"
#include "cfl/further/CFLCUOperateRecordTag.h"
#include "cfl/further/CFLCUOptNotify.h"
#include "cfl/further/CFLCUQueryFTPConfig.h"
#include "cfl/further/CFLCUQueryRecordTag.h"

namespace {

using namespace clienttest;

TEST(CFLRecordTagPacket, RequestGoldenBytes)
{
    const RequestCase cases[] = {
        {"empty notice", [] { return new CFLCUOptNotifyRequest(); }, "cuOptNotify",
         "userId=&time=&type=&channelid=&ip=&msg1="},
        {"query tags",
         [] {
             auto* p = new CFLCUQueryRecordTagRequest();
             Copy(p->m_szCameraId, sizeof(p->m_szCameraId), "C1");
             p->m_nBeginTime = 1;
             p->m_nEndTime = 18446744073709551615ull;
             p->m_nSource = 3;
             return p;
         },
         "queryRecordTag", "cameraid=C1&begintime=1&endtime=18446744073709551615&source=3&owner=0&subject="},
        {"operate tag",
         [] {
             auto* p = new CFLCUOperateRecordTagRequest();
             p->m_nOperationType = 1;
             p->m_nTime = -5;
             Copy(p->m_szUrl, sizeof(p->m_szUrl), "http://p/1.jpg");
             return p;
         },
         "operateRecordTag",
         "operationType=1&id=0&cameraid=&source=0&time=-5&endtime=0&subject=&content=&owner=0&ownerTime=0&"
         "url=http://p/1.jpg"},
        {"ftp", [] { return new CFLCUQueryFTPConfigRequest(); }, "queryFTPConfig", "picType=0"},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);

    CFLCUOptNotifyRequest huge;
    huge.m_strMsg1.assign(9000, 'x');
    EXPECT_EQ(huge.Encode(), -1);  // never sent cut
}

TEST(CFLRecordTagPacket, TagDocument)
{
    CFLCUQueryRecordTagResponse response;
    CFLRecordTag tag;
    tag.tagid = -1;
    strcpy(tag.cameraId, "C1");
    tag.tagtime = 1700000000123ll;
    strcpy(tag.subject, "a&b");
    response.m_list = {tag, CFLRecordTag()};
    ASSERT_EQ(response.BuildRecordTagXml(), 0);
    std::string text(response.GetBody(), response.GetBodyLen());
    EXPECT_EQ(
        text.rfind(
            "<RecordTag tagid=\"-1\" cameraId=\"C1\" source=\"0\" tagtime=\"1700000000123\" endtime=\"0\" "
            "subject=\"a&amp;b\"",
            0),
        0u);
    if (HaveXmllint()) {
        EXPECT_EQ(XmllintComplaint("<w>" + text + "</w>"), "");
    }
    CFLCUQueryRecordTagResponse got;
    ASSERT_EQ(got.ParseRecordTagXml(text.c_str()), 0);
    ASSERT_EQ(got.m_list.size(), 2u);
    EXPECT_EQ(got.m_list[0].tagid, -1);
    EXPECT_EQ(got.m_list[0].tagtime, 1700000000123ll);
    EXPECT_STREQ(got.m_list[0].subject, "a&b");

    std::string cut = "<RecordTag subject=\"" + std::string(200, 's') + "\"/>";
    ASSERT_EQ(got.ParseRecordTagXml(cut.c_str()), 0);
    EXPECT_EQ(strlen(got.m_list.at(0).subject), 127u);
    EXPECT_STREQ(got.m_list.at(0).cameraId, "");
    EXPECT_EQ(got.ParseRecordTagXml("<Other/>"), 0);
    EXPECT_TRUE(got.m_list.empty());
    EXPECT_EQ(got.ParseRecordTagXml("<RecordTag"), -1);
}

TEST(CFLRecordTagPacket, Answers)
{
    int32_t result = 0;
    auto op = DecodeInto<CFLCUOperateRecordTagResponse>(
        ResponseWire("operateRecordTag",
                     "<body><id>4</id><operationType></operationType><result>1</result></body>"),
        &result);
    EXPECT_GT(result, 0);
    EXPECT_EQ(op->m_nOperationType, 0u);
    EXPECT_EQ(op->m_nResult, 1u);

    CFLCUQueryFTPConfigResponse ftp;
    Address(ftp);
    strcpy(ftp.m_szUrl, "ftp://10.0.0.3/pics");
    strcpy(ftp.m_szUsername, "up");
    strcpy(ftp.m_szUserPsw, "s3cret");
    ftp.m_nPicType = 2;
    Encoded encoded = Encode(ftp);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes,
              ResponseWire("queryFTPConfig", "url=ftp://10.0.0.3/pics&username=up&userpsw=s3cret&picType=2",
                           "application/octet-stream"));
    PacketPtr packet = Receive(encoded.bytes, &result);
    auto* got = As<CFLCUQueryFTPConfigResponse>(packet);
    ASSERT_TRUE(got);
    EXPECT_STREQ(got->m_szUserPsw, "s3cret");

    // A URL too long for the pair scratch is refused rather than run into the next pair.
    memset(ftp.m_szUrl, 'u', 300);
    ftp.m_szUrl[300] = '\0';
    EXPECT_EQ(ftp.Encode(), -1);
}

}  // namespace
