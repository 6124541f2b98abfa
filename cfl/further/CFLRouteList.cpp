#include "cfl/further/CFLRouteList.h"

#include <tinyxml.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cfl/CXmlDocument.h"

int32_t CFLWriteRouteList(const std::vector<CFLRouteRecord>& routes, std::string& text)
{
    text.clear();
    for (const CFLRouteRecord& route : routes) {
        char record[80];
        snprintf(record, sizeof(record), "%d|%d|%d|%d|%d|,", route.values[0], route.values[1],
                 route.values[2], route.values[3], route.values[4]);
        text += record;
    }
    return text.size() > 255 ? -1 : 0;
}

void CFLReadRouteList(const char* text, size_t length, std::vector<CFLRouteRecord>& routes)
{
    if (length > 255)
        length = 255;
    CFLRouteRecord record;
    int filled = 0;
    size_t start = 0;
    for (size_t i = 0; i < length && text[i]; ++i) {
        if (text[i] == '|') {
            std::string value(text + start, i - start);
            record.values[filled++] = static_cast<int32_t>(strtol(value.c_str(), nullptr, 10));
            if (filled == 5) {
                routes.push_back(record);
                record = CFLRouteRecord();
                filled = 0;
            }
            start = i + 1;
        } else if (text[i] == ',') {
            start = i + 1;
        }
    }
}
