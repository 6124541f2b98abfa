#pragma once

// The dynamic-environment page: the power-and-environment sensors of the
// site with their latest values and states, filtered by sensor type.
#include <QWidget>
#include "gui/modules/dynenv/DynEnvDataReportListView.h"

#include "gui/common/IModuleComponent.h"

#include <memory>
#include "gui/modules/dynenv/QDynEnvLinkCtrl.h"

namespace RWSdk {
class IRWSDKEntity;
class IRWSDKPowerEnergy;
}  // namespace RWSdk

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class QVBoxLayout;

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
class DynEnvGridView;
using QDynEnvGridView = DynEnvGridView;
class QDynEnvLinkCtrlClt;
struct DynEnvDataReport;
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

    // The shell's components: -1 without the entity, the stream, the render, the device
    // information or the operation log; the linked-video window takes the others.
    int Init(RWSdk::IRWSDKEntity* pEntity, IRealStreamComponent* pStream, IRenderComponent* pRender,
             IDeviceInfoComponent* pDeviceInfo, IPtzComponent* pPtz, IRecordAccessComponent* pRecord,
             IClientInitComponent* pClientInit, ITalkStreamComponent* pTalk, IIvsDrawComponent* pIvsDraw,
             QSnapPic* pSnap, IOprLogHandleComponent* pOprLog);
    // The grid's tree of units and sensors follows this worker (not owned) instead of
    // one of the page's own; before Init.
    virtual int SetTreeMsgTransfer(CTreeMsgTransfer* pTransfer);
    // Stops the worker before anything it calls goes; safe to call twice.
    void UnInit();
    // The logged-in server and user keep their own pie order.
    int SetClientInitComponent(IClientInitComponent* pClientInit);
    QDynEnvLinkCtrl* LinkVideoWnd() const { return m_pLinkVideo; }
    // The grid's tree of the organisation's power-and-environment units and sensors.
    QDeviceTreeWnd* TreeWnd() const;
    QDynEnvGridView* GridView() const { return m_pGrid; }
    DynEnvDataReportAlbum* Album() const { return m_pAlbum.get(); }
    QCtrlOrderSendDlg* ControlDialog() const { return m_pCtrlDlg; }
    // The on/off panel in the linked-video window.
    QDynEnvLinkCtrlClt* LinkControl() const { return m_pLinkCtrl; }
    DynEnvListModel* ListModel() const { return m_pModel; }
    DynEnvDataReportListView* ListView() const { return m_pTable; }
    DynEnvListView* ListPage() const { return m_pListPage; }
    QSortHeaderView* ListHeader() const { return m_pHeader; }
    // The paging bar's current page and page count.
    QLabel* CurrentPageLabel() const { return m_pCurPage; }
    QLabel* TotalPageLabel() const { return m_pTotalPage; }
    DynEnvStatePieCtrl* PieBoard() const { return m_pPies; }
    QListFilterSelectDlg* FilterPopup() const { return m_pFilterDlg; }
    QNumRadioButton* PageButton(int n) const;
    QComboBox* PageSizeBox() const { return m_pPageSize; }
    QLineEdit* GotoField() const { return m_pGotoField; }
    static constexpr int kPageButtons = 10;
    static constexpr int kFirstPageSize = 50;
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

    // The two styles, in the order of the stacked pages: the report list and the icon grid.
    enum ViewStyle { VIEW_LIST = 0, VIEW_GRID = 1 };
    void ShowStyle(int nStyle);
    QAbstractButton* StyleButton(int nStyle) const;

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
    void sltViewStyleChanged(QAbstractButton* pButton);
    void sltCurrentPageChanged(QAbstractButton* pButton);
    void sltViewModelReseted(int nPage, int nRows, int nPageCount, int nPageSize);
    void sltEachPageCountChange(const QString& strCount);
    void sltBtnPrePageClicked();
    void sltBtnNextPageClicked();
    // A typed page: anything but digits is refused with a notice and the field put back.
    void sltBtnGotoPageClicked();
    void sltBtnFirstPageClicked();
    void sltBtnLastPageClicked();
    void sltDoActivedOption(int nAction, const QString& strChannelId, const QString& strDeviceId,
                            int nSensorCode);
    // The pies' choice of type and state, for the list and the grid alike.
    void sltFilterShow(int nType, int nState);
    void sltListViewFilterClicked(int nColumn);
    void sltListFilterSelected(const QString& strText, int nColumn);

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    void BuildPagingBar(QWidget* pBody, QVBoxLayout* pRows);

    QDynEnvGridView* m_pGrid = nullptr;
    DynEnvStatePieCtrl* m_pPies = nullptr;
    DynEnvListModel* m_pModel = nullptr;
    DynEnvListView* m_pListPage = nullptr;
    DynEnvDataReportListView* m_pTable = nullptr;
    QSortHeaderView* m_pHeader = nullptr;
    QStackedWidget* m_pStack = nullptr;
    QButtonGroup* m_pStyles = nullptr;
    QLabel* m_pCurPage = nullptr;
    QLabel* m_pTotalPage = nullptr;
    std::unique_ptr<DynEnvDataReportAlbum> m_pAlbum;
    RWSdk::IRWSDKPowerEnergy* m_pPowerEnergy = nullptr;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QCtrlOrderSendDlg* m_pCtrlDlg = nullptr;
    QDynEnvLinkCtrl* m_pLinkVideo = nullptr;
    QDynEnvLinkCtrlClt* m_pLinkCtrl = nullptr;
    QWidget* m_pPager = nullptr;  // the paging bar, the list's alone
    std::unique_ptr<CTreeMsgTransfer> m_pWorker;
    CTreeMsgTransfer* m_pGivenWorker = nullptr;
    bool m_bGridReleased = false;  // the grid let its tree and the SDK go
    QListFilterSelectDlg* m_pFilterDlg = nullptr;
    QButtonGroup* m_pPageNums = nullptr;
    QComboBox* m_pPageSize = nullptr;
    QPushButton* m_pPrev = nullptr;
    QPushButton* m_pNext = nullptr;
    QPushButton* m_pFirst = nullptr;
    QPushButton* m_pLast = nullptr;
    QLineEdit* m_pGotoField = nullptr;
    QPushButton* m_pGoto = nullptr;
};

}  // namespace GXM
