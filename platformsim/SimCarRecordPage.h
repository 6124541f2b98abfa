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
    // The pass's picture on the picture server; empty: the row's picture button asks the ping host.
    std::string pictureUrl;
};

// The search form's values, read from the page address's query.
struct CarQuery {
    static constexpr int kPerPage = 20;
    static constexpr size_t kPlateMax = 32;
    int64_t start = 0;  // seconds since 1970, 0 for no bound
    int64_t end = 0;
    std::string startText;  // as typed, for the form
    std::string endText;
    std::string plate;  // a part of the plate, any case
    int page = 1;       // from 1
    std::string error;  // a bound that could not be read, named for the page
};

// The path of the platform's vehicle record search page, and of its export as CSV.
const char* CarRecordPagePath();
const char* CarRecordExportPath();

// Reads "start", "end" ("yyyy-MM-dd hh:mm[:ss]", local time), "plate" and "page"
// from a URL query; bad values are dropped and named in error.
CarQuery ParseCarQuery(const std::string& query);
// The passes the query selects, newest first, all pages.
std::vector<CarRecord> SelectCarRecords(const std::vector<CarRecord>& records, const CarQuery& query);

// The search page over these passes: a form with the time span and a plate,
// the selected passes newest first, twenty to a page with links to the other
// pages and to the export. Each row holds the bay, the plate and the time, and
// buttons that ask the hosting client to play the bay's linked recordings
// around the pass or to show its picture. On load the page asks the client
// whether the picture server (pictureHost, "host:port") answers. Outside text
// is escaped; the locale picks the page's language.
std::string CarRecordPageHtml(const std::vector<CarRecord>& records, const std::string& locale,
                              const std::string& pictureHost, const CarQuery& query = CarQuery());
// The selected passes as CSV (UTF-8): bay, plate, time.
std::string CarRecordCsv(const std::vector<CarRecord>& records, const CarQuery& query);

}  // namespace platformsim
