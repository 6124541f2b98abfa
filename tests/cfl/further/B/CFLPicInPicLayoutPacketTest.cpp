// Picture-in-picture capability and layout packets.
#include <gtest/gtest.h>

#include <string>

#include "cfl/further/B/FurtherBTools.h"
#include "cfl/further/CFLCUGetPicInPic.h"
#include "cfl/further/CFLCUGetPicInPicCap.h"
#include "cfl/further/CFLCUSetPicInPic.h"

namespace {

using namespace furthertest;

TEST(CFLPicInPicLayoutPacketTest, QueriesAndDocuments)
{
    const RequestCase cases[] = {
        {"layout",
         [] {
             auto* p = new CFLCUGetPicInPicRequest();
             Copy(p->m_szId, sizeof(p->m_szId), "12");
             return p;
         },
         "CU_GetPicInPic", "id=12"},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);
    PacketPtr packet = Receive(RequestWire("CU_GetPicInPicCap", "id = " + std::string(40, '1') + " "));
    ASSERT_NE(As<CFLCUGetPicInPicCapRequest>(packet), nullptr);
    EXPECT_EQ(std::string(As<CFLCUGetPicInPicCapRequest>(packet)->m_szId), std::string(31, '1'));

    CFLCUGetPicInPicCapResponse cap;
    ASSERT_EQ(cap.ToXml(), 0);
    std::string text(cap.GetXmlText());
    EXPECT_EQ(text,
              "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<SplitModeCap>\n  <SplitModes count=\"0\" />\n"
              "</SplitModeCap>\n");
    EXPECT_EQ(cap.GetXmlLength(), static_cast<int32_t>(text.size() + 1));

    CFLCUSetPicInPicRequest set;
    set.m_nFlag = 1;
    Copy(set.m_szDevId, sizeof(set.m_szDevId), "D<1>");
    set.m_smallPics.push_back({2, 0, 0, 100, 100});
    ASSERT_EQ(set.ToXml(), 0);
    if (HaveXmllint()) {
        EXPECT_EQ(XmllintComplaint(set.GetXmlText()), "");
    }
    CFLCUGetPicInPicResponse layout;
    ASSERT_EQ(layout.FromXml(set.GetXmlText(), set.GetXmlLength() - 1), 0);
    ASSERT_EQ(layout.FromXml(set.GetXmlText(), set.GetXmlLength() - 1), 0);
    EXPECT_EQ(layout.m_smallPics.size(), 2u);
    EXPECT_STREQ(layout.m_szDevId, "D<1>");

    struct Case {
        const char* what;
        std::string text;
        int32_t result;
        size_t pics;
    } rows[] = {
        {"count 0 reads no small pictures",
         "<PicInPic><BigPic flag='0' mode='0' DevId='' channel='0' count='0'><SmallPic channel='1' left='0' "
         "top='0' "
         "right='0' bottom='0'/></BigPic></PicInPic>",
         0, 0},
        {"count 1 reads every small picture",
         "<PicInPic><BigPic flag='0' mode='0' DevId='' channel='0' count='1'>"
         "<SmallPic channel='1' left='0' top='0' right='0' bottom='0'/>"
         "<SmallPic channel='2' left='0' top='0' right='0' bottom='0'/>"
         "<SmallPic channel='3' left='0' top='0' right='0' bottom='0'/></BigPic></PicInPic>",
         0, 3},
        {"missing attribute", "<PicInPic><BigPic flag='0'/></PicInPic>", -1, 0},
        {"not XML", "<PicInPic", -1, 0},
    };
    for (const Case& c : rows) {
        CFLCUGetPicInPicResponse read;
        EXPECT_EQ(read.FromXml(c.text.c_str(), static_cast<int32_t>(c.text.size())), c.result) << c.what;
        EXPECT_EQ(read.m_smallPics.size(), c.pics) << c.what;
    }
    CFLCUGetPicInPicResponse empty;
    EXPECT_EQ(empty.FromXml("x", 0), -1);
}

}  // namespace
