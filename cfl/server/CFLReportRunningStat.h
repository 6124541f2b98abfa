#pragma once

#include <cstdint>

#include "cfl/CFLLargeMessage.h"
#include "cfl/CFLOperationTable.h"
#include "cfl/server/CFLServerForms.h"

class CXmlDocument;

// A running state report: the items of "info" in the Params document of a
// large body, the state bytes as its data.
class CFLReportRunningStatRequest : public CFLLargeMessageRequest {
public:
    static constexpr uint32_t kOperation = 126;
    static constexpr const char* kName = "funReportRunningStat";

    CFLReportRunningStatRequest() { m_nOperation = kOperation; }

    int32_t FillParams(CXmlDocument& document) override;
    int32_t ReadParams(CXmlDocument& document) override;

    int32_t m_nIdValue = 0;
    int32_t m_nType = 0;
    uint32_t m_nTime = 0;
    int32_t m_nFormat = 0;
};

class CFLReportRunningStatResponse : public CFLServerEmptyResponse<CFLReportRunningStatRequest::kOperation> {
};

extern const CFLPacketDescriptor CFLReportRunningStatDescriptor;
