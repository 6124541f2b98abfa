#pragma once

#include <cstdint>

#include "cfl/CFLOperationTable.h"
#include "cfl/CFLUrlFormRequest.h"
#include "cfl/CFLXmlResponse.h"
#include "cfl/server/CFLServerForms.h"

// Reports one captured vehicle picture. "opteUser" is spelt so on the wire.
class CFLNotifyPtsPictureInfoRequest : public CFLUrlFormRequest<CFLNotifyPtsPictureInfoRequest> {
public:
    static constexpr uint32_t kOperation = 252;
    static constexpr const char* kName = "funNotifyPtsPictureInfo";

    char m_szDevId[50] = {};
    uint32_t m_nDevChnId = 0;
    char m_szChnId[50] = {};
    char m_szDevName[256] = {};
    char m_szDevChnName[256] = {};
    char m_szCarNum[32] = {};
    uint32_t m_nCarNumType = 0;
    uint32_t m_nCarNumColor = 0;
    uint32_t m_nCarSpeed = 0;
    uint32_t m_nCarType = 0;
    uint32_t m_nCarColor = 0;
    uint32_t m_nCarLen = 0;
    uint32_t m_nCarDirect = 0;
    uint32_t m_nWayId = 0;
    uint64_t m_nCaptureTime = 0;
    uint32_t m_nPicGroupStoreId = 0;
    uint32_t m_nIsNeedStore = 1;
    uint32_t m_nIsStored = 0;
    char m_szCaptureOrg[256] = {};
    char m_szOptOrg[256] = {};
    char m_szOpteUser[50] = {};
    char m_szOptNote[255] = {};
    char m_szImg0Path[256] = {};
    char m_szImg1Path[256] = {};
    char m_szImg2Path[256] = {};
    char m_szImg3Path[256] = {};
    char m_szImg4Path[256] = {};
    char m_szImg5Path[256] = {};
    char m_szImgPlatePath[256] = {};
    uint32_t m_nCarLog = 0;
    uint32_t m_nLeft = 0;
    uint32_t m_nTop = 0;
    uint32_t m_nRight = 0;
    uint32_t m_nBottom = 0;
    static const CFLUrlForm kForm;
};

class CFLNotifyPtsPictureInfoResponse
    : public CFLXmlFormResponse<CFLNotifyPtsPictureInfoResponse, CFLNotifyPtsPictureInfoRequest::kOperation> {
public:
    uint32_t m_nResult = 0;
    static const CFLXmlForm kForm;
};

extern const CFLPacketDescriptor CFLNotifyPtsPictureInfoDescriptor;
