/*
 * Holds the shown date, the open page and the years on it, and offers them to other widgets
 * through getters and two signals. SetDayRecord marks single days of the shown month. A click on a
 * day sends sgnWidgetShow, after which GetSelectedDate gives the date.
 */
#pragma once

#include <QDate>
#include <QWidget>

class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTableWidgetItem;

namespace GXM {

// A small month calendar with year and month pages, 1989 to 2037, that marks days with recordings.
class QCalendarCtrl : public QWidget {
    Q_OBJECT
public:
    explicit QCalendarCtrl(QWidget* pParent = nullptr);

    int SetDate(int nYear, int nMonth, int nDay);
    // Any of the pointers may be null when the caller does not need that part.
    int GetSelectedDate(int* pYear, int* pMonth, int* pDay) const;
    int GetYearMonth(int* pYear, int* pMonth) const;
    void SetDayRecord(int nYear, int nMonth, int nDay, bool bHasRecord);
    void ClearDayMarks();
    // The folder the day marks' pictures are read from; -1 for an empty one.
    int SetSkinPath(const QString& strFolder);
    QString SkinPath() const { return m_strSkinPath; }
    static QString MonthName(int nMonth);

    // The control keeps ownership of the widgets handed out here.
    QTableWidget* DayTable() const { return m_tabCalendar; }
    QTableWidget* YearMonthTable() const { return m_tabYearMonth; }
    QPushButton* PreviousButton() const { return m_PreviewBtn; }
    QPushButton* NextButton() const { return m_NextBtn; }
    QPushButton* YearButton() const { return m_YearBtn; }
    QPushButton* MonthButton() const { return m_MonthBtn; }
    bool IsYearPage() const { return m_bYearPage; }
    bool IsMonthPage() const { return m_bMonthPage; }
    // The day cell showing the number, null when the shown month has no such day.
    QTableWidgetItem* DayItem(int nDay) const;

signals:
    // Sent on a click on a cell with a day, not when the widget appears.
    void sgnWidgetShow();
    // A pick on the year or month page sends this even if it repeats the current one.
    void sgnMonthChanged(int nYear, int nMonth);

public slots:
    void OnSelectionChanged();
    void OnNextMonth();
    void OnPreviewMonth();
    void OnShowYearMonthWidget();
    void OnTabItemClicked(QTableWidgetItem* pItem);
    void OnTableClick(QTableWidgetItem* pItem);

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    void BuildForm();
    void RefreshDays();
    void UpdateNavButtons();
    void FillYears(int nFirst);
    void ShowYearMonthPage(bool bYears);

    QPushButton* m_PreviewBtn = nullptr;
    QPushButton* m_YearBtn = nullptr;
    QPushButton* m_MonthBtn = nullptr;
    QPushButton* m_NextBtn = nullptr;
    QStackedWidget* m_stkCalType = nullptr;
    QWidget* m_pgCal = nullptr;
    QWidget* m_pgYearMon = nullptr;
    QTableWidget* m_tabCalendar = nullptr;
    QTableWidget* m_tabYearMonth = nullptr;
    int m_nYear = 0;
    int m_nMonth = 1;
    int m_nDay = 1;
    // Serves for the month's length; its day is often 1 and not m_nDay.
    QDate m_date;
    QString m_strSkinPath;
    // The ends of the year page, set by FillYears and read by the paging.
    int m_nFirstYear = 0;
    int m_nLastYear = 0;
    // Both false means the day grid.
    bool m_bYearPage = false;
    bool m_bMonthPage = false;
    // Read once in the constructor; 2 swaps the year and month buttons.
    int m_nLanguage = 1;
    bool m_bFirstShow = true;
};

}  // namespace GXM
