/*
 * Declares a dialog that edits its own copies of the layouts and hands them to the store on OK.
 * Slot indexes 0 to 11 pick array elements, while ids 100 to 111 name the same slots in calls and
 * in the signal.
 */
#pragma once

#include "gui/common/QBmpDialog.h"
#include "gui/common/smartwnd/TaskWndScheme.h"

class CWndSplitStore;
class QLabel;
class QPushButton;
class QSpinBox;

namespace GXM {

class QEditSplitControl;
class QThumbSplitButton;

// Redesigns the twelve custom window layouts of the layout store, one per
// preset window count, and saves them to WndSplit.xml on OK.
class QCustomSplitDlg : public QBmpDialog {
    Q_OBJECT
public:
    // pStore is not owned and may be null; nWindowLimit decides the largest grid side.
    QCustomSplitDlg(CWndSplitStore* pStore, QWidget* pParent, int nWindowLimit);

    int CurrentId() const { return m_nCurrentId; }
    int LargestDimension() const { return m_nLargest; }
    // Clamps the slot: -1 reads slot 0 and 12 reads slot 11. The open slot's copy can lag behind
    // the editor.
    const TaskWndScheme& WorkingLayout(int nSlot) const { return m_working[qBound(0, nSlot, 11)]; }
    QThumbSplitButton* Button(int nId) const;
    QEditSplitControl* Editor() const { return m_pEditSplitCtrl; }
    QSpinBox* RowSpin() const { return m_spinRow; }
    QSpinBox* ColSpin() const { return m_spinCol; }
    QPushButton* OkButton() const { return m_btnOK; }
    QPushButton* CancelButton() const { return m_btnCancel; }

signals:
    // Emitted by OnOK with the id of the preset then open.
    void sgnOnCustomSplit(int nId);

public slots:
    void OnSplit_1();
    void OnSplit_4();
    void OnSplit_6();
    void OnSplit_8();
    void OnSplit_9();
    void OnSplit_13();
    void OnSplit_16();
    void OnSplit_20();
    void OnSplit_25();
    void OnSplit_36();
    void OnSplit_49();
    void OnSplit_64();
    void OnOK();
    void OnCancel();
    void OnClose();
    void OnRowChanged(int n);
    void OnColChanged(int n);
    void OnSplitCountChanged(int n);

private:
    void BuildForm();
    void LoadStore();
    void SelectPreset(int nId, bool bKeep);
    void ConnectSpins(bool bConnect);

    CWndSplitStore* m_pStore = nullptr;
    TaskWndScheme m_working[12];
    QThumbSplitButton* m_pCurrentButton = nullptr;
    // Names the slot whose design the editor holds; 101 is slot 1.
    int m_nCurrentId = 101;
    // Must match the editor's row count, since OnRowChanged adds or removes the difference.
    int m_nTrackedRows = 1;
    int m_nTrackedCols = 1;
    int m_nLargest = 8;
    // Null at 7 and 10.
    QThumbSplitButton* m_buttons[12] = {nullptr};
    QWidget* m_wgtTitle = nullptr;
    QLabel* m_pHeadText = nullptr;
    QPushButton* m_btnClose = nullptr;
    QSpinBox* m_spinRow = nullptr;
    QSpinBox* m_spinCol = nullptr;
    QEditSplitControl* m_pEditSplitCtrl = nullptr;
    QPushButton* m_btnOK = nullptr;
    QPushButton* m_btnCancel = nullptr;
};

}  // namespace GXM
