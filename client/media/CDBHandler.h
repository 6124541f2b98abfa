#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "client/media/CFileSave.h"
#include "client/media/CTbAudio.h"
#include "client/media/CTbLocalRecord.h"
#include "client/media/CTbPicCapture.h"

namespace GXM {

// The local resource database: one SQLite file per name with the tables
// PicCapture, LocalRec and Audio. Results: 0 success, -1 bad argument,
// missing table or statement that cannot be prepared, -2 failed to run.
class CDBHandler {
public:
    CDBHandler();
    ~CDBHandler();
    CDBHandler(const CDBHandler&) = delete;
    CDBHandler& operator=(const CDBHandler&) = delete;

    // folder null: "LocalRes/" in the program's data folder (FileStore::DataFolder());
    // name null: "LocalResDB".
    // A name that could leave the folder is refused (-1).
    int Open(const char* folder, const char* name, int unused = 0);
    bool IsReady() const { return m_bReady; }
    // The database file of the last Open.
    const std::string& Path() const { return m_path; }

    int InsertPicCapture(const PicCaptureInfo& info);
    // The rows in one transaction (one write to the disk, not one a row); 0, or -1
    // with none of them stored.
    int InsertPicCaptures(const std::vector<PicCaptureInfo>& rows);
    int QueryPicCapture(const PicCaptureQueryCond& cond, PicCaptureInfoSet& set);
    // Every row of the table, oldest first.
    int ListPicCaptures(PicCaptureInfoSet& set);
    int ListLocalRecords(RecordInfoSet& set);
    int GetPicCapture(int id, PicCaptureInfo& info);
    int UpdatePicCapture(const PicCaptureInfo& info);
    int DeletePicCapture(int id);
    int InsertLocalRecord(const RecordInfo& info);
    int QueryLocalRecord(const LocalResQueryCond& cond, RecordInfoSet& set);
    int GetLocalRecord(int id, RecordInfo& info);
    int GetLocalRecordByFile(const char* folder, const char* name, RecordInfo& info);
    int DeleteLocalRecord(int id);
    int UpdateLocalRecordPath(const RecordInfo& info);
    // Sets a row's file name, end time and length.
    int CompleteLocalRecord(const RecordInfo& info);
    // The rows of recordings that were never completed (their length is
    // LocalRecordLength::kRecording).
    int GetUnfinishedLocalRecords(std::vector<RecordInfo>& rows);
    int InsertAudio(const AudioInfo& info);
    int QueryAudio(const LocalResQueryCond& cond, AudioInfoSet& set);
    int GetAudio(int id, AudioInfo& info);
    int DeleteAudio(int id);
    int UpdateAudioPath(const AudioInfo& info);
    int CountLocalRecordBySerial(const char* serial);
    int GetLocalRecordsBySerial(const char* serial, int count, RecordInfo* rows);
    int DeleteLocalRecordsBySerial(const char* serial);
    // The deletes above remove files only below the folders allowed here (the
    // picture and record folders); a row naming any other file keeps it.
    void AllowDeletesUnder(const std::string& folder);

    CFileSave* FileSave() { return m_pFileSave.get(); }

private:
    bool m_bReady = false;
    sqlite3* m_db = nullptr;
    std::string m_path;
    std::unique_ptr<CFileSave> m_pFileSave;
    std::mutex m_foldersMutex;
    std::vector<std::string> m_deleteFolders;  // until the file writer exists
    std::unique_ptr<CTbPicCapture> m_pPic;
    std::unique_ptr<CTbLocalRecord> m_pRec;
    std::unique_ptr<CTbAudio> m_pAudio;
};

}  // namespace GXM
