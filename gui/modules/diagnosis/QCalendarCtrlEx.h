#pragma once

#include <QString>
#include <QWidget>

class QNoDstDateTime;
class QPushButton;
class QTimeEdit;

namespace GXM {

class QCalendarCtrl;

// A month calendar with a time field and OK and clear buttons, for picking
// one moment; OK delivers it as "yyyy-MM-dd HH:mm:ss".
class QCalendarCtrlEx : public QWidget {
    Q_OBJECT
public:
    explicit QCalendarCtrlEx(QWidget* pParent = nullptr);

    // Today and the present time.
    void SetCurrentTime();
    void SetDateTime(const QNoDstDateTime& dateTime);

    QCalendarCtrl* Calendar() const { return m_pCalendar; }
    QTimeEdit* TimeEdit() const { return m_pTimeEdit; }
    QPushButton* OkButton() const { return m_pBtnOk; }
    QPushButton* ClearButton() const { return m_pBtnClear; }

signals:
    void sgnBtnOkClick(const QString& strDateTime);
    void sgnBtnClearClick();

public slots:
    void OnBtnOKClick();

private:
    QCalendarCtrl* m_pCalendar = nullptr;
    QTimeEdit* m_pTimeEdit = nullptr;
    QPushButton* m_pBtnOk = nullptr;
    QPushButton* m_pBtnClear = nullptr;
};

}  // namespace GXM
