#pragma once

#include <QWidget>

#include "gui/common/QBmpDialog.h"

class QComboBox;
class QLineEdit;

namespace GXM {

// The task editor's small panels for the selected rows of its channel table.
// Each shows over the editor, checks only what it takes in and tells its
// completion by a signal; the editor reads the value back and applies it.

// One stay time in seconds, 10 s to 12 h.
class QMultiDealWith : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinStay = 10;
    static constexpr int kMaxStay = 43200;

    explicit QMultiDealWith(QWidget* pParent);
    QString GetStayTimeText() const;
    void ResetStayTime();
    QLineEdit* Field() const { return m_pStay; }
    // Ok: sends SetFinished for a sound value, else tells why.
    void OnBtnClickedOk();
    void OnBtnClickedCancel();

signals:
    void SetFinished();

private:
    QLineEdit* m_pStay = nullptr;
};

// "Delete all" to confirm.
class QMultiDelete : public QWidget {
    Q_OBJECT
public:
    explicit QMultiDelete(QWidget* pParent);

signals:
    void SetDeleteAllFinished();
};

// The number of another window of the task.
class QMoveItemToOtherWnd : public QBmpDialog {
    Q_OBJECT
public:
    explicit QMoveItemToOtherWnd(QWidget* pParent);
    QComboBox* Windows() const { return m_pWindows; }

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

// One stream type for the selected rows: main, assist or third stream.
class QMultiSetStreamTypeDlg : public QWidget {
    Q_OBJECT
public:
    explicit QMultiSetStreamTypeDlg(QWidget* pParent);
    // 0, 1 or 2: main, assist, third stream.
    int GetStreamTypeIndex() const;
    QString GetStreamTypeText() const;
    // The stream type itself: 1, 2 or 3.
    int GetStreamType() const;
    void ResetStreamType();
    QComboBox* Combo() const { return m_pCombo; }
    void OnBtnClickedOk();
    void OnBtnClickedCancel();

    // The name of stream type 1, 2 or 3 (main for any other).
    static QString StreamTypeName(int nType);

signals:
    void SetSteamTypeFinished();

private:
    QComboBox* m_pCombo = nullptr;
};
