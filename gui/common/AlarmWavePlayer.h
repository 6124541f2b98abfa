#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <QString>

namespace GXM {

// Plays an alarm's wave file through the process's sound output, once or
// over and over until stopped, on a thread of its own. A file that cannot be
// read or played is silently skipped, as a missing sound is no reason to
// hold the alarm back.
class CAlarmWavePlayer {
public:
    CAlarmWavePlayer() = default;
    ~CAlarmWavePlayer();
    CAlarmWavePlayer(const CAlarmWavePlayer&) = delete;
    CAlarmWavePlayer& operator=(const CAlarmWavePlayer&) = delete;

    // Replaces what plays; false when the file is not a PCM wave file.
    bool Play(const std::string& strPath, bool bLoop);
    void Stop();
    bool IsPlaying() const { return m_bPlaying.load(); }

private:
    void Run(std::string strPath, bool bLoop);

    std::thread m_worker;
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bPlaying{false};
};

// The folder alarm sounds are played from: "Sound" beside the program.
QString AlarmSoundFolder();
// The file a scheme's sound path names, below the sound folder: a path that
// begins with "./" or ".\" counts from the program's folder, a bare name is
// looked up in the sound folder and then in its "sound_zh" folder. Empty for
// a path that leads out of the folder or names no file.
QString ResolveAlarmSoundPath(const std::string& strPath);

// Writes an alarm tone: beeps of the two pitches in turn, 8 kHz 16-bit mono;
// 0, -1 when the file could not be written.
int WriteAlarmTone(const std::string& strPath, int nLowHz, int nHighHz, int nBeepMs, int nBeeps);

}  // namespace GXM
