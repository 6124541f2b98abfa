#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "client/media/CFileSave.h"
#include "client/media/CTbAudio.h"
#include "client/media/CTbLocalRecord.h"
#include "client/media/CTbPicCapture.h"
#include "client/media/IDBHandler.h"

namespace GXM {

// The local resource database: one SQLite file per name with the tables
// PicCapture, LocalRec and Audio.
class CDBHandler : public IDBHandler {
public:
    CDBHandler();
    ~CDBHandler() override;
    CDBHandler(const CDBHandler&) = delete;
    CDBHandler& operator=(const CDBHandler&) = delete;

    // folder null: "LocalRes/" in the program's data folder (FileStore::DataFolder());
    // name null: "LocalResDB".
    // A name that could leave the folder is refused (-1).
    int Open(const char* folder, const char* name, int unused = 0) override;
    bool IsReady() const { return m_bReady; }
    // The database file of the last Open.
    const std::string& Path() const { return m_path; }

    int InsertPicCapture(const PicCaptureInfo& info) override;
    // The rows in one transaction (one write to the disk, not one a row); 0, or -1
    // with none of them stored.
    int InsertPicCaptures(const std::vector<PicCaptureInfo>& rows);
    int QueryPicCapture(const PicCaptureQueryCond& cond, PicCaptureInfoSet& set) override;
    // Every row of the table, oldest first.
    int ListPicCaptures(PicCaptureInfoSet& set);
    int ListLocalRecords(RecordInfoSet& set);
    int GetPicCapture(int id, PicCaptureInfo& info) override;
    int UpdatePicCapture(const PicCaptureInfo& info) override;
    int DeletePicCapture(int id) override;
    int InsertLocalRecord(const RecordInfo& info) override;
    int QueryLocalRecord(const LocalResQueryCond& cond, RecordInfoSet& set) override;
    int GetLocalRecord(int id, RecordInfo& info) override;
    int GetLocalRecordByFile(const char* folder, const char* name, RecordInfo& info) override;
    int DeleteLocalRecord(int id) override;
    int UpdateLocalRecordPath(const RecordInfo& info) override;
    // Inserts a row and gives its new id, also for a row no read gives out
    // (a recording not yet completed).
    int EnterLocalRecord(const RecordInfo& info, int* id);
    // Sets a row's file name, end time and length.
    int CompleteLocalRecord(const RecordInfo& info);
    // The rows of recordings that were never completed (their length is
    // LocalRecordLength::kRecording).
    int GetUnfinishedLocalRecords(std::vector<RecordInfo>& rows);
    int InsertAudio(const AudioInfo& info) override;
    int QueryAudio(const LocalResQueryCond& cond, AudioInfoSet& set) override;
    int GetAudio(int id, AudioInfo& info) override;
    int DeleteAudio(int id) override;
    int UpdateAudioPath(const AudioInfo& info) override;
    int CountLocalRecordBySerial(const char* serial) override;
    int GetLocalRecordsBySerial(const char* serial, int count, RecordInfo* rows) override;
    int DeleteLocalRecordsBySerial(const char* serial) override;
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
