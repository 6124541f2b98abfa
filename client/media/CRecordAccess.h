#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "client/media/CFileSave.h"
#include "client/media/CRecordSessionMgr.h"
#include "client/media/IRecordAccessComponent.h"
#include "wbl/msg/DMessageQueueTpl.h"
#include "wbl/sync/DMutex.h"

namespace GXM {

// The record access component.
class CRecordAccess : public IRecordAccessComponent, public IRecordAccessListen {
public:
    CRecordAccess();
    ~CRecordAccess() override;
    CRecordAccess(const CRecordAccess&) = delete;
    CRecordAccess& operator=(const CRecordAccess&) = delete;

    int OpenDB(const char* name) override;
    int AddListener(IRecordAccessListen* listener, int key) override;
    int DelListener(IRecordAccessListen* listener) override;
    int SetDBHandler(CDBHandler* handler) override;
    int SetDevInfoComponent(IDeviceInfoComponent* component) override;
    int SetRecordTime(int seconds) override;
    RWSdk::fMediaDataCallBack GetRecordDataCallback() override;
    int CreateRecordSession(int playId, const char* channelId, const char* folder, int key, int provider,
                            bool raw) override;
    int StartRecordSession(int sessionId) override;
    int StopRecordSession(int sessionId) override;
    int StartRecordStatus(int sessionId) override;
    int StopRecordStatus(int sessionId) override;
    int GetRecordStatus(int sessionId, Record_Status_t* status) override;
    int InsertLocalRecord(const RecordInfo& row) override;
    int QueryLocalRecord(const LocalResQueryCond& cond, RecordInfoSet& set) override;
    int GetLocalRecord(int id, RecordInfo& row) override;
    int GetLocalRecordByFile(const char* folder, const char* name, RecordInfo& row) override;
    int DeleteLocalRecord(int id) override;
    int UpdateLocalRecordPath(const RecordInfo& row) override;
    int DetachComponent() override;
    int CountLocalRecordBySerial(const char* serial) override;
    int GetLocalRecordsBySerial(const char* serial, int count, RecordInfo* rows) override;
    int DeleteLocalRecordsBySerial(const char* serial) override;

    // The session manager's notices: posted to the component's thread.
    void OnRecordResult(int sessionId, const Record_Result_t& result) override;
    void OnRecordStatus(int sessionId, const Record_Status_t& status) override;

    // The record file name of a recording started at when (local time).
    static std::string RecordFileName(const std::string& channelName, const std::string& channelId,
                                      int provider, time_t when);

private:
    static int OnRecordData(int session, int mediaType, const char* cameraId, int streamType,
                            const unsigned char* data, int length, void* user);
    // The rows of recordings a crash cut short: each file is read with the
    // stream parser and its row completed, marked damaged or removed. Once a
    // database and process, passing over the recordings any component of the
    // process is writing.
    void CompleteUnfinishedRecords();
    void OnHandleRecordNotice(wbl::DMessage* msg);

    std::unique_ptr<CRecordSessionMgr> m_sessions;
    std::mutex m_dbMutex;
    CDBHandler* m_pDB = nullptr;
    std::unique_ptr<CFileSave> m_pSave;
    IDeviceInfoComponent* m_pDevInfo = nullptr;
    wbl::DMutex m_listenerMutex;
    std::map<IRecordAccessListen*, int> m_listeners;
    std::mutex m_pendingMutex;
    std::map<int, RecordInfo> m_pending;
    wbl::DMessageQueueTpl<CRecordAccess> m_queue;
};

}  // namespace GXM
