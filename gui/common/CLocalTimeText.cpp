#include "gui/common/CLocalTimeText.h"

#include <QDateTime>

#include <ctime>

#include "gui/common/QNoDstDateTime.h"

namespace GXM {

CLocalTimeText::CLocalTimeText(const QString& strFormat) : m_strFormat(strFormat), m_bDstKept(IsDstEnabled())
{
    // The zone is read here; the conversions below do not read it again.
    tzset();
}

qint64 CLocalTimeText::OffsetAt(uint32_t nSeconds) const
{
    // The wall clock of the time an hour earlier while daylight saving is in
    // effect, unless the switch keeps the hour: what QNoDstDateTime shows.
    time_t t = static_cast<time_t>(nSeconds);
    struct tm local {};
    if (localtime_r(&t, &local) == nullptr)
        return 0;
    if (m_bDstKept || local.tm_isdst != 1)
        return local.tm_gmtoff;
    t -= 3600;
    if (localtime_r(&t, &local) == nullptr)
        return -3600;
    return qint64(local.tm_gmtoff) - 3600;
}

QString CLocalTimeText::Text(uint32_t nSeconds)
{
    return QDateTime::fromSecsSinceEpoch(LocalSeconds(nSeconds), Qt::UTC).toString(m_strFormat);
}

qint64 CLocalTimeText::LocalSeconds(uint32_t nSeconds)
{
    const qint64 nSlot = qint64(nSeconds) / kSlotSeconds;
    auto it = m_offsets.constFind(nSlot);
    if (it == m_offsets.constEnd()) {
        if (m_offsets.size() >= kMaxSlots)
            m_offsets.clear();
        // Zone changes lie at least an hour apart, so equal ends mean one offset throughout.
        const qint64 nFirst = nSlot * kSlotSeconds;
        const qint64 nLast = qMin<qint64>(nFirst + kSlotSeconds - 1, UINT32_MAX);
        const qint64 nStart = OffsetAt(uint32_t(nFirst));
        it = m_offsets.insert(nSlot, nStart == OffsetAt(uint32_t(nLast)) ? nStart : kMixed);
    }
    const qint64 nOffset = *it == kMixed ? OffsetAt(nSeconds) : *it;
    return qint64(nSeconds) + nOffset;
}

}  // namespace GXM
