#pragma once

#include "gui/modules/playback/QQuerySubsscriber.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QWidget>

namespace GXM {

class CQueryImp;
class QCalendarCtrl;

// The record query panel's calendar: the days of the shown month on which the
// chosen channel has records are marked. Answers are kept per channel,
// source, year and month, so going back to a month asks nothing again, and
// an answer for a month no longer shown is kept but not drawn.
class QQueryRecordCtrl : public QWidget {
    Q_OBJECT
public:
    explicit QQueryRecordCtrl(QWidget* pParent = nullptr);
    ~QQueryRecordCtrl() override;

    // -1 without a query component.
    int SetComponents(CQueryImp* pQuery);
    // The channel and record source (2 device, 3 centre) the calendar shows.
    void SetChannel(const QString& strChannelId, int nSource);
    QCalendarCtrl* Calendar() const { return m_pCalendar; }
    // The marked days of a month of the current channel; empty until answered.
    QSet<int> MarkedDays(int nYear, int nMonth) const;
    // Date queries sent so far.
    int DateQueriesSent() const { return m_nSent; }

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
    void Draw();

    CQueryImp* m_pQuery = nullptr;
    QQuerySubsscriber* m_pSubscriber = nullptr;
    QCalendarCtrl* m_pCalendar = nullptr;
    QString m_strChannelId;
    int m_nSource = 2;
    QHash<MonthKey, QSet<int>> m_days;
    QSet<MonthKey> m_asked;
    int m_nSent = 0;
};

}  // namespace GXM
