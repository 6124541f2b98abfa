// Any rows in the local resource database (a file another program or a
// damaged disk may have changed): the bytes fill the PicCapture, LocalRec and
// Audio tables with values of any type in any column, then every list, query
// and look-up the local resources page and the recorder make reads them.
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "client/media/CDBHandler.h"

namespace {

// Two connections share one scratch database for the life of the process: the handler opens it
// first, then a raw writer refills its tables for each input. The writer ignores what the columns
// are meant to hold and commits, and the handler's lists and queries then read those rows. Bytes
// left after the rows supply the query bounds and strings.
const char* const kTables[] = {"PicCapture", "LocalRec", "Audio"};

// A cursor over the input that each read moves forward. Running out is no error: numbers read as
// zeros and texts as empty.
struct Input {
    const uint8_t* data;
    size_t size;
    uint8_t Byte() { return size ? (--size, *data++) : 0; }
    int64_t Int()
    {
        // The first byte read ends up highest, so a lone last byte of 1 becomes 1 followed by
        // seven zero bytes, a very large number.
        int64_t v = 0;
        for (int i = 0; i < 8; ++i)
            v = (v << 8) | Byte();
        return v;
    }
    std::string Text()
    {
        // The length byte gives 0 to 47, so 50 means 2 bytes, and is then cut to what is left. The
        // text may contain zero bytes.
        size_t n = Byte() % 48;
        if (n > size)
            n = size;
        std::string s(reinterpret_cast<const char*>(data), n);
        data += n;
        size -= n;
        return s;
    }
};

void Check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

// One row of the table the input picks, a value of the type it picks in each column.
void InsertRow(sqlite3* db, Input& in)
{
    const char* table = kTables[in.Byte() % 3];
    // This statement is prepared but never stepped: it only yields the column count, so the insert
    // follows the handler's own table layout.
    sqlite3_stmt* probe = nullptr;
    const std::string select = std::string("SELECT * FROM ") + table + ";";
    Check(sqlite3_prepare_v2(db, select.c_str(), -1, &probe, nullptr) == SQLITE_OK);
    const int columns = sqlite3_column_count(probe);
    sqlite3_finalize(probe);
    std::string insert = std::string("INSERT OR REPLACE INTO ") + table + " VALUES(";
    for (int i = 0; i < columns; ++i)
        insert += i ? ",?" : "?";
    insert += ");";
    sqlite3_stmt* s = nullptr;
    Check(sqlite3_prepare_v2(db, insert.c_str(), -1, &s, nullptr) == SQLITE_OK);
    // SQLite numbers its parameters from 1, not 0.
    for (int i = 1; i <= columns; ++i) {
        const uint8_t kind = in.Byte();
        switch (kind % 6) {
            case 0:
                sqlite3_bind_null(s, i);
                break;
            case 1:
                sqlite3_bind_int64(s, i, in.Int());
                break;
            case 2:
                // Small values from -128 to 127, with byte 255 giving -1, are far likelier than
                // eight random bytes to hit a key or a flag.
                sqlite3_bind_int64(s, i, static_cast<int8_t>(in.Byte()));
                break;
            case 3: {
                double d = 0;
                const int64_t bits = in.Int();
                // Copying the bits reaches every double, infinities and NaN included; SQLite
                // stores a NaN as NULL.
                std::memcpy(&d, &bits, sizeof d);
                sqlite3_bind_double(s, i, d);
                break;
            }
            case 4: {
                const std::string t = in.Text();
                // SQLITE_TRANSIENT makes SQLite take its own copy, needed because the string is
                // gone before the statement is stepped.
                sqlite3_bind_text(s, i, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
                break;
            }
            default: {
                const std::string b = in.Text();
                sqlite3_bind_blob(s, i, b.data(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
                break;
            }
        }
    }
    sqlite3_step(s);  // a row the table's keys refuse is left out
    sqlite3_finalize(s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static std::string folder;
    static GXM::CDBHandler* handler = nullptr;
    static sqlite3* writer = nullptr;
    // Runs for the first input only; later ones reuse the folder and both connections.
    if (!handler) {
        // In memory where the system has it: the writes need not reach a disk.
        char shm[] = "/dev/shm/localdb_fuzz.XXXXXX";
        char tmp[] = "/tmp/localdb_fuzz.XXXXXX";
        const char* made = mkdtemp(shm);
        if (made == nullptr)
            made = mkdtemp(tmp);
        Check(made != nullptr);
        folder = std::string(made) + "/";
        // The scratch folder goes with the run.
        std::atexit([] {
            std::error_code ignored;
            // The folder string was constructed before this handler was registered, so it is
            // destroyed after the handler runs and is still valid here.
            std::filesystem::remove_all(folder, ignored);
        });
        handler = new GXM::CDBHandler;
        // Must come before the writer is used: nothing here creates the tables, and InsertRow
        // traps if they do not exist.
        Check(handler->Open(folder.c_str(), "LocalResDB", 0) == 0);
        Check(sqlite3_open((folder + "LocalResDB.db").c_str(), &writer) == SQLITE_OK);
        sqlite3_exec(writer, "PRAGMA synchronous = OFF;", nullptr, nullptr, nullptr);
    }
    // One transaction covers the clearing and the inserts, and must be committed before the
    // handler reads, since its own connection does not see uncommitted rows.
    sqlite3_exec(writer, "BEGIN;", nullptr, nullptr, nullptr);
    // Rows of the previous input are removed so that they do not mix with this one's.
    for (const char* table : kTables)
        sqlite3_exec(writer, (std::string("DELETE FROM ") + table + ";").c_str(), nullptr, nullptr, nullptr);
    Input in{data, size};
    const int rows = in.Byte() % 8;
    for (int i = 0; i < rows && in.size; ++i)
        InsertRow(writer, in);
    sqlite3_exec(writer, "COMMIT;", nullptr, nullptr, nullptr);

    GXM::PicCaptureInfoSet pictures;
    handler->ListPicCaptures(pictures);
    GXM::RecordInfoSet records;
    handler->ListLocalRecords(records);
    std::vector<GXM::RecordInfo> unfinished;
    handler->GetUnfinishedLocalRecords(unfinished);
    // The shift keeps the sign and drops the low byte, leaving bounds within 56 bits. Begin is
    // read first and may lie after end.
    const int64_t begin = in.Int() >> 8, end = in.Int() >> 8;
    const std::string id = in.Text(), remark = in.Text();
    GXM::PicCaptureQueryCond pictureCond;
    pictureCond.nBegin = begin;
    pictureCond.nEnd = end;
    pictureCond.szRemark = remark;
    pictureCond.szCatchReason = remark;
    pictureCond.ids = {id};
    GXM::PicCaptureInfoSet found;
    handler->QueryPicCapture(pictureCond, found);
    GXM::LocalResQueryCond cond;
    cond.nBegin = begin;
    cond.nEnd = end;
    cond.ids = {id};
    GXM::RecordInfoSet foundRecords;
    handler->QueryLocalRecord(cond, foundRecords);
    GXM::AudioInfoSet foundAudio;
    handler->QueryAudio(cond, foundAudio);
    // Keeps the low 32 bits, so a begin of 4294967301 looks up key 5.
    const int key = static_cast<int>(begin);
    GXM::PicCaptureInfo picture;
    handler->GetPicCapture(key, picture);
    GXM::RecordInfo record;
    handler->GetLocalRecord(key, record);
    handler->GetLocalRecordByFile(id.c_str(), remark.c_str(), record);
    GXM::AudioInfo audio;
    handler->GetAudio(key, audio);
    const int count = handler->CountLocalRecordBySerial(id.c_str());
    // The count sizes the buffer the handler fills, so zero and negative counts are skipped; a
    // negative one would turn into a huge size.
    if (count > 0 && count <= 64) {
        std::vector<GXM::RecordInfo> bySerial(static_cast<size_t>(count));
        handler->GetLocalRecordsBySerial(id.c_str(), count, bySerial.data());
    }
    return 0;
}
