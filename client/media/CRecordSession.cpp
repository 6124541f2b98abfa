#include "client/media/CRecordSession.h"

#include <chrono>

#include "client/media/RecordFileExt.h"
#include "streamparser/SPInterface.h"
#include "wbl/log/DPrintLog.h"
#include "wbl/time/DTime.h"

namespace GXM {

namespace {

const char* const kRecordSessionLogModule = "media";
constexpr int kParserBufferBytes = 1048576;

}  // namespace

CRecordSession::CRecordSession(IRecordAccessListen* listener) : m_pListener(listener) {}

CRecordSession::~CRecordSession()
{
    Stop(false);
    if (m_nParser != 0) {
        SP_Close(m_nParser);
    }
}

bool CRecordSession::InitSessionInfo(FILE* file, int id, int playId, int key, int provider, bool raw)
{
    ResetSession();
    std::lock_guard<std::mutex> lock(m_mutex);
    // Kept also without a file, so that the start's notice names the session.
    m_nKey = key;
    m_nId = id;
    m_nPlayId = playId;
    m_nProvider = provider;
    m_bRaw = raw;
    if (!file) {
        WBL_LOG(kRecordSessionLogModule, wbl::DPrintLog::LEVEL_ERROR, "InitSessionInfo:: pFile is NULL");
        return false;
    }
    m_pFile = file;
    if (m_nParser == 0) {
        int handle = SP_CreateStreamParser(kParserBufferBytes);
        m_nParser = handle > 0 ? handle : 0;
    }
    m_nStartTick = wbl::DTime::GetTickMs();
    m_bActive = true;
    return true;
}

void CRecordSession::Report(int code)
{
    Record_Result_t result;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        result = {m_nId, m_nPlayId, m_nKey, code};
    }
    if (m_pListener) {
        m_pListener->OnRecordResult(result.nSessionId, result);
    }
}

void CRecordSession::StartRecord()
{
    bool noFile;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        noFile = m_pFile == nullptr;
    }
    if (noFile) {
        Report(2);
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_nParser == 0) {
        int handle = SP_CreateStreamParser(kParserBufferBytes);
        if (handle <= 0) {
            return;
        }
        m_nParser = handle;
    }
    if (m_bStarted) {
        return;
    }
    m_bStarted = true;
    m_bStop = false;
    m_thread = std::thread([this] { Run(); });
    WBL_LOG(kRecordSessionLogModule, wbl::DPrintLog::LEVEL_INFO,
            "StartRecord:: start thread to write file by sessionId = %d", m_nId);
}

void CRecordSession::Stop(bool keep)
{
    int parser;
    bool raw;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        parser = m_pFile != nullptr ? m_nParser : 0;
        raw = m_bRaw;
    }
    // The parser holds the stream's last frame until something follows it: the file gets it too.
    if (parser != 0 && !raw && SP_Flush(parser) == 0) {
        TakeFrames(parser);
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_nParser != 0) {
            SP_Close(m_nParser);
            m_nParser = 0;
        }
        m_bStop = true;
    }
    m_cond.notify_all();
    if (m_thread.joinable()) {
        m_thread.join();
        WBL_LOG(kRecordSessionLogModule, wbl::DPrintLog::LEVEL_INFO,
                "Stop:: stop thread to write file by sessionId = %d", m_nId);
    }
    if (!keep) {
        ResetSession();
    }
}

void CRecordSession::CloseFile()
{
    if (m_pFile) {
        std::fclose(m_pFile);
        WBL_LOG(kRecordSessionLogModule, wbl::DPrintLog::LEVEL_INFO,
                "CloseFile:: close file success: fileHandle = %p, sessionId = %d",
                static_cast<void*>(m_pFile), m_nId);
        m_pFile = nullptr;
    }
}

void CRecordSession::ResetSession()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    CloseFile();
    m_nId = 0;
    m_nPlayId = 0;
    m_nStartTick = 0;
    m_nSeconds = 0;
    m_nBytes = 0;
    m_bStatus = false;
    m_bActive = false;
    m_bStarted = false;
    m_nProvider = 1;
    m_nKey = -1;
    m_nFileType = 0;
    m_bDropReported = false;
    m_queue.Reset();
}

bool CRecordSession::Append(const uint8_t* data, int length)
{
    if (m_queue.Append(data, length)) {
        m_cond.notify_all();
        return true;
    }
    // A full queue drops whole appends; the loss is told once.
    bool report = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        report = !m_bDropReported;
        m_bDropReported = true;
    }
    if (report) {
        Report(3);
    }
    return false;
}

bool CRecordSession::OnHandleNetData(int length, const uint8_t* data)
{
    if (!data || length <= 0) {
        return false;
    }
    bool raw;
    int parser;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        raw = m_bRaw;
        parser = m_nParser;
    }
    if (raw) {
        return Append(data, length);
    }
    if (parser == 0 || SP_ParseData(parser, data, length) != 0) {
        return false;
    }
    return TakeFrames(parser);
}

bool CRecordSession::TakeFrames(int parser)
{
    bool result = false;
    SP_FrameInfo frame{};
    while (SP_GetOneFrame(parser, &frame) == 0) {
        int type;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            type = m_nFileType;
        }
        int headerLength = std::min(int(frame.nCarriedHeaderLength), frame.nPayloadLength);
        if (type == 0) {
            if (frame.nCheckResult != 0) {
                WBL_LOG(kRecordSessionLogModule, wbl::DPrintLog::LEVEL_ERROR,
                        "SP_GetOneFrame is callback error frame");
                frame = SP_FrameInfo{};
                continue;
            }
            type = RecordFileTypeOfKind(frame.nCarriedKind);
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_nFileType = type;
            }
            if (type != 1 && headerLength > 0 && frame.pPayload) {
                Append(frame.pPayload, headerLength);
            }
        }
        if (type == 1) {
            result = frame.pFrame ? Append(frame.pFrame, frame.nFrameLength) : false;
        } else if (frame.pPayload && frame.nPayloadLength > headerLength) {
            result = Append(frame.pPayload + headerLength, frame.nPayloadLength - headerLength);
        }
        frame = SP_FrameInfo{};
    }
    return result;
}

int CRecordSession::WriteOneBlock()
{
    FILE* file;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        file = m_pFile;
    }
    std::vector<uint8_t> bytes;
    if (!file || !m_queue.Front(&bytes)) {
        return 0;
    }
    size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file);
    bool failed = written < bytes.size() || std::fflush(file) != 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_nBytes += int64_t(written);
        if (failed) {
            m_bActive = false;
        }
    }
    if (failed) {
        Report(1);
    }
    m_queue.ReleaseFront();
    return 0;
}

void CRecordSession::Run()
{
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_cond.wait_for(lock, std::chrono::milliseconds(50),
                            [&] { return m_bStop || m_queue.Blocks() > 0; });
            if (m_bStop) {
                break;
            }
        }
        while (m_queue.Blocks() > 0) {
            WriteOneBlock();
        }
    }
    // Drain what is queued before the thread ends.
    while (m_queue.Blocks() > 0) {
        bool open;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            open = m_pFile != nullptr;
        }
        if (!open) {
            break;
        }
        WriteOneBlock();
    }
}

void CRecordSession::Tick(int64_t nowMs, int maxSeconds, bool* statusDue, Record_Status_t* status,
                          bool* limitReached)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    *statusDue = false;
    *limitReached = false;
    if (!m_bActive) {
        return;
    }
    m_nSeconds = int((nowMs - m_nStartTick) / 1000);
    *status = {m_nId, m_nPlayId, m_nSeconds, m_nBytes, m_nKey};
    *statusDue = m_bStatus;
    if (m_nSeconds >= maxSeconds) {
        m_bActive = false;
        *limitReached = true;
    }
}

int CRecordSession::Id()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nId;
}

int CRecordSession::PlayId()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nPlayId;
}

bool CRecordSession::IsActive()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bActive;
}

bool CRecordSession::IsStarted()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bStarted;
}

int CRecordSession::FileType()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nFileType;
}

void CRecordSession::SetStatusFlag(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bStatus = on;
}

Record_Status_t CRecordSession::Status()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return {m_nId, m_nPlayId, m_nSeconds, m_nBytes, m_nKey};
}

}  // namespace GXM
