#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLLargeMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CXmlDocument.h"

struct DatetimeTemplateItem {
    int32_t DTIId;
    char DTIName[64];
    char DTIRemark[256];
    char DTIFlag[512];
};

// The time templates of the CMS.
class CFLCUDatetimeTemplateQueryRequest : public CFLUrlFormRequest<CFLCUDatetimeTemplateQueryRequest> {
public:
    static constexpr uint32_t kOperation = 169;
    static constexpr const char* kName = "datetimeTempQuery";

    // Reads the value after the first "=" of the body whenever the body
    // holds "id" anywhere, as the peers write it.
    int32_t Decode(const char* bytes, int32_t length) override;

    uint32_t m_nUserId = 0;
    static const CFLUrlForm kForm;
};

class CFLCUDatetimeTemplateQueryResponse : public CFLLargeMessageResponse {
public:
    CFLCUDatetimeTemplateQueryResponse() { m_nOperation = CFLCUDatetimeTemplateQueryRequest::kOperation; }

    int32_t FillParams(CXmlDocument& document) override;
    // Every item of a DTT is required (the document helper's error ends the
    // reading); the records read before stay in the list.
    int32_t ReadParams(CXmlDocument& document) override;

    std::vector<DatetimeTemplateItem> m_vecItems;
};

extern const CFLPacketDescriptor CFLCUDatetimeTemplateQueryDescriptor;
