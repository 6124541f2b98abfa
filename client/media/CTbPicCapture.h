/*
 * Declares the table class whose methods pass picture records to and from SQLite, with Read as the
 * shared step from a result row to a record.
 */
#pragma once

#include "client/media/ITableBase.h"
#include "client/media/LocalResRecords.h"

namespace GXM {

// The PicCapture table: captured pictures.
class CTbPicCapture : public ITableBase {
public:
    int AttachDB(sqlite3* db, const char* suffix) override;
    int Insert(const PicCaptureInfo& info);
    int Query(const PicCaptureQueryCond& cond, PicCaptureInfoSet& set);
    // Every row, oldest first.
    int List(PicCaptureInfoSet& set);
    int Get(int id, PicCaptureInfo& info);
    int Update(const PicCaptureInfo& info);
    int Delete(int id);

private:
    // Expects the statement to stand on a row.
    static void Read(SqlStatement& stmt, PicCaptureInfo& info);
};

}  // namespace GXM
