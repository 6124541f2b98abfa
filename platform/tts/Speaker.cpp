#include "tts/Speaker.h"

#include <mutex>

namespace ztts {

namespace {

class CSilentSpeaker : public ISpeaker {
public:
    bool IsAvailable() override { return false; }
    void Speak(const std::string&, bool) override {}
};

std::mutex s_mutex;
std::shared_ptr<ISpeaker> s_speaker;

}  // namespace

std::shared_ptr<ISpeaker> MakeSilentSpeaker()
{
    return std::make_shared<CSilentSpeaker>();
}

void SetSpeaker(std::shared_ptr<ISpeaker> speaker)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    s_speaker = std::move(speaker);
}

std::shared_ptr<ISpeaker> GetSpeaker()
{
    std::lock_guard<std::mutex> lock(s_mutex);
    if (!s_speaker) {
        s_speaker = MakeEspeakSpeaker();
        if (!s_speaker)
            s_speaker = MakeSilentSpeaker();
    }
    return s_speaker;
}

}  // namespace ztts
