#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/further/CFLFurtherForms.h"

// Stores a traffic violation record on the PCS. The picture names are outside
// text.
class CFLWriteTrafficViolationRequest : public CFLUrlFormRequest<CFLWriteTrafficViolationRequest> {
public:
    static constexpr uint32_t kOperation = 2138;
    static constexpr const char* kName = "KVATWriteTrafficViolation";

    char m_szId[64] = {};
    uint32_t m_nChannelNo = 0;
    char m_szChannelId[64] = {};
    uint32_t m_nType = 0;
    char m_szDevName[256] = {};
    char m_szChnlName[256] = {};
    char m_szCarNum[32] = {};
    uint32_t m_nCarNumType = 0;
    uint32_t m_nCarNumColor = 0;
    uint32_t m_nCarColor = 0;
    uint32_t m_nCarType = 0;
    uint32_t m_nLogo = 0;
    uint32_t m_nWayNo = 0;
    uint32_t m_nCarSpeed = 0;
    uint32_t m_nCarLen = 0;
    uint32_t m_nCarDirect = 0;
    uint32_t m_nMaxSpeed = 0;
    uint32_t m_nMinSpeed = 0;
    char m_szCaptureDate[128] = {};
    char m_szOptNote[255] = {};
    uint32_t m_nSeriaNum = 0;
    char m_szPicName1[256] = {};
    char m_szPicName2[256] = {};
    char m_szPicName3[256] = {};
    char m_szPicName4[256] = {};
    char m_szPicName5[256] = {};
    char m_szPicName6[256] = {};
    uint32_t m_nUrl = 0;
    uint32_t m_nUrl2 = 0;
    uint32_t m_nUrl3 = 0;
    uint32_t m_nUrl4 = 0;
    uint32_t m_nDataType = 0;
    static const CFLUrlForm kForm;
};

class CFLWriteTrafficViolationResponse
    : public CFLXmlFormResponse<CFLWriteTrafficViolationResponse,
                                CFLWriteTrafficViolationRequest::kOperation> {
public:
    char m_szId[128] = {};
    char m_szPicName1[256] = {};
    char m_szPicName2[256] = {};
    char m_szPicName3[256] = {};
    char m_szPicName4[256] = {};
    char m_szPicName5[256] = {};
    char m_szPicName6[256] = {};
    uint32_t m_nPicNum = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLWriteTrafficViolationDescriptor;
