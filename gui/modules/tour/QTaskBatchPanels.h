#pragma once

#include "gui/common/QBatchPanels.h"
#include "gui/common/QBmpDialog.h"

class QComboBox;
class QLabel;

namespace GXM {

// The task editor's panels over its channel table, each setting one value for
// every row of the shown window: the editors' shared panels with the tour's
// texts, limits and skin.

// One stay time in seconds, 10 s to 12 h.
class QMultiDealWith : public QBatchStayPanel {
    Q_OBJECT
public:
    explicit QMultiDealWith(QWidget* pParent);
};

// "Delete all" to confirm.
class QMultiDelete : public QBatchDeletePanel {
    Q_OBJECT
public:
    explicit QMultiDelete(QWidget* pParent);
};

// The number of another window of the task.
class QMoveItemToOtherWnd : public QBmpDialog {
    Q_OBJECT
public:
    explicit QMoveItemToOtherWnd(QWidget* pParent);

signals:
    void sgnSendChangeWnd(int nWindow);

public slots:
    // Offers 1 to nCount except nCurrent.
    void OnSetComboNum(int nCount, int nCurrent);
    void OnOkBtn();

private:
    QComboBox* m_pWindows = nullptr;
};

}  // namespace GXM

// One stream type for the rows: main, assist or third stream.
class QMultiSetStreamTypeDlg : public GXM::QBatchStreamPanel {
    Q_OBJECT
public:
    explicit QMultiSetStreamTypeDlg(QWidget* pParent);

    // The name of stream type 1, 2 or 3 (main for any other).
    static QString StreamTypeName(int nType);
};
