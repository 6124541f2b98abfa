#pragma once

#include <QStringList>
#include <QWidget>

#include <memory>

#include "gui/common/IModuleComponent.h"
#include "gui/modules/anpr/CAnprDictionary.h"
#include "gui/modules/anpr/QANPRDevTreeMenu.h"
#include "gui/modules/anpr/QANPRListener.h"

class QComboBox;
class QLabel;
class QModelIndex;
class QPushButton;
class QTableWidget;

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class CTreeMsgTransfer;
class IANPRMonitorComponent;
class IClientInitComponent;
class IDeviceInfoComponent;
class IPicAccessComponent;
class IPtzComponent;
class IRealStreamComponent;
class IRenderComponent;
class QPicPlayWnd;
class QPicViewWnd;
class QDeviceTreeWnd;
class QSliderX;
class TreeItem;
struct DeviceInfo;

// The list of the last vehicles shown: a ring of fixed rows, newest selected.
class QAnprCarList : public QWidget {
    Q_OBJECT
public:
    enum { kRows = 100, kColumns = 11 };
    enum Column {
        ColNumber = 0,
        ColTime,
        ColBay,
        ColPlate,
        ColPlateColor,
        ColCarColor,
        ColSpeed,
        ColOffence,
        ColRegion,
        ColBrand,
        ColSpeedLimit
    };
    explicit QAnprCarList(QWidget* pParent = nullptr);
    void AddCar(const QImageNotifyPtr& car, const QString& strBayName);
    QTableWidget* Table() const { return m_pTable; }
    // The car of a filled row; null for a row not yet filled.
    QImageNotifyPtr CarAt(int nRow) const;
    // The text of a column but the bay's for this car.
    QString CellText(int nColumn, const QImageNotify& car) const;
    // The text of any column but the number from a vehicle block, its bay's name included.
    QString FormatCarCell(int nColumn, const CarInfoBlock& block) const;
    const CAnprDictionary& Dictionary() const { return m_dictionary; }
    // Every column as wide as its header, and the time as its whole text.
    void FitColumns();

protected:
    bool event(QEvent* pEvent) override;

private:
    QTableWidget* m_pTable = nullptr;
    QVector<QImageNotifyPtr> m_cars;
    CAnprDictionary m_dictionary;
    int m_nNext = 0;
};

// The ANPR monitoring module: the bays of the organisation on the right, the
// picture grid and the vehicle list on the left.
class QANPRMonitorCtrl : public QWidget, public IModuleComponent {
    Q_OBJECT
public:
    // Show mode 1, the small monitor's, has neither the bay tree nor the tool strip.
    explicit QANPRMonitorCtrl(QWidget* pParent = nullptr, int nShowMode = 0);
    ~QANPRMonitorCtrl() override;

    // The component and the tree worker are made and owned here when none is given; 0, or -1.
    int Init(RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pInfo,
             IANPRMonitorComponent* pMonitor = nullptr, CTreeMsgTransfer* pTreeWorker = nullptr);
    // The shell's components: -1 without the ANPR component, the entity, the device
    // information or the tree worker. The PTZ, stream, render and log-in components and
    // the number are taken and not kept; the picture access enters saved pictures.
    int Init(IANPRMonitorComponent* pMonitor, RWSdk::IRWSDKEntity* pEntity, IDeviceInfoComponent* pInfo,
             IPtzComponent* pPtz, IRealStreamComponent* pRealStream, IRenderComponent* pRender, int nReserved,
             IClientInitComponent* pLogin, CTreeMsgTransfer* pTreeWorker, IPicAccessComponent* pPicAccess);
    // Opens the tree's bays into the free windows.
    void OpenTreeBays();
    // The bays of the tree, in tree order.
    QStringList BayIds() const;
    // Opens the detail of the list row's car; null for a row without one.
    QPicViewWnd* ShowCar(int nRow);

    QPicPlayWnd* Grid() const { return m_pGrid; }
    // The component's calls reach the grid through this.
    QANPRListener* Listener() const;
    QAnprCarList* CarList() const { return m_pList; }
    QDeviceTreeWnd* BayTree() const { return m_pTree; }
    QPushButton* PauseButton() const { return m_pPause; }
    QANPRDevTreeMenu* TreeMenu() const { return m_pMenu; }
    QANPRDevTreeMenuCmd* TreeMenuCmd() const { return m_pMenuCmd; }

    // The menu of a bay-tree node: its items and the bays below it.
    QANPRDevTreeMenu::ItemSet TreeMenuItems(TreeItem* pItem) const;
    // The bays on line below the item (the item first), depth first.
    static QStringList BaysBelow(const TreeItem* pItem);
    static bool IsBay(const TreeItem* pItem);
    // Opens the bays into free windows; closes the windows showing them.
    void OpenAllBays(const QStringList& bayIds);
    void CloseAllBaysOfItem(const QStringList& bayIds);
    // The same for a node of a tree window: nothing without both.
    void OpenAllBays(QWidget* pTreeWnd, TreeItem* pItem);
    void CloseAllBaysOfItem(QWidget* pTreeWnd, TreeItem* pItem);
    // Every bay below the item (the item first), on line or not, depth first.
    static QStringList AllBaysBelow(const TreeItem* pItem);
    // One bay into the selected window, whose bay gives way; an off-line bay's text goes
    // to window 0. The grid's result (QPicPlayWnd::OpenResult).
    int OpenAnprMonitor(const QString& strBayId);
    // The bay channel's name; empty for an empty or unknown id.
    QString GetBayName(const QString& strBayId) const;
    // Bays shared with this operator: those not shown yet open, in more windows when needed.
    void OnOpenOpenAnprMonitor(const QStringList& bayIds);
    // Lists the devices in the tree, or their bays straight below the departments.
    void ShowTreeDevices(bool bShow);
    // The bays closed when the platform went away open again in their windows.
    Q_INVOKABLE void ReopenBays();
    // After the page moved into another window: every bay closes.
    void CloseAllBays();

    // Puts the picture grid on the whole screen, or back into the page.
    Q_INVOKABLE void ShowFullScreen(bool bFullScreen);
    bool IsFullScreen() const;
    // Where saved bay pictures go; empty: the user's picture folder. The shell
    // calls it by name with the folder of the local settings.
    Q_INVOKABLE void SetPicturePath(const QString& strPath);
    // After Init: saved pictures are entered through the shell's picture access (null: not entered).
    void SetPicAccess(IPicAccessComponent* pPicAccess);

    int Release() override;
    int Disable() override;
    int Enable() override;
    int OnGrantChange() override;
    int OnDeviceChange(const char* pszId, int nValue) override;
    int OnStatusChange(const char* pszId, int nValue1, int nValue2) override;
    int HandleText(const QString&) override { return 0; }
    // A department changed: windows of bays no longer in the organisation close and say so.
    int OnGroupChange(int nType, const QString& strId) override;
    // The same operations under the names the page's own callers use.
    int OnRightChanged() { return OnGrantChange(); }
    int OnDeviceChanged(const char* pszId, int nType) { return OnDeviceChange(pszId, nType); }
    int OnDeviceStatusChanged(const char* pszId, int nType, int nValue)
    {
        return OnStatusChange(pszId, nType, nValue);
    }
    int OnGroupChanged(int nType, const QString& strId) { return OnGroupChange(nType, strId); }

    // The split slider's positions and their window counts.
    enum { kSplitLayouts = 10, kTipSide = 39 };
    static int SplitIndexOf(int nCount);
    // A count of one of the layouts; any other leaves the grid to the slider's lowest position.
    void SetSplitNum(int nCount);
    QSliderX* SplitSlider() const { return m_pSlider; }
    QComboBox* ScaleBox() const { return m_pScale; }
    QLabel* SplitTip() const { return m_pTip; }

    // The rule settings tool, by its whole path ("RuleTool" of group "ANPR" in the settings);
    // without one its menu items are not offered.
    void LoadRuleToolPath(const QString& strSettingsFile);
    void SetRuleToolPath(const QString& strPath);
    const QString& RuleToolPath() const { return m_strRuleTool; }
    // The tool's eight values, each followed by a comma; empty for a device of another type
    // or a value that holds a comma or a line end.
    static QString RuleToolText(const DeviceInfo& device, const QString& strChannelIndex, bool bChannel);
    static bool IsIvsDevice(int nDevType);
    static bool IsIvsDeviceItem(const TreeItem* pItem);
    // Start the tool for the device or the channel; 0 when it was started.
    int OpenRuleSetupForDevice(const std::string& strDeviceId);
    int OpenRuleSetupForChannel(const std::string& strChannelId);
    // The same for a node of a tree window; the device's only for an analysis device's node.
    int OpenRuleSetupForDevice(QWidget* pTreeWnd, TreeItem* pItem);
    int OpenRuleSetupForChannel(QWidget* pTreeWnd, TreeItem* pItem);
    int RuleToolStarts() const { return m_nRuleToolStarts; }

signals:
    // Pictures paused come back (a bay opened).
    void sgnChangeFlushState();
    // Bays to share with other users (both carry the same list).
    void sgnOpenANPRUserNotifyDlg(QStringList bayIds);
    void sgnSendANPRUserNotify(QStringList bayIds);
    // Shared bays were opened: the shell brings this page (kind 16) to the front.
    void sgnANPRSwitchShowCtrl(int nKind, QWidget* pPage);

public slots:
    // The grid showed the car of this pool number: it tops the list.
    void OnUpdateList(int nPoolIndex);
    // A list row's car opens in the detail dialog.
    void OnDClickedTableItem(const QModelIndex& index);
    // Escape brings the full-screen grid back into the page.
    void OnKeyPressed(QKeyEvent* pEvent);
    // An item of this page's tree dropped on the grid opens its bays from there.
    void OnTreeDragItem(void* pTreeWnd, void* pItem);
    void OnTreeDClicked(GXM::TreeItem* pItem, QWidget* pTreeWnd);
    void OnTreeLClicked(GXM::TreeItem* pItem, QWidget* pTreeWnd);
    void OnTreeRClicked(GXM::TreeItem* pItem, QWidget* pTreeWnd);
    // A click on a window showing a bay finds that bay in the tree.
    void OnWndClicked(int nIndex, int x, int y);
    // The grid opened kept bays again: paused pictures come back.
    void OnNotifyChangeFlushState();
    void OnBnPicFlush();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void ResumeAfterOpen();
    void OnNMSldChange(int nIndex);
    void SetSplitIndex(int nIndex);
    void OnBnClickedMinSplit();
    void OnBnClickedMaxSplit();
    void OnBnANPRFullScreen();
    int SliderIndexAt(int x) const;
    bool SliderEvent(QEvent* pEvent);
    static QPixmap SplitTipPixmap(int nIndex);
    int StartRuleTool(QString strText);
    int InitDeviceTree(RWSdk::IRWSDKEntity* pEntity, CTreeMsgTransfer* pTreeWorker);
    void InitGrid(IANPRMonitorComponent* pMonitor, IDeviceInfoComponent* pInfo,
                  IPicAccessComponent* pPicAccess);

    IDeviceInfoComponent* m_pInfo = nullptr;
    IANPRMonitorComponent* m_pMonitor = nullptr;
    std::unique_ptr<IANPRMonitorComponent> m_pOwnMonitor;
    QPicPlayWnd* m_pGrid = nullptr;
    QAnprCarList* m_pList = nullptr;
    QDeviceTreeWnd* m_pTree = nullptr;
    std::unique_ptr<CTreeMsgTransfer> m_pOwnWorker;
    bool m_bTreeInited = false;
    bool m_bOpenWhenBuilt = false;
    QSliderX* m_pSlider = nullptr;
    QComboBox* m_pScale = nullptr;
    QLabel* m_pTip = nullptr;
    QString m_strRuleTool;
    int m_nRuleToolStarts = 0;
    QPushButton* m_pPause = nullptr;
    bool m_bPaused = false;
    QANPRDevTreeMenuCmd* m_pMenuCmd = nullptr;
    QANPRDevTreeMenu* m_pMenu = nullptr;
    QWidget* m_pGridPane = nullptr;
};

}  // namespace GXM
