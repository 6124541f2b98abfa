/*
 * Turns the platform's list of menu rights into enabled tiles on the home page. The setters store
 * the rights and the server version as they arrive; Apply reads them back through the locking
 * getters, looks each right up in a fixed table and switches on the matching tiles. When rights
 * are not checked or the version does not qualify, the home page is told to enable all tiles
 * instead. One mutex guards the stored state, and Apply works on copies, so it is not held while
 * widgets are touched.
 */
#include "gui/app/QMenuRights.h"

#include <QMutexLocker>
#include <QRegularExpression>

#include "gui/app/QHomeTileRow.h"
#include "gui/app/QKVAHomePage.h"

namespace GXM {

namespace {
// One row per tile, not per right: 902 stands in two rows, so it opens tile 1 of the basic row and
// tile 13 of the extended one. TileOf returns the earlier row for such a repeat.
const QMenuRights::TileRight kTileRights[] = {
    {901, QMenuRights::RowBasic, 0, "BTN_REALPLAY", false},
    {902, QMenuRights::RowBasic, 1, "BTN_PLAYBACK", false},
    {903, QMenuRights::RowBasic, 2, "BTN_EMAP", false},
    {904, QMenuRights::RowBasic, 3, "BTN_ALARMMANAGE", false},
    {905, QMenuRights::RowBasic, 4, "BTN_TVWALL", false},
    {906, QMenuRights::RowBasic, 5, "BTN_TALKMONITOR", false},
    {907, QMenuRights::RowExtended, 2, "BTN_ALARMHOST", false},
    {908, QMenuRights::RowExtended, 3, "BTN_DOOR", false},
    {911, QMenuRights::RowExtended, 5, "BTN_IVSF", true},
    {912, QMenuRights::RowExtended, 6, "BTN_IVSD", true},
    {913, QMenuRights::RowExtended, 7, "BTN_IVSPC", true},
    {914, QMenuRights::RowExtended, 10, "BTN_QUERYTAG", false},
    {915, QMenuRights::RowSetting, 3, "BTN_LOCALRESMGR", false},
    {916, QMenuRights::RowSetting, 0, "BTN_LOCALCONFIG", false},
    {917, QMenuRights::RowSetting, 1, "BTN_ALARMSCHEME", false},
    {918, QMenuRights::RowSetting, 2, "BTN_TASK", false},
    {922, QMenuRights::RowExtended, 4, "BTN_IVSB", true},
    {930, QMenuRights::RowExtended, 12, "BTN_ENVIRONMENT_MONITOR", false},
    {931, QMenuRights::RowExtended, 8, "BTN_IVSM", true},
    {932, QMenuRights::RowExtended, 9, "BTN_VIDEODIAGNOSE", false},
    {940, QMenuRights::RowExtended, 11, "BTN_RECORDLOCK", false},
    {102001, QMenuRights::RowExtended, 0, "BTN_ANPRMONITOR", false},
    {102002, QMenuRights::RowExtended, 1, "BTN_ANPRCARQUERY", false},
    // The record query page finds recordings as playback does, under its right.
    {902, QMenuRights::RowExtended, 13, "BTN_QUERYRECORD", false},
};

QHomeTileRow* RowOf(QKVAHomePage* pHome, QMenuRights::Row row)
{
    switch (row) {
        case QMenuRights::RowBasic:
            return pHome->Basic();
        case QMenuRights::RowExtended:
            return pHome->Extended();
        case QMenuRights::RowSetting:
            return pHome->Setting();
    }
    return nullptr;
}
}  // namespace

const QMenuRights::TileRight* QMenuRights::TileOf(int nRight)
{
    for (const TileRight& entry : kTileRights)
        if (entry.nRight == nRight)
            return &entry;
    return nullptr;
}

bool QMenuRights::ServerQualifies(const QString& strVersion)
{
    static const QRegularExpression kVersion(QStringLiteral("(.*)_V(\\d+).(\\d+).(\\d+).R.(.*)"));
    const QRegularExpressionMatch match = kVersion.match(strVersion);
    if (!match.hasMatch())
        return false;
    bool bOk = false;
    // The pattern lets only digits through, so toInt fails just for a number too large for int,
    // and such a version does not qualify.
    const int nMajor = match.captured(2).toInt(&bOk);
    if (!bOk)
        return false;
    const int nMinor = match.captured(3).toInt(&bOk);
    if (!bOk)
        return false;
    const int nRevision = match.captured(4).toInt(&bOk);
    if (!bOk)
        return false;
    // "Server_V3.11.0.R.1" yields 3, 11 and 0 and qualifies; "Server_V4.2.0.R.1" does not, as its
    // minor number 2 is below 11 whatever the major is.
    return nMajor >= 3 && nMinor >= 11 && nRevision >= 0;
}

void QMenuRights::SetRights(const QVector<int>& rights)
{
    QMutexLocker lock(&m_lock);
    m_rights = rights;
    // An empty list counts as received too.
    m_bReceived = true;
}

void QMenuRights::SetServerVersion(const QString& strVersion)
{
    QMutexLocker lock(&m_lock);
    m_strServerVersion = strVersion;
}

QVector<int> QMenuRights::Rights() const
{
    QMutexLocker lock(&m_lock);
    return m_rights;
}

QString QMenuRights::ServerVersion() const
{
    QMutexLocker lock(&m_lock);
    return m_strServerVersion;
}

bool QMenuRights::IsReceived() const
{
    QMutexLocker lock(&m_lock);
    return m_bReceived;
}

void QMenuRights::ClearReceived()
{
    QMutexLocker lock(&m_lock);
    // The rights themselves stay, so Apply goes on using the last list until a new one arrives.
    m_bReceived = false;
}

void QMenuRights::Apply(QKVAHomePage* pHome, bool bByMenuRight) const
{
    if (!pHome)
        return;
    // The getters lock for themselves; taking m_lock here as well would deadlock, as a QMutex is
    // not recursive by default.
    if (bByMenuRight && ServerQualifies(ServerVersion())) {
        const bool bIvs = pHome->IsIvsModuleEnabled();
        for (int nRight : Rights()) {
            // A right may open more than one tile.
            for (const TileRight& entry : kTileRights) {
                // A granted right does not open an IVS tile while the home page reports its IVS
                // module as off.
                if (entry.nRight != nRight || (entry.bIvs && !bIvs))
                    continue;
                if (QHomeTileRow* pRow = RowOf(pHome, entry.row))
                    pRow->SetTileEnabled(entry.nIndex, true);
            }
        }
    } else {
        pHome->EnableAllTiles();
    }
    for (QHomeTileRow* pRow : {pHome->Basic(), pHome->Extended(), pHome->Setting()})
        pRow->LayoutTiles();
}

}  // namespace GXM
