#pragma once

#include <memory>
#include <string>
#include <vector>

namespace zaudio {

// The two lines of the computer's mixer the talk page sets.
enum class MixerLine { kSpeaker, kMicrophone };

// The computer's mixer devices (the sound cards), each with at most one
// volume and one mute switch per line. Volumes run from 0 to the control's
// own maximum. Every call opens and closes its device.
class IMixerDevices {
public:
    virtual ~IMixerDevices() = default;
    virtual int Count() = 0;
    // False when the device has no such control or cannot be opened.
    virtual bool GetVolume(int device, MixerLine line, long& value, long& max) = 0;
    virtual bool SetVolume(int device, MixerLine line, long value) = 0;
    virtual bool GetMute(int device, MixerLine line, bool& muted) = 0;
    virtual bool SetMute(int device, MixerLine line, bool muted) = 0;
};

// ALSA's name of the device-th card of the listed card numbers ("hw:<number>"); empty past the list.
std::string AlsaMixerName(const std::vector<int>& cards, int device);

// The mixer devices every mixer user of the process sees: ALSA's cards until others are set.
void SetMixerDevices(std::shared_ptr<IMixerDevices> devices);
std::shared_ptr<IMixerDevices> GetMixerDevices();

}  // namespace zaudio
