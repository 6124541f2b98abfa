#pragma once

// The grid of sensor tiles: one cell per channel with its latest value and
// state. Only the cells in view have tile widgets, taken from a pool as the
// grid scrolls. Reports arrive on the worker thread; the tiles follow on the
// GUI thread in one refresh per event-loop turn.
#include <QAbstractScrollArea>
#include <QHash>

#include <map>
#include <mutex>
#include <vector>

#include "gui/modules/dynenv/DynEnvDataReport.h"
#include "gui/modules/dynenv/DynEnvSensorTypes.h"

class QLabel;
class QPushButton;

namespace RWSdk {
class RWSDKCBMessage;
}  // namespace RWSdk

namespace GXM {

class DynEnvGridView : public QAbstractScrollArea, public IUpdateDynPiePercent {
    Q_OBJECT
    Q_INTERFACES(GXM::IUpdateDynPiePercent)
public:
    static constexpr int kTileWidth = 166;
    static constexpr int kTileHeight = 96;

    explicit DynEnvGridView(QWidget* pParent = nullptr);
    void UpdatePercent(DynEnvDataReport report) override;
    // Shows only the channels of this sensor type (0: all).
    void SetTypeFilter(int type);
    // The pies' choice: the type only, the grid shows normal and alarmed channels alike.
    void SetFilter(int type, int /*state*/) { SetTypeFilter(type); }
    // The cells laid out: the channels of the type shown.
    int TileCount() const;
    // The tile widgets in view.
    int RealisedCount() const;
    int Columns() const { return m_nColumns; }
    // The tile of a channel while its cell is in view, or null.
    QWidget* Tile(const QString& strChannelId) const;
    // The last report the tile shows.
    bool Latest(const QString& strChannelId, DynEnvDataReport& report);
    // The latest report of every channel of the type shown: the chosen channels in
    // the tree's order, or before any choice every channel that reported, in
    // first-report order. A chosen channel that has not reported yet has no value.
    std::vector<DynEnvDataReport> Shown();

    // A channel of the node chosen in the tree, as the device data gives it.
    struct ChannelSeed {
        QString strId;
        QString strName;
        int nSensorCode = 69;
        bool bOnline = true;
        // A switch's state as the platform answered it: -1 not known yet, 0 off, 1 on.
        int nSwitch = -1;
    };
    // Shows these channels, reported or not; their values stay across choices. For
    // the whole tree (bWholeTree) a reporting channel the tree lacks shows after them.
    void SetChannels(const std::vector<ChannelSeed>& channels, bool bWholeTree = false);
    // A device went on or off line: its channels' tiles follow.
    void SetChannelOnline(const QString& strChannelId, bool bOnline);
    bool IsOnline(const QString& strChannelId);
    // The platform told a switch's state (any thread); false for a channel not shown.
    bool SetSwitchState(const QString& strChannelId, bool bOn);
    // A switch's state as last told, by a switch value (unit "2") or the platform's answer;
    // on until told. A door's status (unit "1") does not change it.
    bool SwitchOn(const QString& strChannelId);
    // The power-energy callback: answers to switch-state queries reach the view.
    static int SdkCallback(int nReserved, RWSdk::RWSDKCBMessage* pMsg, void* pUser);
    static bool HasValue(const DynEnvDataReport& report) { return report.m_fValue < 4294967296.0f; }

    enum Action { DYN_ACTION_CONTROL = 1, DYN_ACTION_PLAY = 2 };

signals:
    // nOption is an Action; the channel is named by id, looked up when acted on.
    void sgnDoActivedOption(const QString& strChannelId, int nOption);
    // The tiles were brought up to date or the type shown changed.
    void sgnRefreshed();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void scrollContentsBy(int dx, int dy) override;

private slots:
    void OnRefresh();

private:
    struct TileWidgets {
        QString strId;  // the channel shown, empty while pooled
        QWidget* pTile = nullptr;
        QLabel* pName = nullptr;
        QLabel* pValue = nullptr;
        QLabel* pState = nullptr;
        QPushButton* pControl = nullptr;
        QPushButton* pPlay = nullptr;
        // What it shows, so that a refresh leaves an unchanged tile alone.
        DynEnvDataReport shown;
        int nShownOnline = -1;
    };
    void Show(TileWidgets& tile, const DynEnvDataReport& report, bool bOnline);
    TileWidgets MakeTile(int nSlot);
    // The cells from the channels shown and the type; then the tiles of the cells in view.
    void Relayout();
    void LayoutTiles();
    // Under the lock: the ids shown before the type filter, and a channel's report or its seed's.
    std::vector<QString> ShownIdsLocked() const;
    DynEnvDataReport ReportLocked(const QString& strChannelId) const;
    bool OnlineLocked(const QString& strChannelId) const;
    void QueueRefresh();

    std::mutex m_mutex;  // guards the latest reports and the pending flag
    // Standard containers: the worker writes them, so no implicit sharing crosses the threads.
    std::map<QString, DynEnvDataReport> m_latest;
    std::vector<QString> m_order;  // channels in the order they first reported
    bool m_bPending = false;
    bool m_bCellsChanged = true;  // a channel came or went, or changed its kind
    bool m_bScoped = false;
    bool m_bWholeTree = false;
    std::vector<QString> m_scope;  // the chosen channels in the tree's order
    std::map<QString, ChannelSeed> m_seeds;
    std::map<QString, bool> m_switchOn;  // by the channel id in lower case
    int m_nType = DYN_TYPE_ALL;
    // GUI thread only.
    std::vector<QString> m_cells;  // the channels laid out, in order
    std::vector<TileWidgets> m_pool;
    QHash<QString, int> m_inView;  // channel -> its tile in the pool
    int m_nColumns = 1;
    QLabel* m_pEmpty = nullptr;
};

// The name the page's older callers know the grid by.
using QDynEnvGridView = DynEnvGridView;

// The value of a report as the operator reads it: switches by their state.
QString DynEnvValueText(const DynEnvDataReport& report);

}  // namespace GXM
