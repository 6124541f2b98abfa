/*
 * Keeps the local pictures, recordings and audio in one SQLite file. Open makes the connection and
 * three table objects, which share that connection and one CFileSave; the other methods mostly
 * pass straight to one of the tables. Until Open has made the tables those methods return -1,
 * while folders for deletion may be registered before or after it.
 */
#include "client/media/CDBHandler.h"

#include "client/data/FileStore.h"

namespace GXM {

namespace {

// A database name stays a plain file name inside its folder.
bool SafeName(const std::string& name)
{
    // Refuses two dots anywhere, so "a..b" fails as well as "..".
    if (name.empty() || name == "." || name == ".." || name.find("..") != std::string::npos) {
        return false;
    }
    // Taken as unsigned char: as a signed char, UTF-8 bytes from 0x80 up would be negative and
    // fail the test for control characters.
    for (unsigned char c : name) {
        if (c == '/' || c == '\\' || c < 0x20) {
            return false;
        }
    }
    return true;
}

}  // namespace

CDBHandler::CDBHandler() = default;

CDBHandler::~CDBHandler()
{
    if (m_db) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

// Does nothing once the tables are attached. If an attach failed, m_bReady stays false and the
// next call tries again with the connection and table objects it already has; a different folder
// or name then has no effect on the open connection.
int CDBHandler::Open(const char* folder, const char* name, int)
{
    if (m_bReady) {
        return 0;
    }
    // The program folder is only read: the database lives with the user's data.
    const std::string dir = folder ? std::string(folder) : FileStore::DataFolder() + "LocalRes/";
    std::string base = name ? name : "LocalResDB";
    if (!SafeName(base)) {
        return -1;
    }
    if (CFileSave::CheckDirWithUnicode(dir) != 0) {
        return -1;
    }
    if (!m_db) {
        m_path = CFileSave::Join(dir, base + ".db");
        if (sqlite3_open(m_path.c_str(), &m_db) != SQLITE_OK) {
            // SQLite usually hands back a handle even when opening fails, and it must still be
            // closed.
            if (m_db) {
                sqlite3_close(m_db);
            }
            m_db = nullptr;
            return -1;
        }
        // The live view's snapshots and the local resources write the same file through handles of their own.
        sqlite3_busy_timeout(m_db, 5000);
    }
    // Held over both the creation and the replay of the folders. A folder that AllowDeletesUnder
    // adds meanwhile is either in the list in time for the loop or finds m_pFileSave set and is
    // passed on there.
    std::unique_lock<std::mutex> folders(m_foldersMutex);
    if (!m_pFileSave) {
        m_pFileSave = std::make_unique<CFileSave>();
        m_pPic = std::make_unique<CTbPicCapture>();
        m_pRec = std::make_unique<CTbLocalRecord>();
        m_pAudio = std::make_unique<CTbAudio>();
        m_pPic->SetFileSave(m_pFileSave.get());
        m_pRec->SetFileSave(m_pFileSave.get());
        m_pAudio->SetFileSave(m_pFileSave.get());
        for (const std::string& folder : m_deleteFolders) {
            m_pFileSave->AllowDeletesUnder(folder);
        }
    }
    // The lock covers only the folder list and m_pFileSave, so it is not kept during the database
    // work, which may wait up to 5 seconds for another writer.
    folders.unlock();
    // A new file gets its tables in one write rather than one a table.
    const bool bBatch = sqlite3_exec(m_db, "BEGIN;", nullptr, nullptr, nullptr) == SQLITE_OK;
    // AttachDB answers 1 for success, and the chain stops at the first table that fails.
    m_bReady = m_pPic->AttachDB(m_db, nullptr) == 1 && m_pRec->AttachDB(m_db, nullptr) == 1 &&
               m_pAudio->AttachDB(m_db, nullptr) == 1;
    if (bBatch && sqlite3_exec(m_db, "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // A COMMIT that fails, for example because the file is busy, can leave the transaction
        // open, and the next BEGIN on this connection would then fail.
        sqlite3_exec(m_db, "ROLLBACK;", nullptr, nullptr, nullptr);
        m_bReady = false;
    }
    return 0;
}

// Expands to a check and a return, so it must be the last statement of a method and cannot be the
// body of an if without braces.
#define DB_TABLE(table, call) \
    if (!(table))             \
        return -1;            \
    return (table)->call

int CDBHandler::InsertPicCapture(const PicCaptureInfo& info)
{
    DB_TABLE(m_pPic, Insert(info));
}
// Stores all rows or none: if the third of five fails, the first two are rolled back with it. An
// empty list succeeds.
int CDBHandler::InsertPicCaptures(const std::vector<PicCaptureInfo>& rows)
{
    if (!m_pPic || !m_db)
        return -1;
    // IMMEDIATE takes the write lock at once, so a wait for another handle's write happens here
    // and not halfway through the rows. It also fails if this connection is already in a
    // transaction.
    if (sqlite3_exec(m_db, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr) != SQLITE_OK)
        return -1;
    for (const PicCaptureInfo& row : rows) {
        if (m_pPic->Insert(row) != 0) {
            sqlite3_exec(m_db, "ROLLBACK;", nullptr, nullptr, nullptr);
            return -1;
        }
    }
    if (sqlite3_exec(m_db, "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(m_db, "ROLLBACK;", nullptr, nullptr, nullptr);
        return -1;
    }
    return 0;
}
int CDBHandler::QueryPicCapture(const PicCaptureQueryCond& cond, PicCaptureInfoSet& set)
{
    DB_TABLE(m_pPic, Query(cond, set));
}
int CDBHandler::ListPicCaptures(PicCaptureInfoSet& set)
{
    DB_TABLE(m_pPic, List(set));
}
int CDBHandler::ListLocalRecords(RecordInfoSet& set)
{
    DB_TABLE(m_pRec, List(set));
}
int CDBHandler::GetPicCapture(int id, PicCaptureInfo& info)
{
    DB_TABLE(m_pPic, Get(id, info));
}
int CDBHandler::UpdatePicCapture(const PicCaptureInfo& info)
{
    DB_TABLE(m_pPic, Update(info));
}
int CDBHandler::DeletePicCapture(int id)
{
    DB_TABLE(m_pPic, Delete(id));
}
int CDBHandler::InsertLocalRecord(const RecordInfo& info)
{
    DB_TABLE(m_pRec, Insert(info));
}
int CDBHandler::QueryLocalRecord(const LocalResQueryCond& cond, RecordInfoSet& set)
{
    DB_TABLE(m_pRec, Query(cond, set));
}
int CDBHandler::GetLocalRecord(int id, RecordInfo& info)
{
    DB_TABLE(m_pRec, Get(id, info));
}
int CDBHandler::GetLocalRecordByFile(const char* folder, const char* name, RecordInfo& info)
{
    DB_TABLE(m_pRec, GetByFile(folder, name, info));
}
int CDBHandler::DeleteLocalRecord(int id)
{
    DB_TABLE(m_pRec, Delete(id));
}
int CDBHandler::UpdateLocalRecordPath(const RecordInfo& info)
{
    DB_TABLE(m_pRec, UpdatePath(info));
}
int CDBHandler::EnterLocalRecord(const RecordInfo& info, int* id)
{
    // Tested here because the macro checks only the table pointer.
    if (!id)
        return -1;
    DB_TABLE(m_pRec, Enter(info, id));
}
int CDBHandler::CompleteLocalRecord(const RecordInfo& info)
{
    DB_TABLE(m_pRec, Complete(info));
}
int CDBHandler::GetUnfinishedLocalRecords(std::vector<RecordInfo>& rows)
{
    // Unfinished rows are recognised by their length field, which holds the marker kRecording in
    // place of a real length.
    DB_TABLE(m_pRec, GetByLength(LocalRecordLength::kRecording, rows));
}
int CDBHandler::InsertAudio(const AudioInfo& info)
{
    DB_TABLE(m_pAudio, Insert(info));
}
int CDBHandler::QueryAudio(const LocalResQueryCond& cond, AudioInfoSet& set)
{
    DB_TABLE(m_pAudio, Query(cond, set));
}
int CDBHandler::GetAudio(int id, AudioInfo& info)
{
    DB_TABLE(m_pAudio, Get(id, info));
}
int CDBHandler::DeleteAudio(int id)
{
    DB_TABLE(m_pAudio, Delete(id));
}
int CDBHandler::UpdateAudioPath(const AudioInfo& info)
{
    DB_TABLE(m_pAudio, UpdatePath(info));
}
int CDBHandler::CountLocalRecordBySerial(const char* serial)
{
    DB_TABLE(m_pRec, CountBySerial(serial));
}
int CDBHandler::GetLocalRecordsBySerial(const char* serial, int count, RecordInfo* rows)
{
    DB_TABLE(m_pRec, GetBySerial(serial, count, rows));
}
// The folder is always kept in the list, so a call before Open takes effect when Open creates the
// CFileSave; a later call also reaches the existing one directly.
void CDBHandler::AllowDeletesUnder(const std::string& folder)
{
    std::lock_guard<std::mutex> lock(m_foldersMutex);
    m_deleteFolders.push_back(folder);
    if (m_pFileSave) {
        m_pFileSave->AllowDeletesUnder(folder);
    }
}

int CDBHandler::DeleteLocalRecordsBySerial(const char* serial)
{
    DB_TABLE(m_pRec, DeleteBySerial(serial));
}

}  // namespace GXM
