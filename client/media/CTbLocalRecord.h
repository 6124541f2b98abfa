#pragma once

#include <vector>

#include "client/media/ITableBase.h"
#include "client/media/LocalResRecords.h"

namespace GXM {

// The LocalRec table: local recordings.
class CTbLocalRecord : public ITableBase {
public:
    int AttachDB(sqlite3* db, const char* suffix) override;
    int Insert(const RecordInfo& info);
    // Inserts the row and gives its new id.
    int Enter(const RecordInfo& info, int* id);
    // The reads below give only rows that name a recorded file (a length of 0 or more).
    int Query(const LocalResQueryCond& cond, RecordInfoSet& set);
    // Every row, oldest first.
    int List(RecordInfoSet& set);
    int Get(int id, RecordInfo& info);
    int GetByFile(const char* folder, const char* name, RecordInfo& info);
    int Delete(int id);
    int UpdatePath(const RecordInfo& info);
    // Sets the row's file name, end time and length.
    int Complete(const RecordInfo& info);
    // The rows whose length is length.
    int GetByLength(int64_t length, std::vector<RecordInfo>& rows);
    int CountBySerial(const char* serial);
    int GetBySerial(const char* serial, int count, RecordInfo* rows);
    int DeleteBySerial(const char* serial);

private:
    static void Read(SqlStatement& stmt, RecordInfo& info);
    std::string Select() const;
};

}  // namespace GXM
