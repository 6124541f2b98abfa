// Data save, video tag and monitor upload packets.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cfl/client/CFLCUSaveData.h"
#include "cfl/client/CFLCUSaveVideoTag.h"
#include "cfl/client/CFLCUUploadMonitor.h"
#include "cfl/client/ClientPacketTools.h"

namespace {

using clienttest::Receive;
using clienttest::RequestWire;
using clienttest::ResponseWire;

// The length rules, not a terminator. The packet must have been built once, because GetBody gives
// null before the first successful build.
template <class T>
std::string Built(const T& request)
{
    return std::string(request.GetBody(), static_cast<size_t>(request.GetBodyLen()));
}

// As the session's large send frames a built body: a short one goes in the
// packet's body, a long one right after the head.
template <class T>
void FrameUpload(T& packet)
{
    // Set for short and long bodies alike. For a long one the head goes out alone and this length
    // tells the receiver how much follows.
    packet.m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    packet.m_nContentLength = packet.GetBodyLen();
    if (packet.GetBodyLen() < HTTPCommon::kBodySize)
        packet.SetBody(packet.GetBody(), packet.GetBodyLen());
}

// Has both "&" and line breaks, which are refused in the other text fields but may travel as data
// when the count is right.
const char kOwnerFile[] = "<Owner>\r\n  <Group name=\"a &amp; b\"/>\r\n</Owner>";

// Compares built bodies with their exact text. The pairs keep a fixed order, and a field that was
// not set still goes out, as 0 or as an empty value.
TEST(SaveUploadPackets, SaveDataBodies)
{
    struct Case {
        const char* what;
        std::string data;
        std::string body;
    } cases[] = {
        {"no data", "",
         "clientid=0&filename=&tvwallId=0&taskId=0&count=0&desc=&type=0&data=&devId=&remaintime=0"},
        {"an owner file: read by its count, it goes as it is", kOwnerFile,
         "clientid=0&filename=&tvwallId=0&taskId=0&count=" + std::to_string(strlen(kOwnerFile)) +
             "&desc=&type=0&data=" + kOwnerFile + "&devId=&remaintime=0"},
        {"five bytes, the third a zero: only two go, count says five", std::string("ab\0de", 5),
         "clientid=0&filename=&tvwallId=0&taskId=0&count=5&desc=&type=0&data=ab&devId=&remaintime=0"},
    };
    // In the last case the count is 5 but the copied text ends at the zero byte, so only "ab" goes
    // out while count still says 5.
    for (const Case& c : cases) {
        CFLCUSaveDataRequest save;
        // The size is that of the string object and so includes an embedded zero. The empty case
        // passes null with a length of 0, which must be accepted.
        save.SetData(static_cast<uint32_t>(c.data.size()), c.data.empty() ? nullptr : c.data.data());
        ASSERT_EQ(save.BuildBody(), 0) << c.what;
        EXPECT_EQ(Built(save), c.body) << c.what;
    }

    // As the CMS module fills it for an owner file.
    CFLCUSaveDataRequest owner;
    clienttest::Address(owner);
    owner.m_nClientId = 12;
    strcpy(owner.m_szFileName, "layout.xml");
    owner.m_nTvwallId = 3;
    owner.m_nTaskId = 4;
    strcpy(owner.m_szDesc, "screens");
    owner.m_nType = 2;
    // Six bytes: four for the tag, two for CR and LF. The count pair in the expected body has to
    // say the same.
    owner.SetData(6, "<a/>\r\n");
    ASSERT_EQ(owner.BuildBody(), 0);
    std::string body =
        "clientid=12&filename=layout.xml&tvwallId=3&taskId=4&count=6&desc=screens&type=2"
        "&data=<a/>\r\n&devId=&remaintime=0";
    EXPECT_EQ(Built(owner), body);
    FrameUpload(owner);
    clienttest::Encoded encoded = clienttest::Encode(owner);
    ASSERT_EQ(encoded.result, 0);
    // RequestWire makes the expected head from the name and body, so this also checks the
    // Content-Length and the operation line.
    EXPECT_EQ(encoded.bytes, RequestWire("cuSaveData", body));

    // And for on-screen-display settings.
    CFLCUSaveDataRequest osd;
    strcpy(osd.m_szFileName, "OSDSET");
    strcpy(osd.m_szDevId, "1000001");
    osd.m_nRemainTime = 30;
    osd.SetData(3, "t=1");
    ASSERT_EQ(osd.BuildBody(), 0);
    EXPECT_EQ(Built(osd),
              "clientid=0&filename=OSDSET&tvwallId=0&taskId=0&count=3&desc=&type=0&data=t=1"
              "&devId=1000001&remaintime=30");
}

// Each case first builds a good body, then spoils one field and builds again. The second build
// must fail and leave the first body as it was.
TEST(SaveUploadPackets, SaveDataRefusals)
{
    struct Case {
        const char* what;
        const char* field;  // into the file name, or null
        std::string data;
    } cases[] = {
        {"file name holding \"&\"", "a&type=9", "x"},
        {"description holding a line break", nullptr, "x"},
        {"data cut short by a zero, holding \"&\"", nullptr, std::string("a&b\0c", 5)},
        {"data cut short by a zero, holding LF", nullptr, std::string("a\nb\0c", 5)},
    };
    for (const Case& c : cases) {
        CFLCUSaveDataRequest save;
        save.SetData(1, "k");
        ASSERT_EQ(save.BuildBody(), 0);
        std::string before = Built(save);
        // The first case spoils the file name. The second is known by its data "x" and spoils the
        // description. The last two change nothing but the data.
        if (c.field)
            strcpy(save.m_szFileName, c.field);
        else if (c.data == "x")
            strcpy(save.m_szDesc, "one\ntwo");
        // For "a&b", a zero and "c" the count would be 5 but only three bytes would travel. The
        // receiver could not use the count, and the "&" would split the data, so the build refuses
        // it.
        save.SetData(static_cast<uint32_t>(c.data.size()), c.data.data());
        EXPECT_EQ(save.BuildBody(), -1) << c.what;
        EXPECT_EQ(Built(save), before) << c.what;
    }
    CFLCUSaveDataRequest empty;
    // A length without any data is refused too, and a packet that was never built keeps a null
    // body.
    empty.m_nDataLen = 5;
    EXPECT_EQ(empty.BuildBody(), -1);
    EXPECT_EQ(empty.GetBody(), nullptr);
}

// Shows how a body is taken apart. When count leads exactly to an "&", the data is read by its
// count. Otherwise the text is split at each "&", up to ten pieces.
TEST(SaveUploadPackets, SaveDataParse)
{
    struct Case {
        const char* what;
        std::string body;
        const char* data;
        uint32_t length;
        const char* devId;
        uint32_t remain;
    } cases[] = {
        {"whole",
         "clientid=1&filename=f&tvwallId=2&taskId=3&count=3&desc=d&type=4&data=xyz&devId=D&remaintime=5",
         "xyz", 3, "D", 5},
        {"data holding \"&\", read by its count", "clientid=1&count=7&data=a&b=c&d&devId=D&remaintime=5",
         "a&b=c&d", 7, "D", 5},
        {"data holding \"&\" without a count: it ends there, the pairs shift, the tenth takes the rest",
         "clientid=1&filename=f&tvwallId=2&taskId=3&desc=d&type=4&data=a&b&c&devId=D&remaintime=5", "a", 0,
         "D&remaintime=5", 0},
        {"a count that does not end at \"&\": the same",
         "clientid=1&count=4&data=a&b&c&d&e&f&g&h&remaintime=5", "a", 1, "", 0},
        {"a count larger than the data", "count=90&data=ab&devId=D", "ab", 2, "D", 0},
        {"a key with blanks, a value kept as it is", " devId = D &data= x ", " x ", 0, " D ", 0},
        {"no pairs", "nothing", nullptr, 0, "", 0},
    };
    for (const Case& c : cases) {
        CFLCUSaveDataRequest save;
        ASSERT_EQ(save.ParseBody(c.body.c_str(), static_cast<int32_t>(c.body.size())), 0) << c.what;
        // Null data means that no data pair was found.
        if (c.data) {
            EXPECT_STREQ(save.GetData(), c.data) << c.what;
        } else {
            EXPECT_EQ(save.GetData(), nullptr) << c.what;
        }
        // The length is the smaller of the count and the text found: count 90 with "ab" gives 2,
        // and count 4 with "a" gives 1. Without a count it stays 0, even though the text "a" is
        // there.
        EXPECT_EQ(save.GetDataLen(), c.length) << c.what;
        // In the case without a count, "b" and "c" use up the eighth and ninth pieces. devId is
        // the tenth and takes the rest, "D&remaintime=5".
        EXPECT_STREQ(save.m_szDevId, c.devId) << c.what;
        // Stays 0 where the pair was swallowed by the tenth piece, as with "h&remaintime=5" in the
        // case with count 4.
        EXPECT_EQ(save.m_nRemainTime, c.remain) << c.what;
    }
    CFLCUSaveDataRequest save;
    // A null body is refused whatever length comes with it.
    EXPECT_EQ(save.ParseBody(nullptr, 3), -1);
    std::string names = "filename=" + std::string(300, 'f') + "&desc=" + std::string(300, 'd') +
                        "&devId=" + std::string(70, 'v');
    // Texts that are too long are cut and not refused: 300 characters become 255, and 70 become
    // 63.
    ASSERT_EQ(save.ParseBody(names.c_str(), static_cast<int32_t>(names.size())), 0);
    EXPECT_EQ(strlen(save.m_szFileName), 255u);
    EXPECT_EQ(strlen(save.m_szDesc), 255u);
    EXPECT_EQ(strlen(save.m_szDevId), 63u);
}

// Sends one body on each side of the packet's size limit, then reads the long one back as a
// receiver does.
TEST(SaveUploadPackets, SaveDataTravelsInOrAfterThePacket)
{
    // 3000 bytes of data: the body goes in the packet's own.
    CFLCUSaveDataRequest small;
    clienttest::Address(small);
    std::string data(3000, 'o');
    small.SetData(static_cast<uint32_t>(data.size()), data.data());
    ASSERT_EQ(small.BuildBody(), 0);
    FrameUpload(small);
    clienttest::Encoded encoded = clienttest::Encode(small);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, RequestWire("cuSaveData", Built(small)));

    // 9000 bytes: the head alone, the body sent after it.
    CFLCUSaveDataRequest large;
    clienttest::Address(large);
    strcpy(large.m_szFileName, "OSDSET");
    data.assign(9000, 's');
    large.SetData(static_cast<uint32_t>(data.size()), data.data());
    ASSERT_EQ(large.BuildBody(), 0);
    // Makes sure that the body, with its pairs around the data, is really the long kind.
    ASSERT_GT(large.GetBodyLen(), 9000);
    FrameUpload(large);
    encoded = clienttest::Encode(large);
    ASSERT_EQ(encoded.result, 0);
    std::string whole = RequestWire("cuSaveData", Built(large));
    // The encoded bytes are the head only. With the body put behind them they must equal the
    // message written in one piece.
    EXPECT_EQ(encoded.bytes + Built(large), whole);

    // The receiver reads the body the reassembler collected.
    clienttest::PacketPtr packet = Receive(whole);
    auto* received = clienttest::As<CFLCUSaveDataRequest>(packet);
    ASSERT_NE(received, nullptr);
    std::string body = Built(large);
    // The long body is not read from the packet: it is handed to ParseBody separately, after the
    // head has made the object.
    ASSERT_EQ(received->ParseBody(body.c_str(), static_cast<int32_t>(body.size())), 0);
    EXPECT_EQ(received->GetDataLen(), 9000u);
    EXPECT_STREQ(received->m_szFileName, "OSDSET");
}

// Encodes a tag with its fields set, compares the exact pairs and decodes them again, then repeats
// the trip with two texts of full length.
TEST(SaveUploadPackets, VideoTag)
{
    CFLCUSaveVideoTagRequest tag;
    clienttest::Address(tag);
    tag.m_nType = 1;
    tag.m_nId = 2;
    strcpy(tag.m_szDepartment, "D01");
    strcpy(tag.m_szDevId, "1000001");
    strcpy(tag.m_szCameraId, "CAM1");
    tag.m_nTagTypeId = 3;
    tag.m_nSource = 4;
    tag.m_nRecordType = 5;
    // Larger than 4294967295, so a value squeezed through 32 bits on the way would come back
    // changed.
    tag.m_nVideoTime = 6000000000ull;
    tag.m_nCreateTime = 1700000000;
    tag.m_nUserId = 7;
    // The largest unsigned 64-bit number. Treated as signed it would be printed as -1.
    tag.m_nModifyTime = 18446744073709551615ull;
    tag.m_nModifyUser = 8;
    strcpy(tag.m_szSubject, "theft");
    strcpy(tag.m_szContent, "car park");
    strcpy(tag.m_szComment1, "c1");
    std::string body =
        "type=1&id=2&department=D01&devid=1000001&cameraid=CAM1&tagTypeId=3&source=4&recordType=5"
        "&videoTime=6000000000&createTime=1700000000&userId=7&modifyTime=18446744073709551615"
        "&modifyUser=8&subject=theft&content=car park&comment1=c1&comment2=&comment3=";
    clienttest::Encoded encoded = clienttest::Encode(tag);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, RequestWire("cuSaveVideoTag", body));

    clienttest::PacketPtr packet = Receive(encoded.bytes);
    auto* back = clienttest::As<CFLCUSaveVideoTagRequest>(packet);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->m_nVideoTime, 6000000000ull);
    EXPECT_EQ(back->m_nModifyTime, 18446744073709551615ull);
    EXPECT_STREQ(back->m_szContent, "car park");

    // The longest texts fit the 384-byte work buffer.
    memset(tag.m_szContent, 'c', 255);
    memset(tag.m_szComment3, 'z', 255);
    ASSERT_EQ(tag.Encode(), 0);
    packet = Receive(clienttest::detail::OutputOf(tag));
    ASSERT_NE(clienttest::As<CFLCUSaveVideoTagRequest>(packet), nullptr);
    EXPECT_EQ(strlen(clienttest::As<CFLCUSaveVideoTagRequest>(packet)->m_szComment3), 255u);
}

// Decodes a complete answer and one lacking its type, then checks the text of an encoded one.
TEST(SaveUploadPackets, VideoTagAnswer)
{
    int32_t result = 0;
    auto answer = clienttest::DecodeInto<CFLCUSaveVideoTagResponse>(
        ResponseWire("cuSaveVideoTag", "<body><result>0</result><id>17</id><type>2</type></body>"), &result);
    EXPECT_GT(result, 0);
    EXPECT_EQ(answer->m_nId, 17u);
    EXPECT_EQ(answer->m_nType, 2u);
    auto missing = clienttest::DecodeInto<CFLCUSaveVideoTagResponse>(
        ResponseWire("cuSaveVideoTag", "<body><result>1</result><id>17</id></body>"), &result);
    // The missing type makes the decode fail, but the fields read before it keep their new values.
    // A caller must look at the result before using them.
    EXPECT_EQ(result, -1);
    EXPECT_EQ(missing->m_nResult, 1u);
    EXPECT_EQ(missing->m_nId, 17u);

    CFLCUSaveVideoTagResponse sent;
    clienttest::Address(sent);
    sent.m_nResult = 4294967295u;
    sent.m_nId = 5;
    clienttest::Encoded encoded = clienttest::Encode(sent);
    ASSERT_EQ(encoded.result, 0);
    // The type was not set and is written as 0, since the receiver refuses an answer without that
    // element.
    EXPECT_EQ(clienttest::BodyOf(encoded.bytes),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n"
              "  <result>4294967295</result>\n  <id>5</id>\n  <type>0</type>\n"
              "</body>\n");
}

// Here the XML is the last pair and has no count, so it runs to the end of the body and may
// contain "&".
TEST(SaveUploadPackets, MonitorUpload)
{
    CFLCUUploadMonitorRequest upload;
    clienttest::Address(upload);
    upload.m_nId = 4;
    const char* xml = "<Plays>\n  <Play name=\"a &amp; b\"/>\n</Plays>";
    upload.SetData(static_cast<uint32_t>(strlen(xml)), xml);
    ASSERT_EQ(upload.BuildBody(), 0);
    std::string body = std::string("id=4&xml=") + xml;
    EXPECT_EQ(Built(upload), body);
    FrameUpload(upload);
    clienttest::Encoded encoded = clienttest::Encode(upload);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, RequestWire("cuUploadMonitorPlay", body));

    clienttest::PacketPtr packet = Receive(encoded.bytes);
    auto* received = clienttest::As<CFLCUUploadMonitorRequest>(packet);
    ASSERT_NE(received, nullptr);
    // Receiving only makes the packet. Its id and XML are filled by this separate call on the body
    // it holds.
    ASSERT_EQ(received->ParseBody(received->m_body, received->m_nBodyLength), 0);
    EXPECT_EQ(received->m_nId, 4u);
    EXPECT_STREQ(received->GetData(), xml);  // only the first "&" splits
    EXPECT_EQ(received->GetDataLen(), strlen(xml));

    CFLCUUploadMonitorRequest none;
    ASSERT_EQ(none.BuildBody(), 0);
    EXPECT_EQ(Built(none), "id=0&xml=");
    // A length without data fails the build, and the body from the build before stays in place.
    none.m_nDataLen = 3;
    EXPECT_EQ(none.BuildBody(), -1);
    EXPECT_EQ(Built(none), "id=0&xml=");

    CFLCUUploadMonitorRequest read;
    // The pairs may come in either order. An empty xml pair gives an empty text and not null.
    ASSERT_EQ(read.ParseBody("xml=&id=9", 9), 0);
    EXPECT_STREQ(read.GetData(), "");
    EXPECT_EQ(read.m_nId, 9u);
    EXPECT_EQ(read.ParseBody(nullptr, 0), -1);
}

// These answers carry no fields, but the body still needs its useless element: with another one in
// its place, nothing is received.
TEST(SaveUploadPackets, AnswersAreEmpty)
{
    EXPECT_NE(
        clienttest::As<CFLCUSaveDataResponse>(Receive(ResponseWire("cuSaveData", "<body><useless/></body>"))),
        nullptr);
    EXPECT_NE(clienttest::As<CFLCUUploadMonitorResponse>(
                  Receive(ResponseWire("cuUploadMonitorPlay", "<body><useless/></body>"))),
              nullptr);
    EXPECT_EQ(Receive(ResponseWire("cuSaveData", "<body><other/></body>")), nullptr);
}

}  // namespace
