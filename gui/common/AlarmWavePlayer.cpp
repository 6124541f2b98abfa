/*
 * Plays alarm wave files on a worker thread, finds the file a configured sound path means, and
 * writes simple two-pitch tones. Play and Stop run on the caller's side and own the thread, while
 * Run is the worker's body; the two sides share only the atomic stop and playing flags. Path
 * lookup and tone writing use none of the player's state.
 */
#include "gui/common/AlarmWavePlayer.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <vector>

#include "audio/AudioBackend.h"
#include "audio/WavFile.h"
#include "gui/common/QAppPaths.h"

namespace GXM {

CAlarmWavePlayer::~CAlarmWavePlayer()
{
    Stop();
}

bool CAlarmWavePlayer::Play(const std::string& strPath, bool bLoop)
{
    // The old worker must be joined before m_worker is assigned below: assigning to a thread that
    // is still joinable ends the program.
    Stop();
    // Opening the file here lets the caller learn at once that it is unusable; the worker opens it
    // again for itself.
    zaudio::CWavReader probe;
    if (probe.Open(strPath) != 0)
        return false;
    probe.Close();
    // Stop left m_bStop set, so it is cleared before the worker starts. m_bPlaying is also set
    // first, or a worker that ends quickly could clear it before this line sets it for good.
    m_bStop = false;
    m_bPlaying = true;
    m_worker = std::thread([this, strPath, bLoop] { Run(strPath, bLoop); });
    return true;
}

void CAlarmWavePlayer::Stop()
{
    m_bStop = true;
    // A worker that finished by itself is still joinable, so it is joined here too.
    if (m_worker.joinable())
        m_worker.join();
    m_bPlaying = false;
}

void CAlarmWavePlayer::Run(std::string strPath, bool bLoop)
{
    std::shared_ptr<zaudio::IAudioBackend> backend = zaudio::GetAudioBackend();
    std::unique_ptr<zaudio::IAudioSink> sink;
    std::vector<uint8_t> piece;
    do {
        zaudio::CWavReader reader;
        if (reader.Open(strPath) != 0)
            break;
        const zaudio::AudioFormat format = reader.Format();
        // The sink is opened in the first round only and reused when the sound repeats, while the
        // reader is made anew to start at the beginning.
        if (!sink && backend)
            sink = backend->OpenSink(format);
        if (!sink)
            break;
        // 20 ms a piece, so a stop cuts in at once.
        const int nFrame = format.BytesPerFrame();
        // At 8000 Hz with 2-byte frames this is 8000 / 50 * 2 = 320 bytes. The max keeps at least
        // one frame when the rate is below 50.
        piece.resize(static_cast<size_t>(std::max(nFrame, format.nSampleRate / 50 * nFrame)));
        int nRead = 0;
        // A failed write sets m_bStop, which ends this loop and the repeating one.
        while (!m_bStop && (nRead = reader.Read(piece.data(), int(piece.size()))) > 0)
            if (sink->Write(piece.data(), nRead) < 0)
                m_bStop = true;
    } while (bLoop && !m_bStop);
    sink.reset();
    m_bPlaying = false;
}

QString AlarmSoundFolder()
{
    return QAppPaths::ProgramFile(QStringLiteral("Sound"));
}

QString ResolveAlarmSoundPath(const std::string& strPath)
{
    QString strName = QString::fromUtf8(strPath.data(), int(strPath.size()));
    strName.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (strName.isEmpty())
        return QString();
    // canonicalFilePath is empty for a folder that does not exist; then no sound can be resolved.
    const QString strFolder = QFileInfo(AlarmSoundFolder()).canonicalFilePath();
    if (strFolder.isEmpty())
        return QString();
    QStringList candidates;
    if (strName.startsWith(QLatin1String("./"))) {
        const QString strFull = QDir(QAppPaths::ProgramDir()).filePath(strName.mid(2));
        candidates << strFull
                   << QFileInfo(strFull).absolutePath() + QStringLiteral("/sound_zh/") +
                          QFileInfo(strFull).fileName();
    } else if (QDir::isAbsolutePath(strName)) {
        candidates << strName;
    } else {
        candidates << strFolder + QLatin1Char('/') + strName
                   << strFolder + QStringLiteral("/sound_zh/") + QFileInfo(strName).fileName();
    }
    for (const QString& c : candidates) {
        // The canonical path has links and ".." resolved, so the comparison sees where the file
        // really lies. The added "/" keeps a neighbour such as "Sound2" from matching "Sound".
        const QString strReal = QFileInfo(c).canonicalFilePath();
        if (!strReal.isEmpty() && strReal.startsWith(strFolder + QLatin1Char('/')) &&
            QFileInfo(strReal).isFile())
            return strReal;
    }
    return QString();
}

int WriteAlarmTone(const std::string& strPath, int nLowHz, int nHighHz, int nBeepMs, int nBeeps)
{
    zaudio::AudioFormat format;
    format.nSampleRate = 8000;
    format.nChannels = 1;
    format.nBitsPerSample = 16;
    zaudio::CWavWriter writer;
    if (writer.Open(strPath, format) != 0)
        return -1;
    // A beep of 200 ms has 8000 * 200 / 1000 = 1600 samples, or 3200 bytes.
    const int nSamples = format.nSampleRate * nBeepMs / 1000;
    std::vector<uint8_t> bytes(static_cast<size_t>(nSamples) * 2);
    for (int b = 0; b < nBeeps; ++b) {
        const double dHz = (b % 2 == 0) ? nLowHz : nHighHz;
        for (int i = 0; i < nSamples; ++i) {
            // A short fade at both ends keeps the beeps free of clicks.
            const double dEdge = std::min(1.0, std::min(i, nSamples - i) / 80.0);
            // The fade covers 80 samples, 10 ms at 8 kHz; the peak of 12000 stays well inside the
            // 16-bit range.
            const auto v =
                static_cast<int16_t>(12000.0 * dEdge * std::sin(2.0 * M_PI * dHz * i / format.nSampleRate));
            // Low byte first, as wave files store samples, whatever the machine's own byte order.
            bytes[size_t(i) * 2] = static_cast<uint8_t>(v & 0xff);
            bytes[size_t(i) * 2 + 1] = static_cast<uint8_t>((v >> 8) & 0xff);
        }
        if (writer.Write(bytes.data(), int(bytes.size())) < 0)
            return -1;
    }
    return writer.Close();
}

}  // namespace GXM
