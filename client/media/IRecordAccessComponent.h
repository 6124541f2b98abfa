#pragma once

#include "Src/RWSDKDefine.h"
#include "client/media/LocalResRecords.h"
#include "client/media/RecordTypes.h"

namespace GXM {

class CDBHandler;
class IDeviceInfoComponent;

// Local recording of live streams into files indexed in the LocalRec table.
// The caller opens a live stream with GetRecordDataCallback() and this
// component as user value, then:
//
//   CreateRecordSession(playId, channelId, folder, key, provider, raw) -> session id
//   StartRecordSession(id)   when the first data came
//   StopRecordSession(id)    closes the file, corrects its extension, writes the row
//
// Listeners get the sessions' results and statuses (key -1: every session).
class IRecordAccessComponent {
public:
    virtual ~IRecordAccessComponent() = default;
    virtual int OpenDB(const char* name) = 0;
    virtual int AddListener(IRecordAccessListen* listener, int key) = 0;
    virtual int DelListener(IRecordAccessListen* listener) = 0;
    virtual int SetDBHandler(CDBHandler* handler) = 0;
    virtual int SetDevInfoComponent(IDeviceInfoComponent* component) = 0;
    virtual int SetRecordTime(int seconds) = 0;
    virtual RWSdk::fMediaDataCallBack GetRecordDataCallback() = 0;
    virtual int CreateRecordSession(int playId, const char* channelId, const char* folder, int key,
                                    int provider, bool raw) = 0;
    virtual int StartRecordSession(int sessionId) = 0;
    virtual int StopRecordSession(int sessionId) = 0;
    virtual int StartRecordStatus(int sessionId) = 0;
    virtual int StopRecordStatus(int sessionId) = 0;
    virtual int GetRecordStatus(int sessionId, Record_Status_t* status) = 0;
    virtual int InsertLocalRecord(const RecordInfo& row) = 0;
    virtual int QueryLocalRecord(const LocalResQueryCond& cond, RecordInfoSet& set) = 0;
    virtual int GetLocalRecord(int id, RecordInfo& row) = 0;
    virtual int GetLocalRecordByFile(const char* folder, const char* name, RecordInfo& row) = 0;
    virtual int DeleteLocalRecord(int id) = 0;
    virtual int UpdateLocalRecordPath(const RecordInfo& row) = 0;
    virtual int DetachComponent() = 0;
    virtual int CountLocalRecordBySerial(const char* serial) = 0;
    virtual int GetLocalRecordsBySerial(const char* serial, int count, RecordInfo* rows) = 0;
    virtual int DeleteLocalRecordsBySerial(const char* serial) = 0;
};

}  // namespace GXM
