#include <gtest/gtest.h>

#include <string>

#include "cfl/client/ClientPacketTools.h"
#include "cfl/further/CFLWebAddALLOrganization.h"
#include "cfl/further/CFLWebAddAllDevice.h"
#include "cfl/further/CFLWebAddAllLinkedDevice.h"
#include "cfl/further/CFLWebAddDevice.h"
#include "cfl/further/CFLWebAddLinkedDevice.h"
#include "cfl/further/CFLWebAddOrganization.h"
#include "cfl/further/CFLWebChangeChnOwer.h"
#include "cfl/further/CFLWebDeleteDevice.h"
#include "cfl/further/CFLWebDeleteLinkedDevice.h"
#include "cfl/further/CFLWebDeleteOrganization.h"
#include "cfl/further/CFLWebLinkedResource.h"
#include "cfl/further/CFLWebModifyDevice.h"
#include "cfl/further/CFLWebModifyLinkedDevice.h"
#include "cfl/further/CFLWebModifyOrganization.h"
#include "cfl/further/CFLWeb_AddAllUserChn.h"
#include "cfl/further/CFLWeb_AddUserChn.h"
#include "cfl/further/CFLWeb_DeleteUserChn.h"
#include "cfl/further/CFLWeb_ModifyUserChn.h"

namespace {

using namespace clienttest;

std::string WebHead(const char* path, const char* name, size_t length)
{
    return std::string("POST http://10.0.0.5") + path +
           " HTTP/1.1\r\nContent-Length: " + std::to_string(length) +
           "\r\nContent-Type: application/x-www-form-urlencoded;charset=UTF-8\r\nCFL_Asynch:operation=" +
           name + "&session=0&sequence=12&unit=UnKnown&id=0\r\n\r\n";
}

TEST(CFLWebCascadePacket, XmlForms)
{
    CFLWebAddDeviceRequest add;
    Address(add);
    add.m_nDomainId = 4294967295u;
    add.m_nSessionId = 7;
    strcpy(add.m_szOrgCode, "001");
    std::string xml = "<d a=\"1&amp;2\"/>";
    add.SetXmlInfo(xml.c_str(), static_cast<uint32_t>(xml.size()));
    ASSERT_EQ(add.BuildBody(), 0);
    std::string body(add.GetBody(), add.GetBodyLen());
    EXPECT_EQ(body, "domainId=4294967295&sessionId=7&orgCode=001&xmlInfo=" + xml);
    // As the session's send with data puts a short body in place.
    memcpy(add.m_body, add.GetBody(), body.size() + 1);
    add.m_nBodyLength = add.m_nContentLength = add.GetBodyLen();
    Encoded encoded = Encode(add);
    ASSERT_EQ(encoded.result, 0);
    EXPECT_EQ(encoded.bytes, WebHead("/admin/cascade_addDev.action", "addDevice", body.size()) + body);

    CFLWebAddALLOrganizationRequest all;
    ASSERT_EQ(all.BuildBody(), 0);
    EXPECT_EQ(std::string(all.GetBody()), "domainId=0&sessionId=0&xmlInfo=");
    all.SetXmlInfo(nullptr, 5);
    EXPECT_EQ(all.GetXmlInfo(), nullptr);
    EXPECT_EQ(all.GetXmlInfoLen(), 0u);
}

TEST(CFLWebCascadePacket, InlineForms)
{
    CFLWebDeleteOrganizationRequest org;
    Address(org);
    org.m_nSessionId = 7;
    org.m_nDomainId = 9;
    strcpy(org.m_szText, "001");
    Encoded encoded = Encode(org);
    std::string body = "sessionId=7&domainId=9&orgCode=001";
    EXPECT_EQ(encoded.bytes,
              WebHead("/admin/cascade_deleteOrg.action", "deleteOrganization", body.size()) + body);

    CFLWebDeleteDeviceRequest dev;
    Address(dev);
    dev.m_nSessionId = 7;
    dev.m_nDomainId = 9;
    EXPECT_EQ(BodyOf(Encode(dev).bytes), "domainId=9&sessionId=7&deviceCode=");

    CFLWeb_DeleteUserChnRequest users;
    Address(users);
    users.m_nDomainId = 4294967295u;
    std::string ub = "domainId=-1&sessionId=0&userids=";
    EXPECT_EQ(Encode(users).bytes,
              WebHead("/admin/userchncascade_deleteUserChn.action", "Web_DeleteUserChn", ub.size()) + ub);

    CFLWebLinkedResourceRequest plain;
    Address(plain);
    plain.m_nServerPort = 8080;  // not part of a web URL
    EXPECT_EQ(Encode(plain).bytes, WebHead("/admin/cascade_linkedResource.action", "webLinkedResource", 0));
}

TEST(CFLWebCascadePacket, Answers)
{
    int32_t result = 0;
    auto got = DecodeInto<CFLWebAddLinkedDeviceResponse>(
        ResponseWire("webAddLinkedDev", "0123456789abcdefghij", nullptr), &result);
    EXPECT_GT(result, 0);
    EXPECT_STREQ(got->m_szResult, "0123456789abcde");
    std::string cut = ResponseWire("webAddLinkedDev", "0123456789", nullptr);
    cut.resize(cut.size() - 2);
    DecodeInto<CFLWebAddLinkedDeviceResponse>(cut, &result);
    EXPECT_EQ(result, -1);
    auto empty = DecodeInto<CFLWeb_AddUserChnResponse>(ResponseWire("Web_AddUserChn", "x", nullptr), &result);
    EXPECT_GT(result, 0);
}

}  // namespace
