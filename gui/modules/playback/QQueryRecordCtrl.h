#pragma once

#include "gui/common/QNoDstDateTime.h"
#include "gui/common/query/QQueryBaseCtrl.h"
#include "gui/modules/playback/QQuerySubsscriber.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

class QCheckBox;
class QRadioButton;
class QDateTimeEdit;
class QPushButton;
class QTimeEdit;

namespace GXM {

class CQueryImp;
class IDeviceInfoComponent;
class QCalendarCtrl;
class QDeviceTreeWndOrg;
class QQueryRecordCondWnd;
class QQueryRecordImp;
class QRecTypeComboBox;

// The record query panel of the playback page: the organisation tree whose
// ticked channels are searched, where the records are kept, which types, the
// period, and a month calendar on which the days that hold records of the
// chosen channel are marked; a day picked on it becomes the period. Date
// answers are kept per channel, source, year and month, so going back to a
// month asks nothing again, and an answer for a month no longer shown is kept
// but not drawn. Centre records may be searched in time slices: one channel's
// period of the picked day, from the begin to the end time, split over the
// windows of the grid; the slice box is remembered per source.
class QQueryRecordCtrl : public QQueryBaseCtrl {
    Q_OBJECT
public:
    static constexpr int kSourceDevice = 2;
    static constexpr int kSourceCenter = 3;

    explicit QQueryRecordCtrl(QWidget* pParent = nullptr);
    ~QQueryRecordCtrl() override;

    // -1 when one is null (nothing wired then).
    int InitQuery(IDeviceInfoComponent* pDeviceInfo, CQueryImp* pQuery, IOprLogHandleComponent* pOprLog);
    // Checks a time-slice search of these channels over so many windows and
    // tells a refused one; 0 with the period of the picked day, else -1.
    int CheckTimeSlice(const QStringList& channels, int nSlices, QNoDstDateTime* pBegin, QNoDstDateTime* pEnd);
    // One operation-log entry per channel of a search from this source.
    void LogRecordQuery(const QStringList& channels, int nSource);
    int GetSelectedDate(int* pYear, int* pMonth, int* pDay) const;
    void LocateChannel(const char* pszId);
    bool IsTreeOptionFlagSet() const;
    int WndDivision() const { return m_nWndDivision; }

    // The panel interface.
    int InitTree() override;
    QQueryBaseImp* CreateQueryImp() override;
    QQueryCondBaseWnd* InitCondWnd() override;
    QQueryCalendarWnd* InitCalendar() override;
    std::unique_ptr<QueryCondition> CreateQueryCond() override;
    void GetQueryTime() override;
    QDeviceTreeWnd* GetTreeWnd() override;
    QPushButton* GetSearchButton() override { return m_pQueryBtn; }
    QPushButton* GetShowButton() override { return m_pBtnShow; }
    QPushButton* GetHideButton() override { return m_pBtnHide; }

    // -1 without a query component.
    int SetComponents(CQueryImp* pQuery);
    // Where a channel's device is looked up: a device that is offline (or
    // keeps no records of its own) is not asked for its record days.
    void SetDeviceInfo(IDeviceInfoComponent* pDeviceInfo) { m_pDeviceInfo = pDeviceInfo; }
    // Whether the channel's record days can be asked from the source.
    bool CanAskDays(const QString& strChannelId, int nSource) const;
    // The channel the calendar shows, with the record source (2 device, 3 centre).
    void SetChannel(const QString& strChannelId, int nSource);
    void SetChannel(const QString& strChannelId) { SetChannel(strChannelId, Source()); }
    QString Channel() const { return m_strChannelId; }

    int Source() const;
    // The first record type code asked for; 0 for every type.
    int RecordType() const;
    // Every code of the chosen types: {0} for every type, empty for none.
    std::vector<int32_t> RecordTypes() const;
    QNoDstDateTime Begin() const;
    QNoDstDateTime End() const;
    // The window a result's first channel lands in (0 to 35).
    int SelectedWnd() const { return m_nSelectedWnd; }
    void SetSelectedWnd(int nWnd);
    // The whole of today, and the calendar on today.
    void Reset();
    // Makes a day the period: its first to its last second.
    void PickDay(const QDate& day);
    void ShowCalendar(bool bShow) override;
    bool IsCalendarShown() const;

    QCalendarCtrl* Calendar() const { return m_pCalendar; }
    // The marked days of a month of the current channel; empty until answered.
    QSet<int> MarkedDays(int nYear, int nMonth) const;
    // Date queries sent so far.
    int DateQueriesSent() const { return m_nSent; }
    // Forgets every answer, so the shown month is asked again.
    void ClearRecordDates();
    // Asks whether a query still running should be dropped for the new one.
    bool AskCancelBusyQuery();

    QQueryRecordCondWnd* CondWnd() const { return m_pRecordCondWnd; }
    // The radio button of a source (2 device, 3 centre).
    QRadioButton* SourceButton(int nSource) const;
    QRecTypeComboBox* RecordTypeBox() const { return m_pRecType; }
    QDateTimeEdit* BeginEdit() const { return m_pBegin; }
    QDateTimeEdit* EndEdit() const { return m_pEnd; }
    QPushButton* QueryButton() const { return m_pQueryBtn; }
    // One channel's period split over the windows of the grid, one part each.
    QCheckBox* TimeSliceBox() const { return m_pTimeSlice; }
    // The remembered slice state of the current source.
    bool IsTimeSlice() const;
    QWidget* TimeSliceRow() const { return m_pTimeSliceRow; }
    QWidget* TimeRows() const { return m_pTimeRows; }
    QTimeEdit* SliceBeginEdit() const { return m_pSliceBegin; }
    QTimeEdit* SliceEndEdit() const { return m_pSliceEnd; }
    QPushButton* ShowButton() const { return m_pBtnShow; }
    QPushButton* HideButton() const { return m_pBtnHide; }
    QDeviceTreeWndOrg* TreeWnd() const { return m_pTree; }

signals:
    void sgnQueryClicked();
    // A time-slice search was asked for: it fills the grid from its first window.
    void SgnSelectFirstWnd();

public slots:
    // The search button: the page sends the search.
    void OnBnClickedBtnSearch() override { emit sgnQueryClicked(); }
    void OnChangeRecSrc(int nSource);
    void OnShowTimeSlice();
    void OnGetCurWndDivision(int nDivision) { m_nWndDivision = nDivision; }

private:
    struct MonthKey {
        QString strChannelId;
        int nSource;
        int nYear;
        int nMonth;
        bool operator==(const MonthKey& o) const
        {
            return nSource == o.nSource && nYear == o.nYear && nMonth == o.nMonth &&
                   strChannelId == o.strChannelId;
        }
    };
    friend uint qHash(const MonthKey& k, uint seed)
    {
        return qHash(k.strChannelId, seed) ^ uint(k.nYear * 13 + k.nMonth * 7 + k.nSource);
    }

    void OnMonthShown(int nYear, int nMonth);
    void OnRecordDate(const QString& strChannelId, const QString& strDays, int nYear, int nMonth,
                      int nSource);
    void OnSourceChanged();
    void Draw();

    CQueryImp* m_pQuery = nullptr;
    QQuerySubsscriber* m_pSubscriber = nullptr;
    QCalendarCtrl* m_pCalendar = nullptr;
    QString m_strChannelId;
    int m_nSource = kSourceDevice;
    QHash<MonthKey, QSet<int>> m_days;
    QSet<MonthKey> m_asked;
    int m_nSent = 0;
    int m_nSelectedWnd = 0;

    QQueryRecordCondWnd* m_pRecordCondWnd = nullptr;
    QQueryRecordImp* m_pRecordImp = nullptr;
    QDeviceTreeWndOrg* m_pTree = nullptr;
    QQueryCalendarWnd* m_pCalendarView = nullptr;
    QWidget* m_pCalendarSub = nullptr;
    QWidget* m_pBtnShowRow = nullptr;
    QWidget* m_pTimeSliceRow = nullptr;
    QWidget* m_pTimeRows = nullptr;
    QTimeEdit* m_pSliceBegin = nullptr;
    QTimeEdit* m_pSliceEnd = nullptr;
    int m_nRecSource = kSourceCenter;
    int m_nWndDivision = 0;
    bool m_bTimeSliceDev = false;
    bool m_bTimeSliceCenter = false;
    QRecTypeComboBox* m_pRecType = nullptr;
    QDateTimeEdit* m_pBegin = nullptr;
    QDateTimeEdit* m_pEnd = nullptr;
    QPushButton* m_pQueryBtn = nullptr;
    QCheckBox* m_pTimeSlice = nullptr;
    QPushButton* m_pBtnShow = nullptr;
    QPushButton* m_pBtnHide = nullptr;
};

}  // namespace GXM
