#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Src/RWSDKDefine.h"
#include "Src/msg/PlaybackQueryMsg.h"
#include "wbl/msg/DMessage.h"

namespace GXM {

class IPlaybackListener;

// Queue message ids of the playback worker.
enum PlaybackMsgId {
    kPbAddListener = 0,
    kPbDelListener = 1,
    kPbConnect = 2,
    kPbNothing3 = 3,
    kPbStopAnswer = 4,
    kPbStreamState = 5,
    kPbDataOver = 7,
    kPbTagAnswer = 8,
    kPbNextFile = 10,
    kPbDownloadDataOver = 11,
    kPbNothing12 = 12,
    kPbJsonAnswer = 13,
    kPbOver = 14,
    kPbDeleteAnswer = 15,
};

// One open playback session (the stream table entry).
struct PBConnectFields {
    int nSession = 0;
    int nPlaybackId = 0;  // stays while a series steps through sessions
    int nKind = 0;        // 2 device, 3 centre
    std::string strFileName;
    int nValue1 = 0;
    std::string strText;
    int nValue2 = 0;
    int nValue3 = 0;
    int64_t nBegin = 0;
    int64_t nEnd = 0;
    IPlaybackListener* pOwner = nullptr;
    std::string strCameraId;
    int64_t nFileIndex = 0;
    int nQueryId = -1;
    RWSdk::fMediaDataCallBack pCallback = nullptr;
    void* pUser = nullptr;
    int nPrevSession = 0;
    uint8_t bReverse = 0;
};

class PBConnectInfo : public wbl::DMessage, public PBConnectFields {
public:
    explicit PBConnectInfo(int id) : wbl::DMessage(id) {}
    PBConnectInfo(int id, const PBConnectFields& f) : wbl::DMessage(id), PBConnectFields(f) {}
};

class PBListenersInfo : public wbl::DMessage {
public:
    PBListenersInfo(int id, IPlaybackListener* l, bool all) : wbl::DMessage(id), pListener(l), bAll(all) {}
    IPlaybackListener* pListener;
    bool bAll;
    // Set once the worker handled the message.
    std::shared_ptr<std::promise<void>> done = std::make_shared<std::promise<void>>();
};

// An SDK answer or notice for the worker.
class PBCallbackInfo : public wbl::DMessage {
public:
    explicit PBCallbackInfo(int id) : wbl::DMessage(id) {}
    int nSession = 0;
    int nSequence = 0;
    int nResult = 0;
    int nType = 0;
    int nTagValue1 = 0;
    int nTagValue2 = 0;
    std::string strTagText1;
    std::string strTagText2;
    int nDataOverMode = 0;
};

// One record file of a series.
struct RecordfileInfo {
    std::string strCameraId;
    int64_t nIndex = 0;
    RWSdk::RecordQueryItem item;
};

// The record files of one channel result, played one after another.
struct RecordFileSeriesPlayInfo {
    int nCount = 0;
    int nSourceType = 2;
    int nRecordType = 1;
    int nQueryId = 0;
    int64_t nBegin = 0;
    int64_t nEnd = 0;
    int64_t nIndex = 0;
    std::string strCameraId;
    int nStreamId = 0;  // the playback id playing the series, 0 when none
    void* pUser = nullptr;
    RWSdk::fMediaDataCallBack pCallback = nullptr;
    IPlaybackListener* pOwner = nullptr;
    int64_t nSeekPos = 0;
    std::map<int64_t, RecordfileInfo> files;  // index from 1
};
using SeriesMap = std::map<int, std::shared_ptr<RecordFileSeriesPlayInfo>>;

struct RecordLockChannel {
    std::string strDBId;
    std::string strChannelId;
    std::string strBeginTime;
    std::string strEndTime;
};

struct RecordLockOperation {
    std::vector<RecordLockChannel> channels;
    int nRecordSource = 0;
    uint32_t nOwnerId = 0;
    std::string strOwnerIp;
    std::string strReason;
    std::string strOperatorTime;
    int nOperatingType = 0;
};

}  // namespace GXM
