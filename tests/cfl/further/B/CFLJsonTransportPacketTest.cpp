// The JSON transport: framing of the three JSON pairs, packing of long texts
// (checked against Python's zlib and base64), the answers MakeReply builds,
// the multipart reader and the URL-form stream packet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cfl/further/B/FurtherBTools.h"
#include "cfl/further/CFLDMSGeneralJson.h"
#include "cfl/further/CFLGeneralJsonTransport.h"
#include "cfl/further/CFLGeneralJsonWithBinary.h"
#include "cfl/further/CFLTransportJsonStream.h"

namespace {

using namespace furthertest;

std::string Styled(const wbl::Json::Value& value)
{
    wbl::Json::StreamWriterBuilder builder;
    builder["indentation"] = "\t";
    return wbl::Json::writeString(builder, value);
}

// {"a": "..."} whose styled text is exactly length bytes; the letters are
// pseudo-random so that the packed text stays long.
wbl::Json::Value ValueOfStyledLength(size_t length)
{
    wbl::Json::Value value;
    value["a"] = "";
    size_t overhead = Styled(value).size();
    std::string letters(length - overhead, 'x');
    uint32_t state = 12345;
    for (char& c : letters) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>('a' + (state >> 16) % 26);
    }
    value["a"] = letters;
    return value;
}

// Places the JSON text as the body the way the senders do: a short text in
// the body buffer, a long one behind the head.
std::string Place(CFLMessage& packet, const std::string& text)
{
    if (text.size() < HTTPCommon::kBodySize) {
        packet.Http().SetBody(text.data(), static_cast<int32_t>(text.size()));
        return std::string();
    }
    packet.Http().m_nContentLength = static_cast<int32_t>(text.size());
    return text;
}

TEST(CFLJsonTransportPacketTest, GeneralRequestGoesOutWithItsUrlAndJsonType)
{
    CFLGeneralJsonTransportRequest request;
    request.m_jsonValue["method"] = "user.QueryLineInfo";
    request.m_jsonValue["id"] = 12;
    request.m_jsonValue["params"] = wbl::Json::objectValue;
    Address(request);
    ASSERT_EQ(request.SerializeJson(), 0);
    EXPECT_EQ(request.Http().m_nCompressType, 0);
    Place(request, request.m_strJsonText);
    Encoded encoded = Encode(request);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, RequestWire("generalJsonTransport", request.m_strJsonText, "application/json"));
    EXPECT_EQ(std::string(request.GetJsonText()), request.m_strJsonText);
    EXPECT_EQ(request.GetJsonLength(), static_cast<int32_t>(request.m_strJsonText.size()));

    int32_t consumed = 0;
    PacketPtr received = Receive(encoded.bytes, &consumed);
    auto* back = As<CFLGeneralJsonTransportRequest>(received);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(consumed, static_cast<int32_t>(encoded.bytes.size()));
    ASSERT_EQ(back->DecodeJson(back->Http().m_body), 0);
    EXPECT_EQ(back->m_jsonValue, request.m_jsonValue);
}

TEST(CFLJsonTransportPacketTest, MultipartAndDmsRequestsFrameTheirOwnNames)
{
    CFLGeneralJsonWithBinaryRequest binary;
    Address(binary);
    Place(binary, "{}");
    EXPECT_EQ(Encode(binary).bytes, RequestWire("generalJsonWithBinary", "{}", "application/json"));

    CFLDMSGeneralJsonRequest dms;
    Address(dms);
    dms.m_jsonValue["_head"]["cmd"] = "M_GetRecordPlan";
    dms.m_jsonValue["_head"]["devId"] = "dev1";
    dms.m_jsonValue["common"]["chId"] = 2;
    ASSERT_EQ(dms.SerializeJson(), 0);
    Place(dms, dms.m_strJsonText);
    Encoded encoded = Encode(dms);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, BareRequestWire("generalJsonForDMS", dms.m_strJsonText, "application/json"));
    int32_t consumed = 0;
    PacketPtr received = Receive(encoded.bytes, &consumed);
    ASSERT_NE(As<CFLDMSGeneralJsonRequest>(received), nullptr);
    EXPECT_EQ(consumed, static_cast<int32_t>(encoded.bytes.size()));
}

TEST(CFLJsonTransportPacketTest, PackingStartsAbove32768Bytes)
{
    struct Case {
        size_t length;
        bool packed;
    } cases[] = {{32767, false}, {32768, false}, {32769, true}};
    for (const Case& c : cases) {
        CFLGeneralJsonTransportRequest request;
        request.m_jsonValue = ValueOfStyledLength(c.length);
        ASSERT_EQ(request.SerializeJson(), 0);
        const HTTPCommon& http = request.Http();
        if (!c.packed) {
            EXPECT_EQ(request.m_strJsonText.size(), c.length);
            EXPECT_EQ(http.m_nCompressType, 0);
            EXPECT_EQ(http.m_nBeforeCompressLength, 0);
            continue;
        }
        EXPECT_EQ(http.m_nCompressType, 1) << c.length;
        EXPECT_EQ(http.m_nBeforeCompressLength, static_cast<int32_t>(c.length));
        EXPECT_GT(http.m_nBeforeBase64Length, 0);
        EXPECT_EQ(request.m_strJsonText.find('/'), std::string::npos);

        Address(request);
        std::string large = Place(request, request.m_strJsonText);
        ASSERT_EQ(request.Encode(), 0);
        std::string head = detail::OutputOf(http);
        EXPECT_NE(head.find("Content-Compress-TYPE: 1\r\n"), std::string::npos);
        EXPECT_NE(head.find("Content-BeforeCompress-Length: " + std::to_string(c.length) + "\r\n"),
                  std::string::npos);
        EXPECT_NE(head.find("Content-BeforeBase64-Length: " + std::to_string(http.m_nBeforeBase64Length)),
                  std::string::npos);

        // Received with only its head and first bytes: the rest arrives beside it.
        ASSERT_FALSE(large.empty());
        std::string partial = head + large.substr(0, 100);
        int32_t consumed = 0;
        PacketPtr received = Receive(partial, &consumed);
        auto* back = As<CFLGeneralJsonTransportRequest>(received);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->Http().m_nCompressType, 1);
        ASSERT_EQ(back->DecodeJson(request.m_strJsonText), 0);
        EXPECT_EQ(back->m_jsonValue, request.m_jsonValue);
    }
}

TEST(CFLJsonTransportPacketTest, UnpackingFailuresAreCodesNotCrashes)
{
    CFLGeneralJsonTransportRequest packed;
    packed.m_jsonValue = ValueOfStyledLength(40000);
    ASSERT_EQ(packed.SerializeJson(), 0);
    const HTTPCommon& sent = packed.Http();

    struct Case {
        const char* what;
        int32_t type;
        int32_t before;
        int32_t before64;
        std::string text;
        int32_t result;
    } cases[] = {
        {"plain JSON", 0, 0, 0, "{\"a\":1}", 0},
        {"no JSON", 0, 0, 0, "{\"a\":", -1},
        {"unknown packing", 2, 10, 10, "whatever", 0},
        {"announced plain length too small", 1, 100, sent.m_nBeforeBase64Length, packed.m_strJsonText, -4},
        {"announced packed length too small", 1, sent.m_nBeforeCompressLength, 10, packed.m_strJsonText, -5},
        {"announced plain length above the cap", 1, INT32_MAX, sent.m_nBeforeBase64Length,
         packed.m_strJsonText, -3},
        {"damaged data", 1, 1000, 12, "AAAAAAAAAAAAAAAA", -5},
        {"Base64 longer than announced", 1, sent.m_nBeforeCompressLength, sent.m_nBeforeBase64Length,
         packed.m_strJsonText + packed.m_strJsonText, 0},
    };
    for (const Case& c : cases) {
        CFLGeneralJsonTransportResponse response;
        response.Http().m_nCompressType = c.type;
        response.Http().m_nBeforeCompressLength = c.before;
        response.Http().m_nBeforeBase64Length = c.before64;
        EXPECT_EQ(response.DecodeJson(c.text), c.result) << c.what;
        if (c.type == 2) {
            EXPECT_TRUE(response.m_jsonValue.isNull()) << c.what;
        }
    }
}

TEST(CFLJsonTransportPacketTest, PythonZlibAndBase64ReadOurPackingAndWeReadTheirs)
{
    if (!HavePython())
        GTEST_SKIP() << "python3 is not installed";
    static const char kInflate[] =
        "import sys, zlib, base64\n"
        "packed = open(sys.argv[1], 'rb').read()\n"
        "raw = base64.b64decode(packed, altchars=b'+-', validate=True)\n"
        "plain = zlib.decompress(raw)\n"
        "assert plain == open(sys.argv[2], 'rb').read(), 'inflated text differs'\n"
        "print(len(raw))\n";
    static const char kDeflate[] =
        "import sys, zlib, base64\n"
        "plain = open(sys.argv[1], 'rb').read()\n"
        "raw = zlib.compress(plain)\n"
        "open(sys.argv[2], 'wb').write(base64.b64encode(raw, altchars=b'+-'))\n"
        "print(len(plain), len(raw))\n";
    const size_t sizes[] = {1024, 33 * 1024, 5 * 1024 * 1024};
    for (size_t size : sizes) {
        kva_test::TempDir dir;
        CFLGeneralJsonTransportRequest request;
        request.m_jsonValue = ValueOfStyledLength(size);
        std::string plain = Styled(request.m_jsonValue);
        ASSERT_EQ(request.SerializeJson(), 0);
        std::string out;
        std::string errors;
        if (size <= 32768) {
            EXPECT_EQ(request.m_strJsonText, plain);
            EXPECT_EQ(request.Http().m_nCompressType, 0);
        } else {
            ASSERT_TRUE(WriteFile(dir.File("packed"), request.m_strJsonText));
            ASSERT_TRUE(WriteFile(dir.File("plain"), plain));
            ASSERT_EQ(Python(kInflate, {dir.File("packed"), dir.File("plain")}, &out, &errors), 0) << errors;
            EXPECT_EQ(std::stoi(out), request.Http().m_nBeforeBase64Length) << size;
            EXPECT_EQ(request.Http().m_nBeforeCompressLength, static_cast<int32_t>(plain.size()));
        }

        // Their packing, announced in the head of a received answer.
        ASSERT_TRUE(WriteFile(dir.File("theirs.json"), plain));
        ASSERT_EQ(Python(kDeflate, {dir.File("theirs.json"), dir.File("theirs.b64")}, &out, &errors), 0)
            << errors;
        size_t space = out.find(' ');
        ASSERT_NE(space, std::string::npos);
        std::string body;
        {
            FILE* file = fopen(dir.File("theirs.b64").c_str(), "rb");
            ASSERT_NE(file, nullptr);
            char chunk[65536];
            size_t n;
            while ((n = fread(chunk, 1, sizeof(chunk), file)) > 0)
                body.append(chunk, n);
            fclose(file);
        }
        std::string head = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                           "\r\nContent-Type: application/json\r\nContent-Compress-TYPE: 1\r\n"
                           "Content-BeforeCompress-Length: " +
                           out.substr(0, space) +
                           "\r\nContent-BeforeBase64-Length: " + out.substr(space + 1) +
                           "CFL_Asynch:operation=generalJsonTransport&session=0&sequence=5&unit=UnKnown&id=0"
                           "\r\n\r\n";
        head.replace(head.find("CFL_Asynch"), 0, "\r\n");
        int32_t consumed = 0;
        PacketPtr received = Receive(head + body, &consumed);
        auto* answer = As<CFLGeneralJsonTransportResponse>(received);
        ASSERT_NE(answer, nullptr) << size;
        ASSERT_EQ(answer->DecodeJson(body), 0) << size;
        EXPECT_EQ(answer->m_jsonValue, request.m_jsonValue) << size;
    }
}

TEST(CFLJsonTransportPacketTest, MakeReplyAnswersWithResultAndId)
{
    struct Case {
        int32_t status;
        bool withId;
        bool result;
    } cases[] = {{200, true, true}, {201, true, false}, {500, true, false}, {200, false, true}};
    for (const Case& c : cases) {
        CFLGeneralJsonTransportRequest request;
        request.m_nSequence = 77;
        request.m_jsonValue["method"] = "user.Notify";
        if (c.withId)
            request.m_jsonValue["id"] = 77;
        CFLGeneralJsonTransportResponse* reply =
            CFLGeneralJsonTransportResponse::MakeReply(&request, c.status, "OK");
        ASSERT_NE(reply, nullptr);
        PacketPtr holder(reply);
        reply->AddRef();
        EXPECT_EQ(reply->m_nSequence, 77u);
        EXPECT_EQ(reply->m_nStatusCode, c.status);
        EXPECT_EQ(reply->m_jsonValue["result"], wbl::Json::Value(c.result)) << c.status;
        if (c.withId)
            EXPECT_EQ(reply->m_jsonValue["id"], wbl::Json::Value(77));
        else
            EXPECT_TRUE(reply->m_jsonValue.isMember("id") && reply->m_jsonValue["id"].isNull());
    }

    CFLGeneralJsonWithBinaryRequest binary;
    PacketPtr binaryReply(CFLGeneralJsonTransportResponse::MakeReply(&binary, 200, "OK"));
    ASSERT_NE(binaryReply, nullptr);
    binaryReply->AddRef();
    EXPECT_NE(As<CFLGeneralJsonWithBinaryResponse>(binaryReply), nullptr);

    CFLDMSGeneralJsonRequest dms;
    dms.m_jsonValue["_head"]["cmd"] = "P_GetCombinedChnl";
    dms.m_jsonValue["common"]["chId"] = 3;
    CFLDMSGeneralJsonResponse* dmsReply = CFLDMSGeneralJsonResponse::MakeReply(&dms, 200, "OK");
    ASSERT_NE(dmsReply, nullptr);
    PacketPtr dmsHolder(dmsReply);
    dmsReply->AddRef();
    EXPECT_EQ(dmsReply->m_jsonValue, dms.m_jsonValue);
}

TEST(CFLJsonTransportPacketTest, JsonToolReadsEveryBodyWeWrite)
{
    if (!HavePython())
        GTEST_SKIP() << "python3 is not installed";
    CFLGeneralJsonTransportRequest request;
    request.m_jsonValue["method"] = "user.QueryLineInfo";
    request.m_jsonValue["id"] = 3;
    request.m_jsonValue["params"]["name"] = "a \"quoted\" name\twith\ncontrols and \xe4\xb8\xad";
    ASSERT_EQ(request.SerializeJson(), 0);
    EXPECT_EQ(JsonToolComplaint(request.m_strJsonText), "");

    CFLGeneralJsonTransportResponse* reply = CFLGeneralJsonTransportResponse::MakeReply(&request, 200, "OK");
    ASSERT_NE(reply, nullptr);
    PacketPtr holder(reply);
    reply->AddRef();
    ASSERT_EQ(reply->SerializeJson(), 0);
    EXPECT_EQ(JsonToolComplaint(reply->m_strJsonText), "");

    CFLDMSGeneralJsonRequest dms;
    dms.m_jsonValue["_head"]["cmd"] = "P_SetCombinedChnl";
    dms.m_jsonValue["_head"]["devId"] = "d";
    dms.m_jsonValue["common"]["chId"] = 1;
    dms.m_jsonValue["request"]["compmode"] = 2;
    dms.m_jsonValue["request"]["compdetail"].append(1);
    dms.m_jsonValue["request"]["compdetail"].append(4);
    ASSERT_EQ(dms.SerializeJson(), 0);
    EXPECT_EQ(JsonToolComplaint(dms.m_strJsonText), "");
}

struct MultipartCase {
    const char* what;
    const char* contentType;
    std::string body;
    int32_t result;
    bool jsonRead;
    std::vector<std::string> partTypes;
    std::vector<std::string> partData;
};

TEST(CFLJsonTransportPacketTest, MultipartBodiesReadAsThePeersFrameThem)
{
    const std::string json = "{\"method\":\"m\",\"id\":4}";
    const std::string longType(63, 't');
    const MultipartCase cases[] = {
        {"JSON then a picture then the closing boundary",
         "multipart/form-data; boundary=XyZ",
         "XyZ\r\nContent-Type: application/json\r\n" + json + "\r\nXyZ\r\nContent-Type: image/jpeg\r\n" +
             std::string("\xff\xd8\0\x01", 4) + "\r\nXyZ--",
         0,
         true,
         {"image/jpeg"},
         {std::string("\xff\xd8\0\x01\r\n", 6)}},
        {"JSON part followed by the closing boundary",
         "multipart/form-data; boundary=XyZ",
         "XyZ\r\nContent-Type: application/json\r\n" + json + "XyZ--",
         0,
         true,
         {},
         {}},
        {"dashes before the boundary",
         "multipart/form-data; boundary=XyZ",
         "--XyZ\r\nContent-Type: application/json\r\n" + json + "\r\n--XyZ--",
         0,
         false,
         {},
         {}},
        {"part type of 63 characters",
         "multipart/form-data; boundary=B",
         "B\r\nContent-Type: " + longType + "\r\nabcB--",
         0,
         false,
         {""},
         {"abc"}},
        {"part type of 62 characters",
         "multipart/form-data; boundary=B",
         "B\r\nContent-Type: " + longType.substr(1) + "\r\nabcB--",
         0,
         false,
         {longType.substr(1)},
         {"abc"}},
        {"part without Content-Type",
         "multipart/form-data; boundary=B",
         "B\r\nX: y\r\nabcB--",
         0,
         false,
         {},
         {}},
        {"no further boundary",
         "multipart/form-data; boundary=B",
         "B\r\nContent-Type: a/b\r\nabc",
         0,
         false,
         {},
         {}},
        {"JSON part that does not parse",
         "multipart/form-data; boundary=B",
         "B\r\nContent-Type: application/json\r\n{\"a\":B--",
         -1,
         false,
         {},
         {}},
        {"empty boundary", "multipart/form-data; boundary=", "\r\nContent-Type: a/b\r\nx", 0, false, {}, {}},
        {"body shorter than the boundary",
         "multipart/form-data; boundary=LongBoundary",
         "Lo",
         0,
         false,
         {},
         {}},
        {"parts without the closing boundary",
         "multipart/form-data; boundary=B",
         "B\r\nContent-Type: a/b\r\n1B\r\nContent-Type: c/d\r\n22B",
         0,
         false,
         {"a/b"},
         {"1"}},
    };
    for (const MultipartCase& c : cases) {
        CFLGeneralJsonWithBinaryRequest request;
        wbl::DStr::strcpy_x(request.m_szContentType, sizeof(request.m_szContentType), c.contentType);
        request.m_jsonValue["before"] = true;
        // Parts left from an earlier body go first.
        request.m_binaryParts.emplace_back();
        int32_t result = request.ParseMultipartBody(c.body.data(), static_cast<int32_t>(c.body.size()));
        EXPECT_EQ(result, c.result) << c.what;
        if (c.jsonRead)
            EXPECT_EQ(request.m_jsonValue["id"], wbl::Json::Value(4)) << c.what;
        else
            EXPECT_FALSE(request.m_jsonValue.isMember("id")) << c.what;
        ASSERT_EQ(request.m_binaryParts.size(), c.partTypes.size()) << c.what;
        for (size_t i = 0; i < c.partTypes.size(); ++i) {
            const CFLBinaryPart& part = request.m_binaryParts[i];
            EXPECT_EQ(std::string(part.szContentType), c.partTypes[i]) << c.what;
            ASSERT_EQ(part.nLength, static_cast<int32_t>(c.partData[i].size() + 1)) << c.what;
            EXPECT_EQ(std::string(part.pData.get(), c.partData[i].size()), c.partData[i]) << c.what;
            EXPECT_EQ(part.pData[c.partData[i].size()], '\0');
        }
    }
}

TEST(CFLJsonTransportPacketTest, MultipartReceivedFromTheWire)
{
    std::string body =
        "BND\r\nContent-Type: application/json\r\n{\"id\":9}\r\nBND\r\nContent-Type: "
        "application/octet-stream\r\n0123\r\nBND--";
    std::string wire = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                       "\r\nContent-Type: multipart/form-data; boundary=BND\r\n"
                       "CFL_Asynch:operation=generalJsonWithBinary&session=0&sequence=1&unit=UnKnown&id=0"
                       "\r\n\r\n" +
                       body;
    PacketPtr received = Receive(wire);
    auto* answer = As<CFLGeneralJsonWithBinaryResponse>(received);
    ASSERT_NE(answer, nullptr);
    ASSERT_EQ(answer->ParseMultipartBody(answer->Http().m_body, answer->Http().m_nBodyLength), 0);
    EXPECT_EQ(answer->m_jsonValue["id"], wbl::Json::Value(9));
    ASSERT_EQ(answer->m_binaryParts.size(), 1u);
    EXPECT_STREQ(answer->m_binaryParts[0].szContentType, "application/octet-stream");

    // Without the multipart prefix: a JSON body is read whole, another is not read.
    CFLGeneralJsonWithBinaryResponse plain;
    plain.Http().m_nContentType = HTTP_CONTENT_JSON;
    std::string text = "{\"id\":2}";
    EXPECT_EQ(plain.ParseMultipartBody(text.data(), static_cast<int32_t>(text.size())), 0);
    EXPECT_EQ(plain.m_jsonValue["id"], wbl::Json::Value(2));
    EXPECT_EQ(plain.ParseMultipartBody("{", 1), -1);
    CFLGeneralJsonWithBinaryResponse other;
    other.Http().m_nContentType = HTTP_CONTENT_TEXT_XML;
    EXPECT_EQ(other.ParseMultipartBody("{", 1), 0);
    EXPECT_TRUE(other.m_jsonValue.isNull());
}

TEST(CFLJsonTransportPacketTest, LargeAnnouncedBodies)
{
    const char* names[] = {"generalJsonTransport", "generalJsonWithBinary", "generalJsonForDMS"};
    for (const char* name : names) {
        std::string head = std::string(
                               "POST  HTTP/1.1\r\nContent-Length: 9000\r\nContent-Type: application/json\r\n"
                               "CFL_Asynch:operation=") +
                           name + "&session=0&sequence=1&unit=UnKnown&id=0\r\n\r\n";
        int32_t consumed = 0;
        PacketPtr large = Receive(head + "{\"a\":", &consumed);
        EXPECT_NE(large, nullptr) << name;
        EXPECT_EQ(consumed, static_cast<int32_t>(head.size() + 5)) << name;

        std::string small = head;
        small.replace(small.find("9000"), 4, "100");
        EXPECT_EQ(Receive(small + "{}", &consumed), nullptr) << name;
        EXPECT_EQ(consumed, -1) << name;
    }
    std::string stream =
        "POST http://h:1/TransportJsonStream HTTP/1.1\r\nContent-Length: 9000\r\n"
        "CFL_Asynch:operation=TransportJsonStream&session=0&sequence=1&unit=UnKnown&id=0\r\n\r\ncontent=x";
    int32_t consumed = 0;
    EXPECT_EQ(Receive(stream, &consumed), nullptr);
    EXPECT_EQ(consumed, -1);
}

TEST(CFLJsonTransportPacketTest, TransportJsonStreamPairs)
{
    CFLTransportJsonStreamRequest request;
    request.m_nClientId = 4000000000u;
    request.m_nChannelId = -3;
    Copy(request.m_szDeviceId, sizeof(request.m_szDeviceId), "dev");
    Copy(request.m_szCameraId, sizeof(request.m_szCameraId), "cam");
    Copy(request.m_szContent, sizeof(request.m_szContent), "{\"k\":\"v=w\"}");
    Address(request);
    Encoded encoded = Encode(request);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(
        encoded.bytes,
        RequestWire("TransportJsonStream",
                    "clientId=4000000000&channelId=-3&deviceId=dev&cameraId=cam&content={\"k\":\"v=w\"}"));
    PacketPtr received = Receive(encoded.bytes);
    auto* back = As<CFLTransportJsonStreamRequest>(received);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_nChannelId, -3);
    EXPECT_STREQ(back->m_szContent, "{\"k\":\"v=w\"}");

    // Absent keys read as empty and 0.
    auto* sparse = new CFLTransportJsonStreamRequest();
    PacketPtr holder(sparse);
    sparse->AddRef();
    sparse->m_nChannelId = 9;
    Copy(sparse->m_szContent, sizeof(sparse->m_szContent), "old");
    std::string body = "clientId=1&deviceId=d";
    std::string wire = RequestWire("TransportJsonStream", body);
    EXPECT_EQ(sparse->Decode(wire.data(), static_cast<int32_t>(wire.size())),
              static_cast<int32_t>(wire.size()));
    EXPECT_EQ(sparse->m_nChannelId, 0);
    EXPECT_STREQ(sparse->m_szContent, "");

    // A content that could add pairs is refused.
    CFLTransportJsonStreamRequest unsafe;
    Copy(unsafe.m_szContent, sizeof(unsafe.m_szContent), "a&b=c");
    EXPECT_EQ(unsafe.Encode(), -1);

    CFLTransportJsonStreamResponse answer;
    answer.m_nSequence = kSequence;
    Copy(answer.m_szContent, sizeof(answer.m_szContent), std::string(6200, 'c').c_str());
    answer.m_nStatusCode = 200;
    wbl::DStr::strcpy_x(answer.m_szReason, sizeof(answer.m_szReason), "OK");
    encoded = Encode(answer);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, ResponseWire("TransportJsonStream", "content=" + std::string(6143, 'c'),
                                          "application/octet-stream"));
}

TEST(CFLJsonTransportPacketTest, TsharkDissectsEveryJsonBodyKind)
{
    if (!HaveTshark())
        GTEST_SKIP() << "tshark is not installed";
    CFLGeneralJsonTransportRequest plain;
    plain.m_jsonValue["method"] = "m";
    plain.m_jsonValue["id"] = 1;
    Address(plain);
    ASSERT_EQ(plain.SerializeJson(), 0);
    Place(plain, plain.m_strJsonText);
    ASSERT_EQ(plain.Encode(), 0);

    CFLGeneralJsonTransportRequest packed;
    packed.m_jsonValue = ValueOfStyledLength(50000);
    Address(packed);
    ASSERT_EQ(packed.SerializeJson(), 0);
    std::string large = Place(packed, packed.m_strJsonText);
    ASSERT_EQ(packed.Encode(), 0);

    CFLGeneralJsonTransportResponse* reply = CFLGeneralJsonTransportResponse::MakeReply(&plain, 200, "OK");
    ASSERT_NE(reply, nullptr);
    PacketPtr holder(reply);
    reply->AddRef();
    ASSERT_EQ(reply->SerializeJson(), 0);
    Place(*reply, reply->m_strJsonText);
    ASSERT_EQ(reply->Encode(), 0);

    CFLTransportJsonStreamRequest stream;
    Address(stream);
    Copy(stream.m_szContent, sizeof(stream.m_szContent), "{}");
    ASSERT_EQ(stream.Encode(), 0);

    std::vector<std::string> lengths;
    std::vector<std::string> problems =
        DissectAsHttp({{&plain, ""}, {&packed, large}, {reply, ""}, {&stream, ""}}, &lengths);
    EXPECT_EQ(problems, std::vector<std::string>{});
    ASSERT_EQ(lengths.size(), 4u);
    EXPECT_EQ(lengths[0], std::to_string(plain.m_strJsonText.size()));
    EXPECT_EQ(lengths[1], std::to_string(large.size()));
    EXPECT_EQ(lengths[2], std::to_string(reply->m_strJsonText.size()));
}

}  // namespace
