#include "Src/RWSDKIntelligent.h"

#include "Src/msg/IntelligentMsg.h"

namespace RWSdk {

template <class T, class Fill>
int RWSDKIntelligent::Post(int typeId, const char* cameraId, int logLevel, Fill&& fill)
{
    if (!cameraId) {
        if (logLevel == RWSDK_LOG_INFO)
            RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] bad cameraId [%s]", "(null)");
        else if (logLevel == RWSDK_LOG_ERROR)
            RWSDK_LOG(RWSDK_LOG_ERROR, "bad cameraId [%s]", "(null)");
        return -1;
    }
    return SendRequest<T>(typeId, Module(RWSDK_MDL_SERVER_MGR), GATE_LOGGED_IN, [&](T& p) {
        CopyText(p.m_szCameraId, cameraId);
        fill(p);
    });
}

int RWSDKIntelligent::GetIvsRule(const char* cameraId, int callerValue)
{
    return Post<GetIvsRuleMsg>(RWSDK_CMD_GET_IVS_RULE, cameraId, 0,
                               [&](GetIvsRuleMsg& p) { p.m_nCallerValue = callerValue; });
}

int RWSDKIntelligent::QueryPersonCount(const char* cameraId, int startTime, int endTime, int granularity)
{
    return Post<QueryPersonCountMsg>(RWSDK_CMD_QUERY_PERSON_COUNT, cameraId, 0, [&](QueryPersonCountMsg& p) {
        p.m_nStartTime = startTime;
        p.m_nEndTime = endTime;
        p.m_nGranularity = granularity;
    });
}

int RWSDKIntelligent::QueryPersonCountBypage(const char* cameraId, int querySession, int beginNum,
                                             int pageCount)
{
    RWSDK_LOG(RWSDK_LOG_INFO, "[WSDK] find number stat. begin.");
    return Post<QueryPersonCountByPageMsg>(RWSDK_CMD_QUERY_PERSON_COUNT_BY_PAGE, cameraId, 0,
                                           [&](QueryPersonCountByPageMsg& p) {
                                               p.m_nQuerySession = querySession;
                                               p.m_nBeginNum = beginNum;
                                               p.m_nPageCount = pageCount;
                                           });
}

int RWSDKIntelligent::StopQueryPersonCount(const char* cameraId, int querySession)
{
    return Post<StopQueryPersonCountMsg>(
        RWSDK_CMD_STOP_QUERY_PERSON_COUNT, cameraId, RWSDK_LOG_INFO,
        [&](StopQueryPersonCountMsg& p) { p.m_nQuerySession = querySession; });
}

int RWSDKIntelligent::IntelligentManualTrack(const char* cameraId, int object, int left, int top, int right,
                                             int bottom)
{
    return Post<IntelligentManualTrackMsg>(RWSDK_CMD_INTELLIGENT_MANUAL_TRACK, cameraId, RWSDK_LOG_INFO,
                                           [&](IntelligentManualTrackMsg& p) {
                                               p.m_nObject = object;
                                               p.m_nLeft = left;
                                               p.m_nTop = top;
                                               p.m_nRight = right;
                                               p.m_nBottom = bottom;
                                           });
}

int RWSDKIntelligent::MasterSlaveIntellManualTrack(const char* cameraId, int object)
{
    return Post<IntelligentMasterSlaveTrackMsg>(
        RWSDK_CMD_INTELLIGENT_MASTER_SLAVE_TRACK, cameraId, RWSDK_LOG_ERROR,
        [&](IntelligentMasterSlaveTrackMsg& p) { p.m_nObject = object; });
}

int RWSDKIntelligent::MasterSlaveIntellFixedPointTrack(const char* cameraId, int pointX, int pointY)
{
    return Post<IntelligentFixedPointTrackMsg>(RWSDK_CMD_INTELLIGENT_FIXED_POINT_TRACK, cameraId,
                                               RWSDK_LOG_ERROR, [&](IntelligentFixedPointTrackMsg& p) {
                                                   p.m_nPointX = pointX;
                                                   p.m_nPointY = pointY;
                                               });
}

}  // namespace RWSdk
