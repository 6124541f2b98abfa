#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cfl/client/ClientPacketTools.h"
#include "cfl/further/CFLCUGetDeviceTree.h"
#include "cfl/further/CFLCUGetDeviceTreeEx.h"
#include "cfl/further/CFLCUGetOrgTree.h"

namespace {

using namespace clienttest;

CFLMessage* OrgTree(uint32_t id, uint32_t compress, int32_t subType, const char* code)
{
    auto* p = new CFLCUGetOrgTreeRequest();
    p->m_nId = id;
    p->m_nType = 13;
    p->m_nCompressType = compress;
    p->m_nSubType = subType;
    Copy(p->m_szCode, sizeof(p->m_szCode), code);
    return p;
}

CFLMessage* DevTree(int32_t count, std::vector<std::string> ids)
{
    auto* p = new CFLCUGetDeviceTreeRequest();
    p->m_nId = 5;
    p->m_nCount = count;
    for (size_t i = 0; i < ids.size() && i < 300; ++i)
        Copy(p->m_szDevIds[i], 64, ids[i].c_str());
    return p;
}

TEST(CFLTreePacket, RequestGoldenBytes)
{
    std::string id30(30, 'i');
    const RequestCase cases[] = {
        {"root, compressed", [] { return OrgTree(5, 1, -1, "001"); }, "cuGetOrgTree",
         "id=5&type=13&compresstype=1&subType=-1&code=001&time=0&reserved=0"},
        {"sub code", [] { return OrgTree(5, 0, 1, "001002"); }, "cuGetOrgTree",
         "id=5&type=13&compresstype=0&subType=1&code=001002&time=0&reserved=0"},
        {"three ids",
         [] {
             return DevTree(3, {"101", "102", "105"});
         },
         "cuGetDevTree", "id=5&compresstype=0&count=3&devid=101$102$105"},
        {"no ids", [] { return DevTree(0, {"101"}); }, "cuGetDevTree", "id=5&compresstype=0&count=0&devid="},
        {"30-byte id",
         [id30] {
             return DevTree(2, {id30, "x"});
         },
         "cuGetDevTree", "id=5&compresstype=0&count=2&devid=" + id30 + "$x"},
    };
    for (const RequestCase& c : cases)
        ExpectWire(c);
}

TEST(CFLTreePacket, OrgTreeReadsBack)
{
    PacketPtr sent(OrgTree(9, 1, -1, "001"));
    static_cast<CFLCUGetOrgTreeRequest*>(sent.get())->m_nTime = 18446744073709551615ull;
    Address(*sent);
    Encoded encoded = Encode(*sent);
    ASSERT_EQ(encoded.result, 0);
    PacketPtr got = Receive(encoded.bytes);
    auto* org = As<CFLCUGetOrgTreeRequest>(got);
    ASSERT_TRUE(org);
    EXPECT_EQ(org->m_nSubType, -1);
    EXPECT_EQ(org->m_nTime, 18446744073709551615ull);
    EXPECT_STREQ(org->m_szCode, "001");
    EXPECT_EQ(org->m_nCompressType, 1u);

    // A code too long for the pair scratch is refused, not cut.
    PacketPtr longCode(OrgTree(1, 0, 1, std::string(255, 'c').c_str()));
    EXPECT_EQ(longCode->Encode(), -1);
}

TEST(CFLTreePacket, DeviceListLimits)
{
    std::vector<std::string> ids;
    for (int i = 0; i < 350; ++i)
        ids.push_back(std::to_string(1000 + i));
    PacketPtr many(DevTree(350, ids));
    Address(*many);
    Encoded encoded = Encode(*many);
    ASSERT_EQ(encoded.result, 0);
    std::string body = BodyOf(encoded.bytes);
    EXPECT_EQ(body.find("count=350&devid=1000$"), 20u);
    EXPECT_NE(body.find("$1299"), std::string::npos);
    EXPECT_EQ(body.find("1300"), std::string::npos);
    PacketPtr got = Receive(encoded.bytes);
    auto* tree = As<CFLCUGetDeviceTreeRequest>(got);
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->m_nCount, 350);
    EXPECT_STREQ(tree->m_szDevIds[299], "1299");

    // An id holding the separator is refused.
    PacketPtr dollar(DevTree(1, {"a$b"}));
    EXPECT_EQ(dollar->Encode(), -1);
}

TEST(CFLTreePacket, DeviceListReading)
{
    struct Case {
        const char* body;
        std::vector<std::string> ids;
    } cases[] = {
        {"count=2&devid=a$b$c", {"a", "b", ""}},
        {"devid=a$b&count=2", {"", "", ""}},  // the count must come first
        {"count=3&devid=a$b", {"a", "b", ""}},
        {"count=1&devid=", {"", "", ""}},
    };
    for (const Case& c : cases) {
        int32_t result = 0;
        auto packet = DecodeInto<CFLCUGetDeviceTreeRequest>(RequestWire("cuGetDevTree", c.body), &result);
        EXPECT_GT(result, 0) << c.body;
        for (size_t i = 0; i < c.ids.size(); ++i)
            EXPECT_EQ(packet->m_szDevIds[i], c.ids[i]) << c.body << " #" << i;
    }
}

TEST(CFLTreePacket, DeviceTreeDocument)
{
    EXPECT_EQ(CFLCUGetDeviceTreeExRequest::MakeDeviceTree(7, 1, nullptr),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<DeviceTree userId=\"7\" compressType=\"1\" allDevices=\"1\" />\n");
    std::vector<std::string> ids{"D1", "D&2"};
    std::string listed = CFLCUGetDeviceTreeExRequest::MakeDeviceTree(7, 0, &ids);
    EXPECT_EQ(listed,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DeviceTree userId=\"7\" compressType=\"0\">\n"
              "\t<Device id=\"D1\" />\n\t<Device id=\"D&amp;2\" />\n</DeviceTree>\n");
    if (HaveXmllint()) {
        EXPECT_EQ(XmllintComplaint(listed), "");
    }

    CFLCUGetDeviceTreeExRequest request;
    Address(request);
    memcpy(request.m_body, listed.c_str(), listed.size() + 1);
    request.m_nBodyLength = static_cast<int32_t>(listed.size());
    request.m_nContentLength = static_cast<int32_t>(listed.size());
    Encoded encoded = Encode(request);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, RequestWire("cuGetDevTreeEx", listed));
}

TEST(CFLTreePacket, AnswersAreLargeTolerant)
{
    // 9000 bytes announced, the head and 8192 arrived: read as soon as the head is.
    std::string big = ResponseWire("cuGetOrgTree", std::string(9000, 'x'), nullptr);
    big.resize(big.size() - 808);
    int32_t consumed = 0;
    PacketPtr packet = Receive(big, &consumed);
    EXPECT_TRUE(As<CFLCUGetOrgTreeResponse>(packet));
    EXPECT_GT(consumed, 0);
    for (const char* name : {"cuGetOrgTree", "cuGetDevTree", "cuGetDevTreeEx"}) {
        std::string small = ResponseWire(name, std::string(100, 'x'), nullptr);
        small.resize(small.size() - 50);
        int32_t result = 0;
        EXPECT_FALSE(Receive(small, &result)) << name;
        EXPECT_EQ(result, -2) << name;
    }
    std::string strict = RequestWire("cuGetOrgTree", std::string(100, 'x'));
    strict.resize(strict.size() - 50);
    int32_t result = 0;
    EXPECT_FALSE(Receive(strict, &result));
    EXPECT_EQ(result, -1);
}

}  // namespace
