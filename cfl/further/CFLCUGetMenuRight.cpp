#include "cfl/further/CFLCUGetMenuRight.h"

#include <cstring>

#include "cfl/CFLBodyText.h"
#include "cfl/XmlHelper.h"
#include "cfl/further/CFLXmlHelperBody.h"

namespace {

const CFLHelperField kMenuRightFields[] = {
    CFL_HELPER_FIELD(CFLCUGetMenuRightRequest, "userId", m_szUserId),
};

}  // namespace

const CFLHelperForm CFLCUGetMenuRightRequest::kForm = CFLMakeHelperForm(kMenuRightFields);

int32_t CFLCUGetMenuRightResponse::Encode()
{
    XmlHelper xml;
    for (int32_t right : m_rights)
        xml.SetInt("type", right);
    if (CFLPutXmlHelperBody(xml, *this) < 0)
        return -1;
    return SerializeMessage();
}

int32_t CFLCUGetMenuRightResponse::Decode(const char* bytes, int32_t length)
{
    int32_t result = DecodeHead(bytes, length, CFL_BODY_WHOLE);
    if (result < 0)
        return result;
    XmlHelper xml;
    CFLParseXmlHelperBody(xml, *this);
    m_rights.clear();
    xml.GetTypeList(m_rights);
    return result;
}

const CFLPacketDescriptor CFLCUGetMenuRightDescriptor =
    CFLDescribe<CFLCUGetMenuRightRequest, CFLCUGetMenuRightResponse>();
