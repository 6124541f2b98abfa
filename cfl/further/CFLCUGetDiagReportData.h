#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// One page of the abnormal-channel report.
class CFLCUGetDiagReportDataRequest : public CFLUrlFormRequest<CFLCUGetDiagReportDataRequest> {
public:
    static constexpr uint32_t kOperation = 2169;
    static constexpr const char* kName = "cuGetDiagReportData";

    int32_t m_nQuerySession = 0;
    int32_t m_nStartIndex = 0;
    int32_t m_nCount = 0;
    static const CFLUrlForm kForm;
};

// One abnormal diagnosis item of a channel.
struct DiagReportRecord {
    int32_t item = 0;
    std::string cameraId;
};

// The answer's list document ("DiagReportInfo" of one "DiagInfo" per record) is read by the
// receiving module with FromXml, from the body buffer or, for a body of 8192
// bytes or more, from the body collected beside the packet.
class CFLCUGetDiagReportDataResponse
    : public CFLHeadOnlyResponse<CFLCUGetDiagReportDataRequest::kOperation, CFL_BODY_WHOLE_SMALL,
                                 HTTP_CONTENT_TEXT_XML> {
public:
    // The records as the document into the document text. 0.
    int32_t ToXml();
    // Appends the records of a document (the list is not cleared first); -1
    // for a missing or empty text or one that does not parse (nothing
    // appended), 0 with nothing appended when the root is missing.
    int32_t FromXml(const char* text);

    std::string m_strXml;
    std::vector<DiagReportRecord> m_vecRecords;
};

extern const CFLPacketDescriptor CFLCUGetDiagReportDataDescriptor;
