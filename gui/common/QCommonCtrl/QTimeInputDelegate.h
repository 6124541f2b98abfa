#pragma once

#include <QItemDelegate>
#include <QPixmap>

namespace GXM {

// Paints the add and remove icons into the fourth column of the selected row.
class QTimeInputDelegate : public QItemDelegate {
    Q_OBJECT
public:
    explicit QTimeInputDelegate(QObject* pParent = nullptr);

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // 0 the add icon, 1 the remove icon, -1 neither; x, y relative to the cell's top-left corner.
    int HitTest(int x, int y, const QRect& cell, const QModelIndex& index) const;
    QRect AddRect(const QRect& cell) const;
    QRect RemoveRect(const QRect& cell) const;

private:
    QPixmap m_add;
    QPixmap m_remove;
};

}  // namespace GXM
