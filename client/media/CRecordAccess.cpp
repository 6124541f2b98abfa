#include "client/media/CRecordAccess.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <set>
#include <vector>

#include "Src/RWSDKTime.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "client/media/CDBHandler.h"
#include "client/media/LocalStandardTime.h"
#include "client/media/PicAccessTypes.h"
#include "client/media/RecordFileExt.h"
#include "client/media/RecordNoticeMsg.h"
#include "streamparser/CESParser.h"
#include "streamparser/CH264ESParser.h"
#include "streamparser/CH265ESParser.h"
#include "streamparser/SPInterface.h"
#include "streamparser/SPTypes.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

const char* const kRecordAccessLogModule = "media";
// One path component on Linux.
const size_t kNameMax = 255;

// Shared by every record access component of the process: the databases whose
// unfinished rows were already looked at, and the record files being written
// now, whose rows are no crash's leftovers whichever component writes them.
std::mutex g_recordingBookMutex;
std::set<std::string> g_completedDatabases;
std::multiset<std::string> g_recordingFiles;

std::string DatabaseKey(const std::string& path)
{
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

void BookRecording(const std::string& path)
{
    std::lock_guard<std::mutex> lock(g_recordingBookMutex);
    g_recordingFiles.insert(path);
}

void UnbookRecording(const std::string& path)
{
    std::lock_guard<std::mutex> lock(g_recordingBookMutex);
    const auto it = g_recordingFiles.find(path);
    if (it != g_recordingFiles.end())
        g_recordingFiles.erase(it);
}

bool FileSize(const std::string& path, int64_t* size, time_t* modified = nullptr)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return false;
    *size = int64_t(st.st_size);
    if (modified)
        *modified = st.st_mtime;
    return true;
}

// What the stream parser finds at the start of a record file: a whole video
// frame makes it playable; the stream's kind gives the file's type (0 when
// the kind has no record type of its own).
struct RecordFileCheck {
    bool bPlayable = false;
    int nType = 0;
};

// The offset of the next Annex B start code (its first zero) at or after
// from, or size when there is none.
size_t NextStartCode(const std::vector<uint8_t>& bytes, size_t from)
{
    for (size_t i = from; i + 3 <= bytes.size(); ++i)
        if (bytes[i] == 0 && bytes[i + 1] == 0 && bytes[i + 2] == 1)
            return i > from && bytes[i - 1] == 0 ? i - 1 : i;
    return bytes.size();
}

// A camera's bare H.264 or H.265 stream, written as it came: playable when it
// holds parameter sets followed by a whole key frame whose picture size the
// elementary stream parser reads. The bytes from the first parameter set to
// the end of that frame are what a decoder needs to start.
bool IsPlayableRawVideo(const std::vector<uint8_t>& bytes)
{
    const int codec = DetectESCodec(bytes.data(), unsigned(bytes.size()));
    if (codec != 1 && codec != 2)
        return false;
    size_t first = bytes.size();
    for (size_t at = NextStartCode(bytes, 0); at < bytes.size();) {
        const size_t header = at + (bytes[at + 2] == 1 ? 3 : 4);
        const size_t next = NextStartCode(bytes, header);
        if (header >= bytes.size())
            break;
        const int type = codec == 1 ? bytes[header] & 0x1F : (bytes[header] >> 1) & 0x3F;
        const bool parameterSet = codec == 1 ? type == 7 : type == 32 || type == 33;
        const bool keySlice = codec == 1 ? type == 5 : type >= 16 && type <= 21;
        if (parameterSet && first == bytes.size())
            first = at;
        if (keySlice && first < at) {
            if (next == bytes.size())
                return false;  // the key frame was cut: nothing whole to show
            const uint8_t* unit = bytes.data() + first;
            const int length = int(next - first);
            SP_FrameInfo info{};
            int rc;
            if (codec == 1) {
                CH264ESParser parser;
                rc = parser.ParseFrameInfo(unit, length, &info);
            } else {
                CH265ESParser parser;
                rc = parser.ParseFrameInfo(unit, length, &info);
            }
            return rc == 0 && info.nWidth > 0 && info.nHeight > 0;
        }
        at = next;
    }
    return false;
}

RecordFileCheck CheckRecordFile(const std::string& path)
{
    // A player needs the first frames only; a long file is not read whole.
    constexpr size_t kMaxCheckedBytes = 16 << 20;
    RecordFileCheck check;
    FILE* file = std::fopen(path.c_str(), "rbe");
    const int parser = file ? SP_CreateStreamParser(1 << 20) : 0;
    if (parser <= 0) {
        if (file)
            std::fclose(file);
        return check;
    }
    // A bare elementary stream, which the parser does not cut, is looked at
    // from its first bytes.
    constexpr size_t kMaxRawCheckedBytes = 4 << 20;
    std::vector<uint8_t> head;
    std::vector<uint8_t> chunk(64 << 10);
    size_t total = 0;
    bool more = true;
    while (!check.bPlayable && more) {
        const size_t n = std::fread(chunk.data(), 1, chunk.size(), file);
        if (head.size() < kMaxRawCheckedBytes)
            head.insert(head.end(), chunk.begin(),
                        chunk.begin() + long(std::min(n, kMaxRawCheckedBytes - head.size())));
        total += n;
        more = n > 0 && total < kMaxCheckedBytes;
        if (more)
            SP_ParseData(parser, chunk.data(), int(n));
        else
            SP_Flush(parser);
        SP_FrameInfo frame{};
        while (!check.bPlayable && SP_GetOneFrame(parser, &frame) == 0) {
            if (frame.nCheckResult == 0 && frame.nType == SP_FRAME_VIDEO) {
                check.bPlayable = true;
                check.nType = frame.nStreamType == SP_STREAM_HB   ? 2
                              : frame.nStreamType == SP_STREAM_TS ? 3
                              : frame.nStreamType == SP_STREAM_ZRAV || frame.nStreamType == SP_STREAM_ZRAV_EXT
                                  ? 1
                                  : 0;
            }
            frame = SP_FrameInfo{};
        }
    }
    SP_Close(parser);
    std::fclose(file);
    if (!check.bPlayable)
        check.bPlayable = IsPlayableRawVideo(head);
    return check;
}

}  // namespace

CRecordAccess::CRecordAccess()
    : m_sessions(new CRecordSessionMgr(this)),
      m_pSave(new CFileSave),
      m_queue(this, &CRecordAccess::OnHandleRecordNotice, 1, 1024)
{
    m_queue.SetThreadName("recordAccess");
    m_queue.Start();
    WBL_LOG(kRecordAccessLogModule, wbl::DPrintLog::LEVEL_INFO, "CRecordAccess:: Start message thread");
}

CRecordAccess::~CRecordAccess()
{
    m_sessions.reset();  // stops every session before the queue goes
    DetachComponent();
    // Their rows stay unfinished, for the next start to complete.
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    for (const auto& pending : m_pending)
        UnbookRecording(CFileSave::Join(pending.second.szFilePath, pending.second.szFileName));
}

int CRecordAccess::OpenDB(const char* name)
{
    int result;
    {
        std::lock_guard<std::mutex> lock(m_dbMutex);
        result = m_pDB ? m_pDB->Open(nullptr, name, 0) : -1;
    }
    if (result == 0)
        CompleteUnfinishedRecords();
    return result;
}

void CRecordAccess::CompleteUnfinishedRecords()
{
    // Once a database and process, at its first opening, and never over a
    // recording of this run: another component on the same database (a page's
    // own, say) would otherwise take a running recording for a crashed one,
    // delete it while still empty or rename it under its writer. The rows and
    // the recordings are read together, so a recording stopped meanwhile is
    // still passed over; one started later enters its row after it is booked.
    std::vector<RecordInfo> rows;
    std::set<std::string> recording;
    {
        std::lock_guard<std::mutex> book(g_recordingBookMutex);
        std::lock_guard<std::mutex> lock(m_dbMutex);
        if (!m_pDB || !m_pDB->IsReady())
            return;
        const std::string database = DatabaseKey(m_pDB->Path());
        if (g_completedDatabases.count(database) || m_pDB->GetUnfinishedLocalRecords(rows) != 0)
            return;
        g_completedDatabases.insert(database);
        recording.insert(g_recordingFiles.begin(), g_recordingFiles.end());
    }
    for (RecordInfo& row : rows) {
        const std::string path = CFileSave::Join(row.szFilePath, row.szFileName);
        if (recording.count(path))
            continue;  // still being recorded by this run
        int64_t size = 0;
        time_t modified = 0;
        if (!FileSize(path, &size, &modified) || size == 0) {
            // Nothing was recorded, or the file is gone: nothing to play.
            std::remove(path.c_str());
            std::lock_guard<std::mutex> lock(m_dbMutex);
            if (m_pDB)
                m_pDB->DeleteLocalRecord(row.nID);
            continue;
        }
        const RecordFileCheck check = CheckRecordFile(path);
        std::string renamed;
        if (check.bPlayable && ChangeRecordFileExt(check.nType, row.szFileName, renamed)) {
            const std::string target = CFileSave::Join(row.szFilePath, renamed);
            if (::access(target.c_str(), F_OK) != 0 && std::rename(path.c_str(), target.c_str()) == 0)
                row.szFileName = renamed;
        }
        // The file's last change is as near as the end of the recording can be known.
        row.nEndTime = std::max<int64_t>(row.nStartTime, LocalStandardSeconds(int64_t(modified)));
        row.nLenth = check.bPlayable ? size : LocalRecordLength::kDamaged;
        WBL_LOG(kRecordAccessLogModule, wbl::DPrintLog::LEVEL_INFO, "CompleteUnfinishedRecords:: %s %s",
                path.c_str(), check.bPlayable ? "completed" : "damaged");
        std::lock_guard<std::mutex> lock(m_dbMutex);
        if (m_pDB)
            m_pDB->CompleteLocalRecord(row);
    }
}

int CRecordAccess::AddListener(IRecordAccessListen* listener, int key)
{
    if (!listener) {
        WBL_LOG(kRecordAccessLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "AddListener:: IRecordAccessListen is NULL");
        return -1;
    }
    wbl::DMutexGuard lock(m_listenerMutex);
    m_listeners[listener] = key;
    return 0;
}

int CRecordAccess::DelListener(IRecordAccessListen* listener)
{
    wbl::DMutexGuard lock(m_listenerMutex);  // waits for a call in progress
    m_listeners.erase(listener);
    return 0;
}

int CRecordAccess::SetDBHandler(CDBHandler* handler)
{
    bool ready;
    {
        std::lock_guard<std::mutex> lock(m_dbMutex);
        m_pDB = handler;
        ready = handler && handler->IsReady();
    }
    if (ready)
        CompleteUnfinishedRecords();
    return 0;
}

int CRecordAccess::SetDevInfoComponent(IDeviceInfoComponent* component)
{
    if (!component)
        return -1;
    m_pDevInfo = component;
    return 0;
}

int CRecordAccess::SetRecordTime(int seconds)
{
    if (!m_sessions)
        return -1;
    m_sessions->SetRecordTime(seconds);
    WBL_LOG(kRecordAccessLogModule, wbl::DPrintLog::LEVEL_INFO,
            "SetRecordTime:: set record time: nRecordTime = %d s", seconds);
    return 0;
}

RWSdk::fMediaDataCallBack CRecordAccess::GetRecordDataCallback()
{
    return &CRecordAccess::OnRecordData;
}

int CRecordAccess::OnRecordData(int session, int, const char*, int, const unsigned char* data, int length,
                                void* user)
{
    auto* self = static_cast<CRecordAccess*>(user);
    if (!self || !self->m_sessions)
        return -1;
    return self->m_sessions->OnRecordData(session, data, length);
}

std::string CRecordAccess::RecordFileName(const std::string& channelName, const std::string& channelId,
                                          int provider, time_t when)
{
    struct tm local {};
    localtime_r(&when, &local);
    // Room for any int in each field, so nothing is ever cut.
    char stamp[80];
    snprintf(stamp, sizeof stamp, "%d-%02d-%02d-%02d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1,
             local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    const std::string ext = provider == 2 ? ".hav" : ".zav";
    // Only the name part is shortened, so the extension always stays.
    return SanitizeFileName(std::string(stamp) + "_" + channelName + "_" + channelId, kNameMax - ext.size()) +
           ext;
}

int CRecordAccess::CreateRecordSession(int playId, const char* channelId, const char* folder, int key,
                                       int provider, bool raw)
{
    if (!m_pSave) {
        WBL_LOG(kRecordAccessLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "CreateRecordSession:: m_pSaveHandle is NULL");
        return -1;
    }
    if (!m_pDevInfo) {
        WBL_LOG(kRecordAccessLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "CreateRecordSession:: m_pDevInfo is NULL");
        return -1;
    }
    if (!channelId || !folder || !m_sessions)
        return -1;
    ChannelInfo channel;
    m_pDevInfo->GetChannelBaseInfo(channelId, channel);
    const std::string name = RecordFileName(channel.m_strName, channelId, provider, time(nullptr));
    FILE* file = m_pSave->OpenWriteFile(folder, name.c_str());
    if (!file) {
        WBL_LOG(kRecordAccessLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "CreateRecordSession:: Open file failed, path = %s, filename = %s, realSessionId = %d",
                folder, name.c_str(), playId);
        return -1;
    }
    WBL_LOG(kRecordAccessLogModule, wbl::DPrintLog::LEVEL_INFO,
            "CreateRecordSession:: Open file success, path = %s, filename = %s, fileHandle = %p, "
            "realSessionId = %d",
            folder, name.c_str(), static_cast<void*>(file), playId);
    const int id = m_sessions->CreateSession(playId, file, key, provider, raw);
    if (id == 0) {
        // No session took the file: nothing is left behind.
        std::fclose(file);
        std::remove(CFileSave::Join(folder, name).c_str());
        return 0;
    }
    RecordInfo row;
    row.nProvider = provider;
    row.szChnlID = channelId;
    row.szFileName = name;
    row.szFilePath = folder;
    row.szChnlTitle = channel.m_strName;
    row.szDevID = channel.m_strDevId;
    DeviceInfo device;
    if (m_pDevInfo->GetDeviceInfoByChnlId(channelId, device) == 0)
        row.szDevTitle = device.m_strName;
    row.nStartTime = LocalStandardSeconds(RWSdk::RWSDKTime::GetCurrentTime() / 1000);
    BookRecording(CFileSave::Join(folder, name));  // before its row is there to be found
    {
        std::lock_guard<std::mutex> lock(m_dbMutex);
        if (m_pDB) {
            m_pDB->AllowDeletesUnder(folder);  // the rows of this folder may delete their files
            // Entered now, so that a crash before the stop still leaves a row
            // the next start completes.
            // Queries give out no such row until it has its length.
            row.nLenth = LocalRecordLength::kRecording;
            int id = 0;
            if (m_pDB->EnterLocalRecord(row, &id) == 0)
                row.nID = id;
        }
    }
    {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        m_pending[id] = row;
    }
    return id;
}

int CRecordAccess::StartRecordSession(int sessionId)
{
    if (!m_sessions)
        return -1;
    if (m_sessions->StartRecordSession(sessionId) == -1) {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        const auto it = m_pending.find(sessionId);
        if (it != m_pending.end()) {
            UnbookRecording(CFileSave::Join(it->second.szFilePath, it->second.szFileName));
            m_pending.erase(it);
        }
        return -1;
    }
    return 0;
}

int CRecordAccess::StopRecordSession(int sessionId)
{
    if (!m_sessions)
        return -1;
    RecordInfo row;
    {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        auto it = m_pending.find(sessionId);
        if (it == m_pending.end())
            return m_sessions->DeleteSession(sessionId);
        row = it->second;
        m_pending.erase(it);
    }
    row.nEndTime = LocalStandardSeconds(RWSdk::RWSDKTime::GetCurrentTime() / 1000);
    int type = 0;
    m_sessions->GetSessionFileType(sessionId, &type);
    // The writer drains and closes the file first; then the file is renamed,
    // measured and only then indexed under the name it really has.
    const int result = m_sessions->DeleteSession(sessionId);
    const std::string path = CFileSave::Join(row.szFilePath, row.szFileName);
    // Its row is final when this returns.
    struct Unbook {
        const std::string& path;
        ~Unbook() { UnbookRecording(path); }
    } unbook{path};
    int64_t size = 0;
    if (!FileSize(path, &size) || size == 0) {
        WBL_LOG(kRecordAccessLogModule, wbl::DPrintLog::LEVEL_ERROR,
                " ***** CRecordAccess::StopRecordSession RecordFile is 0Kb");
        std::remove(path.c_str());
        std::lock_guard<std::mutex> lock(m_dbMutex);
        if (m_pDB && row.nID > 0)
            m_pDB->DeleteLocalRecord(row.nID);
        return result;
    }
    std::string renamed;
    if (ChangeRecordFileExt(type, row.szFileName, renamed) && renamed != row.szFileName) {
        const std::string target = CFileSave::Join(row.szFilePath, renamed);
        std::remove(target.c_str());
        if (std::rename(path.c_str(), target.c_str()) == 0)
            row.szFileName = renamed;
        else
            WBL_LOG(kRecordAccessLogModule, wbl::DPrintLog::LEVEL_ERROR,
                    "StopRecordSession:: rename %s failed", path.c_str());
    }
    row.nLenth = size;
    {
        std::lock_guard<std::mutex> lock(m_dbMutex);
        if (m_pDB && row.nID > 0)
            m_pDB->CompleteLocalRecord(row);
        else if (m_pDB)
            m_pDB->InsertLocalRecord(row);
    }
    return result;
}

int CRecordAccess::StartRecordStatus(int sessionId)
{
    if (m_sessions)
        m_sessions->SetSessionCallbackFlag(sessionId, true);
    return 0;
}

int CRecordAccess::StopRecordStatus(int sessionId)
{
    if (m_sessions)
        m_sessions->SetSessionCallbackFlag(sessionId, false);
    return 0;
}

int CRecordAccess::GetRecordStatus(int sessionId, Record_Status_t* status)
{
    if (!status || !m_sessions)
        return -1;
    return m_sessions->GetRecordSession(sessionId, status);
}

#define RECORD_DB(call)                          \
    std::lock_guard<std::mutex> lock(m_dbMutex); \
    return m_pDB ? m_pDB->call : -1

int CRecordAccess::InsertLocalRecord(const RecordInfo& row)
{
    RECORD_DB(InsertLocalRecord(row));
}

int CRecordAccess::QueryLocalRecord(const LocalResQueryCond& cond, RecordInfoSet& set)
{
    RECORD_DB(QueryLocalRecord(cond, set));
}

int CRecordAccess::GetLocalRecord(int id, RecordInfo& row)
{
    RECORD_DB(GetLocalRecord(id, row));
}

int CRecordAccess::GetLocalRecordByFile(const char* folder, const char* name, RecordInfo& row)
{
    RECORD_DB(GetLocalRecordByFile(folder, name, row));
}

int CRecordAccess::DeleteLocalRecord(int id)
{
    RECORD_DB(DeleteLocalRecord(id));
}

int CRecordAccess::UpdateLocalRecordPath(const RecordInfo& row)
{
    RECORD_DB(UpdateLocalRecordPath(row));
}

int CRecordAccess::CountLocalRecordBySerial(const char* serial)
{
    RECORD_DB(CountLocalRecordBySerial(serial));
}

int CRecordAccess::GetLocalRecordsBySerial(const char* serial, int count, RecordInfo* rows)
{
    RECORD_DB(GetLocalRecordsBySerial(serial, count, rows));
}

int CRecordAccess::DeleteLocalRecordsBySerial(const char* serial)
{
    RECORD_DB(DeleteLocalRecordsBySerial(serial));
}

#undef RECORD_DB

int CRecordAccess::DetachComponent()
{
    m_queue.Stop();
    WBL_LOG(kRecordAccessLogModule, wbl::DPrintLog::LEVEL_INFO, "~CRecordAccess:: Stop message thread");
    {
        wbl::DMutexGuard lock(m_listenerMutex);
        m_listeners.clear();
        WBL_LOG(kRecordAccessLogModule, wbl::DPrintLog::LEVEL_INFO, "DelAllListener:: Delete all listener");
    }
    {
        std::lock_guard<std::mutex> lock(m_dbMutex);
        m_pDB = nullptr;
    }
    m_pSave.reset();
    return 0;
}

void CRecordAccess::OnRecordResult(int, const Record_Result_t& result)
{
    wbl::DRefPtr<RecordNoticeMsg> msg(new RecordNoticeMsg);
    msg->kind = RecordNoticeMsg::Kind::kResult;
    msg->result = result;
    m_queue.PushMsg(msg.get());
}

void CRecordAccess::OnRecordStatus(int, const Record_Status_t& status)
{
    wbl::DRefPtr<RecordNoticeMsg> msg(new RecordNoticeMsg);
    msg->kind = RecordNoticeMsg::Kind::kStatus;
    msg->status = status;
    m_queue.PushMsg(msg.get());
}

void CRecordAccess::OnHandleRecordNotice(wbl::DMessage* msg)
{
    auto* notice = dynamic_cast<RecordNoticeMsg*>(msg);
    if (!notice || notice->kind == RecordNoticeMsg::Kind::kNone)
        return;
    const bool status = notice->kind == RecordNoticeMsg::Kind::kStatus;
    const int key = status ? notice->status.nKey : notice->result.nKey;
    wbl::DMutexGuard lock(m_listenerMutex);
    const std::map<IRecordAccessListen*, int> listeners = m_listeners;
    for (const auto& l : listeners) {
        if (!m_listeners.count(l.first) || (l.second != -1 && l.second != key))
            continue;
        if (status) {
            Record_Status_t copy = notice->status;
            copy.nKey = 0;
            l.first->OnRecordStatus(copy.nSessionId, copy);
        } else {
            Record_Result_t copy = notice->result;
            copy.nKey = 0;
            WBL_LOG(kRecordAccessLogModule, wbl::DPrintLog::LEVEL_INFO,
                    "OnHandleRecordNotice:: Notify record result: Enum_Record_info = %d, sessionId = %d, "
                    "playId = %d",
                    copy.nCode, copy.nSessionId, copy.nPlayId);
            l.first->OnRecordResult(copy.nSessionId, copy);
        }
    }
}

}  // namespace GXM
