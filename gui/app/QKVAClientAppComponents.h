#pragma once

#include <QString>

#include <memory>

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class CAlarmAnalyseInstance;
class CIvsDrawInstance;
class CLoginOperation;
class COprLogHandleInstance;
class CPtzInstance;
class CTVMatrixTaskInstance;
class CTaskInstance;
class IAlarmAnalyse;
class IDeviceInfoComponent;
class IIvsDrawComponent;
class IOprLogHandleComponent;
class IPtzComponent;
class IRecordAccessComponent;
class ITVMatrixTaskComponent;
class ITalkStreamComponent;
class ITaskComponent;

namespace AppComponentsResult {
// No entity, log-in or record component, or the log-in has no device information.
constexpr int kMissing = -7001;
}  // namespace AppComponentsResult

// The business components the shell makes once on its SDK entity and log-in
// and shares with every module: PTZ, local records, TV-wall tasks, alarm
// analysis, IVS drawing, the operation log, tours and talk.
class QKVAClientAppComponents {
public:
    QKVAClientAppComponents();
    ~QKVAClientAppComponents();
    QKVAClientAppComponents(const QKVAClientAppComponents&) = delete;
    QKVAClientAppComponents& operator=(const QKVAClientAppComponents&) = delete;

    // Makes and wires the components in the chain's order; false at the first
    // that cannot be had. A second call keeps what exists.
    bool Create(RWSdk::IRWSDKEntity* pEntity, CLoginOperation* pLogin);
    // After a log-in: the device information the log-in made reaches the
    // components that read it, and the local record database is named after the server.
    int OnLoggedIn(RWSdk::IRWSDKEntity* pEntity, CLoginOperation* pLogin, const QString& strServer);
    // Stops every component (callbacks and threads end); the objects stay until Destroy.
    void Stop();
    // Frees them; the entity and log-in the components used must still exist.
    void Destroy();

    IPtzComponent* Ptz() const { return m_pPtz; }
    IRecordAccessComponent* RecordAccess() const { return m_pRecord; }
    ITVMatrixTaskComponent* TVMatrixTask() const { return m_pTVMatrix; }
    IAlarmAnalyse* AlarmAnalyse() const { return m_pAlarm; }
    IIvsDrawComponent* IvsDraw() const { return m_pIvsDraw; }
    IOprLogHandleComponent* OprLog() const { return m_pOprLog; }
    ITaskComponent* Task() const { return m_pTask; }
    ITalkStreamComponent* Talk() const { return m_pTalk; }

private:
    std::unique_ptr<CPtzInstance> m_ptzHolder;
    std::unique_ptr<CTVMatrixTaskInstance> m_tvMatrixHolder;
    std::unique_ptr<CAlarmAnalyseInstance> m_alarmHolder;
    std::unique_ptr<CIvsDrawInstance> m_ivsDrawHolder;
    std::unique_ptr<COprLogHandleInstance> m_oprLogHolder;
    std::unique_ptr<CTaskInstance> m_taskHolder;
    IPtzComponent* m_pPtz = nullptr;
    IRecordAccessComponent* m_pRecord = nullptr;
    ITVMatrixTaskComponent* m_pTVMatrix = nullptr;
    IAlarmAnalyse* m_pAlarm = nullptr;
    IIvsDrawComponent* m_pIvsDraw = nullptr;
    IOprLogHandleComponent* m_pOprLog = nullptr;
    ITaskComponent* m_pTask = nullptr;
    ITalkStreamComponent* m_pTalk = nullptr;
    IDeviceInfoComponent* m_pInfo = nullptr;
    bool m_bStopped = false;
};

}  // namespace GXM
