#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>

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

    sqlite3* m_db = nullptr;
    std::string m_name;
    CFileSave* m_pFileSave = nullptr;
};

}  // namespace GXM
