/*
 * Parses the decoder settings into two tables keyed by device type and a list of add-frame types,
 * then answers queries or hands the values to a task component. The free functions share one
 * store, which LoadedStore fills before each of them uses it. Parse replaces everything held
 * before, so a second Load does not mix two files.
 */
#include "gui/common/tvwall/TVWallAbilityCfg.h"

#include "client/components/ITVMatrixTaskComponent.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QIniSettings.h"

#include <QFileInfo>

namespace GXM {

void TVWallAbilityCfg::Load(const QString& strIniPath)
{
    if (!QFileInfo::exists(strIniPath)) {
        Parse(QString(), QString(), QString(), false);
        return;
    }
    QIniSettings ini(strIniPath);
    const QString strOpen = ini.ReadString("OpenWindows", "DeviceConfig", QString());
    const QString strSplit = ini.ReadString("SpiteWindows", "DeviceConfig", QString());
    const bool bBigSrcCap = ini.ReadBool("SpiteWindows", "NVDBigSrcCapBySub", false);
    const QString strAddFrame = ini.ReadString("AddFrame", "DeviceType", QString());
    Parse(strOpen, strSplit, strAddFrame, bBigSrcCap);
}

// Entries are parted by '#', fields by '$' and counts by ','. In strOpen, "5$1$16$1,4,9" means
// device type 5, nCombined 1, a limit of 16 windows and the counts 1, 4 and 9.
void TVWallAbilityCfg::Parse(const QString& strOpen, const QString& strSplit, const QString& strAddFrame,
                             bool bBigSrcCap)
{
    m_open.clear();
    m_split.clear();
    m_addFrame.clear();
    m_bBigSrcCap = bBigSrcCap;
    // A missing file gives empty texts: no table entry, but the add-frame list {0}.
    for (const QString& strPart : strOpen.split('#')) {
        const QStringList fields = strPart.split('$');
        // An entry with too few fields is skipped and the rest are still read. Fields that are not
        // numbers become 0 through toInt.
        if (fields.size() < 4)
            continue;
        Entry entry;
        entry.nCombined = fields.at(1).toInt();
        entry.nWndLimit = fields.at(2).toInt();
        entry.counts = fields.at(3).split(',');
        m_open.emplace(fields.at(0).toInt(), entry);
    }
    // Split entries carry no limit, so the counts are the third field and nWndLimit keeps its -1.
    for (const QString& strPart : strSplit.split('#')) {
        const QStringList fields = strPart.split('$');
        if (fields.size() < 3)
            continue;
        Entry entry;
        entry.nCombined = fields.at(1).toInt();
        entry.counts = fields.at(2).split(',');
        m_split.emplace(fields.at(0).toInt(), entry);
    }
    for (const QString& strPart : strAddFrame.split('#'))
        m_addFrame.push_back(strPart.toInt());
}

const TVWallAbilityCfg::Entry* TVWallAbilityCfg::Find(const Table& table, int nDevType, uint8_t byCombined)
{
    const auto range = table.equal_range(nDevType);
    // A multimap keeps equal keys in insertion order, so walking backwards lets a later entry
    // override an earlier one.
    for (auto it = std::make_reverse_iterator(range.second); it != std::make_reverse_iterator(range.first);
         ++it) {
        // The cast alone would let 256 match 0 and -1 match 255; the range test keeps such values
        // out.
        if (static_cast<uint8_t>(it->second.nCombined) == byCombined && it->second.nCombined >= 0 &&
            it->second.nCombined <= 0xff)
            return &it->second;
    }
    return nullptr;
}

// Open windows take precedence when both tables list the same type and screen kind.
int TVWallAbilityCfg::GetScreenWndAbility(int nDevType, uint8_t byCombined) const
{
    if (Find(m_open, nDevType, byCombined) != nullptr)
        return kOpenWindows;
    if (Find(m_split, nDevType, byCombined) != nullptr)
        return kSplitWindows;
    return kNoAbility;
}

// Asks the ability first, so the counts come from the table that decided it; without ability the
// list is empty.
QStringList TVWallAbilityCfg::GetScreenWndNumList(int nDevType, uint8_t byCombined) const
{
    const Entry* pEntry = nullptr;
    switch (GetScreenWndAbility(nDevType, byCombined)) {
        case kOpenWindows:
            pEntry = Find(m_open, nDevType, byCombined);
            break;
        case kSplitWindows:
            pEntry = Find(m_split, nDevType, byCombined);
            break;
        default:
            break;
    }
    return pEntry != nullptr ? pEntry->counts : QStringList();
}

bool TVWallAbilityCfg::IsAddFrameDevType(int nDevType) const
{
    for (int nType : m_addFrame) {
        if (nType == nDevType)
            return true;
    }
    return false;
}

void TVWallAbilityCfg::SetOpenWindowsCfgToTask(ITVMatrixTaskComponent* pTask) const
{
    if (pTask == nullptr)
        return;
    // Entries go out by rising device type, repeated ones in file order. Any nCombined other than
    // 0 is passed as true.
    for (const auto& item : m_open)
        pTask->SetDecoderWndCount(item.first, item.second.nWndLimit, item.second.nCombined != 0);
}

void TVWallAbilityCfg::SetBigSrcCapToTask(ITVMatrixTaskComponent* pTask) const
{
    if (pTask != nullptr)
        pTask->SetCompactSplit(m_bBigSrcCap);
}

namespace {

bool g_bLoaded = false;

TVWallAbilityCfg& Store()
{
    static TVWallAbilityCfg store;
    return store;
}

const TVWallAbilityCfg& LoadedStore()
{
    LoadTVWallAbilityCfg();
    return Store();
}

}  // namespace

void LoadTVWallAbilityCfg()
{
    if (g_bLoaded)
        return;
    // Set before loading, so a missing file is not tried again and later edits to it go unnoticed
    // by this process.
    g_bLoaded = true;
    Store().Load(QAppPaths::SettingsFile());
}

void SetOpenWindowsCfgToTask(ITVMatrixTaskComponent* pTask)
{
    LoadedStore().SetOpenWindowsCfgToTask(pTask);
}

void SetBigSrcCapToTask(ITVMatrixTaskComponent* pTask)
{
    LoadedStore().SetBigSrcCapToTask(pTask);
}

bool IsAddFrameDevType(int nDevType)
{
    return LoadedStore().IsAddFrameDevType(nDevType);
}

int GetScreenWndAbility(int nDevType, uint8_t byCombined)
{
    return LoadedStore().GetScreenWndAbility(nDevType, byCombined);
}

QStringList GetScreenWndNumList(int nDevType, uint8_t byCombined)
{
    return LoadedStore().GetScreenWndNumList(nDevType, byCombined);
}

}  // namespace GXM
