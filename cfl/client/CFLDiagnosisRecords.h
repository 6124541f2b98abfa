#pragma once

#include <cstdint>
#include <vector>

#include "cfl/CFLXmlAttrForm.h"

// Video diagnosis results as the diagnosis packets carry them.

struct CFLDiagnosisIdRecord {
    uint32_t m_nId = 0;
    char m_szPlanName[260] = {};
};

struct CFLDiagnosisCountRecord {
    char m_szType[260] = {};
    uint32_t m_nCount = 0;
};

// One check of a diagnosis result.
struct CFLVideoDetectionRecord {
    char m_szType[260] = {};
    uint32_t m_nState = 0;
    int32_t m_nValue = 0;
    int32_t m_nDuration = 0;
};

struct CFLDiagnosisRecord {
    int32_t m_nDiagnosisID = 0;
    char m_szProject[260] = {};
    char m_szTask[260] = {};
    char m_szProfile[260] = {};
    char m_szDeviceID[260] = {};
    uint32_t m_nStartTime = 0;
    uint32_t m_nEndTime = 0;
    int32_t m_nVideoChannel = 0;
    int32_t m_nVideoStreamType = 0;
    std::vector<CFLVideoDetectionRecord> m_detections;
};

// The attributes of a result: those of a "Diagnosis" element, and of the
// real-time alarm's root after its own; the detections follow as
// "VideoDetection" elements.
extern const CFLXmlAttrTable CFLDiagnosisAttrTable;
