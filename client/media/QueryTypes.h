#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Src/msg/PlaybackQueryMsg.h"

namespace GXM {

class IQuerySubsscriber;

namespace RecordQueryResult {
// A required argument, object or facade is missing.
constexpr int kMissing = -7001;
// The playback facade went away while a query was being sent.
constexpr int kBadState = -7002;
// An answer whose sequence or entry no query waits for.
constexpr int kNotFound = -7004;
// A null SDK message.
constexpr int kNullMessage = -7005;
// The record query failed or was not sent.
constexpr int kQueryFailed = -7302;
// The query found no record.
constexpr int kNoRecord = -7303;
// An alarm-record answer without a subscriber.
constexpr int kNoSubscriber = -7304;
// The channel's answer did not come in time.
constexpr int kTimedOut = -7307;
// A record-file query is still running.
constexpr int kBusy = -7308;
// The tag query failed.
constexpr int kTagQueryFailed = -7309;
// The channel has no tag.
constexpr int kNoTag = -7310;
// A tag query is still running.
constexpr int kTagQueryBusy = -7311;
// The lock query failed.
constexpr int kLockQueryFailed = -7312;
// The channel has no record lock.
constexpr int kNoLock = -7313;
// A lock query is still running.
constexpr int kLockQueryBusy = -7314;
}  // namespace RecordQueryResult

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
    int nResult = RecordQueryResult::kQueryFailed;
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
    int nResult = 0;  // kTagQueryFailed (tags) or kLockQueryFailed (locks) until answered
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
