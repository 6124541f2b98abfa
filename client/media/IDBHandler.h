#pragma once

#include "client/media/LocalResRecords.h"

namespace GXM {

// The local resource database: rows of captured pictures, local recordings
// and audio files. Results: 0 success, -1 bad argument, missing table or
// statement that cannot be prepared, -2 statement that failed to run, unless
// said otherwise. Deleting a row also deletes the file it names.
class IDBHandler {
public:
    virtual ~IDBHandler() = default;
    // 0 also when already open; -1 when the file cannot be opened.
    virtual int Open(const char* folder, const char* name, int unused = 0) = 0;
    virtual int InsertPicCapture(const PicCaptureInfo& info) = 0;
    virtual int QueryPicCapture(const PicCaptureQueryCond& cond, PicCaptureInfoSet& set) = 0;
    virtual int GetPicCapture(int id, PicCaptureInfo& info) = 0;
    virtual int UpdatePicCapture(const PicCaptureInfo& info) = 0;
    virtual int DeletePicCapture(int id) = 0;
    virtual int InsertLocalRecord(const RecordInfo& info) = 0;
    virtual int QueryLocalRecord(const LocalResQueryCond& cond, RecordInfoSet& set) = 0;
    virtual int GetLocalRecord(int id, RecordInfo& info) = 0;
    virtual int GetLocalRecordByFile(const char* folder, const char* name, RecordInfo& info) = 0;
    virtual int DeleteLocalRecord(int id) = 0;
    virtual int UpdateLocalRecordPath(const RecordInfo& info) = 0;
    virtual int InsertAudio(const AudioInfo& info) = 0;
    virtual int QueryAudio(const LocalResQueryCond& cond, AudioInfoSet& set) = 0;
    virtual int GetAudio(int id, AudioInfo& info) = 0;
    virtual int DeleteAudio(int id) = 0;
    virtual int UpdateAudioPath(const AudioInfo& info) = 0;
    // The rows with that serial id; 0 when none, -1 when it cannot be asked.
    virtual int CountLocalRecordBySerial(const char* serial) = 0;
    virtual int GetLocalRecordsBySerial(const char* serial, int count, RecordInfo* rows) = 0;
    virtual int DeleteLocalRecordsBySerial(const char* serial) = 0;
};

}  // namespace GXM
