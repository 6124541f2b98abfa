#pragma once

#include "client/media/ITableBase.h"
#include "client/media/LocalResRecords.h"

namespace GXM {

// The Audio table: locally kept audio files.
class CTbAudio : public ITableBase {
public:
    int AttachDB(sqlite3* db, const char* suffix) override;
    int Insert(const AudioInfo& info);
    int Query(const LocalResQueryCond& cond, AudioInfoSet& set);
    int Get(int id, AudioInfo& info);
    int Delete(int id);
    int UpdatePath(const AudioInfo& info);

private:
    static void Read(SqlStatement& stmt, AudioInfo& info);
    std::string Select() const;
};

}  // namespace GXM
