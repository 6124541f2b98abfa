#include "cfl/client/CFLCUGetDomainInfo.h"

#include "cfl/client/CFLServerKind.h"
#include "wbl/doc/pugi.h"

int32_t CFLCUGetDomainInfoResponse::DecodeCmsList(const char* text, int32_t length)
{
    if (!text || length < 0)
        return -1;
    wbl::pugi::xml_document doc;
    CFLLoadServerList(doc, text, length);
    wbl::pugi::xml_node list = doc.child("CMSList");
    wbl::pugi::xml_node cms = list.child("CMS");
    if (!cms)
        return -2;
    for (; cms; cms = cms.next_sibling("CMS"))
        m_vecCmsIds.push_back(cms.attribute("Id").as_uint(0));
    return 0;
}

const CFLPacketDescriptor CFLCUGetDomainInfoDescriptor =
    CFLDescribe<CFLCUGetDomainInfoRequest, CFLCUGetDomainInfoResponse>();
