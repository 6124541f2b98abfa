#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <cstdint>

namespace GXM {

// The switch "enable" of group DST in Localcfg.ini, read once a run.
bool IsDstEnabled();
// Whether the daylight-saving hour is taken out at these seconds since 1970.
bool IsDstInEffect(int64_t nSeconds);
// Forgets the cached switch, so that the next call reads Localcfg.ini again.
void ReloadDstSwitch();

}  // namespace GXM

// A local date-time whose conversions to and from seconds since 1970 keep
// local standard time all year (unless the DST switch is on).
class QNoDstDateTime {
public:
    QNoDstDateTime() = default;
    QNoDstDateTime(const QDateTime& dateTime);  // NOLINT: converts like the type it wraps
    QNoDstDateTime(const QDate& date, const QTime& time);
    QNoDstDateTime(const QNoDstDateTime&) = default;
    QNoDstDateTime& operator=(const QNoDstDateTime&) = default;

    void setDateTime(const QDateTime& dateTime);

    uint32_t toTime_t() const;
    qint64 toMSecsSinceEpoch() const;
    static QNoDstDateTime fromTime_t(uint32_t nSeconds);
    static QNoDstDateTime currentDateTime();
    static QNoDstDateTime fromString(const QString& strText, const QString& strFormat);
    static QNoDstDateTime fromString(const QString& strText, Qt::DateFormat format = Qt::TextDate);

    QString toString(const QString& strFormat) const;
    QString toString(Qt::DateFormat format = Qt::TextDate) const;
    QNoDstDateTime addSecs(int nSeconds) const;
    QNoDstDateTime addDays(int nDays) const;
    qint64 secsTo(const QNoDstDateTime& other) const { return m_dateTime.secsTo(other.m_dateTime); }
    QDate date() const { return m_dateTime.date(); }
    QTime time() const { return m_dateTime.time(); }
    bool isNull() const { return m_dateTime.isNull(); }
    bool isValid() const { return m_dateTime.isValid(); }
    QDateTime toQDateTime() const { return m_dateTime; }

    bool operator==(const QNoDstDateTime& other) const { return m_dateTime == other.m_dateTime; }
    bool operator!=(const QNoDstDateTime& other) const { return m_dateTime != other.m_dateTime; }
    bool operator<(const QNoDstDateTime& other) const { return m_dateTime < other.m_dateTime; }
    bool operator<=(const QNoDstDateTime& other) const { return m_dateTime <= other.m_dateTime; }

    // Registers the type for queued signals under the name "QNoDstDateTime".
    static void RegisterMetaType();

private:
    static QNoDstDateTime Wrap(const QDateTime& dateTime);

    QDateTime m_dateTime;
};

Q_DECLARE_METATYPE(QNoDstDateTime)
