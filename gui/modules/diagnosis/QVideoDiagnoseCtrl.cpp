/*
 * Builds the diagnosis module's page of two tabs and ties them to one QVideoDiagnose, which does
 * the querying. Init hands the wrapper, the names and a tree worker to the tabs; without a worker
 * it queries the root department itself. Results come back as the wrapper's signals and are passed
 * to the tab that shows them. The shell's notifications about rights, devices and groups are
 * forwarded to the channel list and its windows. Release undoes Init, pages first and wrapper
 * last, and also runs on destruction.
 */
#include "gui/modules/diagnosis/QVideoDiagnoseCtrl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKGeneral.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "gui/common/QCommon.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/modules/diagnosis/QDiagnoseChnList.h"
#include "gui/modules/diagnosis/QDiagnoseHistoryInfo.h"
#include "gui/modules/diagnosis/QDiagnoseRetStat.h"
#include "gui/modules/diagnosis/QPlaybackWnd.h"
#include "gui/modules/diagnosis/QRealWnd.h"
#include "gui/modules/diagnosis/QVideoDiagnose.h"

namespace GXM {

// Builds the widgets only; queries are refused until Init binds the wrapper to the SDK.
QVideoDiagnoseCtrl::QVideoDiagnoseCtrl(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("QVideoDiagnoseCtrl"));
    setWindowTitle(tr("QVideoDiagnoseCtrl"));
    resize(685, 452);
    // A child of this widget, so it lives in the same thread and its results arrive there.
    m_pWrapper = new QVideoDiagnose(this);
    // The results travel queued under these names too.
    qRegisterMetaType<ABNORMALREPORT>("ABNORMALREPORT");
    qRegisterMetaType<LASTCOUNTRES>("LASTCOUNTRES");
    // The tabs stand on a background of their own, 10 pixels in.
    auto* pBackground = new QWidget(this);
    pBackground->setObjectName(QStringLiteral("pgBK"));
    auto* pBackgroundLayout = new QHBoxLayout(pBackground);
    pBackgroundLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    pBackgroundLayout->setSpacing(0);
    pBackgroundLayout->setContentsMargins(10, 10, 10, 10);
    m_pTabs = new QTabWidget(pBackground);
    m_pTabs->setObjectName(QStringLiteral("tabWidget"));
    pBackgroundLayout->addWidget(m_pTabs);
    m_pChnList = new QDiagnoseChnList(m_pTabs);
    m_pRetStat = new QDiagnoseRetStat(m_pTabs);
    // The module opens on the results.
    m_pTabs->addTab(m_pRetStat, tr("DiagnoseResult"));
    m_pTabs->addTab(m_pChnList, tr("ChannelList"));
    m_pTabs->setCurrentIndex(0);
    LoadModuleStyleSheet(this, QStringLiteral("QVideoDiagnoseCtrl"), objectName());
    // Says when a node's results cannot be asked for: the pages would otherwise stay empty, which the
    // operator would read as nothing found.
    m_pNotice = new QLabel(this);
    m_pNotice->setTextFormat(Qt::PlainText);
    m_pNotice->setWordWrap(true);
    m_pNotice->hide();
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pNotice);
    // The stretch gives the tabs the spare height, while the notice takes only what its text needs
    // and nothing when hidden.
    pLayout->addWidget(pBackground, 1);
    // The wrapper's results reach their pages through the module.
    connect(m_pWrapper, &QVideoDiagnose::sgnQueryDiagnoseChnDate, this,
            &QVideoDiagnoseCtrl::OnQueryDiagnoseChnDate);
    // Only the latest verdicts and the report are routed here; this class does not connect the
    // history signal, sgnGetDiagnoseChnDate.
    connect(m_pWrapper, &QVideoDiagnose::sgnGetDiagnoseDate, this, &QVideoDiagnoseCtrl::OnGetDiagnoseDate);
}

// Released here while the pages and the wrapper still exist: as child objects they are deleted
// later, by the base class destructor.
QVideoDiagnoseCtrl::~QVideoDiagnoseCtrl()
{
    Release();
}

// The third argument selects the private overload, with bChannelList at its default of true; the
// null worker makes it create its own.
int QVideoDiagnoseCtrl::Init(IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity)
{
    return Init(pDeviceInfo, pEntity, nullptr);
}

// pStream is not tested here, and the inner Init tests pDeviceInfo and pEntity. That call passes
// false, so the channel list gets everything in the single Init below.
int QVideoDiagnoseCtrl::Init(IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity,
                             IPlaybackComponent* pPlayback, CQueryImp* pQuery, IRenderComponent* pRender,
                             IRealStreamComponent* pStream, IOprLogHandleComponent* pOprLog,
                             CTreeMsgTransfer* pTreeWorker)
{
    if (!pPlayback || !pQuery || !pRender || !pOprLog || !pTreeWorker)
        return -1;
    // Must come first, because it sets m_pTreeWorker, which the channel list is given below. On a
    // repeated Init that is the worker kept from the first call, not the one passed now.
    if (Init(pDeviceInfo, pEntity, pTreeWorker, false) != 0)
        return -1;
    // Without a stream component the channel list stays as it was: it takes all of them or none.
    m_pChnList->Init(pDeviceInfo, pEntity, m_pWrapper, pPlayback, pQuery, pRender, pStream, pOprLog,
                     m_pTreeWorker);
    return 0;
}

// The common part of both public forms. It can run again: the components are handed over anew, but
// a worker already in use is kept and the trees are not set up a second time.
int QVideoDiagnoseCtrl::Init(IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity,
                             CTreeMsgTransfer* pTreeWorker, bool bChannelList)
{
    if (!pDeviceInfo || !pEntity)
        return -1;
    // Without the diagnosis function the pages still open: their queries are refused and the notice says so.
    m_pWrapper->Init(pEntity);
    m_pDeviceInfo = pDeviceInfo;
    m_pWrapper->SetIDeviceInfoComponent(pDeviceInfo);
    if (bChannelList)
        m_pChnList->Init(pDeviceInfo, m_pWrapper);
    m_pRetStat->Init(pDeviceInfo, m_pWrapper);
    if (!m_pTreeWorker) {
        bool bAskGroup = false;
        if (pTreeWorker) {
            m_pTreeWorker = pTreeWorker;
        } else {
            auto pWorker = std::make_unique<CTreeMsgTransfer>();
            // A worker that does not accept the entity is dropped here, which leaves m_pTreeWorker
            // null and leads to the query without trees further down.
            if (pWorker->SetRWSDKEntity(pEntity) == 0) {
                // Departments without devices stay: diagnosis is asked for by department.
                pWorker->SetShowDepWithoutDev(true);
                // m_pOwnTreeWorker is set only for a worker made here, which is how Release knows
                // what to destroy; m_pTreeWorker points to the one in use, whoever owns it.
                m_pOwnTreeWorker = std::move(pWorker);
                m_pTreeWorker = m_pOwnTreeWorker.get();
                bAskGroup = true;
            }
        }
        if (m_pTreeWorker) {
            // Each page asks for the whole organisation's results once its tree is built.
            if (bChannelList)
                m_pChnList->InitTree(m_pTreeWorker, true);
            m_pRetStat->InitTree(m_pTreeWorker);
        }
        // The log-in sent the organisation before a worker of our own listened: it is asked again.
        auto* pGeneral =
            dynamic_cast<RWSdk::IRWSDKGeneral*>(pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
        // Asked only after the pages have been given the worker, so their trees are set up before
        // the answer comes. With the shell's worker nothing is asked.
        if (bAskGroup && pGeneral)
            pGeneral->GetGroup("001", 0, -1);
    }
    if (!m_pTreeWorker) {
        // Without trees the whole organisation is shown.
        DepInfo root;
        // The outcome of QueryNode does not change Init's result; a refusal shows in the notice.
        if (pDeviceInfo->GetRootDepInfo(root) == 0 && !root.m_strCoding.empty())
            QueryNode(QByteArray::fromStdString(root.m_strCoding));
    }
    return 0;
}

// Filtered copies come this way too, so bComplete is passed on for the page to tell them from the
// server's answer.
void QVideoDiagnoseCtrl::OnGetDiagnoseDate(const GXM::ABNORMALREPORT& report, bool bComplete)
{
    if (m_pRetStat)
        m_pRetStat->OnGetDiagnoseDate(report, bComplete);
}

void QVideoDiagnoseCtrl::OnQueryDiagnoseChnDate(const GXM::LASTCOUNTRES& result)
{
    if (m_pChnList)
        m_pChnList->OnQueryDiagnoseChnDate(result);
}

int QVideoDiagnoseCtrl::SetVideoOption(bool bMultiCast)
{
    return m_pChnList->LiveWindow()->SetVideoOption(bMultiCast);
}

// Returning 0 means both requests were accepted; the results follow through the signals. An empty
// orgCode is refused by both queries and so brings up the notice.
int QVideoDiagnoseCtrl::QueryNode(const QByteArray& orgCode)
{
    // A notice left by an earlier node must not stand over this one's results.
    m_pNotice->hide();
    // Both queries are sent before either result is tested, so a refusal of the first does not
    // keep the report from being fetched.
    const int a = m_pWrapper->QueryDiagnoseDateByChn(orgCode);
    const int b = m_pWrapper->QueryDiagnoseCount(orgCode);
    if (a != 0 || b != 0) {
        m_pNotice->setText(tr("The diagnosis results cannot be asked for now."));
        m_pNotice->show();
        return -1;
    }
    return 0;
}

// The pages let go first, since they use the worker and the wrapper. A second call, such as the
// destructor's after an explicit Release, finds no worker of our own and an unbound wrapper.
int QVideoDiagnoseCtrl::Release()
{
    m_pChnList->UnInit();
    m_pRetStat->UnInit();
    if (m_pOwnTreeWorker) {
        m_pOwnTreeWorker->UnInit();
        m_pOwnTreeWorker.reset();
    }
    // The shell's worker is only forgotten, not shut down. A null pointer also makes a later Init
    // set up the trees again.
    m_pTreeWorker = nullptr;
    m_pWrapper->UnInit();
    m_pDeviceInfo = nullptr;
    return 0;
}

int QVideoDiagnoseCtrl::SetVideoComponents(IRealStreamComponent* pStream, IRenderComponent* pRender)
{
    return m_pChnList->SetVideoComponents(pStream, pRender);
}

// Needs Init first, which supplies m_pDeviceInfo. There are two playback windows, the channel
// list's own and the history's; if the first refuses, the second is not set up.
int QVideoDiagnoseCtrl::SetPlaybackComponents(IPlaybackComponent* pPlayback, CQueryImp* pQuery,
                                              IRenderComponent* pRender, IOprLogHandleComponent* pOprLog)
{
    if (m_pChnList->PlaybackWindow()->Init(m_pDeviceInfo, pPlayback, pQuery, pRender, pOprLog) != 0)
        return -1;
    return m_pChnList->History()->InitPlayback(m_pDeviceInfo, pPlayback, pQuery, pRender, pOprLog);
}

// All three video windows are told, but only the live window's result is returned.
int QVideoDiagnoseCtrl::OnGrantChange()
{
    m_pChnList->History()->PlaybackWindow()->OnRightsChanged();
    m_pChnList->PlaybackWindow()->OnRightsChanged();
    return m_pChnList->LiveWindow()->OnRightsChanged();
}

// The names are dropped because the device or its channels may be called differently now; the live
// window then decides by id and kind what to close.
int QVideoDiagnoseCtrl::OnDeviceChange(const char* pszId, int nKind)
{
    m_pChnList->ForgetNames();
    m_pChnList->LiveWindow()->CloseChnVideo(pszId, nKind);
    return 0;
}

// The new status itself is not passed on, only which device or channel it concerns.
int QVideoDiagnoseCtrl::OnStatusChange(const char* pszId, int nKind, int)
{
    m_pChnList->LiveWindow()->OnDevStatusChange(pszId, nKind);
    return 0;
}

// Type and text are ignored: whichever group changed, all cached names are dropped.
int QVideoDiagnoseCtrl::OnGroupChange(int, const QString&)
{
    m_pChnList->ForgetNames();
    return 0;
}

int QVideoDiagnoseCtrl::Disable()
{
    // The channel list first, then the statistics.
    m_pChnList->Disable();
    m_pRetStat->Disable();
    return 0;
}

// Same order as Disable, the channel list before the statistics.
int QVideoDiagnoseCtrl::Enable()
{
    m_pChnList->Enable();
    m_pRetStat->Enable();
    return 0;
}

}  // namespace GXM
