#include "client/media/CTbAudio.h"

#include "client/media/CFileSave.h"

namespace GXM {

int CTbAudio::AttachDB(sqlite3* db, const char* suffix)
{
    std::string name = std::string("Audio") + (suffix ? suffix : "");
    return AttachWith(
        db, "Audio", suffix,
        "SELECT nID, nProvider, szDeptID, szDevID, szDevTitle, szChnlID, szChnlTitle,nStartTime, "
        "nEndTime,szFilePath,nSrcLenth, szSrcFileName, nDstLenth, szDstFileName FROM " +
            name + " WHERE 1 = 2",
        "CREATE TABLE " + name +
            "(nID BIGINT not null primary key,  nProvider INT,szDeptID varchar(256), szDevID varchar(256), "
            "szDevTitle "
            "varchar(256),szChnlID varchar(256), szChnlTitle varchar(256),nStartTime BIGINT, nEndTime "
            "BIGINT, "
            "szFilePath varchar(256),nSrcLenth BIGINT, szSrcFileName varchar(256), nDstLenth BIGINT, "
            "szDstFileName "
            "varchar(256));");
}

std::string CTbAudio::Select() const
{
    return "SELECT nID, nProvider, nSrcLenth, nDstLenth, nStartTime, nEndTime,szDeptID,szDevID, szDevTitle, "
           "szChnlID, szChnlTitle, szFilePath, szSrcFileName, szDstFileName FROM " +
           m_name;
}

void CTbAudio::Read(SqlStatement& s, AudioInfo& info)
{
    info.nID = int32_t(s.Int(0));
    info.nProvider = int32_t(s.Int(1));
    info.nSrcLenth = s.Int(2);
    info.nDstLenth = s.Int(3);
    info.nStartTime = s.Int(4);
    info.nEndTime = s.Int(5);
    info.szDeptID = s.Text(6);
    info.szDevID = s.Text(7);
    info.szDevTitle = s.Text(8);
    info.szChnlID = s.Text(9);
    info.szChnlTitle = s.Text(10);
    info.szFilePath = s.Text(11);
    info.szSrcFileName = s.Text(12);
    info.szDstFileName = s.Text(13);
}

int CTbAudio::Insert(const AudioInfo& info)
{
    SqlStatement s(
        m_db, "INSERT INTO " + m_name +
                  "(nID, nProvider, nSrcLenth, nDstLenth, nStartTime, nEndTime, szDeptID, szDevID, "
                  "szDevTitle, szChnlID, szChnlTitle, szFilePath, szSrcFileName, szDstFileName) VALUES(" +
                  NewId() + ", ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);");
    if (!s.Ok()) {
        return -1;
    }
    s.Bind(1, int64_t(info.nProvider));
    s.Bind(2, info.nSrcLenth);
    s.Bind(3, info.nDstLenth);
    s.Bind(4, info.nStartTime);
    s.Bind(5, info.nEndTime);
    s.Bind(6, info.szDeptID);
    s.Bind(7, info.szDevID);
    s.Bind(8, info.szDevTitle);
    s.Bind(9, info.szChnlID);
    s.Bind(10, info.szChnlTitle);
    s.Bind(11, info.szFilePath);
    s.Bind(12, info.szSrcFileName);
    s.Bind(13, info.szDstFileName);
    return s.Step() == SQLITE_DONE ? 0 : -2;
}

int CTbAudio::Query(const LocalResQueryCond& cond, AudioInfoSet& set)
{
    return QueryRows<AudioInfo>(Select(), "szDeptID", cond, set, &CTbAudio::Read);
}

int CTbAudio::Get(int id, AudioInfo& info)
{
    return GetRow(Select(), id, info, &CTbAudio::Read);
}

int CTbAudio::Delete(int id)
{
    if (id <= 0) {
        return -1;
    }
    std::string folder;
    std::string source;
    std::string result;
    {
        SqlStatement s(m_db, "SELECT szFilePath, szSrcFileName, szDstFileName FROM " + m_name +
                                 " WHERE nID = " + std::to_string(id) + ";");
        if (!s.Ok()) {
            return -1;
        }
        while (s.Step() == SQLITE_ROW) {
            folder = s.Text(0);
            source = s.Text(1);
            result = s.Text(2);
        }
    }
    int code = Exec("DELETE FROM " + m_name + " WHERE nID = " + std::to_string(id) + ";") ? 0 : -2;
    if (!m_pFileSave) {
        return code;
    }
    int first = m_pFileSave->DeleteSaveFile(folder.c_str(), source.c_str());
    int second = m_pFileSave->DeleteSaveFile(folder.c_str(), result.c_str());
    return second != 0 ? second : first;
}

int CTbAudio::UpdatePath(const AudioInfo& info)
{
    return UpdateFolder(info.nID, info.szFilePath);
}

}  // namespace GXM
