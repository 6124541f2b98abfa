// The department, unit and channel queries of the group parser.
#include <cstdio>

#include "DGP/DGPChnlKinds.h"
#include "DGP/DGPDevUnitKinds.h"
#include "DGP/DGPImp.h"
#include "DGP/DGroupParser.h"

namespace DGP {

namespace {

// The eight fields the root and child queries give (not the extension type).
void FillShort(const DGPDep& dep, DepInfo& info)
{
    int32_t ext = info.m_nOrgExtType;
    info = dep.Info();
    info.m_nOrgExtType = ext;
}

int MemberCount(DGPDep* dep, int memberType)
{
    if (!dep)
        return -1;
    switch (memberType) {
        case 0:
            return static_cast<int>(dep->m_children.size());
        case 1:
            return static_cast<int>(dep->m_deviceMembers.size());
        case 2:
            return static_cast<int>(dep->m_channelMembers.size());
        default:
            return -1;
    }
}

int MemberCode(DGPDep* dep, int index, int channelFlag, std::string& member)
{
    member.clear();
    if (!dep)
        return -1;
    const CodeSet& set = channelFlag ? dep->m_channelMembers : dep->m_deviceMembers;
    if (index >= 0 && static_cast<size_t>(index) < set.size()) {
        auto it = set.begin();
        std::advance(it, index);
        member = *it;
    }
    return 0;
}

int ParentCode(DGPDep& root, DGPDep* dep, std::string& parent)
{
    if (!dep)
        return -1;
    DGPDep* found = root.FindParentDep(dep->m_strCoding);
    if (!found)
        return -1;
    parent = found->m_strCoding;
    return 0;
}

// The device, unit type and unit index of a channel id.
bool SplitId(const char* id, std::string& dev, int& unitType, int& unitIndex)
{
    if (!id)
        return false;
    char buffer[48];
    int length = sizeof buffer;
    if (!GetDevIdFromChnlId(buffer, id, length))
        return false;
    dev = buffer;
    return GetChnlIdField(unitType, id, 3) && GetChnlIdField(unitIndex, id, 2);
}

bool IsRecordUnit(int unitType)
{
    return (unitType >= 1 && unitType <= 8) || unitType == 10 || unitType == 14 || unitType == 15;
}

// Under the lock: then on the department found, its result; -1 when none is.
template <class Find, class Then>
int WithDep(wbl::DMutex& mutex, Find find, Then then)
{
    wbl::DMutexGuard guard(mutex);
    DGPDep* dep = find();
    return dep ? then(*dep) : -1;
}

// Under the lock: then on the device's unit of that kind, its result; -1
// when the device, the unit or the kind does not match.
template <class Kind, class Find, class Then>
int WithUnit(wbl::DMutex& mutex, Find findDevice, int unitType, int unitIndex, Then then)
{
    wbl::DMutexGuard guard(mutex);
    DGPDevice* device = findDevice();
    Kind* unit = device ? dynamic_cast<Kind*>(device->GetUnit(unitType, unitIndex).get()) : nullptr;
    return unit ? then(*unit) : -1;
}

template <class Kind>
Kind* UnitOf(DGPDevice* device, int unitType, int unitIndex)
{
    if (!device)
        return nullptr;
    return dynamic_cast<Kind*>(device->GetUnit(unitType, unitIndex).get());
}

}  // namespace

// Main tree departments.

#define DGP_MAIN_DEP(code) [&] { return FindMain(code); }
#define DGP_SECOND_DEP(code) [&] { return FindSecond(code); }
#define DGP_ANY_DEP(code) [&] { return FindEither(code); }

int DGroupParser::GetDepInfo(const char* code, DepInfo& info)
{
    return WithDep(m_pImp->m_mutex, DGP_MAIN_DEP(code), [&](DGPDep& dep) {
        info = dep.Info();
        return 0;
    });
}

int DGroupParser::GetRootDepInfo(DepInfo& info)
{
    return WithDep(m_pImp->m_mutex, DGP_MAIN_DEP("001"), [&](DGPDep& dep) {
        FillShort(dep, info);
        info.m_strCoding = "001";
        return 0;
    });
}

int DGroupParser::GetChildDepInfo(const char* code, int index, DepInfo& info)
{
    return WithDep(m_pImp->m_mutex, DGP_MAIN_DEP(code), [&](DGPDep& dep) {
        if (DGPDep* child = index >= 0 ? dep.ChildAt(static_cast<size_t>(index)) : nullptr)
            FillShort(*child, info);
        return 0;
    });
}

int DGroupParser::GetChildDepInfoByOrder(const char* code, int index, DepInfo& info)
{
    return WithDep(m_pImp->m_mutex, DGP_MAIN_DEP(code), [&](DGPDep& dep) {
        if (DGPDep* child = index >= 0 ? dep.ChildByOrder(static_cast<size_t>(index)) : nullptr)
            FillShort(*child, info);
        return 0;
    });
}

int DGroupParser::GetDepMemberCount(const char* code, int memberType)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    return MemberCount(FindMain(code), memberType);
}

int DGroupParser::GetDepMemberCode(const char* code, int index, int channelFlag, std::string& member)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    return MemberCode(FindMain(code), index, channelFlag, member);
}

int DGroupParser::GetParentDepCode(const char* code, std::string& parent)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    return ParentCode(m_pImp->MainRoot(), FindMain(code), parent);
}

int DGroupParser::GetDepModifyTime(const char* code, std::string& time)
{
    return WithDep(m_pImp->m_mutex, DGP_MAIN_DEP(code), [&](DGPDep& dep) {
        time = dep.m_strModifyTime;
        return 0;
    });
}

int DGroupParser::IsPlatformDep(const char* code, int& isPlatform)
{
    return WithDep(m_pImp->m_mutex, DGP_MAIN_DEP(code), [&](DGPDep& dep) {
        isPlatform = dep.m_nIsPlatform == 1 ? 1 : 0;
        return 0;
    });
}

int DGroupParser::SetDepName(const char* code, const DepInfo& info)
{
    return WithDep(m_pImp->m_mutex, DGP_MAIN_DEP(code), [&](DGPDep& dep) {
        dep.m_strName = info.m_strName;
        return 0;
    });
}

int DGroupParser::NewChildDepCode(const char* code, std::string& childCode)
{
    return WithDep(m_pImp->m_mutex, DGP_MAIN_DEP(code), [&](DGPDep& dep) {
        dep.m_nMaxDepID = static_cast<int32_t>(static_cast<uint32_t>(dep.m_nMaxDepID) + 1u);
        char number[16];
        snprintf(number, sizeof number, "%03d", dep.m_nMaxDepID);
        childCode = dep.m_strCoding + number;  // any length of code
        return 0;
    });
}

int DGroupParser::AddDepMember(const char* code, int memberType, const char* memberCode)
{
    return WithDep(m_pImp->m_mutex, DGP_MAIN_DEP(code), [&](DGPDep& dep) {
        dep.AddMember(memberType, memberCode ? memberCode : "");
        return 1;
    });
}

int DGroupParser::RemoveDepMember(const char* code, int memberType, const char* memberCode)
{
    return WithDep(m_pImp->m_mutex, DGP_MAIN_DEP(code), [&](DGPDep& dep) {
        dep.RemoveMember(memberType, memberCode ? memberCode : "");
        return 0;
    });
}

int DGroupParser::GetChannelOptPrePoint(const char* depCode, const char* channelId, int& prePoint)
{
    return WithDep(m_pImp->m_mutex, DGP_ANY_DEP(depCode), [&](DGPDep& dep) {
        auto it = channelId ? dep.m_prePoints.find(channelId) : dep.m_prePoints.end();
        prePoint = it == dep.m_prePoints.end() ? -1 : it->second;
        return 0;
    });
}

int DGroupParser::GetChannelSort(const char* depCode, const char* channelId, int* prePointAndSort)
{
    return WithDep(m_pImp->m_mutex, DGP_ANY_DEP(depCode), [&](DGPDep& dep) {
        auto it = channelId ? dep.m_options.find(channelId) : dep.m_options.end();
        if (it != dep.m_options.end() && prePointAndSort) {
            prePointAndSort[0] = it->second.first;
            prePointAndSort[1] = it->second.second;
        }
        return 0;
    });
}

int DGroupParser::GetDepCustomer(const char* code, DepCustomerInfo& customer)
{
    return WithDep(m_pImp->m_mutex, DGP_ANY_DEP(code), [&](DGPDep& dep) {
        customer = dep.m_customer;
        return 0;
    });
}

int DGroupParser::GetDepNet(const char* code, DepNetInfo& net)
{
    return WithDep(m_pImp->m_mutex, DGP_ANY_DEP(code), [&](DGPDep& dep) {
        net = dep.m_net;
        return 0;
    });
}

int DGroupParser::GetDeviceCount()
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    return static_cast<int>(m_pImp->m_mainDevCodes.size());
}

int DGroupParser::GetDeviceCodes(std::string* codes, int n)
{
    if (!codes || n <= 0)
        return -1;
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    int i = 0;
    for (auto it = m_pImp->m_mainDevCodes.begin(); it != m_pImp->m_mainDevCodes.end() && i < n; ++it)
        codes[i++] = *it;
    return 0;
}

// Second tree departments.

int DGroupParser::GetDepInfoInSecondTree(const char* code, DepInfo& info)
{
    return WithDep(m_pImp->m_mutex, DGP_SECOND_DEP(code), [&](DGPDep& dep) {
        info = dep.Info();
        return 0;
    });
}

int DGroupParser::GetSecondRootDepInfo(DepInfo& info)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    FillShort(m_pImp->SecondRoot(), info);
    return 0;
}

int DGroupParser::GetChildDepInfoInSecondTree(const char* code, int index, DepInfo& info)
{
    return WithDep(m_pImp->m_mutex, DGP_SECOND_DEP(code), [&](DGPDep& dep) {
        if (DGPDep* child = index >= 0 ? dep.ChildAt(static_cast<size_t>(index)) : nullptr)
            FillShort(*child, info);
        return 0;
    });
}

int DGroupParser::GetDepMemberCountInSecondTree(const char* code, int memberType)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    return MemberCount(FindSecond(code), memberType);
}

int DGroupParser::GetDepMemberCodeInSecondTree(const char* code, int index, int channelFlag,
                                               std::string& member)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    return MemberCode(FindSecond(code), index, channelFlag, member);
}

int DGroupParser::GetParentDepCodeInSecondTree(const char* code, std::string& parent)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    return ParentCode(m_pImp->SecondRoot(), FindSecond(code), parent);
}

int DGroupParser::AddDepInSecondTree(const char* childCode, const char* parentCode)
{
    if (!childCode)
        return -1;
    if (std::string(childCode).size() == 3)
        return 0;
    return WithDep(m_pImp->m_mutex, DGP_SECOND_DEP(parentCode), [&](DGPDep& parent) {
        parent.AddMember(0, childCode);
        return 1;
    });
}

int DGroupParser::RemoveDepInSecondTree(const char* childCode, const char* parentCode)
{
    if (!childCode)
        return -1;
    if (std::string(childCode).size() == 3) {
        wbl::DMutexGuard guard(m_pImp->m_mutex);
        m_pImp->SecondRoot().ClearContent();
        return 0;
    }
    return WithDep(m_pImp->m_mutex, DGP_SECOND_DEP(parentCode), [&](DGPDep& parent) {
        parent.RemoveMember(0, childCode);
        return 0;
    });
}

#undef DGP_MAIN_DEP
#undef DGP_SECOND_DEP
#undef DGP_ANY_DEP

// Units: each query is the kind of unit it reads and what it reads of it.

#define DGP_DEVICE(code) [&] { return FindDevice(code); }

int DGroupParser::GetUnitChannelCount(const char* code, int unitType, int unitIndex)
{
    return WithUnit<DGPDevUnit>(m_pImp->m_mutex, DGP_DEVICE(code), unitType, unitIndex,
                                [](DGPDevUnit& u) { return static_cast<int>(u.m_mainChannels.size()); });
}

int DGroupParser::GetUnitChannelNum(const char* code, int unitType, int unitIndex)
{
    return WithUnit<DGPDevUnit>(m_pImp->m_mutex, DGP_DEVICE(code), unitType, unitIndex,
                                [](DGPDevUnit& u) { return static_cast<int>(u.m_nChannelNum); });
}

int DGroupParser::GetUnitStreamType(const char* code, int unitType, int unitIndex)
{
    return WithUnit<DGPDevUnit>(m_pImp->m_mutex, DGP_DEVICE(code), unitType, unitIndex,
                                [](DGPDevUnit& u) { return static_cast<int>(u.m_nStreamType); });
}

int DGroupParser::GetBayChannelCount(const char* code, int unitType)
{
    return WithUnit<DGPDevUnit>(m_pImp->m_mutex, DGP_DEVICE(code), unitType, 0,
                                [](DGPDevUnit& u) { return static_cast<int>(u.m_bayChannels.size()); });
}

int DGroupParser::GetEncUnitSubType(const char* code, int unitIndex, int& subType)
{
    return WithUnit<DGPEncDevUnit>(m_pImp->m_mutex, DGP_DEVICE(code), UNIT_ENC, unitIndex,
                                   [&](DGPEncDevUnit& u) {
                                       subType = u.m_nSubType;
                                       return 0;
                                   });
}

int DGroupParser::SetEncUnitSubType(const char* code, int unitIndex, int subType)
{
    return WithUnit<DGPEncDevUnit>(m_pImp->m_mutex, DGP_DEVICE(code), UNIT_ENC, unitIndex,
                                   [&](DGPEncDevUnit& u) {
                                       u.m_nSubType = subType;
                                       return 0;
                                   });
}

int DGroupParser::GetUnitSubType(const char* code, int unitIndex, int& subType, int unitType)
{
    // Only decoder and TV-wall output units have one; others read as 0.
    return WithUnit<DGPDevUnit>(m_pImp->m_mutex, DGP_DEVICE(code), unitType, unitIndex, [&](DGPDevUnit& u) {
        auto* kind = dynamic_cast<DGPSubTypeDevUnit*>(&u);
        subType = kind ? kind->m_nSubType : 0;
        return 0;
    });
}

int DGroupParser::GetZeroChnEncode(const char* code, int unitIndex, int& zeroChnEncode)
{
    return WithUnit<DGPEncDevUnit>(m_pImp->m_mutex, DGP_DEVICE(code), UNIT_ENC, unitIndex,
                                   [&](DGPEncDevUnit& u) {
                                       zeroChnEncode = u.m_bZeroChnEncode ? 1 : 0;
                                       return 0;
                                   });
}

int DGroupParser::GetAssociatedDevCode(const char* code, int unitIndex, std::string& devCode)
{
    return WithUnit<DGPEncDevUnit>(m_pImp->m_mutex, DGP_DEVICE(code), UNIT_ENC, unitIndex,
                                   [&](DGPEncDevUnit& u) {
                                       devCode = u.m_strAssosiatedDevCode;
                                       return 0;
                                   });
}

int DGroupParser::GetDoorController(const char* code, int unitIndex, int& doorController)
{
    return WithUnit<DGPDoorCtrlDevUnit>(m_pImp->m_mutex, DGP_DEVICE(code), UNIT_DOOR_CTRL, unitIndex,
                                        [&](DGPDoorCtrlDevUnit& u) {
                                            doorController = u.m_nDoorController;
                                            return 0;
                                        });
}

int DGroupParser::GetFingerprintValidate(const char* code, int unitIndex, int& validate)
{
    return WithUnit<DGPDoorCtrlDevUnit>(m_pImp->m_mutex, DGP_DEVICE(code), UNIT_DOOR_CTRL, unitIndex,
                                        [&](DGPDoorCtrlDevUnit& u) {
                                            validate = u.m_nFingerprintValidate;
                                            return 0;
                                        });
}

int DGroupParser::GetVoiceUnitInfo(const char* code, int unitIndex, std::string& voiceIp, int& voicePort,
                                   int& statusPort, std::string& voiceClientIp)
{
    return WithUnit<DGPVoiceDevUnit>(m_pImp->m_mutex, DGP_DEVICE(code), UNIT_VOICE, unitIndex,
                                     [&](DGPVoiceDevUnit& u) {
                                         voiceIp = u.m_strVoiceIp;
                                         voicePort = u.m_nVoicePort;
                                         statusPort = u.m_nStatusPort;
                                         voiceClientIp = u.m_strVoiceClientIp;
                                         return 0;
                                     });
}

int DGroupParser::GetDynUnitInfo(const char* code, int unitIndex, DynUnitInfo& info)
{
    return WithUnit<DGPDynDevUnit>(m_pImp->m_mutex, DGP_DEVICE(code), UNIT_DYN, unitIndex,
                                   [&](DGPDynDevUnit& u) { return u.GetDynInfo(info); });
}

#undef DGP_DEVICE

// Channels.

int DGroupParser::GetChannelInfo(const char* channelId, ChannelInfo& record)
{
    std::string dev;
    int unitType = 0, unitIndex = 0;
    if (!SplitId(channelId, dev, unitType, unitIndex))
        return -1;
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDevUnit* unit = UnitOf<DGPDevUnit>(FindDevice(dev.c_str()), unitType, unitIndex);
    wbl::DRefPtr<DGPChnl> channel = unit ? unit->GetMainChannel(channelId) : wbl::DRefPtr<DGPChnl>();
    if (!channel)
        return -1;
    if (IsRecordUnit(unitType) && record.GetUnitType() != unitType)
        return -1;
    channel->ToInfo(&record);
    return 0;
}

int DGroupParser::GetChannelInfoByOrder(const char* code, int unitType, int unitIndex, int position,
                                        ChannelInfo& record)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDevUnit* unit = UnitOf<DGPDevUnit>(FindDevice(code), unitType, unitIndex);
    if (!unit || position < 0)
        return -1;
    wbl::DRefPtr<DGPChnl> channel = unit->MainChannelAt(static_cast<size_t>(position));
    if (!channel || (IsRecordUnit(unitType) && record.GetUnitType() != unitType))
        return -1;
    channel->ToInfo(&record);
    return 0;
}

int DGroupParser::GetChannelInfoByUnit(const char* code, int unitType, int unitIndex, int channelIndex,
                                       ChannelInfo& record)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDevUnit* unit = UnitOf<DGPDevUnit>(FindDevice(code), unitType, unitIndex);
    wbl::DRefPtr<DGPChnl> channel = unit ? unit->FindMainChannel(channelIndex) : wbl::DRefPtr<DGPChnl>();
    if (!channel || (IsRecordUnit(unitType) && record.GetUnitType() != unitType))
        return -1;
    channel->ToInfo(&record);
    return 0;
}

int DGroupParser::AddChannel(const char* code, int unitType, int unitIndex, int channelIndex,
                             ChannelInfo& record, int)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDevice* device = FindDevice(code);
    if (!device)
        return -1;
    return device->SetChannelInfo(unitType, unitIndex, channelIndex, record);
}

int DGroupParser::GetChannelStatus(const char* channelId, int* status)
{
    if (!channelId)
        return -1;
    std::string dev;
    GetDevIdFromChnlId(dev, channelId);
    if (dev.size() > 47)
        dev.clear();
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDevice* device = FindDevice(dev.c_str());
    int unitIndex = 0;
    if (!device || !status || !GetChnlIdField(unitIndex, channelId, 2))
        return -1;
    // Always the encoder unit of that index, whatever the id's unit type.
    wbl::DRefPtr<DGPDevUnit> unit = device->GetUnit(UNIT_ENC, unitIndex);
    if (!unit)
        return -1;
    wbl::DRefPtr<DGPChnl> channel = unit->GetMainChannel(channelId);
    if (!channel)
        channel = unit->GetBayChannel(channelId);
    if (channel)
        *status = channel->m_nStatus;
    return 0;
}

int DGroupParser::SetChannelStatus(const char* channelId, int status)
{
    if (!channelId)
        return -1;
    std::string dev;
    int unitIndex = 0;
    if (!GetDevIdFromChnlId(dev, channelId) || !GetChnlIdField(unitIndex, channelId, 2))
        return -1;
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDevUnit* unit = UnitOf<DGPDevUnit>(FindDevice(dev.c_str()), UNIT_ENC, unitIndex);
    wbl::DRefPtr<DGPChnl> channel = unit ? unit->GetMainChannel(channelId) : wbl::DRefPtr<DGPChnl>();
    if (!channel)
        return -1;
    channel->m_nStatus = status;
    return 0;
}

int DGroupParser::GetChannelInfoEx(const char* channelId, ChannelInfo* record, int size)
{
    std::string dev;
    int unitType = 0, unitIndex = 0;
    if (!SplitId(channelId, dev, unitType, unitIndex))
        return -1;
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDevUnit* unit = UnitOf<DGPDevUnit>(FindDevice(dev.c_str()), unitType, 0);
    wbl::DRefPtr<DGPChnl> channel = unit ? unit->GetBayChannel(channelId) : wbl::DRefPtr<DGPChnl>();
    if (!channel)
        return -1;
    if (unitType == UNIT_ENC) {
        if (!record || size != static_cast<int>(sizeof(BayChannelInfo)))
            return -1;
        channel->ToInfo(record);
    }
    return 0;
}

int DGroupParser::GetChannelInfoExByOrder(const char* code, int unitType, int position, ChannelInfo* record,
                                          int size)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDevUnit* unit = UnitOf<DGPDevUnit>(FindDevice(code), unitType, 0);
    if (!unit || position < 0)
        return -1;
    wbl::DRefPtr<DGPChnl> channel = unit->BayChannelAt(static_cast<size_t>(position));
    if (!channel)
        return -1;
    if (unitType == UNIT_ENC) {
        if (!record || size != static_cast<int>(sizeof(BayChannelInfo)))
            return -1;
        channel->ToInfo(record);
    }
    return 0;
}

bool DGroupParser::IsExistEx(const char* code, bool isDevice)
{
    if (!code)
        return false;
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    if (isDevice)
        return FindDevice(code) != nullptr;
    std::string dev;
    int unitType = 0, unitIndex = 0;
    if (!SplitId(code, dev, unitType, unitIndex))
        return false;
    DGPDevUnit* unit = UnitOf<DGPDevUnit>(FindDevice(dev.c_str()), unitType, 0);
    return unit && unit->GetBayChannel(code);
}

int DGroupParser::GetBayChannelStatus(const char* channelId, int* status)
{
    std::string dev;
    if (!channelId || !GetDevIdFromChnlId(dev, channelId))
        return -1;
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDevUnit* unit = UnitOf<DGPDevUnit>(FindDevice(dev.c_str()), UNIT_ENC, 0);
    if (!unit || !status)
        return -1;
    if (wbl::DRefPtr<DGPChnl> channel = unit->GetBayChannel(channelId))
        *status = channel->m_nStatus;
    return 0;
}

int DGroupParser::SetBayChannelStatus(const char* channelId, int status)
{
    std::string dev;
    if (!channelId || !GetDevIdFromChnlId(dev, channelId))
        return -1;
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDevUnit* unit = UnitOf<DGPDevUnit>(FindDevice(dev.c_str()), UNIT_ENC, 0);
    wbl::DRefPtr<DGPChnl> channel = unit ? unit->GetBayChannel(channelId) : wbl::DRefPtr<DGPChnl>();
    if (!channel)
        return -1;
    channel->m_nStatus = status;
    return 0;
}

}  // namespace DGP
