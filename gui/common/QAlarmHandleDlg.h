#pragma once

#include <QString>

#include "gui/common/QBmpDialog.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace GXM {

// The operator's handling of one alarm of the alarm-host or door lists: what
// the alarm was, the state to give it and a remark. OK emits the handling; the
// list changes only when the platform's confirmation comes back.
class QAlarmHandleDlg : public QBmpDialog {
    Q_OBJECT

public:
    explicit QAlarmHandleDlg(QWidget* pParent = nullptr);

    // Shows the alarm under its key; the state names are the list's own, in
    // state order (0 handling ... 4 unhandled).
    void ShowAlarm(const QString& strKey, const QString& strSummary, const QStringList& stateNames,
                   int nState);
    QString Key() const { return m_strKey; }
    QComboBox* StateBox() const { return m_pState; }
    QPlainTextEdit* TextEdit() const { return m_pText; }
    QPushButton* OkButton() const { return m_pOk; }
    QLabel* SummaryLabel() const { return m_pSummary; }

signals:
    // Sender 2 is the alarm list; level is not used by the lists.
    void sgnAlarmDealWith(int nSender, int nState, QString strText, int nLevel);

private:
    QString m_strKey;
    QLabel* m_pSummary = nullptr;
    QComboBox* m_pState = nullptr;
    QPlainTextEdit* m_pText = nullptr;
    QPushButton* m_pOk = nullptr;
};

}  // namespace GXM
