// Area, device information and bus packets.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "cfl/client/CFLCUGetAreaInfo.h"
#include "cfl/client/CFLCUGetAreaPoints.h"
#include "cfl/client/CFLCUGetBusInfo.h"
#include "cfl/client/CFLCUGetDeviceArea.h"
#include "cfl/client/CFLCUGetDeviceInfo.h"
#include "cfl/client/ClientPacketTools.h"

namespace {

using clienttest::Encode;
using clienttest::Receive;
using clienttest::RequestWire;
using clienttest::ResponseWire;

// Each case takes the same path: make builds the request, Address and Encode turn it into bytes,
// and these must equal RequestWire for the row's name and body. The first row sets nothing and
// still sends both of its pairs, as zeros.
TEST(AreaPackets, RequestsTheClientSends)
{
    struct Case {
        const char* name;
        std::function<CFLMessage*()> make;
        std::string body;
    } cases[] = {
        {"cuLoadAreaInfo", [] { return new CFLCUGetAreaInfoRequest(); }, "AreaReqType=0&type=0"},
        {"cuGetDeviceAreaRelation", [] { return new CFLCUGetDeviceAreaRequest(); }, "useless="},
        {"cuGetAreaPoints",
         [] {
             auto* p = new CFLCUGetAreaPointsRequest();
             strcpy(p->m_szId, "area-17");
             return p;
         },
         "id=area-17"},
        {"cuGetBusInfo",
         [] {
             auto* p = new CFLCUGetBusInfoRequest();
             p->m_nType = 2;
             strcpy(p->m_szDevId, "BUS9");
             return p;
         },
         "type=2&devid=BUS9"},
    };
    for (const Case& c : cases) {
        // make hands over a bare new packet, so the unique_ptr frees it even when the ASSERT below
        // leaves the test early.
        std::unique_ptr<CFLMessage> packet(c.make());
        clienttest::Address(*packet);
        clienttest::Encoded encoded = Encode(*packet);
        ASSERT_EQ(encoded.result, 0) << c.name;
        EXPECT_EQ(encoded.bytes, RequestWire(c.name, c.body)) << c.name;
    }
}

TEST(AreaPackets, RequestDecodeQuirks)
{
    // A type pair alone leaves AreaReqType at 0.
    clienttest::PacketPtr area = Receive(RequestWire("cuLoadAreaInfo", "type=3"));
    auto* info = clienttest::As<CFLCUGetAreaInfoRequest>(area);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->m_nAreaReqType, 0u);
    EXPECT_EQ(info->m_nType, 3u);

    // Six characters of useless keep the first three.
    clienttest::PacketPtr relation = Receive(RequestWire("cuGetDeviceAreaRelation", "useless= abcdef "));
    // The value is " abcdef ": the leading blank is dropped before the cut and takes none of the
    // three places.
    auto* device = clienttest::As<CFLCUGetDeviceAreaRequest>(relation);
    ASSERT_NE(device, nullptr);
    EXPECT_STREQ(device->m_szUseless, "abc");
    clienttest::PacketPtr other = Receive(RequestWire("cuGetDeviceAreaRelation", "other=xyz"));
    EXPECT_STREQ(clienttest::As<CFLCUGetDeviceAreaRequest>(other)->m_szUseless, "");

    // A short body is refused outright.
    std::string cut = RequestWire("cuGetAreaPoints", "id=abcdef");
    // Seven of the nine body bytes remain, behind an unchanged head.
    cut.resize(cut.size() - 2);
    int32_t consumed = 0;
    EXPECT_EQ(Receive(cut, &consumed), nullptr);
    // A request cut short gives -1, while the cut size/xml answer further down gives -2 and may
    // still be completed.
    EXPECT_EQ(consumed, -1);
}

TEST(AreaPackets, DeviceInfoIdIsBoundedByItsBuffers)
{
    CFLCUGetDeviceInfoRequest request;
    clienttest::Address(request);
    // memset writes no terminator, so the field must be longer than 300 bytes and zero behind them
    // to be a C string.
    memset(request.m_szId, 'x', 300);
    clienttest::Encoded encoded = Encode(request);
    ASSERT_EQ(encoded.result, 0);
    std::string body = clienttest::BodyOf(encoded.bytes);
    // The sender cuts instead of failing: "id=" and 252 characters make 255 in all.
    EXPECT_EQ(body, "id=" + std::string(252, 'x'));

    clienttest::PacketPtr back = Receive(encoded.bytes);
    auto* decoded = clienttest::As<CFLCUGetDeviceInfoRequest>(back);
    ASSERT_NE(decoded, nullptr);
    // The reader's limit is lower than the sender's, so of the 252 characters sent 124 survive,
    // and a long id does not make the round trip whole.
    EXPECT_EQ(strlen(decoded->m_szId), 124u);
}

TEST(AreaPackets, SizeXmlAnswersDecodeAndParse)
{
    const char* names[] = {"cuLoadAreaInfo", "cuGetDeviceAreaRelation", "cuGetAreaPoints", "cuGetDeviceInfo"};
    // The text holds an "&" on purpose. It is 39 characters long, so the body starts
    // "size=39&xml=", and the reader must not end the XML at that "&".
    std::string xml = "<Areas><Area name=\"A &amp; B\"/></Areas>";
    std::string body = "size=" + std::to_string(xml.size()) + "&xml=" + xml;
    for (const char* name : names) {
        clienttest::PacketPtr packet = Receive(ResponseWire(name, body, "application/octet-stream"));
        auto* answer = clienttest::As<CFLSizeXmlResponse>(packet);
        ASSERT_NE(answer, nullptr) << name;
        // Reading takes two steps: Receive leaves the body in m_body, and ParseBody fills what
        // GetSize and GetXml return.
        ASSERT_EQ(answer->ParseBody(answer->m_body, answer->m_nContentLength), 0) << name;
        EXPECT_EQ(answer->GetSize(), xml.size()) << name;
        EXPECT_EQ(std::string(answer->GetXml()), xml) << name;
    }
    // The received packet is a temporary that lives to the end of this statement, so the pointer
    // may be compared here but not kept.
    EXPECT_NE(clienttest::As<CFLCUGetAreaInfoResponse>(Receive(ResponseWire("cuLoadAreaInfo", body))),
              nullptr);
    EXPECT_NE(clienttest::As<CFLCUGetDeviceInfoResponse>(Receive(ResponseWire("cuGetDeviceInfo", body))),
              nullptr);

    // Incomplete below 8192 bytes: wait for the rest.
    std::string cut = ResponseWire("cuGetAreaPoints", body);
    // The body is 51 bytes long, 48 of which are left.
    cut.resize(cut.size() - 3);
    int32_t consumed = 0;
    EXPECT_EQ(Receive(cut, &consumed), nullptr);
    EXPECT_EQ(consumed, -2);
}

TEST(AreaPackets, LargeSizeXmlAnswerArrivesBesideThePacket)
{
    // With its tags the text has 9015 characters, so it cannot fit in the 8192 bytes that Decode
    // takes.
    std::string xml = "<Areas>" + std::string(9000, 'a') + "</Areas>";
    CFLCUGetAreaInfoResponse sender;
    sender.SetData(static_cast<uint32_t>(xml.size()), xml.data());
    ASSERT_EQ(sender.BuildBody(), 0);
    std::string large(sender.GetEncodedBody(), static_cast<size_t>(sender.GetEncodedLength()));
    // The built body is never put into the packet with SetBody, so its length has to be set by
    // hand before Encode, which then yields the head alone.
    sender.m_nContentLength = sender.GetEncodedLength();
    clienttest::Address(sender);
    clienttest::Encoded head = Encode(sender);
    ASSERT_EQ(head.result, 0);
    std::string whole = ResponseWire("cuLoadAreaInfo", large, nullptr);
    EXPECT_EQ(head.bytes, whole.substr(0, whole.size() - large.size()));

    // Decode takes the head and the first 8192 bytes; the reader gets the
    // whole body from the reassembler.
    int32_t consumed = 0;
    clienttest::PacketPtr packet = Receive(head.bytes + large, &consumed);
    auto* answer = clienttest::As<CFLCUGetAreaInfoResponse>(packet);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(consumed, static_cast<int32_t>(head.bytes.size()) + 8192);
    // ParseBody gets the whole body from outside the packet, because the packet was given only the
    // first part of it.
    ASSERT_EQ(answer->ParseBody(large.data(), static_cast<int32_t>(large.size())), 0);
    EXPECT_EQ(std::string(answer->GetXml()), xml);
}

TEST(AreaPackets, BusInfoAnswerIsOnlyFramed)
{
    CFLCUGetBusInfoResponse answer;
    clienttest::Address(answer);
    answer.SetBody("raw", 3);
    // SetBody is followed by an explicit length and type; both have to match what ResponseWire is
    // given below.
    answer.m_nContentLength = 3;
    answer.m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    clienttest::Encoded encoded = Encode(answer);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, ResponseWire("cuGetBusInfo", "raw", "application/octet-stream"));
    clienttest::PacketPtr back = Receive(encoded.bytes);
    ASSERT_NE(clienttest::As<CFLCUGetBusInfoResponse>(back), nullptr);
    // The length is passed so that the comparison does not depend on a terminator after the three
    // bytes.
    EXPECT_EQ(std::string(back->Http().m_body, 3), "raw");
}

}  // namespace
