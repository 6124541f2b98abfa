/*
 * Keeps picture rows in an SQLite table and removes the picture file along with its row. AttachDB
 * gives the base class the SQL that probes for and creates the table; the other methods build
 * their statements on the base's m_db and m_name. Values from records are bound as parameters,
 * while integer ids are written straight into the SQL text. Query, List and Get share one column
 * list and turn rows into records through Read.
 */
#include "client/media/CTbPicCapture.h"

#include "client/media/CFileSave.h"

namespace GXM {

namespace {

// Read fetches by position, so this order and the indexes in Read must change together: nLenth is
// column 2 here although the table declares it ninth.
const char* const kColumns =
    "nID, nType, nLenth, nFinishTime, szDeptID, szDevID, szDevTitle,szChnlID, szChnlTitle, szCatchReason, "
    "szRemark, szFilePath, szFileName";

}  // namespace

int CTbPicCapture::AttachDB(sqlite3* db, const char* suffix)
{
    // A null suffix gives the bare table name; "_1" would give PicCapture_1.
    std::string name = std::string("PicCapture") + (suffix ? suffix : "");
    // WHERE 1 = 2 makes the SELECT return no rows, yet it still fails to prepare if the table or a
    // named column is absent. A BIGINT primary key is not SQLite's rowid alias, so SQLite does not
    // fill in nID and Insert has to supply it.
    return AttachWith(
        db, "PicCapture", suffix,
        "SELECT nID, nType, szDeptID, szDevID, szDevTitle, szChnlID, szChnlTitle,nFinishTime, nLenth, "
        "szCatchReason, szRemark,szFilePath, szFileName FROM " +
            name + " WHERE 1 = 2;",
        "CREATE TABLE " + name +
            "(nID BIGINT not null primary key, nType INT, szDeptID varchar(256), szDevID varchar(256), "
            "szDevTitle varchar(256), szChnlID varchar(256), szChnlTitle varchar(256),nFinishTime "
            "BIGINT, nLenth BIGINT, szCatchReason varchar(256), szRemark varchar(256), szFilePath "
            "varchar(512), szFileName varchar(1024));");
}

void CTbPicCapture::Read(SqlStatement& s, PicCaptureInfo& info)
{
    // SQLite columns count from 0, whereas the parameters bound in Insert and Update count from 1.
    info.nID = int32_t(s.Int(0));
    info.nType = int32_t(s.Int(1));
    info.nLenth = s.Int(2);
    info.nFinishTime = s.Int(3);
    info.szDeptID = s.Text(4);
    info.szDevID = s.Text(5);
    info.szDevTitle = s.Text(6);
    info.szChnlID = s.Text(7);
    info.szChnlTitle = s.Text(8);
    info.szCatchReason = s.Text(9);
    info.szRemark = s.Text(10);
    info.szFilePath = s.Text(11);
    info.szFileName = s.Text(12);
}

int CTbPicCapture::Insert(const PicCaptureInfo& info)
{
    // NewId() goes into the text as the nID value, so the twelve placeholders start at nType and
    // parameter 1 is the second column.
    SqlStatement s(
        m_db, "INSERT INTO " + m_name +
                  "(nID, nType, nLenth, nFinishTime, szDeptID, szDevID, szDevTitle, szChnlID, szChnlTitle, "
                  "szCatchReason, szRemark, szFilePath, szFileName) VALUES(" +
                  NewId() + ", ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);");
    if (!s.Ok()) {
        return -1;
    }
    s.Bind(1, int64_t(info.nType));
    s.Bind(2, info.nLenth);
    s.Bind(3, info.nFinishTime);
    s.Bind(4, info.szDeptID);
    s.Bind(5, info.szDevID);
    s.Bind(6, info.szDevTitle);
    s.Bind(7, info.szChnlID);
    s.Bind(8, info.szChnlTitle);
    s.Bind(9, info.szCatchReason);
    s.Bind(10, info.szRemark);
    s.Bind(11, info.szFilePath);
    s.Bind(12, info.szFileName);
    return s.Step() == SQLITE_DONE ? 0 : -2;
}

// Runs one SELECT per channel id and appends to set without clearing it. A channel listed twice
// yields its rows twice, and an empty id list yields none. Both time bounds are inclusive.
int CTbPicCapture::Query(const PicCaptureQueryCond& cond, PicCaptureInfoSet& set)
{
    for (const std::string& id : cond.ids) {
        SqlStatement s(
            m_db, std::string("SELECT ") + kColumns + " FROM " + m_name +
                      " WHERE szChnlID = ? AND nFinishTime >= ? AND nFinishTime <= ? AND szRemark LIKE ? "
                      "ESCAPE '\\' AND szCatchReason LIKE ? ESCAPE '\\';");
        if (!s.Ok()) {
            // A statement that cannot be prepared skips this channel only, and the result is still
            // 0.
            continue;
        }
        s.Bind(1, id);
        s.Bind(2, cond.nBegin);
        s.Bind(3, cond.nEnd);
        // The escaping pairs with ESCAPE in the SQL, so a % or _ typed by the user matches itself.
        // The outer % signs make it a substring search.
        s.Bind(4, "%" + LikeEscape(cond.szRemark) + "%");
        s.Bind(5, "%" + LikeEscape(cond.szCatchReason) + "%");
        while (s.Step() == SQLITE_ROW) {
            PicCaptureInfo info;
            Read(s, info);
            // The current size is the next key: an empty set is filled at 0, 1, 2 and so on.
            set[int(set.size())] = info;
        }
    }
    return 0;
}

int CTbPicCapture::List(PicCaptureInfoSet& set)
{
    SqlStatement s(m_db, std::string("SELECT ") + kColumns + " FROM " + m_name + " ORDER BY nID;");
    if (!s.Ok()) {
        return -1;
    }
    while (s.Step() == SQLITE_ROW) {
        PicCaptureInfo info;
        Read(s, info);
        set[int(set.size())] = info;
    }
    return 0;
}

// When no row has this id, info keeps whatever the caller had in it.
int CTbPicCapture::Get(int id, PicCaptureInfo& info)
{
    if (id <= 0) {
        return -1;
    }
    SqlStatement s(m_db, std::string("SELECT ") + kColumns + " FROM " + m_name +
                             " WHERE nID = " + std::to_string(id) + ";");
    if (!s.Ok()) {
        return -1;
    }
    while (s.Step() == SQLITE_ROW) {
        Read(s, info);
    }
    return s.Finalize();
}

// Changes only the reason, remark, path and file name; the other columns stay as inserted. An id
// that matches no row still ends in SQLITE_DONE and gives 0.
int CTbPicCapture::Update(const PicCaptureInfo& info)
{
    if (info.nID <= 0) {
        return -1;
    }
    SqlStatement s(m_db,
                   "UPDATE " + m_name +
                       " SET szCatchReason = ?, szRemark = ?, szFilePath = ?, szFileName = ? WHERE nID = " +
                       std::to_string(info.nID) + ";");
    if (!s.Ok()) {
        return -1;
    }
    s.Bind(1, info.szCatchReason);
    s.Bind(2, info.szRemark);
    s.Bind(3, info.szFilePath);
    s.Bind(4, info.szFileName);
    return s.Step() == SQLITE_DONE ? 0 : -2;
}

int CTbPicCapture::Delete(int id)
{
    if (id <= 0) {
        return -1;
    }
    // The file's location exists only in the row, so it is read before the row is deleted. The
    // inner block ends the SELECT statement before the DELETE runs on the same connection.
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
    if (!Exec("DELETE FROM " + m_name + " WHERE nID = " + std::to_string(id) + ";")) {
        return -2;
    }
    if (!m_pFileSave) {
        return -1;
    }
    // The row is already gone here, so a nonzero result from this call concerns the file alone.
    return m_pFileSave->DeleteSaveFile(folder.c_str(), name.c_str());
}

}  // namespace GXM
