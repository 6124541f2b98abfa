#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "Src/RWSDKCBMessage.h"
#include "client/media/QueryTypes.h"
#include "wbl/timer/DTimerHandler.h"
#include "wbl/timer/DTimerMgr.h"

namespace RWSdk {
class IRWSDKEntity;
class IRWSDKGeneral;
class IRWSDKPlayback;
class QueryRecordMsg;
}  // namespace RWSdk

namespace GXM {

class IDownUploadPicComponent;
class IQuerySubsscriber;

// The record query component: record files of several channels (one request
// at a time on a 10 ms tick, 60 s at most), record days, alarm records,
// record tags and record locks, each answered as one result set.
//
//   SetWSdkPlayBack(entity)                once
//   QueryRecord(params, n)                 -> 0, or RecordQueryResult::kBusy while a batch runs
//   QueryRecordDate(channel, ...)          -> request sequence
//   QueryAlarmRecord(alarmId, subscriber)  -> 0
//   QueryRecordTag(request) / QueryRecordLock(request) -> 0, or kTagQueryBusy / kLockQueryBusy
//                                        of RecordQueryResult while busy
//   GetRecFileSizeByTime(channel, begin, end, &bytes)
//   CanncelQueryRequest() / DetachComponent()
class CQueryImp : public wbl::DTimerHandler {
public:
    enum {
        kTickMs = 10,
        kBatchTicks = 6000,
        kCheckMs = 1000,
        kTagLockTimeOutMs = 60000,
        kNothingFound = 1000531,
    };

    CQueryImp();
    ~CQueryImp() override;
    CQueryImp(const CQueryImp&) = delete;
    CQueryImp& operator=(const CQueryImp&) = delete;

    int SetWSdkPlayBack(RWSdk::IRWSDKEntity* entity);
    int SetDownUploadPicComponent(IDownUploadPicComponent* component);
    int QueryRecord(const QueryRecordParam* params, int count);
    int QueryRecordDate(const char* channelId, int source, int recordType, int64_t begin, int64_t end,
                        IQuerySubsscriber* subscriber);
    int QueryAlarmRecord(const char* alarmId, IQuerySubsscriber* subscriber);
    int QueryRecordTag(const RecordTagRequest* request);
    int QueryRecordLock(const RecordLockRequest* request);
    int CanncelQueryRequest();
    int GetRecFileSizeByTime(const char* channelId, int64_t begin, int64_t end, int64_t* bytes);
    int GetRecFileSizeByTimePss(const char* channelId, int64_t begin, int64_t end, int64_t* bytes);
    int DetachComponent();
    // Nothing more reaches the subscriber; a call to it in progress has ended on return. Its
    // owner calls this before it goes.
    void Forget(IQuerySubsscriber* subscriber);
    // The batch timer step and the tag and lock time-out check.
    void OnTimer(int timerId) override;

    // The facades' message callback (user: the component).
    static int fWSdkMsgCallBack(int reserved, RWSdk::RWSDKCBMessage* message, void* user);

    // Bytes of records covering [begin, end], from the files F..L around the
    // window: 0 and the estimate, -1 when no file holds begin.
    static int EstimateSize(const std::vector<RWSdk::RecordQueryItem>& records, int64_t begin, int64_t end,
                            bool secondForm, int64_t* bytes);

private:
    int OnRecordAnswer(const RWSdk::QueryRecordMsg& answer);
    int OnDateAnswer(const RWSdk::RWSDKCBMessage& answer);
    int OnAlarmAnswer(const RWSdk::RWSDKCBMessage& answer);
    int OnTagAnswer(const RWSdk::RWSDKCBMessage& answer);
    int OnJsonAnswer(const RWSdk::RWSDKCBMessage& answer);
    int SizeByTime(const char* channelId, int64_t begin, int64_t end, bool secondForm, int64_t* bytes);
    void BatchTick();
    // Delivers the record-file set and clears the batch (batch mutex held).
    void DeliverBatch(IQuerySubsscriber* fallback = nullptr);
    void ClearBatch();
    void DeliverTags();
    void DeliverLocks();
    void CheckTagLockTimeOut();

    wbl::DTimerMgr m_timers;
    std::atomic<int> m_nBatchTimer{-1};
    std::atomic<int> m_nCheckTimer{-1};

    std::mutex m_facadeMutex;
    RWSdk::IRWSDKPlayback* m_pPlayback = nullptr;
    RWSdk::IRWSDKGeneral* m_pGeneral = nullptr;

    std::mutex m_picMutex;
    IDownUploadPicComponent* m_pPictures = nullptr;

    // Held while a date answer is delivered.
    std::recursive_mutex m_dateMutex;
    std::map<int, IQuerySubsscriber*> m_dates;

    // The record-file batch; held while a set is built and delivered.
    std::recursive_mutex m_batchMutex;
    int m_nPending = 0;
    bool m_bIdle = true;
    int m_nTicks = 0;
    std::deque<QueryRecordParam> m_requests;
    QueryRecordParam m_batchFields;
    std::map<int, QueryRecFileChannel> m_results;
    std::vector<int> m_sendOrder;

    std::mutex m_alarmMutex;
    int m_nAlarmSequence = 0;
    std::string m_strAlarmId;
    IQuerySubsscriber* m_pAlarmSubscriber = nullptr;

    std::recursive_mutex m_tagMutex;
    int m_nTagPending = 0;
    int64_t m_nTagStarted = 0;
    RecordTagRequest m_tagFields;
    std::map<int, QueryChannelResult> m_tags;

    std::recursive_mutex m_lockMutex;
    int m_nLockPending = 0;
    int64_t m_nLockStarted = 0;
    RecordLockRequest m_lockFields;
    std::map<int, QueryChannelResult> m_locks;
    std::set<int> m_lockSequences;
};

}  // namespace GXM
