#pragma once

// The icon view of the page: the power-and-environment channels of the node
// chosen in the organisation tree beside it, one small tile each, with the
// sensor's picture, its alarm and offline marks and its on/off and video
// buttons. Only the cells in view have tile widgets. Reports arrive on the
// worker's thread and switch states on the SDK's; the tiles follow on the
// GUI thread.
#include <QString>
#include <QVector>
#include <QWidget>

#include <mutex>
#include <vector>

#include "gui/modules/dynenv/DynEnvDataReport.h"
#include "gui/modules/dynenv/DynEnvSensorTypes.h"
#include "gui/modules/dynenv/DynEnvThumbnailView.h"

namespace RWSdk {
class IRWSDKEntity;
class IRWSDKPowerEnergy;
class RWSDKCBMessage;
}  // namespace RWSdk

namespace GXM {

class CTreeMsgTransfer;
class IDeviceInfoComponent;
class QDeviceTreeWnd;
class TreeItem;

class DynEnvGridView : public QWidget, public GVThumbnailViewItem, public IUpdateDynPiePercent {
    Q_OBJECT
    Q_INTERFACES(GXM::IUpdateDynPiePercent)
public:
    enum Action { DYN_ACTION_CONTROL = 1, DYN_ACTION_PLAY = 2 };
    static constexpr int kTreeWidth = 190;

    explicit DynEnvGridView(QWidget* pParent = nullptr);
    ~DynEnvGridView() override;

    // The tree follows this worker (not owned); before SetSdk.
    virtual int SetTreeMsgTransfer(CTreeMsgTransfer* pTransfer);
    int SetSdk(IDeviceInfoComponent* pDeviceInfo, RWSdk::IRWSDKEntity* pEntity);
    void UnInit();
    // The pies' choice: the type only, normal and alarmed channels show alike.
    void SetFilter(int type, int state);
    // A report stored (the worker's thread): the channel's tile takes its value and alarm.
    void UpdatePercent(DynEnvDataReport report) override;

    QWidget* createItemWidget() override;
    QSize itemSize() override { return QSize(83, 66); }
    void updateItemWidget(QWidget* pWidget, int index) override;
    int itemCount() override;
    void setItemWidgetEnabled(QWidget* pWidget, bool bEnabled) override;

    // The answers to switch-state queries (the SDK's thread).
    static int SdkCallback(int nReserved, RWSdk::RWSDKCBMessage* pMsg, void* pUser);
    // False for a channel the grid does not hold.
    bool OnSwitchStatus(const QString& strChannelId, bool bOn);

    // A channel as the device data gives it; a reload keeps what was shown of a channel that stays.
    struct ChannelSeed {
        QString strId;
        QString strName;
        int nSensorCode = 69;
        int nOnline = -1;  // -1: not known, the tile keeps its state
    };
    void SetChannels(const std::vector<ChannelSeed>& channels);

    DynEnvThumbnailView* ThumbnailView() const { return m_pView; }
    QDeviceTreeWnd* TreeWnd() const { return m_pTreeWnd; }
    QString CurrentNodeId();
    // The tiles of the type shown.
    int TileCount() { return itemCount(); }
    // A channel's record, shown or filtered out; false when the node does not hold it.
    bool Item(const QString& strChannelId, DynEnvGridItem& item);
    bool SwitchOn(const QString& strChannelId);
    bool IsOnline(const QString& strChannelId);
    // The tile of a shown channel while its cell is in view, or null.
    DynEnvThumbnailViewItem* TileOf(const QString& strChannelId);

signals:
    void sgnDoActivedOption(int nAction, const QString& strChannelId, const QString& strDeviceId,
                            int nSensorCode);
    void modelReset();

private slots:
    void modelReseted();
    void slotPlayBtnClicked(QWidget* pWidget);
    void slotControlBtnClicked(QWidget* pWidget);
    void OnTreeDataChangedCallback();
    void OnTreeDevStatusChangedCallback();
    void OnTreeItemClicked(TreeItem* pItem, QWidget* pWidget);
    // The tiles in view take the records changed off the GUI thread.
    void OnItemsChanged();

private:
    void LoadTreeNode(TreeItem* pItem);
    void ApplyFilter();
    void QueueTiles();
    void Activate(QWidget* pWidget, int nAction);
    // The device's state when both lookups succeed; the query of an online switch to send.
    bool DeviceStateOf(const QString& strChannelId, std::string& strDevice, bool& bOnline) const;
    void AskSwitchStates(const std::vector<std::pair<std::string, std::string>>& switches);
    int FindLocked(const QString& strChannelId) const;

    DynEnvThumbnailView* m_pView = nullptr;
    QWidget* m_pTreeTop = nullptr;
    QDeviceTreeWnd* m_pTreeWnd = nullptr;
    QString m_strNodeId = QStringLiteral("001");
    // The two lists and the pending flag (a standard mutex: the thread checker sees it).
    std::mutex m_lock;
    QVector<DynEnvGridItem> m_items;
    QVector<int> m_shown;  // indices into the items, the type filter passed
    bool m_bTilesPending = false;
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    RWSdk::IRWSDKPowerEnergy* m_pPowerEnergy = nullptr;
    int m_nType = DYN_TYPE_ALL;
    bool m_bTreeInit = false;
    QWidget* m_pEmpty = nullptr;
};

// The name the page's callers know the grid by.
using QDynEnvGridView = DynEnvGridView;

}  // namespace GXM
