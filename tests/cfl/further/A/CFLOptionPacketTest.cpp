/*
 * Option documents are tested in two layers. CFLOptionBody holds a name and a sorted set of
 * parameters and turns them into XML and back; the CFLOption packets wrap such a body and send it
 * as text/xml. The body tests fix ordering, escaping, size limits and merging, and the packet
 * tests then fix which text is sent when there is no option name, a long document or one prepared
 * beforehand, and how cut input is reported.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "cfl/CFLOptionBody.h"
#include "cfl/client/ClientPacketTools.h"
#include "cfl/further/CFLOption.h"

namespace {

using namespace clienttest;

TEST(CFLOptionBody, WritesParametersInByteOrder)
{
    CFLOptionBody body;
    body.SetName("DeviceRecovery");
    body.SetParam("SN", "7");
    body.SetParam("DevId", "D1");
    body.SetParam("Channel", "2");
    // Setting a name again replaces its value, and the order of the calls does not show in the
    // output: SN is set first but written last.
    body.SetParam("SN", "8");  // the last value stays
    char buffer[8192];
    int32_t length = -1;
    ASSERT_GT(body.ToXml(buffer, sizeof(buffer), &length), 0);
    EXPECT_EQ(std::string(buffer, length),
              "<?xml version=\"1.0\"?>\n<DeviceRecovery>\n\t<Channel>2</Channel>\n\t<DevId>D1</DevId>\n"
              "\t<SN>8</SN>\n</DeviceRecovery>\n");
    // This form allocates the text, hands it to the caller and returns its length. It leaves out
    // the XML declaration that ToXml writes.
    std::unique_ptr<char[]> text;
    int32_t printed = body.ToXmlBuffer(&text);
    EXPECT_EQ(
        std::string(text.get(), printed),
        "<DeviceRecovery>\n\t<Channel>2</Channel>\n\t<DevId>D1</DevId>\n\t<SN>8</SN>\n</DeviceRecovery>\n");
}

TEST(CFLOptionBody, EdgeCases)
{
    CFLOptionBody body;
    char buffer[64] = "untouched";
    int32_t length = 5;
    EXPECT_EQ(body.ToXml(buffer, sizeof(buffer), &length), 0);  // no name: nothing
    EXPECT_STREQ(buffer, "untouched");
    // Without a name there is nothing to print, so the missing target is not an error.
    EXPECT_EQ(body.ToXmlBuffer(nullptr), 0);

    // A name without parameters is enough for a document. It becomes one self-closing element, 45
    // characters with the declaration, which fits the 64-byte buffer.
    body.SetName("ShowLevelAlarmType");
    EXPECT_GT(body.ToXml(buffer, sizeof(buffer), &length), 0);
    EXPECT_EQ(std::string(buffer), "<?xml version=\"1.0\"?>\n<ShowLevelAlarmType />\n");

    body.SetParam("Json", std::string(100, 'x'));
    EXPECT_EQ(body.ToXml(buffer, sizeof(buffer), &length), -1);  // never cut
    // The buffer still held the document from the call before. It is emptied on failure, so a
    // caller who ignores the -1 does not send old text.
    EXPECT_STREQ(buffer, "");

    EXPECT_EQ(body.GetParam("absent"), "");
    // Asking for an unknown parameter must not add it to the map, or it would appear in the next
    // document.
    EXPECT_EQ(body.GetParams().count("absent"), 0u);

    // The target map is replaced and not merged: "old" is gone and Json is the one entry left.
    CFLOptionBody::Params copy{{"old", "1"}};
    body.CopyParams(copy);
    EXPECT_EQ(copy.size(), 1u);
    EXPECT_EQ(copy.count("Json"), 1u);
}

TEST(CFLOptionBody, ReadingKeepsEarlierParameters)
{
    CFLOptionBody body;
    body.SetParam("Kept", "k");
    body.SetParam("DevId", "old");
    // Reading merges into what is there: DevId is overwritten, Kept stays, and of the two A
    // elements the later one wins. An empty element still makes an entry.
    EXPECT_EQ(body.FromXml("<Answer><DevId>D9</DevId><A>1</A><A>2</A><Empty/></Answer>"), 0);
    EXPECT_EQ(body.GetName(), "Answer");
    EXPECT_EQ(body.GetParam("Kept"), "k");
    EXPECT_EQ(body.GetParam("DevId"), "D9");
    EXPECT_EQ(body.GetParam("A"), "2");
    EXPECT_EQ(body.GetParams().count("Empty"), 1u);
    // What parsed before an error is used.
    CFLOptionBody broken;
    EXPECT_EQ(broken.FromXml("<R><X>1</X><Y>"), 0);
    EXPECT_EQ(broken.GetParam("X"), "1");
    // Text that is not XML, and even a null pointer, return 0 here, so the return value does not
    // tell whether anything was read.
    EXPECT_EQ(broken.FromXml("not xml at all"), 0);
    EXPECT_EQ(broken.FromXml(nullptr), 0);
    // Escaped texts come back as they were.
    CFLOptionBody names;
    names.SetName("N");
    names.SetParam("P", "a&b<c>\"d");
    CFLOptionBody back;
    back.FromXml(names.ToXmlString().c_str());
    EXPECT_EQ(back.GetParam("P"), "a&b<c>\"d");
}

TEST(CFLOptionPacket, RequestGoldenBytes)
{
    CFLOptionRequest request;
    Address(request);
    request.SetOptionName("QueryDecoderStatus");
    request.SetParam("DevId", "D1");
    Encoded encoded = Encode(request);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes,
              RequestWire("cuOption",
                          "<?xml version=\"1.0\"?>\n<QueryDecoderStatus>\n\t<DevId>D1</DevId>\n"
                          "</QueryDecoderStatus>\n",
                          "text/xml"));
    int32_t consumed = 0;
    PacketPtr packet = Receive(encoded.bytes, &consumed);
    ASSERT_TRUE(As<CFLOptionRequest>(packet));
    // The count covers head and body together, which lets a reader find where the next packet
    // starts.
    EXPECT_EQ(consumed, static_cast<int32_t>(encoded.bytes.size()));
    EXPECT_EQ(As<CFLOptionRequest>(packet)->GetOptionName(), "QueryDecoderStatus");
    EXPECT_EQ(As<CFLOptionRequest>(packet)->GetParam("DevId"), "D1");
}

TEST(CFLOptionPacket, EmptyNameSendsTheSendersBody)
{
    CFLOptionRequest request;
    Address(request);
    std::string ready = "<Ready><X>1</X></Ready>";
    // The copy includes the closing null, but the length set next does not, so the null is not
    // sent.
    memcpy(request.m_body, ready.c_str(), ready.size() + 1);
    request.m_nBodyLength = static_cast<int32_t>(ready.size());
    Encoded encoded = Encode(request);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, RequestWire("cuOption", ready, "text/xml"));

    CFLOptionRequest empty;
    Address(empty);
    EXPECT_EQ(Encode(empty).bytes, RequestWire("cuOption", "", "text/xml"));
}

TEST(CFLOptionPacket, LongDocumentGoesWholeAfterTheHead)
{
    CFLOptionRequest request;
    Address(request);
    request.SetOptionName("SaveFileInfo");
    request.SetParam("Json", std::string(9000, 'j'));
    Encoded encoded = Encode(request);
    ASSERT_EQ(encoded.result, 0);
    // The text kept by the packet equals ToXmlString, and the announced length must match all of
    // it, not just a part that fits some buffer.
    std::string text = request.Option().ToXmlString();
    ASSERT_GT(text.size(), 9000u);
    EXPECT_EQ(std::string(request.GetOptionText(), request.GetOptionTextLength()), text);
    EXPECT_EQ(request.m_nContentLength, static_cast<int32_t>(text.size()));
    EXPECT_NE(encoded.bytes.find("Content-Length: " + std::to_string(text.size())), std::string::npos);

    // The receiver reads the whole text it collected.
    CFLOptionResponse answer;
    EXPECT_EQ(answer.DecodeFromText(text.c_str()), 0);
    EXPECT_EQ(answer.GetParam("Json").size(), 9000u);
    // The packet is stricter than the body class: an empty or null text is an error here, while
    // FromXml returned 0 for null.
    EXPECT_EQ(answer.DecodeFromText(""), -1);
    EXPECT_EQ(answer.DecodeFromText(nullptr), -1);
}

TEST(CFLOptionPacket, EncodeToBufferAnnouncesTheText)
{
    CFLOptionResponse response;
    response.SetOptionName("R");
    response.SetParam("a", "1");
    // Calling this before Encode changes what is sent: the prepared text goes out without the XML
    // declaration that Encode writes when used alone.
    EXPECT_EQ(response.EncodeToBuffer(), 0);
    std::string text(response.GetOptionText(), response.GetOptionTextLength());
    EXPECT_EQ(text, "<R>\n\t<a>1</a>\n</R>\n");
    Encoded encoded = Encode(response);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(BodyOf(encoded.bytes), text);
    EXPECT_EQ(response.m_nContentType, HTTP_CONTENT_TEXT_XML);
}

TEST(CFLOptionPacket, ShortBodiesByDirection)
{
    std::string body(100, ' ');
    std::string requestWire = RequestWire("cuOption", body, "text/xml");
    std::string responseWire = ResponseWire("cuOption", body);
    // Removing 40 of the 100 body bytes leaves both heads announcing more than arrives. A request
    // reports this as -1, an answer as -2, so callers must not treat the two codes alike.
    requestWire.resize(requestWire.size() - 40);
    responseWire.resize(responseWire.size() - 40);
    int32_t result = 0;
    DecodeInto<CFLOptionRequest>(requestWire, &result);
    EXPECT_EQ(result, -1);
    DecodeInto<CFLOptionResponse>(responseWire, &result);
    EXPECT_EQ(result, -2);

    // An answer adds to what the record held.
    std::unique_ptr<CFLOptionResponse> answer(new CFLOptionResponse());
    answer->SetParam("Kept", "1");
    std::string wire = ResponseWire("cuOption", "<A><B>2</B></A>");
    // Decode is called on an existing object because DecodeInto returns its own, and the parameter
    // set beforehand has to be there to survive.
    EXPECT_EQ(answer->Decode(wire.c_str(), static_cast<int32_t>(wire.size())),
              static_cast<int32_t>(wire.size()));
    EXPECT_EQ(answer->GetParam("Kept"), "1");
    EXPECT_EQ(answer->GetParam("B"), "2");
}

}  // namespace
