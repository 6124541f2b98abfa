#pragma once

#include <QWidget>

#include <cstdint>

class QLabel;
class QPushButton;
class QTimeEdit;

namespace GXM {

class QCalendarCtrl;

// The time range of a query panel. Mode 1 embeds the month calendar and takes
// its selected day; mode 2 shows a start and an end date, each picked from the
// calendar as a popup, from the start date 00:00:00 to the end date 23:59:59;
// mode 3 adds a time editor under each date for free start and end times.
class QQueryCalendarWnd : public QWidget {
    Q_OBJECT
public:
    enum Mode { kEmbedded = 1, kPopup = 2, kPopupWithTimes = 3 };
    static constexpr int kCalendarWidth = 182;
    static constexpr int kCalendarHeight = 184;

    QQueryCalendarWnd(QWidget* pParent, int nMode);
    ~QQueryCalendarWnd() override;

    int Mode() const { return m_nMode; }
    // The range for the mode (mode 1: the selected day; mode 3: the dates with the editors' times).
    int GetQueryTime(int64_t* pBegin, int64_t* pEnd);
    // Stored as given; the date labels change only with UpdateDateLabels.
    void SetStartTime(int64_t nBegin) { m_nBegin = nBegin; }
    void SetEndTime(int64_t nEnd) { m_nEnd = nEnd; }
    virtual void UpdateDateLabels();
    // Whether the popup opens above its button (else under it).
    virtual bool PopupAbove() const { return true; }

    void GetSelectedDate(int* pYear, int* pMonth, int* pDay) const;
    int GetShownYearMonth(int* pYear, int* pMonth) const;
    int DaysInMonth(int nYear, int nMonth) const;
    int MarkRecordDay(int nYear, int nMonth, int nDay, bool bHasRecords);
    void ClearRecordMarks();
    int GetStoredDate(int* pYear, int* pMonth, int* pDay) const;
    void SetStoredDate(int nYear, int nMonth, int nDay);
    void SetTimeButtonsEnabled(bool bEnabled);
    // The skin folder of the calendar's day marks; the calendar's result.
    int SetCalendarSkinPath(const QString& strFolder);

    QCalendarCtrl* Calendar() const { return m_pCalendar; }
    QLabel* StartTitle() const { return m_pStartTitle; }
    QLabel* EndTitle() const { return m_pEndTitle; }
    QLabel* StartDateLabel() const { return m_pStartDate; }
    QLabel* EndDateLabel() const { return m_pEndDate; }
    QPushButton* StartButton() const { return m_pStartBtn; }
    QPushButton* EndButton() const { return m_pEndBtn; }
    QTimeEdit* StartTimeEdit() const { return m_pStartTime; }
    QTimeEdit* EndTimeEdit() const { return m_pEndTime; }

signals:
    // The calendar shows another month.
    void SgnCelendarYearMonthChange(int nYear, int nMonth);

public slots:
    void OnBnClickedStartTime();
    void OnBnClickedEndTime();
    void OnCalendarChanged();
    void OnCelendarMonthChanged(int nYear, int nMonth);

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    // For the variants: the time editors they place themselves.
    void SetTimeEdits(QTimeEdit* pStart, QTimeEdit* pEnd);
    void OpenPopup(QPushButton* pButton, int64_t nValue, int nTarget);

    QCalendarCtrl* m_pCalendar = nullptr;
    QLabel* m_pStartTitle = nullptr;
    QLabel* m_pEndTitle = nullptr;
    QLabel* m_pStartDate = nullptr;
    QLabel* m_pEndDate = nullptr;
    QTimeEdit* m_pStartTime = nullptr;
    QTimeEdit* m_pEndTime = nullptr;
    QPushButton* m_pStartBtn = nullptr;
    QPushButton* m_pEndBtn = nullptr;
    int m_nMode = kEmbedded;
    int64_t m_nBegin = 0;
    int64_t m_nEnd = 0;
    int m_nYear = 0;
    int m_nMonth = 0;
    int m_nDay = 0;
    int m_nTarget = 1;
    bool m_bOwnCalendar = false;
};

// Mode 3 under its own style sheet: the lock and alarm panels' range.
class QQueryCalendarWndHideWithTimeEdit : public QQueryCalendarWnd {
    Q_OBJECT
public:
    explicit QQueryCalendarWndHideWithTimeEdit(QWidget* pParent = nullptr);
};

// Mode 2 under its own style sheet: the local resource panel's days.
class QQueryCalendarWndHide : public QQueryCalendarWnd {
    Q_OBJECT
public:
    explicit QQueryCalendarWndHide(QWidget* pParent = nullptr);
};

}  // namespace GXM
