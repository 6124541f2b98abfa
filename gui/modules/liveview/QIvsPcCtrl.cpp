#include "gui/modules/liveview/QIvsPcCtrl.h"

#include "gui/common/IPcStatPage.h"
#include "gui/common/QCommon.h"
#include "gui/modules/liveview/QIvsPcStatPlaceholder.h"
#include "gui/modules/liveview/QRealMonitorIVSPC.h"

#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace GXM {

QIvsPcCtrl::QIvsPcCtrl(QWidget* pParent) : QWidget(pParent)
{
    auto* pRoot = new QVBoxLayout(this);
    pRoot->setContentsMargins(0, 0, 0, 0);
    pRoot->setSpacing(0);
    m_pTop = new QWidget(this);
    m_pTop->setObjectName("wgtTop");
    m_pTop->setFixedHeight(22);
    auto* pTopLayout = new QVBoxLayout(m_pTop);
    pTopLayout->setContentsMargins(0, 0, 0, 0);
    // The tab widget is only a tab bar: its pages stay empty.
    m_pTabs = new QTabWidget(m_pTop);
    m_pTabs->setObjectName("tbRealStat");
    auto* pTabReal = new QWidget;
    pTabReal->setObjectName("tbPgReal");
    auto* pTabStat = new QWidget;
    pTabStat->setObjectName("tbPgStat");
    m_pTabs->addTab(pTabReal, tr("RealMonitor"));
    m_pTabs->addTab(pTabStat, tr("PcStat"));
    pTopLayout->addWidget(m_pTabs);
    m_pStack = new QStackedWidget(this);
    m_pStack->setObjectName("stkRealStat");
    auto* pPageReal = new QWidget;
    pPageReal->setObjectName("stkPgRealMonitorIvsPc");
    auto* pRealLayout = new QVBoxLayout(pPageReal);
    pRealLayout->setContentsMargins(0, 0, 0, 0);
    m_pReal = new QRealMonitorIVSPC(pPageReal);
    pRealLayout->addWidget(m_pReal);
    auto* pPageStat = new QWidget;
    pPageStat->setObjectName("stkPgIvsPcStat");
    auto* pStatLayout = new QVBoxLayout(pPageStat);
    pStatLayout->setContentsMargins(0, 0, 0, 0);
    const IPcStatPage::Creator create = IPcStatPage::GetCreator();
    m_pStat = create ? create(pPageStat) : nullptr;
    if (!m_pStat)
        m_pStat = new QIvsPcStatPlaceholder(pPageStat);
    m_pStat->Widget()->setObjectName("wgtIvsPcStat");
    pStatLayout->addWidget(m_pStat->Widget());
    m_pStack->addWidget(pPageReal);
    m_pStack->addWidget(pPageStat);
    pRoot->addWidget(m_pTop);
    pRoot->addWidget(m_pStack, 1);
    m_pTabs->setCurrentIndex(0);
    m_pStack->setCurrentIndex(0);
    connect(m_pTabs, &QTabWidget::currentChanged, m_pStack, &QStackedWidget::setCurrentIndex);
    setObjectName("QIvsPcCtrl");
    LoadModuleStyleSheet(this, "QRealMonitorCtrl", objectName());
}

int QIvsPcCtrl::Init(void* pTreeWorker, int nRClickMode, QObject* pRClickAction, int nValue)
{
    connect(m_pReal, &QRealMonitorCtrl::sgnOpenUserNotifyDlg, this, &QIvsPcCtrl::sgnOpenUserNotifyDlg,
            Qt::UniqueConnection);
    return m_pReal->Init(pTreeWorker, nRClickMode, pRClickAction, nValue);
}

int QIvsPcCtrl::SetupVariant()
{
    return m_pReal->SetupVariant();
}

int QIvsPcCtrl::InitStatistics(IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity,
                               void* pTreeWorker)
{
    m_pStat->Init(pDeviceInfo, pEntity, pTreeWorker);
    return m_pReal->InitDone();
}

int QIvsPcCtrl::LoadTrees()
{
    m_pStat->LoadTree();
    return m_pReal->LoadTrees();
}

void QIvsPcCtrl::StopTaskOrCloseVideo()
{
    m_pReal->StopTaskOrCloseVideo();
}

int QIvsPcCtrl::DeleteDevice(const char* pszNames)
{
    return m_pReal->DeleteDevice(pszNames);
}

bool QIvsPcCtrl::IsFavModified() const
{
    return m_pReal->IsFavModified();
}

int QIvsPcCtrl::SaveFavorites()
{
    return m_pReal->SaveFavorites();
}

int QIvsPcCtrl::SetRWSDKEntity(RWSdk::IRWSDKEntity* pEntity)
{
    return m_pReal->SetRWSDKEntity(pEntity);
}

int QIvsPcCtrl::SetIvsDrawComponent(IIvsDrawComponent* pIvsDraw)
{
    return m_pReal->SetIvsDrawComponent(pIvsDraw);
}

int QIvsPcCtrl::SetRealStreamComponent(IRealStreamComponent* pStream, IRenderComponent* pRender,
                                       IOprLogHandleComponent* pOprLog)
{
    return m_pReal->SetRealStreamComponent(pStream, pRender, pOprLog);
}

int QIvsPcCtrl::SetTalkComponent(ITalkStreamComponent* pTalk)
{
    return m_pReal->SetTalkComponent(pTalk);
}

int QIvsPcCtrl::SetTaskComponent(ITaskComponent* pTask)
{
    return m_pReal->SetTaskComponent(pTask);
}

int QIvsPcCtrl::SetRecordComponent(IRecordAccessComponent* pRecord)
{
    return m_pReal->SetRecordComponent(pRecord);
}

int QIvsPcCtrl::SetTreeDataManager(CTreeDataManager* pManager)
{
    return m_pReal->SetTreeDataManager(pManager);
}

int QIvsPcCtrl::SetIDeviceInfoComponent(IDeviceInfoComponent* pDeviceInfo)
{
    return m_pReal->SetIDeviceInfoComponent(pDeviceInfo);
}

int QIvsPcCtrl::SetAlarmComponent(IAlarmAnalyse* pAlarm)
{
    return m_pReal->SetAlarmComponent(pAlarm);
}

int QIvsPcCtrl::UpdateBarTask()
{
    return m_pReal->UpdateBarTask();
}

int QIvsPcCtrl::SetPtzComponent(IPtzComponent* pPtz, IOprLogHandleComponent* pOprLog)
{
    return m_pReal->SetPtzComponent(pPtz, pOprLog);
}

int QIvsPcCtrl::SetSnapPicture(QSnapPic* pSnap)
{
    return m_pReal->SetSnapPicture(pSnap);
}

int QIvsPcCtrl::SetInstantPlayback(bool bOn)
{
    return m_pReal->SetInstantPlayback(bOn);
}

int QIvsPcCtrl::SetPlaybackTime(int nSeconds)
{
    return m_pReal->SetPlaybackTime(nSeconds);
}

int QIvsPcCtrl::SetDblClickMainStream(bool bOn)
{
    return m_pReal != nullptr ? m_pReal->SetDblClickMainStream(bOn) : -1;
}

int QIvsPcCtrl::SetSplitNum(int nSplit)
{
    return m_pReal->SetSplitNum(nSplit);
}

int QIvsPcCtrl::SetAutoAdapt(bool bAuto)
{
    return m_pReal->SetAutoAdapt(bAuto);
}

int QIvsPcCtrl::SetStreamType(int nType)
{
    return m_pReal->SetStreamType(nType);
}

int QIvsPcCtrl::SetPlayMode(int nMode)
{
    return m_pReal->SetPlayMode(nMode);
}

int QIvsPcCtrl::SetConnectType(int nType)
{
    return m_pReal->SetConnectType(nType);
}

int QIvsPcCtrl::SetDelayTime(int nDelay)
{
    return m_pReal->SetDelayTime(nDelay);
}

int QIvsPcCtrl::SetPtzBtnShow(bool bShow)
{
    return m_pReal->SetPtzBtnShow(bShow);
}

int QIvsPcCtrl::SetShowFPS(bool bShow)
{
    return m_pReal->SetShowFPS(bShow);
}

int QIvsPcCtrl::SetShowErrorInfo(bool bShow)
{
    return m_pReal->SetShowErrorInfo(bShow);
}

int QIvsPcCtrl::SetRecordMaxTime(int nSeconds)
{
    return m_pReal->SetRecordMaxTime(nSeconds);
}

int QIvsPcCtrl::SetRecordPath(const QString& strFolder)
{
    return m_pReal->SetRecordPath(strFolder);
}

int QIvsPcCtrl::SetMultiCast(bool bMultiCast)
{
    return m_pReal->SetMultiCast(bMultiCast);
}

int QIvsPcCtrl::Release()
{
    m_pReal->Release();
    m_pStat->Release();
    return 0;
}

int QIvsPcCtrl::Disable()
{
    return m_pReal->Disable();
}

int QIvsPcCtrl::Enable()
{
    return m_pReal->Enable();
}

int QIvsPcCtrl::OnGrantChange()
{
    return m_pReal->OnGrantChange();
}

int QIvsPcCtrl::OnDeviceChange(const char* pszId, int nKind)
{
    return m_pReal->OnDeviceChange(pszId, nKind);
}

int QIvsPcCtrl::OnStatusChange(const char* pszId, int nNodeType, int nStatus)
{
    return m_pReal->OnStatusChange(pszId, nNodeType, nStatus);
}

}  // namespace GXM
