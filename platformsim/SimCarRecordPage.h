#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platformsim {

// A vehicle pass as the platform's record search lists it.
struct CarRecord {
    std::string bayChannelId;
    std::string bayName;
    std::string plate;
    int32_t time = 0;  // seconds since 1970
};

// The path of the platform's vehicle record search page.
const char* CarRecordPagePath();

// The search page over these passes, newest first: each row holds the bay, the
// plate and the time, and buttons that ask the hosting client to play the
// bay's linked recordings around the pass or to show its picture. On load the
// page asks the client whether the picture server (pictureHost, "host:port")
// answers. Outside text is escaped; the locale picks the page's language.
std::string CarRecordPageHtml(const std::vector<CarRecord>& records, const std::string& locale,
                              const std::string& pictureHost);

}  // namespace platformsim
