#include "cfl/client/CFLCUGetFile.h"

#include <cstring>

#include "AX_API/AX_Log.h"
#include "cfl/CXmlDocument.h"

namespace {

const CFLUrlField kGetFileFields[] = {
    CFL_URL_FIELD(CFLCUGetFileRequest, "id", m_nUserId),
    CFL_URL_FIELD(CFLCUGetFileRequest, "type", m_nType),
    CFL_URL_FIELD(CFLCUGetFileRequest, "compresstype", m_nCompressType),
    CFL_URL_FIELD(CFLCUGetFileRequest, "filename", m_szFileName),
    CFL_URL_FIELD(CFLCUGetFileRequest, "_orgCode", m_szOrgCode),
};

}  // namespace

const CFLUrlForm CFLCUGetFileRequest::kForm = CFLMakeUrlForm(kGetFileFields, 384, 384);

int32_t CFLCUGetFileResponse::DecodeDevStatus(const char* text, int32_t length, uint32_t fileType)
{
    if (!text || length < 0)
        return -1;
    if (fileType != 14)
        return 0;
    m_mapDevStatus.clear();
    std::string document(text, strnlen(text, static_cast<size_t>(length)));
    try {
        CXmlDocument doc;
        doc.LoadString(document.c_str());
        if (!doc.HasNode("DevStatus"))
            return -2;
        doc.EnterNode("DevStatus");
        if (!doc.HasNode("item"))
            return -2;
        doc.EnterNode("item");
        do {
            std::string id = doc.GetAttr("Id");
            m_mapDevStatus[id] = doc.GetAttrInt("Status");
        } while (doc.NextNode("item"));
    } catch (const std::string& error) {
        AX_WriteLog(__FILE__, __LINE__, AX_LOG_ERR, "device status file: %s", error.c_str());
        return -1;
    }
    return 0;
}

const CFLPacketDescriptor CFLCUGetFileDescriptor = CFLDescribe<CFLCUGetFileRequest, CFLCUGetFileResponse>();
