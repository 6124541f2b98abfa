/*
 * Reads a backend source on a thread of its own and passes the sound on in blocks of one fixed
 * size. Open fills the members before it starts the thread, and Close joins the thread before it
 * frees the source, so Run uses them without a lock.
 */
#include "audio/AudioCapture.h"

#include <cstring>

#include "wbl/thread/DThread.h"

namespace zaudio {

CAudioCapture::~CAudioCapture()
{
    Close();
}

int CAudioCapture::Open(const AudioFormat& format, int frameBytes, AudioCaptureFn callback, void* user)
{
    if (IsOpen() || callback == nullptr || !format.IsValid() || frameBytes <= 0 ||
        frameBytes > kMaxFrameBytes || frameBytes % format.BytesPerFrame() != 0) {
        return -1;
    }
    m_pSource = GetAudioBackend()->OpenSource(format);
    if (!m_pSource) {
        return -2;
    }
    m_format = format;
    m_nFrameBytes = frameBytes;
    m_fnCallback = callback;
    m_pUser = user;
    m_bStop = false;
    m_bEnded = false;
    m_thread = std::thread([this] { Run(); });
    return 0;
}

void CAudioCapture::Close()
{
    if (!m_thread.joinable()) {
        return;
    }
    // Run looks at the flag between reads, so the join can last one Read and one callback; the
    // callback itself must not call Close.
    m_bStop = true;
    m_thread.join();
    m_pSource.reset();
}

void CAudioCapture::Run()
{
    wbl::DThread::SetCurrentName("zaudio-capture");
    std::vector<uint8_t> block(static_cast<size_t>(m_nFrameBytes));
    size_t filled = 0;
    while (!m_bStop) {
        int n = m_pSource->Read(block.data() + filled, int(block.size() - filled));
        if (n < 0) {
            // The finished thread stays joinable, so IsOpen remains true until Close.
            m_bEnded = true;
            return;
        }
        filled += size_t(n);
        if (filled == block.size()) {
            m_fnCallback(block.data(), static_cast<unsigned long>(block.size()), m_pUser);
            filled = 0;
        }
    }
}

}  // namespace zaudio
