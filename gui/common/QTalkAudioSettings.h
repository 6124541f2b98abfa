#pragma once

#include <QString>

namespace GXM {

class ITalkStreamComponent;

// The audio parameters of talks and broadcasts, kept in the user's settings:
// the talk component starts every run with the ones last chosen, wherever a
// talk is started from (talk page, live view, popups).
class QTalkAudioSettings {
public:
    // The settings file in the user's configuration folder.
    static QString File();
    // Hands the kept parameters to the component; -1 when none are kept, the
    // file holds values the parameter dialog does not offer, or there is no component.
    static int Load(ITalkStreamComponent* pTalk);
    // Sets them as the component's defaults and keeps them; -1 without a component.
    static int Save(ITalkStreamComponent* pTalk, int nAudioType, int nBits, int nRate);
    // Whether the parameter dialog offers these values.
    static bool Offered(int nAudioType, int nBits, int nRate);
};

}  // namespace GXM
