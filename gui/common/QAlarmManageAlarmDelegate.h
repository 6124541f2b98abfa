#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

namespace GXM {

// Draws the process icon in one column of the selected rows of an alarm
// table, and tells whether a point lies on it.
class QAlarmManageAlarmDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit QAlarmManageAlarmDelegate(QObject* pParent = nullptr);

    // -1 is ignored: the column stays.
    void SetProcessColumn(int nColumn);
    int ProcessColumn() const { return m_nProcessColumn; }
    bool HasIcon() const { return !m_icon.isNull(); }

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The icon's rectangle is tested whether or not the row is selected.
    bool IsOnProcessIcon(const QPoint& point, const QRect& cellRect, const QModelIndex& index) const;

private:
    QRect IconRect(const QRect& cellRect) const;

    QPixmap m_icon;
    int m_nProcessColumn = -1;
};

}  // namespace GXM
