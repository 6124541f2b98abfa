/*
 * Message packets between clients are encoded and compared byte for byte, then decoded from full,
 * partial and cut wires. Three body styles meet here: key=value text, an XML answer with fixed
 * elements, and an XML option document whose root is the option name. The tests also fix what
 * happens to text that does not fit its field or that contains the separator of its body style.
 */
#include <gtest/gtest.h>

#include <string>

#include "cfl/client/ClientPacketTools.h"
#include "cfl/further/CFLCUGeneralMessage.h"
#include "cfl/further/CFLCUToCU.h"
#include "cfl/further/CFLCU_VideoShare.h"
#include "cfl/further/CFLShareRtspUrl.h"

namespace {

using namespace clienttest;

// The space before "?>" counts, since whole bodies are compared; the option documents further down
// are declared without it and without an encoding.
const char* const kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";

TEST(CFLGeneralMessagePacket, Request)
{
    const RequestCase cases[] = {
        {"defaults", [] { return new CFLCUGeneralMessageRequest(); }, "CU_GeneralMessage",
         "_iParam1=0&_iParam2=0&_strMsg1=&_strMsg2=&_subType=0"},
        {"re-deal time key",
         [] {
             auto* p = new CFLCUGeneralMessageRequest();
             Copy(p->m_szMsg1, sizeof(p->m_szMsg1), "vodrix");
             return p;
         },
         "CU_GeneralMessage", "_iParam1=0&_iParam2=0&_strMsg1=vodrix&_strMsg2=&_subType=0"},
        {"sleep",
         [] {
             auto* p = new CFLCUGeneralMessageRequest();
             p->m_nParam1 = 1;
             p->m_nParam2 = 2;
             // Only 63 of the 70 characters reach the wire, which is why the expected body builds
             // a string of 63.
             Copy(p->m_szMsg1, sizeof(p->m_szMsg1), std::string(70, 'a').c_str());
             Copy(p->m_szMsg2, sizeof(p->m_szMsg2), "08:00-12:00");
             p->m_nSubType = 1;
             return p;
         },
         "CU_GeneralMessage",
         "_iParam1=1&_iParam2=2&_strMsg1=" + std::string(63, 'a') + "&_strMsg2=08:00-12:00&_subType=1"},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);
    CFLCUGeneralMessageRequest unsafe;
    // Written as it stands, this value would read as a second field, _subType=3. Key=value bodies
    // have no escaping here, so encoding fails with -1 instead.
    strcpy(unsafe.m_szMsg1, "a&_subType=3");
    EXPECT_EQ(unsafe.Encode(), -1);
}

TEST(CFLGeneralMessagePacket, AnswerElementsAreOptional)
{
    CFLCUGeneralMessageResponse answer;
    Address(answer);
    answer.m_nParam1 = 30;
    // Unlike the request, the XML answer can carry a markup character: "<" goes out as "&lt;" and
    // encoding succeeds.
    strcpy(answer.m_szMsg2, "a<b");
    EXPECT_EQ(BodyOf(Encode(answer).bytes),
              std::string(kDecl) +
                  "<body>\n  <_iParam1>30</_iParam1>\n  <_iParam2>0</_iParam2>\n"
                  "  <_strMsg1></_strMsg1>\n  <_strMsg2>a&lt;b</_strMsg2>\n</body>\n");
    int32_t result = 0;
    auto got = DecodeInto<CFLCUGeneralMessageResponse>(
        ResponseWire("CU_GeneralMessage", "<body><_strMsg1>45</_strMsg1></body>"), &result);
    EXPECT_GT(result, 0);
    EXPECT_STREQ(got->m_szMsg1, "45");
    // Missing elements are accepted, but a document whose root is not body gives -1.
    DecodeInto<CFLCUGeneralMessageResponse>(ResponseWire("CU_GeneralMessage", "<x/>"), &result);
    EXPECT_EQ(result, -1);
}

TEST(CFLCUToCUPacket, OptionWithSenderAndReceiver)
{
    CFLCUToCURequest request;
    Address(request);
    strcpy(request.m_szFrom, "alice");
    strcpy(request.m_szTo, "bob");
    request.m_nGrade = -2;
    request.SetOptionName("Chat");
    // The sender's own field wins over a parameter of the same name: "from" goes out as alice,
    // taken from m_szFrom. The fields from, grade and to are written as parameters beside the
    // caller's own.
    request.SetParam("from", "forged");
    request.SetParam("Text", "hi & bye");
    Encoded encoded = Encode(request);
    ASSERT_EQ(encoded.result, 0);
    // Elements stand in byte order, so "Text" comes before "from" because capitals sort before
    // small letters.
    EXPECT_EQ(encoded.bytes,
              RequestWire("CU_CUToCU",
                          "<?xml version=\"1.0\"?>\n<Chat>\n\t<Text>hi &amp; bye</Text>\n"
                          "\t<from>alice</from>\n\t<grade>-2</grade>\n\t<to>bob</to>\n</Chat>\n",
                          "text/xml"));
    // The syntax check by the outside tool is an extra; where xmllint is not installed, the byte
    // comparison above still decides.
    if (HaveXmllint()) {
        EXPECT_EQ(XmllintComplaint(BodyOf(encoded.bytes)), "");
    }
    int32_t result = 0;
    PacketPtr packet = Receive(encoded.bytes, &result);
    auto* got = As<CFLCUToCURequest>(packet);
    ASSERT_TRUE(got);
    EXPECT_STREQ(got->m_szFrom, "alice");
    EXPECT_EQ(got->m_nGrade, -2);
    EXPECT_EQ(got->GetParam("Text"), "hi & bye");
    std::unique_ptr<CFLCUToCURequest> copy(got->Clone());
    EXPECT_EQ(copy->GetOptionName(), "Chat");
    // After decoding, the grade can be read both as the number field and as a parameter, and the
    // clone must carry the parameters too.
    EXPECT_EQ(copy->GetParam("grade"), "-2");

    // An empty option name: the request goes without a body.
    CFLCUToCURequest empty;
    Address(empty);
    Encoded none = Encode(empty);
    // The content type stays text/xml even though the body is empty.
    EXPECT_EQ(none.bytes, RequestWire("CU_CUToCU", "", "text/xml"));
    auto back = DecodeInto<CFLCUToCURequest>(none.bytes, &result);
    EXPECT_GT(result, 0);
    EXPECT_EQ(back->GetOptionName(), "");
    EXPECT_EQ(back->m_nGrade, 0);

    CFLCUToCUResponse answer;
    Address(answer);
    strcpy(answer.m_szFrom, "bob");
    answer.SetOptionName("Chat");
    Encoded answered = Encode(answer);
    // With the last 5 bytes missing, the answer gives -2; the same bytes in full decode below.
    std::string cut = answered.bytes.substr(0, answered.bytes.size() - 5);
    DecodeInto<CFLCUToCUResponse>(cut, &result);
    EXPECT_EQ(result, -2);
    auto whole = DecodeInto<CFLCUToCUResponse>(answered.bytes, &result);
    EXPECT_STREQ(whole->m_szFrom, "bob");
}

TEST(CFLShareRtspUrlPacket, UrlWithQuerySurvives)
{
    CFLShareRtspUrlRequest request;
    Address(request);
    request.m_nOperateCode = 1;
    strcpy(request.m_szFromCameraID, "u1");
    strcpy(request.m_szToCameraID, "u2");
    // The "=" in the query must survive, so a value has to run up to the next "&" and not stop at
    // a further "=".
    strcpy(request.m_szRtspUrl, "rtsp://10.0.0.9:554/live?token=1");
    strcpy(request.m_szShareCameraID, "D1$1$0$0");
    // Above 2147483647, so the token must be written and read as unsigned, while the grade next to
    // it keeps its sign.
    request.m_nToken = 4000000000u;
    request.m_nGrade = -1;
    request.m_nSessionId = 7;
    Encoded encoded = Encode(request);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes,
              RequestWire("ShareRtspUrl",
                          "_operateCode=1&_fromCameraID=u1&_toCameraID=u2&_rtspUrl=rtsp://10.0.0.9:554/"
                          "live?token=1&_shareCameraID=D1$1$0$0&_token=4000000000&_grade=-1&_sessionId=7"));
    int32_t result = 0;
    PacketPtr packet = Receive(encoded.bytes, &result);
    auto* got = As<CFLShareRtspUrlRequest>(packet);
    ASSERT_TRUE(got);
    EXPECT_STREQ(got->m_szRtspUrl, "rtsp://10.0.0.9:554/live?token=1");
    EXPECT_EQ(got->m_nToken, 4000000000u);
    EXPECT_EQ(got->m_nGrade, -1);

    // An "&" in the address would start a new field and replace the session id, so encoding is
    // refused.
    strcpy(request.m_szRtspUrl, "rtsp://h/a&_sessionId=9");
    EXPECT_EQ(request.Encode(), -1);

    CFLShareRtspUrlResponse answer;
    Address(answer);
    answer.m_nOperateCode = 2;
    // The answer has its own field order, with _operateCode last, and its own content type.
    EXPECT_EQ(Encode(answer).bytes,
              ResponseWire("ShareRtspUrl", "_fromCameraID=&_toCameraID=&_sessionId=0&_operateCode=2",
                           "application/octet-stream"));
    CFLCU_VideoShareRequest share;
    Address(share);
    share.m_nOperateCode = 1;
    EXPECT_EQ(
        Encode(share).bytes,
        RequestWire("CU_VideoShare", "_operateCode=1&_fromCameraID=&_toCameraID=&_rtspUrl=&_shareCameraID="));
    // An overlong value is cut rather than refused when reading: 1023 of the 2000 characters are
    // kept.
    std::string longText = "_fromCameraID=" + std::string(2000, 'f');
    auto cut =
        DecodeInto<CFLCU_VideoShareResponse>(ResponseWire("CU_VideoShare", longText, nullptr), &result);
    EXPECT_EQ(strlen(cut->m_szFromCameraID), 1023u);
}

}  // namespace
