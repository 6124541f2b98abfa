#pragma once

// The list header's filter popup: a choice of state texts with OK and Cancel.
#include <QDialog>
#include <QStringList>

class QComboBox;
class QPushButton;

namespace GXM {

class QListFilterSelectDlg : public QDialog {
    Q_OBJECT
public:
    // The first item stands for no filter.
    QListFilterSelectDlg(QWidget* pParent, const QStringList& items, int nColumn);
    QComboBox* ComboBox() const { return m_pCombo; }
    QPushButton* OkButton() const { return m_pOk; }
    QPushButton* CancelButton() const { return m_pCancel; }
    int AcceptedIndex() const { return m_nAccepted; }

signals:
    // An empty text means no filter.
    void sgnFilterSelected(const QString& strText, int nColumn);

public slots:
    void OnOkClicked();
    void OnCancelClicked();
    void OnComboBoxSelChange(int nIndex);

private:
    QComboBox* m_pCombo = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
    int m_nColumn = 0;
    int m_nAccepted = -1;
};

}  // namespace GXM
