#include "cfl/client/CFLCUGetDomainADSById.h"

#include <string>
#include <vector>

#include "cfl/client/CFLServerKind.h"
#include "wbl/doc/pugi.h"

namespace {

const CFLUrlField kGetDomainADSByIdFields[] = {
    CFL_URL_FIELD(CFLCUGetDomainADSByIdRequest, "id", m_nUserId),
    CFL_URL_FIELD(CFLCUGetDomainADSByIdRequest, "type", m_nType),
};

}  // namespace

const CFLUrlForm CFLCUGetDomainADSByIdRequest::kForm = CFLMakeUrlForm(kGetDomainADSByIdFields, 192, 1024);

int32_t CFLCUGetDomainADSByIdResponse::DecodeServerList(const char* text, int32_t length, uint32_t type)
{
    if (!text || length < 0)
        return -1;
    if (type != 4 && type != 15 && type != 16)
        return -1;
    const char* kind = CFLServerKindName(type);
    std::string listName = std::string(kind) + "List";
    wbl::pugi::xml_document doc;
    CFLLoadServerList(doc, text, length);
    wbl::pugi::xml_node server = doc.child(listName.c_str()).child(kind);
    if (!server)
        return -2;
    for (; server; server = server.next_sibling(kind)) {
        std::vector<CFLServerAddress>& addresses = m_mapAddresses[server.attribute("Id").as_string("")];
        CFLAppendListenAddresses(server.attribute("TcpListenInfo").as_string(""), addresses);
    }
    return 0;
}

const CFLPacketDescriptor CFLCUGetDomainADSByIdDescriptor =
    CFLDescribe<CFLCUGetDomainADSByIdRequest, CFLCUGetDomainADSByIdResponse>();
