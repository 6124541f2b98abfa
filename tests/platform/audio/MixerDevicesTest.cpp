// The mixer's devices by ALSA's card numbers, which may have gaps.
#include <gtest/gtest.h>

#include "audio/MixerDevices.h"

namespace {

TEST(MixerDevices, ADeviceOpensTheCardOfItsPlaceNotOfItsIndex)
{
    struct Case {
        std::vector<int> cards;
        int nDevice;
        const char* pszName;
    };
    const Case cases[] = {
        {{0, 1}, 1, "hw:1"}, {{0, 2, 5}, 1, "hw:2"}, {{0, 2, 5}, 2, "hw:5"},
        {{3}, 0, "hw:3"},    {{0, 2, 5}, 3, ""},     {{0, 2, 5}, -1, ""},
        {{}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nDevice);
        EXPECT_EQ(c.pszName, zaudio::AlsaMixerName(c.cards, c.nDevice));
    }
}

}  // namespace
