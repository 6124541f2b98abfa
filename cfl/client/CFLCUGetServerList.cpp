#include "cfl/client/CFLCUGetServerList.h"

#include <cstring>
#include <vector>

#include "AX_API/AX_Log.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kGetServerListFields[] = {
    CFL_URL_FIELD(CFLCUGetServerListRequest, "type", m_nType),
};

}  // namespace

const CFLUrlForm CFLCUGetServerListRequest::kForm = CFLMakeUrlForm(kGetServerListFields, 128, 128);

int32_t CFLCUGetServerListResponse::DecodeServerList(const char* text, int32_t length, uint32_t type)
{
    if (!text || length < 0)
        return -1;
    const char* kind = CFLServerKindName(type);
    if (!kind)
        return -1;
    std::string listName = std::string(kind) + "List";
    std::string document(text, strnlen(text, static_cast<size_t>(length)));
    // The document helper throws on every missing piece; a malformed list
    // from the server must not end the client.
    try {
        CXmlDocument doc;
        doc.LoadString(document.c_str());
        if (!doc.HasNode(listName.c_str()))
            return -2;
        doc.EnterNode(listName.c_str());
        if (!doc.HasNode(kind)) {
            doc.LeaveNode();
            return -2;
        }
        doc.EnterNode(kind);
        do {
            std::string id = doc.GetAttr("Id");
            std::vector<CFLServerAddress>& addresses = m_mapAddresses[id];
            CFLAppendListenAddresses(doc.GetAttr("TcpListenInfo"), addresses);
            if (doc.HasAttr("OrgCode"))
                m_mapOrgCodes[id] = doc.GetAttr("OrgCode");
        } while (doc.NextNode(kind));
        doc.LeaveNode();
        doc.LeaveNode();
    } catch (const std::string& error) {
        AX_WriteLog(__FILE__, __LINE__, AX_LOG_ERR, "server list of %s: %s", kind, error.c_str());
        return -2;
    }
    return 0;
}

const CFLPacketDescriptor CFLCUGetServerListDescriptor =
    CFLDescribe<CFLCUGetServerListRequest, CFLCUGetServerListResponse>();
