#include "Src/RWSDKDiagnose.h"

#include "Src/msg/DiagnoseMsg.h"

namespace RWSdk {

template <class T, class Fill>
int RWSDKDiagnose::Post(int typeId, Fill&& fill)
{
    return SendRequest<T>(typeId, Module(RWSDK_MDL_CMS), GATE_LOGGED_IN, fill);
}

template <class T>
int RWSDKDiagnose::PostPage(int typeId, int querySession, int startIndex, int count)
{
    if (querySession < 0)
        return -1;
    return Post<T>(typeId, [&](T& p) {
        p.m_nQuerySession = querySession;
        p.m_nStartIndex = startIndex;
        p.m_nCount = count;
    });
}

template <class T>
int RWSDKDiagnose::PostStop(int typeId, int querySession)
{
    if (querySession < 0)
        return -1;
    return Post<T>(typeId, [&](T& p) { p.m_nQuerySession = querySession; });
}

int RWSDKDiagnose::QueryDiagnoseCount(const char* orgCode)
{
    if (!orgCode)
        return -1;
    return Post<QueryDiagnoseCountMsg>(RWSDK_CMD_QUERY_DIAGNOSE_COUNT,
                                       [&](QueryDiagnoseCountMsg& p) { CopyText(p.m_szOrgCode, orgCode); });
}

int RWSDKDiagnose::GetDiagnoseDate(int querySession, int startIndex, int count)
{
    return PostPage<GetDiagnoseDateMsg>(RWSDK_CMD_GET_DIAGNOSE_DATE, querySession, startIndex, count);
}

int RWSDKDiagnose::StopDiagnose(int querySession)
{
    return PostStop<StopDiagnoseMsg>(RWSDK_CMD_STOP_DIAGNOSE, querySession);
}

int RWSDKDiagnose::QueryChnListDiagnoseDate(const char* orgCode)
{
    if (!orgCode)
        return -1;
    return Post<QueryChnListDiagnoseDateMsg>(
        RWSDK_CMD_QUERY_CHN_LIST_DIAGNOSE_DATE,
        [&](QueryChnListDiagnoseDateMsg& p) { CopyText(p.m_szOrgCode, orgCode); });
}

int RWSDKDiagnose::QueryChnDiagnoseCount(const char* cameraId, int64_t beginDate, int64_t endDate)
{
    if (!cameraId)
        return -1;
    return Post<QueryChnDiagnoseCountMsg>(RWSDK_CMD_QUERY_CHN_DIAGNOSE_COUNT,
                                          [&](QueryChnDiagnoseCountMsg& p) {
                                              CopyText(p.m_szCameraId, cameraId);
                                              p.m_nBeginDate = beginDate;
                                              p.m_nEndDate = endDate;
                                          });
}

int RWSDKDiagnose::GetChnDiagnoseDate(int querySession, int startIndex, int count)
{
    return PostPage<GetChnDiagnoseDateMsg>(RWSDK_CMD_GET_CHN_DIAGNOSE_DATE, querySession, startIndex, count);
}

int RWSDKDiagnose::StopChnDiagnose(int querySession)
{
    return PostStop<StopChnDiagnoseMsg>(RWSDK_CMD_STOP_CHN_DIAGNOSE, querySession);
}

}  // namespace RWSdk
