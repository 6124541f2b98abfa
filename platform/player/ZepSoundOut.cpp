/*
 * Turns decoded audio frames into interleaved 16-bit stereo at the mixer's rate and writes them to
 * a voice borrowed from the process-wide mixer. Open must have obtained a voice first; until then,
 * and after Close, samples are dropped. Mono input is wrapped in a frame and takes the same path
 * as decoded audio. The resampler is built on the first frame and lives on across Close and Open.
 */
#include "player/ZepSoundOut.h"

#include "audio/SoundMixer.h"
#include "ffmpeg/FFmpegLib.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace zep {

CSoundOut::~CSoundOut()
{
    Close();
    zff::FF().swr_free(&m_pSwr);
}

void CSoundOut::Open(bool exclusive)
{
    // Asking again for the current mode keeps the voice and what it has queued; a change of mode,
    // or having no voice, gets a new one.
    if (m_pVoice && m_bExclusive == exclusive) {
        return;
    }
    Close();
    m_bExclusive = exclusive;
    m_pVoice = zaudio::CSoundMixer::Instance().OpenVoice(exclusive);
}

void CSoundOut::Close()
{
    if (m_pVoice) {
        zaudio::CSoundMixer::Instance().CloseVoice(m_pVoice);
        m_pVoice.reset();
    }
}

void CSoundOut::Clear()
{
    if (m_pVoice) {
        m_pVoice->Clear();
    }
}

void CSoundOut::Play(const AVFrame* frame)
{
    if (!m_pVoice || frame == nullptr || frame->nb_samples <= 0 || frame->sample_rate <= 0) {
        return;
    }
    int channels = frame->ch_layout.nb_channels;
    // The resampler carries state from one frame to the next, so it is rebuilt only when the
    // input's rate, format or channel count changes.
    if (m_pSwr == nullptr || frame->sample_rate != m_nInRate || frame->format != m_nInFormat ||
        channels != m_nInChannels) {
        zff::FF().swr_free(&m_pSwr);
        AVChannelLayout out = AV_CHANNEL_LAYOUT_STEREO;
        AVChannelLayout in{};  // zeroed: the copy below frees what the target held
        if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || channels <= 0) {
            zff::FF().av_channel_layout_default(&in, channels > 0 ? channels : 1);
        } else {
            zff::FF().av_channel_layout_copy(&in, &frame->ch_layout);
        }
        int r =
            zff::FF().swr_alloc_set_opts2(&m_pSwr, &out, AV_SAMPLE_FMT_S16, zaudio::CSoundMixer::kSampleRate,
                                          &in, AVSampleFormat(frame->format), frame->sample_rate, 0, nullptr);
        zff::FF().av_channel_layout_uninit(&in);
        // Freeing also nulls the pointer, so the next frame tries the setup again.
        if (r < 0 || zff::FF().swr_init(m_pSwr) < 0) {
            zff::FF().swr_free(&m_pSwr);
            return;
        }
        m_nInRate = frame->sample_rate;
        m_nInFormat = frame->format;
        m_nInChannels = channels;
    }
    // An upper bound that counts samples still held in the resampler; the real count comes from
    // the conversion.
    int outMax = zff::FF().swr_get_out_samples(m_pSwr, frame->nb_samples);
    if (outMax <= 0) {
        return;
    }
    // Two values per sample time: a bound of 1000 needs room for 2000. Packed output needs just
    // one plane pointer.
    m_samples.resize(size_t(outMax) * 2);
    uint8_t* out[1] = {reinterpret_cast<uint8_t*>(m_samples.data())};
    int n = zff::FF().swr_convert(m_pSwr, out, outMax, const_cast<const uint8_t**>(frame->extended_data),
                                  frame->nb_samples);
    if (n > 0) {
        m_pVoice->Write(m_samples.data(), n);
    }
}

void CSoundOut::PlayMono(const int16_t* samples, int count, int rate)
{
    if (!m_pVoice || samples == nullptr || count <= 0 || rate <= 0) {
        return;
    }
    AVFrame* frame = zff::FF().av_frame_alloc();
    if (frame == nullptr) {
        return;
    }
    // The frame only borrows the samples: it owns no buffer, so freeing it leaves them alone.
    frame->format = AV_SAMPLE_FMT_S16;
    frame->sample_rate = rate;
    frame->nb_samples = count;
    zff::FF().av_channel_layout_default(&frame->ch_layout, 1);
    frame->data[0] = reinterpret_cast<uint8_t*>(const_cast<int16_t*>(samples));
    frame->extended_data = frame->data;
    Play(frame);
    zff::FF().av_frame_free(&frame);
}

}  // namespace zep
