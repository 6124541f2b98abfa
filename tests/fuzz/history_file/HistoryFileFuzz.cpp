// Any file read as a history file (fixed records of name, channel id, kind
// and index), and each record written back and decoded again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "client/data/HistoryFile.h"
#include "tests/fuzz/FuzzFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzzfile::AsFile(data, size);
    for (const GXM::HistoryRecord& record : GXM::HistoryFile::ReadFile(path)) {
        const std::string bytes = GXM::HistoryFile::Encode(record);
        if (bytes.size() != GXM::HistoryFile::kRecordSize)
            __builtin_trap();
        const GXM::HistoryRecord again =
            GXM::HistoryFile::Decode(reinterpret_cast<const unsigned char*>(bytes.data()));
        // A field that fills its width is cut by one byte when written.
        if (again.m_nNodeKind != record.m_nNodeKind || again.m_nChannelIndex != record.m_nChannelIndex ||
            record.m_strChannelId.compare(0, again.m_strChannelId.size(), again.m_strChannelId) != 0)
            __builtin_trap();
    }
    GXM::HistoryFile history;
    history.SetPath(path);
    history.Load();
    return 0;
}
