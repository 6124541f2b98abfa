#pragma once

#include <QString>

#include <memory>

class QObject;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class CAlarmAnalyseInstance;
class CIvsDrawInstance;
class CPlaybackInstance;
class CQueryComponent;
class CRenderInstance;
class CTreeMsgTransfer;
class CLoginOperation;
class COprLogHandleInstance;
class CPtzInstance;
class CTVMatrixTaskInstance;
class CTaskInstance;
class IAlarmAnalyse;
class IDeviceInfoComponent;
class IDownUploadPicComponent;
class IDownloadComponent;
class IIvsDrawComponent;
class IOprLogHandleComponent;
class IPicAccessComponent;
class IPlaybackComponent;
class IPtzComponent;
class IRecordAccessComponent;
class IRenderComponent;
class ITVMatrixTaskComponent;
class ITalkStreamComponent;
class ITaskComponent;
class QSnapPic;

namespace AppComponentsResult {
// No entity, log-in or record component, or the log-in has no device information.
constexpr int kMissing = -7001;
}  // namespace AppComponentsResult

// The components the shell makes once on its SDK entity and log-in and shares
// with every module: the one tree message worker every device tree listens
// to; PTZ, local records, TV-wall tasks, alarm analysis, IVS drawing, the
// operation log, tours and talk; and the render, pictures, record query,
// playback, download and snapshot service the playback pages play through.
class QKVAClientAppComponents {
public:
    QKVAClientAppComponents();
    ~QKVAClientAppComponents();
    QKVAClientAppComponents(const QKVAClientAppComponents&) = delete;
    QKVAClientAppComponents& operator=(const QKVAClientAppComponents&) = delete;

    // Makes and wires the components one after another; false at the first
    // that cannot be had. A second call keeps what exists. The tree worker comes
    // first so that it hears the organisation the log-in loads, and the media
    // components last. Not made here: the log-in's own device information and
    // tree data; the real-stream and render pair each live-video page plays
    // through, which is the page's own; the door component, which its module's
    // holder makes with the module.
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
    CTreeMsgTransfer* TreeWorker() const { return m_pTreeWorker.get(); }
    IRenderComponent* Render() const { return m_pRender; }
    IPicAccessComponent* PicAccess() const { return m_pPicAccess; }
    IDownUploadPicComponent* DownUploadPic() const { return m_pDownUploadPic; }
    CQueryComponent* Query() const { return m_pQuery.get(); }
    IPlaybackComponent* Playback() const { return m_pPlayback; }
    IDownloadComponent* Download() const { return m_pDownload; }
    // Takes its pictures through PicAccess, from the render's ports.
    QSnapPic* Snapshot() const { return m_pSnap.get(); }

private:
    bool CreateMedia(RWSdk::IRWSDKEntity* pEntity);
    void StopMedia();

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
    std::unique_ptr<CTreeMsgTransfer> m_pTreeWorker;
    std::unique_ptr<CRenderInstance> m_renderHolder;
    IRenderComponent* m_pRender = nullptr;
    bool m_bRendering = false;
    IPicAccessComponent* m_pPicAccess = nullptr;
    QString m_strPictureDb;
    bool m_bPictureDb = false;
    IDownUploadPicComponent* m_pDownUploadPic = nullptr;
    std::unique_ptr<CQueryComponent> m_pQuery;
    std::unique_ptr<CPlaybackInstance> m_playbackHolder;
    IPlaybackComponent* m_pPlayback = nullptr;
    IDownloadComponent* m_pDownload = nullptr;
    std::unique_ptr<QSnapPic> m_pSnap;
    bool m_bStopped = false;
};

}  // namespace GXM
