#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// One page of stored power-and-environment values.
class CFLCUGetPeDataRequest : public CFLCheckedUrlFormRequest<CFLCUGetPeDataRequest, CFL_BODY_WHOLE_SMALL> {
public:
    static constexpr uint32_t kOperation = 2224;
    static constexpr const char* kName = "cuGetPeData";

    char m_szDevCode[64] = {};
    int32_t m_nUnitSeq = 0;
    int32_t m_nChannelSeq = -1;
    int64_t m_nBeginDate = 0;
    int64_t m_nEndDate = 0;
    int32_t m_nType = -1;
    int32_t m_nStartIndex = 0;
    uint32_t m_nCount = 0;
    static const CFLUrlForm kForm;
};

// One stored power-and-environment value. picUrl is outside text.
struct PeDataRecord {
    char szDevCode[64] = {};
    int32_t nUnitSeq = 0;
    int32_t nChannelSeq = 0;
    int32_t nType = 0;
    double dValue = 0;  // every digit the answer gives a double
    char szPicUrl[1024] = {};
    int32_t nDataStatus = 0;
    int64_t nDate = 0;
};

// The answer's "root" document of "Data" records is read by the receiving
// module with FromXml (from the body collected beside the packet when it
// came that way).
class CFLCUGetPeDataResponse : public CFLHeadOnlyResponse<CFLCUGetPeDataRequest::kOperation,
                                                          CFL_BODY_WHOLE_SMALL, HTTP_CONTENT_TEXT_XML> {
public:
    // The records into the XML text. 0.
    int32_t ToXml();
    // Replaces the records by those of a document: 0 with nothing changed
    // for a null or empty text, -1 with nothing changed when it does not
    // parse. Every element from the first "Data" on is a record.
    int32_t FromXml(const char* text);
    const char* GetXmlText() const { return m_strXml.c_str(); }
    int32_t GetXmlLength() const { return static_cast<int32_t>(m_strXml.size()); }

    std::string m_strXml;
    std::vector<PeDataRecord> m_vecData;
};

extern const CFLPacketDescriptor CFLCUGetPeDataDescriptor;
