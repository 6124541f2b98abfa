#pragma once

#include <QTableView>

namespace GXM {

// The time input table: a click on the add or remove icon of the selected row is reported with the row.
class QTimeInputTableView : public QTableView {
    Q_OBJECT
public:
    explicit QTimeInputTableView(QWidget* pParent = nullptr);

signals:
    void sgnOnMouseClickEvent(int nOperation, int nRow);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    int Hit(const QPoint& pos, QModelIndex* pIndex) const;

    int m_nPressedPart = -1;
};

}  // namespace GXM
