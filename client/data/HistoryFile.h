#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace GXM {

namespace HistoryFileResult {
// An update without channels.
constexpr int kNoChannels = -7001;
// The file could not be written; the memory holds the records all the same.
constexpr int kWriteFailed = -7002;
}  // namespace HistoryFileResult

// One opened channel of the history.
struct HistoryRecord {
    std::string m_strName;
    std::string m_strChannelId;
    int32_t m_nNodeKind = 0;
    int32_t m_nChannelIndex = 0;
};

// The user's last opened channels, at most 20, oldest first, in a binary file
// of 332-byte records (name 260, channel id 64, node kind and channel index
// little-endian), and the same list in memory.
class HistoryFile {
public:
    static constexpr size_t kRecordSize = 332;
    static constexpr size_t kNameSize = 260;
    static constexpr size_t kIdSize = 64;
    static constexpr size_t kMaxRecords = 20;

    // folder + server "-" user "-" historyName "History.record"; every part
    // from outside text goes through the file-name sanitiser.
    static std::string FileName(const std::string& folder, const std::string& server, const std::string& user,
                                const std::string& historyName);
    // Texts are cut to their field less one byte, so every field stays terminated.
    static std::string Encode(const HistoryRecord& record);
    static HistoryRecord Decode(const unsigned char* bytes);
    // The whole records of a file; a cut last record (a write that a crash
    // stopped) is ignored.
    static std::vector<HistoryRecord> ReadFile(const std::string& path);

    // An empty path keeps the history in memory only.
    void SetPath(const std::string& path) { m_strPath = path; }
    const std::string& Path() const { return m_strPath; }
    // Reads the file into memory.
    void Load();
    // Records the channels as the newest entries (the last 20 of them); a
    // cut record at the end of the file is dropped first, so the new ones
    // stay in step. HistoryFileResult::kNoChannels for none,
    // HistoryFileResult::kWriteFailed when the file could not be written.
    int Update(std::vector<HistoryRecord> items);
    // Replaces the file by these records (the tree's channels), memory
    // unchanged; 0 or HistoryFileResult::kWriteFailed.
    int Rewrite(const std::vector<HistoryRecord>& records);
    // Empties the file and the memory; 0 or HistoryFileResult::kWriteFailed.
    int Clear();
    // Empties the memory only.
    void Forget() { m_records.clear(); }
    const std::vector<HistoryRecord>& Records() const { return m_records; }

private:
    std::string m_strPath;
    std::vector<HistoryRecord> m_records;
};

}  // namespace GXM
