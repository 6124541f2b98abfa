#pragma once

#include <cstdint>
#include <string>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"
#include "cfl/further/CFLVqdCountAnswer.h"

// Starts the paged diagnosis history of one channel. The dates travel as the
// signed decimal of their low 32 bits.
class CFLCUGetChnDiagResultCountRequest : public CFLUrlFormRequest<CFLCUGetChnDiagResultCountRequest> {
public:
    static constexpr uint32_t kOperation = 2171;
    static constexpr const char* kName = "cuGetChnDiagResultCount";

    std::string m_strCameraId;
    int64_t m_nBeginDate = 0;
    int64_t m_nEndDate = 0;
    static const CFLUrlForm kForm;
};

class CFLCUGetChnDiagResultCountResponse : public CFLVqdCountAnswer {
public:
    CFLCUGetChnDiagResultCountResponse() : CFLVqdCountAnswer(CFLCUGetChnDiagResultCountRequest::kOperation) {}
};

extern const CFLPacketDescriptor CFLCUGetChnDiagResultCountDescriptor;
