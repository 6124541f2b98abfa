#pragma once

#include "gui/common/IModuleComponent.h"
#include "gui/common/IRealMonitorCtrl.h"
#include "gui/common/videogrid/ShareVideoMetaType.h"

#include <QWidget>

class QStackedWidget;
class QTabWidget;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class CTreeDataManager;
class IAlarmAnalyse;
class IDeviceInfoComponent;
class IIvsDrawComponent;
class IOprLogHandleComponent;
class IPtzComponent;
class IRealStreamComponent;
class IRecordAccessComponent;
class IRenderComponent;
class ITalkStreamComponent;
class ITaskComponent;
class QSnapPic;
class IPcStatPage;
class QRealMonitorIVSPC;

// The people-counting page: a "RealMonitor" tab with the people-counting
// live view and a "PcStat" tab with the statistics. Towards the shell it is a
// live-view page; nearly everything goes on to the embedded live view.
class QIvsPcCtrl : public QWidget, public IRealMonitorCtrl, public IModuleComponent {
    Q_OBJECT
public:
    explicit QIvsPcCtrl(QWidget* pParent = nullptr);

    QRealMonitorIVSPC* RealMonitor() const { return m_pReal; }
    IPcStatPage* Statistics() const { return m_pStat; }
    QTabWidget* Tabs() const { return m_pTabs; }
    QStackedWidget* Pages() const { return m_pStack; }

    // The live view's set-up with the same values; its share requests leave as this page's.
    int Init(void* pTreeWorker = nullptr, int nRClickMode = 1, QObject* pRClickAction = nullptr,
             int nValue = 0);
    int SetupVariant();
    // The statistics page's set-up, then the live view's last set-up call.
    int InitStatistics(IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity, void* pTreeWorker);
    int LoadTrees();
    void StopTaskOrCloseVideo();
    int DeleteDevice(const char* pszNames);
    // The favourites of the live-view tab: changed since the last save, and saving them.
    bool IsFavModified() const;
    int SaveFavorites();

    // The live view's components and settings, each with the live view's result.
    int SetRWSDKEntity(RWSdk::IRWSDKEntity* pEntity);
    int SetIvsDrawComponent(IIvsDrawComponent* pIvsDraw);
    int SetRealStreamComponent(IRealStreamComponent* pStream, IRenderComponent* pRender,
                               IOprLogHandleComponent* pOprLog = nullptr);
    int SetTalkComponent(ITalkStreamComponent* pTalk);
    int SetTaskComponent(ITaskComponent* pTask);
    int SetRecordComponent(IRecordAccessComponent* pRecord);
    int SetTreeDataManager(CTreeDataManager* pManager);
    int SetIDeviceInfoComponent(IDeviceInfoComponent* pDeviceInfo);
    int SetAlarmComponent(IAlarmAnalyse* pAlarm);
    int UpdateBarTask();
    int SetPtzComponent(IPtzComponent* pPtz, IOprLogHandleComponent* pOprLog = nullptr);
    int SetSnapPicture(QSnapPic* pSnap);
    Q_INVOKABLE int SetInstantPlayback(bool bOn);
    Q_INVOKABLE int SetPlaybackTime(int nSeconds);
    Q_INVOKABLE int SetDblClickMainStream(bool bOn);

    int SetSplitNum(int nSplit) override;
    int SetAutoAdapt(bool bAuto) override;
    int SetStreamType(int nType) override;
    int SetPlayMode(int nMode) override;
    int SetConnectType(int nType) override;
    int SetDelayTime(int nDelay) override;
    int SetPtzBtnShow(bool bShow) override;
    int SetShowFPS(bool bShow) override;
    int SetShowErrorInfo(bool bShow) override;
    int SetRecordMaxTime(int nSeconds) override;
    int SetRecordPath(const QString& strFolder) override;
    int SetMultiCast(bool bMultiCast) override;

    int Release() override;
    int Disable() override;
    int Enable() override;
    int OnGrantChange() override;
    int OnDeviceChange(const char* pszId, int nKind) override;
    int OnStatusChange(const char* pszId, int nNodeType, int nStatus) override;
    // Organisation changes are taken and ignored.
    int HandleText(const QString&) override { return 0; }

signals:
    void sgnOpenUserNotifyDlg(QWidget* pPage, QVector<RWSdk::ShareVideoInfo> records, int nCount);

private:
    QWidget* m_pTop = nullptr;
    QTabWidget* m_pTabs = nullptr;
    QStackedWidget* m_pStack = nullptr;
    QRealMonitorIVSPC* m_pReal = nullptr;
    IPcStatPage* m_pStat = nullptr;
};

}  // namespace GXM
