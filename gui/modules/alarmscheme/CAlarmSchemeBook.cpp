/*
 * Keeps two maps keyed by scheme name, the platform's rows and the full records built from them,
 * and sends changes through the alarm component. A reload replaces the rows first, then drops
 * records without a row and rebuilds the others from the component's cache. An edit runs from
 * BeginOperation, with SetCurrentScheme as needed, to SaveCurrentScheme, which either marks the
 * name as uploading and starts the answer timer or restores the maps by a reload. SetComponents
 * has to come first: without an alarm component reloads, saves and deletes do nothing.
 */
#include "CAlarmSchemeBook.h"

#include <QTimer>

#include <algorithm>

#include "AlarmSchemeDocument.h"
#include "Src/msg/AlarmSchemeMsg.h"
#include "client/components/IAlarmAnalyse.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

CAlarmSchemeBook::CAlarmSchemeBook(QObject* parent) : QObject(parent), m_pSaveTimer(new QTimer(this))
{
    // One timer serves all names, so a further save or delete within the ten seconds starts the
    // wait anew.
    m_pSaveTimer->setSingleShot(true);
}

CAlarmSchemeBook::~CAlarmSchemeBook() = default;

// Only the pointers are stored; the book does not own the components, so they have to outlive its
// use of them.
void CAlarmSchemeBook::SetComponents(IAlarmAnalyse* alarm, IDeviceInfoComponent* devices)
{
    m_pAlarm = alarm;
    m_pDevices = devices;
}

void CAlarmSchemeBook::ReloadSchemeList()
{
    if (!m_pAlarm)
        return;
    // The names known now are enough: ReloadSchemeRows builds a record for a newly listed scheme
    // because it has none yet.
    std::set<std::string> all;
    for (const auto& row : m_mapSchemeList)
        all.insert(row.first);
    ReloadSchemeRows(all);
}

void CAlarmSchemeBook::ReloadSchemeRows(const std::set<std::string>& names)
{
    if (!m_pAlarm)
        return;
    std::map<std::string, RWSdk::AlarmSchemeInfo> rows;
    m_pAlarm->GetAlarmSchemeList(rows);
    std::map<std::string, SchemeListInfo_t> list;
    for (const auto& row : rows)
        list[row.first] = SchemeListInfo_t(row.second);
    // Our own rows of schemes still on their way to the platform stay.
    for (const auto& row : m_mapSchemeList)
        if (!list.count(row.first) && IsUploading(row.first))
            list[row.first] = row.second;
    // Swapped in only after the pending rows were carried over from the old list, and before the
    // pruning below, which has to test against the new rows.
    m_mapSchemeList.swap(list);
    for (auto it = m_mapScheme.begin(); it != m_mapScheme.end();)
        it = m_mapSchemeList.count(it->first) ? std::next(it) : m_mapScheme.erase(it);
    SchemeSourceNames sourceNames(m_pDevices);
    // A row with dbId -1 was made by SaveCurrentScheme and has no platform document to build from,
    // so its record stays as it was saved.
    for (const auto& row : m_mapSchemeList)
        if (row.second.dbId >= 0 && (names.count(row.first) || !m_mapScheme.count(row.first)))
            UpdateSchemeMapByName(row.first, sourceNames);
}

int CAlarmSchemeBook::DeleteScheme(const std::string& name)
{
    auto row = m_mapSchemeList.find(name);
    if (!m_pAlarm || row == m_mapSchemeList.end())
        return DELETE_NO_ROW;
    if (IsUploading(name))
        return DELETE_UPLOADING;
    // Status 1 is a launched scheme, which has to be closed before it can be deleted.
    if (row->second.status == 1)
        return DELETE_LAUNCHED;
    if (m_pAlarm->DeleteAlarmScheme(row->second.dbId) <= 0)
        return DELETE_REFUSED;
    // The mark outlives the row and the record, so IsUploading stays true for the name until
    // SetUploading clears it.
    m_mapUploading[name] = 1;
    m_mapScheme.erase(name);
    m_mapSchemeList.erase(row);
    m_pSaveTimer->start(kAnswerTimeoutMs);
    return DELETE_SENT;
}

// With now 100 and a last id of 100 the search starts at 101; if a record holds 101 it moves to
// 102. The scan then runs again from the start, because a record passed earlier may hold 102. A
// clock set back does not matter, since the last id is the lower bound.
int64_t CAlarmSchemeBook::NewSchemeId(int64_t now)
{
    int64_t id = std::max(now, m_nLastSchemeId + 1);
    for (bool taken = true; taken;) {
        taken = false;
        for (const auto& record : m_mapScheme)
            if (record.second.schemeId == id) {
                taken = true;
                ++id;
            }
    }
    m_nLastSchemeId = id;
    return id;
}

// The pointer must not be kept across a reload, which replaces the whole row map.
SchemeListInfo_t* CAlarmSchemeBook::Row(const std::string& name)
{
    auto it = m_mapSchemeList.find(name);
    return it == m_mapSchemeList.end() ? nullptr : &it->second;
}

// A reload rebuilds a record in place, so the pointer holds until the record is erased.
AlarmScheme_t* CAlarmSchemeBook::Record(const std::string& name)
{
    auto it = m_mapScheme.find(name);
    return it == m_mapScheme.end() ? nullptr : &it->second;
}

void CAlarmSchemeBook::UpdateSchemeMapByName(const std::string& name)
{
    SchemeSourceNames names(m_pDevices);
    UpdateSchemeMapByName(name, names);
}

void CAlarmSchemeBook::UpdateSchemeMapByName(const std::string& name, SchemeSourceNames& names)
{
    if (!m_pAlarm)
        return;
    auto row = m_mapSchemeList.find(name);
    if (row == m_mapSchemeList.end()) {
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "failed to get alarm scheme other info by name[%s]",
                name.c_str());
        return;
    }
    auto stored = m_mapScheme.find(name);
    AlarmScheme_t fresh;
    // A new record is built aside and stored only on success, so a failed build leaves no empty
    // record in the map.
    AlarmScheme_t& target = stored == m_mapScheme.end() ? fresh : stored->second;
    int result = UpdateSchemeFromCache(m_pAlarm, names, row->second, target);
    if (result == SCHEME_UPDATE_NO_DOCUMENT)
        WBL_LOG("KVAClient", wbl::DPrintLog::LEVEL_ERROR, "failed to get alarm scheme by DBId[%d]",
                row->second.dbId);
    if (result == SCHEME_UPDATE_OK && stored == m_mapScheme.end())
        m_mapScheme[name] = fresh;
}

void CAlarmSchemeBook::BeginOperation(Operator_Scheme_e op, const AlarmScheme_t& record)
{
    // The copy is made before the old current record is freed, so record may be the current one
    // itself.
    m_pCurScheme.reset(new AlarmScheme_t(record));
    m_nOperator = op;
}

void CAlarmSchemeBook::SetCurrentScheme(const AlarmScheme_t& record)
{
    if (m_pCurScheme)
        *m_pCurScheme = record;
}

int CAlarmSchemeBook::SaveCurrentScheme(bool noRedraw)
{
    if (!m_pAlarm || !m_pCurScheme)
        return SAVE_NOTHING_TO_SEND;
    const AlarmScheme_t& cur = *m_pCurScheme;
    // A copy, because the current record may be freed before the name is last used.
    const std::string name = cur.name;
    // Returns with the current record and operation untouched, so the save can be tried again
    // under another name.
    if (m_nOperator == SCHEME_OP_ADD && m_mapSchemeList.count(name))
        return SAVE_NAME_IN_USE;

    // The map keeps copies, so dropping the current record never leaves it dangling.
    auto stored = m_mapScheme.find(name);
    const bool added = stored == m_mapScheme.end();
    if (added) {
        m_mapScheme[name] = cur;
    } else if (m_nOperator == SCHEME_OP_STATUS) {
        stored->second.templateId = cur.templateId;
    } else {
        // Only these fields are taken over; the stored schemeId, templateId and status stay as
        // they are.
        AlarmScheme_t& to = stored->second;
        to.name = cur.name;
        to.description = cur.description;
        to.alwaysFlash = cur.alwaysFlash;
        to.divide = cur.divide;
        to.autoShowPicture = cur.autoShowPicture;
        to.playSoundLoop = cur.playSoundLoop;
        to.loopCount = cur.loopCount;
        to.periods = cur.periods;
        to.notices = cur.notices;
        to.sources = cur.sources;
    }

    int status = cur.status;
    int metaTemplateId = cur.templateId;
    // A status operation sends the status and template of the list row, not those of the current
    // record, so the row has to hold the wanted values before the save.
    if (m_nOperator == SCHEME_OP_STATUS) {
        auto row = m_mapSchemeList.find(name);
        if (row == m_mapSchemeList.end()) {
            if (added)
                m_mapScheme.erase(name);
            DiscardCurrentScheme();
            return SAVE_NOTHING_TO_SEND;
        }
        status = row->second.status;
        metaTemplateId = row->second.templateId;
    }

    int sent = SendSchemeRecord(m_pAlarm, cur, status, metaTemplateId);
    if (sent != SCHEME_SEND_OK) {
        // A record added above is taken out again; changes to an existing one are overwritten when
        // the discard rebuilds it from the cache.
        if (added)
            m_mapScheme.erase(name);
        DiscardCurrentScheme();
        return sent == SCHEME_SEND_BAD_CONFIG ? SAVE_BAD_CONFIG : SAVE_REFUSED;
    }

    m_mapUploading[name] = 1;
    if (!m_mapSchemeList.count(name)) {
        SchemeListInfo_t row;
        row.SetDescription(cur.description);
        row.SetName(name);
        // The -1 keeps rebuilds away from this row, and the uploading mark keeps it listed until
        // the platform lists the scheme itself.
        row.dbId = -1;
        row.templateId = cur.templateId;
        row.status = 0;
        m_mapSchemeList[name] = row;
    }
    if (!noRedraw)
        emit sgnRedraw();
    // Only an add drops the current record; after other operations CurrentScheme still returns it.
    if (m_nOperator == SCHEME_OP_ADD)
        m_pCurScheme.reset();
    m_nOperator = SCHEME_OP_NONE;
    m_pSaveTimer->start(kAnswerTimeoutMs);
    return SAVE_SENT;
}

void CAlarmSchemeBook::DiscardCurrentScheme()
{
    ReloadSchemeList();
    if (m_pCurScheme)
        UpdateSchemeMapByName(m_pCurScheme->name);
    m_pCurScheme.reset();
    m_nOperator = SCHEME_OP_NONE;
    emit sgnRedraw();
}

bool CAlarmSchemeBook::IsUploading(const std::string& name) const
{
    auto it = m_mapUploading.find(name);
    return it != m_mapUploading.end() && it->second == 1;
}

void CAlarmSchemeBook::SetUploading(const std::string& name, bool uploading)
{
    m_mapUploading[name] = uploading ? 1 : 0;
}

}  // namespace GXM
