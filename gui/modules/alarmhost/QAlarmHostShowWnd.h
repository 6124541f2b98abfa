#pragma once

#include <QIcon>
#include <QMap>
#include <QModelIndex>
#include <QWidget>

#include <string>

class QStandardItem;
class QStandardItemModel;
class QTableView;

namespace GXM {

class FModuleComponent;
class QDefenceDetailWnd;

struct AHostInfo;
struct AHostDefenceInfo;
class QCheckBoxHeader;

// The status board: a row per alarm host (more for hosts of over sixteen
// zones), a cell per zone. It reads the controller's records and never frees
// them; cells name their host by device id and their zone by index, so a
// rebuilt record is never reached through a stale cell.
class QAlarmHostShowWnd : public QWidget {
    Q_OBJECT

public:
    static constexpr int kZonesPerRow = 16;
    // Where the zone window opens for a pointer at the point: left of or above it when it
    // would pass the desktop's right or bottom edge.
    static QPoint DetailPosition(const QPoint& at, const QSize& window, const QSize& desktop);
    enum { RoleDevId = Qt::UserRole, RoleZoneIndex = Qt::UserRole + 1 };

    explicit QAlarmHostShowWnd(QWidget* pParent = nullptr);
    ~QAlarmHostShowWnd() override;

    int AddAlarmHost(AHostInfo* pHost, int nListType);
    void UpdateAlarmHost(AHostInfo* pHost, int nZoneIndex);
    int RemoveAlarmHost(const QString& strDevId);
    void ClearAllRows();
    int OperateCheckedHosts(int nOperation);
    int ListType() const { return m_nListType; }

    // The zone cell's icon and whether the zone counts as shown under the
    // current list type.
    QIcon GetDefenceIcon(const AHostDefenceInfo* pZone, bool& bShown) const;
    QIcon GetHostIcon(const AHostInfo& host) const;
    QTableView* Table() const { return m_tableAHost; }
    QStandardItemModel* Model() const { return m_pModel; }
    int FirstRowOf(const QString& strDevId) const { return m_rowMap.value(strDevId, -1); }
    QDefenceDetailWnd* DetailWnd() const { return m_pDetail; }
    void SetModuleComponent(FModuleComponent* pComponent);
    // The channel id of the zone the open detail window shows: 0, or -1 when it is not open.
    int GetDetailDefenceId(QString& strChannelId) const;
    // Fills the open detail window again from the zone (its links are asked again).
    void RefreshDetailWnd(const AHostDefenceInfo* pZone, const QString& strAddress,
                          const QString& strDevType);
    // The open detail window follows the host's records when it shows one of its zones.
    void RefreshDetailOfHost(const AHostInfo& host);
    void SetDetailBypassVisible(bool bVisible);

signals:
    void sgnAHostControl(QString strId, int nTargetKind, int nOperation);
    void sgnShowNotifyMsg(QString strText);
    void sgnSetItemSelectByID(QString strId);
    void sgnOpenVideo(QString& strChannelId);
    // For the controller's connections; the board itself never sends them.
    void sgnRefresh();
    void sgnEnableBtn(bool bEnable);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

public slots:
    // The tip of the hovered cell, at the cell and kept over the board.
    void OnEneterTableViewItem(const QModelIndex& index);

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private slots:
    void OnSelectAllRows(int nSection, bool bChecked);
    void OnLBClickTableViewItem(const QModelIndex& index);
    void OnDoubleClickTableViewItem(const QModelIndex& index);
    void SetAlarmHostArmState(QStandardItem* pItem);

private:
    static int RowsOf(const AHostInfo& host);
    void FillHostCell(int nRow, AHostInfo& host);
    void FillZoneCells(int nFirstRow, AHostInfo& host, int nOnlyZone);
    QStandardItem* NewHostItem(const AHostInfo& host) const;
    void SetHostItem(QStandardItem& item, const AHostInfo& host) const;
    QStandardItem* NewZoneItem(const AHostInfo& host, int nZone) const;
    void RemoveRows(int nFirstRow, int nCount, const QString& strDevId);
    QString HostTip(const AHostInfo& host) const;
    QString ZoneTip(const AHostInfo& host, const AHostDefenceInfo& zone) const;

    int m_nListType = 0;
    QTableView* m_tableAHost = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    QCheckBoxHeader* m_pHeader = nullptr;
    QMap<QString, int> m_rowMap;        // device id to its first row
    QMap<QString, AHostInfo*> m_shown;  // device id to the controller's record
    QIcon m_hostIcons[7];
    QIcon m_zoneIcons[7];
    QDefenceDetailWnd* m_pDetail = nullptr;
};

}  // namespace GXM
