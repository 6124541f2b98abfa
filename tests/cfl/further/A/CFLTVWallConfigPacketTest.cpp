#include <gtest/gtest.h>

#include <string>

#include "cfl/client/ClientPacketTools.h"
#include "cfl/further/CFLCUGetTVWallConfig.h"
#include "cfl/further/CFLCuGetTVWallList.h"
#include "cfl/further/CFLFunGetTVWallConfig.h"

namespace {

using namespace clienttest;

const char* const kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";

std::string NoUrlWire(const char* name, const std::string& body, const char* type)
{
    std::string wire = RequestWire(name, body, type);
    std::string url = std::string("http://") + kHost + ":" + std::to_string(kPort) + "/" + name;
    return wire.replace(wire.find(url), url.size(), "");
}

TEST(CFLTVWallConfigPacket, ListRequestHasNoUrl)
{
    CFLCuGetTVWallListRequest request;
    Address(request);
    Encoded encoded = Encode(request);
    ASSERT_EQ(encoded.result, 0);
    std::string body = std::string(kDecl) + "<body>\n  <useless></useless>\n</body>\n";
    EXPECT_EQ(encoded.bytes, NoUrlWire("getTVWallConfigList", body, "text/xml"));
    EXPECT_EQ(encoded.bytes.rfind("POST  HTTP/1.1\r\n", 0), 0u);
    int32_t consumed = 0;
    EXPECT_TRUE(As<CFLCuGetTVWallListRequest>(Receive(encoded.bytes, &consumed)));
    std::string bad = NoUrlWire("getTVWallConfigList", "<body></body>", "text/xml");
    EXPECT_FALSE(Receive(bad, &consumed));
    EXPECT_EQ(consumed, -1);
}

TEST(CFLTVWallConfigPacket, ListDocument)
{
    CFLCuGetTVWallListResponse response;
    ASSERT_EQ(response.BuildBody(), 0);
    EXPECT_EQ(std::string(response.GetBody()), std::string(kDecl) + "<TVWallList />\n");
    TVWallInfo wall;
    wall.dbid = 4294967295u;
    strcpy(wall.name, "Hall & <\"1\">");
    strcpy(wall.orgCode, "001");
    wall.stat = -1;
    wall.right = 3;
    wall.version = 9;
    response.m_list = {wall, TVWallInfo()};
    ASSERT_EQ(response.BuildBody(), 0);
    std::string text(response.GetBody(), response.GetBodyLen());
    EXPECT_EQ(text,
              std::string(kDecl) +
                  "<TVWallList>\n  <TVWallInfo dbid=\"4294967295\" name='Hall &amp; &lt;&quot;1&quot;&gt;' "
                  "orgCode=\"001\" stat=\"-1\" right=\"3\" version=\"9\" />\n"
                  "  <TVWallInfo dbid=\"0\" name=\"\" orgCode=\"\" stat=\"0\" right=\"0\" version=\"0\" />\n"
                  "</TVWallList>\n");
    if (HaveXmllint()) {
        EXPECT_EQ(XmllintComplaint(text), "");
    }

    CFLCuGetTVWallListResponse got;
    got.m_list.push_back(TVWallInfo());  // reading appends
    ASSERT_EQ(got.ParseBody(text.c_str(), static_cast<int32_t>(text.size())), 0);
    ASSERT_EQ(got.m_list.size(), 3u);
    EXPECT_EQ(got.m_list[1].dbid, 4294967295u);
    EXPECT_STREQ(got.m_list[1].name, "Hall & <\"1\">");
    EXPECT_EQ(got.m_list[1].stat, -1);
    EXPECT_EQ(got.m_list[1].version, 9);
}

TEST(CFLTVWallConfigPacket, ListReadingEdges)
{
    struct Case {
        std::string text;
        int32_t result;
        size_t records;
    } cases[] = {
        {"<TVWallList><TVWallInfo/><x/><TVWallInfo/></TVWallList>", 0, 2},
        {"<TVWallInfo dbid=\"1\"/><TVWallInfo/>", 0, 0},  // outside the list
        {"not xml", 0, 0},
        {"", -1, 0},
    };
    for (const Case& c : cases) {
        CFLCuGetTVWallListResponse got;
        EXPECT_EQ(got.ParseBody(c.text.c_str(), static_cast<int32_t>(c.text.size())), c.result) << c.text;
        EXPECT_EQ(got.m_list.size(), c.records) << c.text;
    }
    CFLCuGetTVWallListResponse got;
    EXPECT_EQ(got.ParseBody(nullptr, 5), -1);
    std::string longName = "<TVWallList><TVWallInfo name=\"" + std::string(300, 'n') + "\"/></TVWallList>";
    ASSERT_EQ(got.ParseBody(longName.c_str(), static_cast<int32_t>(longName.size())), 0);
    EXPECT_EQ(strlen(got.m_list.at(0).name), 255u);
}

TEST(CFLTVWallConfigPacket, ConfigAnswer)
{
    auto response = std::make_unique<CFLCUGetTVWallConfigResponse>();
    response->m_nParm1 = 3;
    strcpy(response->m_szStrMsg1, "12,");
    Address(*response);
    Encoded encoded = Encode(*response);
    ASSERT_EQ(encoded.result, 0);
    std::string body = std::string(kDecl) + "<body>\n  <parm1>3</parm1>\n  <strmsg1>12,</strmsg1>\n</body>\n";
    EXPECT_EQ(encoded.bytes, ResponseWire("getTVWallConfigInfo", body));

    struct Case {
        const char* body;
        int32_t ok;  // 1: decodes
        uint32_t parm1;
    } cases[] = {
        {"<body><parm1>5</parm1><strmsg1>x</strmsg1></body>", 1, 5},
        {"<body><strmsg1>x</strmsg1></body>", 1, 0},
        {"<body><parm1>5</parm1></body>", 0, 5},  // strmsg1 is required
        {"<nobody/>", 0, 0},
    };
    for (const Case& c : cases) {
        int32_t result = 0;
        auto got =
            DecodeInto<CFLCUGetTVWallConfigResponse>(ResponseWire("getTVWallConfigInfo", c.body), &result);
        EXPECT_EQ(result > 0, c.ok == 1) << c.body;
        EXPECT_EQ(got->m_nParm1, c.parm1) << c.body;
    }
}

TEST(CFLTVWallConfigPacket, PushedRequestsAreLargeTolerant)
{
    CFLCUGetTVWallConfigRequest request;
    request.m_nParm1 = 1;
    request.SetData(9000, std::string(9000, 'p').c_str());
    ASSERT_EQ(request.BuildBody(), 0);
    request.m_nContentLength = request.GetBodyLen();
    request.m_nContentType = HTTP_CONTENT_OCTET_STREAM;
    Encoded encoded = Encode(request);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes.rfind("POST  HTTP/1.1\r\n", 0), 0u);
    int32_t consumed = 0;
    PacketPtr got = Receive(encoded.bytes, &consumed);  // the head alone
    ASSERT_TRUE(As<CFLCUGetTVWallConfigRequest>(got));
    EXPECT_EQ(consumed, static_cast<int32_t>(encoded.bytes.size()));

    std::string small = NoUrlWire("getTVWallConfigInfoVMS", "count=3&data=abc", "application/octet-stream");
    small.resize(small.size() - 2);
    EXPECT_FALSE(Receive(small, &consumed));
    EXPECT_EQ(consumed, -2);

    CFLFunGetTVWallConfigResponse empty;
    Encoded answer = Encode(empty);
    ASSERT_EQ(answer.result, 0);
    EXPECT_TRUE(As<CFLFunGetTVWallConfigResponse>(Receive(answer.bytes, &consumed)));
}

}  // namespace
