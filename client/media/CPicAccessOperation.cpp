#include "client/media/CPicAccessOperation.h"

#include <climits>
#include <cstdio>
#include <ctime>

#include "Src/RWSDKTime.h"
#include "client/media/LocalStandardTime.h"
#include "wbl/log/DPrintLog.h"

namespace GXM {

namespace {

const char* const kLogModule = "media";

std::string Cut(const char* text, size_t max)
{
    if (!text) {
        return std::string();
    }
    std::string s(text);
    if (s.size() > max) {
        s.resize(max);
    }
    return s;
}

}  // namespace

// The working folder is the program's, which is only read: pictures go to
// the user's Pictures folder until another is set.
CPicAccessOperation::CPicAccessOperation() : m_folder(CFileSave::DefaultPictureFolder())
{
    m_nTimer = m_timers.CreateTimer(this);
}

CPicAccessOperation::~CPicAccessOperation()
{
    UnInitPicAccess();
}

int CPicAccessOperation::InitPicAccess(IRenderComponent* render, const char* dbName, const char* dbFolder)
{
    if (!render) {
        return -1;
    }
    if (!m_pDB) {
        return -1;
    }
    IPicCapture* capture;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        m_pRender = render;
        capture = m_pCapture;
    }
    capture->SetRender(render, &CPicAccessOperation::OnRenderMsg, this);
    const std::string folder = SavePath();
    if (!folder.empty()) {
        m_pDB->AllowDeletesUnder(folder);
    }
    return m_pDB->Open(dbFolder, dbName);
}

int CPicAccessOperation::UnInitPicAccess()
{
    IRenderComponent* render;
    IPicCapture* capture;
    int timer;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        render = m_pRender;
        m_pRender = nullptr;
        capture = m_pCapture;
        timer = m_nTimer;
        m_nTimer = -1;
    }
    if (render) {
        // Returns once no answer is being delivered to us.
        capture->ReleaseRender();
    }
    if (timer > 0) {
        m_timers.DestroyTimer(timer);
    }
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_pDB = nullptr;
    m_pFileSave = nullptr;
    return 0;
}

void CPicAccessOperation::SetPicCapture(IPicCapture* capture)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_pRender)
        m_pCapture = capture ? capture : &m_ownCapture;
}

int CPicAccessOperation::SetSavePath(const char* folder)
{
    if (!folder) {
        return -1;
    }
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    (m_bBusy ? m_pendingFolder : m_folder) = Cut(folder, 259);
    if (m_pDB && *folder) {
        m_pDB->AllowDeletesUnder(Cut(folder, 259));
    }
    return 0;
}

std::string CPicAccessOperation::SavePath()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_folder;
}

int CPicAccessOperation::SetContinueParam(int intervalMs, int count)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_bBusy) {
        m_nPendingInterval = intervalMs;
        m_nPendingCount = count;
    } else {
        m_nInterval = intervalMs;
        m_nCount = count;
    }
    return 0;
}

int CPicAccessOperation::CaptureSingle(IPicAccessListener* listener, int port, int format)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return CaptureLocked(listener, port, format);
}

int CPicAccessOperation::CaptureLocked(IPicAccessListener* listener, int port, int format)
{
    if (!listener || !m_pRender) {
        return -1;
    }
    int width = 0;
    int height = 0;
    if (m_pCapture->GetPicSize(port, &width, &height) != 0) {
        return -1;
    }
    int64_t size;
    if (format == 0) {
        size = int64_t(width) * height * 4 + 54;
    } else if (format == 1) {
        size = int64_t(width) * height * 3 / 2;
    } else {
        return -1;
    }
    if (width <= 0 || height <= 0 || size <= 0 || size > INT_MAX) {
        return -1;
    }
    Request request{listener, format, std::vector<uint8_t>(size_t(size), 0)};
    int length = 0;
    // The answer comes on the render's thread, which waits for our lock.
    int sequence = m_pCapture->CapturePicture(port, format, request.buffer.data(), int(size), &length);
    if (sequence < 0) {
        return -1;
    }
    m_requests[sequence] = std::move(request);
    WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_INFO,
            "CaptureSingle:: m_mapListener[nSeq = %d] == pListener = %p", sequence,
            static_cast<void*>(listener));
    return sequence;
}

int CPicAccessOperation::CaptureMulti(IPicAccessListener* listener, int port, int format, const char* deptId,
                                      const char* devId, const char* chnlId, const char* devName,
                                      const char* chnlName)
{
    if (!listener) {
        return -1;
    }
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_nSeriesCounter >= kMaxSeries) {
        m_nSeriesCounter = 0;
    }
    int index = ++m_nSeriesCounter;
    Series series;
    series.pListener = listener;
    series.nPort = port;
    series.nFormat = format;
    series.deptId = Cut(deptId, 31);
    series.devId = Cut(devId, 31);
    series.chnlId = Cut(chnlId, 31);
    series.devName = Cut(devName, 255);
    series.chnlName = Cut(chnlName, 255);
    series.sequences.assign(size_t(std::max(m_nCount, 1)), 0);
    int sequence = CaptureLocked(listener, port, format);
    series.sequences[0] = sequence;
    WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_INFO, "CaptureMulti:: index = %d,seq = %d push back", index,
            sequence);
    series.nElapsed = 0;
    series.nRequested = 1;
    m_series[index] = std::move(series);
    if (m_nTimer > 0 && !m_bCallerTicks) {
        m_timers.StartTimer(m_nTimer, kTickMs);
    }
    m_bBusy = true;
    m_lastInfo = MultiPicInfo();
    return index;
}

void CPicAccessOperation::OnTimer(int timerId)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (timerId != m_nTimer || !m_bBusy) {
        return;
    }
    for (auto& entry : m_series) {
        Series& series = entry.second;
        series.nElapsed += kTickMs;
        if (series.nElapsed < m_nInterval) {
            continue;
        }
        series.nElapsed = 0;
        if (series.nRequested < int(series.sequences.size())) {
            int sequence = CaptureLocked(series.pListener, series.nPort, series.nFormat);
            series.sequences[size_t(series.nRequested)] = sequence;
            WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_INFO,
                    "CapNextPic::nIndex = %d,pushback vector seq = %d", entry.first, sequence);
            ++series.nRequested;
        }
        break;
    }
}

int CPicAccessOperation::OnRenderMsg(int, const RenderMsg* msg, void* user)
{
    if (!msg || !user || msg->nKind != RenderMsg::kAnswer || msg->nType != RenderMsg::kGetPicBuf) {
        return 0;
    }
    static_cast<CPicAccessOperation*>(user)->OnCapResponse(*static_cast<const GetPicBufMsg*>(msg));
    return 0;
}

void CPicAccessOperation::OnCapResponse(const GetPicBufMsg& msg)
{
    std::unique_lock<std::recursive_mutex> lock(m_mutex);
    auto request = m_requests.find(msg.nSequence);
    if (request == m_requests.end()) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_INFO, "OnDealWithCapResponse:: seq =%d ,listener not find",
                msg.nSequence);
        return;
    }
    PicBufferInfo picture;
    picture.nFormat = request->second.nFormat;
    if (msg.nResult != 0) {
        picture.nStatus = 6;
    } else {
        picture.nStatus = 0;
        picture.nLength = int(msg.nCapturedSize);
        if (picture.nLength >= 1 && size_t(picture.nLength) <= request->second.buffer.size() &&
            request->second.buffer[0] != 0) {
            picture.data.assign(request->second.buffer.begin(),
                                request->second.buffer.begin() + picture.nLength);
        }
    }
    IPicAccessListener* listener = request->second.pListener;
    m_requests.erase(request);

    int index = -1;
    bool last = false;
    for (auto& entry : m_series) {
        const std::vector<int>& seqs = entry.second.sequences;
        for (size_t i = 0; i < seqs.size(); ++i) {
            if (seqs[i] == msg.nSequence && int(i) < entry.second.nRequested) {
                index = entry.first;
                last = i + 1 == seqs.size();
            }
        }
    }
    if (index < 0) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_INFO, "seq %d not find", msg.nSequence);
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_INFO,
                "OnDealWithCapResponse::seq = %d, is not the multiCapture", msg.nSequence);
        lock.unlock();
        listener->OnCaptureResult(msg.nSequence, &picture);
        return;
    }
    WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_INFO,
            "FindSeqInMultiCap::index = %d, seq =  %d  find, last = %d", index, msg.nSequence, int(last));
    Series& series = m_series[index];
    std::string path;
    int saved = picture.nStatus == 0 ? SavePic(picture, &series, &path) : -1;
    int ok = saved >= 0 ? 1 : 0;
    series.nOk = series.nOk < 0 ? ok : (series.nOk & ok);
    IPicAccessListener* seriesListener = series.pListener;
    int allOk = series.nOk;
    if (last) {
        EndSeries(index);
        ApplyPending();
    }
    lock.unlock();
    if (saved >= 0) {
        seriesListener->OnPicSaved(msg.nSequence, index, path.c_str(), int(path.size()));
    }
    if (last) {
        seriesListener->OnMultiCaptureResult(index,
                                             allOk == 1 ? PicAccess_Ret_Success : PicAccess_Ret_Failed);
    }
}

int CPicAccessOperation::SavePic(const PicBufferInfo& picture, const Series* series, std::string* path)
{
    // An empty picture is a failure, never reported as saved.
    if (picture.data.empty() || picture.nLength <= 0) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "Picture buffer is null");
        return -1;
    }
    if (m_folder.empty()) {
        WBL_LOG(kLogModule, wbl::DPrintLog::LEVEL_ERROR, "no picture folder set: the picture is not saved");
        return -1;
    }
    PicCaptureInfo row(picture.nFormat);
    if (series) {
        row.szDeptID = series->deptId;
        row.szDevID = series->devId;
        row.szChnlID = series->chnlId;
        row.szDevTitle = series->devName;
        row.szChnlTitle = series->chnlName;
    }
    int64_t nowMs = RWSdk::RWSDKTime::GetCurrentTime();
    std::time_t seconds = std::time_t(nowMs / 1000);
    std::tm t{};
    localtime_r(&seconds, &t);
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "-%04d-%02d-%02d-%02d-%02d-%02d-%03d", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, int(nowMs % 1000));
    std::string name = SanitizeFileName(row.szDevTitle + "-" + row.szChnlTitle, 200) + stamp;
    int written = m_pFileSave ? m_pFileSave->PicSaveAs(picture.nFormat, picture.data.data(), picture.nLength,
                                                       m_folder.c_str(), name.c_str())
                              : -1;
    row.nLenth = picture.nLength;
    row.nFinishTime = LocalStandardSeconds(nowMs / 1000);
    row.szFileName = name + (picture.nFormat != 0 ? ".jpg" : ".bmp");
    row.szFilePath = m_folder;
    if (m_lastInfo.files.empty()) {
        m_lastInfo.bBmp = picture.nFormat == 0;
        m_lastInfo.szDevName = row.szDevTitle;
        m_lastInfo.szChnlName = row.szChnlTitle;
        m_lastInfo.nCaptureTime = nowMs;
    }
    m_lastInfo.files.push_back(row.szFileName);
    int inserted = m_pDB && m_pFileSave ? m_pDB->InsertPicCapture(row) : -1;
    *path = CFileSave::Join(m_folder, row.szFileName);
    return written == 0 && inserted == 0 ? 0 : -1;
}

void CPicAccessOperation::EndSeries(int index)
{
    m_series.erase(index);
    if (m_series.empty()) {
        m_bBusy = false;
    }
    if (m_nTimer > 0) {
        m_timers.PauseTimer(m_nTimer);
    }
}

void CPicAccessOperation::ApplyPending()
{
    if (m_nPendingInterval >= 1 && m_nPendingCount >= 1) {
        m_nInterval = m_nPendingInterval;
        m_nCount = m_nPendingCount;
    }
    m_nPendingInterval = -1;
    m_nPendingCount = -1;
    if (!m_pendingFolder.empty()) {
        m_folder = m_pendingFolder;
        m_pendingFolder.clear();
    }
}

int CPicAccessOperation::StopMultiCapture()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_bBusy = false;
    m_series.clear();
    if (m_nTimer > 0) {
        m_timers.PauseTimer(m_nTimer);
    }
    ApplyPending();
    return 0;
}

int CPicAccessOperation::GetMultiPicInfo(MultiPicInfo* info)
{
    if (!info) {
        return -1;
    }
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    *info = m_lastInfo;
    m_lastInfo = MultiPicInfo();
    return 0;
}

int CPicAccessOperation::PicSaveAs(const void* data, int length, int format, const char* folder,
                                   const char* name)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_pFileSave) {
        return -1;
    }
    return m_pFileSave->PicSaveAs(format, data, length, folder, name);
}

int CPicAccessOperation::InsertPicCapture(const PicCaptureInfo* row)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!row || !m_pDB || !m_pFileSave) {
        return -1;
    }
    return m_pDB->InsertPicCapture(*row);
}

int CPicAccessOperation::QueryPicCapture(const PicCaptureQueryCond& cond, PicCaptureInfoSet& set)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_pDB ? m_pDB->QueryPicCapture(cond, set) : -1;
}

int CPicAccessOperation::GetPicCapture(int id, PicCaptureInfo& row)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_pDB ? m_pDB->GetPicCapture(id, row) : -1;
}

int CPicAccessOperation::UpdatePicCapture(const PicCaptureInfo& row)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_pDB ? m_pDB->UpdatePicCapture(row) : -1;
}

int CPicAccessOperation::DeletePicCapture(int id)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_pDB) {
        return -1;
    }
    return m_pDB->DeletePicCapture(id) >= 0 ? 0 : -1;
}

int CPicAccessOperation::GetPicSize(int port, int* width, int* height)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_pRender) {
        return -1;
    }
    return m_pCapture->GetPicSize(port, width, height);
}

}  // namespace GXM
