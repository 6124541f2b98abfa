// Area save packets: URL-form bodies built into the packet's own buffer,
// their data the last pair.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cfl/client/CFLCUSaveAreaInfo.h"
#include "cfl/client/CFLCUSaveDevAreaRelation.h"
#include "cfl/client/ClientPacketTools.h"

namespace {

using clienttest::Receive;
using clienttest::RequestWire;
using clienttest::ResponseWire;

// As the session's large send frames a built body.
void Frame(CFLMessage& packet, const char* body, int32_t length)
{
    // The head gets its type and length for a body of any size, but the bytes are copied in only
    // when they fit.
    HTTPCommon& http = packet.Http();
    http.m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    http.m_nContentLength = length;
    // The comparison is strict: a body of exactly kBodySize bytes is announced in the head but not
    // copied.
    if (length < HTTPCommon::kBodySize)
        http.SetBody(body, length);
}

std::string Built(const CFLCUSaveAreaInfoRequest& request)
{
    return std::string(request.GetBody(), static_cast<size_t>(request.GetBodyLen()));
}

// The request as the CMS module fills it for a new or changed area.
void FillArea(CFLCUSaveAreaInfoRequest& area, const char* data)
{
    // Radius, both times, OverSpeedTime and AreaAttr are left as constructed, which is why the
    // first expected body shows them as zeros and empty texts.
    strcpy(area.m_szId, "A17");
    strcpy(area.m_szAttribute, "road");
    strcpy(area.m_szName, "North gate");
    area.m_nType = 2;
    area.m_nSpeed = 60;
    area.m_nCarLimit = 5;
    // The length excludes the terminator: "a=1&b=2" counts 7, and this number goes out as the
    // count pair.
    area.SetData(static_cast<uint32_t>(strlen(data)), data);
}

// The first half goes the whole way: BuildBody, Frame, Encode, Receive, ParseBody. The second half
// changes the same packet, builds again and parses the built body directly, without framing.
TEST(AreaSavePackets, SaveAreaBody)
{
    CFLCUSaveAreaInfoRequest area;
    clienttest::Address(area);
    FillArea(area, "a=1&b=2");
    ASSERT_EQ(area.BuildBody(), 0);
    // data comes last because its own "&b=2" would otherwise be taken for another pair. The count
    // in front of it tells the reader how much of the rest belongs to it.
    std::string body =
        "type=2&id=A17&attribute=road&name=North gate&speed=60&carLimit=5&count=7&Radius=0.000000&startTime="
        "&endtime=&OverSpeedTime=0&AreaAttr=0&data=a=1&b=2";
    EXPECT_EQ(Built(area), body);
    Frame(area, area.GetBody(), area.GetBodyLen());
    clienttest::Encoded encoded = clienttest::Encode(area);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, RequestWire("cuSaveAreaInfo", body));

    clienttest::PacketPtr packet = Receive(encoded.bytes);
    auto* received = clienttest::As<CFLCUSaveAreaInfoRequest>(packet);
    ASSERT_NE(received, nullptr);
    // Receive leaves the form body unread in m_body; the fields checked below are filled by this
    // call.
    ASSERT_EQ(received->ParseBody(received->m_body, received->m_nBodyLength), 0);
    EXPECT_STREQ(received->GetData(), "a=1&b=2");
    EXPECT_EQ(received->GetDataLen(), 7u);
    EXPECT_STREQ(received->m_szName, "North gate");
    EXPECT_EQ(received->m_nCarLimit, 5u);

    // Every field once more, and the radius with six decimals.
    area.m_dRadius = 2.5;
    strcpy(area.m_szStartTime, "08:00");
    strcpy(area.m_szEndTime, "18:00");
    area.m_nOverSpeedTime = 30;
    area.m_nAreaAttr = 1;
    // No data with a length of 0 is valid and builds "count=0" and an empty data pair. A null
    // pointer with any other length is refused, as BuildRefusals shows with 5.
    area.SetData(0, nullptr);
    ASSERT_EQ(area.BuildBody(), 0);
    EXPECT_EQ(Built(area),
              "type=2&id=A17&attribute=road&name=North gate&speed=60&carLimit=5&count=0&Radius=2.500000"
              "&startTime=08:00&endtime=18:00&OverSpeedTime=30&AreaAttr=1&data=");
    CFLCUSaveAreaInfoRequest back;
    ASSERT_EQ(back.ParseBody(area.GetBody(), area.GetBodyLen()), 0);
    EXPECT_DOUBLE_EQ(back.m_dRadius, 2.5);
    EXPECT_STREQ(back.m_szEndTime, "18:00");
    EXPECT_EQ(back.m_nAreaAttr, 1u);
    // The data pair was present but empty, so the result is an empty text. Without a data pair
    // GetData returns null, as in the first case of SaveAreaParse.
    EXPECT_STREQ(back.GetData(), "");
    EXPECT_EQ(back.GetDataLen(), 0u);
}

TEST(AreaSavePackets, BuildRefusals)
{
    // A length without data.
    CFLCUSaveAreaInfoRequest area;
    FillArea(area, "xyz");
    ASSERT_EQ(area.BuildBody(), 0);
    std::string before = Built(area);
    area.SetData(0, nullptr);
    // The length is set directly, after SetData, to get a length and a pointer that disagree.
    area.m_nDataLen = 5;
    EXPECT_EQ(area.BuildBody(), -1);
    // A refused build leaves the previous body and its length as they were.
    EXPECT_EQ(Built(area), before);

    // A text read up to the next "&" cannot hold one; the data may.
    CFLCUSaveAreaInfoRequest named;
    FillArea(named, "x&y\r\n");
    ASSERT_EQ(named.BuildBody(), 0);
    // Unrefused, this name would be read back as "a" followed by an additional speed pair.
    strcpy(named.m_szName, "a&speed=999");
    EXPECT_EQ(named.BuildBody(), -1);
    // A line break is refused in a text too, although the data above was built with one.
    strcpy(named.m_szName, "line\nbreak");
    EXPECT_EQ(named.BuildBody(), -1);
}

TEST(AreaSavePackets, SaveAreaParse)
{
    // A null name means no exact comparison, only the length check for the long name. A null data
    // means that GetData must return null, not an empty text.
    struct Case {
        const char* what;
        std::string body;
        const char* name;
        const char* data;
        uint32_t length;
    } cases[] = {
        {"one pair: the other fields keep their values", "name=solo", "solo", nullptr, 0},
        {"the data runs to the end", "count=5&name=n&data=x&y=z", "n", "x&y=z", 5},
        {"the count covers part of the data", "count=2&data=abcd", "", "ab", 2},
        {"a count beyond the data", "count=50&data=abcd", "", "abcd", 4},
        {"a value keeps its blanks, a key loses them", " name = sp &count=1&data= ", " sp ", " ", 1},
        {"names keep 63 characters", "name=" + std::string(70, 'n'), nullptr, nullptr, 0},
        {"an empty pair ends the pairs", "name=n&&type=9&data=d", "n", nullptr, 0},
        {"a pair without \"=\" reads nothing", "name&data=d", "", "d", 0},
    };
    // The data length is the smaller of the count and the bytes that are there: count=2 with
    // "abcd" gives 2, count=50 gives 4. With no count pair it stays 0 even though the text is
    // read, as in "name&data=d".
    for (const Case& c : cases) {
        CFLCUSaveAreaInfoRequest area;
        // A marker value: no case may change it. In "name=n&&type=9&data=d" the type pair stands
        // behind the empty pair, so 9 must not arrive.
        area.m_nType = 3;
        ASSERT_EQ(area.ParseBody(c.body.c_str(), static_cast<int32_t>(c.body.size())), 0) << c.what;
        if (c.name) {
            EXPECT_STREQ(area.m_szName, c.name) << c.what;
        } else if (c.body.size() > 70) {
            // The text is cut to fit, and ParseBody still returns 0.
            EXPECT_EQ(strlen(area.m_szName), 63u) << c.what;
        }
        if (c.data) {
            EXPECT_STREQ(area.GetData(), c.data) << c.what;
        } else {
            EXPECT_EQ(area.GetData(), nullptr) << c.what;
        }
        EXPECT_EQ(area.GetDataLen(), c.length) << c.what;
        EXPECT_EQ(area.m_nType, 3u) << c.what;
    }
    // Thirteen pairs at most: the thirteenth is the rest, whatever its key.
    std::string body =
        "type=1&id=a&attribute=b&name=c&speed=2&carLimit=3&count=0&Radius=1.5&startTime=s&endtime=e"
        "&OverSpeedTime=4&AreaAttr=5&name=late&data=d";
    // Twelve pairs come before "name=late&data=d". The thirteenth is not split at its "&", so the
    // rest becomes the value of its key.
    CFLCUSaveAreaInfoRequest area;
    ASSERT_EQ(area.ParseBody(body.c_str(), static_cast<int32_t>(body.size())), 0);
    // A key that comes twice overwrites: the fourth pair had set the name to "c".
    EXPECT_STREQ(area.m_szName, "late&data=d");
    // The data key was swallowed by the name's value, so no data was ever read.
    EXPECT_EQ(area.GetData(), nullptr);
    EXPECT_EQ(area.m_nAreaAttr, 5u);
    // A null body is refused even when a length comes with it.
    EXPECT_EQ(area.ParseBody(nullptr, 4), -1);
}

// The relation packet follows the same build, frame and parse steps as the area packet, with only
// two pairs: the count and the data.
TEST(AreaSavePackets, RelationBody)
{
    CFLCUSaveDevAreaRelationRequest relation;
    clienttest::Address(relation);
    relation.SetData(7, "1:2&3:4");
    ASSERT_EQ(relation.BuildBody(), 0);
    std::string body(relation.GetBody(), static_cast<size_t>(relation.GetBodyLen()));
    EXPECT_EQ(body, "count=7&data=1:2&3:4");
    Frame(relation, relation.GetBody(), relation.GetBodyLen());
    clienttest::Encoded encoded = clienttest::Encode(relation);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, RequestWire("cuSaveDeviceAreaRelation", body));

    clienttest::PacketPtr packet = Receive(encoded.bytes);
    auto* received = clienttest::As<CFLCUSaveDevAreaRelationRequest>(packet);
    ASSERT_NE(received, nullptr);
    ASSERT_EQ(received->ParseBody(received->m_body, received->m_nBodyLength), 0);
    EXPECT_STREQ(received->GetData(), "1:2&3:4");
    EXPECT_EQ(received->GetDataLen(), 7u);

    CFLCUSaveDevAreaRelationRequest read;
    // 16 is the full length of the literal, and "x&y" is its last 3 characters, which is what the
    // count says.
    ASSERT_EQ(read.ParseBody("count=3&data=x&y", 16), 0);
    EXPECT_STREQ(read.GetData(), "x&y");
    EXPECT_EQ(read.GetDataLen(), 3u);
}

TEST(AreaSavePackets, Answers)
{
    int32_t result = 0;
    auto saved = clienttest::DecodeInto<CFLCUSaveAreaInfoResponse>(
        ResponseWire("cuSaveAreaInfo", "<body><id>A17</id></body>"), &result);
    // On success the result is positive; failures below give -1.
    EXPECT_GT(result, 0);
    EXPECT_STREQ(saved->m_szId, "A17");
    clienttest::DecodeInto<CFLCUSaveAreaInfoResponse>(ResponseWire("cuSaveAreaInfo", "<body></body>"),
                                                      &result);
    // The id element is required: a well-formed body without it is refused.
    EXPECT_EQ(result, -1);
    std::string cut = ResponseWire("cuSaveAreaInfo", "<body><id>A17</id></body>");
    // One missing byte is enough, and the result is -1 rather than the -2 that asks for more
    // bytes.
    cut.pop_back();
    clienttest::DecodeInto<CFLCUSaveAreaInfoResponse>(cut, &result);
    EXPECT_EQ(result, -1);  // the whole-body check

    CFLCUSaveAreaInfoResponse answer;
    clienttest::Address(answer);
    // The id holds characters that have a meaning in XML, so it comes back unchanged only if
    // Encode escapes them and the reader undoes it.
    strcpy(answer.m_szId, "A<1>&2");
    ASSERT_EQ(answer.Encode(), 0);
    clienttest::PacketPtr back = Receive(clienttest::detail::OutputOf(answer));
    ASSERT_NE(clienttest::As<CFLCUSaveAreaInfoResponse>(back), nullptr);
    EXPECT_STREQ(clienttest::As<CFLCUSaveAreaInfoResponse>(back)->m_szId, "A<1>&2");

    clienttest::PacketPtr relation =
        Receive(ResponseWire("cuSaveDeviceAreaRelation", "<body><useless></useless></body>"));
    // This answer carries no id; an empty useless element is enough for it to be accepted.
    EXPECT_NE(clienttest::As<CFLCUSaveDevAreaRelationResponse>(relation), nullptr);
}

}  // namespace
