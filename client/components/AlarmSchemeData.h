#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "wbl/ref/DRefObj.h"

namespace GXM {

struct AlarmTimeEntry {
    int id = 0;
    int beginHour = 0, beginMinute = 0, beginSecond = 0;
    int endHour = 0, endMinute = 0, endSecond = 0;
    int grade = 1;
};

class AlarmPeriod : public wbl::DRefObj {
public:
    uint64_t schemeID = 0;
    std::string toDomain;
    std::vector<AlarmTimeEntry> times;
};

struct AlarmDeviceEntry {
    std::string id;
    std::vector<int> channels;
    std::vector<int> inputs;
};

class AlarmEnable : public wbl::DRefObj {
public:
    uint64_t schemeID = 0;
    int ruleID = 0;
    std::string toDomain;
    std::map<int, std::string> types;  // alarm type -> base type
    std::map<std::string, AlarmDeviceEntry> devices;
    std::vector<std::string> departments;  // "coding" values
    std::string soundFile;

    AlarmDeviceEntry* FindDevice(const std::string& id);
    // A new entry, replacing any entry of that id.
    AlarmDeviceEntry* AddDevice(const std::string& id);
};

class AlarmLink : public wbl::DRefObj {
public:
    uint64_t schemeID = 0;
    int ruleID = 0;
    std::string toDomain;
    std::vector<std::string> todos;
};

class AlarmMetadata : public wbl::DRefObj {
public:
    uint64_t schemeID = 0;
    int templateID = 0;
    std::string toDomain;
    std::string schemeName;
    std::vector<std::string> others;
    int configType = 0;
};

// The elements of one or more alarm schemes, each list in document order.
class AlarmSchemeData {
public:
    enum { MASK_PERIOD = 1, MASK_ENABLE = 2, MASK_LINK = 4, MASK_METADATA = 8, MASK_ALL = 15 };

    AlarmSchemeData() = default;
    AlarmSchemeData(const AlarmSchemeData&) = delete;
    AlarmSchemeData& operator=(const AlarmSchemeData&) = delete;

    AlarmPeriod* AddPeriod(uint64_t schemeID);
    AlarmEnable* AddEnable(uint64_t schemeID);
    AlarmLink* AddLink(uint64_t schemeID);
    AlarmMetadata* AddMetadata(uint64_t schemeID);
    // Removes every element of the masked kinds of that scheme and domain.
    void Remove(int mask, uint64_t schemeID, const std::string& toDomain);
    // Appends copies of every element to other.
    void CopyTo(AlarmSchemeData& other) const;
    void Clear();

    std::vector<wbl::DRefPtr<AlarmPeriod>> periods;
    std::vector<wbl::DRefPtr<AlarmEnable>> enables;
    std::vector<wbl::DRefPtr<AlarmLink>> links;
    std::vector<wbl::DRefPtr<AlarmMetadata>> metadata;
};

}  // namespace GXM
