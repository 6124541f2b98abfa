#pragma once

#include "gui/common/QNoDstDateTime.h"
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

namespace GXM {

class CQueryImp;
class IDeviceInfoComponent;
class QCalendarCtrl;
class QQueryRecordCondWnd;
class QRecTypeComboBox;

// The record query panel of the playback page: where the records are kept,
// which types, the period, and a month calendar on which the days that hold
// records of the chosen channel are marked; a day picked on it becomes the
// period. Date answers are kept per channel, source, year and month, so going
// back to a month asks nothing again, and an answer for a month no longer
// shown is kept but not drawn. The channels come from the page's tree.
class QQueryRecordCtrl : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSourceDevice = 2;
    static constexpr int kSourceCenter = 3;

    explicit QQueryRecordCtrl(QWidget* pParent = nullptr);
    ~QQueryRecordCtrl() override;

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
    void ShowCalendar(bool bShow);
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

    QQueryRecordCondWnd* CondWnd() const { return m_pCondWnd; }
    // The radio button of a source (2 device, 3 centre).
    QRadioButton* SourceButton(int nSource) const;
    QRecTypeComboBox* RecordTypeBox() const { return m_pRecType; }
    QDateTimeEdit* BeginEdit() const { return m_pBegin; }
    QDateTimeEdit* EndEdit() const { return m_pEnd; }
    QPushButton* QueryButton() const { return m_pQueryBtn; }
    // One channel's period split over the windows of the grid, one part each.
    QCheckBox* TimeSliceBox() const { return m_pTimeSlice; }
    bool IsTimeSlice() const;
    QPushButton* ShowButton() const { return m_pBtnShow; }
    QPushButton* HideButton() const { return m_pBtnHide; }

signals:
    void sgnQueryClicked();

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
    IDeviceInfoComponent* m_pDeviceInfo = nullptr;
    QQuerySubsscriber* m_pSubscriber = nullptr;
    QCalendarCtrl* m_pCalendar = nullptr;
    QWidget* m_pCalendarBox = nullptr;
    QString m_strChannelId;
    int m_nSource = kSourceDevice;
    QHash<MonthKey, QSet<int>> m_days;
    QSet<MonthKey> m_asked;
    int m_nSent = 0;
    int m_nSelectedWnd = 0;

    QQueryRecordCondWnd* m_pCondWnd = nullptr;
    QRecTypeComboBox* m_pRecType = nullptr;
    QDateTimeEdit* m_pBegin = nullptr;
    QDateTimeEdit* m_pEnd = nullptr;
    QPushButton* m_pQueryBtn = nullptr;
    QCheckBox* m_pTimeSlice = nullptr;
    QPushButton* m_pBtnShow = nullptr;
    QPushButton* m_pBtnHide = nullptr;
};

}  // namespace GXM
