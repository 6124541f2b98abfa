#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>

#include "client/media/LocalResRecords.h"

namespace GXM {

class CFileSave;

// A prepared statement that is finalised when it goes.
class SqlStatement {
public:
    SqlStatement(sqlite3* db, const std::string& sql)
    {
        if (!db || sqlite3_prepare_v2(db, sql.c_str(), -1, &m_stmt, nullptr) != SQLITE_OK) {
            m_stmt = nullptr;
        }
    }
    ~SqlStatement() { Finalize(); }
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    bool Ok() const { return m_stmt != nullptr; }
    void Bind(int index, const std::string& text)
    {
        sqlite3_bind_text(m_stmt, index, text.c_str(), int(text.size()), SQLITE_TRANSIENT);
    }
    void Bind(int index, int64_t value) { sqlite3_bind_int64(m_stmt, index, value); }
    int Step() { return sqlite3_step(m_stmt); }
    int64_t Int(int column) { return sqlite3_column_int64(m_stmt, column); }
    std::string Text(int column)
    {
        const unsigned char* text = sqlite3_column_text(m_stmt, column);
        return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
    }
    int Finalize()
    {
        int result = m_stmt ? sqlite3_finalize(m_stmt) : 0;
        m_stmt = nullptr;
        return result;
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

// One table of the local database.
class ITableBase {
public:
    virtual ~ITableBase() = default;
    // 1 when the table is usable, 0 otherwise.
    virtual int AttachDB(sqlite3* db, const char* suffix) = 0;
    void SetFileSave(CFileSave* fileSave) { m_pFileSave = fileSave; }
    const std::string& Name() const { return m_name; }

protected:
    // Runs a statement without parameters; true when it succeeded.
    bool Exec(const std::string& sql)
    {
        char* error = nullptr;
        int rc = sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error);
        if (error) {
            sqlite3_free(error);
        }
        return rc == SQLITE_OK;
    }
    // The probe of the full columns, then of the table, then the creation.
    int AttachWith(sqlite3* db, const char* base, const char* suffix, const std::string& probe,
                   const std::string& create)
    {
        if (!db) {
            return 0;
        }
        m_db = db;
        m_name = std::string(base) + (suffix ? suffix : "");
        if (Exec(probe) || Exec("SELECT 1 FROM " + m_name + " WHERE 1 = 2 ")) {
            return 1;
        }
        return Exec(create) ? 1 : 0;
    }
    // Escapes a LIKE keyword with "\" as the escape character.
    static std::string LikeEscape(const std::string& text)
    {
        std::string out;
        for (char c : text) {
            if (c == '\\' || c == '%' || c == '_') {
                out += '\\';
            }
            out += c;
        }
        return out;
    }
    std::string NewId() const { return "(select IFNULL(MAX(nID),0) + 1 from " + m_name + ")"; }

    // The rows of every id of the condition whose times lie in its span, keyed
    // by column, appended to set in order; read(statement, row) fills a row.
    // extra: a further condition of the table's own, "" or " AND ...".
    template <class Info, class Set, class Read>
    int QueryRows(const std::string& select, const char* column, const LocalResQueryCond& cond, Set& set,
                  Read read, const char* extra = "")
    {
        for (const std::string& id : cond.ids) {
            SqlStatement s(m_db, select + " WHERE " + column + " = ? AND nStartTime >= ? AND nEndTime <= ?" +
                                     extra + ";");
            if (!s.Ok()) {
                continue;
            }
            s.Bind(1, id);
            s.Bind(2, cond.nBegin);
            s.Bind(3, cond.nEnd);
            while (s.Step() == SQLITE_ROW) {
                Info info;
                read(s, info);
                set[int(set.size())] = info;
            }
        }
        return 0;
    }
    // The row of an id (the last one read); -1 for an id below 1 or a
    // statement that cannot be prepared, else the finalize result.
    template <class Info, class Read>
    int GetRow(const std::string& select, int id, Info& info, Read read, const char* extra = "")
    {
        if (id < 1) {
            return -1;
        }
        SqlStatement s(m_db, select + " WHERE nID = " + std::to_string(id) + extra + " ;");
        if (!s.Ok()) {
            return -1;
        }
        while (s.Step() == SQLITE_ROW) {
            read(s, info);
        }
        return s.Finalize();
    }
    // Moves a row to another folder: 0, -1 for a bad id or statement, -2 when it fails.
    int UpdateFolder(int id, const std::string& folder)
    {
        if (id <= 0) {
            return -1;
        }
        SqlStatement s(m_db,
                       "UPDATE " + m_name + " SET szFilePath = ? WHERE nID = " + std::to_string(id) + ";");
        if (!s.Ok()) {
            return -1;
        }
        s.Bind(1, folder);
        return s.Step() == SQLITE_DONE ? 0 : -2;
    }

    sqlite3* m_db = nullptr;
    std::string m_name;
    CFileSave* m_pFileSave = nullptr;
};

}  // namespace GXM
