#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Src/msg/PlaybackQueryMsg.h"

namespace GXM {

class IQuerySubsscriber;

// One channel condition of a record-file query.
struct QueryRecordParam {
    std::string strChannelId;
    int nSourceType = 0;
    int nRecordType = 0;
    int64_t nBegin = 0;  // seconds
    int64_t nEnd = 0;
    int nStreamType = 1;
    std::vector<int32_t> recordTypes;
    IQuerySubsscriber* pSubscriber = nullptr;
    uint8_t bSecondForm = 0;  // the answer comes in the extended form
    int nPrevSequence = 0;
    uint8_t bFlag = 0;  // copied into the result set
};

// What one record-file request found.
struct QueryRecFileChannel {
    uint8_t bSecondForm = 0;
    int nResult = -7302;
    int nSequence = 0;  // also the query id of series play
    int nCount = 0;
    std::vector<RWSdk::RecordQueryItem> records;
    IQuerySubsscriber* pSubscriber = nullptr;
    int64_t nSize = 0;  // estimated bytes of the window
    std::string strChannelId;
    int nValue = 0;
};

struct QueryRecFileSet_t {
    int nChannelCount = 0;
    int64_t nBegin = 0;
    int64_t nEnd = 0;
    int nSourceType = 0;
    int nRecordType = 0;
    std::vector<QueryRecFileChannel> channels;
    uint8_t bFlag1 = 0;
    int nValue = 0;
    uint8_t bFlag2 = 0;
};

// A record lock as the platform's "RecordLockList" lists it.
struct RecordLockItem {
    char szChannelId[64] = {};
    int32_t nRecordSource = 0;
    char szBeginTime[32] = {};
    char szEndTime[32] = {};
    char szOperatorTime[32] = {};
    int32_t nOwnerId = 0;
    char szOwnerIp[46] = {};
    char szReason[256] = {};
    char szDBId[64] = {};
    char szOwnerName[64] = {};
};

// A record tag as the tag answer carries it.
using RecordTagItem = RWSdk::TagInfo;

// One channel of a tag or lock query.
struct QueryChannelResult {
    int nResult = 0;  // -7309 tags, -7312 locks until answered
    int nSequence = 0;
    std::string strChannelId;
    int nCount = 0;
    int nIndex = -1;  // the channel's place in the request
    std::vector<RecordTagItem> tags;
    std::vector<RecordLockItem> locks;
};

struct QueryRecTagSet_t {
    int nChannelCount = 0;
    int64_t nBegin = 0;
    int64_t nEnd = 0;
    int nUserId = 0;
    int nValue1 = 0;
    int nValue2 = 0;
    std::vector<QueryChannelResult> channels;
};

struct QueryRecLockSet_t {
    int nChannelCount = 0;
    std::string strBeginTime;
    std::string strEndTime;
    int nRecordSource = 0;
    std::vector<QueryChannelResult> channels;
};

// A record-tag query of several cameras.
struct RecordTagRequest {
    std::vector<std::string> cameraIds;
    std::string strKeyWord;
    int64_t nBegin = 0;
    int64_t nEnd = 0;
    int nUserId = 0;
    int nValue1 = 0;
    int nValue2 = 0;
    IQuerySubsscriber* pSubscriber = nullptr;
    std::string strText;
    int nSource = 1;  // the tag source the facade asks for
};

// A record-lock query of several channels.
struct RecordLockRequest {
    int nOwnerId = 0;
    std::string strReason;
    int nRecordSource = 0;
    std::vector<std::string> channelIds;
    std::string strBeginTime;
    std::string strEndTime;
    IQuerySubsscriber* pSubscriber = nullptr;
};

}  // namespace GXM
