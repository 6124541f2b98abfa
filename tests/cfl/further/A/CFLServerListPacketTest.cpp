#include <gtest/gtest.h>

#include <string>

#include "cfl/client/ClientPacketTools.h"
#include "cfl/further/CFLFunGetServerList.h"
#include "cfl/further/CFLGetServerDesc.h"
#include "cfl/further/CFLGetServersStatus.h"
#include "cfl/further/CFLNotify.h"
#include "cfl/further/CFLRedirect.h"
#include "cfl/further/CFLReportServerStatus.h"
#include "cfl/further/CFLRestartServer.h"

namespace {

using namespace clienttest;

TEST(CFLServerPacket, RequestGoldenBytes)
{
    const RequestCase cases[] = {
        {"description",
         [] {
             auto* p = new CFLGetServerDescRequest();
             p->m_nServerCode = 12;
             p->m_nServerType = -1;
             p->m_strDomainID = "D1";
             return p;
         },
         "GetServerDesc", "serverCode=12&serverType=-1&domainID=D1"},
        {"restart", [] { return new CFLRestartServerRequest(); }, "RestartServer",
         "serverCode=0&serverType=0&domainID="},
        {"status",
         [] {
             auto* p = new CFLGetServersStatusRequest();
             p->m_nLevel = 2;
             return p;
         },
         "GetServersStatus", "level=2&domainID="},
        {"server list",
         [] {
             auto* p = new CFLFunGetServerListRequest();
             p->m_nType = 4;
             return p;
         },
         "GetRedirectServerList", "type=4"},
        {"redirect",
         [] {
             auto* p = new CFLRedirectRequest();
             Copy(p->m_szCameraId, sizeof(p->m_szCameraId), "C1");
             p->m_nDevPort = 554;
             Copy(p->m_szUserPsw, sizeof(p->m_szUserPsw), "pw");
             return p;
         },
         "redirect",
         "cameraid=C1&devip=&devport=554&devtype=0&username=&userpsw=pw&streamtype=0&regid=&ip=&proxyPort=0"},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);

    int32_t result = 0;
    auto redirect =
        DecodeInto<CFLRedirectRequest>(RequestWire("redirect", "devport=70000&proxyPort=65536"), &result);
    EXPECT_EQ(redirect->m_nDevPort, 4464);
    EXPECT_EQ(redirect->m_nProxyPort, 0);

    CFLGetServerDescRequest unaddressed;
    Encoded encoded = Encode(unaddressed);
    EXPECT_EQ(encoded.bytes.rfind("POST http://:0/GetServerDesc HTTP/1.1\r\n", 0), 0u);
    CFLGetServerDescRequest unsafe;
    unsafe.m_strDomainID = "a&level=1";
    EXPECT_EQ(unsafe.Encode(), -1);
    unsafe.m_strDomainID.assign(9000, 'd');
    EXPECT_EQ(unsafe.Encode(), -1);
}

TEST(CFLServerPacket, ServerList)
{
    CFLFunGetServerListResponse list;
    std::string doc =
        "<DMSList><DMS Id=\"d1\" TcpListenInfo=\"10.0.0.1:9000|10.0.0.2:9000\"/>"
        "<DMS Id=\"d2\" TcpListenInfo=\"[fe80::1]:9000|fe80::1|host|:80|h:0\"/>"
        "<DMS Id=\"d1\" TcpListenInfo=\"10.0.0.3:9001/x\"/></DMSList>";
    ASSERT_EQ(list.ParseServerList(doc.c_str(), static_cast<int32_t>(doc.size()), 4), 0);
    ASSERT_EQ(list.m_servers["d1"].size(), 3u);
    EXPECT_STREQ(list.m_servers["d1"][1].host, "10.0.0.2");
    EXPECT_EQ(list.m_servers["d1"][2].port, 9001);
    ASSERT_EQ(list.m_servers["d2"].size(), 1u);
    EXPECT_STREQ(list.m_servers["d2"][0].host, "fe80::1");

    struct Case {
        const char* text;
        int32_t type;
        int32_t result;
    } cases[] = {
        {"<DMSList/>", 4, -2},
        {"<CMSList><DMS Id=\"x\" TcpListenInfo=\"\"/></CMSList>", 3, -2},
        {"<DMSList><DMS Id=\"x\"/></DMSList>", 4, -3},
        {"junk", 4, -3},
        {"<DMSList/>", 5, -1},
    };
    for (const Case& c : cases) {
        CFLFunGetServerListResponse one;
        EXPECT_EQ(one.ParseServerList(c.text, static_cast<int32_t>(strlen(c.text)), c.type), c.result)
            << c.text;
    }
    EXPECT_EQ(list.ParseServerList(nullptr, 0, 4), -1);
}

TEST(CFLServerPacket, RawFraming)
{
    CFLNotifyRequest notify;
    strcpy(notify.m_body, "<Org/>");
    Encoded encoded = Encode(notify);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes.rfind("POST  HTTP/1.1\r\nContent-Length: 6\r\n", 0), 0u);
    int32_t result = 0;
    EXPECT_TRUE(As<CFLNotifyRequest>(Receive(encoded.bytes, &result)));
    std::string cut = ResponseWire("GetServersStatus", std::string(50, 'x'), nullptr);
    cut.resize(cut.size() - 1);
    EXPECT_FALSE(Receive(cut, &result));
    EXPECT_EQ(result, -2);
}

}  // namespace
