#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLOperationTable.h"
#include "cfl/further/CFLFurtherForms.h"

// One resource of a power-and-environment device.
struct MCDResTagRecord {
    char szId[64] = {};
    int32_t nResType = 0;
    char szResName[64] = {};
};

// One power-and-environment device with its resources.
struct MCDDevInfoRecord {
    char szId[64] = {};
    char szName[64] = {};
    int32_t nType = 0;
    char szDesc[512] = {};
    int32_t nResNum = 0;
    std::vector<MCDResTagRecord> resTags;
};

// The device list of an SCS as a "devList" document that the sender places
// as the body; the client neither sends nor handles it.
class CFLMCDReportDevListRequest
    : public CFLHeadOnlyRequest<2197, CFL_BODY_WHOLE_SMALL, HTTP_CONTENT_TEXT_XML> {
public:
    static constexpr uint32_t kOperation = 2197;
    static constexpr const char* kName = "mcdReportDevList";

    // The document into the XML text. 0.
    int32_t ToXml();
    // Reads a document (the device list is cleared first); -1 when the text
    // does not parse, 0 with nothing read when its root is not "devList".
    int32_t FromXml(const char* text);

    std::string m_strScsID;
    int32_t m_nEnd = 0;
    int32_t m_nDevNum = 0;
    std::vector<MCDDevInfoRecord> m_vecDevices;
    std::string m_strXml;
};

class CFLMCDReportDevListResponse
    : public CFLHeadOnlyResponse<CFLMCDReportDevListRequest::kOperation, CFL_BODY_WHOLE_SMALL,
                                 HTTP_CONTENT_OCTET_STREAM> {};

extern const CFLPacketDescriptor CFLMCDReportDevListDescriptor;
