#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace DGP {

// Channel unit types: the third "$"-separated field from the right of a channel id.
enum {
    UNIT_ENC = 1,
    UNIT_DEC = 2,
    UNIT_ALARM_IN = 3,
    UNIT_ALARM_OUT = 4,
    UNIT_TVWALL_IN = 5,
    UNIT_TVWALL_OUT = 6,
    UNIT_DOOR_CTRL = 7,
    UNIT_VOICE = 8,
};

enum class ChannelKind { Enc, Bay, Dec, AlarmIn, AlarmOut, TvWallIn, TvWallOut, DoorCtrl, Voice };

// One channel of the organisation data. Records are told apart by their kind,
// never by their size.
class ChannelInfo {
public:
    virtual ~ChannelInfo() = default;
    virtual ChannelKind GetKind() const = 0;
    virtual std::unique_ptr<ChannelInfo> Clone() const = 0;

    uint64_t m_nRight = 0;  // right bits of the logged-in user
    std::string m_strDevCode;
    std::string m_strChannelId;
    std::string m_strName;
};

template <class Derived, ChannelKind K>
class ChannelInfoOf : public ChannelInfo {
public:
    ChannelKind GetKind() const override { return K; }
    std::unique_ptr<ChannelInfo> Clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

class EncChannelInfo : public ChannelInfoOf<EncChannelInfo, ChannelKind::Enc> {};
class BayChannelInfo : public ChannelInfoOf<BayChannelInfo, ChannelKind::Bay> {};
class DecChannelInfo : public ChannelInfoOf<DecChannelInfo, ChannelKind::Dec> {};
class AlarmInChannelInfo : public ChannelInfoOf<AlarmInChannelInfo, ChannelKind::AlarmIn> {};
class AlarmOutChannelInfo : public ChannelInfoOf<AlarmOutChannelInfo, ChannelKind::AlarmOut> {};
class TvWallInChannelInfo : public ChannelInfoOf<TvWallInChannelInfo, ChannelKind::TvWallIn> {};
class TvWallOutChannelInfo : public ChannelInfoOf<TvWallOutChannelInfo, ChannelKind::TvWallOut> {};
class DoorCtrlChannelInfo : public ChannelInfoOf<DoorCtrlChannelInfo, ChannelKind::DoorCtrl> {};
class VoiceChannelInfo : public ChannelInfoOf<VoiceChannelInfo, ChannelKind::Voice> {};

}  // namespace DGP
