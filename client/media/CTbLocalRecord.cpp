#include "client/media/CTbLocalRecord.h"

#include "client/media/CFileSave.h"

namespace GXM {

namespace {

// A row is entered when its recording starts (length LocalRecordLength::kRecording)
// so that a crash leaves it for the next start to complete; rows without a
// file length (running, or left damaged) are never read out as recordings.
const char* const kWhole = " AND (nLenth IS NULL OR nLenth >= 0)";

}  // namespace

int CTbLocalRecord::AttachDB(sqlite3* db, const char* suffix)
{
    std::string name = std::string("LocalRec") + (suffix ? suffix : "");
    int result = AttachWith(
        db, "LocalRec", suffix,
        "SELECT nID, nProvider, szDeptID, szDevID, szDevTitle, szChnlID, szChnlTitle,nStartTime, nEndTime, "
        "nLenth,szFilePath, szFileName, szFileSNid FROM " +
            name + " WHERE 1 = 2",
        "CREATE TABLE " + name +
            "(nID BIGINT not null primary key,  nProvider INT,szDeptID varchar(256), szDevID varchar(256), "
            "szDevTitle "
            "varchar(256),szChnlID varchar(256), szChnlTitle varchar(256),nStartTime BIGINT, nEndTime "
            "BIGINT, nLenth "
            "BIGINT,szFilePath varchar(512), szFileName varchar(1024), szFileSNid varchar(256));");
    if (!m_db) {
        return result;
    }
    // Tables of older versions gain the serial column.
    SqlStatement s(m_db, "SELECT count(*) FROM sqlite_master WHERE tbl_name = ? AND sql LIKE ?;");
    if (s.Ok()) {
        s.Bind(1, m_name);
        s.Bind(2, std::string("%, szFileSNid%"));
        if (s.Step() == SQLITE_ROW && s.Int(0) == 0) {
            s.Finalize();
            Exec("ALTER TABLE " + m_name + " ADD szFileSNid varchar(256)");
        }
    }
    return result;
}

std::string CTbLocalRecord::Select() const
{
    return "SELECT nID, nProvider, nLenth, nStartTime, nEndTime,szDeptID,szDevID, szDevTitle, szChnlID, "
           "szChnlTitle, "
           "szFilePath, szFileName, szFileSNid FROM " +
           m_name;
}

void CTbLocalRecord::Read(SqlStatement& s, RecordInfo& info)
{
    info.nID = int32_t(s.Int(0));
    info.nProvider = int32_t(s.Int(1));
    info.nLenth = s.Int(2);
    info.nStartTime = s.Int(3);
    info.nEndTime = s.Int(4);
    info.szDeptID = s.Text(5);
    info.szDevID = s.Text(6);
    info.szDevTitle = s.Text(7);
    info.szChnlID = s.Text(8);
    info.szChnlTitle = s.Text(9);
    info.szFilePath = s.Text(10);
    info.szFileName = s.Text(11);
    info.szFileSNid = s.Text(12);
}

int CTbLocalRecord::Insert(const RecordInfo& info)
{
    SqlStatement s(
        m_db, "INSERT INTO " + m_name +
                  "(nID, nProvider, nLenth, nStartTime, nEndTime, szDeptID, szDevID, szDevTitle, szChnlID, "
                  "szChnlTitle, szFilePath, szFileName, szFileSNid) VALUES(" +
                  NewId() + ", ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);");
    if (!s.Ok()) {
        return -1;
    }
    s.Bind(1, int64_t(info.nProvider));
    s.Bind(2, info.nLenth);
    s.Bind(3, info.nStartTime);
    s.Bind(4, info.nEndTime);
    s.Bind(5, info.szDeptID);
    s.Bind(6, info.szDevID);
    s.Bind(7, info.szDevTitle);
    s.Bind(8, info.szChnlID);
    s.Bind(9, info.szChnlTitle);
    s.Bind(10, info.szFilePath);
    s.Bind(11, info.szFileName);
    s.Bind(12, info.szFileSNid);
    return s.Step() == SQLITE_DONE ? 0 : -2;
}

int CTbLocalRecord::Enter(const RecordInfo& info, int* id)
{
    const int result = Insert(info);
    if (result != 0) {
        return result;
    }
    SqlStatement s(m_db, "SELECT nID FROM " + m_name + " WHERE rowid = last_insert_rowid();");
    if (!s.Ok() || s.Step() != SQLITE_ROW) {
        return -1;
    }
    *id = int(s.Int(0));
    return 0;
}

int CTbLocalRecord::Query(const LocalResQueryCond& cond, RecordInfoSet& set)
{
    return QueryRows<RecordInfo>(Select(), "szChnlID", cond, set, &CTbLocalRecord::Read, kWhole);
}

int CTbLocalRecord::List(RecordInfoSet& set)
{
    SqlStatement s(m_db, Select() + " WHERE 1 = 1" + kWhole + " ORDER BY nID;");
    if (!s.Ok()) {
        return -1;
    }
    while (s.Step() == SQLITE_ROW) {
        RecordInfo info;
        Read(s, info);
        set[int(set.size())] = info;
    }
    return 0;
}

int CTbLocalRecord::Get(int id, RecordInfo& info)
{
    return GetRow(Select(), id, info, &CTbLocalRecord::Read, kWhole);
}

int CTbLocalRecord::GetByFile(const char* folder, const char* name, RecordInfo& info)
{
    if (!folder || !name) {
        return -1;
    }
    SqlStatement s(m_db, Select() + " WHERE szFileName = ? AND szFilePath = ?" + kWhole + ";");
    if (!s.Ok()) {
        return -1;
    }
    s.Bind(1, std::string(name));
    s.Bind(2, std::string(folder));
    while (s.Step() == SQLITE_ROW) {
        Read(s, info);
    }
    return s.Finalize();
}

int CTbLocalRecord::Delete(int id)
{
    if (id <= 0) {
        return -1;
    }
    std::string folder;
    std::string name;
    {
        SqlStatement s(m_db, "SELECT szFilePath, szFileName FROM " + m_name +
                                 " WHERE nID = " + std::to_string(id) + ";");
        if (!s.Ok()) {
            return -1;
        }
        while (s.Step() == SQLITE_ROW) {
            folder = s.Text(0);
            name = s.Text(1);
        }
    }
    int result = Exec("DELETE FROM " + m_name + " WHERE nID = " + std::to_string(id) + ";") ? 0 : -2;
    if (!m_pFileSave) {
        return result;
    }
    return m_pFileSave->DeleteSaveFile(folder.c_str(), name.c_str());
}

int CTbLocalRecord::UpdatePath(const RecordInfo& info)
{
    return UpdateFolder(info.nID, info.szFilePath);
}

int CTbLocalRecord::Complete(const RecordInfo& info)
{
    if (info.nID <= 0) {
        return -1;
    }
    SqlStatement s(m_db, "UPDATE " + m_name + " SET szFileName = ?, nEndTime = ?, nLenth = ? WHERE nID = ?;");
    if (!s.Ok()) {
        return -1;
    }
    s.Bind(1, info.szFileName);
    s.Bind(2, info.nEndTime);
    s.Bind(3, info.nLenth);
    s.Bind(4, int64_t(info.nID));
    return s.Step() == SQLITE_DONE ? 0 : -2;
}

int CTbLocalRecord::GetByLength(int64_t length, std::vector<RecordInfo>& rows)
{
    SqlStatement s(m_db, Select() + " WHERE nLenth = ?;");
    if (!s.Ok()) {
        return -1;
    }
    s.Bind(1, length);
    while (s.Step() == SQLITE_ROW) {
        rows.emplace_back();
        Read(s, rows.back());
    }
    return s.Finalize();
}

int CTbLocalRecord::CountBySerial(const char* serial)
{
    if (!serial) {
        return -1;
    }
    SqlStatement s(m_db, "SELECT count(*) FROM " + m_name + " WHERE szFileSNid = ?" + kWhole + ";");
    if (!s.Ok()) {
        return -1;
    }
    s.Bind(1, std::string(serial));
    return s.Step() == SQLITE_ROW ? int(s.Int(0)) : 0;
}

int CTbLocalRecord::GetBySerial(const char* serial, int count, RecordInfo* rows)
{
    if (!serial || count < 1 || !rows) {
        return -1;
    }
    SqlStatement s(m_db, Select() + " WHERE szFileSNid = ?" + kWhole + ";");
    if (!s.Ok()) {
        return -1;
    }
    s.Bind(1, std::string(serial));
    for (int i = 0; i < count && s.Step() == SQLITE_ROW; ++i) {
        Read(s, rows[i]);
    }
    return s.Finalize();
}

int CTbLocalRecord::DeleteBySerial(const char* serial)
{
    if (!serial) {
        return -1;
    }
    int result = 0;
    {
        SqlStatement s(m_db, "SELECT szFilePath, szFileName FROM " + m_name + " WHERE szFileSNid = ?;");
        if (!s.Ok()) {
            return -1;
        }
        s.Bind(1, std::string(serial));
        while (s.Step() == SQLITE_ROW) {
            if (m_pFileSave) {
                result = m_pFileSave->DeleteSaveFile(s.Text(0).c_str(), s.Text(1).c_str());
            }
        }
    }
    SqlStatement del(m_db, "DELETE FROM " + m_name + " WHERE szFileSNid = ?;");
    if (!del.Ok()) {
        return -2;
    }
    del.Bind(1, std::string(serial));
    return del.Step() == SQLITE_DONE ? result : -2;
}

}  // namespace GXM
