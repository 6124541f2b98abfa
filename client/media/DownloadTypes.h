#pragma once

#include <cstdint>
#include <cstdio>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "streamparser/SPInterface.h"

namespace GXM {

class IDownloadListener;

// The result a download reports when its disk is full (or the file may not grow):
// the file keeps the whole frames written before.
constexpr int kDownloadDiskFull = -28;
// The result of a download to be saved as AVI whose stream the recorder could not take.
constexpr int kDownloadAviFailed = -29;

// One buffered piece of a download's stream; length 0 marks the end of the data.
struct DownloadDataBlock {
    std::vector<uint8_t> data;
};

// One download job.
struct DownloadInfo {
    DownloadInfo() : nParser(SP_CreateStreamParser(1048576)) {}
    ~DownloadInfo()
    {
        if (nParser > 0)
            SP_Close(nParser);
        if (pFile)
            fclose(pFile);
    }
    DownloadInfo(const DownloadInfo&) = delete;
    DownloadInfo& operator=(const DownloadInfo&) = delete;

    int nDownloadId = 0;
    int nPlaybackId = 0;
    int nSessionId = 0;
    int nSourceKind = 2;  // 2 device, 3 centre
    int nSequence = 0;
    int nCount = 1;  // periods or files
    int nIndex = 0;
    int nQueryId = 0;
    int nFileType = 0;  // 0 until the first frame, then 1 to 4
    bool bNextPeriod = false;
    bool bFinished = false;
    bool bOpenPlayer = false;
    std::vector<int64_t> begins;
    std::vector<int64_t> ends;
    std::vector<std::string> cameras;
    std::string strFileName;  // the name the file gets when whole
    std::string strRemoteName;
    int64_t nExpectedSize = 0;  // bytes; 0 unknown
    int64_t nDownloaded = 0;
    FILE* pFile = nullptr;  // writes go to PartName(strFileName)
    IDownloadListener* pListener = nullptr;
    std::list<DownloadDataBlock> blocks;
    bool bPaused = false;
    // Its stream's open was answered: a pause before that is sent then.
    bool bStreamUp = false;
    int64_t nLastDataMs = -1;
    int nDeviceKind = 0;
    int nParser;  // stream parser handle
    bool bCutFiles = false;
    int64_t nFileBegin = 0;
    int64_t nFileEnd = 0;
    int64_t nSinceCut = 0;
    std::string strText1;
    std::string strText2;
    int nSaveAsAvi = 0;
    bool bWriteFailed = false;
    bool bDiskFull = false;
    int64_t nWritten = 0;  // bytes of the open file known whole
    int nTransport = 1;
};

// A download started from the playback page, kept for the manager dialog and re-downloads.
struct PlayBackCtrl_DownLoad_Info {
    enum State { kStopped = 0, kWaiting = 1, kDownloading = 2, kPaused = 3, kFinished = 4 };
    // Progress values besides a percentage.
    static constexpr int kProgressDone = -1;
    static constexpr int kProgressUnknown = -2;
    // The longest file serial id kept.
    static constexpr size_t kMaxSNidBytes = 255;

    int nDownloadId = -1;  // the component's id once started
    int nState = kStopped;
    int nProgress = 0;  // percent, or one of the two values above
    bool bByFile = false;
    int nSourceKind = 2;  // 2 device, 3 centre
    std::string strCameraId;
    std::string strLocalName;  // folder and file
    // The file alone as its name was built from the record, before a number
    // that keeps it from an existing file or its stream's extension.
    std::string strFileName;
    std::string strRemoteName;
    int64_t nBeginMs = 0;
    int64_t nEndMs = 0;
    int64_t nSizeKB = 0;
    int64_t nDownloadedKB = 0;
    int nStreamType = 1;
    int nRecordType = 0;
    int nSaveToAvi = 0;
    int nDeviceKind = 0;
    int nTransport = 1;
    int nSsId = 0;
    std::string strDiskId;
    int nHandle = 0;
    int nPlayType = 0;
    // The record query whose centre series a download by time reads.
    int nQueryId = 0;
    // The finished files of a download cut into pieces, as they were told.
    std::vector<std::string> pieces;
    // Names the recording whatever the local file is called; the local
    // recordings table notes the file under it.
    std::string strFileSNid;

    const std::string& GetFileSNid() const { return strFileSNid; }
};

// A new record of a download by time (bByFile false) or of one record file,
// its serial id built: by time "channel_source_begin_end" with both times as
// local yyyyMMddhhmmss, by file "remote name_handle_disk id"; cut to 255 bytes.
std::shared_ptr<PlayBackCtrl_DownLoad_Info> MakeDownloadRecord(
    bool bByFile, const std::string& strLocalName, const std::string& strCameraId, int nSourceKind,
    int64_t nBeginSeconds, int64_t nEndSeconds, const std::string& strRemoteName = std::string(),
    int nHandle = 0, const std::string& strDiskId = std::string());

using DownloadInfoPtr = std::shared_ptr<DownloadInfo>;
using DownloadInfoMap = std::map<int, DownloadInfoPtr>;
using PlayBackCtrlDownloadMap = std::map<int, std::shared_ptr<PlayBackCtrl_DownLoad_Info>>;

// The name a download's bytes are written under until the file is whole.
inline std::string PartName(const std::string& name)
{
    return name + ".part";
}

}  // namespace GXM
