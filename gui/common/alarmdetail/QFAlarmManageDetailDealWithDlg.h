#pragma once

#include <QString>
#include <QWidget>

#include "gui/common/alarmdetail/AlarmDetailInfo.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace GXM {

// The handling pane at the bottom of an alarm detail window: one of the five
// handling states and an idea of at most 60 characters. OK only checks the
// idea and reports; the window's owner sends the handling.
class QFAlarmManageDetailDealWithDlg : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxIdea = 60;

    // The object name is set before the style sheet of that name is read.
    explicit QFAlarmManageDetailDealWithDlg(QWidget* pParent = nullptr,
                                            const char* pszObjectName = "QFAlarmManageDetailDealWithDlg");

    void SetDealWithSender(int nSender) { m_eSender = nSender; }
    void SetAlarmInfo(const AlarmDetailInfo& alarm);
    int State() const { return m_eState; }
    int Level() const { return m_nLevel; }
    // Empty when the idea may be sent, else why not.
    static QString CheckIdea(const QString& strIdea);

    QRadioButton* Radio(int nState) const;
    QTextEdit* IdeaEdit() const { return m_editIdea; }
    QPushButton* OkButton() const { return m_btnOK; }
    QPushButton* ResetButton() const { return m_btnReset; }

signals:
    void sgnBtnOkClicked(int nSender, int nState, QString strIdea, int nLevel);

public slots:
    void OnBtnOk();
    void OnBtnReset();
    void OnRadioClicked();

private:
    int m_eSender = 0;
    int m_eState = 4;
    int m_nLevel = -1;
    QLabel* m_labelDealWith = nullptr;
    QRadioButton* m_radioResolve = nullptr;
    QRadioButton* m_radioUnProcess = nullptr;
    QRadioButton* m_radioPending = nullptr;
    QRadioButton* m_radioSuggest = nullptr;
    QRadioButton* m_radioIngored = nullptr;
    QTextEdit* m_editIdea = nullptr;
    QPushButton* m_btnOK = nullptr;
    QPushButton* m_btnReset = nullptr;
};

}  // namespace GXM
