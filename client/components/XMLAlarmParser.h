#pragma once

#include <string>

#include "client/components/AlarmParser.h"
#include "wbl/doc/pugi.h"

namespace GXM {

class AlarmEnable;

// The alarm scheme document, root "Alarm", over pugixml.
class XMLAlarmParser : public AlarmParser {
public:
    enum { OK = 0, ERR_LOAD = 1, ERR_ELEMENT = 2, ERR_PARSE = 3, ERR_ATTRIBUTE = 4, ERR_TOO_SMALL = 5 };

    explicit XMLAlarmParser(AlarmSchemeData* data) : AlarmParser(data) {}

    int LoadFromFile(const char* path) override;
    // Written whole through a temporary file and renamed.
    int SaveToFile(const char* path, int mask = 15) override;
    int LoadFromBuffer(char* text, size_t length, bool inPlace) override;
    int SaveToBuffer(char* buffer, size_t size, size_t& length, int mask = 15) override;

    // "h:m:s" split at the first and the last colon.
    static void SplitTime(const char* text, int& hour, int& minute, int& second);

private:
    int ReadDocument(pugi::xml_document& doc);
    int ReadMetadata(pugi::xml_node node);
    int ReadPeriod(pugi::xml_node node);
    int ReadLink(pugi::xml_node node);
    int ReadEnable(pugi::xml_node node);
    int ReadEnableChildren(pugi::xml_node node, AlarmEnable* enable);
    std::string Print(int mask);

    int m_nMask = 15;
};

}  // namespace GXM
