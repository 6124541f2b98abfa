#pragma once

#include <QList>
#include <QStandardItemModel>
#include <QVector>

#include <functional>

namespace GXM {

// The diagnosis lists' model: a new answer's thousands of rows go in as one
// reset, so that the views see one change, not one per row; and the rows of
// the last fill are written over rather than made again.
class QDiagnoseRowModel : public QStandardItemModel {
    Q_OBJECT
public:
    QDiagnoseRowModel(int nColumns, QObject* pParent) : QStandardItemModel(0, nColumns, pParent) {}

    // nRows rows, the first nItemColumns of each holding an item that fill
    // writes (every role it ever sets, each time); later columns hold none.
    void RefillRows(int nRows, int nItemColumns, const std::function<void(int, QStandardItem* const*)>& fill)
    {
        beginResetModel();
        const bool bBlocked = blockSignals(true);
        const int nOld = rowCount();
        if (nOld > nRows)
            removeRows(nRows, nOld - nRows);
        QVector<QStandardItem*> items(nItemColumns);
        for (int r = 0; r < nRows; ++r) {
            for (int c = 0; c < nItemColumns; ++c) {
                QStandardItem* pItem = r < nOld ? item(r, c) : nullptr;
                if (!pItem) {
                    pItem = new QStandardItem;
                    if (r < nOld)
                        setItem(r, c, pItem);
                }
                items[c] = pItem;
            }
            fill(r, items.constData());
            if (r >= nOld)
                appendRow(items.toList());
        }
        blockSignals(bBlocked);
        endResetModel();
    }
};

}  // namespace GXM
