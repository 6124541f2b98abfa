#include "client/data/DeviceInfo/COrgNotices.h"

#include <vector>

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

const char* kOrgNoticesModule = "DeviceInfo";

// Items of a comma-separated text, each at most 199 characters.
std::vector<std::string> Items(const std::string& text)
{
    std::vector<std::string> items;
    if (text.empty())
        return items;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(',', start);
        std::string item = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        items.push_back(item.substr(0, 199));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return items;
}

void Join(std::string& list, const std::string& item)
{
    if (!list.empty())
        list += ',';
    list += item;
}

template <class Record>
void CollectUnit(DGP::DGroupParser* parser, const char* dev, int unitType, int unitIndex, std::string& ids)
{
    int n = parser->GetUnitChannelCount(dev, unitType, unitIndex);
    for (int p = 0; p < n; ++p) {
        Record r;
        if (parser->GetChannelInfoByOrder(dev, unitType, unitIndex, p, r) == 0)
            Join(ids, r.m_strChannelId);
    }
}

template <class Record>
void CollectEveryUnit(DGP::DGroupParser* parser, const char* dev, int unitType, std::string& ids)
{
    int units = 0;
    parser->GetUnitCount(dev, unitType, units);
    for (int u = 0; u < units; ++u)
        CollectUnit<Record>(parser, dev, unitType, u, ids);
}

}  // namespace

int COrgNotices::CollectDeletedDevices(DGP::DGroupParser* parser, OrgChangeNotice& notice)
{
    if (notice.m_nChangeKind != 3)
        return 0;
    for (const std::string& item : Items(notice.m_strText)) {
        size_t dollar = item.find('$');
        if (dollar == std::string::npos)
            continue;
        if (!parser)
            return DeviceInfoResult::kMissing;
        std::string dev = item.substr(0, dollar);
        DGP::DeviceInfo info;
        if (parser->GetDeviceInfo(dev.c_str(), &info) == 0)
            Join(notice.m_strDeviceNames, info.m_strName);
        CollectEveryUnit<DGP::EncChannelInfo>(parser, dev.c_str(), DGP::UNIT_ENC, notice.m_strChannelIds);
        int bays = parser->GetBayChannelCount(dev.c_str(), DGP::UNIT_ENC);
        for (int p = 0; p < bays; ++p) {
            DGP::BayChannelInfo r;
            if (parser->GetChannelInfoExByOrder(dev.c_str(), DGP::UNIT_ENC, p, &r, sizeof r) == 0)
                Join(notice.m_strChannelIds, r.m_strChannelId);
        }
        CollectEveryUnit<DGP::DecChannelInfo>(parser, dev.c_str(), DGP::UNIT_DEC, notice.m_strChannelIds);
        CollectUnit<DGP::AlarmInChannelInfo>(parser, dev.c_str(), DGP::UNIT_ALARM_IN, 0,
                                             notice.m_strChannelIds);
        CollectUnit<DGP::AlarmOutChannelInfo>(parser, dev.c_str(), DGP::UNIT_ALARM_OUT, 0,
                                              notice.m_strChannelIds);
        CollectUnit<DGP::TvWallInChannelInfo>(parser, dev.c_str(), DGP::UNIT_TVWALL_IN, 0,
                                              notice.m_strChannelIds);
        CollectUnit<DGP::TvWallOutChannelInfo>(parser, dev.c_str(), DGP::UNIT_TVWALL_OUT, 0,
                                               notice.m_strChannelIds);
        CollectEveryUnit<DGP::DynChannelInfo>(parser, dev.c_str(), DGP::UNIT_DYN, notice.m_strChannelIds);
    }
    return 0;
}

void COrgNotices::OnGetGroupXmlResult(int result, int kind)
{
    if (result != 0) {
        if (m_pInit)
            m_pInit->OnInitCallback(MODULE_INIT_TYPE_DEVICEINFO, 1);
        return;
    }
    if (m_parserSource)
        m_pParser = m_parserSource();
    m_status.SetGroupParser(m_pParser);
    if (kind == 1) {
        m_bOrgLoaded = true;
        WBL_LOG(kOrgNoticesModule, wbl::DPrintLog::LEVEL_DEBUG,
                "OnGetGroupXmlResult m_mapOnLineTemp, size=%d",
                static_cast<int>(m_cache.PendingOnlineCount()));
        if (!m_pParser) {
            WBL_LOG(kOrgNoticesModule, wbl::DPrintLog::LEVEL_ERROR, "GetGroupInfo failed!");
        } else {
            for (IDeviceInfoListener* l : m_status.Listeners())
                l->OnGroupChange(4, "");
            for (const std::string& id : m_cache.TakePendingOnline())
                OnDeviceOnlined(id);
        }
    }
    if (m_pInit)
        m_pInit->OnInitCallback(MODULE_INIT_TYPE_DEVICEINFO, 0);
}

void COrgNotices::OnOrgChange(const OrgChangeNotice& n)
{
    switch (n.m_nChangeKind) {
        case 1:
        case 2:
        case 3:
            OnDeviceChange(n);
            break;
        case 4:
        case 5:
        case 6:
        case 14: {
            int kind = n.m_bFlag ? 3 : n.m_nChangeKind == 5 ? 2 : n.m_nChangeKind == 6 ? 1 : 0;
            for (const std::string& code : Items(n.m_strText)) {
                for (IDeviceInfoListener* l : m_status.Listeners())
                    l->OnGroupChange(kind, code);
            }
            break;
        }
        case 7:
        case 8:
        case 9:
            for (IDeviceInfoListener* l : m_status.Listeners())
                l->OnGrantChange();
            break;
        case 10:
        case 12:
            for (IDeviceInfoListener* l : m_status.Listeners())
                l->OnUserDelete(n.m_nChangeKind);
            break;
        case 13:
            for (IDeviceInfoListener* l : m_status.Listeners())
                l->OnBayBatDevStatusNotify();
            break;
        default:
            break;
    }
}

void COrgNotices::OnDeviceChange(const OrgChangeNotice& n)
{
    std::vector<std::string> names = Items(n.m_strDeviceNames);
    std::vector<std::string> channels = Items(n.m_strChannelIds);
    int change = n.m_nChangeKind == 1 ? 0 : n.m_nChangeKind == 2 ? 2 : 1;
    size_t count = 0;
    for (const std::string& item : Items(n.m_strText)) {
        size_t dollar = item.find('$');
        if (dollar == std::string::npos)
            continue;
        std::string dev = item.substr(0, dollar);
        std::string dep = item.substr(dollar + 1);
        if (n.m_nChangeKind == 2)
            dep = dep.substr(0, dep.find('$'));
        int status = 0;
        if (n.m_nChangeKind == 2 && m_pParser && m_pParser->GetDeviceStatus(dev.c_str(), &status) == 0 &&
            status == 1)
            OnDeviceOnlined(dev);
        std::string name = count < names.size() ? names[count] : std::string();
        // The device's own channels: ids that start with its code and "$".
        std::string list;
        std::string prefix = dev + "$";
        for (const std::string& id : channels) {
            if (id.compare(0, prefix.size(), prefix) == 0)
                Join(list, id);
        }
        for (IDeviceInfoListener* l : m_status.Listeners()) {
            l->OnDeviceChange(change, dep, dev, name, list);
            l->OnDeviceChangeNotify(change, dep, dev, list);
        }
        ++count;
    }
    if (n.m_nChangeKind == 3) {
        for (IDeviceInfoListener* l : m_status.Listeners())
            l->OnDeviceDeleteBatch(n.m_strDeviceNames);
    }
}

int COrgNotices::OnDeviceOnlined(const std::string& devId)
{
    if (devId.empty())
        return -1;
    if (!m_bOrgLoaded || !m_pParser) {
        m_cache.AddPendingOnline(devId);
        return -1;
    }
    DGP::DeviceInfo info;
    int result = m_pParser->GetDeviceInfo(devId.c_str(), &info);
    if (result != 0) {
        WBL_LOG(kOrgNoticesModule, wbl::DPrintLog::LEVEL_DEBUG,
                "OnDeviceOnlined:QueryDevicefailed, deviceid=%s", devId.c_str());
        return result;
    }
    if (info.m_nDevType == 601 && m_zoneQuery) {
        int ret = m_zoneQuery(devId);
        WBL_LOG(kOrgNoticesModule, wbl::DPrintLog::LEVEL_DEBUG, "QueryAHostDefenceInfo, deviceid=%s,nRet=%d",
                devId.c_str(), ret);
    } else if (info.m_nDevType == 701 && m_doorQuery) {
        int ret = m_doorQuery(devId);
        WBL_LOG(kOrgNoticesModule, wbl::DPrintLog::LEVEL_DEBUG, "QueryDoorStatus, deviceid=%s,nRet=%d",
                devId.c_str(), ret);
    }
    return 0;
}

}  // namespace GXM
