#pragma once

#include "wbl/msg/DMessage.h"

#include <QByteArray>

#include <cstdint>
#include <string>
#include <vector>

namespace GXM {

// Offsets of the device's face event record and of its candidate entries.
namespace FaceEvent {
constexpr int kUsedBytes = 105480;
constexpr int kAreaBytes = 204800;
constexpr int kDetectOffset = 600;
constexpr int kDetectLength = 604;
constexpr int kCandidateCount = 852;
constexpr int kCandidates = 856;
constexpr int kCandidateBytes = 2072;
constexpr int kName = 0;
constexpr int kIdCode = 20;
constexpr int kSex = 53;
constexpr int kPictureOffset = 56;
constexpr int kPictureLength = 60;
constexpr int kSimilarity = 1656;
constexpr int kMaxCandidates = 5;
constexpr int kPictureHeader = 128;
constexpr int kFaceAlarm = 579;
}  // namespace FaceEvent

// A recognition result and the files written for it.
struct MatchPicInfo {
    QByteArray detectPicPath;
    QByteArray candidatePicPaths[3];
    QByteArray idCode;
    QByteArray sex;
    QByteArray name;
    QByteArray deviceName;
    QByteArray channelName;
    QByteArray channelId;
    uint8_t similarity[FaceEvent::kMaxCandidates] = {};
    int64_t nAlarmTime = 0;
};

// What the face writer tells; called on its thread, the arguments valid only
// during the call.
class CIvsAlarmListen {
public:
    virtual ~CIvsAlarmListen() = default;
    virtual int IvsFaceNotify(const char* pszChannelId, const char* pszPicturePath) = 0;
    virtual int IvsMatchNotify(MatchPicInfo* pMatch) = 0;
    // The alarm posted under this pool handle is done with, after its reports above.
    virtual int IvsAlarmDone(int nHandle) { return nHandle >= 0 ? 0 : -1; }
};

// One face alarm for the writer: its blob waits in the block pool under the handle.
class AddIvsPicInfo : public wbl::DMessage {
public:
    AddIvsPicInfo() : wbl::DMessage(0), eventArea(FaceEvent::kAreaBytes, '\0') {}

    std::string strChannelId;
    std::string strDeviceName;
    std::string strChannelName;
    int32_t nAlarmType = 0;
    int32_t nAlarmValue = 0;
    int32_t nHandle = -1;
    int64_t nAlarmTime = 0;
    // The device's face event record from its start, zero-filled behind it.
    std::vector<char> eventArea;
};

}  // namespace GXM
