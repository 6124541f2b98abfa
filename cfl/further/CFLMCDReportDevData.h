#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLOperationTable.h"
#include "cfl/further/CFLFurtherForms.h"

// One measured point of a power-and-environment device.
struct MCDDevDataRecord {
    char szId[64] = {};
    char szTime[64] = {};
    int32_t nIsAlarm = 0;
    int32_t nAType = 0;
    int32_t nLevel = 0;
    double dVal = 0;
    char szUnit[64] = {};
    char szDesc[1024] = {};
};

// The PES's live data report: a "root" document that travels as the body
// (behind the head when it has 8192 bytes or more). The client reads it with
// FromXml and sends no answer.
class CFLMCDReportDevDataRequest
    : public CFLHeadOnlyRequest<2200, CFL_BODY_WHOLE_SMALL, HTTP_CONTENT_OCTET_STREAM> {
public:
    static constexpr uint32_t kOperation = 2200;
    static constexpr const char* kName = "mcdReportDevData";

    // The document into the XML text. 0.
    int32_t ToXml();
    // Reads a document; -1 (nothing changed) when the text does not parse.
    // Every element from the first "Data" on is a record, whatever its name.
    int32_t FromXml(const char* text);

    std::string m_strXml;
    std::string m_strDevId;
    int32_t m_nDevType = 0;
    int32_t m_nNum = 0;
    std::vector<MCDDevDataRecord> m_vecData;
};

class CFLMCDReportDevDataResponse
    : public CFLHeadOnlyResponse<CFLMCDReportDevDataRequest::kOperation, CFL_BODY_WHOLE_SMALL,
                                 HTTP_CONTENT_OCTET_STREAM> {};

extern const CFLPacketDescriptor CFLMCDReportDevDataDescriptor;
