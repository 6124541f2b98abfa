#pragma once

#include <QHash>
#include <QIcon>
#include <QMap>
#include <QModelIndex>
#include <QString>
#include <QVector>
#include <QWidget>

#include <cstdint>

#include "gui/modules/door/DoorInfo.h"

class QStandardItem;
class QStandardItemModel;
class QTableView;

namespace GXM {

class FModuleComponent;
class QDoorChannelDetailWnd;

// The door board: every door of the selected controllers as an icon cell,
// eight to a row under its controller's spanned cell. The cells name their
// records by id; the records are the page's and are looked up when used.
class QDoorStatusShowWnd : public QWidget {
    Q_OBJECT

public:
    static constexpr int kDoorsPerRow = 8;
    enum Icon { IconNone, IconOpen, IconClose, IconOffline, IconAlarm, IconCount };

    explicit QDoorStatusShowWnd(QWidget* pParent = nullptr);
    ~QDoorStatusShowWnd() override;

    void SetDoorComponent(FModuleComponent* pComponent);
    int AddDoorDevice(DoorDevInfo* pDevice, int nFilter);
    void UpdateDoorDevice(DoorDevInfo* pDevice);
    void RemoveDoorDevice(const QString& strDevId);
    void ClearAllRows();
    int GetDetailDoorId(QString& strId) const;
    void RefreshDetailWnd(const DoorChnInfo* pDoor);
    void HideDetailWnd();
    // The board's doors carry no check marks: no door is checked, so nothing is sent.
    void OpenCheckedDoors(int nOperation);
    int FilterType() const { return m_nFilter; }
    // The icon a door cell gets under the filter type.
    static Icon DoorIcon(const DoorChnInfo& door, int nFilter);
    QIcon IconOf(Icon icon) const { return m_icons[icon]; }
    // The tool tip of a cell, empty where none is shown.
    QString CellTip(const QModelIndex& index) const;

    QTableView* Table() const { return m_pTableDoor; }
    QStandardItemModel* Model() const { return m_pModel; }
    QDoorChannelDetailWnd* DetailWnd() const { return m_pDetail; }
    int FirstRowOf(const QString& strDevId) const { return m_rows.value(strDevId).nFirstRow; }
    static int RowsOf(const DoorDevInfo& device);

signals:
    void sgnOpenVideo(QString& strChannelId);
    void sgnSetDoorCmdMsg(QString strDoorId, int nCmd, int64_t nStart, int64_t nEnd);
    void sgnRefresh();

public slots:
    void OnEneterDoorTableItem(const QModelIndex& index);
    void OnDoubleClickDoorTableItem(const QModelIndex& index);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void AppendDevice(DoorDevInfo& device);
    void FillRows(int nFirstRow, DoorDevInfo& device);
    QStandardItem* NewDoorItem(const DoorChnInfo& door) const;
    void RemoveRows(const QString& strDevId);
    const DoorDevInfo* DeviceAt(int nRow) const;
    const DoorChnInfo* DoorAt(const QModelIndex& index) const;

    QTableView* m_pTableDoor = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    QDoorChannelDetailWnd* m_pDetail = nullptr;
    QString m_strDetailDoorId;
    int m_nFilter = 0;
    // What the board shows of a device: its rows as filled last, the page's
    // record, and the name and door icons its cells show, so that a change
    // touches only the cells that differ without reading them back.
    struct ShownDevice {
        int nFirstRow = -1;
        int nRows = 0;
        DoorDevInfo* pDevice = nullptr;
        QString strName;
        QVector<Icon> icons;
    };
    QHash<QString, ShownDevice> m_rows;  // by device id
    void RefreshRows(ShownDevice& shown);
    QIcon m_icons[IconCount];
};

}  // namespace GXM
