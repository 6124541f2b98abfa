#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// One section-speed measurement of a vehicle, from the PCS; the keys go in
// ascending byte order. The picture URLs are outside text.
class CFLReportSpanTestInfoRequest
    : public CFLCheckedUrlFormRequest<CFLReportSpanTestInfoRequest, CFL_BODY_WHOLE_SMALL> {
public:
    static constexpr uint32_t kOperation = 2213;
    static constexpr const char* kName = "reportSpanTestInfo";

    char m_szAreaId[50] = {};
    char m_szAreaName[256] = {};
    char m_szStartDevId[64] = {};
    uint32_t m_nStartChnNum = 0;
    char m_szStartChnId[64] = {};
    char m_szStartDevName[256] = {};
    char m_szStartDevChnName[256] = {};
    uint64_t m_nStartCapTime = 0;
    uint32_t m_nStartCarSpeed = 0;
    char m_szStartPosId[50] = {};
    char m_szStartPosName[256] = {};
    char m_szEndDevId[64] = {};
    uint32_t m_nEndChnNum = 0;
    char m_szEndChnId[64] = {};
    char m_szEndDevName[256] = {};
    char m_szEndDevChnName[256] = {};
    uint64_t m_nEndCapTime = 0;
    uint32_t m_nEndCarSpeed = 0;
    char m_szEndPosId[50] = {};
    char m_szEndPosName[256] = {};
    uint32_t m_nAreaRange = 0;
    uint32_t m_nMinSpeed = 0;
    uint32_t m_nMaxSpeed = 0;
    char m_szCarNum[32] = {};
    uint32_t m_nCarNumType = 0;
    uint32_t m_nCarNumColor = 0;
    uint32_t m_nCarColor = 0;
    uint32_t m_nCarType = 0;
    uint32_t m_nCarLogo = 0;
    uint32_t m_nCarAvgSpeed = 0;
    uint32_t m_nIsIllegalSpeed = 0;
    uint32_t m_nPicNum = 0;
    char m_szPicURL0[256] = {};
    char m_szPicURL1[256] = {};
    char m_szPicURL2[256] = {};
    char m_szPicURL3[256] = {};
    char m_szPicURL4[256] = {};
    char m_szPicURL5[256] = {};
    uint32_t m_nRtPlate0 = 0;
    uint32_t m_nRtPlate1 = 0;
    uint32_t m_nRtPlate2 = 0;
    uint32_t m_nRtPlate3 = 0;
    char m_szCarPlatePicURL[256] = {};
    static const CFLUrlForm kForm;
};

class CFLReportSpanTestInfoResponse
    : public CFLHeadOnlyResponse<CFLReportSpanTestInfoRequest::kOperation, CFL_BODY_WHOLE_SMALL,
                                 HTTP_CONTENT_OCTET_STREAM> {};

extern const CFLPacketDescriptor CFLReportSpanTestInfoDescriptor;
