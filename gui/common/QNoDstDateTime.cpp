/*
 * Holds a local date-time and converts it to and from seconds since 1970 on a scale that stays on
 * standard time all year. Reading seconds out adds the daylight-saving hour and building from
 * seconds takes it off, both by asking IsDstInEffect, which says no while the DST switch is on.
 * The switch is cached in file statics at first use and handed to the media services at that
 * moment. The factories and the arithmetic go through Wrap, the converting constructors through
 * setDateTime.
 */
#include "gui/common/QNoDstDateTime.h"

#include "client/media/LocalStandardTime.h"

#include "gui/common/QAppPaths.h"
#include "gui/common/QIniSettings.h"

#include <ctime>

namespace GXM {

namespace {
bool s_bDstRead = false;
bool s_bDstEnabled = false;
}  // namespace

bool IsDstEnabled()
{
    if (!s_bDstRead) {
        QIniSettings settings(QAppPaths::SettingsFile());
        s_bDstEnabled = settings.ReadBool(QStringLiteral("DST"), QStringLiteral("enable"), false);
        s_bDstRead = true;
        // The media services store their local times on the same scale.
        SetLocalTimeDstKept(s_bDstEnabled);
    }
    return s_bDstEnabled;
}

void ReloadDstSwitch()
{
    // Only the flag is cleared: the old value, here and in the media services, stays until the
    // next IsDstEnabled call.
    s_bDstRead = false;
}

bool IsDstInEffect(int64_t nSeconds)
{
    if (IsDstEnabled())
        return false;
    const time_t t = static_cast<time_t>(nSeconds);
    struct tm local {};
    if (localtime_r(&t, &local) == nullptr)
        return false;
    return local.tm_isdst == 1;
}

}  // namespace GXM

QNoDstDateTime::QNoDstDateTime(const QDateTime& dateTime)
{
    setDateTime(dateTime);
}

QNoDstDateTime::QNoDstDateTime(const QDate& date, const QTime& time)
{
    setDateTime(QDateTime(date, time, Qt::LocalTime));
}

void QNoDstDateTime::setDateTime(const QDateTime& dateTime)
{
    // The text form holds whole seconds, so the milliseconds are dropped.
    m_dateTime = QDateTime::fromString(dateTime.toString(Qt::TextDate), Qt::TextDate);
}

// In a zone at UTC+1, 12:00 on a summer day is 10:00 UTC; the added hour gives 11:00 UTC, which is
// 12:00 at the standard offset. fromTime_t takes the same hour off, so 12:00 is shown again.
uint32_t QNoDstDateTime::toTime_t() const
{
    const qint64 nSeconds = m_dateTime.toSecsSinceEpoch();
    uint32_t nResult = static_cast<uint32_t>(nSeconds);
    if (GXM::IsDstInEffect(nSeconds))
        nResult += 3600;
    return nResult;
}

qint64 QNoDstDateTime::toMSecsSinceEpoch() const
{
    qint64 nMs = m_dateTime.toMSecsSinceEpoch();
    if (GXM::IsDstInEffect(m_dateTime.toSecsSinceEpoch()))
        nMs += 3600000;
    return nMs;
}

// Takes the value as it is, milliseconds included, without the text round trip of setDateTime.
QNoDstDateTime QNoDstDateTime::Wrap(const QDateTime& dateTime)
{
    QNoDstDateTime result;
    result.m_dateTime = dateTime;
    return result;
}

QNoDstDateTime QNoDstDateTime::fromTime_t(uint32_t nSeconds)
{
    qint64 nShown = nSeconds;
    if (GXM::IsDstInEffect(nSeconds))
        nShown -= 3600;
    return Wrap(QDateTime::fromSecsSinceEpoch(nShown));
}

QNoDstDateTime QNoDstDateTime::currentDateTime()
{
    return QNoDstDateTime(QDateTime::currentDateTime());
}

QNoDstDateTime QNoDstDateTime::fromString(const QString& strText, const QString& strFormat)
{
    return Wrap(QDateTime::fromString(strText, strFormat));
}

QNoDstDateTime QNoDstDateTime::fromString(const QString& strText, Qt::DateFormat format)
{
    return Wrap(QDateTime::fromString(strText, format));
}

QString QNoDstDateTime::toString(const QString& strFormat) const
{
    return m_dateTime.toString(strFormat);
}

QString QNoDstDateTime::toString(Qt::DateFormat format) const
{
    return m_dateTime.toString(format);
}

QNoDstDateTime QNoDstDateTime::addSecs(int nSeconds) const
{
    return Wrap(m_dateTime.addSecs(nSeconds));
}

QNoDstDateTime QNoDstDateTime::addDays(int nDays) const
{
    return Wrap(m_dateTime.addDays(nDays));
}

void QNoDstDateTime::RegisterMetaType()
{
    qRegisterMetaType<QNoDstDateTime>("QNoDstDateTime");
}
