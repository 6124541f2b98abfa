#include "gui/common/listeners/QPtzListener.h"

namespace GXM {

namespace {
QString Text(const char* psz)
{
    return QString::fromUtf8(psz);
}
}  // namespace

int QPtzListener::OnRightGrabed(const char* szCameraId, const char* szCameraName, const char* szUserName,
                                const char* szLevel)
{
    emit sgnRightGrabed(Text(szCameraId), Text(szCameraName), Text(szUserName), Text(szLevel));
    return 0;
}

int QPtzListener::OnQueryPrePoint(IPtzComponent* pPtz)
{
    emit sgnQueryPrePoint(pPtz);
    return 0;
}

int QPtzListener::OnQueryCruise(IPtzComponent* pPtz)
{
    emit sgnQueryCruise(pPtz);
    return 0;
}

int QPtzListener::OnPtzAutoUnlock(const char* szCameraId)
{
    emit sgnPtzAutoUnlock(Text(szCameraId));
    return 0;
}

int QPtzListener::OnPtzLockResult(int nType, const char* szCameraId, const char* szUserName, int nResult)
{
    emit sgnPtzLockResult(nType, Text(szCameraId), Text(szUserName), nResult);
    return 0;
}

int QPtzListener::OnPtzLockByUser(int nResult, const char* szUserName)
{
    emit sgnPtzLockByUser(nResult, Text(szUserName));
    return 0;
}

int QPtzListener::OnPrepointOperResult(const char* szCameraId, const char* szPreName, int nId, int nOper,
                                       int nResult, const char* szUserName)
{
    emit sgnPrepointOperResult(Text(szCameraId), Text(szPreName), nId, nOper, nResult, Text(szUserName));
    return 0;
}

int QPtzListener::OnCruiseOperResult(const char* szCameraId, int nLength, int nResult)
{
    emit sgnCruiseOperResult(Text(szCameraId), nLength, nResult);
    return 0;
}

int QPtzListener::OnQuerySitInfoResult(const char* szCameraId, int nX, int nY, int nZoom, int nSeq,
                                       int nResult)
{
    emit sgnQuerySitInfoResult(Text(szCameraId), nX, nY, nZoom, nSeq, nResult);
    return 0;
}

int QPtzListener::OnDeviceInfoResult(DeviceInfoMsg_s* pInfo, int nRet)
{
    emit sgnDeviceInfoResult(pInfo, nRet);
    return 0;
}

int QPtzListener::OnDeviceStatusInfoResult(DeviceStatusInfoMsg_s* pInfo, int nRet)
{
    emit sgnDeviceStatusInfoResult(pInfo, nRet);
    return 0;
}

int QPtzListener::OnDeviceOperationResult1(int nValue)
{
    emit sgnDiviceOperationResult(1, nValue);
    return 0;
}
int QPtzListener::OnDeviceOperationResult2(int nValue)
{
    emit sgnDiviceOperationResult(2, nValue);
    return 0;
}
int QPtzListener::OnDeviceOperationResult3(int nValue)
{
    emit sgnDiviceOperationResult(3, nValue);
    return 0;
}
int QPtzListener::OnDeviceOperationResult4(int nValue)
{
    emit sgnDiviceOperationResult(4, nValue);
    return 0;
}
int QPtzListener::OnDeviceOperationResult5(int nValue)
{
    emit sgnDiviceOperationResult(5, nValue);
    return 0;
}
int QPtzListener::OnDeviceOperationResult6(int nValue)
{
    emit sgnDiviceOperationResult(6, nValue);
    return 0;
}
int QPtzListener::OnDeviceOperationResult7(int nValue)
{
    emit sgnDiviceOperationResult(7, nValue);
    return 0;
}

int QPtzListener::OnQueryFocusStatueResult(const char* szCameraId, float fZoom, float fFocus, int nBusy)
{
    emit sgnQueryFocusStatueResult(Text(szCameraId), fZoom, fFocus, nBusy);
    return 0;
}

int QPtzListener::OnQueryPrePointEx(IPtzComponent* pPtz, const char* szCameraId)
{
    emit sgnQueryPrePointEx(pPtz, Text(szCameraId));
    return 0;
}

int QPtzListener::OnFishEyeSetInfoResult(bool bOk, const char* szText)
{
    emit sgnOnFishEyeSetInfoResult(bOk, Text(szText));
    return 0;
}

int QPtzListener::OnFishEyeControlResult(bool bOk, const char* szText)
{
    emit sgnOnFishEyeControlResult(bOk, Text(szText));
    return 0;
}

}  // namespace GXM
