#pragma once

#include "gui/common/QBmpDialog.h"
#include "gui/modules/alarmcentre/Alarm_Info.h"

class QButtonGroup;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace GXM {

// The handling dialog of the alarm pages: one choice per handling state and
// the operator's text. OK tells the page which page asked, the state and the text.
class QAlarmManageAlarmDealWithDlgEx : public QBmpDialog {
    Q_OBJECT
public:
    // The confirmation carries the text in a field of this many bytes, its end included.
    static constexpr int kTextBytes = 4096;

    explicit QAlarmManageAlarmDealWithDlgEx(QWidget* pParent = nullptr);

    void SetSender(int nSender) { m_nSender = nSender; }
    int Sender() const { return m_nSender; }
    // Shows the alarm's state and text; null is ignored.
    void SetAlarmInfo(const AlarmInfoPtr& info);
    AlarmInfoPtr HeldAlarm() const { return m_alarm; }
    // The held alarm with the chosen state and text; -1 for null.
    int GetAlarmInfo(Alarm_Info* pInfo) const;
    void SetCtrlEnabled(bool bEnable);
    int ChosenState() const;
    void ChooseState(int nState);
    QPlainTextEdit* TextEdit() const { return m_pText; }
    QPushButton* OkButton() const { return m_pOk; }

signals:
    void sgnBtnOkClicked(int nSender, int nState, QString strText);

private:
    void OnOk();

    int m_nSender = Alarm_DealWith_Sender_RealTimeOne;
    AlarmInfoPtr m_alarm;
    QButtonGroup* m_pStates = nullptr;
    QPlainTextEdit* m_pText = nullptr;
    QLabel* m_pError = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
};

}  // namespace GXM
