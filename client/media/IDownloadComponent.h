#pragma once

#include <cstdint>
#include <vector>

#include "Src/msg/StartPbByFileMsg.h"
#include "client/media/DownloadTypes.h"

namespace GXM {

class IPlaybackComponent;
class IDownloadListener;
class DownloadInfoManager;

// Downloads of device and centre recordings into local files. Starts return
// the new download id, or -1 (no playback component, bad request), -3 (the
// stream was refused), -6 (the local file cannot be created). Times are
// seconds, sizes KB.
class IDownloadComponent {
public:
    virtual ~IDownloadComponent() = default;
    virtual int Init(IPlaybackComponent* playback) = 0;
    virtual int DownloadCenterStreamByTime(const char* cameraId, int64_t begin, int64_t end,
                                           const char* localName, int64_t sizeKB, int deviceKind,
                                           IDownloadListener* listener, int queryId, bool cutFiles,
                                           const char* text1, const char* text2, int saveAsAvi) = 0;
    virtual int DownloadCenterStreamByFile(const char* cameraId, const RWSdk::PlaybackSourceInfo* record,
                                           const char* localName, int64_t sizeKB, int deviceKind,
                                           IDownloadListener* listener, bool cutFiles, const char* text1,
                                           const char* text2, int saveAsAvi) = 0;
    virtual int DownloadDeviceStreamByTime(const std::vector<std::string>& cameraIds, int count,
                                           const std::vector<int64_t>& begins,
                                           const std::vector<int64_t>& ends, const char* localName,
                                           int64_t sizeKB, int deviceKind, IDownloadListener* listener,
                                           int transport, int saveAsAvi) = 0;
    virtual int DownloadDeviceStreamByTime(const char* cameraId, int64_t begin, int64_t end,
                                           const char* localName, int64_t sizeKB, int deviceKind,
                                           IDownloadListener* listener, int transport, bool cutFiles,
                                           const char* text1, const char* text2, int saveAsAvi) = 0;
    virtual int DownloadDeviceStreamByFile(const char* cameraId, const char* remoteName, int unused1,
                                           int unused2, const char* localName, int64_t sizeKB,
                                           const RWSdk::PlaybackSourceInfo* record, int deviceKind,
                                           IDownloadListener* listener, int saveAsAvi) = 0;
    virtual int DownloadDeviceStreamByFile(const char* cameraId, const RWSdk::PlaybackSourceInfo* record,
                                           const char* localName, int64_t sizeKB, int deviceKind,
                                           IDownloadListener* listener, bool cutFiles, const char* text1,
                                           const char* text2, int saveAsAvi) = 0;
    // removeFile false keeps what came under the partial name (PartName), never
    // under the finished one.
    virtual int StopDownload(int downloadId, bool removeFile) = 0;
    virtual int PauseDownload(int downloadId) = 0;
    virtual int ContinueDownload(int downloadId) = 0;
    virtual int StopAllDownload() = 0;
    virtual int PauseAllDownload() = 0;
    virtual int ContinueAllDownload() = 0;
    virtual int ReDownload(int downloadId, IDownloadListener* listener, int queryId) = 0;
    virtual int AddListen(IDownloadListener* listener, bool allDownloads) = 0;
    virtual int DeleteListen(IDownloadListener* listener) = 0;
    virtual int UnInit() = 0;
    virtual DownloadInfoMap GetDownloadInfos() = 0;
    virtual int DetachComponent() = 0;
    virtual PlayBackCtrlDownloadMap GetDownloadInfoList() = 0;
    virtual PlayBackCtrlDownloadMap GetDownloadInfoList2() = 0;
    virtual DownloadInfoManager* GetDownloadInfoManager() = 0;
    virtual int GetDownloadQueryId(int downloadId) = 0;
    virtual int SetCountMarkedFiles(bool on) = 0;
    virtual int SetCutFileSize(int mib) = 0;
    // An id no download of this component has or will have: a record kept
    // from an earlier run is put into the maps under it.
    virtual int NewDownloadId() = 0;
};

}  // namespace GXM
