#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "cfl/client/CFLCUGetDevDms.h"
#include "cfl/client/CFLCUGetDeviceStatus.h"
#include "cfl/client/CFLCUGetDeviceStreamType.h"
#include "cfl/client/CFLCUGetDomainADSById.h"
#include "cfl/client/CFLCUGetDomainInfo.h"
#include "cfl/client/CFLCUGetFile.h"
#include "cfl/client/CFLCUGetGroup.h"
#include "cfl/client/ClientPacketTools.h"

using namespace clienttest;

namespace {

TEST(CFLQueryPackets, RequestsGoOutByteForByte)
{
    const RequestCase cases[] = {
        {"file of type 10 with the caller's number",
         [] {
             auto* m = new CFLCUGetFileRequest();
             m->m_nType = 10;
             Copy(m->m_szFileName, sizeof(m->m_szFileName), "3");
             return m;
         },
         "cuGetFile", "id=0&type=10&compresstype=0&filename=3&_orgCode="},
        {"file of type 20 for a user",
         [] {
             auto* m = new CFLCUGetFileRequest();
             m->m_nUserId = 77;
             m->m_nType = 20;
             return m;
         },
         "cuGetFile", "id=77&type=20&compresstype=0&filename=&_orgCode="},
        {"media server of a device",
         [] {
             auto* m = new CFLCUGetDevDmsRequest();
             m->m_nUserId = 77;
             Copy(m->m_szDevId, sizeof(m->m_szDevId), "DEV0001");
             m->m_nReserved = 2;
             return m;
         },
         "cuGetDevDms", "id=77&devid=DEV0001&reserved=2"},
        {"group query, signed subType",
         [] {
             auto* m = new CFLCUGetGroupRequest();
             m->m_nUserId = 1;
             m->m_nType = 2;
             m->m_nSubType = -1;
             Copy(m->m_szCode, sizeof(m->m_szCode), "c9");
             return m;
         },
         "cuGetGroup", "id=1&type=2&subType=-1&code=c9&reserved=0"},
        {"device status query",
         [] {
             auto* m = new CFLCUGetDeviceStatusRequest();
             m->m_nType = 3;
             Copy(m->m_szDevId, sizeof(m->m_szDevId), "D1");
             return m;
         },
         "cuGetDeviceStatus", "type=3&id=D1"},
        {"stream type query",
         [] {
             auto* m = new CFLCUGetDeviceStreamTypeRequest();
             Copy(m->m_szDevId, sizeof(m->m_szDevId), "D2");
             return m;
         },
         "cuGetDeviceStreamType", "id=D2"},
        {"domain alarm servers", [] { return new CFLCUGetDomainInfoRequest(); }, "cuGetDomainADSInfos", ""},
        {"domain servers by id",
         [] {
             auto* m = new CFLCUGetDomainADSByIdRequest();
             m->m_nUserId = 5;
             m->m_nType = 16;
             return m;
         },
         "cuGetDomainADSAddress", "id=5&type=16"},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);

    // A code too long for the 256-byte pair scratch would lose its "&".
    CFLCUGetGroupRequest group;
    Address(group);
    memset(group.m_szCode, 'c', sizeof(group.m_szCode) - 1);
    EXPECT_EQ(group.Encode(), -1);
}

TEST(CFLQueryPackets, RequestsDecodeInAnyOrder)
{
    int32_t result = 0;
    auto status = DecodeInto<CFLCUGetDeviceStatusRequest>(
        RequestWire("cuGetDeviceStatus", "id=  D7 \t&type=4"), &result);
    EXPECT_GT(result, 0);
    EXPECT_STREQ(status->m_szDevId, "D7");
    EXPECT_EQ(status->m_nType, 4u);

    auto group = DecodeInto<CFLCUGetGroupRequest>(
        RequestWire("cuGetGroup", "subType=4294967295&code=" + std::string(300, 'x')), &result);
    EXPECT_GT(result, 0);
    EXPECT_EQ(group->m_nSubType, -1);
    EXPECT_EQ(strlen(group->m_szCode), 250u);  // piece cut to 255, minus "code="

    auto domain = DecodeInto<CFLCUGetDomainInfoRequest>(RequestWire("cuGetDomainADSInfos", ""), &result);
    EXPECT_GT(result, 0);
}

TEST(CFLQueryPackets, XmlAnswers)
{
    struct Case {
        const char* what;
        const char* body;
        bool ok;
        const char* dmsId;
        const char* dmsAddr;
    } cases[] = {
        {"both", "<body><dmsId>7</dmsId><dmsAddr>10.0.0.9:9000</dmsAddr></body>", true, "7", "10.0.0.9:9000"},
        {"no dmsAddr", "<body><dmsId>7</dmsId></body>", false, "7", "old"},
        {"empty dmsId", "<body><dmsId/><dmsAddr>a</dmsAddr></body>", true, "", "a"},
        {"no body", "<x><dmsId>7</dmsId><dmsAddr>a</dmsAddr></x>", false, "", "old"},
        {"not XML", "<body><dmsId>", false, "", "old"},
    };
    for (const Case& c : cases) {
        CFLCUGetDevDmsResponse m;
        Copy(m.m_szDmsAddr, sizeof(m.m_szDmsAddr), "old");
        std::string wire = ResponseWire("cuGetDevDms", c.body);
        int32_t result = m.Decode(wire.c_str(), static_cast<int32_t>(wire.size()));
        EXPECT_EQ(result > 0, c.ok) << c.what;
        EXPECT_STREQ(m.m_szDmsId, c.dmsId) << c.what;
        EXPECT_STREQ(m.m_szDmsAddr, c.dmsAddr) << c.what;
    }

    CFLCUGetDeviceStatusResponse status;
    Address(status);
    status.m_nStatus = 4294967295u;
    Encoded encoded = Encode(status);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(
        BodyOf(encoded.bytes),
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<body>\n  <status>4294967295</status>\n</body>\n");
    int32_t result = 0;
    auto back = DecodeInto<CFLCUGetDeviceStatusResponse>(encoded.bytes, &result);
    EXPECT_EQ(back->m_nStatus, 4294967295u);

    CFLCUGetDeviceStreamTypeResponse stream;
    Address(stream);
    stream.m_nStreamType = 2;
    Encoded streamWire = Encode(stream);
    ASSERT_EQ(streamWire.result, 0);
    auto streamBack = DecodeInto<CFLCUGetDeviceStreamTypeResponse>(streamWire.bytes, &result);
    EXPECT_EQ(streamBack->m_nStreamType, 2u);
    DecodeInto<CFLCUGetDeviceStreamTypeResponse>(ResponseWire("cuGetDeviceStreamType", "<body/>"), &result);
    EXPECT_EQ(result, -1);
}

TEST(CFLQueryPackets, FileAnswerBodyBesideThePacketFrom8192Bytes)
{
    int32_t result = 0;
    std::string small(8191, 'f');
    auto inBody = DecodeInto<CFLCUGetFileResponse>(ResponseWire("cuGetFile", small, nullptr), &result);
    EXPECT_GT(result, 0);
    EXPECT_EQ(inBody->m_nBodyLength, 8191);
    EXPECT_EQ(std::string(inBody->m_body, 8191), small);

    // 8192 bytes are announced but only the head has come: accepted, the
    // reassembler hands the body over beside the packet.
    auto beside =
        DecodeInto<CFLCUGetFileResponse>(ResponseWire("cuGetFile", "", nullptr, 200, "OK", 8192), &result);
    EXPECT_GT(result, 0);
    EXPECT_EQ(beside->m_nContentLength, 8192);

    auto waiting =
        DecodeInto<CFLCUGetFileResponse>(ResponseWire("cuGetFile", "", nullptr, 200, "OK", 8191), &result);
    EXPECT_EQ(result, -2);
}

TEST(CFLQueryPackets, DeviceStatusFile)
{
    struct Case {
        const char* what;
        const char* text;
        uint32_t type;
        int32_t result;
        size_t entries;
    } cases[] = {
        {"two devices, one repeated",
         "<DevStatus><item Id=\"a\" Status=\"1\"/><item Id=\"b\" Status=\"-2\"/><item Id=\"a\" Status=\"3\"/>"
         "</DevStatus>",
         14, 0, 2},
        {"another file type", "<DevStatus/>", 13, 0, 9},
        {"no DevStatus", "<Other/>", 14, -2, 0},
        {"no item", "<DevStatus/>", 14, -2, 0},
        {"not XML", "<DevStatus>", 14, -1, 0},
        {"item without Status", "<DevStatus><item Id=\"a\"/></DevStatus>", 14, -1, 0},
        {"no text", nullptr, 14, -1, 9},
    };
    for (const Case& c : cases) {
        CFLCUGetFileResponse m;
        m.m_mapDevStatus["old"] = 1;
        for (int i = 0; i < 8; ++i)
            m.m_mapDevStatus["keep" + std::to_string(i)] = i;
        EXPECT_EQ(m.DecodeDevStatus(c.text, c.text ? static_cast<int32_t>(strlen(c.text)) : 0, c.type),
                  c.result)
            << c.what;
        EXPECT_EQ(m.m_mapDevStatus.size(), c.entries) << c.what;
        if (c.entries == 2) {
            EXPECT_EQ(m.m_mapDevStatus["a"], 3);
            EXPECT_EQ(m.m_mapDevStatus["b"], -2);
        }
    }
}

TEST(CFLQueryPackets, DomainLists)
{
    const char* asc =
        "<ASCList><ASC Id=\"s1\" TcpListenInfo=\"10.0.0.1:9000|[fe80::2]:9001|10.0.0.2\"/>"
        "<ASC TcpListenInfo=\"10.0.0.3:1\"/><ASC Id=\"s2\"/></ASCList>";
    CFLCUGetDomainADSByIdResponse servers;
    ASSERT_EQ(servers.DecodeServerList(asc, static_cast<int32_t>(strlen(asc)), 15), 0);
    ASSERT_EQ(servers.m_mapAddresses["s1"].size(), 2u);
    EXPECT_STREQ(servers.m_mapAddresses["s1"][1].szHost, "fe80::2");
    EXPECT_EQ(servers.m_mapAddresses["s1"][1].nPort, 9001);
    EXPECT_EQ(servers.m_mapAddresses[""].size(), 1u);  // an absent Id reads as empty
    EXPECT_EQ(servers.m_mapAddresses["s2"].size(), 0u);
    EXPECT_EQ(servers.DecodeServerList(asc, 100, 12), -1);  // only 4, 15 and 16
    EXPECT_EQ(servers.DecodeServerList(asc, -1, 15), -1);
    EXPECT_EQ(servers.DecodeServerList(asc, static_cast<int32_t>(strlen(asc)), 16), -2);
    EXPECT_EQ(servers.DecodeServerList("<DMSList>", 9, 4), -2);

    const char* cms = "<CMSList><CMS Id=\"3\"/><CMS/><CMS Id=\"4000000000\"/></CMSList>";
    CFLCUGetDomainInfoResponse list;
    ASSERT_EQ(list.DecodeCmsList(cms, static_cast<int32_t>(strlen(cms))), 0);
    EXPECT_EQ(list.m_vecCmsIds, (std::vector<uint32_t>{3, 0, 4000000000u}));
    CFLCUGetDomainInfoResponse other;
    EXPECT_EQ(other.DecodeCmsList("<CMS Id=\"1\"/>", 13), -2);
    EXPECT_TRUE(other.m_vecCmsIds.empty());
    EXPECT_EQ(other.DecodeCmsList(nullptr, 0), -1);
}

TEST(CFLQueryPackets, ReceiveFactoryMakesTheClasses)
{
    PacketPtr file = Receive(ResponseWire("cuGetFile", "bytes", nullptr));
    EXPECT_NE(As<CFLCUGetFileResponse>(file), nullptr);
    PacketPtr dms = Receive(RequestWire("cuGetDevDms", "id=1&devid=D"));
    ASSERT_NE(As<CFLCUGetDevDmsRequest>(dms), nullptr);
    EXPECT_STREQ(As<CFLCUGetDevDmsRequest>(dms)->m_szDevId, "D");
    EXPECT_NE(As<CFLCUGetGroupResponse>(Receive(ResponseWire("cuGetGroup", "x", nullptr))), nullptr);
    EXPECT_NE(As<CFLCUGetDomainInfoResponse>(Receive(ResponseWire("cuGetDomainADSInfos", "x", nullptr))),
              nullptr);
    EXPECT_NE(As<CFLCUGetDomainADSByIdRequest>(Receive(RequestWire("cuGetDomainADSAddress", "type=4"))),
              nullptr);
    EXPECT_NE(As<CFLCUGetDeviceStreamTypeResponse>(
                  Receive(ResponseWire("cuGetDeviceStreamType", "<body><streamtype>1</streamtype></body>"))),
              nullptr);
}

}  // namespace
