#pragma once

#include <mutex>

#include "client/media/DownloadTypes.h"

namespace GXM {

// The jobs of the download component and the flow-control counts shared by
// the data callback and the workers. Every field is changed under m_mutex,
// the two info maps under m_infoMutex, which the thread holding it may take
// again (the manager stops a download, and asks about others, while it holds it).
class DownloadInfoManager {
public:
    enum { kStartLimit = 20000 };

    DownloadInfoPtr Find(int downloadId)
    {
        auto it = m_jobs.find(downloadId);
        return it == m_jobs.end() ? nullptr : it->second;
    }
    DownloadInfoPtr FindBySession(int session)
    {
        for (auto& j : m_jobs)
            if (j.second->nSessionId == session)
                return j.second;
        return nullptr;
    }
    DownloadInfoPtr FindByPlayback(int playbackId)
    {
        for (auto& j : m_jobs)
            if (j.second->nPlaybackId == playbackId)
                return j.second;
        return nullptr;
    }

    std::mutex m_mutex;
    DownloadInfoMap m_jobs;
    std::recursive_mutex m_infoMutex;
    PlayBackCtrlDownloadMap m_infos;
    PlayBackCtrlDownloadMap m_infos2;
    int m_nBuffered = 0;
    bool m_bAllPaused = false;
    int m_nLimit = kStartLimit;
};

}  // namespace GXM
