#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// One page of a channel's diagnosis history.
class CFLCUGetChnDiagResultDataRequest : public CFLUrlFormRequest<CFLCUGetChnDiagResultDataRequest> {
public:
    static constexpr uint32_t kOperation = 2172;
    static constexpr const char* kName = "cuGetChnDiagResultData";

    int32_t m_nQuerySession = 0;
    int32_t m_nStartIndex = 0;
    int32_t m_nCount = 0;
    static const CFLUrlForm kForm;
};

// One diagnosis of a channel.
struct VqdChnResultRecord {
    int32_t loss = 0;
    int32_t highbright = 0;
    int32_t lowbright = 0;
    int32_t clarify = 0;
    int32_t constract = 0;
    int32_t color = 0;
    int64_t diagTime = 0;
};

// The answer's list document ("VqdChnDiagResult" of one "ChnResult" per record) is read by the
// receiving module with FromXml, from the body buffer or, for a body of 8192
// bytes or more, from the body collected beside the packet.
class CFLCUGetChnDiagResultDataResponse
    : public CFLHeadOnlyResponse<CFLCUGetChnDiagResultDataRequest::kOperation, CFL_BODY_WHOLE_SMALL,
                                 HTTP_CONTENT_TEXT_XML> {
public:
    // The records as the document into the document text. 0.
    int32_t ToXml();
    // Appends the records of a document (the list is not cleared first); -1
    // for a missing or empty text or one that does not parse (nothing
    // appended), 0 with nothing appended when the root is missing.
    int32_t FromXml(const char* text);

    std::string m_strXml;
    std::vector<VqdChnResultRecord> m_vecRecords;
};

extern const CFLPacketDescriptor CFLCUGetChnDiagResultDataDescriptor;
