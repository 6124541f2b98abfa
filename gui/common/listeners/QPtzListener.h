/*
 * Declares a QObject that is also an IPtzListener: the PTZ side sees a plain callback interface,
 * while GUI code connects to the signals. The calls bring text as char pointers and the signals
 * carry it as QString, which owns its characters and so can wait in an event queue. Component and
 * message pointers keep their pointer type in the signals. Nearly every call has a signal of
 * matching name and arguments; the seven numbered device-operation calls face a single signal with
 * one more argument.
 */
#pragma once

#include "gui/common/listeners/ListenerInterfaces.h"

#include <QObject>
#include <QString>

namespace GXM {

// Turns the PTZ component's calls into signals.
class QPtzListener : public QObject, public IPtzListener {
    Q_OBJECT
    Q_INTERFACES(GXM::IPtzListener)
public:
    // A parent given here deletes the listener along with its other children, so the PTZ side must
    // have let go of the interface pointer by then.
    explicit QPtzListener(QObject* pParent = nullptr) : QObject(pParent) {}

    int OnRightGrabed(const char* szCameraId, const char* szCameraName, const char* szUserName,
                      const char* szLevel) override;
    int OnQueryPrePoint(IPtzComponent* pPtz) override;
    int OnQueryCruise(IPtzComponent* pPtz) override;
    int OnPtzAutoUnlock(const char* szCameraId) override;
    int OnPtzLockResult(int nType, const char* szCameraId, const char* szUserName, int nResult) override;
    int OnPtzLockByUser(int nResult, const char* szUserName) override;
    int OnPrepointOperResult(const char* szCameraId, const char* szPreName, int nId, int nOper, int nResult,
                             const char* szUserName) override;
    int OnCruiseOperResult(const char* szCameraId, int nLength, int nResult) override;
    int OnQuerySitInfoResult(const char* szCameraId, int nX, int nY, int nZoom, int nSeq,
                             int nResult) override;
    int OnDeviceInfoResult(DeviceInfoMsg_s* pInfo, int nRet) override;
    int OnDeviceStatusInfoResult(DeviceStatusInfoMsg_s* pInfo, int nRet) override;
    int OnDeviceOperationResult1(int nValue) override;
    int OnDeviceOperationResult2(int nValue) override;
    int OnDeviceOperationResult3(int nValue) override;
    int OnDeviceOperationResult4(int nValue) override;
    int OnDeviceOperationResult5(int nValue) override;
    int OnDeviceOperationResult6(int nValue) override;
    int OnDeviceOperationResult7(int nValue) override;
    int OnQueryFocusStatueResult(const char* szCameraId, float fZoom, float fFocus, int nBusy) override;
    int OnQueryPrePointEx(IPtzComponent* pPtz, const char* szCameraId) override;
    int OnFishEyeSetInfoResult(bool bOk, const char* szText) override;
    int OnFishEyeControlResult(bool bOk, const char* szText) override;

signals:
    void sgnRightGrabed(QString szCameraId, QString szCameraName, QString szUserName, QString level);
    // Only the address travels. A slot reached through a queued connection runs later, so the
    // component must still exist at that time.
    void sgnQueryPrePoint(GXM::IPtzComponent* pIPtz);
    void sgnQueryCruise(GXM::IPtzComponent* pIPtz);
    void sgnPtzAutoUnlock(QString szCameraId);
    void sgnPtzLockResult(int nType, QString szCameraId, QString szUserName, int nResult);
    void sgnPtzLockByUser(int nResult, QString szUserName);
    void sgnPrepointOperResult(QString szCameraId, QString szPreName, int nId, int nOper, int nResult,
                               QString szUserName);
    void sgnCruiseOperResult(QString szCameraId, int nLength, int nResult);
    // The message is passed by address and not copied into the signal; a slot that runs later than
    // the call depends on the sender keeping the message alive.
    void sgnDeviceInfoResult(GXM::DeviceInfoMsg_s* pDeviceInfoMsg, int retVal);
    void sgnDeviceStatusInfoResult(GXM::DeviceStatusInfoMsg_s* pDeviceStatusInfoMsg, int retVal);
    void sgnQuerySitInfoResult(QString szCamerId, int nX, int nY, int nZoom, int nSeq, int nResult);
    // The calls numbered 1 to 7 bring only a value, so nStyle is what a receiver has to tell the
    // operations apart.
    void sgnDiviceOperationResult(int nStyle, int nValue);
    // The lens positions (0 to 1) and whether it still moves.
    void sgnQueryFocusStatueResult(QString szCameraId, float fZoom, float fFocus, int nBusy);
    void sgnQueryPrePointEx(GXM::IPtzComponent* pIPtz, QString szCameraId);
    void sgnOnFishEyeSetInfoResult(bool bOk, QString strText);
    void sgnOnFishEyeControlResult(bool bOk, QString strText);
};

}  // namespace GXM
