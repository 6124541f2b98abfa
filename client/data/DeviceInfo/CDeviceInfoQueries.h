#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DGP/DGroupParser.h"
#include "client/data/DeviceInfo/CDeviceStatusCache.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "client/data/TreeData/IDeviceStateSource.h"

namespace GXM {

// The device information component's read side: rights, states merged from
// the organisation and the caches, and the organisation's records converted
// into the client's. Runs on the caller's thread. Without a group parser
// (the organisation not loaded) answers -1 or false, outputs unchanged.
class CDeviceInfoQueries : public IDeviceStateSource {
public:
    explicit CDeviceInfoQueries(CDeviceStatusCache& cache) : m_cache(cache) {}

    // Written only when it changes, so that readers told of the organisation
    // never see a write racing with their reads.
    void SetGroupParser(DGP::DGroupParser* parser)
    {
        if (m_pParser != parser)
            m_pParser = parser;
    }
    DGP::DGroupParser* GroupParser() const { return m_pParser; }

    int GetRootDepInfo(DepInfo& info);
    int GetDepInfo(const char* code, DepInfo& info);
    int GetChildDepInfo(const char* code, int index, DepInfo& info);
    int GetDepInfoInSecondTree(const char* code, DepInfo& info);
    int GetParentDepCode(const char* code, std::string& parent);
    int GetDepMemberCode(const char* code, int index, int channelFlag, std::string& member);
    int GetDepMemberCodeInSecondTree(const char* code, int index, int channelFlag, std::string& member);
    bool IsCodeInTree(const char* depCode, const char* code, bool secondTree);

    // The right, widened with the sign of bit 31, against the channel's
    // rights; right 8 on a camera also needs camera type 1.
    bool IsRight(const char* channelId, int32_t right, int unitType) override;
    bool IsDeviceRight(const char* devId, int32_t right, int unitType);

    int GetDeviceInfo(const char* devId, DeviceInfo& info);
    int GetDeviceInfoByChnlId(const char* channelId, DeviceInfo& info);
    int GetChnlDeviceInfo(const char* channelId, DeviceInfo& info) override;
    int GetDecUnitSubType(const char* devId, int unitIndex, int& subType);
    // In-out: the organisation's status, then for an online device its cached state.
    int GetDeviceState(const char* devId, int& status) override;
    int GetDevTalkStatusEx(const char* devId, int& status);
    int GetChannelState(const char* channelId) override;
    int GetChannelState(const char* channelId, int& state);
    int GetTotalChannelCount(const char* devId, int unitType);
    int GetTotalChannelNum(const char* devId, int unitType);
    int GetUnitTypeByChnlId(const char* channelId);

    int GetChannelInfo(const char* channelId, EncChannelInfo& info) override;
    template <class Client>
    int GetChannelInfo(const char* channelId, Client& info);
    int GetChannelBaseInfo(const char* channelId, ChannelInfo& info);
    // The common record of a channel of any unit type, by its unit and channel index.
    int GetChannelBaseInfoByUnit(const char* devId, int unitType, int unitIndex, int channelIndex,
                                 ChannelInfo& info);
    int GetChannelAndDeviceName(const char* channelId, std::string& channelName, std::string& deviceName);
    // Each as the one above, under one hold of the parser's lock: a device's
    // name is read once, and a unit that holds many of the ids is read whole
    // in its order instead of searched channel by channel.
    int GetChannelAndDeviceNames(const std::vector<std::string>& channelIds,
                                 std::vector<ChannelAndDeviceName>& names);
    template <class Client>
    int GetChannelInfoByOrder(const char* devId, int unitIndex, int position, Client& info);
    template <class Client>
    int GetChannelInfoByUnit(const char* devId, int unitIndex, int channelIndex, Client& info);
    int GetBayChannelInfo(const char* channelId, EncChannelInfo& info);
    int GetBayChannelInfoByOrder(const char* devId, int unitType, int position, EncChannelInfo& info);
    int GetCameraType(const char* channelId, int& cameraType);
    int GetDynUnitInfoByChnlId(const char* channelId, DGP::DynUnitInfo& info);

private:
    bool SearchSecondTree(const std::string& dep, const std::string& code, int depth);
    // The channel's name through a record of its own kind; -1 for other unit types.
    int ChannelByKind(const char* channelId, int unitType, ChannelInfo& base);

    CDeviceStatusCache& m_cache;
    DGP::DGroupParser* m_pParser = nullptr;
};

// The parser's record class of each client kind.
template <class Client>
struct ParserRecord;
#define GXM_PARSER_RECORD(Client, Parser, Unit) \
    template <>                                 \
    struct ParserRecord<Client> {               \
        using Type = Parser;                    \
        static constexpr int kUnitType = Unit;  \
    };
GXM_PARSER_RECORD(EncChannelInfo, DGP::EncChannelInfo, 1)
GXM_PARSER_RECORD(DecChannelInfo, DGP::DecChannelInfo, 2)
GXM_PARSER_RECORD(AlarmInChannelInfo, DGP::AlarmInChannelInfo, 3)
GXM_PARSER_RECORD(AlarmOutChannelInfo, DGP::AlarmOutChannelInfo, 4)
GXM_PARSER_RECORD(TvWallInChannelInfo, DGP::TvWallInChannelInfo, 5)
GXM_PARSER_RECORD(TvWallOutChannelInfo, DGP::TvWallOutChannelInfo, 6)
GXM_PARSER_RECORD(DoorCtrlChannelInfo, DGP::DoorCtrlChannelInfo, 7)
GXM_PARSER_RECORD(VoiceChannelInfo, DGP::VoiceChannelInfo, 8)
GXM_PARSER_RECORD(DynChannelInfo, DGP::DynChannelInfo, 10)
GXM_PARSER_RECORD(RoadGateChannelInfo, DGP::RoadGateChannelInfo, 14)
#undef GXM_PARSER_RECORD

template <class Client>
int CDeviceInfoQueries::GetChannelInfo(const char* channelId, Client& info)
{
    if (!m_pParser || GetUnitTypeByChnlId(channelId) != ParserRecord<Client>::kUnitType)
        return -1;
    typename ParserRecord<Client>::Type record;
    int result = m_pParser->GetChannelInfo(channelId, record);
    if (result == 0)
        ToClient(record, info);
    return result;
}

template <class Client>
int CDeviceInfoQueries::GetChannelInfoByOrder(const char* devId, int unitIndex, int position, Client& info)
{
    if (!m_pParser)
        return -1;
    typename ParserRecord<Client>::Type record;
    int result =
        m_pParser->GetChannelInfoByOrder(devId, ParserRecord<Client>::kUnitType, unitIndex, position, record);
    if (result == 0)
        ToClient(record, info);
    return result;
}

template <class Client>
int CDeviceInfoQueries::GetChannelInfoByUnit(const char* devId, int unitIndex, int channelIndex, Client& info)
{
    if (!m_pParser)
        return -1;
    typename ParserRecord<Client>::Type record;
    int result = m_pParser->GetChannelInfoByUnit(devId, ParserRecord<Client>::kUnitType, unitIndex,
                                                 channelIndex, record);
    if (result == 0)
        ToClient(record, info);
    return result;
}

}  // namespace GXM
