#include <gtest/gtest.h>

#include <string>

#include "cfl/client/ClientPacketTools.h"
#include "cfl/further/CFLCUDeleteSchemeInfo.h"
#include "cfl/further/CFLCUGetSchemeInfo.h"
#include "cfl/further/CFLCUSaveSchemeFile.h"
#include "cfl/further/CFLCuGetSchemeList.h"

namespace {

using namespace clienttest;

TEST(CFLSchemePacket, RequestGoldenBytes)
{
    const RequestCase cases[] = {
        {"list with the flag",
         [] {
             auto* p = new CFLCuGetSchemeListRequest();
             p->m_nParam = 1;
             return p;
         },
         "cuGetSchemeList", "Param=1"},
        {"one scheme",
         [] {
             auto* p = new CFLCUGetSchemeInfoRequest();
             p->m_nId = 12;
             return p;
         },
         "cuGetSchemeInfo", "id=12"},
        {"delete",
         [] {
             auto* p = new CFLCUDeleteSchemeInfoRequest();
             p->m_nId = 12;
             return p;
         },
         "deleteSchemeInfo", "id=12&Param=0"},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);
}

TEST(CFLSchemePacket, SaveBody)
{
    CFLCUSaveSchemeFileRequest save;
    save.m_nTemplateId = 3;
    strcpy(save.m_szSchemeName, "a");
    save.m_nStatus = 1;
    save.SetData(4, "abcd");
    ASSERT_EQ(save.BuildBody(), 0);
    EXPECT_EQ(std::string(save.GetBody(), save.GetBodyLen()),
              "id=0&templateid=3&schemename=a&desc=&status=1&Param=0&count=4&data=abcd");

    CFLCUSaveSchemeFileRequest empty;
    ASSERT_EQ(empty.BuildBody(), 0);
    EXPECT_EQ(std::string(empty.GetBody()),
              "id=0&templateid=0&schemename=&desc=&status=0&Param=0&count=0&data=");

    // The file text may hold "&": the eighth pair runs to the end.
    std::string file = "<s a=\"1&amp;2\"/>&extra=9";
    CFLCUSaveSchemeFileRequest sent;
    sent.m_nId = 4;
    sent.SetData(static_cast<uint32_t>(file.size()), file.c_str());
    ASSERT_EQ(sent.BuildBody(), 0);
    CFLCUSaveSchemeFileRequest got;
    ASSERT_EQ(got.ParseBody(sent.GetBody(), sent.GetBodyLen()), 0);
    EXPECT_EQ(got.m_nId, 4u);
    EXPECT_EQ(std::string(got.GetData(), got.GetDataLen()), file);
    EXPECT_EQ(got.ParseBody(nullptr, 1), -1);

    strcpy(sent.m_szSchemeName, "x&y");
    EXPECT_EQ(sent.BuildBody(), -1);
}

TEST(CFLSchemePacket, InfoBodyReadByItsSize)
{
    std::string file = " <scheme>&amp;</scheme>\n";
    CFLCUGetSchemeInfoResponse sent;
    sent.m_nId = 12;
    strcpy(sent.m_szSchemeName, "Night");
    sent.m_nTemplateId = 2;
    sent.m_nStatus = 1;
    sent.SetData(static_cast<uint32_t>(file.size()), file.c_str());
    ASSERT_EQ(sent.BuildBody(), 0);
    std::string body(sent.GetBody(), sent.GetBodyLen());
    EXPECT_EQ(body, "id=12&schemename=Night&templateid=2&desc=&status=1&size=" + std::to_string(file.size()) +
                        "&xml=" + file);
    CFLCUGetSchemeInfoResponse got;
    ASSERT_EQ(got.ParseBody(body.c_str(), static_cast<int32_t>(body.size())), 0);
    EXPECT_EQ(std::string(got.GetData(), got.GetDataLen()), file);  // nothing trimmed, "&" kept
    EXPECT_STREQ(got.m_szSchemeName, "Night");

    // Without "xml" the text is empty; a size beyond the body is not believed.
    CFLCUGetSchemeInfoResponse none;
    const char* noXml = "id=1&size=50";
    ASSERT_EQ(none.ParseBody(noXml, static_cast<int32_t>(strlen(noXml))), 0);
    EXPECT_EQ(none.GetDataLen(), 0u);
}

TEST(CFLSchemePacket, ListDocument)
{
    CFLCuGetSchemeListResponse response;
    CFLSchemeRecord scheme;
    scheme.dbid = 7;
    strcpy(scheme.schemename, "Fire & smoke");
    scheme.templateid = 2;
    scheme.status = 1;
    response.m_list = {scheme};
    ASSERT_EQ(response.BuildBody(), 0);
    std::string text(response.GetBody(), response.GetBodyLen());
    EXPECT_EQ(text,
              "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<Scheme>\n  <SchemeList dbid=\"7\" "
              "schemename=\"Fire &amp; smoke\" templateid=\"2\" desc=\"\" status=\"1\" />\n</Scheme>\n");
    if (HaveXmllint()) {
        EXPECT_EQ(XmllintComplaint(text), "");
    }

    struct Case {
        std::string text;
        int32_t result;
        size_t schemes;
    } cases[] = {
        {text, 0, 1},
        {"<Scheme/>", 0, 0},
        {"<Other/>", -1, 0},
        {"<Scheme><SchemeList dbid=\"1\" schemename=\"a\" templateid=\"1\" desc=\"\" status=\"-1\"/>"
         "<SchemeList dbid=\"2\"/></Scheme>",
         -1, 1},
        {"junk", -1, 0},
    };
    for (const Case& c : cases) {
        CFLCuGetSchemeListResponse got;
        EXPECT_EQ(got.ParseBody(c.text.c_str(), static_cast<int32_t>(c.text.size())), c.result) << c.text;
        EXPECT_EQ(got.m_list.size(), c.schemes) << c.text;
    }
}

TEST(CFLSchemePacket, Answers)
{
    int32_t result = 0;
    auto saved = DecodeInto<CFLCUSaveSchemeFileResponse>(
        ResponseWire("saveSchemeFile", "<body><id>9</id></body>"), &result);
    EXPECT_GT(result, 0);
    EXPECT_EQ(saved->m_nId, 9u);
    DecodeInto<CFLCUSaveSchemeFileResponse>(ResponseWire("saveSchemeFile", "<body></body>"), &result);
    EXPECT_EQ(result, -1);
    std::string cut = ResponseWire("saveSchemeFile", "<body><id>9</id></body>");
    cut.resize(cut.size() - 3);
    DecodeInto<CFLCUSaveSchemeFileResponse>(cut, &result);
    EXPECT_EQ(result, -2);

    std::string listCut = ResponseWire("cuGetSchemeList", "<Scheme/>");
    listCut.resize(listCut.size() - 2);
    EXPECT_FALSE(Receive(listCut, &result));
    EXPECT_EQ(result, -2);
    EXPECT_TRUE(As<CFLCUDeleteSchemeInfoResponse>(
        Receive(ResponseWire("deleteSchemeInfo", "<body><useless></useless></body>"), &result)));
}

}  // namespace
