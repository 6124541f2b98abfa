#pragma once

#include "gui/common/QNoDstDateTime.h"
#include "gui/common/query/QQueryBaseCtrl.h"
#include "gui/common/query/QQuerySubsscriber.h"

#include "wbl/sync/DMutex.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QCheckBox;
class QRadioButton;
class QDateTimeEdit;
class QPushButton;
class QTimeEdit;

namespace GXM {

class CQueryComponent;
class IDeviceInfoComponent;
class QCalendarCtrl;
class QDeviceTreeWndOrg;
class QQueryRecordCondWnd;
class QQueryRecordDateImp;
class QQueryRecordImp;
class QRecTypeComboBox;

// The record query panel of the playback page: the organisation tree whose
// ticked channels are searched, where the records are kept, which types, the
// period, and a month calendar on which the days that hold records of the
// ticked channels are marked; a day picked on it becomes the period. The panel
// runs the search and passes its answers on through its own signals: the
// record files, and the tags and locks of the same channels and period. Centre
// records may be searched in time slices: one channel's period of the picked
// day, from the begin to the end time, split over the windows of the grid; the
// slice box is remembered per source.
class QQueryRecordCtrl : public QQueryBaseCtrl {
    Q_OBJECT
public:
    static constexpr int kSourceDevice = 2;
    static constexpr int kSourceCenter = 3;
    // Channels whose record days are asked at most.
    static constexpr int kMaxDateChannels = 36;

    explicit QQueryRecordCtrl(QWidget* pParent = nullptr);
    ~QQueryRecordCtrl() override;

    // -1 when one is null (nothing wired then).
    int InitQuery(IDeviceInfoComponent* pDeviceInfo, CQueryComponent* pQuery,
                  IOprLogHandleComponent* pOprLog);
    // A search of these channels over this period from a source, outside the
    // panel's own checks (a channel opened from a tree): 0 when the core took
    // it, then the answers come as the search's do; the core's busy code; -1
    // for a bad request; -7001 before InitQuery.
    int QueryChannels(const QStringList& channels, int nSource, const QNoDstDateTime& begin,
                      const QNoDstDateTime& end);
    int GetSelectedDate(int* pYear, int* pMonth, int* pDay) const;
    void LocateChannel(const char* pszId);
    bool IsTreeOptionFlagSet() const;
    int WndDivision() const { return m_nWndDivision; }
    // Where the search looks when no channel is ticked: the channel the
    // operator stands on in the tree the page shows (empty for none).
    void SetCurrentChannelSource(std::function<std::string()> current)
    {
        m_currentChannel = std::move(current);
    }

    // The panel interface.
    void UnInit() override;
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

    // Whether the channel's record days can be asked from the source: a
    // device that is offline, or keeps no days of its own, is not asked.
    bool CanAskDays(const QString& strChannelId, int nSource) const;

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
    // The day of the last search the core took, and whether it was in time slices.
    QDate QueryDay() const { return m_queryDay; }
    bool IsSliceSearch() const { return m_bSliceSearch; }
    // The whole of today, and the calendar on today.
    void Reset();
    // Makes a day the period: its first to its last second.
    void PickDay(const QDate& day);
    void ShowCalendar(bool bShow) override;
    bool IsCalendarShown() const;

    QCalendarCtrl* Calendar() const { return m_pCalendar; }
    // The marked days of a month: those of the ticked channels' answers for
    // the month the dates were asked for; empty for another month.
    QSet<int> MarkedDays(int nYear, int nMonth) const;
    // The channels whose days are kept (asked, answered or not).
    QStringList DateChannels() const;
    // Date queries sent so far.
    int DateQueriesSent() const { return m_nSent; }
    // Forgets every answer and clears the marks.
    void ClearRecordDates();
    // The row of the record-type box's list the selection is, as remembered
    // under "videotype": 0 every type, then the source's types in their order;
    // -1 when the selection is no single row.
    int VideoTypeRow() const;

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
    // The answers of a search: its record files, and the tags and locks of its channels.
    void SgnRecordQueryNotify(GXM::RecordFileSetPtr pSet);
    void SgnTagQueryNotify(GXM::RecordTagSetPtr pSet);
    void SgnLockRecordNotify(GXM::RecordLockSetPtr pSet);
    // Declared for the playback page, which shows, clears or closes on them.
    void SgnShowNotifyCheckItemMore();
    void SgnClearPlayBackInfo(int nWnd);
    void SgnCloseAllWnd();
    // A time-slice search was asked for: it fills the grid from its first window.
    void SgnSelectFirstWnd();
    // The core did not take the search (neither sent nor busy), with its answer.
    void sgnSearchFailed(int nResult);

public slots:
    void OnTreeItemCheckClicked(GXM::TreeItem* pItem, bool bChecked, QWidget* pWnd) override;
    void OnMonthYearChanged(int nYear, int nMonth) override;
    virtual int OnQueryHasRecordDate(const QString& strChannelId, const QString& strDays, int nYear,
                                     int nMonth, int nSource);
    void OnCtrlQueryRecord(GXM::RecordFileSetPtr pSet);
    void OnCtrlQueryTag(GXM::RecordTagSetPtr pSet);
    void OnCtrlQueryLockRec(GXM::RecordLockSetPtr pSet);
    void OnChangeRecSrc(int nSource);
    // The core is still busy: asks whether to drop the running search for this one.
    void OnQueryRecordBusy();
    // The question of a search the core is still busy with: true when the
    // operator drops it for the new one.
    static bool AskDropBusyQuery(QWidget* pParent);
    void OnGetCurWndDivision(int nDivision) { m_nWndDivision = nDivision; }
    void OnBnClickedBtnSearch() override;
    void OnShowTimeSlice();
    void OnComVideoTypeChange(int nIndex);
    void OnTreeRecreated();

protected:
    std::vector<std::string> CheckedChannels() const override;
    void SearchSent(int nResult, int nChannels) override;

private:
    void TimeSliceSearch();
    // Asks the record days of the ticked channels not asked yet, for the
    // shown month; reset forgets every answer first.
    void QueryRecordDate(bool bReset);
    void UpdateDateMarks();
    void RemoveDateEntries(const std::function<bool(const std::string&)>& which);
    void ApplyVideoType(int nRow);

    CQueryComponent* m_pQuery = nullptr;
    QQuerySubsscriber* m_pSubscriber = nullptr;
    QQueryRecordDateImp* m_pRecordDateImp = nullptr;
    QCalendarCtrl* m_pCalendar = nullptr;
    std::function<std::string()> m_currentChannel;
    int m_nSent = 0;
    int m_nSelectedWnd = 0;
    bool m_bTimeSlice = false;
    bool m_bSliceSearch = false;
    QDate m_queryDay;
    QDate m_pendingDay;

    // The record days of the ticked channels, one flag per day of the month
    // (index 0 is day 1); an empty list is asked and not answered yet. They
    // belong to one source, year and month, all 0 when cleared.
    std::map<std::string, std::vector<int>> m_mapRecordDate;
    int m_nDateRecSource = 0;
    int m_nDateYear = 0;
    int m_nDateMonth = 0;
    mutable wbl::DMutex m_mutexDate;
    int m_nVideoType = -1;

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
