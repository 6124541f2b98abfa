// Five-union list, waste label and scan-beam packets.
#include <gtest/gtest.h>

#include <string>

#include "cfl/further/B/FurtherBTools.h"
#include "cfl/further/CFLFiveUnionListAbandon.h"
#include "cfl/further/CFLGetFiveUnionInfo.h"
#include "cfl/further/CFLGetLabelByFormCode.h"
#include "cfl/further/CFLGetScanBeamBandInfo.h"
#include "cfl/further/CFLGetWasteLabel.h"

namespace {

using namespace furthertest;

TEST(CFLLabelScanPacketTest, RequestsAndBodies)
{
    const RequestCase cases[] = {
        {"waste label",
         [] {
             auto* p = new CFLGetWasteLabelRequest();
             p->m_nCode = -1;
             p->m_nBeginTime = 5000000000LL;
             Copy(p->m_szFormCode, sizeof(p->m_szFormCode), "F1");
             return p;
         },
         "GetWasteLabel", "code=-1&beginTime=5000000000&endTime=0&scannerId=&formCode=F1"},
        {"abandon",
         [] {
             auto* p = new CFLFiveUnionListAbandonRequest();
             Copy(p->m_szId, sizeof(p->m_szId), "123456789");
             Copy(p->m_szDomianInfo, sizeof(p->m_szDomianInfo), "d");
             return p;
         },
         "FiveUnionListAbandon", "Id=123456789&domianInfo=d"},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);
    PacketPtr packet = Receive(RequestWire("FiveUnionListAbandon", "Id=123456789012"));
    ASSERT_NE(As<CFLFiveUnionListAbandonRequest>(packet), nullptr);
    EXPECT_STREQ(As<CFLFiveUnionListAbandonRequest>(packet)->m_szId, "123456789");

    std::string body = "code=3&data=a&b&c";
    CFLGetWasteLabelResponse waste;
    ASSERT_EQ(waste.ParseBody(body.data(), static_cast<int32_t>(body.size())), 0);
    EXPECT_STREQ(waste.GetData(), "a&b&c");
    EXPECT_EQ(waste.GetDataLength(), 5u);
    CFLGetFiveUnionInfoResponse five;
    ASSERT_EQ(five.ParseBody(body.data(), static_cast<int32_t>(body.size())), 0);
    EXPECT_EQ(five.m_nCode, 3u);
    CFLGetScanBeamBandInfoResponse beam;
    std::string beamBody = "beamId=b&returnStatus=1&data=a&b";
    ASSERT_EQ(beam.ParseBody(beamBody.data(), static_cast<int32_t>(beamBody.size())), 0);
    EXPECT_STREQ(beam.GetData(), "a");
    EXPECT_EQ(beam.GetDataLength(), 0u);
}

TEST(CFLLabelScanPacketTest, LabelDocument)
{
    CFLGetLabelByFormCodeResponse answer;
    answer.m_vecLabels = {"a", "b&c", "d"};
    answer.m_nSequence = kSequence;
    Encoded encoded = Encode(answer);
    ASSERT_EQ(encoded.result, 0);
    std::string body = BodyOf(encoded.bytes);
    EXPECT_EQ(body,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LabelInfo>\n\t<Unit label=\"a\" />\n"
              "\t<Unit label=\"b&amp;c\" />\n\t<Unit label=\"d\" />\n</LabelInfo>\n");
    if (HaveXmllint()) {
        EXPECT_EQ(XmllintComplaint(body), "");
    }
    auto* back = new CFLGetLabelByFormCodeResponse();
    PacketPtr holder(back);
    back->AddRef();
    back->m_vecLabels = {"x", "y"};
    ASSERT_GT(back->Decode(encoded.bytes.data(), static_cast<int32_t>(encoded.bytes.size())), 0);
    EXPECT_EQ(back->m_vecLabels.size(), 5u);
    EXPECT_EQ(back->m_vecLabels[3], "b&c");
    std::string bad = ResponseWire("GetLabelByFormCode", "not xml", "application/octet-stream");
    EXPECT_GT(back->Decode(bad.data(), static_cast<int32_t>(bad.size())), 0);
    EXPECT_EQ(back->m_vecLabels.size(), 5u);
}

}  // namespace
