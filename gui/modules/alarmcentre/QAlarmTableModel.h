#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QModelIndexList>

#include <deque>
#include <vector>

#include "gui/modules/alarmcentre/Alarm_Info.h"

class QAbstractItemView;

namespace GXM {

// The rows of one alarm tab, newest first, at most a limit of them (the
// oldest leave). Rows name their alarm by object, so equal ids from two
// servers never evict or update the wrong one.
class QAlarmTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The alarm tables' ten columns; the row's box sits in the SN column. AlarmID is
    // kept for finding a row and hidden.
    enum Column {
        ColSN,
        ColState,
        ColType,
        ColTime,
        ColStatus,
        ColDevice,
        ColChannel,
        ColLevel,
        ColAlarmId,
        ColOperation,
        ColCount,
        ColCheck = ColSN
    };
    // The system events' five columns, without boxes.
    enum EventColumn { EvColSN, EvColTime, EvColType, EvColSource, EvColMessage, EvColCount };
    enum Layout { AlarmColumns, EventColumns };

    explicit QAlarmTableModel(int nLimit, QObject* pParent = nullptr, Layout layout = AlarmColumns);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Alarms oldest first; they go on top, the newest topmost. Returns the
    // rows that left the bottom to make room.
    std::vector<AlarmInfoPtr> AddAlarms(const std::vector<AlarmInfoPtr>& alarms);
    // Takes these alarms' rows out (alarms another table let go).
    void RemoveAlarms(const std::vector<AlarmInfoPtr>& alarms);
    // Replaces every row (a tab shown again).
    void Reset(const std::vector<AlarmInfoPtr>& alarms);
    // The row of this alarm changed (its state).
    void AlarmChanged(const Alarm_Info* pInfo);
    AlarmInfoPtr At(int nRow) const;
    std::vector<AlarmInfoPtr> Checked() const;
    void CheckAll(bool bCheck);
    // Unticks this alarm's row, if it shows and is ticked.
    void Uncheck(const Alarm_Info* pInfo);
    // Ticks or unticks these rows' boxes at once.
    void SetRowsChecked(const QModelIndexList& rows, bool bCheck);
    int CheckedCount() const { return m_checked.size(); }
    // Every row ticked (an empty table too), as the header's box shows it.
    bool AllChecked() const { return m_checked.size() == static_cast<int>(m_rows.size()); }
    // Rows whose alarm is still unprocessed.
    int UnprocessedCount() const;
    int Limit() const { return m_nLimit; }
    // A new limit; rows past it leave with the next alarms added.
    void SetLimit(int nLimit);
    // Real-time rows are numbered within their level ("2-17"); history rows carry no level.
    void SetNumberByLevel(bool bByLevel) { m_bNumberByLevel = bByLevel; }
    // Rows with a box in their SN cell; on by default in the alarm layout.
    void SetCheckable(bool bCheckable) { m_bCheckable = bCheckable; }
    // Rows in arrival order, new ones at the end (a history), rather than the newest on top;
    // a full table then takes no more.
    void SetAppendAtEnd(bool bAppend) { m_bAppend = bAppend; }

private:
    int RowOf(const Alarm_Info* pInfo) const;
    // What a column shows, by the layout.
    enum Field {
        FieldSN,
        FieldState,
        FieldType,
        FieldTime,
        FieldStatus,
        FieldDevice,
        FieldChannel,
        FieldLevel,
        FieldAlarmId,
        FieldOperation,
        FieldSource,
        FieldMessage,
        FieldNone
    };
    Field FieldOf(int nColumn) const;
    bool Checkable() const { return m_layout == AlarmColumns && m_bCheckable; }

    std::deque<AlarmInfoPtr> m_rows;
    QHash<const Alarm_Info*, bool> m_checked;
    int m_nLimit;
    bool m_bNumberByLevel = true;
    Layout m_layout;
    bool m_bCheckable = true;
    bool m_bAppend = false;
};

// A box ticked or unticked on a row of the view's selection gives every selected row
// the same state, so the operator ticks a block of rows at once.
void SpreadTicksOverSelection(QAbstractItemView* pView, QAlarmTableModel* pModel);

}  // namespace GXM
