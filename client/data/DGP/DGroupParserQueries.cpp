// The department, unit and channel queries of the group parser.
#include <cstdio>

#include "client/data/DGP/DGPChnlKinds.h"
#include "client/data/DGP/DGPDevUnitKinds.h"
#include "client/data/DGP/DGPImp.h"
#include "client/data/DGP/DGroupParser.h"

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

}  // namespace

// Main tree departments.

int DGroupParser::GetDepInfo(const char* code, DepInfo& info)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDep* dep = FindMain(code);
    if (!dep)
        return -1;
    info = dep->Info();
    return 0;
}

int DGroupParser::GetRootDepInfo(DepInfo& info)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDep* dep = FindMain("001");
    if (!dep)
        return -1;
    FillShort(*dep, info);
    info.m_strCoding = "001";
    return 0;
}

int DGroupParser::GetChildDepInfo(const char* code, int index, DepInfo& info)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDep* dep = FindMain(code);
    if (!dep)
        return -1;
    if (DGPDep* child = index >= 0 ? dep->ChildAt(static_cast<size_t>(index)) : nullptr)
        FillShort(*child, info);
    return 0;
}

int DGroupParser::GetChildDepInfoByOrder(const char* code, int index, DepInfo& info)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDep* dep = FindMain(code);
    if (!dep)
        return -1;
    if (DGPDep* child = index >= 0 ? dep->ChildByOrder(static_cast<size_t>(index)) : nullptr)
        FillShort(*child, info);
    return 0;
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
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDep* dep = FindMain(code);
    if (!dep)
        return -1;
    time = dep->m_strModifyTime;
    return 0;
}

int DGroupParser::IsPlatformDep(const char* code, int& isPlatform)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDep* dep = FindMain(code);
    if (!dep)
        return -1;
    isPlatform = dep->m_nIsPlatform == 1 ? 1 : 0;
    return 0;
}

int DGroupParser::SetDepName(const char* code, const DepInfo& info)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDep* dep = FindMain(code);
    if (!dep)
        return -1;
    dep->m_strName = info.m_strName;
    return 0;
}

int DGroupParser::NewChildDepCode(const char* code, std::string& childCode)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDep* dep = FindMain(code);
    if (!dep)
        return -1;
    dep->m_nMaxDepID = static_cast<int32_t>(static_cast<uint32_t>(dep->m_nMaxDepID) + 1u);
    char number[16];
    snprintf(number, sizeof number, "%03d", dep->m_nMaxDepID);
    childCode = dep->m_strCoding + number;  // any length of code
    return 0;
}

int DGroupParser::AddDepMember(const char* code, int memberType, const char* memberCode)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDep* dep = FindMain(code);
    if (!dep)
        return -1;
    dep->AddMember(memberType, memberCode ? memberCode : "");
    return 1;
}

int DGroupParser::RemoveDepMember(const char* code, int memberType, const char* memberCode)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDep* dep = FindMain(code);
    if (!dep)
        return -1;
    dep->RemoveMember(memberType, memberCode ? memberCode : "");
    return 0;
}

int DGroupParser::GetChannelOptPrePoint(const char* depCode, const char* channelId, int& prePoint)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDep* dep = FindEither(depCode);
    if (!dep)
        return -1;
    auto it = channelId ? dep->m_prePoints.find(channelId) : dep->m_prePoints.end();
    prePoint = it == dep->m_prePoints.end() ? -1 : it->second;
    return 0;
}

int DGroupParser::GetChannelSort(const char* depCode, const char* channelId, int* prePointAndSort)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDep* dep = FindEither(depCode);
    if (!dep)
        return -1;
    auto it = channelId ? dep->m_options.find(channelId) : dep->m_options.end();
    if (it != dep->m_options.end() && prePointAndSort) {
        prePointAndSort[0] = it->second.first;
        prePointAndSort[1] = it->second.second;
    }
    return 0;
}

int DGroupParser::GetDepCustomer(const char* code, DepCustomerInfo& customer)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDep* dep = FindEither(code);
    if (!dep)
        return -1;
    customer = dep->m_customer;
    return 0;
}

int DGroupParser::GetDepNet(const char* code, DepNetInfo& net)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDep* dep = FindEither(code);
    if (!dep)
        return -1;
    net = dep->m_net;
    return 0;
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
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDep* dep = FindSecond(code);
    if (!dep)
        return -1;
    info = dep->Info();
    return 0;
}

int DGroupParser::GetSecondRootDepInfo(DepInfo& info)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    FillShort(m_pImp->SecondRoot(), info);
    return 0;
}

int DGroupParser::GetChildDepInfoInSecondTree(const char* code, int index, DepInfo& info)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDep* dep = FindSecond(code);
    if (!dep)
        return -1;
    if (DGPDep* child = index >= 0 ? dep->ChildAt(static_cast<size_t>(index)) : nullptr)
        FillShort(*child, info);
    return 0;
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
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    if (std::string(childCode).size() == 3)
        return 0;
    DGPDep* parent = FindSecond(parentCode);
    if (!parent)
        return -1;
    parent->AddMember(0, childCode);
    return 1;
}

int DGroupParser::RemoveDepInSecondTree(const char* childCode, const char* parentCode)
{
    if (!childCode)
        return -1;
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    if (std::string(childCode).size() == 3) {
        m_pImp->SecondRoot().ClearContent();
        return 0;
    }
    DGPDep* parent = FindSecond(parentCode);
    if (!parent)
        return -1;
    parent->RemoveMember(0, childCode);
    return 0;
}

// Units.

namespace {

template <class Kind>
Kind* UnitOf(DGPDevice* device, int unitType, int unitIndex)
{
    if (!device)
        return nullptr;
    return dynamic_cast<Kind*>(device->GetUnit(unitType, unitIndex).get());
}

}  // namespace

int DGroupParser::GetUnitChannelCount(const char* code, int unitType, int unitIndex)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDevUnit* unit = UnitOf<DGPDevUnit>(FindDevice(code), unitType, unitIndex);
    return unit ? static_cast<int>(unit->m_mainChannels.size()) : -1;
}

int DGroupParser::GetUnitChannelNum(const char* code, int unitType, int unitIndex)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDevUnit* unit = UnitOf<DGPDevUnit>(FindDevice(code), unitType, unitIndex);
    return unit ? unit->m_nChannelNum : -1;
}

int DGroupParser::GetUnitStreamType(const char* code, int unitType, int unitIndex)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDevUnit* unit = UnitOf<DGPDevUnit>(FindDevice(code), unitType, unitIndex);
    return unit ? unit->m_nStreamType : -1;
}

int DGroupParser::GetBayChannelCount(const char* code, int unitType)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDevUnit* unit = UnitOf<DGPDevUnit>(FindDevice(code), unitType, 0);
    return unit ? static_cast<int>(unit->m_bayChannels.size()) : -1;
}

int DGroupParser::GetEncUnitSubType(const char* code, int unitIndex, int& subType)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    auto* unit = UnitOf<DGPEncDevUnit>(FindDevice(code), UNIT_ENC, unitIndex);
    if (!unit)
        return -1;
    subType = unit->m_nSubType;
    return 0;
}

int DGroupParser::SetEncUnitSubType(const char* code, int unitIndex, int subType)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    auto* unit = UnitOf<DGPEncDevUnit>(FindDevice(code), UNIT_ENC, unitIndex);
    if (!unit)
        return -1;
    unit->m_nSubType = subType;
    return 0;
}

int DGroupParser::GetUnitSubType(const char* code, int unitIndex, int& subType, int unitType)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    DGPDevice* device = FindDevice(code);
    if (!device || !device->GetUnit(unitType, unitIndex))
        return -1;
    // Only decoder and TV-wall output units have one; others read as 0.
    auto* unit = UnitOf<DGPSubTypeDevUnit>(device, unitType, unitIndex);
    subType = unit ? unit->m_nSubType : 0;
    return 0;
}

int DGroupParser::GetZeroChnEncode(const char* code, int unitIndex, int& zeroChnEncode)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    auto* unit = UnitOf<DGPEncDevUnit>(FindDevice(code), UNIT_ENC, unitIndex);
    if (!unit)
        return -1;
    zeroChnEncode = unit->m_bZeroChnEncode ? 1 : 0;
    return 0;
}

int DGroupParser::GetAssociatedDevCode(const char* code, int unitIndex, std::string& devCode)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    auto* unit = UnitOf<DGPEncDevUnit>(FindDevice(code), UNIT_ENC, unitIndex);
    if (!unit)
        return -1;
    devCode = unit->m_strAssosiatedDevCode;
    return 0;
}

int DGroupParser::GetDoorController(const char* code, int unitIndex, int& doorController)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    auto* unit = UnitOf<DGPDoorCtrlDevUnit>(FindDevice(code), UNIT_DOOR_CTRL, unitIndex);
    if (!unit)
        return -1;
    doorController = unit->m_nDoorController;
    return 0;
}

int DGroupParser::GetFingerprintValidate(const char* code, int unitIndex, int& validate)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    auto* unit = UnitOf<DGPDoorCtrlDevUnit>(FindDevice(code), UNIT_DOOR_CTRL, unitIndex);
    if (!unit)
        return -1;
    validate = unit->m_nFingerprintValidate;
    return 0;
}

int DGroupParser::GetVoiceUnitInfo(const char* code, int unitIndex, std::string& voiceIp, int& voicePort,
                                   int& statusPort, std::string& voiceClientIp)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    auto* unit = UnitOf<DGPVoiceDevUnit>(FindDevice(code), UNIT_VOICE, unitIndex);
    if (!unit)
        return -1;
    voiceIp = unit->m_strVoiceIp;
    voicePort = unit->m_nVoicePort;
    statusPort = unit->m_nStatusPort;
    voiceClientIp = unit->m_strVoiceClientIp;
    return 0;
}

int DGroupParser::GetDynUnitInfo(const char* code, int unitIndex, DynUnitInfo& info)
{
    wbl::DMutexGuard guard(m_pImp->m_mutex);
    auto* unit = UnitOf<DGPDynDevUnit>(FindDevice(code), UNIT_DYN, unitIndex);
    if (!unit)
        return -1;
    return unit->GetDynInfo(info);
}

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
