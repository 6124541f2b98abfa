#pragma once

#include <memory>
#include <string>

namespace ztts {

// Speaks UTF-8 texts without blocking its caller. The text is plain text:
// markup in it is read out, never interpreted.
class ISpeaker {
public:
    virtual ~ISpeaker() = default;
    // True when a voice and a sound output are there.
    virtual bool IsAvailable() = 0;
    // Replaces what is being spoken. With bRepeat the text is spoken over and
    // over until the next call; an empty text only ends the speech.
    virtual void Speak(const std::string& strUtf8, bool bRepeat) = 0;
};

// The speaker of the process. Until one is set the first use makes the
// espeak-ng speaker where it has a voice, else a silent one.
void SetSpeaker(std::shared_ptr<ISpeaker> speaker);
std::shared_ptr<ISpeaker> GetSpeaker();

// A speaker that is never available and says nothing.
std::shared_ptr<ISpeaker> MakeSilentSpeaker();
// The espeak-ng speaker, or null when it has no voice.
std::shared_ptr<ISpeaker> MakeEspeakSpeaker();

}  // namespace ztts
