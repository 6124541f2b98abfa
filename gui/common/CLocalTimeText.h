#pragma once

#include <QHash>
#include <QString>

#include <cstdint>

namespace GXM {

// Seconds since 1970 as local time text, shown as QNoDstDateTime shows them.
// The process's time zone and the DST switch are read once, when it is made;
// each conversion after that only looks the zone up, without asking the
// system whether the zone changed. Lists of thousands of times convert once
// per quarter hour instead of once per time: the offset of a quarter is kept
// when both its ends agree, and a quarter holding a zone change is worked out
// time by time. Meant for one list fill on one thread; a new one sees a
// changed zone or DST switch. The format names no zone: the text is made
// from a shifted UTC time.
class CLocalTimeText {
public:
    explicit CLocalTimeText(const QString& strFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss"));

    QString Text(uint32_t nSeconds);
    // The local wall clock of these seconds, counted as if it were UTC.
    qint64 LocalSeconds(uint32_t nSeconds);

private:
    enum { kSlotSeconds = 900, kMaxSlots = 4096 };
    // Local wall clock minus UTC at these seconds, as QNoDstDateTime gives it.
    qint64 OffsetAt(uint32_t nSeconds) const;

    QString m_strFormat;
    // The DST switch keeps the daylight-saving hour.
    bool m_bDstKept = false;
    // Quarter index to its offset; kMixed for a quarter with a change inside.
    QHash<qint64, qint64> m_offsets;
    static constexpr qint64 kMixed = INT64_MIN;
};

}  // namespace GXM
