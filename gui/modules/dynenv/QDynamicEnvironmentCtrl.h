#pragma once

// The dynamic-environment page: the power-and-environment sensors of the
// site with their latest values and states, filtered by sensor type.
#include "gui/modules/dynenv/DynEnvDataReportListView.h"
#include <QWidget>

#include "gui/common/IModuleComponent.h"

#include <memory>
#include "gui/modules/dynenv/QDynEnvLinkCtrl.h"

namespace RWSdk {
class IRWSDKEntity;
class IRWSDKPowerEnergy;
}  // namespace RWSdk

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace GXM {

class IDeviceInfoComponent;
class DynEnvDataReportAlbum;
class QCtrlOrderSendDlg;
class IClientInitComponent;
class CTreeMsgTransfer;
class QDeviceTreeWnd;
class TreeItem;
class IRealStreamComponent;
class IRenderComponent;
class IPtzComponent;
class IRecordAccessComponent;
class ITalkStreamComponent;
class IIvsDrawComponent;
class QSnapPic;
class IOprLogHandleComponent;
class QDeviceInfoListener;
class DynEnvGridView;
using QDynEnvGridView = DynEnvGridView;
class QDynEnvLinkCtrlClt;
struct DynEnvDataReport;
class QDynEnvThumbnailPage;
class DynEnvListModel;
class QListFilterSelectDlg;
class QNumRadioButton;
class DynEnvStatePieCtrl;
class QSortHeaderView;

class QDynamicEnvironmentCtrl : public QWidget, public IModuleComponent {
    Q_OBJECT
public:
    explicit QDynamicEnvironmentCtrl(QWidget* pParent = nullptr);
    ~QDynamicEnvironmentCtrl() override;

    // Starts the data worker over the entity; -1 without entity or device information.
    int Init(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pDeviceInfo);
    // The shell's components: -1 without the entity, the stream, the render, the device
    // information or the operation log; the linked-video window takes the others.
    int Init(RWSdk::IRWSDKEntity* pEntity, IRealStreamComponent* pStream, IRenderComponent* pRender,
             IDeviceInfoComponent* pDeviceInfo, IPtzComponent* pPtz, IRecordAccessComponent* pRecord,
             IClientInitComponent* pClientInit, ITalkStreamComponent* pTalk, IIvsDrawComponent* pIvsDraw,
             QSnapPic* pSnap, IOprLogHandleComponent* pOprLog);
    // The tree of units and sensors follows this worker (not owned) instead of one of
    // the page's own; before Init.
    virtual int SetTreeMsgTransfer(CTreeMsgTransfer* pTransfer);
    // Stops the worker before anything it calls goes; safe to call twice.
    void UnInit();
    // The linked-video window plays through these; without them it opens no video.
    int SetVideoComponents(IRealStreamComponent* pStream, IRenderComponent* pRender);
    // The logged-in server and user keep their own pie order.
    int SetClientInitComponent(IClientInitComponent* pClientInit);
    QDynEnvLinkCtrl* LinkVideoWnd() const { return m_pLinkVideo; }
    // The organisation's power-and-environment units and sensors beside the grid and icons.
    QDeviceTreeWnd* TreeWnd() const { return m_pTree; }
    static constexpr int kLinkedCameras = 36;
    QDynEnvGridView* GridView() const { return m_pGrid; }
    DynEnvDataReportAlbum* Album() const { return m_pAlbum.get(); }
    QCtrlOrderSendDlg* ControlDialog() const { return m_pCtrlDlg; }
    // The on/off panel in the linked-video window.
    QDynEnvLinkCtrlClt* LinkControl() const { return m_pLinkCtrl; }
    DynEnvListModel* ListModel() const { return m_pModel; }
    DynEnvDataReportListView* ListView() const { return m_pTable; }
    DynEnvListView* ListPage() const { return m_pListPage; }
    QSortHeaderView* ListHeader() const { return m_pHeader; }
    QLabel* PageLabel() const { return m_pPage; }
    DynEnvStatePieCtrl* PieBoard() const { return m_pPies; }
    QListFilterSelectDlg* FilterPopup() const { return m_pFilterDlg; }
    QPushButton* StateFilterButton() const { return m_pStateFilter; }
    QNumRadioButton* PageButton(int n) const;
    QComboBox* PageSizeBox() const { return m_pPageSize; }
    QLineEdit* GotoField() const { return m_pGotoField; }
    static constexpr int kPageButtons = 10;
    QDynEnvThumbnailPage* ThumbnailPage() const { return m_pThumbs; }
    // IModuleComponent: losing the central server closes the linked videos, its return
    // refreshes them; release stops the page.
    int Release() override;
    int Disable() override;
    int Enable() override;
    // The linked cameras follow the rights, deleted devices and device states.
    int OnGrantChange() override;
    int OnDeviceChange(const char* pszId, int nKind) override;
    int OnStatusChange(const char* pszId, int nNodeType, int nStatus) override;
    int HandleText(const QString&) override { return 0; }

    enum ViewStyle { VIEW_GRID = 0, VIEW_LIST = 1, VIEW_THUMBNAIL = 2 };
    void ShowStyle(int nStyle);

public slots:
    // The local settings of the linked-video window, as the shell hands them on.
    void SetAutoAdapt(bool bOn);
    void SetStreamType(int nType);
    int SetMultiCast(bool bOn);
    void SetConnectType(int nType);
    void SetDelayTime(int nTime);
    void SetPtzBtnShow(bool bShown);
    void SetPlayMode(int nMode);
    void SetShowFPS(bool bOn);
    void SetShowErrorInfo(bool bOn);
    void SetRecordMaxTime(int nSeconds);
    void SetRecordPath(const QString& strPath);

private slots:
    void OnDoActivedOption(const QString& strChannelId, int nOption);
    void OnListFilterClicked(int nColumn);
    void OnViewModelReseted(int nPage, int nPageCount);
    void OnGotoPageClicked();
    void OnTreeItemClicked(TreeItem* pItem);
    void OnTreeDevStatusChanged();

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    void LoadTreeNode(TreeItem* pItem);
    void AskSwitchState(const std::string& strChannelId, int nSensorCode) const;
    // The channel's latest report, or its tile's before it reported; false when not shown.
    bool ShownReport(const QString& strChannelId, DynEnvDataReport& report);
    QString DeviceOf(const QString& strChannelId, const DynEnvDataReport& report) const;
    bool ChannelOnline(const std::string& strChannelId, bool bKnown) const;

    QDynEnvGridView* m_pGrid = nullptr;
    QDynEnvThumbnailPage* m_pThumbs = nullptr;
    DynEnvStatePieCtrl* m_pPies = nullptr;
    DynEnvListModel* m_pModel = nullptr;
    DynEnvListView* m_pListPage = nullptr;
    DynEnvDataReportListView* m_pTable = nullptr;
    QSortHeaderView* m_pHeader = nullptr;
    QStackedWidget* m_pStack = nullptr;
    QButtonGroup* m_pStyles = nullptr;
    QLabel* m_pPage = nullptr;
    QButtonGroup* m_pTypes = nullptr;
    std::unique_ptr<DynEnvDataReportAlbum> m_pAlbum;
    RWSdk::IRWSDKPowerEnergy* m_pPowerEnergy = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QCtrlOrderSendDlg* m_pCtrlDlg = nullptr;
    QDynEnvLinkCtrl* m_pLinkVideo = nullptr;
    QDeviceInfoListener* m_pInfoListener = nullptr;
    QDynEnvLinkCtrlClt* m_pLinkCtrl = nullptr;
    QDeviceTreeWnd* m_pTree = nullptr;
    std::unique_ptr<CTreeMsgTransfer> m_pWorker;
    CTreeMsgTransfer* m_pGivenWorker = nullptr;
    bool m_bTreeInit = false;
    QString m_strTreeNode;  // the node whose sensors the grid shows
    QListFilterSelectDlg* m_pFilterDlg = nullptr;
    QPushButton* m_pStateFilter = nullptr;
    QButtonGroup* m_pPageNums = nullptr;
    QComboBox* m_pPageSize = nullptr;
    QPushButton* m_pPrev = nullptr;
    QPushButton* m_pNext = nullptr;
    QPushButton* m_pFirst = nullptr;
    QPushButton* m_pLast = nullptr;
    QLineEdit* m_pGotoField = nullptr;
};

}  // namespace GXM
