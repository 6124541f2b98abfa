#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "client/media/DownloadTypes.h"
#include "wbl/thread/DThread.h"

class CZepPlayer;
struct FRAME_INFO;
struct SP_FrameInfo;

namespace GXM {

class IDownloadComponent;
class DownloadInfoManager;
class IDownloadListener;

// One of the download component's workers: takes the buffered blocks of its
// current task, cuts them into frames and writes the task's file (or feeds
// the player that records it as AVI), cuts long downloads into files and
// reports progress to the task's listener.
class CDownloadThread {
public:
    enum { kBlocksPerBeat = 100, kInputTries = 20, kInputPauseMs = 50, kPlayerBuffer = 2097152 };

    CDownloadThread(int index, IDownloadComponent* component, DownloadInfoManager* manager);
    ~CDownloadThread();
    CDownloadThread(const CDownloadThread&) = delete;
    CDownloadThread& operator=(const CDownloadThread&) = delete;

    int Start();
    // Sets the stop flag, ends the thread and lets go of both players.
    int Stop();
    void SetStopFlag(bool on) { m_bStop = on; }
    // Wakes the loop: new data or a new task.
    void Wake();

    int PushBackDownloadTask(int downloadId);
    int DeleteTask(int downloadId);
    int PauseTask(int downloadId);
    int ResumeTask(int downloadId);
    int heartbeat();
    int CurrentTask();

    // Cut size in bytes for every job (initially 100 MiB).
    static void SetCutSize(int64_t bytes) { s_nCutSize = bytes; }
    static int64_t CutSize() { return s_nCutSize; }
    // "dir" + text2_text1_begin_end_.ext with the texts made safe for a file name.
    static std::string CutName(const std::string& jobName, const std::string& text1, const std::string& text2,
                               int64_t begin, int64_t end, const std::string& ext);
    // name, or name with "(n)" before its extension when a file (or a partial
    // one) of that name is there.
    static std::string FreeName(const std::string& name);
    // Local seconds of a frame record's date and time.
    static int64_t FrameTime(const SP_FrameInfo& record);

private:
    // What the recorder is to do with a block: record a frame into path, or
    // (cut) close the recording and name it.
    struct AviStep {
        std::vector<uint8_t> frame;
        std::string path;
        bool cut = false;
        std::string finished;
        int64_t bytes = 0, begin = 0, end = 0;
        int downloadId = 0, fileType = 0;
        IDownloadListener* listener = nullptr;
        // Another maker's stream (file type 2): the payload goes to player B,
        // whose pictures are encoded again and recorded by player A.
        bool decode = false;
        size_t headerLength = 0;  // the carried header at the payload's start
        bool cutEmbeddedHeaders = false;
        int64_t fileBegin = 0;
    };
    // One frame of the current block (under the job manager's mutex).
    void OnFrame(DownloadInfo& job, const SP_FrameInfo& record, std::vector<AviStep>& steps);
    void CutAvi(DownloadInfo& job, int64_t frameTime, std::vector<AviStep>& steps);
    void Cut(DownloadInfo& job, int64_t frameTime);
    void Write(DownloadInfo& job, const uint8_t* data, int64_t length);
    void FeedRecorder(const std::vector<AviStep>& steps);
    void EndOfData(int downloadId);
    void StopDecode(std::unique_ptr<CZepPlayer>& player, int port, int streamType);
    // Drains and deletes player B, then player A, and ends the encoding of B's pictures.
    void StopRecording();
    void FeedDecoder(const AviStep& step);
    // Player B's decoded pictures and sound, on B's thread.
    static void OnDecoded(long port, char* data, long length, FRAME_INFO* info, void* user, long reserved);
    void Reencode(const uint8_t* data, long length, const FRAME_INFO& info);
    void ReleaseEncoding();  // under m_encodeMutex
    void ReleasePlayers();
    void MakeFirstActiveCurrent();  // under m_taskMutex
    void Loop();

    std::atomic<int> m_nCurDownloadId{-1};
    IDownloadComponent* m_pComponent;
    DownloadInfoManager* m_pManager;
    std::mutex m_taskMutex;
    std::map<int, bool> m_tasks;  // download id to active
    std::mutex m_playerMutex;     // the players and the recording state
    std::unique_ptr<CZepPlayer> m_playerA;
    std::unique_ptr<CZepPlayer> m_playerB;
    // Player A while it records B's pictures, the encoder, the packer and their counters: B's thread
    // uses them in its callback, the worker only once B has stopped.
    std::mutex m_encodeMutex;
    void* m_pEncoder = nullptr;
    void* m_pPacker = nullptr;
    int m_nVideoFrames = 0;
    int m_nAudioFrames = 0;
    bool m_bRecordOpen = false;
    std::string m_strEncodedName;
    int64_t m_nEncodedBegin = 0;
    int m_nPortA;
    int m_nPortB;
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bRunning{false};
    std::mutex m_wakeMutex;
    std::condition_variable m_wake;
    bool m_bWoken = false;
    wbl::DThread m_thread;
    std::vector<std::function<void()>> m_notices;  // listener calls due once the job mutex is released
    static std::atomic<int64_t> s_nCutSize;
};

}  // namespace GXM
