/*
 * Builds a chain of shared client components on one SDK entity and log-in, hands them to each
 * other, and later stops and frees them. Create makes the general components and passes on to
 * CreateMedia for the media ones; OnLoggedIn then supplies what exists only after a log-in, the
 * device information and the server's name. Stop quiets the components while the objects stay
 * alive, and Destroy releases them, so the two belong in that order, as the destructor runs them.
 * A null interface pointer means "not made": Create uses it to decide what to make, the teardown
 * to decide what to skip.
 */
#include "gui/app/QKVAClientAppComponents.h"

#include <QCoreApplication>

#include "client/components/CAlarmAnalyseInstance.h"
#include "client/components/COprLogHandle.h"
#include "client/components/CPtzInstance.h"
#include "client/components/CTVMatrixTaskInstance.h"
#include "client/components/CTaskInstance.h"
#include "client/components/IAlarmAnalyse.h"
#include "client/components/IPtzComponent.h"
#include "client/components/ITVMatrixTaskComponent.h"
#include "client/components/ITaskComponent.h"
#include "client/components/ivs/CIvsDraw.h"
#include "client/data/Login/CLoginOperation.h"
#include "client/media/CDownUploadPicInstance.h"
#include "client/media/CDownloadInstance.h"
#include "client/media/CPicAccessInstance.h"
#include "client/media/CPlaybackInstance.h"
#include "client/media/CQueryComponent.h"
#include "client/media/CRecordAccessInstance.h"
#include "client/media/CTalkStreamInstance.h"
#include "client/media/IDownUploadPicComponent.h"
#include "client/media/IDownloadComponent.h"
#include "client/media/IPicAccessComponent.h"
#include "client/media/IPlaybackComponent.h"
#include "client/media/IRecordAccessComponent.h"
#include "client/media/ITalkStreamComponent.h"
#include "client/media/Render.h"
#include "gui/common/QTalkAudioSettings.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/videogrid/QSnapPic.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

const int kTaskWndCount = 64;

// Logs the step and returns false, so that a failing step can log and leave in one statement.
// OnLoggedIn uses it for the log line alone and returns its own code.
bool Failed(const char* pszStep)
{
    WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "component chain: %s could not be had", pszStep);
    return false;
}

}  // namespace

// Defined here and not in the header, which only forward-declares the held types: std::unique_ptr
// needs the complete type wherever its member may be destroyed.
QKVAClientAppComponents::QKVAClientAppComponents() = default;

// After an explicit Stop and Destroy this does nothing more: the flag ends Stop at once, and
// Destroy finds null pointers and empty holders.
QKVAClientAppComponents::~QKVAClientAppComponents()
{
    Stop();
    Destroy();
}

// Made in the order of their needs, not in one fixed list: the log-in (with its own device
// information and tree data) comes first, made by the shell with the entity; then the tree
// worker, the shared business components, and the media ones last. The live stream and render
// are each module's own (a page plays through its own pair), and the door and ANPR components
// come with their modules. Any component that cannot be had fails the whole start, and
// everything made is released, so which of the others were made before it shows nowhere.
bool QKVAClientAppComponents::Create(RWSdk::IRWSDKEntity* pEntity, CLoginOperation* pLogin)
{
    if (pEntity == nullptr || pLogin == nullptr)
        return false;
    // Arms Stop again. Without this, a chain rebuilt after Stop and Destroy would reach the next
    // Destroy without having been stopped. It is set before the first component is made, so a
    // chain that fails halfway can be stopped too.
    m_bStopped = false;

    // Listening before the log-in, the worker hears the organisation it loads.
    if (!m_pTreeWorker) {
        // The worker stays local until it has accepted the entity; on failure it is destroyed on
        // return and the member stays empty, so a later Create tries again.
        auto pWorker = std::make_unique<CTreeMsgTransfer>();
        if (pWorker->SetRWSDKEntity(pEntity) != 0)
            return Failed("tree message worker");
        m_pTreeWorker = std::move(pWorker);
    }

    if (m_pPtz == nullptr) {
        // The pattern for components with a holder: the holder is the member that owns, the raw
        // pointer is what the getters give out. If no component comes, the holder is dropped as
        // well, so the two are set or empty together.
        m_ptzHolder = std::make_unique<CPtzInstance>();
        m_pPtz = m_ptzHolder->CreatePtzInstance();
        if (m_pPtz == nullptr) {
            m_ptzHolder.reset();
            return Failed("PTZ");
        }
        m_pPtz->Init(pEntity);
        pLogin->SetIPtzComponent(m_pPtz);
    }
    if (m_pRecord == nullptr) {
        // This one has no holder: the class's static functions make and destroy it, so Destroy has
        // to call the matching function itself.
        m_pRecord = CRecordAccessInstance::CreateRecordAccessInstance();
        if (m_pRecord == nullptr)
            return Failed("record access");
    }
    if (m_pTVMatrix == nullptr) {
        m_tvMatrixHolder = std::make_unique<CTVMatrixTaskInstance>();
        // Only made here. Its Init needs the device information and therefore waits for
        // OnLoggedIn.
        m_pTVMatrix = m_tvMatrixHolder->CreateTVMatrixTaskInstance();
        if (m_pTVMatrix == nullptr) {
            m_tvMatrixHolder.reset();
            return Failed("TV-wall task");
        }
    }
    if (m_pAlarm == nullptr) {
        m_alarmHolder = std::make_unique<CAlarmAnalyseInstance>();
        m_pAlarm = m_alarmHolder->CreateAlarmAnalyseInstance();
        if (m_pAlarm == nullptr) {
            m_alarmHolder.reset();
            return Failed("alarm analysis");
        }
        m_pAlarm->SetAnalyseEnable(1);
        pLogin->SetAlarmAnalyse(m_pAlarm);
    }
    if (m_pIvsDraw == nullptr) {
        m_ivsDrawHolder = std::make_unique<CIvsDrawInstance>();
        m_pIvsDraw = m_ivsDrawHolder->CreateIvsDrawInstance();
        if (m_pIvsDraw == nullptr) {
            m_ivsDrawHolder.reset();
            return Failed("IVS drawing");
        }
        // The cut counts UTF-16 units before the conversion, so the byte length can be larger: 255
        // characters of three bytes each give 765 bytes. The named arrays keep the text alive
        // during the call below. The labels are translated once, when the component is made.
        const QByteArray in = QCoreApplication::translate("QKVAClientApp", "people in").left(255).toUtf8();
        const QByteArray out = QCoreApplication::translate("QKVAClientApp", "people out").left(255).toUtf8();
        m_pIvsDraw->SetPeopleCountLabels(in.constData(), out.constData());
    }
    if (m_pOprLog == nullptr) {
        m_oprLogHolder = std::make_unique<COprLogHandleInstance>();
        m_pOprLog = m_oprLogHolder->CreateOprLogHandleInstance();
        if (m_pOprLog == nullptr) {
            m_oprLogHolder.reset();
            return Failed("operation log");
        }
        m_pOprLog->Init(pEntity);
    }
    if (m_pTask == nullptr) {
        m_taskHolder = std::make_unique<CTaskInstance>();
        m_pTask = m_taskHolder->CreateTaskInstance();
        if (m_pTask == nullptr) {
            m_taskHolder.reset();
            return Failed("tour tasks");
        }
        m_pTask->SetWndCount(kTaskWndCount);
    }
    if (m_pTalk == nullptr) {
        m_pTalk = CTalkStreamInstance::CreateTalkStreamInstance();
        if (m_pTalk == nullptr)
            return Failed("talk stream");
        m_pTalk->Init(pEntity);
        // The parameters last chosen, for a talk started before the talk page opens.
        QTalkAudioSettings::Load(m_pTalk);
    }
    return CreateMedia(pEntity);
}

// The order follows what is handed on: the query takes the picture up- and download component, the
// download takes the playback, and the snapshot service takes the picture access, so each of these
// is made after its source.
bool QKVAClientAppComponents::CreateMedia(RWSdk::IRWSDKEntity* pEntity)
{
    if (m_pRender == nullptr) {
        m_renderHolder = std::make_unique<CRenderInstance>();
        m_pRender = m_renderHolder->CreateRenderInstance();
        if (m_pRender == nullptr) {
            m_renderHolder.reset();
            return Failed("render");
        }
        // Notes that an UnInit is due; StopMedia clears it, so the render gets one UnInit for each
        // time it is made.
        m_bRendering = true;
    }
    if (m_pPicAccess == nullptr) {
        m_pPicAccess = CreatePicAccessComponent();
        if (m_pPicAccess == nullptr)
            return Failed("picture access");
    }
    if (m_pDownUploadPic == nullptr) {
        m_pDownUploadPic = CDownUploadPicInstance::GetDownUploadPicComponent();
        if (m_pDownUploadPic == nullptr)
            return Failed("picture up- and download");
        m_pDownUploadPic->Init(pEntity);
    }
    if (!m_pQuery) {
        m_pQuery = std::make_unique<CQueryComponent>();
        m_pQuery->SetWSdkPlayBack(pEntity);
        m_pQuery->SetDownUploadPicComponent(m_pDownUploadPic);
    }
    if (m_pPlayback == nullptr) {
        m_playbackHolder = std::make_unique<CPlaybackInstance>();
        m_pPlayback = m_playbackHolder->CreatePlaybackInstance();
        // The null test comes first, so Init runs only on a real component. A playback whose Init
        // fails is dropped with its holder; a non-null pointer thus means an initialised playback,
        // which the download below relies on.
        if (m_pPlayback == nullptr || m_pPlayback->Init(pEntity, nullptr, 0) != 0) {
            m_pPlayback = nullptr;
            m_playbackHolder.reset();
            return Failed("playback");
        }
    }
    if (m_pDownload == nullptr) {
        m_pDownload = CDownloadInstance::GetDownloadComponent();
        if (m_pDownload == nullptr || m_pDownload->Init(m_pPlayback) != 0) {
            m_pDownload = nullptr;
            return Failed("download");
        }
    }
    if (!m_pSnap) {
        m_pSnap = std::make_unique<QSnapPic>();
        m_pSnap->SetPicAccessComponent(m_pPicAccess);
    }
    return true;
}

// Call it after Create has returned true. It may run again for later log-ins: the device
// information is passed on only when its pointer changes, while the record database is opened each
// time. The result is kMissing or the code from OpenDB, where 0 is success.
int QKVAClientAppComponents::OnLoggedIn(RWSdk::IRWSDKEntity* pEntity, CLoginOperation* pLogin,
                                        const QString& strServer)
{
    if (pEntity == nullptr || pLogin == nullptr || m_pRecord == nullptr)
        return AppComponentsResult::kMissing;
    // The log-in makes its device information when it first runs.
    IDeviceInfoComponent* pInfo = pLogin->OwnDeviceInfo();
    if (pInfo == nullptr) {
        Failed("device information");
        return AppComponentsResult::kMissing;
    }
    if (pInfo != m_pInfo) {
        m_pInfo = pInfo;
        m_pPtz->SetDeviceInfoComponent(pInfo);
        m_pRecord->SetDevInfoComponent(pInfo);
        m_pTVMatrix->Init(pLogin, pEntity, pInfo);
    }
    // Kept in a variable because both databases read its bytes. An empty server name is passed on
    // as a null pointer, not as an empty string.
    const QByteArray name = strServer.toUtf8();
    // Snapshots are listed in the local resources, whose database is named after the server.
    if (m_pPicAccess != nullptr && m_pRender != nullptr && (!m_bPictureDb || m_strPictureDb != strServer)) {
        // The flag tells "never set up" from "set up with an empty name", which the string alone
        // could not. For log-ins to A, A and B, InitPicAccess runs at the first and third. Both
        // members are set before the call, so a failure is logged but not tried again for the same
        // name, and it leaves the returned result unchanged.
        m_bPictureDb = true;
        m_strPictureDb = strServer;
        if (m_pPicAccess->InitPicAccess(m_pRender, name.isEmpty() ? nullptr : name.constData()) != 0)
            WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "the snapshots' database did not open");
    }
    const int nResult = m_pRecord->OpenDB(name.isEmpty() ? nullptr : name.constData());
    if (nResult != 0)
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "the local record database did not open (%d)",
                nResult);
    return nResult;
}

void QKVAClientAppComponents::Stop()
{
    if (m_bStopped)
        return;
    // Set before the calls below, so a second Stop, such as the destructor's, returns at once. The
    // pointers are kept, since Destroy still needs them to know what to free.
    m_bStopped = true;
    if (m_pPtz != nullptr)
        m_pPtz->UnInit();
    if (m_pTask != nullptr)
        m_pTask->UnInit();
    if (m_pTalk != nullptr)
        m_pTalk->DetachComponent();
    if (m_pRecord != nullptr)
        m_pRecord->DetachComponent();
    if (m_pTVMatrix != nullptr)
        m_pTVMatrix->UnInit();
    if (m_pAlarm != nullptr)
        m_pAlarm->Stop();
    if (m_pOprLog != nullptr)
        m_pOprLog->DetachComponent();
    StopMedia();
    if (m_pTreeWorker)
        m_pTreeWorker->UnInit();
}

void QKVAClientAppComponents::StopMedia()
{
    // Snapshots and downloads read the playback's streams and the render's ports: they go first.
    if (m_pSnap)
        m_pSnap->Release();
    if (m_pPicAccess != nullptr)
        ReleasePicAccessComponent();
    if (m_pDownload != nullptr)
        m_pDownload->DetachComponent();
    if (m_pQuery) {
        // Pending requests are cancelled while the query is still attached.
        m_pQuery->CanncelQueryRequest();
        m_pQuery->DetachComponent();
    }
    if (m_pPlayback != nullptr)
        m_pPlayback->DetachComponent();
    if (m_pDownUploadPic != nullptr)
        m_pDownUploadPic->DetachComponent();
    if (m_bRendering) {
        m_pRender->UnInit();
        m_bRendering = false;
    }
}

// Expects Stop to have run, as it stops nothing itself. Users go before what they were given: the
// snapshot service before the picture access, the download before the playback, the query before
// the picture up- and download. Pointers are cleared along with their objects, so the getters
// return null and a later Create builds anew.
void QKVAClientAppComponents::Destroy()
{
    m_pSnap.reset();
    if (m_pPicAccess != nullptr)
        DestroyPicAccessComponent();
    m_pPicAccess = nullptr;
    // Forgetting the name makes the next log-in set up the new picture component, even for the
    // same server.
    m_strPictureDb = QString();
    m_bPictureDb = false;
    if (m_pDownload != nullptr)
        CDownloadInstance::DestroyDownloadComponent();
    m_pDownload = nullptr;
    m_pQuery.reset();
    m_playbackHolder.reset();
    m_pPlayback = nullptr;
    if (m_pDownUploadPic != nullptr)
        CDownUploadPicInstance::DestroyDownUploadPicComponent();
    m_pDownUploadPic = nullptr;
    m_renderHolder.reset();
    m_pRender = nullptr;
    m_pTreeWorker.reset();
    // Not freed, because it belongs to the log-in. Clearing it makes the next OnLoggedIn hand the
    // device information to the newly made components, even if the pointer is the same as before.
    m_pInfo = nullptr;
    m_ptzHolder.reset();
    m_pPtz = nullptr;
    m_taskHolder.reset();
    m_pTask = nullptr;
    if (m_pTalk != nullptr)
        CTalkStreamInstance::DestroyTalkStreamInstance();
    m_pTalk = nullptr;
    if (m_pRecord != nullptr)
        CRecordAccessInstance::DestroyRecordAccessInstance();
    m_pRecord = nullptr;
    m_tvMatrixHolder.reset();
    m_pTVMatrix = nullptr;
    m_alarmHolder.reset();
    m_pAlarm = nullptr;
    m_ivsDrawHolder.reset();
    m_pIvsDraw = nullptr;
    m_oprLogHolder.reset();
    m_pOprLog = nullptr;
}

}  // namespace GXM
