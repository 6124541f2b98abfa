/*
 * Keeps a bounded list of channel history records in memory and mirrors it to a file of fixed-size
 * binary records. Load fills the list from the file; Update adds records at the end, dropping the
 * oldest when the limit is passed, and then either appends to the file or rewrites it. Encode and
 * Decode must agree on the layout, since a record is found by its offset alone. With an empty path
 * the list lives in memory only.
 */
#include "client/data/HistoryFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "client/data/FileStore.h"
#include "wbl/file/DWholeFile.h"

namespace GXM {

namespace {

// Writes text into a fixed field that the caller has already zero-filled. At most size - 1 bytes
// are copied, so a zero byte always ends the field.
void PutText(std::string& out, size_t offset, size_t size, const std::string& text)
{
    size_t n = std::min(text.size(), size - 1);
    // Not inside a UTF-8 sequence.
    if (n < text.size()) {
        // text[n] is the first byte left out; while it is a continuation byte, the cut moves back.
        // With size 4 and the bytes 61 62 C3 A9, n goes from 3 to 2 and only "ab" is stored.
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
            --n;
    }
    memcpy(&out[offset], text.data(), n);
}

// Stores the lowest byte first whatever the machine's byte order, so 258 becomes 02 01 00 00;
// GetInt reads the same order.
void PutInt(std::string& out, size_t offset, int32_t value)
{
    uint32_t v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        out[offset + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

int32_t GetInt(const unsigned char* p)
{
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

// Appends whole records after the whole records already there: a tail that
// a crash cut short is cut off first, and a write that fails midway is taken
// back, so every record stays at a multiple of the record size.
bool Append(const std::string& path, const std::string& bytes)
{
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        close(fd);
        return false;
    }
    // Rounds the size down to whole records: a file of two and a half records gives the offset of
    // the third, where writing starts.
    const off_t whole = st.st_size - st.st_size % off_t(HistoryFile::kRecordSize);
    bool ok = whole == st.st_size || ftruncate(fd, whole) == 0;
    ok = ok && lseek(fd, whole, SEEK_SET) == whole;
    for (size_t done = 0; ok && done < bytes.size();) {
        // write may take only part of the bytes, so the loop goes on from what is done; an
        // interrupted call is simply repeated.
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            done += static_cast<size_t>(n);
    }
    // Success is reported only once the data has been flushed to the device.
    ok = ok && fsync(fd) == 0;
    // Should taking a failed write back fail too, the next append cuts it.
    if (!ok && ftruncate(fd, whole) != 0)
        ok = false;
    // close comes first in the expression so that the descriptor is released after a failure as
    // well.
    return close(fd) == 0 && ok;
}

int WriteResult(int written)
{
    return written == 0 ? 0 : HistoryFileResult::kWriteFailed;
}

std::string EncodeAll(const std::vector<HistoryRecord>& records)
{
    std::string bytes;
    for (const HistoryRecord& r : records)
        bytes += HistoryFile::Encode(r);
    return bytes;
}

}  // namespace

// The folder is joined as it stands and must already end with "/", as DataFolder's result does.
// Server "srv", user "u1" and name "Live" give "srv-u1-LiveHistory.record".
std::string HistoryFile::FileName(const std::string& folder, const std::string& server,
                                  const std::string& user, const std::string& historyName)
{
    return folder + FileStore::SanitizeNamePart(server) + "-" + FileStore::SanitizeNamePart(user) + "-" +
           FileStore::SanitizeNamePart(historyName) + "History.record";
}

std::string HistoryFile::Encode(const HistoryRecord& r)
{
    // The zero fill supplies the terminators PutText relies on and keeps unused field bytes
    // constant.
    std::string out(kRecordSize, '\0');
    PutText(out, 0, kNameSize, r.m_strName);
    PutText(out, kNameSize, kIdSize, r.m_strChannelId);
    PutInt(out, kNameSize + kIdSize, r.m_nNodeKind);
    PutInt(out, kNameSize + kIdSize + 4, r.m_nChannelIndex);
    return out;
}

// Needs kRecordSize readable bytes. strnlen stops at the field's end, so a field without a zero
// byte can't run into the next one.
HistoryRecord HistoryFile::Decode(const unsigned char* bytes)
{
    HistoryRecord r;
    const char* name = reinterpret_cast<const char*>(bytes);
    r.m_strName.assign(name, strnlen(name, kNameSize));
    const char* id = name + kNameSize;
    r.m_strChannelId.assign(id, strnlen(id, kIdSize));
    r.m_nNodeKind = GetInt(bytes + kNameSize + kIdSize);
    r.m_nChannelIndex = GetInt(bytes + kNameSize + kIdSize + 4);
    return r;
}

std::vector<HistoryRecord> HistoryFile::ReadFile(const std::string& path)
{
    std::vector<HistoryRecord> records;
    std::string bytes;
    if (path.empty() || !wbl::DWholeFile::Read(path, bytes))
        return records;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    // An incomplete record at the end is ignored here; Append cuts it off before it writes.
    for (size_t offset = 0; offset + kRecordSize <= bytes.size(); offset += kRecordSize)
        records.push_back(Decode(p + offset));
    return records;
}

void HistoryFile::Load()
{
    m_records = ReadFile(m_strPath);
    // Keeps the newest records, which are last. The file itself is not shortened here, but the
    // list is then full, so the next Update with items trims and rewrites it.
    if (m_records.size() > kMaxRecords)
        m_records.erase(m_records.begin(), m_records.end() - kMaxRecords);
}

int HistoryFile::Update(std::vector<HistoryRecord> items)
{
    if (items.empty())
        return HistoryFileResult::kNoChannels;
    // A batch larger than the limit keeps only its last kMaxRecords items, so the loop below can
    // always make room.
    if (items.size() > kMaxRecords)
        items.erase(items.begin(), items.end() - kMaxRecords);
    bool trimmed = false;
    // Drops the oldest until the new items fit: one record short of the limit with three new
    // items, two old ones go.
    while (m_records.size() + items.size() > kMaxRecords && !m_records.empty()) {
        m_records.erase(m_records.begin());
        trimmed = true;
    }
    // The list changes before the file does, so after kWriteFailed the new records are still in
    // memory.
    m_records.insert(m_records.end(), items.begin(), items.end());
    if (m_strPath.empty())
        return 0;
    // A trim rewrites the whole file at once, the old records that remain
    // followed by the new ones; otherwise the new ones are appended.
    if (trimmed)
        return WriteResult(wbl::DWholeFile::Write(m_strPath, EncodeAll(m_records), 0600));
    return Append(m_strPath, EncodeAll(items)) ? 0 : HistoryFileResult::kWriteFailed;
}

// Writes the given records in place of the file's content and leaves m_records as it is.
int HistoryFile::Rewrite(const std::vector<HistoryRecord>& records)
{
    if (m_strPath.empty())
        return 0;
    return WriteResult(wbl::DWholeFile::Write(m_strPath, EncodeAll(records), 0600));
}

int HistoryFile::Clear()
{
    // Memory is emptied even if the write then fails; the file is overwritten with no content
    // rather than removed.
    m_records.clear();
    if (m_strPath.empty())
        return 0;
    return WriteResult(wbl::DWholeFile::Write(m_strPath, std::string(), 0600));
}

}  // namespace GXM
