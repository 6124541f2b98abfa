#pragma once

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <thread>

#include "client/media/RecordBlockQueue.h"
#include "client/media/RecordTypes.h"

namespace GXM {

// Writes one live stream into one open record file on a thread of its own;
// the stream's thread only parses and queues.
class CRecordSession {
public:
    explicit CRecordSession(IRecordAccessListen* listener);
    ~CRecordSession();
    CRecordSession(const CRecordSession&) = delete;
    CRecordSession& operator=(const CRecordSession&) = delete;

    // Takes the file (closed by the session). False for a null file.
    bool InitSessionInfo(FILE* file, int id, int playId, int key, int provider, bool raw);
    void StartRecord();
    // Drains the queue into the file and ends the thread; the file is closed unless kept.
    void Stop(bool keep);
    void ResetSession();
    bool OnHandleNetData(int length, const uint8_t* data);
    // One timer tick: updates the seconds; true when the time limit was reached now.
    void Tick(int64_t nowMs, int maxSeconds, bool* statusDue, Record_Status_t* status, bool* limitReached);

    int Id();
    int PlayId();
    bool IsActive();
    bool IsStarted();
    int FileType();
    void SetStatusFlag(bool on);
    Record_Status_t Status();
    RecordBlockQueue& Queue() { return m_queue; }

private:
    void Run();
    int WriteOneBlock();
    bool Append(const uint8_t* data, int length);
    void CloseFile();
    void Report(int code);
    // Queues the frames the parser has cut; the result of the last append.
    bool TakeFrames(int parser);

    IRecordAccessListen* m_pListener;
    std::mutex m_mutex;
    std::condition_variable m_cond;
    int m_nId = 0;
    int m_nPlayId = 0;
    int64_t m_nStartTick = 0;
    int m_nSeconds = 0;
    int64_t m_nBytes = 0;
    bool m_bStatus = false;
    bool m_bActive = false;
    int m_nProvider = 1;
    bool m_bStarted = false;
    bool m_bStop = false;
    FILE* m_pFile = nullptr;
    RecordBlockQueue m_queue;
    int m_nKey = -1;
    int m_nParser = 0;
    int m_nFileType = 0;
    bool m_bRaw = false;
    bool m_bDropReported = false;
    std::thread m_thread;
};

}  // namespace GXM
