/*
 * Answers look-ups about departments, devices, units and channels by asking the group parser and
 * turning its records into the client's own types. Most methods read into a local parser record
 * and convert it only when the parser returns 0. Channel look-ups first need the unit type, taken
 * from the channel id or given by the caller, because the parser fills a different record class
 * for each type. State queries add the status cache to this, either on top of the parser's status
 * or alone. The parser pointer is shared by all of them, so SetGroupParser has to supply it before
 * they can find anything.
 */
#include "client/data/DeviceInfo/CDeviceInfoQueries.h"

#include <strings.h>

#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>

#include "DGP/DGPUtil.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

const char* kModule = "DeviceInfo";

void ToClient(const DGP::DepInfo& from, DepInfo& to)
{
    to.m_strCoding = from.m_strCoding;
    to.m_strName = from.m_strName;
    to.m_nChargeBooth = from.m_nChargeBooth;
}

bool Held(uint64_t rights, int32_t right)
{
    // One common bit is enough, and a right of 0 is never held. The step through int64_t copies
    // bit 31 upwards: 0x80000000 becomes 0xFFFFFFFF80000000 and so matches any of the bits 31 to
    // 63.
    return (rights & static_cast<uint64_t>(static_cast<int64_t>(right))) != 0;
}

// Makes an empty parser record of the class that belongs to the unit type, owned by the caller.
// Types outside the list, such as 0 or 9, give null, which callers must test before they
// dereference it.
std::unique_ptr<DGP::ChannelInfo> RecordOf(int unitType)
{
    switch (unitType) {
        case 1:
            return std::make_unique<DGP::EncChannelInfo>();
        case 2:
            return std::make_unique<DGP::DecChannelInfo>();
        case 3:
            return std::make_unique<DGP::AlarmInChannelInfo>();
        case 4:
            return std::make_unique<DGP::AlarmOutChannelInfo>();
        case 5:
            return std::make_unique<DGP::TvWallInChannelInfo>();
        case 6:
            return std::make_unique<DGP::TvWallOutChannelInfo>();
        case 7:
            return std::make_unique<DGP::DoorCtrlChannelInfo>();
        case 8:
            return std::make_unique<DGP::VoiceChannelInfo>();
        case 10:
            return std::make_unique<DGP::DynChannelInfo>();
        case 14:
            return std::make_unique<DGP::RoadGateChannelInfo>();
        default:
            return nullptr;
    }
}

// Tells whether RecordOf would return a record, without allocating one. Both case lists must
// change together: GetChannelAndDeviceNames dereferences RecordOf's result on the strength of this
// answer.
bool HasRecord(int unitType)
{
    switch (unitType) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 10:
        case 14:
            return true;
        default:
            return false;
    }
}

}  // namespace

int CDeviceInfoQueries::GetRootDepInfo(DepInfo& info)
{
    // The parser fills a local record, so a failed call cannot leave info half written. The other
    // department queries do the same.
    DGP::DepInfo dep;
    int result = m_pParser ? m_pParser->GetRootDepInfo(dep) : -1;
    if (result == 0)
        ToClient(dep, info);
    return result;
}

int CDeviceInfoQueries::GetDepInfo(const char* code, DepInfo& info)
{
    DGP::DepInfo dep;
    int result = m_pParser ? m_pParser->GetDepInfo(code, dep) : -1;
    if (result == 0)
        ToClient(dep, info);
    return result;
}

int CDeviceInfoQueries::GetChildDepInfo(const char* code, int index, DepInfo& info)
{
    DGP::DepInfo dep;
    int result = m_pParser ? m_pParser->GetChildDepInfo(code, index, dep) : -1;
    if (result == 0)
        ToClient(dep, info);
    return result;
}

int CDeviceInfoQueries::GetDepInfoInSecondTree(const char* code, DepInfo& info)
{
    DGP::DepInfo dep;
    int result = m_pParser ? m_pParser->GetDepInfoInSecondTree(code, dep) : -1;
    if (result == 0)
        ToClient(dep, info);
    return result;
}

int CDeviceInfoQueries::GetParentDepCode(const char* code, std::string& parent)
{
    // The parser writes to a local string, and parent is assigned only on success.
    std::string text;
    int result = m_pParser ? m_pParser->GetParentDepCode(code, text) : -1;
    if (result == 0)
        parent = text;
    return result;
}

int CDeviceInfoQueries::GetDepMemberCode(const char* code, int index, int channelFlag, std::string& member)
{
    std::string text;
    int result = m_pParser ? m_pParser->GetDepMemberCode(code, index, channelFlag, text) : -1;
    if (result == 0)
        member = text;
    return result;
}

int CDeviceInfoQueries::GetDepMemberCodeInSecondTree(const char* code, int index, int channelFlag,
                                                     std::string& member)
{
    std::string text;
    int result = m_pParser ? m_pParser->GetDepMemberCodeInSecondTree(code, index, channelFlag, text) : -1;
    if (result == 0)
        member = text;
    return result;
}

bool CDeviceInfoQueries::IsCodeInTree(const char* depCode, const char* code, bool secondTree)
{
    if (!m_pParser || !code)
        return false;
    if (!secondTree) {
        DepInfo dep;
        DeviceInfo device;
        ChannelInfo channel;
        // In the first tree the code may be a department, a device or a channel, and the first
        // look-up that returns 0 settles it. depCode plays no part here.
        return GetDepInfo(code, dep) == 0 || GetDeviceInfo(code, device) == 0 ||
               GetChannelBaseInfo(code, channel) == 0;
    }
    DGP::DepInfo start;
    // A null or empty depCode starts the search at the root of the second tree. Otherwise only the
    // part of the tree below depCode is searched, depCode itself included.
    int result = depCode && *depCode ? m_pParser->GetDepInfoInSecondTree(depCode, start)
                                     : m_pParser->GetSecondRootDepInfo(start);
    if (result != 0)
        return false;
    return SearchSecondTree(start.m_strCoding, code, 0);
}

// Depth-first search that compares the department itself, then its channels, then descends into
// its child departments. Letter case is ignored throughout. It uses m_pParser unchecked, so the
// caller must have tested it, as IsCodeInTree does.
bool CDeviceInfoQueries::SearchSecondTree(const std::string& dep, const std::string& code, int depth)
{
    if (!strcasecmp(dep.c_str(), code.c_str()))
        return true;
    int channels = m_pParser->GetDepMemberCountInSecondTree(dep.c_str(), 2);
    for (int i = 0; i < channels; ++i) {
        std::string member;
        if (m_pParser->GetDepMemberCodeInSecondTree(dep.c_str(), i, 1, member) == 0 &&
            !strcasecmp(member.c_str(), code.c_str()))
            return true;
    }
    int children = m_pParser->GetDepMemberCountInSecondTree(dep.c_str(), 0);
    // The depth limit ends the descent if departments lead back to themselves. A department at
    // depth 1024 still has its own code and its channels compared, but its children are not
    // visited.
    for (int i = 0; i < children && depth < 1024; ++i) {
        DGP::DepInfo child;
        // A child that cannot be read is skipped, and the search goes on with its siblings.
        if (m_pParser->GetChildDepInfoInSecondTree(dep.c_str(), i, child) != 0)
            continue;
        if (!strcasecmp(child.m_strCoding.c_str(), code.c_str()) ||
            SearchSecondTree(child.m_strCoding, code, depth + 1))
            return true;
    }
    return false;
}

bool CDeviceInfoQueries::IsRight(const char* channelId, int32_t right, int unitType)
{
    if (!m_pParser || !channelId)
        return false;
    // The record class follows the caller's unitType, not the type held in the id. A type without
    // a record counts as no right.
    std::unique_ptr<DGP::ChannelInfo> record = RecordOf(unitType);
    if (!record || m_pParser->GetChannelInfo(channelId, *record) != 0)
        return false;
    if (unitType == 1) {
        // RecordOf(1) makes an EncChannelInfo, which is what makes this downcast valid.
        auto* camera = static_cast<DGP::EncChannelInfo*>(record.get());
        WBL_LOG(kModule, wbl::DPrintLog::LEVEL_DEBUG,
                "CCDeviceInfo::IsRight CameraId is %s, Right is %d, CameraType is %d", channelId,
                static_cast<int>(camera->m_nRight), camera->m_nCameraType);
        // Only a right of exactly 8 depends on the camera type. A mask such as 12 goes straight to
        // the bit test below.
        if (right == 8 && camera->m_nCameraType != 1)
            return false;
    }
    return Held(record->m_nRight, right);
}

bool CDeviceInfoQueries::IsDeviceRight(const char* devId, int32_t right, int unitType)
{
    // Device rights are answered for unit type 8 alone; other types are refused before the device
    // is looked up.
    if (!m_pParser || unitType != 8)
        return false;
    DGP::DeviceInfo device;
    if (m_pParser->GetDeviceInfo(devId, &device) != 0)
        return false;
    return Held(static_cast<uint64_t>(device.m_nRights), right);
}

int CDeviceInfoQueries::GetDeviceInfo(const char* devId, DeviceInfo& info)
{
    DGP::DeviceInfo device;
    int result = m_pParser ? m_pParser->GetDeviceInfo(devId, &device) : -1;
    if (result == 0)
        info = DeviceInfo(device);
    return result;
}

// Every failure to find the device of the channel becomes -1 here, whereas GetChnlDeviceInfo
// passes on the parser's own result.
int CDeviceInfoQueries::GetDeviceInfoByChnlId(const char* channelId, DeviceInfo& info)
{
    std::string dev;
    if (!m_pParser || m_pParser->GetDevIdByChnlId(channelId, dev) != 0)
        return -1;
    return GetDeviceInfo(dev.c_str(), info);
}

int CDeviceInfoQueries::GetChnlDeviceInfo(const char* channelId, DeviceInfo& info)
{
    std::string dev;
    if (!m_pParser)
        return -1;
    // The parser's error code is kept, so a caller can tell it from the -1 given when there is no
    // parser.
    int result = m_pParser->GetDevIdByChnlId(channelId, dev);
    if (result != 0)
        return result;
    return GetDeviceInfo(dev.c_str(), info);
}

int CDeviceInfoQueries::GetDecUnitSubType(const char* devId, int unitIndex, int& subType)
{
    DeviceInfo device;
    if (GetDeviceInfo(devId, device) != 0)
        return -1;
    int value = 0;
    // A device of type 101 is asked about its type 6 units, any other device about its type 2
    // units. m_pParser needs no test, because GetDeviceInfo returns 0 only when there is a parser.
    int result = m_pParser->GetUnitSubType(devId, unitIndex, value, device.m_nDevType == 101 ? 6 : 2);
    if (result == 0)
        subType = value;
    return result;
}

int CDeviceInfoQueries::GetDeviceState(const char* devId, int& status)
{
    if (!m_pParser || !devId)
        return -1;
    int result = m_pParser->GetDeviceStatus(devId, &status);
    int state = 0;
    // The cached state replaces a status of 1 only: with 1 from the parser and 5 in the cache, the
    // caller gets 5. Any other status stands as it is. A cache hit also sets the result to 0,
    // whatever the parser call returned.
    if (status == 1 && m_cache.GetDeviceState(devId, state)) {
        status = state;
        result = 0;
    }
    return result;
}

// Works from the cache alone. The caller passes in the status it already has, and unless that is 1
// and the device has a cached state, the answer is -1 and status stays unchanged.
int CDeviceInfoQueries::GetDevTalkStatusEx(const char* devId, int& status)
{
    int state = 0;
    if (!devId || status != 1 || !m_cache.GetDeviceState(devId, state))
        return -1;
    status = state;
    WBL_LOG(kModule, wbl::DPrintLog::LEVEL_INFO, "return status[%s][%d]", devId, status);
    return 0;
}

int CDeviceInfoQueries::GetChannelState(const char* channelId)
{
    int state = 0;
    // Failure and a null id both give 0, so a caller who must tell them from a real state of 0
    // needs the overload with the out parameter.
    return channelId && GetChannelState(channelId, state) == 0 ? state : 0;
}

int CDeviceInfoQueries::GetChannelState(const char* channelId, int& state)
{
    // Unlike the cache's GetDeviceState, which is tested as true on a hit, this call reports
    // success as 0.
    return channelId ? m_cache.GetChannelState(channelId, state) : -1;
}

int CDeviceInfoQueries::GetTotalChannelCount(const char* devId, int unitType)
{
    if (!m_pParser)
        return 0;
    int units = 0, total = 0;
    m_pParser->GetUnitCount(devId, unitType, units);
    // A negative count from one unit is taken as 0 so that it cannot lower the sum: units that
    // answer 4, -1 and 8 give 12.
    for (int u = 0; u < units; ++u)
        total += std::max(0, m_pParser->GetUnitChannelCount(devId, unitType, u));
    return total;
}

int CDeviceInfoQueries::GetTotalChannelNum(const char* devId, int unitType)
{
    if (!m_pParser)
        return 0;
    int units = 0, total = 0;
    m_pParser->GetUnitCount(devId, unitType, units);
    // Sums as GetTotalChannelCount does, but over the parser's GetUnitChannelNum.
    for (int u = 0; u < units; ++u)
        total += std::max(0, m_pParser->GetUnitChannelNum(devId, unitType, u));
    return total;
}

int CDeviceInfoQueries::GetUnitTypeByChnlId(const char* channelId)
{
    if (!m_pParser)
        return 0;
    // The type comes from a static call that sees only the id, so a valid type does not prove that
    // the channel exists. The 0 returned without a parser has no record class, so look-ups based
    // on it fail.
    return DGP::DGroupParser::GetUnitTypeByChnlId(channelId);
}

int CDeviceInfoQueries::GetChannelInfo(const char* channelId, EncChannelInfo& info)
{
    // A template cannot be virtual, so this override forwards to it. The explicit template
    // argument is essential: without it overload resolution prefers this non-template method,
    // which would then call itself without end.
    return GetChannelInfo<EncChannelInfo>(channelId, info);
}

// Reads the channel through the record class of its type and keeps only the common part. Callers
// must have checked m_pParser. With no record class base is left alone, but a failed look-up
// resets it to an empty ChannelInfo.
int CDeviceInfoQueries::ChannelByKind(const char* channelId, int unitType, ChannelInfo& base)
{
    std::unique_ptr<DGP::ChannelInfo> record = RecordOf(unitType);
    if (!record)
        return -1;
    int result = m_pParser->GetChannelInfo(channelId, *record);
    base = result == 0 ? ChannelInfo(*record) : ChannelInfo();
    // Sort information is kept for unit type 1 only.
    if (unitType != 1)
        base.m_sortInfo.clear();
    return result;
}

int CDeviceInfoQueries::GetChannelBaseInfo(const char* channelId, ChannelInfo& info)
{
    if (!m_pParser)
        return -1;
    return ChannelByKind(channelId, GetUnitTypeByChnlId(channelId), info);
}

int CDeviceInfoQueries::GetChannelBaseInfoByUnit(const char* devId, int unitType, int unitIndex,
                                                 int channelIndex, ChannelInfo& info)
{
    if (!m_pParser)
        return -1;
    std::unique_ptr<DGP::ChannelInfo> record = RecordOf(unitType);
    if (!record)
        return -1;
    // Addresses the channel by device, unit and channel index instead of by id, but treats the
    // outcome as ChannelByKind does: a failed read empties info.
    const int result = m_pParser->GetChannelInfoByUnit(devId, unitType, unitIndex, channelIndex, *record);
    info = result == 0 ? ChannelInfo(*record) : ChannelInfo();
    if (unitType != 1)
        info.m_sortInfo.clear();
    return result;
}

int CDeviceInfoQueries::GetChannelAndDeviceName(const char* channelId, std::string& channelName,
                                                std::string& deviceName)
{
    if (!m_pParser)
        return -1;
    ChannelInfo channel;
    int result = ChannelByKind(channelId, GetUnitTypeByChnlId(channelId), channel);
    // For a type with a record class the name is written even after a failed look-up, and is then
    // empty. For other types the caller's string stays as it was.
    if (RecordOf(GetUnitTypeByChnlId(channelId)))
        channelName = channel.m_strName;
    std::string dev;
    DGP::DeviceInfo device;
    // The result reports on the channel only. A device that is not found merely leaves deviceName
    // unchanged.
    if (m_pParser->GetDevIdByChnlId(channelId, dev) == 0 &&
        m_pParser->GetDeviceInfo(dev.c_str(), &device) == 0)
        deviceName = device.m_strName;
    return result;
}

// Works in three passes: group the ids by unit, read the units worth reading whole, then fill one
// answer for each id. Ids that the second pass did not cover take the same path as in
// GetChannelAndDeviceName.
int CDeviceInfoQueries::GetChannelAndDeviceNames(const std::vector<std::string>& channelIds,
                                                 std::vector<ChannelAndDeviceName>& names)
{
    if (!m_pParser)
        return -1;
    struct Unit {
        std::string strDevice;
        int nType = 0;
        int nIndex = 0;
        int nNamed = 0;
    };
    // The destructor releases the lock on every way out, including an exception from one of the
    // containers.
    struct ParserHold {
        explicit ParserHold(DGP::DGroupParser* p) : parser(p) { parser->Lock(); }
        ~ParserHold() { parser->Unlock(); }
        DGP::DGroupParser* parser;
    } hold(m_pParser);
    // names[i] answers channelIds[i], so order and duplicates are kept.
    names.assign(channelIds.size(), ChannelAndDeviceName());
    // Each id's unit, split as the parser splits it for a look-up.
    std::map<std::tuple<std::string, int, int>, size_t> unitOf;
    std::vector<Unit> units;
    // -1 marks an id that could not be split or whose type has no record class; it is looked up
    // singly in the last pass.
    std::vector<int> idUnit(channelIds.size(), -1);
    size_t nLast = SIZE_MAX;
    for (size_t i = 0; i < channelIds.size(); ++i) {
        const char* id = channelIds[i].c_str();
        char device[48];
        int length = sizeof device;
        int type = 0, index = 0;
        if (!DGP::GetDevIdFromChnlId(device, id, length) || !DGP::GetChnlIdField(type, id, 3) ||
            !DGP::GetChnlIdField(index, id, 2) || !HasRecord(type))
            continue;
        // Answers list a unit's channels together: the last unit is tried first.
        size_t nUnit = nLast;
        // The size test must come first: nLast starts at SIZE_MAX and units is empty, so indexing
        // before it would read out of range.
        if (nUnit >= units.size() || units[nUnit].nType != type || units[nUnit].nIndex != index ||
            units[nUnit].strDevice != device) {
            // units.size() is the index a new unit is about to get. If the key is already present,
            // emplace leaves the map alone and yields the earlier index.
            auto found = unitOf.emplace(std::make_tuple(std::string(device), type, index), units.size());
            if (found.second)
                units.push_back({device, type, index, 0});
            nUnit = nLast = found.first->second;
        }
        idUnit[i] = static_cast<int>(nUnit);
        ++units[nUnit].nNamed;
    }
    // A unit a quarter of whose channels are named is read whole, in its order;
    // the ids it does not hold as they are spelt are looked up one by one.
    std::unordered_map<std::string, std::string> channelNames;
    std::vector<bool> unitRead(units.size(), false);
    for (size_t u = 0; u < units.size(); ++u) {
        const Unit& unit = units[u];
        const char* device = unit.strDevice.c_str();
        const int nChannels = m_pParser->GetUnitChannelCount(device, unit.nType, unit.nIndex);
        // For a unit of 100 channels, 25 named ids give 100 < 100, so it is read whole; 24 give 96
        // < 100, so it is not. An id listed twice counts twice.
        if (nChannels <= 0 || unit.nNamed * 4 < nChannels)
            continue;
        std::unique_ptr<DGP::ChannelInfo> record = RecordOf(unit.nType);
        // One record is reused for all positions, and the first position the parser refuses ends
        // the unit. It cannot be null, since only types that passed HasRecord were grouped.
        for (int n = 0; m_pParser->GetChannelInfoByOrder(device, unit.nType, unit.nIndex, n, *record) == 0;
             ++n)
            channelNames.emplace(record->m_strChannelId, record->m_strName);
        unitRead[u] = true;
    }
    std::unordered_map<std::string, std::pair<bool, std::string>> deviceNames;
    for (size_t i = 0; i < channelIds.size(); ++i) {
        const char* id = channelIds[i].c_str();
        ChannelAndDeviceName& out = names[i];
        // A miss in a unit that was read is no failure yet: the id may be spelt differently, and
        // the single look-up below decides.
        auto known =
            idUnit[i] >= 0 && unitRead[idUnit[i]] ? channelNames.find(channelIds[i]) : channelNames.end();
        if (known != channelNames.end()) {
            out.nResult = 0;
            out.strChannel = known->second;
        } else {
            const int type = GetUnitTypeByChnlId(id);
            ChannelInfo channel;
            out.nResult = ChannelByKind(id, type, channel);
            if (HasRecord(type))
                out.strChannel = channel.m_strName;
        }
        std::string device;
        // Without a device the device name stays empty, while nResult keeps the outcome for the
        // channel.
        if (m_pParser->GetDevIdByChnlId(id, device) != 0)
            continue;
        auto name = deviceNames.find(device);
        if (name == deviceNames.end()) {
            DGP::DeviceInfo record;
            // Failures are remembered too, as a false flag, so an unknown device shared by many
            // channels is asked for only once.
            const bool bFound = m_pParser->GetDeviceInfo(device.c_str(), &record) == 0;
            name =
                deviceNames.emplace(device, std::make_pair(bFound, bFound ? record.m_strName : std::string()))
                    .first;
        }
        if (name->second.first)
            out.strDevice = name->second.second;
    }
    // 0 means that the batch ran; whether an id was found stands in its own nResult.
    return 0;
}

int CDeviceInfoQueries::GetBayChannelInfo(const char* channelId, EncChannelInfo& info)
{
    if (!m_pParser || GetUnitTypeByChnlId(channelId) != 1)
        return -1;
    DGP::BayChannelInfo record;
    // The pointer and the size describe the same record, so changing its type must change both.
    int result = m_pParser->GetChannelInfoEx(channelId, &record, sizeof record);
    if (result == 0)
        info = EncChannelInfo(record);
    return result;
}

int CDeviceInfoQueries::GetBayChannelInfoByOrder(const char* devId, int unitType, int position,
                                                 EncChannelInfo& info)
{
    if (!m_pParser || unitType != 1)
        return -1;
    DGP::BayChannelInfo record;
    int result = m_pParser->GetChannelInfoExByOrder(devId, unitType, position, &record, sizeof record);
    if (result == 0)
        info = EncChannelInfo(record);
    return result;
}

int CDeviceInfoQueries::GetCameraType(const char* channelId, int& cameraType)
{
    if (!m_pParser || GetUnitTypeByChnlId(channelId) != 1)
        return -1;
    DGP::EncChannelInfo record;
    int result = m_pParser->GetChannelInfo(channelId, record);
    // A failed look-up sets cameraType to 0, but an id of another unit type returns earlier and
    // leaves it untouched.
    cameraType = result == 0 ? record.m_nCameraType : 0;
    return result;
}

// Finds the unit by walking every channel of the device's dynamic units until the ids match
// exactly, letter case included. The result stays -1 if none matches, and is otherwise that of
// GetDynUnitInfo.
int CDeviceInfoQueries::GetDynUnitInfoByChnlId(const char* channelId, DGP::DynUnitInfo& info)
{
    std::string dev;
    if (!m_pParser || !channelId || m_pParser->GetDevIdByChnlId(channelId, dev) != 0)
        return -1;
    int result = -1;
    int units = 0;
    m_pParser->GetUnitCount(dev.c_str(), DGP::UNIT_DYN, units);
    for (int u = 0; u < units; ++u) {
        int n = m_pParser->GetUnitChannelCount(dev.c_str(), DGP::UNIT_DYN, u);
        for (int p = 0; p < n; ++p) {
            DGP::DynChannelInfo record;
            if (m_pParser->GetChannelInfoByOrder(dev.c_str(), DGP::UNIT_DYN, u, p, record) == 0 &&
                record.m_strChannelId == channelId)
                result = m_pParser->GetDynUnitInfo(dev.c_str(), u, info);
        }
    }
    return result;
}

}  // namespace GXM
