#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cfl/client/CFLCUDatetimeTemplateQuery.h"
#include "cfl/client/CFLCUGetServerList.h"
#include "cfl/client/CFLCUHeartBeat.h"
#include "cfl/client/CFLCULogin.h"
#include "cfl/clientcommon/ClientPacketTools.h"
#include "wbl/str/DStr.h"

using namespace clienttest;

namespace {

// One message of each body kind, as the packets write them.
struct Messages {
    CFLCULoginRequest login;                       // URL-form
    CFLCULoginResponse loginAnswer;                // XmlHelper
    CFLCUHeartBeatResponse heartbeat;              // XML
    CFLCUGetServerListResponse list;               // custom
    CFLCUDatetimeTemplateQueryResponse templates;  // large, sent after its head

    Messages()
    {
        Address(login);
        wbl::DStr::strcpy_x(login.m_szUsername, sizeof(login.m_szUsername), "admin");
        login.m_strMacAddr = "00-1A-2B-3C-4D-5E";
        Address(loginAnswer);
        wbl::DStr::strcpy_x(loginAnswer.m_szUserRealName, sizeof(loginAnswer.m_szUserRealName),
                            "R&D <lab> \"north\"");
        loginAnswer.m_nExpires = 120;
        Address(heartbeat);
        heartbeat.m_nExpires = 30;
        Address(list);
        const char* body = "<DMSList><DMS Id=\"d&amp;1\" TcpListenInfo=\"10.0.0.1:9000\"/></DMSList>";
        list.SetBody(body, static_cast<int32_t>(strlen(body)));
        list.m_nContentLength = static_cast<int32_t>(strlen(body));
        list.m_nContentType = HTTP_CONTENT_TEXT_XML;
        Address(templates);
        for (int i = 0; i < 100; ++i) {
            DatetimeTemplateItem item{};
            item.DTIId = i;
            wbl::DStr::sprintf_x(item.DTIName, sizeof(item.DTIName), "template %d & <more>", i);
            templates.m_vecItems.push_back(item);
        }
    }

    bool EncodeAll()
    {
        return login.Encode() == 0 && loginAnswer.Encode() == 0 && heartbeat.Encode() == 0 &&
               list.Encode() == 0 && templates.EncodeBody() == 0 && templates.Encode() == 0;
    }
};

TEST(CFLClientPeer, EveryBodyKindIsWellFormedHttp)
{
    if (!HaveTshark())
        GTEST_SKIP() << "tshark is not installed";
    Messages m;
    ASSERT_TRUE(m.EncodeAll());
    std::vector<std::string> lengths;
    std::vector<std::string> problems =
        DissectAsHttp({{&m.login, ""},
                       {&m.loginAnswer, ""},
                       {&m.heartbeat, ""},
                       {&m.list, ""},
                       {&m.templates, std::string(m.templates.GetBody(), m.templates.GetBodyLength())}},
                      &lengths);
    EXPECT_TRUE(problems.empty()) << problems.front();
    ASSERT_EQ(lengths.size(), 5u);
    EXPECT_GE(m.templates.m_nContentLength, 8192);
    EXPECT_EQ(lengths[0], std::to_string(m.login.m_nContentLength));
    EXPECT_EQ(lengths[1], std::to_string(m.loginAnswer.m_nContentLength));
    EXPECT_EQ(lengths[2], std::to_string(m.heartbeat.m_nContentLength));
    EXPECT_EQ(lengths[3], std::to_string(m.list.m_nContentLength));
    EXPECT_EQ(lengths[4], std::to_string(m.templates.m_nContentLength));
}

TEST(CFLClientPeer, XmlBodiesPassXmllint)
{
    if (!HaveXmllint())
        GTEST_SKIP() << "xmllint is not installed";
    Messages m;
    ASSERT_TRUE(m.EncodeAll());
    for (const CFLMessage* message : std::vector<const CFLMessage*>{&m.loginAnswer, &m.heartbeat}) {
        const HTTPCommon& http = message->Http();
        std::string body(http.m_body, static_cast<size_t>(http.m_nBodyLength));
        EXPECT_EQ(XmllintComplaint(body), "") << body;
    }
    std::string large(m.templates.GetBody(), m.templates.GetBodyLength());
    size_t from = large.find("&paramsData=") + 12;
    std::string params = large.substr(from, large.find("&size=") - from);
    EXPECT_EQ(XmllintComplaint(params), "") << params.substr(0, 200);

    // The escaped name reads back whole.
    int32_t result = 0;
    auto back = DecodeInto<CFLCULoginResponse>(std::string(m.loginAnswer.m_szOutput), &result);
    EXPECT_STREQ(back->m_szUserRealName, "R&D <lab> \"north\"");
}

}  // namespace
