#pragma once

#include "gui/common/QBmpDialog.h"
#include "gui/modules/alarmcentre/Alarm_Info.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace GXM {

// The handling dialog of the alarm pages: one choice per handling state and
// the operator's idea. OK tells the page which page asked, the state and the idea.
class QAlarmManageAlarmDealWithDlgEx : public QBmpDialog {
    Q_OBJECT
public:
    static constexpr int kMaxIdea = 60;

    explicit QAlarmManageAlarmDealWithDlgEx(QWidget* pParent = nullptr);

    void SetSender(int nSender) { m_nSender = nSender; }
    void SetDealWithSender(int nSender) { m_nSender = nSender; }
    int Sender() const { return m_nSender; }
    // Shows the alarm's state and idea and keeps it; null is ignored.
    void SetAlarmInfo(const AlarmInfoPtr& info);
    AlarmInfoPtr HeldAlarm() const { return m_alarm; }
    // The held alarm's keys with the chosen state and an empty idea; -1 for null or no alarm.
    int GetDealWithResult(Alarm_Info* pInfo) const;
    void SetCtrlEnabled(bool bEnable);
    void SetControlsEnabled(bool bEnable) { SetCtrlEnabled(bEnable); }
    int ChosenState() const { return m_eState; }
    // As a click on the state's radio.
    void ChooseState(int nState);
    QRadioButton* Radio(int nState) const;
    QTextEdit* TextEdit() const { return m_editIdea; }
    QPushButton* OkButton() const { return m_btnOK; }
    QPushButton* ResetButton() const { return m_btnReset; }
    // Why an idea cannot be sent, empty when it can.
    static QString CheckIdea(const QString& strIdea);

signals:
    void sgnBtnOkClicked(int nSender, int nState, QString strText);

public slots:
    void OnBtnReset();
    void OnRadioClicked();
    void OnBtnOk();

private:
    int m_nSender = Alarm_DealWith_Sender_RealTimeBatch;
    int m_eState = Alarm_DealWith_UnProcessed;
    AlarmInfoPtr m_alarm;
    QLabel* m_labelTitle = nullptr;
    QLabel* m_labelIdea = nullptr;
    QRadioButton* m_radioUnProcess = nullptr;
    QRadioButton* m_radioResolve = nullptr;
    QRadioButton* m_radioPending = nullptr;
    QRadioButton* m_radioSuggest = nullptr;
    QRadioButton* m_radioIngored = nullptr;
    QTextEdit* m_editIdea = nullptr;
    QPushButton* m_btnOK = nullptr;
    QPushButton* m_btnReset = nullptr;
    QPushButton* m_btnClose = nullptr;
};

}  // namespace GXM
