/*
 * Reads and sets the volume and mute switch of the computer's sound cards through ALSA's simple
 * mixer interface. The four get and set methods pass a small function to WithElement, which opens
 * the card's mixer, finds the control, runs the function and closes the mixer again. Nothing stays
 * open between calls, and the card list is read anew, so a device index can mean another card once
 * cards come or go. The shared instance at the end is made on first use.
 */
#include "audio/MixerDevices.h"

#include <alsa/asoundlib.h>

#include <mutex>
#include <string>
#include <vector>

namespace zaudio {

std::string AlsaMixerName(const std::vector<int>& cards, int device)
{
    // With cards {0, 2}, device 1 gives "hw:2" and device 2 gives an empty name.
    if (device < 0 || size_t(device) >= cards.size())
        return {};
    return "hw:" + std::to_string(cards[size_t(device)]);
}

namespace {

// The numbers of ALSA's cards in its order; they may have gaps.
std::vector<int> AlsaCards()
{
    std::vector<int> cards;
    // Starting from -1 asks ALSA for the first card; it sets card back to -1 after the last one,
    // which ends the loop.
    for (int card = -1; snd_card_next(&card) == 0 && card >= 0;)
        cards.push_back(card);
    return cards;
}

// ALSA's cards: the speaker is a card's "Master" (else "PCM") playback control,
// the microphone its "Capture" (else "Mic") capture control.
class CAlsaMixerDevices : public IMixerDevices {
public:
    int Count() override { return int(AlsaCards().size()); }
    bool GetVolume(int device, MixerLine line, long& value, long& max) override
    {
        // The front left channel stands for the whole control here, while SetVolume writes all
        // channels. value and max keep what the caller put there when no control is found.
        return WithElement(device, line, [&](snd_mixer_elem_t* elem) {
            long min = 0;
            if (line == MixerLine::kSpeaker)
                return snd_mixer_selem_get_playback_volume_range(elem, &min, &max) == 0 &&
                       snd_mixer_selem_get_playback_volume(elem, SND_MIXER_SCHN_FRONT_LEFT, &value) == 0;
            return snd_mixer_selem_get_capture_volume_range(elem, &min, &max) == 0 &&
                   snd_mixer_selem_get_capture_volume(elem, SND_MIXER_SCHN_FRONT_LEFT, &value) == 0;
        });
    }
    bool SetVolume(int device, MixerLine line, long value) override
    {
        return WithElement(device, line, [&](snd_mixer_elem_t* elem) {
            return line == MixerLine::kSpeaker ? snd_mixer_selem_set_playback_volume_all(elem, value) == 0
                                               : snd_mixer_selem_set_capture_volume_all(elem, value) == 0;
        });
    }
    bool GetMute(int device, MixerLine line, bool& muted) override
    {
        return WithElement(device, line, [&](snd_mixer_elem_t* elem) {
            int on = 1;
            const bool ok =
                line == MixerLine::kSpeaker
                    ? snd_mixer_selem_has_playback_switch(elem) &&
                          snd_mixer_selem_get_playback_switch(elem, SND_MIXER_SCHN_FRONT_LEFT, &on) == 0
                    : snd_mixer_selem_has_capture_switch(elem) &&
                          snd_mixer_selem_get_capture_switch(elem, SND_MIXER_SCHN_FRONT_LEFT, &on) == 0;
            // ALSA's switch is 1 when sound passes, so muted is its inverse. A control without a
            // switch gives false, with muted set to false as well.
            muted = ok && on == 0;
            return ok;
        });
    }
    bool SetMute(int device, MixerLine line, bool muted) override
    {
        return WithElement(device, line, [&](snd_mixer_elem_t* elem) {
            return line == MixerLine::kSpeaker
                       ? snd_mixer_selem_has_playback_switch(elem) &&
                             snd_mixer_selem_set_playback_switch_all(elem, muted ? 0 : 1) == 0
                       : snd_mixer_selem_has_capture_switch(elem) &&
                             snd_mixer_selem_set_capture_switch_all(elem, muted ? 0 : 1) == 0;
        });
    }

private:
    // Runs fn on the control of the line and returns its result, or false when the card or control
    // is not there. The element belongs to the open mixer, so fn must not keep the pointer.
    template <class F>
    bool WithElement(int device, MixerLine line, F fn)
    {
        // A device is the n-th card, whose number need not be n.
        const std::string name = AlsaMixerName(AlsaCards(), device);
        snd_mixer_t* mixer = nullptr;
        if (name.empty() || snd_mixer_open(&mixer, 0) != 0)
            return false;
        bool ok = false;
        // The order matters: the mixer needs a card attached and the simple element class
        // registered before the load fills in the elements that the search below goes through.
        if (snd_mixer_attach(mixer, name.c_str()) == 0 &&
            snd_mixer_selem_register(mixer, nullptr, nullptr) == 0 && snd_mixer_load(mixer) == 0) {
            const char* const names[2][2] = {{"Master", "PCM"}, {"Capture", "Mic"}};
            // The first name that exists with a volume wins, so a "Master" without playback volume
            // gives way to "PCM". Mute calls pass the same test and so act on the same control as
            // volume calls. Once a control is chosen, a failing fn does not move on to the second
            // name.
            for (const char* element : names[line == MixerLine::kSpeaker ? 0 : 1]) {
                snd_mixer_selem_id_t* id = nullptr;
                // This is stack memory, given back when the function returns; the loop takes it at
                // most twice.
                snd_mixer_selem_id_alloca(&id);
                snd_mixer_selem_id_set_index(id, 0);
                snd_mixer_selem_id_set_name(id, element);
                snd_mixer_elem_t* elem = snd_mixer_find_selem(mixer, id);
                const bool has =
                    elem && (line == MixerLine::kSpeaker ? snd_mixer_selem_has_playback_volume(elem)
                                                         : snd_mixer_selem_has_capture_volume(elem));
                if (has) {
                    ok = fn(elem);
                    break;
                }
            }
        }
        snd_mixer_close(mixer);
        return ok;
    }
};

std::mutex g_mutex;
std::shared_ptr<IMixerDevices> g_devices;

}  // namespace

void SetMixerDevices(std::shared_ptr<IMixerDevices> devices)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_devices = std::move(devices);
}

std::shared_ptr<IMixerDevices> GetMixerDevices()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    // Also reached after SetMixerDevices was given null, which brings ALSA's cards back.
    if (!g_devices)
        g_devices = std::make_shared<CAlsaMixerDevices>();
    return g_devices;
}

}  // namespace zaudio
