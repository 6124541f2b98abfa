#include "cfl/client/CFLCUGetDomainInfo.h"

#include <cstring>
#include <string>

#include "wbl/doc/pugi.h"

namespace {

const CFLUrlField kGetDomainADSByIdFields[] = {
    CFL_URL_FIELD(CFLCUGetDomainADSByIdRequest, "id", m_nUserId),
    CFL_URL_FIELD(CFLCUGetDomainADSByIdRequest, "type", m_nType),
};

// Parses at most length bytes of text (up to a zero byte); a document that
// does not parse is left empty, so its elements read as missing.
void Load(wbl::pugi::xml_document& doc, const char* text, int32_t length)
{
    std::string document(text, strnlen(text, static_cast<size_t>(length)));
    doc.load_string(document.c_str(), wbl::pugi::parse_default);
}

}  // namespace

const CFLUrlForm CFLCUGetDomainADSByIdRequest::kForm = CFLMakeUrlForm(kGetDomainADSByIdFields, 192, 1024);

int32_t CFLCUGetDomainInfoResponse::DecodeCmsList(const char* text, int32_t length)
{
    if (!text || length < 0)
        return -1;
    wbl::pugi::xml_document doc;
    Load(doc, text, length);
    wbl::pugi::xml_node list = doc.child("CMSList");
    wbl::pugi::xml_node cms = list.child("CMS");
    if (!cms)
        return -2;
    for (; cms; cms = cms.next_sibling("CMS"))
        m_vecCmsIds.push_back(cms.attribute("Id").as_uint(0));
    return 0;
}

int32_t CFLCUGetDomainADSByIdResponse::DecodeServerList(const char* text, int32_t length, uint32_t type)
{
    if (!text || length < 0)
        return -1;
    if (type != 4 && type != 15 && type != 16)
        return -1;
    const char* kind = CFLServerKindName(type);
    std::string listName = std::string(kind) + "List";
    wbl::pugi::xml_document doc;
    Load(doc, text, length);
    wbl::pugi::xml_node server = doc.child(listName.c_str()).child(kind);
    if (!server)
        return -2;
    for (; server; server = server.next_sibling(kind)) {
        std::vector<CFLServerAddress>& addresses = m_mapAddresses[server.attribute("Id").as_string("")];
        CFLAppendListenAddresses(server.attribute("TcpListenInfo").as_string(""), addresses);
    }
    return 0;
}
