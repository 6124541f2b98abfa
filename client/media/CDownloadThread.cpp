#include "client/media/CDownloadThread.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "client/media/DownloadInfoManager.h"
#include "client/media/FrameTime.h"
#include "client/media/IDownloadComponent.h"
#include "client/media/IDownloadListener.h"
#include "client/media/PicAccessTypes.h"
#include "client/media/RecordFileExt.h"
#include "player/ZepPlayer.h"
#include "streamparser/SPInterface.h"
#include "streamparser/SPTypes.h"
#include "videnc/VideoEncoder.h"
#include "wbl/log/DPrintLog.h"
#include "zrstream/ZrStream.h"

namespace GXM {

namespace {
const char* kDownloadThreadLogModule = "DownloadThread";

std::string LocalStamp(int64_t seconds)
{
    time_t t = time_t(seconds);
    struct tm tm {};
    localtime_r(&t, &tm);
    char out[32];
    snprintf(out, sizeof out, "%d%02d%02d%02d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
             tm.tm_hour, tm.tm_min, tm.tm_sec);
    return out;
}
}  // namespace

std::atomic<int64_t> CDownloadThread::s_nCutSize{104857600};

CDownloadThread::CDownloadThread(int index, IDownloadComponent* component, DownloadInfoManager* manager)
    : m_pComponent(component), m_pManager(manager), m_nPortA(2000 + 2 * index), m_nPortB(2001 + 2 * index)
{
}

CDownloadThread::~CDownloadThread()
{
    Stop();
}

int CDownloadThread::Start()
{
    if (m_bRunning.exchange(true))
        return 0;
    m_bStop = false;
    return m_thread.Start([this] { Loop(); }, "download") == 0 ? 0 : -1;
}

int CDownloadThread::Stop()
{
    m_bStop = true;
    if (m_bRunning.exchange(false)) {
        Wake();
        m_thread.Join();
    }
    std::lock_guard<std::mutex> players(m_playerMutex);
    ReleasePlayers();
    return 0;
}

void CDownloadThread::Wake()
{
    {
        std::lock_guard<std::mutex> lock(m_wakeMutex);
        m_bWoken = true;
    }
    m_wake.notify_one();
}

void CDownloadThread::Loop()
{
    while (m_bRunning) {
        heartbeat();
        std::unique_lock<std::mutex> lock(m_wakeMutex);
        m_wake.wait_for(lock, std::chrono::milliseconds(20), [this] { return m_bWoken || !m_bRunning; });
        m_bWoken = false;
    }
}

int CDownloadThread::CurrentTask()
{
    return m_nCurDownloadId;
}

void CDownloadThread::MakeFirstActiveCurrent()
{
    for (auto& t : m_tasks) {
        if (t.second) {
            m_nCurDownloadId = t.first;
            return;
        }
    }
}

int CDownloadThread::PushBackDownloadTask(int downloadId)
{
    {
        std::lock_guard<std::mutex> lock(m_taskMutex);
        m_tasks[downloadId] = true;
        if (m_nCurDownloadId < 0) {
            WBL_LOG(kDownloadThreadLogModule, wbl::DPrintLog::LEVEL_INFO, "m_nCurDownloadId: %d=>%d",
                    m_nCurDownloadId.load(), downloadId);
            m_nCurDownloadId = downloadId;
        }
        m_bStop = false;
    }
    Wake();
    return 0;
}

int CDownloadThread::DeleteTask(int downloadId)
{
    IDownloadListener* listener = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_pManager->m_mutex);
        if (DownloadInfoPtr job = m_pManager->Find(downloadId))
            listener = job->pListener;
    }
    // The players are the current task's: the loop holds them while it feeds one.
    std::lock_guard<std::mutex> players(m_playerMutex);
    bool had = false;
    {
        std::lock_guard<std::mutex> lock(m_taskMutex);
        had = m_tasks.erase(downloadId) > 0;
        if (m_nCurDownloadId == downloadId) {
            m_nCurDownloadId = -1;
            ReleasePlayers();
        }
        if (m_nCurDownloadId < 0)
            MakeFirstActiveCurrent();
    }
    if (had && listener)
        listener->OnCancelDownload(-1, 0, downloadId, listener);
    return had ? 0 : -2;
}

int CDownloadThread::PauseTask(int downloadId)
{
    std::lock_guard<std::mutex> lock(m_taskMutex);
    auto it = m_tasks.find(downloadId);
    if (it == m_tasks.end())
        return -2;
    it->second = false;
    if (m_nCurDownloadId == downloadId) {
        m_nCurDownloadId = -1;
        MakeFirstActiveCurrent();
    }
    return 0;
}

int CDownloadThread::ResumeTask(int downloadId)
{
    {
        std::lock_guard<std::mutex> lock(m_taskMutex);
        auto it = m_tasks.find(downloadId);
        if (it == m_tasks.end())
            return -2;
        it->second = true;
        if (m_nCurDownloadId < 0)
            m_nCurDownloadId = downloadId;
    }
    Wake();
    return 0;
}

void CDownloadThread::ReleasePlayers()
{
    if (m_playerB) {
        m_playerB->stop();
        m_playerB->closeStream();
        m_playerB.reset();
    }
    std::lock_guard<std::mutex> encode(m_encodeMutex);
    ReleaseEncoding();
    if (m_playerA) {
        WBL_LOG(kDownloadThreadLogModule, wbl::DPrintLog::LEVEL_INFO, "__m_pZepPlayerZR:%d,Stop!", m_nPortA);
        m_playerA->stopRecord();
        m_playerA->stop();
        m_playerA->closeStream();
        m_playerA.reset();
    }
}

void CDownloadThread::StopDecode(std::unique_ptr<CZepPlayer>& player, int port, int streamType)
{
    if (!player)
        return;
    int zeros = 0;
    int same = 0;
    int last = -1;
    while (!m_bStop) {
        const int remain = player->getSourceBufferRemain();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (remain == 0) {
            if (++zeros >= 2)
                break;
        } else {
            zeros = 0;
        }
        same = remain != 0 && remain == last ? same + 1 : 0;
        last = remain;
        if (same >= 200) {
            WBL_LOG(kDownloadThreadLogModule, wbl::DPrintLog::LEVEL_INFO,
                    "Download Buffer Stoped Decode:%d, port:%d, streamtype:%d", remain, port, streamType);
            break;
        }
    }
    if (streamType == 1)
        player->stopRecord();
    player->stop();
    player->closeStream();
    player.reset();
}

int64_t CDownloadThread::FrameTime(const SP_FrameInfo& r)
{
    return FrameLocalTime(r);
}

std::string CDownloadThread::CutName(const std::string& jobName, const std::string& text1,
                                     const std::string& text2, int64_t begin, int64_t end,
                                     const std::string& ext)
{
    size_t slash = jobName.rfind('/');
    if (slash == std::string::npos)
        slash = jobName.rfind('\\');
    const std::string dir = slash == std::string::npos ? "" : jobName.substr(0, slash + 1);
    // Each text is kept short enough that the whole name fits one path component.
    return dir + SanitizeFileName(text2, 100) + "_" + SanitizeFileName(text1, 100) + "_" + LocalStamp(begin) +
           "_" + LocalStamp(end) + "_." + ext;
}

void CDownloadThread::Write(DownloadInfo& job, const uint8_t* data, int64_t length)
{
    if (job.pFile == nullptr || length <= 0)
        return;
    if (job.bDiskFull)
        return;
    if (fwrite(data, 1, size_t(length), job.pFile) == size_t(length)) {
        job.nWritten += length;
        return;
    }
    const int error = errno;
    if (!job.bWriteFailed)
        WBL_LOG(kDownloadThreadLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "write failed: m_nCurDownloadId(%d): %s", job.nDownloadId, strerror(error));
    job.bWriteFailed = true;
    if (error != ENOSPC && error != EFBIG && error != EDQUOT)
        return;
    // The file ends after the last frame written whole, so what came plays.
    fflush(job.pFile);
    struct stat info {};
    const int fd = fileno(job.pFile);
    if (fstat(fd, &info) == 0 && ftruncate(fd, std::min<int64_t>(info.st_size, job.nWritten)) != 0)
        WBL_LOG(kDownloadThreadLogModule, wbl::DPrintLog::LEVEL_ERROR, "truncate failed: %s",
                strerror(errno));
    job.bDiskFull = true;
    if (IDownloadListener* l = job.pListener)
        m_notices.push_back([l, id = job.nDownloadId] { l->OnDownloadResult(kDownloadDiskFull, 0, id, l); });
}

std::string CDownloadThread::FreeName(const std::string& name)
{
    struct stat info {};
    const auto taken = [&info](const std::string& path) {
        // Anything at the finished name; a partial file (not a folder) at the partial one.
        return stat(path.c_str(), &info) == 0 ||
               (stat(PartName(path).c_str(), &info) == 0 && !S_ISDIR(info.st_mode));
    };
    if (!taken(name))
        return name;
    const size_t slash = name.find_last_of("/\\");
    const size_t dot = name.rfind('.');
    const size_t at =
        dot == std::string::npos || (slash != std::string::npos && dot < slash) ? name.size() : dot;
    for (int n = 1;; ++n) {
        const std::string numbered = name.substr(0, at) + "(" + std::to_string(n) + ")" + name.substr(at);
        if (!taken(numbered))
            return numbered;
    }
}

void CDownloadThread::Cut(DownloadInfo& job, int64_t frameTime)
{
    const int64_t end = std::min(frameTime, job.nFileEnd);
    std::string finished = CutName(job.strFileName, job.strText1, job.strText2, job.nFileBegin, end, "zav");
    std::string changed;
    if (ChangeRecordFileExt(job.nFileType, finished, changed))
        finished = changed;
    // Pieces of another download of the same range keep theirs.
    finished = FreeName(finished);
    const std::string next =
        FreeName(CutName(job.strFileName, job.strText1, job.strText2, frameTime, job.nFileEnd, "zav"));
    FILE* nextFile = fopen(PartName(next).c_str(), "wb");
    if (nextFile == nullptr) {
        WBL_LOG(kDownloadThreadLogModule, wbl::DPrintLog::LEVEL_ERROR,
                "Open file is failed: filename = %s, mode = wb", next.c_str());
        return;  // everything stays in the current file
    }
    const bool closed = fclose(job.pFile) == 0 && !job.bWriteFailed;
    job.pFile = nextFile;
    job.nWritten = 0;
    if (!closed || rename(PartName(job.strFileName).c_str(), finished.c_str()) != 0) {
        // A file that could not be written whole is not handed out as finished.
        remove(PartName(job.strFileName).c_str());
        job.bWriteFailed = false;
        if (IDownloadListener* l = job.pListener)
            m_notices.push_back([l, id = job.nDownloadId] { l->OnDownloadResult(-1, 0, id, l); });
    } else {
        if (IDownloadListener* l = job.pListener)
            m_notices.push_back([l, finished, bytes = job.nSinceCut, begin = job.nFileBegin, end,
                                 id = job.nDownloadId, type = job.nFileType] {
                l->OnFileDownloadFinish(0, finished.c_str(), bytes, begin, end, id, l, type);
            });
        WBL_LOG(kDownloadThreadLogModule, wbl::DPrintLog::LEVEL_INFO, "cut record over from %s => %s",
                job.strFileName.c_str(), finished.c_str());
    }
    job.nSinceCut = 0;
    job.nFileBegin = frameTime;
    job.strFileName = next;
}

void CDownloadThread::CutAvi(DownloadInfo& job, int64_t frameTime, std::vector<AviStep>& steps)
{
    AviStep step;
    step.cut = true;
    step.path = PartName(job.strFileName);
    step.end = std::min(frameTime, job.nFileEnd);
    step.finished =
        FreeName(CutName(job.strFileName, job.strText1, job.strText2, job.nFileBegin, step.end, "avi"));
    step.bytes = job.nSinceCut;
    step.begin = job.nFileBegin;
    step.downloadId = job.nDownloadId;
    step.fileType = job.nFileType;
    step.listener = job.pListener;
    steps.push_back(std::move(step));
    job.bOpenPlayer = true;
    job.nSinceCut = 0;
    job.nFileBegin = frameTime;
    job.strFileName =
        FreeName(CutName(job.strFileName, job.strText1, job.strText2, frameTime, job.nFileEnd, "avi"));
}

void CDownloadThread::OnFrame(DownloadInfo& job, const SP_FrameInfo& r, std::vector<AviStep>& steps)
{
    // A piece ends only at a frame whose time can be read and follows the
    // piece's begin: a stream without times stays in one file, never under a
    // name with times that are not the recording's.
    const int64_t nCutTime = job.bCutFiles && job.nSinceCut >= s_nCutSize ? FrameTime(r) : 0;
    if (nCutTime > 0 && nCutTime > job.nFileBegin) {
        if (job.nSaveAsAvi == 0)
            Cut(job, nCutTime);
        else if (job.nFileType == 1 || job.nFileType == 2)
            CutAvi(job, nCutTime, steps);
    }
    const int64_t carried = r.nCarriedHeaderLength;
    if (job.nFileType == 0) {
        WBL_LOG(kDownloadThreadLogModule, wbl::DPrintLog::LEVEL_INFO,
                "SP_GetOneFrame: nType(%d), nSubType(%d)=>m_nCurDownloadId(%d), strFileName(%s)", r.nType,
                r.nSubType, job.nDownloadId, job.strFileName.c_str());
        job.bOpenPlayer = true;
        job.nFileType = RecordFileTypeOfKind(r.nCarriedKind);
        if (job.nFileType != 1 && carried > 0 && job.nSaveAsAvi == 0 && carried <= r.nPayloadLength)
            Write(job, r.pPayload, carried);
    }
    if (r.nType == 0)
        return;
    if (job.nSaveAsAvi == 0) {
        if (job.nFileType == 1)
            Write(job, r.pFrame, r.nFrameLength);
        else if (carried <= r.nPayloadLength)
            Write(job, r.pPayload + carried, r.nPayloadLength - carried);
        return;
    }
    // Recorded by the player: the maker's own stream as it is, another maker's decoded and encoded again.
    if (job.nFileType == 1 && r.nCheckResult < 1 && r.pFrame && r.nFrameLength > 0) {
        AviStep step;
        step.frame.assign(r.pFrame, r.pFrame + r.nFrameLength);
        step.path = PartName(job.strFileName);
        steps.push_back(std::move(step));
    } else if (job.nFileType == 2 && r.nCheckResult <= 0 && r.pPayload && r.nPayloadLength > 0 &&
               carried <= r.nPayloadLength) {
        AviStep step;
        step.decode = true;
        step.frame.assign(r.pPayload, r.pPayload + r.nPayloadLength);
        step.headerLength = size_t(carried);
        step.cutEmbeddedHeaders = job.nDeviceKind == 2;
        step.path = PartName(job.strFileName);
        step.fileBegin = FrameTime(r);
        steps.push_back(std::move(step));
    }
}

void CDownloadThread::StopRecording()
{
    // B first: once it has stopped, no callback of it touches player A any more.
    StopDecode(m_playerB, m_nPortB, 2);
    std::lock_guard<std::mutex> encode(m_encodeMutex);
    StopDecode(m_playerA, m_nPortA, 1);
    ReleaseEncoding();
}

void CDownloadThread::ReleaseEncoding()
{
    if (m_pEncoder != nullptr) {
        VENC_Close(m_pEncoder);
        m_pEncoder = nullptr;
    }
    if (m_pPacker != nullptr) {
        ZRS_Release(m_pPacker);
        m_pPacker = nullptr;
    }
    m_bRecordOpen = false;
}

namespace {
// Another maker's streams repeat a 40-byte file header inside the data; it is no part of the stream.
std::vector<uint8_t> WithoutEmbeddedHeaders(const uint8_t* p, size_t n)
{
    constexpr size_t kHeader = 40;
    std::vector<uint8_t> out;
    out.reserve(n);
    size_t i = 0;
    while (i < n) {
        if (i + kHeader <= n && (std::memcmp(p + i, "IMKH", 4) == 0 || std::memcmp(p + i, "4HKH", 4) == 0)) {
            i += kHeader;
            continue;
        }
        out.push_back(p[i++]);
    }
    return out;
}
}  // namespace

void CDownloadThread::FeedDecoder(const AviStep& step)
{
    const size_t header = std::min(step.headerLength, step.frame.size());
    if (!m_playerB) {
        {
            std::lock_guard<std::mutex> encode(m_encodeMutex);
            m_bRecordOpen = false;
            m_nVideoFrames = 0;
            m_nAudioFrames = 0;
            m_strEncodedName = step.path;
            m_nEncodedBegin = step.fileBegin;
        }
        m_playerB = std::make_unique<CZepPlayer>(m_nPortB, 2);
        m_playerB->setStreamOpenMode(1);
        m_playerB->EnableLargePicAdjustment(false);
        m_playerB->SetDecCallBackEx(&CDownloadThread::OnDecoded, this);
        m_playerB->openStream(header > 0 ? step.frame.data() : nullptr, int(header), kPlayerBuffer);
        m_playerB->play(PlayWnd());
    }
    // The bytes after the header go in, on the frame that opened the player as well.
    std::vector<uint8_t> body =
        step.cutEmbeddedHeaders
            ? WithoutEmbeddedHeaders(step.frame.data() + header, step.frame.size() - header)
            : std::vector<uint8_t>(step.frame.begin() + long(header), step.frame.end());
    if (body.empty())
        return;
    int tries = 0;
    while (m_playerB->inputData(body.data(), int(body.size())) != 1) {
        if (++tries >= kInputTries || m_bStop) {
            WBL_LOG(kDownloadThreadLogModule, wbl::DPrintLog::LEVEL_ERROR,
                    "(m_pZepPlayerHik) InputData Times Try Out,Port:%d", m_nPortB);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kInputPauseMs));
    }
}

void CDownloadThread::OnDecoded(long, char* data, long length, FRAME_INFO* info, void* user, long)
{
    if (data == nullptr || info == nullptr || length <= 0 || user == nullptr)
        return;
    static_cast<CDownloadThread*>(user)->Reencode(reinterpret_cast<const uint8_t*>(data), length, *info);
}

void CDownloadThread::Reencode(const uint8_t* data, long length, const FRAME_INFO& info)
{
    std::lock_guard<std::mutex> encode(m_encodeMutex);
    ZRS_PACK_REQUEST request;
    std::memset(&request, 0, sizeof request);
    const bool audio = (info.nWidth == 0 && info.nHeight == 0) || info.nType == ZEP_FRAME_AUDIO8 ||
                       info.nType == ZEP_FRAME_AUDIO16;
    if (audio) {
        // The packed sound is one channel, as the format's sound item says.
        if (!m_bRecordOpen || info.nChannels > 1)
            return;
        request.nKind = ZRS_KIND_AUDIO;
        request.pIn = data;
        request.nInLength = int32_t(length);
        request.nFrameNumber = m_nAudioFrames++;
        request.nBitsPerSample = info.nType == ZEP_FRAME_AUDIO8 ? 8 : 16;
        request.nEncodeType = info.nType == ZEP_FRAME_AUDIO8 ? 7 : 16;
        request.nChannels = 1;
        request.nSampleRate = info.nFrameRate;
    } else {
        const int rate = info.nFrameRate > 0 && info.nFrameRate < 256 ? info.nFrameRate : 25;
        if (m_pEncoder == nullptr) {
            const VENC_PARAM param = {info.nWidth, info.nHeight, info.nWidth, info.nHeight, 1048576,
                                      rate,        rate,         2 * rate,    80,           1};
            m_pEncoder = VENC_Open(&param);
            if (m_pEncoder == nullptr)
                return;  // tried again at the next picture
        }
        const VENC_INPUT input = {data};
        VENC_OUTPUT output = {nullptr, 0, 0};
        if (VENC_Encode(m_pEncoder, &input, &output) != 0 || output.pData == nullptr || output.nLength <= 0)
            return;
        // The picture's time: the recording's first frame and the picture's place after it.
        const time_t when = time_t(m_nEncodedBegin + info.nStamp / 1000);
        struct tm tm {};
        localtime_r(&when, &tm);
        request.nKind = ZRS_KIND_PICTURE;
        request.nKey = output.nFrameType != VENC_FRAME_NONKEY ? 1 : 0;
        request.nEncodeType = 4;
        request.pIn = output.pData;
        request.nInLength = output.nLength;
        request.nFrameNumber = m_nVideoFrames++;
        request.nFrameRate = uint8_t(rate);
        request.nWidth = uint16_t(info.nWidth);
        request.nHeight = uint16_t(info.nHeight);
        const int fields[6] = {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                               tm.tm_hour,        tm.tm_min,     tm.tm_sec};
        for (int k = 0; k < 6; ++k)
            request.time[k] = uint16_t(fields[k]);
    }
    if (m_pPacker == nullptr && ZRS_Create(0, 8, &m_pPacker) != 0)
        m_pPacker = nullptr;
    if (m_pPacker == nullptr || ZRS_Pack(m_pPacker, &request) != 0)
        return;
    if (!m_playerA) {
        m_playerA = std::make_unique<CZepPlayer>(m_nPortA, 1);
        m_playerA->setStreamOpenMode(1);
        m_playerA->EnableLargePicAdjustment(false);
    }
    if (!m_bRecordOpen) {
        // The first picture opens the recording, and is recorded too.
        m_playerA->openStream(request.pOut, 0, kPlayerBuffer);
        m_playerA->play(PlayWnd());
        m_playerA->startRecord(m_strEncodedName.c_str(), 1);
        m_bRecordOpen = true;
    }
    int tries = 0;
    while (m_playerA->inputData(request.pOut, request.nOutLength) != 1) {
        if (++tries >= kInputTries || m_bStop)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(kInputPauseMs));
    }
    if (!audio && m_nVideoFrames % 20 == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void CDownloadThread::FeedRecorder(const std::vector<AviStep>& steps)
{
    for (const AviStep& step : steps) {
        if (step.cut) {
            StopDecode(m_playerB, m_nPortB, 2);
            bool recorded;
            {
                std::lock_guard<std::mutex> encode(m_encodeMutex);
                recorded = m_playerA != nullptr;
            }
            StopRecording();
            if (!recorded)
                continue;
            if (rename(step.path.c_str(), step.finished.c_str()) != 0) {
                remove(step.path.c_str());
                if (step.listener)
                    step.listener->OnDownloadResult(-1, 0, step.downloadId, step.listener);
                continue;
            }
            WBL_LOG(kDownloadThreadLogModule, wbl::DPrintLog::LEVEL_INFO, "cut record over from %s => %s",
                    step.path.c_str(), step.finished.c_str());
            if (step.listener)
                step.listener->OnFileDownloadFinish(0, step.finished.c_str(), step.bytes, step.begin,
                                                    step.end, step.downloadId, step.listener, step.fileType);
            continue;
        }
        if (step.decode) {
            FeedDecoder(step);
            continue;
        }
        if (!m_playerA) {
            // A new recording from this frame on.
            m_playerA = std::make_unique<CZepPlayer>(m_nPortA, 1);
            m_playerA->setStreamOpenMode(1);
            m_playerA->EnableLargePicAdjustment(false);
            m_playerA->openStream(step.frame.data(), 0, kPlayerBuffer);
            m_playerA->play(PlayWnd());
            m_playerA->startRecord(step.path.c_str(), 1);
        }
        int tries = 0;
        while (m_playerA->inputData(step.frame.data(), int(step.frame.size())) != 1) {
            if (++tries >= kInputTries || m_bStop) {
                WBL_LOG(kDownloadThreadLogModule, wbl::DPrintLog::LEVEL_ERROR,
                        "(m_pZepPlayerZR) InputData Times Try Out,Port:%d", m_nPortA);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(kInputPauseMs));
        }
    }
}

void CDownloadThread::EndOfData(int downloadId)
{
    IDownloadListener* listener = nullptr;
    int fileType = 0;
    int64_t expectedKB = 0;
    bool failed = false;
    bool diskFull = false;
    int64_t written = 0;
    bool finished = false;
    std::string name;
    int64_t sinceCut = 0, begin = 0, end = 0;
    bool cut = false;
    int avi = 0;
    {
        std::lock_guard<std::mutex> lock(m_pManager->m_mutex);
        DownloadInfoPtr job = m_pManager->Find(downloadId);
        if (job && job->bFinished) {
            finished = true;
            if (job->pFile) {
                failed = fclose(job->pFile) != 0;
                job->pFile = nullptr;
            }
            diskFull = job->bDiskFull;
            written = job->nWritten;
            failed = failed || (job->bWriteFailed && !diskFull);
            listener = job->pListener;
            fileType = job->nFileType;
            expectedKB = job->nExpectedSize / 1024;
            name = job->strFileName;
            sinceCut = job->nSinceCut;
            begin = job->nFileBegin;
            end = job->nFileEnd;
            cut = job->bCutFiles;
            avi = job->nSaveAsAvi;
            WBL_LOG(kDownloadThreadLogModule, wbl::DPrintLog::LEVEL_DEBUG,
                    "heartbeat:: close file success: fileHandle = %p, m_nCurDownloadId(%d)",
                    static_cast<void*>(job.get()), downloadId);
        }
    }
    if (finished) {
        bool recorded = false;
        {
            std::lock_guard<std::mutex> players(m_playerMutex);
            StopDecode(m_playerB, m_nPortB, 2);
            {
                std::lock_guard<std::mutex> encode(m_encodeMutex);
                recorded = m_playerA != nullptr;
            }
            StopRecording();
        }
        const std::string part = PartName(name);
        // A download that ends without its file is dropped: the listener hears
        // why and then that the component let it go, never that it finished.
        if (avi && !recorded) {
            remove(part.c_str());  // nothing the recorder could take: no file
            if (listener) {
                listener->OnDownloadResult(kDownloadAviFailed, 0, downloadId, listener);
                listener->OnCancelDownload(-1, 0, downloadId, listener);
            }
        } else if (diskFull && !failed) {
            // Told when the disk filled: what came stays under the partial name, never
            // taken for the whole recording; a file that never got a whole frame is not
            // left behind.
            if (written <= 0)
                remove(part.c_str());
            if (listener)
                listener->OnCancelDownload(-1, 0, downloadId, listener);
        } else if (failed || rename(part.c_str(), name.c_str()) != 0) {
            remove(part.c_str());
            if (listener) {
                listener->OnDownloadResult(-1, 0, downloadId, listener);
                listener->OnCancelDownload(-1, 0, downloadId, listener);
            }
        } else if (listener) {
            if (cut)
                listener->OnFileDownloadFinish(0, name.c_str(), sinceCut, begin, end, downloadId, listener,
                                               fileType);
            listener->OnDownloadProgressResult(-1, expectedKB, downloadId, listener, fileType);
        }
    }
    std::lock_guard<std::mutex> lock(m_taskMutex);
    if (finished)
        m_tasks.erase(downloadId);
    if (m_nCurDownloadId == downloadId) {
        m_nCurDownloadId = -1;
        if (finished)
            MakeFirstActiveCurrent();
    }
}

int CDownloadThread::heartbeat()
{
    // A pause that came after the backlog had drained is lifted here; one worker claims it.
    bool drained = false;
    {
        std::lock_guard<std::mutex> lock(m_pManager->m_mutex);
        if (m_pManager->m_bAllPaused && m_pManager->m_nBuffered <= 1) {
            m_pManager->m_bAllPaused = false;
            drained = true;
        }
    }
    if (drained)
        m_pComponent->ContinueAllDownload();
    for (int n = 0; n < kBlocksPerBeat; ++n) {
        const int id = m_nCurDownloadId;
        if (id < 0)
            return 0;
        DownloadDataBlock block;
        bool resume = false;
        {
            std::lock_guard<std::mutex> lock(m_pManager->m_mutex);
            DownloadInfoPtr job = m_pManager->Find(id);
            if (!job || job->bPaused)
                return 0;
            if (job->blocks.empty()) {
                std::lock_guard<std::mutex> tasks(m_taskMutex);
                for (auto& t : m_tasks) {
                    DownloadInfoPtr other = t.second && t.first != id ? m_pManager->Find(t.first) : nullptr;
                    if (other && !other->blocks.empty()) {
                        WBL_LOG(kDownloadThreadLogModule, wbl::DPrintLog::LEVEL_INFO,
                                "m_nCurDownloadId: %d=>%d", id, t.first);
                        m_nCurDownloadId = t.first;
                        break;
                    }
                }
                return 0;
            }
            block = std::move(job->blocks.front());
            job->blocks.pop_front();
            --m_pManager->m_nBuffered;
            resume = m_pManager->m_nBuffered <= 1 && m_pManager->m_bAllPaused;
            if (resume)
                m_pManager->m_bAllPaused = false;  // claimed: the other workers leave it
        }
        if (resume)
            m_pComponent->ContinueAllDownload();
        if (block.data.empty()) {
            EndOfData(id);
            return 0;
        }
        IDownloadListener* listener = nullptr;
        int percent = -2;
        int64_t downloadedKB = 0;
        int fileType = 0;
        std::lock_guard<std::mutex> players(m_playerMutex);
        std::vector<AviStep> steps;
        {
            std::lock_guard<std::mutex> lock(m_pManager->m_mutex);
            DownloadInfoPtr job = m_pManager->Find(id);
            if (!job)
                continue;
            // Frames are taken whatever the parser answered; the bytes still count.
            SP_ParseData(job->nParser, block.data.data(), int(block.data.size()));
            if (job->bCutFiles)
                job->nSinceCut += int64_t(block.data.size());
            SP_FrameInfo record;
            while (std::memset(&record, 0, sizeof record), SP_GetOneFrame(job->nParser, &record) == 0)
                OnFrame(*job, record, steps);
            if (!steps.empty())
                job->bOpenPlayer = false;
            job->nDownloaded += int64_t(block.data.size());
            listener = job->pListener;
            downloadedKB = job->nDownloaded / 1024;
            fileType = job->nFileType;
            if (job->nExpectedSize > 0)
                percent = int(job->nDownloaded * 100 / job->nExpectedSize);
        }
        for (auto& notice : m_notices)
            notice();
        m_notices.clear();
        FeedRecorder(steps);
        if (listener)
            listener->OnDownloadProgressResult(percent, downloadedKB, id, listener, fileType);
    }
    return 0;
}

}  // namespace GXM
