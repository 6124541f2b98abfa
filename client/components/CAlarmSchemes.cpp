// The scheme side of the alarm analysis component: schemes, the scheme list
// and time templates kept current from the platform, and the alarm server's
// subscriptions.
#include <cstring>
#include <sstream>

#include "Src/IRWSDKAlarm.h"
#include "Src/msg/AlarmReportMsg.h"
#include "Src/msg/AlarmSchemeMsg.h"
#include "client/components/CAlarmAnalyse.h"
#include "client/components/CopyField.h"
#include "client/components/IAlarmListener.h"
#include "client/components/XMLAlarmParser.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "wbl/log/DPrintLog.h"
#include "wbl/str/DStr.h"

using namespace RWSdk;

namespace GXM {

namespace {
const char kMod[] = "";
const int kNoRecord = 1000531;

int Parse(const std::string& text, AlarmSchemeData& into)
{
    std::string copy = text;
    XMLAlarmParser reader(&into);
    return reader.LoadFromBuffer(&copy[0], copy.size(), false);
}

std::string FirstTodo(const AlarmSchemeData& scheme, bool& has)
{
    has = !scheme.links.empty() && !scheme.links.front()->todos.empty();
    return has ? scheme.links.front()->todos.front() : std::string();
}
}  // namespace

#define ALARM_LOG(level, ...) WBL_LOG(kMod, level, __VA_ARGS__)

int CAlarmAnalyse::GetAlarmSchemeById(int dbId, AlarmSchemeData* out)
{
    if (!out)
        return -1;
    wbl::DMutexGuard guard(m_mutex);
    for (int failed : m_vecFailedSchemeId) {
        if (failed == dbId) {
            ALARM_LOG(wbl::DPrintLog::LEVEL_ERROR, "failed to get scheme, regeting now, DBId is:%d", dbId);
            if (m_pAlarm)
                m_pAlarm->GetSchemeFile(dbId);
            return 1;
        }
    }
    for (const auto& r : m_mapSchemeRequest) {
        if (r.second.second != dbId)
            continue;
        auto it = m_mapScheme.find(r.first);
        if (it == m_mapScheme.end())
            continue;
        it->second->CopyTo(*out);
        return 0;
    }
    return -1;
}

int CAlarmAnalyse::SaveAlarmScheme(const char* name, int templateId, int status, const char* desc,
                                   int64_t schemeId, AlarmSchemeData* scheme)
{
    if (!name || !scheme)
        return -1;
    wbl::DMutexGuard guard(m_mutex);
    if (!m_pAlarm)
        return -1;
    std::string text;
    if (WriteScheme(*scheme, text) != 0)
        return -1;
    auto req = m_mapSchemeRequest.find(static_cast<uint64_t>(schemeId));
    int dbId = req == m_mapSchemeRequest.end() ? 0 : req->second.second;
    int sequence = m_pAlarm->SaveSchemeFile(dbId, name, status, templateId, desc ? desc : "", text.c_str(),
                                            static_cast<int>(text.size()), 0);
    ALARM_LOG(wbl::DPrintLog::LEVEL_INFO,
              "SaveAlarmScheme,nSequence = %d,nDBid = %d,nTemplateId = %d ,status = %d ,szSchemeName = %s",
              sequence, dbId, templateId, status, name);
    if (sequence <= 0)
        return -1;
    m_mapSchemeRequest[static_cast<uint64_t>(schemeId)] = std::make_pair(sequence, dbId);
    return 0;
}

int CAlarmAnalyse::DeleteAlarmScheme(int dbId)
{
    wbl::DMutexGuard guard(m_mutex);
    if (!m_pAlarm)
        return -1;
    bool listed = false;
    for (const auto& s : m_mapSchemeInfo)
        listed = listed || s.second.nDbId == dbId;
    if (!listed)
        return -1;
    int sequence = m_pAlarm->DelSchemeFile(dbId, false);
    return sequence > 0 ? sequence : -1;
}

void CAlarmAnalyse::OnTimeTemplates(TimeTemplateMsg& msg)
{
    if (msg.m_nResult != 0 && msg.m_nResult != kNoRecord) {
        InitCallback(1);
        return;
    }
    if (msg.m_nResult == kNoRecord)
        ALARM_LOG(wbl::DPrintLog::LEVEL_INFO, "DealWithGetTimeTemp,pTimeTempMsg's count is 0");
    int kind = AlarmCtrl_Notify_Load;
    bool firstLoad = true;
    for (const AlarmSchemeItem& t : msg.m_templates) {
        if (m_mapTimeTemplate.count(t.nTemplateId))
            kind = AlarmCtrl_Notify_TemplateAgain;
        m_mapTimeTemplate[t.nTemplateId] = t;
        auto pending = m_mapPendingRequest.find(msg.m_nSequence);
        if (pending != m_mapPendingRequest.end()) {
            for (IAlarmListener* l : m_listListener)
                l->OnUpdateTimeTemplate(static_cast<AlarmCtrl_Notify_MsgType_e>(kind), msg.m_nTemplateId,
                                        msg.m_templates.front().szName);
            m_mapPendingRequest.erase(pending);
            firstLoad = false;
        }
    }
    if (kind == AlarmCtrl_Notify_Load)
        for (IAlarmListener* l : m_listListener)
            l->OnUpdateTimeTemplate(AlarmCtrl_Notify_Load, 0, "");
    if (firstLoad && m_pAlarm) {
        m_pAlarm->GetSchemeList(false);
        SubscribeCatchAll();
    }
    for (const auto& t : m_mapTimeTemplate)
        ALARM_LOG(wbl::DPrintLog::LEVEL_INFO, "time template %d %s %s", t.first, t.second.szName,
                  t.second.szFlag);
}

void CAlarmAnalyse::OnSchemeList(GetSchemeListMsg& msg)
{
    if (msg.m_nResult != 0 && m_pInitCallback) {
        InitCallback(msg.m_nResult == kNoRecord ? 0 : 1);
        return;
    }
    if (msg.m_schemes.empty())
        return;
    for (const AlarmSchemeInfo& s : msg.m_schemes)
        m_mapSchemeInfo[s.szSchemeName] = s;
    InitCallback(0);
    for (IAlarmListener* l : m_listListener)
        l->OnUpdateAlarmScheme(AlarmCtrl_Notify_SchemeLoad, 0, "", "");
}

void CAlarmAnalyse::OnSchemeFile(GetSchemeFileMsg& msg)
{
    if (msg.m_nResult != 0) {
        ALARM_LOG(wbl::DPrintLog::LEVEL_ERROR, "failed to get scheme file, m_retVal=%d", msg.m_nResult);
        m_vecFailedSchemeId.push_back(msg.m_nSchemeId);
        return;
    }
    if (msg.m_strFile.empty()) {
        ALARM_LOG(wbl::DPrintLog::LEVEL_ERROR, "the scheme file data is null");
        return;
    }
    std::unique_ptr<AlarmSchemeData> parsed(new AlarmSchemeData);
    if (Parse(msg.m_strFile, *parsed) != XMLAlarmParser::OK) {
        ALARM_LOG(wbl::DPrintLog::LEVEL_ERROR, "scheme file parse failed");
        ListEntryRemoved(msg.m_szSchemeName);
        return;
    }
    if (parsed->metadata.empty()) {
        ALARM_LOG(wbl::DPrintLog::LEVEL_ERROR, "vecMetadata is empty");
        return;
    }
    uint64_t schemeId = parsed->metadata.front()->schemeID;
    int kind = AlarmCtrl_Notify_SchemeLoad;
    AlarmSchemeData* scheme = nullptr;
    auto stored = m_mapScheme.find(schemeId);
    if (stored != m_mapScheme.end()) {
        kind = AlarmCtrl_Notify_SchemeAgain;
        const AlarmMetadata* meta = FirstMetadata(schemeId);
        if (meta)
            m_mapSchemeInfo.erase(meta->schemeName);
        stored->second->Remove(AlarmSchemeData::MASK_ALL, schemeId, "");
        parsed->CopyTo(*stored->second);
        --m_nFileIndex;
        scheme = stored->second.get();
    } else {
        scheme = parsed.get();
        m_mapScheme[schemeId] = std::move(parsed);
    }
    if (scheme->links.empty()) {
        ALARM_LOG(wbl::DPrintLog::LEVEL_ERROR, "vecLink is empty, nSchemeId=%d", static_cast<int>(schemeId));
        return;
    }
    bool hasTodo = false;
    std::string linkedAction = FirstTodo(*scheme, hasTodo);
    if (!hasTodo) {
        ALARM_LOG(wbl::DPrintLog::LEVEL_ERROR, "the size of alarm action is less than 1, nSchemeId=%d",
                  static_cast<int>(schemeId));
        return;
    }
    std::unique_ptr<AlarmConfigData> config(new AlarmConfigData);
    if (config->Read(linkedAction.c_str(), linkedAction.size()) != AlarmConfigData::OK) {
        ALARM_LOG(wbl::DPrintLog::LEVEL_ERROR, "failed to parse alarm config, nSchemeId=%d",
                  static_cast<int>(schemeId));
        return;
    }
    m_mapAlarmConfig[schemeId] = std::move(config);
    m_mapSchemeRequest[schemeId] = std::make_pair(msg.m_nSequence, msg.m_nSchemeId);
    if (msg.m_nStatus == 1 && m_pAlarm)
        m_pAlarm->SetAlarmEnable(msg.m_strFile.c_str(), static_cast<int>(msg.m_strFile.size()));
    if (!m_mapSchemeInfo.count(msg.m_szSchemeName)) {
        AlarmSchemeInfo info;
        info.nStatus = msg.m_nStatus;
        info.nDbId = msg.m_nSchemeId;
        CopyField(info.szSchemeName, msg.m_szSchemeName);
        info.nTemplateId = msg.m_nTemplateId;
        CopyField(info.szDesc, msg.m_szDesc);
        m_mapSchemeInfo[info.szSchemeName] = info;
        m_nFileIndex = static_cast<int>(m_mapSchemeInfo.size());
    }
    auto pending = m_mapPendingRequest.find(msg.m_nSequence);
    if (pending != m_mapPendingRequest.end()) {
        for (IAlarmListener* l : m_listListener)
            l->OnUpdateAlarmScheme(static_cast<AlarmCtrl_Notify_MsgType_e>(kind),
                                   static_cast<int64_t>(schemeId), msg.m_szSchemeName,
                                   pending->second.c_str());
        m_mapPendingRequest.erase(pending);
    }
    if (msg.m_nTemplateId != 0 && !m_mapTimeTemplate.count(msg.m_nTemplateId)) {
        if (!scheme->metadata.empty())
            scheme->metadata.front()->templateID = 0;
        SaveAlarmScheme(msg.m_szSchemeName, 0, 0, msg.m_szDesc, static_cast<int64_t>(schemeId), scheme);
    }
}

void CAlarmAnalyse::OnSaveAnswer(SaveSchemeFileMsg& msg)
{
    ALARM_LOG(wbl::DPrintLog::LEVEL_INFO,
              "DealWithSaveScheme,m_retValue = %d ,sessionid =%d ,nDBid = %d,nTemplateId = %d ,status = %d,"
              "szSchemeName = %s",
              msg.m_nResult, msg.m_nSequence, msg.m_nSchemeId, msg.m_nTemplateId, msg.m_nStatus,
              msg.m_szSchemeName);
    int code = 0;
    uint64_t schemeId = 0;
    auto req = m_mapSchemeRequest.begin();
    for (; req != m_mapSchemeRequest.end(); ++req) {
        if (req->second.first == msg.m_nSequence)
            break;
    }
    bool known = req != m_mapSchemeRequest.end();
    if (known) {
        req->second.second = msg.m_nSchemeId;
        std::unique_ptr<AlarmSchemeData> parsed(new AlarmSchemeData);
        if (msg.m_nResult != 0)
            code = 1;
        else if (Parse(msg.m_strFile, *parsed) != XMLAlarmParser::OK || parsed->links.empty())
            code = 3;
        else
            schemeId = parsed->links.front()->schemeID;
        if (code == 0) {
            bool stored = m_mapScheme.count(schemeId) != 0;
            bool listed = m_mapSchemeInfo.count(msg.m_szSchemeName) != 0;
            if (stored != listed) {
                code = 1;
            } else {
                if (stored) {
                    m_mapScheme.erase(schemeId);
                    m_mapSchemeInfo.erase(msg.m_szSchemeName);
                }
                bool hasTodo = false;
                std::string linkedAction = FirstTodo(*parsed, hasTodo);
                m_mapScheme[schemeId] = std::move(parsed);
                AlarmSchemeInfo info;
                info.nStatus = msg.m_nStatus;
                info.nDbId = msg.m_nSchemeId;
                CopyField(info.szSchemeName, msg.m_szSchemeName);
                info.nTemplateId = msg.m_nTemplateId;
                CopyField(info.szDesc, msg.m_szDesc);
                m_mapSchemeInfo[info.szSchemeName] = info;
                m_nFileIndex = static_cast<int>(m_mapSchemeInfo.size());
                std::unique_ptr<AlarmConfigData> config(new AlarmConfigData);
                if (hasTodo && config->Read(linkedAction.c_str(), linkedAction.size()) == AlarmConfigData::OK)
                    m_mapAlarmConfig[schemeId] = std::move(config);
                else
                    code = 3;
            }
        }
    }
    if ((code == 0 || !known) && m_pAlarm) {
        if (msg.m_nStatus == 1)
            m_pAlarm->SetAlarmEnable(msg.m_strFile.c_str(), static_cast<int>(msg.m_strFile.size()));
        else if (msg.m_nStatus == 0)
            m_pAlarm->NotifySchemeInvalidate(static_cast<int64_t>(schemeId), 7);
    }
    for (IAlarmListener* l : m_listListener)
        l->OnSaveAlarmScheme(code, static_cast<int64_t>(schemeId), msg.m_szSchemeName);
}

void CAlarmAnalyse::OnDeleteAnswer(DelSchemeFileMsg& msg)
{
    auto req = m_mapSchemeRequest.begin();
    for (; req != m_mapSchemeRequest.end(); ++req) {
        if (req->second.second == msg.m_nSchemeId)
            break;
    }
    if (req == m_mapSchemeRequest.end() || req->first == 0 || static_cast<int64_t>(req->first) < 0)
        return;
    uint64_t schemeId = req->first;
    char name[64] = {};
    if (msg.m_nResult == 0) {
        if (const AlarmMetadata* meta = FirstMetadata(schemeId))
            CopyField(name, meta->schemeName.c_str());
        m_mapScheme.erase(schemeId);
        m_mapAlarmConfig.erase(schemeId);
        m_mapSchemeRequest.erase(req);
        if (msg.m_nSchemeId > 0) {
            for (auto it = m_mapSchemeInfo.begin(); it != m_mapSchemeInfo.end(); ++it) {
                if (it->second.nDbId == msg.m_nSchemeId) {
                    m_mapSchemeInfo.erase(it);
                    break;
                }
            }
        }
        if (m_pAlarm)
            m_pAlarm->NotifySchemeInvalidate(static_cast<int64_t>(schemeId), 7);
    }
    for (IAlarmListener* l : m_listListener)
        l->OnDelAlarmScheme(msg.m_nResult == 0 ? 0 : 1, static_cast<int64_t>(schemeId), name);
}

void CAlarmAnalyse::OnCmsNotice(CMSAlarmNotifyMsg& msg)
{
    if (!m_pAlarm)
        return;
    // The notice's first value is the scheme's DB id.
    int dbId = static_cast<int>(msg.m_nParam1);
    std::string text(msg.m_szText, strnlen(msg.m_szText, sizeof(msg.m_szText)));
    switch (msg.m_nNoticeKind) {
        case 1:
        case 2: {
            int sequence = m_pAlarm->QueryTimeTemplate(wbl::DStr::atoi(text.c_str()));
            if (sequence > 0)
                m_mapPendingRequest[sequence] = "";
            break;
        }
        case 3: {
            std::stringstream ids(text);
            std::string id;
            while (std::getline(ids, id, ','))
                m_mapTimeTemplate.erase(wbl::DStr::atoi(id.c_str()));
            for (auto& entry : m_mapSchemeInfo) {
                AlarmSchemeInfo& info = entry.second;
                if (info.nTemplateId == 0 || m_mapTimeTemplate.count(info.nTemplateId))
                    continue;
                info.nTemplateId = 0;
                info.nStatus = 0;
                for (const auto& r : m_mapSchemeRequest) {
                    auto stored = m_mapScheme.find(r.first);
                    if (r.second.second != info.nDbId || stored == m_mapScheme.end())
                        continue;
                    if (!stored->second->metadata.empty())
                        stored->second->metadata.front()->templateID = 0;
                    SaveAlarmScheme(info.szSchemeName, 0, 0, info.szDesc, static_cast<int64_t>(r.first),
                                    stored->second.get());
                }
            }
            for (IAlarmListener* l : m_listListener)
                l->OnUpdateTimeTemplate(AlarmCtrl_Notify_TemplateDelete, 0, nullptr);
            break;
        }
        case 4:
        case 5: {
            int sequence = m_pAlarm->GetSchemeFile(dbId);
            if (sequence >= 1)
                m_mapPendingRequest[sequence] = text;
            break;
        }
        case 6: {
            uint64_t schemeId = SchemeIdOfDbId(dbId);
            const AlarmMetadata* meta = FirstMetadata(schemeId);
            if (!m_mapScheme.count(schemeId))
                break;
            std::string name = meta ? meta->schemeName : std::string();
            for (IAlarmListener* l : m_listListener)
                l->OnUpdateAlarmScheme(AlarmCtrl_Notify_SchemeDelete, static_cast<int64_t>(schemeId),
                                       name.c_str(), text.c_str());
            ListEntryRemoved(name);
            m_mapScheme.erase(schemeId);
            m_mapAlarmConfig.erase(schemeId);
            break;
        }
        default:
            break;
    }
}

void CAlarmAnalyse::OnAdsState(ADSCommStatusMsg& msg)
{
    if (msg.m_nState != 1)
        return;
    SubscribeCatchAll();
    SubscribeInForce();
}

void CAlarmAnalyse::SubscribeCatchAll()
{
    if (!m_pDeviceInfo || !m_pAlarm)
        return;
    DepInfo root;
    if (m_pDeviceInfo->GetRootDepInfo(root) != 0)
        return;
    AlarmSchemeData scheme;
    AlarmEnable* enable = scheme.AddEnable(0);
    enable->ruleID = 0;
    enable->departments.push_back(root.m_strCoding);
    auto types = [enable](int from, int to) {
        for (int t = from; t <= to; ++t)
            enable->types[t] = std::to_string(t);
    };
    types(8, 8);
    types(300, 999);
    types(40, 84);
    types(201, 1002);
    AlarmPeriod* period = scheme.AddPeriod(0);
    AlarmTimeEntry all;
    all.id = 0;
    all.endHour = 23;
    all.endMinute = 59;
    all.endSecond = 59;
    all.grade = 1;
    period->times.push_back(all);
    std::string text;
    if (WriteScheme(scheme, text) == 0)
        m_pAlarm->SetAlarmEnable(text.c_str(), static_cast<int>(text.size()));
}

void CAlarmAnalyse::SubscribeInForce()
{
    if (!m_pAlarm)
        return;
    for (const auto& entry : m_mapSchemeInfo) {
        if (entry.second.nStatus != 1)
            continue;
        for (const auto& r : m_mapSchemeRequest) {
            auto stored = m_mapScheme.find(r.first);
            if (r.second.second != entry.second.nDbId || stored == m_mapScheme.end())
                continue;
            std::string text;
            if (WriteScheme(*stored->second, text) == 0)
                m_pAlarm->SetAlarmEnable(text.c_str(), static_cast<int>(text.size()));
        }
    }
}

}  // namespace GXM
