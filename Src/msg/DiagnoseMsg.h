#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "Src/RWSDKMsgType.h"

namespace RWSdk {

// Video quality diagnosis: report lists, the latest values per camera and
// one camera's history, read page by page from query sessions.

struct DiagReportItem {
    int32_t nItem = 0;
    std::string strCameraId;
};

struct ChnDiagResultItem {
    int32_t nLoss = 0;
    int32_t nHighBright = 0;
    int32_t nLowBright = 0;
    int32_t nClarify = 0;
    int32_t nConstract = 0;
    int32_t nColor = 0;
    int64_t nDiagTime = 0;
};

struct VqdChnItem {
    std::string strCameraId;
    ChnDiagResultItem values;
};

// Opens a query session and learns its row count.
class DiagnoseCountMsg : public RWSDKCBMessage {
public:
    int32_t m_nQuerySession = -1;  // answer
    int32_t m_nCount = 0;

protected:
    explicit DiagnoseCountMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

// Names a query session.
class DiagnoseSessionMsg : public RWSDKCBMessage {
public:
    int32_t m_nQuerySession = -1;

protected:
    explicit DiagnoseSessionMsg(int typeId) : RWSDKCBMessage(typeId, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
};

class QueryDiagnoseCountMsg : public RWSDKCBMessage {
public:
    QueryDiagnoseCountMsg() : RWSDKCBMessage(RWSDK_CMD_QUERY_DIAGNOSE_COUNT, RWSDK_MSG_KIND_RESPONSE, 0, 0) {}
    char m_szOrgCode[64] = {};
    int32_t m_nQuerySession = -1;
    int32_t m_nCount = 0;
};

class GetDiagnoseDateMsg : public DiagnoseSessionMsg {
public:
    GetDiagnoseDateMsg() : DiagnoseSessionMsg(RWSDK_CMD_GET_DIAGNOSE_DATE) {}
    int32_t m_nStartIndex = 0;
    int32_t m_nCount = 0;
    std::vector<DiagReportItem> m_reports;  // answer
};

class StopDiagnoseMsg : public DiagnoseSessionMsg {
public:
    StopDiagnoseMsg() : DiagnoseSessionMsg(RWSDK_CMD_STOP_DIAGNOSE) {}
};

class QueryChnListDiagnoseDateMsg : public RWSDKCBMessage {
public:
    QueryChnListDiagnoseDateMsg()
        : RWSDKCBMessage(RWSDK_CMD_QUERY_CHN_LIST_DIAGNOSE_DATE, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    char m_szOrgCode[64] = {};
    std::vector<VqdChnItem> m_channels;  // answer
};

class QueryChnDiagnoseCountMsg : public RWSDKCBMessage {
public:
    QueryChnDiagnoseCountMsg()
        : RWSDKCBMessage(RWSDK_CMD_QUERY_CHN_DIAGNOSE_COUNT, RWSDK_MSG_KIND_RESPONSE, 0, 0)
    {
    }
    char m_szCameraId[64] = {};
    int64_t m_nBeginDate = 0;
    int64_t m_nEndDate = 0;
    int32_t m_nQuerySession = -1;
    int32_t m_nCount = 0;
};

class GetChnDiagnoseDateMsg : public DiagnoseSessionMsg {
public:
    GetChnDiagnoseDateMsg() : DiagnoseSessionMsg(RWSDK_CMD_GET_CHN_DIAGNOSE_DATE) {}
    int32_t m_nStartIndex = 0;
    int32_t m_nCount = 0;
    std::vector<ChnDiagResultItem> m_results;  // answer
};

class StopChnDiagnoseMsg : public DiagnoseSessionMsg {
public:
    StopChnDiagnoseMsg() : DiagnoseSessionMsg(RWSDK_CMD_STOP_CHN_DIAGNOSE) {}
};

}  // namespace RWSdk
