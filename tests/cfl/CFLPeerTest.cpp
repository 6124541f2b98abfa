// Our CFL bytes against programs nobody here wrote: tshark must dissect what
// we send as well-formed HTTP, we must read what curl sends, xmllint must
// accept every XML body we print, and Python's zlib and base64 must agree
// with our packed JSON in both directions.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <tinyxml.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "cfl/CFLBase64.h"
#include "cfl/CFLJsonBody.h"
#include "cfl/CFLLargeMessage.h"
#include "cfl/CFLMessage.h"
#include "cfl/CFLStreamParser.h"
#include "cfl/CFLUnknownPacket.h"
#include "cfl/CXmlDocument.h"
#include "cfl/XmlHelper.h"
#include "support/Listener.h"
#include "support/PcapWriter.h"
#include "support/Process.h"
#include "support/Tshark.h"

namespace {

// Holds the five characters that have predefined entities in XML: &, <, > and both quotes. It is
// used as attribute value and as text, so a writer that forgets to escape in either place is
// noticed.
const char kAwkwardName[] = "Gate & Door <\"north\"> 'A'";

// The operation the tests send. Its row's classes may be bound by now or
// not: the tests read it through the codec either way.
struct ControlOut {
    char m_szId[64] = {};
    uint32_t m_nChannelNo = 0;
    uint32_t m_nCommand = 0;
};
// Ties the keys of the form to the members, in the order they are written: "D1", 3 and 0 give
// id=D1&channelno=3&command=0.
const CFLUrlField kControlOutFields[] = {
    CFL_URL_FIELD(ControlOut, "id", m_szId),
    CFL_URL_FIELD(ControlOut, "channelno", m_nChannelNo),
    CFL_URL_FIELD(ControlOut, "command", m_nCommand),
};
const CFLUrlForm kControlOut = CFLMakeUrlForm(kControlOutFields, 128, 128);

class FormRequest : public CFLMessageRequest {
public:
    // 115 is the id of cuControlOut. Encoding turns it into that name, in the request path and in
    // the CFL_Asynch line.
    FormRequest() { m_nOperation = 115; }
    int32_t Encode() override { return EncodeUrlForm(kControlOut, &m_fields); }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeUrlForm(kControlOut, &m_fields, bytes, length);
    }
    ControlOut m_fields;
};

class NamedXmlResponse : public CFLMessageResponse {
public:
    int32_t Encode() override
    {
        TiXmlDocument doc;
        TiXmlElement* body = StartXmlBody(doc);
        // LinkEndChild takes ownership of the new node and returns it as a TiXmlNode, hence
        // ToElement. The document frees the whole tree when it goes out of scope.
        TiXmlElement* name = body->LinkEndChild(new TiXmlElement("name"))->ToElement();
        name->SetAttribute("title", kAwkwardName);
        name->LinkEndChild(new TiXmlText(kAwkwardName));
        // The body has to be written before the message is serialized, as the head announces its
        // length. If writing fails, nothing is serialized.
        return WriteXmlBody(doc) < 0 ? -1 : SerializeMessage();
    }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeHead(bytes, length, CFL_BODY_WHOLE);
    }
};

class EmptyXmlResponse : public CFLMessageResponse {
public:
    int32_t Encode() override { return WriteEmptyXmlBody() < 0 ? -1 : SerializeMessage(); }
    int32_t Decode(const char* bytes, int32_t length) override
    {
        return DecodeHead(bytes, length, CFL_BODY_WHOLE);
    }
};

class PeerNamedLarge : public CFLLargeMessageRequest {
public:
    PeerNamedLarge() { m_nOperation = 135; }
    // Supplies the XML that EncodeBody places in the paramsData part of the body. The Reader class
    // further down is its counterpart for decoding.
    int32_t FillParams(CXmlDocument& doc) override
    {
        // The new node becomes the current one, so the attribute and the item go to Door until
        // LeaveNode returns to its parent.
        doc.AddNode("Door");
        doc.SetAttr("name", kAwkwardName);
        doc.SetItem("title", kAwkwardName);
        doc.LeaveNode();
        return 0;
    }
};

// The bytes a session puts on the wire for a packet: the output buffer, and
// a body of 8192 bytes or more after the head.
std::string Wire(CFLMessage& packet, const char* longBody = nullptr, int32_t longLength = 0)
{
    // Encode fills the output buffer and its length, so both may be read only after it.
    EXPECT_EQ(packet.Encode(), 0);
    HTTPCommon& http = packet.Http();
    if (!longBody)
        return std::string(http.m_szOutput, static_cast<size_t>(http.m_nOutputLength));
    // With a long body, m_nOutputLength counts head and body together while the body itself is in
    // the caller's buffer. For a head of 300 bytes and a body of 20000 it is 20300, and the
    // subtraction gives back the 300 bytes of the head.
    std::string wire(http.m_szOutput, static_cast<size_t>(http.m_nOutputLength - longLength));
    return wire.append(longBody, static_cast<size_t>(longLength));
}

// Builds a JSON array of exactly the given length. The text is cut to length - 3 and the three
// characters 0]} complete it. The cut may fall inside a number, which then just ends in another
// digit. The length is meant to be far above that of the fixed text.
std::string JsonText(size_t length)
{
    std::string text = "{\"items\":[";
    // The product is computed in unsigned arithmetic and wraps without harm. The scattered values
    // compress less well than repeated text would. The array begins with 0,427799.
    for (int i = 0; text.size() < length - 3; ++i)
        text += std::to_string(i * 2654435761u % 1000003) + ",";
    // If the cut falls right after a comma, that comma becomes a digit of the number before it:
    // "17," turns into "170", and with the ending into "1700]}".
    text.resize(length - 3);
    if (text.back() == ',')
        text.back() = '0';
    return text + "0]}";
}

TEST(CFLTshark, EncodedMessagesAreWellFormedHttp)
{
    if (!kva_test::Tshark::Available())
        GTEST_SKIP() << "tshark is not installed";
    kva_test::TempDir dir;
    std::string pcap = dir.File("cfl.pcap");
    kva_test::PcapWriter writer;
    ASSERT_TRUE(writer.Open(pcap));

    FormRequest form;
    // Address and port go into the request line, which carries the absolute URI that is checked
    // below.
    strcpy(form.m_szServerAddress, "127.0.0.1");
    form.m_nServerPort = 9000;
    form.m_nSequence = 12;
    strcpy(form.m_fields.m_szId, "D1");
    form.m_fields.m_nChannelNo = 3;
    std::vector<std::pair<std::string, size_t>> sent;  // wire, body length
    std::string formWire = Wire(form);
    // The length, 27, is counted from the expected text and not taken from the message, so a wrong
    // Content-Length cannot confirm itself.
    sent.push_back({formWire, strlen("id=D1&channelno=3&command=0")});

    NamedXmlResponse xml;
    xml.m_nSequence = 12;
    std::string xmlWire = Wire(xml);
    sent.push_back({xmlWire, static_cast<size_t>(xml.m_nContentLength)});

    PeerNamedLarge large;
    strcpy(large.m_szServerAddress, "127.0.0.1");
    large.m_nServerPort = 9000;
    // 131 is odd, so the products run through all 256 byte values, zeros and line ends included.
    // Only the announced length can then tell where the body stops. At 20000 bytes the body also
    // has to follow the head separately.
    std::string picture(20000, '\0');
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<char>(i * 131);
    large.SetData(picture.data(), static_cast<uint32_t>(picture.size()));
    // Must come before Wire, which is passed the finished body and its length.
    ASSERT_EQ(large.EncodeBody(), 0);
    std::string largeWire = Wire(large, large.GetBody(), large.GetBodyLength());
    sent.push_back({largeWire, static_cast<size_t>(large.GetBodyLength())});

    CFLUnknownPacketResponse json;
    std::string text = JsonText(0x9000);
    int32_t type = 0, before = 0, before64 = 0;
    // Replaces the text with its packed form, so text.size() below is the packed length. The other
    // three values describe the packing, and CFLDecodeJsonBody takes the same three to undo it.
    ASSERT_EQ(CFLCompressJsonBody(text, type, before, before64), 0);
    json.m_nCompressType = type;
    json.m_nBeforeCompressLength = before;
    json.m_nBeforeBase64Length = before64;
    json.m_nContentType = HTTP_CONTENT_JSON;
    json.m_nContentLength = static_cast<int32_t>(text.size());
    // A body under 8192 bytes is handed to the message and leaves with the head. A longer one is
    // only announced, and Wire appends it. Both ways are provided for because the packed size
    // depends on how well zlib does.
    if (text.size() < 8192)
        json.SetBody(text.data(), static_cast<int32_t>(text.size()));
    std::string jsonWire =
        text.size() < 8192 ? Wire(json) : Wire(json, text.data(), static_cast<int32_t>(text.size()));
    sent.push_back({jsonWire, text.size()});

    // One connection carries request, answer, request, answer, so tshark must find the end of each
    // message by its length to see where the next one starts.
    int flow = writer.OpenTcp(40000, 9000);
    ASSERT_TRUE(writer.SendTcp(flow, kva_test::kToServer, formWire));
    ASSERT_TRUE(writer.SendTcp(flow, kva_test::kToClient, xmlWire));
    ASSERT_TRUE(writer.SendTcp(flow, kva_test::kToServer, largeWire));
    ASSERT_TRUE(writer.SendTcp(flow, kva_test::kToClient, jsonWire));
    ASSERT_TRUE(writer.CloseTcp(flow));
    ASSERT_TRUE(writer.Close());

    kva_test::Tshark tshark(pcap);
    // Tells tshark to read port 9000 as HTTP and not to judge by the port number.
    tshark.DecodeAs("tcp.port==9000,http");
    auto rows = tshark.Fields("http", {"http.content_length_header", "http.content_length", "http.file_data",
                                       "http.request.uri", "http.response.code"});
    ASSERT_EQ(rows.size(), 4u) << tshark.Error();
    for (size_t i = 0; i < rows.size(); ++i) {
        // The announced length is the length tshark found behind the head.
        EXPECT_EQ(rows[i][0], std::to_string(sent[i].second)) << i;
        EXPECT_EQ(rows[i][1], std::to_string(sent[i].second)) << i;
    }
    EXPECT_EQ(rows[0][2], "id=D1&channelno=3&command=0");
    EXPECT_EQ(rows[0][3], "http://127.0.0.1:9000/cuControlOut");
    EXPECT_EQ(rows[1][4], "200");
    auto asynch = tshark.Fields("http.request", {"http.request.line"});
    ASSERT_EQ(asynch.size(), 2u);
    std::string lines = asynch[0][0];
    // Unit and id were left at their defaults. Unit 0 is written by its name, UnKnown.
    EXPECT_NE(lines.find("CFL_Asynch:operation=cuControlOut&session=0&sequence=12&unit=UnKnown&id=0"),
              std::string::npos);
    // The CFL_Asynch line is the last header line.
    EXPECT_EQ(lines.substr(lines.rfind(kva_test::Tshark::kAggregator) + 1, 11), "CFL_Asynch:");
    EXPECT_EQ(tshark.Problems(), std::vector<std::string>{}) << tshark.Verbose("http");
}

// Keeps the packets that the parser delivers, so that a test can look at them after InputData has
// returned.
class Collector : public ICmdListener {
public:
    int32_t OnCmd(int32_t, int32_t, CFLMessage* packet) override
    {
        // The packet is used after this callback, so the collector takes a reference of its own,
        // which the destructor gives back.
        packet->AddRef();
        m_packets.push_back(packet);
        return 0;
    }
    int32_t OnLargeCmd(int32_t, int32_t, CFLMessage* packet, const char*) override
    {
        return OnCmd(0, 0, packet);
    }
    ~Collector() override
    {
        for (CFLMessage* packet : m_packets)
            packet->Release();
    }
    std::vector<CFLMessage*> m_packets;
};

TEST(CFLCurl, PostedRequestDecodesToItsOperation)
{
    if (kva_test::FindProgram("curl").empty())
        GTEST_SKIP() << "curl is not installed";
    kva_test::Listener listener;
    ASSERT_GT(listener.Port(), 0);
    const std::string url = "http://127.0.0.1:" + std::to_string(listener.Port()) + "/cuControlOut";
    kva_test::Process curl;
    // curl runs beside the test and waits for an answer, so the test has to accept, read and send
    // before it waits for curl to exit. The CFL_Asynch header has a blank after the colon, which
    // our encoder does not write; the parser must take it as well.
    ASSERT_TRUE(curl.Start(
        {"curl", "-sS", "--max-time", "10", "--http1.1", "-w", "|%{http_code}", "-X", "POST", "-H",
         "CFL_Asynch: operation=cuControlOut&session=3&sequence=12&unit=DMS&id=7", "-H",
         "Content-Type: application/octet-stream", "--data-binary", "id=D1&channelno=3&command=1", url}));
    int fd = listener.Accept(10000);
    ASSERT_GE(fd, 0);

    Collector collector;
    // The parser is given a pointer to the collector. Declared after it, the parser is destroyed
    // first.
    CFLStreamParser parser(&collector);
    char buffer[4096];
    // Feeds the parser whatever pieces recv gives until a packet is complete. One hundred polls of
    // at most 100 ms limit the waiting to about ten seconds.
    for (int rounds = 0; collector.m_packets.empty() && rounds < 100; ++rounds) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) != 1)
            continue;
        ssize_t n = recv(fd, buffer, sizeof(buffer), 0);
        // 0 means that curl closed the connection, and a negative value is an error. Either way no
        // packet has come, and the check after the loop reports it.
        if (n <= 0)
            break;
        parser.InputData(buffer, static_cast<int32_t>(n));
    }
    ASSERT_EQ(collector.m_packets.size(), 1u);
    CFLMessage* packet = collector.m_packets[0];
    EXPECT_EQ(packet->GetDirection(), 1);
    const CFLOperationRow* row = CFLFindOperationByName("cuControlOut");
    ASSERT_NE(row, nullptr);
    CFLPacketFactory factory = nullptr;
    CFLGetPacketFactories(CFLGetOperationIndex(row), &factory, nullptr);
    // With a class bound to the row, the packet must have the type that the request factory makes.
    // Without one, the parser falls back to the generic request class.
    if (factory) {
        std::unique_ptr<CFLMessage> made(factory());
        CFLMessage& expected = *made;
        EXPECT_EQ(std::string(typeid(*packet).name()), typeid(expected).name());
    } else {
        EXPECT_NE(dynamic_cast<CFLUnknownPacketRequest*>(packet), nullptr);
    }
    EXPECT_EQ(packet->m_nOperation, 115u);
    EXPECT_EQ(packet->m_nSession, 3u);
    EXPECT_EQ(packet->m_nSequence, 12u);
    // The header gives the unit by name, and DMS is unit 4.
    EXPECT_EQ(packet->m_nUnit, 4u);
    EXPECT_EQ(packet->m_nId, 7u);
    // Reads the raw body with the table of this test, since the class of the packet received is
    // not known here.
    FormRequest request;
    std::string seen(packet->Http().m_body, static_cast<size_t>(packet->Http().m_nBodyLength));
    CFLUrlFormRead(kControlOut, &request.m_fields, seen.data(), seen.size());
    EXPECT_STREQ(request.m_fields.m_szId, "D1");
    EXPECT_EQ(request.m_fields.m_nChannelNo, 3u);
    EXPECT_EQ(request.m_fields.m_nCommand, 1u);

    // The answer takes over the sequence number of the request, 12, which is looked for in the
    // bytes below.
    std::unique_ptr<CFLMessageResponse> answer(CFLMessage::CreateResponseFor(packet, 200, "OK"));
    ASSERT_NE(answer, nullptr);
    std::string wire = Wire(*answer);
    EXPECT_NE(wire.find("sequence=12"), std::string::npos);
    // MSG_NOSIGNAL turns a connection closed by curl into an error result. Without it, SIGPIPE
    // could end the whole test program.
    ASSERT_EQ(send(fd, wire.data(), wire.size(), MSG_NOSIGNAL), static_cast<ssize_t>(wire.size()));
    close(fd);
    EXPECT_EQ(curl.Wait(15000), 0) << curl.Errors();
    // The bar comes from the -w argument and separates the status code from any body curl has
    // printed before it.
    EXPECT_NE(curl.Output().find("|200"), std::string::npos) << curl.Output();
}

// Every XML body kind we print, with a name that needs escaping.
TEST(CFLXmllint, AcceptsEveryXmlBodyWePrint)
{
    if (kva_test::FindProgram("xmllint").empty())
        GTEST_SKIP() << "xmllint is not installed";
    std::vector<std::pair<std::string, std::string>> bodies;

    NamedXmlResponse xml;
    ASSERT_EQ(xml.Encode(), 0);
    bodies.push_back({"xml body", std::string(xml.m_body, static_cast<size_t>(xml.m_nContentLength))});

    EmptyXmlResponse empty;
    // This body has no fields of the test's own, but m_szUseless is written into it, so the value
    // brings in characters that need escaping.
    strcpy(empty.m_szUseless, "<&>");
    ASSERT_EQ(empty.Encode(), 0);
    bodies.push_back(
        {"empty xml body", std::string(empty.m_body, static_cast<size_t>(empty.m_nContentLength))});

    XmlHelper helper;
    helper.SetString("name", kAwkwardName);
    helper.SetInt("id", -1);
    bodies.push_back({"XmlHelper body", helper.OutputString()});

    CXmlDocument doc;
    doc.NewDoc("1.0", "UTF-8", "");
    doc.AddNode("Params");
    doc.SetAttr("name", kAwkwardName);
    doc.SetItem("title", kAwkwardName);
    std::string saved;
    doc.SaveString(saved);
    bodies.push_back({"CXmlDocument", saved});

    PeerNamedLarge large;
    ASSERT_EQ(large.EncodeBody(), 0);
    std::string body(large.GetBody(), static_cast<size_t>(large.GetBodyLength()));
    // Cuts the XML out of the form. "&size=" cannot occur within it, because a literal & is
    // escaped there as &amp;.
    size_t start = body.find("paramsData=") + strlen("paramsData=");
    size_t end = body.find("&size=");
    bodies.push_back({"Params of a large body", body.substr(start, end - start)});

    kva_test::TempDir dir;
    for (size_t i = 0; i < bodies.size(); ++i) {
        // Shows that the awkward characters reached the body. xmllint alone would also accept a
        // document that had lost them.
        EXPECT_NE(bodies[i].second.find("&amp;"), std::string::npos) << bodies[i].first;
        std::string path = dir.File("body" + std::to_string(i) + ".xml");
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before xmllint opens it.
        std::ofstream(path) << bodies[i].second;
        std::string output, errors;
        EXPECT_EQ(kva_test::RunProgram({"xmllint", "--noout", path}, &output, &errors), 0)
            << bodies[i].first << ": " << errors << "\n"
            << bodies[i].second;
    }

    // And what we print reads back, escapes and all.
    class Reader : public CFLLargeMessageRequest {
    public:
        int32_t ReadParams(CXmlDocument& d) override
        {
            // The name and the title were stored under Door, so that node must be entered before
            // they can be read.
            d.EnterNode("Door");
            m_name = d.GetAttr("name");
            m_title = d.GetItem("title");
            return 0;
        }
        std::string m_name, m_title;
    } reader;
    ASSERT_EQ(reader.DecodeBody(large.GetBody(), large.GetBodyLength()), 0);
    EXPECT_EQ(reader.m_name, kAwkwardName);
    EXPECT_EQ(reader.m_title, kAwkwardName);
}

// The packed text uses '-' for the value 63, where standard Base64 has '/', hence altchars. With
// validate=True Python rejects foreign characters, which it would otherwise skip silently.
const char kInflate[] =
    "import sys,zlib,base64\n"
    "text=open(sys.argv[1],'rb').read()\n"
    "sys.stdout.buffer.write(zlib.decompress(base64.b64decode(text, altchars=b'+-', validate=True)))\n";
// Prints the compressed length before the Base64 text, because the decoder on our side has to be
// told it.
const char kDeflate[] =
    "import sys,zlib,base64\n"
    "data=zlib.compress(open(sys.argv[1],'rb').read(), 9)\n"
    "sys.stdout.write(str(len(data))+' '+base64.b64encode(data, altchars=b'+-').decode())\n";

TEST(CFLPython, ZlibAndBase64AgreeBothWays)
{
    if (kva_test::FindProgram("python3").empty())
        GTEST_SKIP() << "python3 is not installed";
    kva_test::TempDir dir;
    // 32769 characters, long enough to be packed, which the check of the type below confirms.
    std::string json = JsonText(0x8001);
    std::string packed = json;
    int32_t type = 0, before = 0, before64 = 0;
    ASSERT_EQ(CFLCompressJsonBody(packed, type, before, before64), 0);
    ASSERT_EQ(type, 1);
    ASSERT_NE(packed.find('-'), std::string::npos);  // the text exercises the value 63

    std::ofstream(dir.File("ours.txt"), std::ios::binary) << packed;
    std::string output, errors;
    ASSERT_EQ(kva_test::RunProgram({"python3", "-c", kInflate, dir.File("ours.txt")}, &output, &errors), 0)
        << errors;
    // Comparing inside EXPECT_TRUE keeps a failure from printing both long texts.
    EXPECT_TRUE(output == json);

    std::ofstream(dir.File("json.txt"), std::ios::binary) << json;
    ASSERT_EQ(kva_test::RunProgram({"python3", "-c", kDeflate, dir.File("json.txt")}, &output, &errors), 0)
        << errors;
    // Base64 contains no blank, so the first one ends the length.
    size_t blank = output.find(' ');
    ASSERT_NE(blank, std::string::npos);
    int32_t theirLength = std::stoi(output.substr(0, blank));
    std::string theirs = output.substr(blank + 1);
    wbl::Json::Value value;
    // Takes the length of the plain JSON first and then that of the compressed bytes before
    // Base64, the same order in which CFLCompressJsonBody gives them.
    EXPECT_EQ(CFLDecodeJsonBody(value, theirs, 1, static_cast<int32_t>(json.size()), theirLength), 0);
    // Commas occur only between the numbers, so the array has one item more than there are commas:
    // 0,427799 has one comma and two items.
    EXPECT_EQ(value["items"].size(), std::count(json.begin(), json.end(), ',') + 1u);
    EXPECT_EQ(static_cast<int32_t>(CFLBase64DecodeString(theirs).size()), theirLength);
}

}  // namespace
