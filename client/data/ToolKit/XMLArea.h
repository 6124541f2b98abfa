#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "client/data/ToolKit/AreaInfo.h"
#include "wbl/str/DStr.h"

namespace RWSdkToolKit {

// The platform's areas, the device-area relations and the area alarm rights,
// with the texts they travel in, and the overlay configuration text. Parses
// the caller's buffer in place. Build results: 0; -1 nothing to write; 4 an
// element could not be added; -2 the text did not fit the output, which then
// holds its first size - 1 bytes. The owner serialises all calls.
class XMLArea {
public:
    using AreaMap = std::map<std::string, AreaInfo>;
    using RelationMap = std::map<std::string, std::map<std::string, int>>;

    virtual ~XMLArea() = default;

    virtual int ParseAreaInfos(char* buffer, size_t length);
    virtual int ParseAreaPosition(const wbl::DStr& areaId, char* buffer, size_t length);
    virtual int ParseDeviceAreaRelations(char* buffer, size_t length);
    virtual int ParseRightConfig(char* buffer, size_t length);
    virtual bool IsRightEnabled(int key);
    virtual AreaMap GetAreaMap() const { return m_areas; }
    virtual int GetAreaInfo(const wbl::DStr& areaId, AreaInfo& info) const;
    virtual int AddAreaInfo(const wbl::DStr& areaId, const AreaInfo& info);
    virtual int DelAreaInfo(const wbl::DStr& areaId);
    virtual int ModifyAreaInfo(const wbl::DStr& areaId, const AreaInfo& info)
    {
        return AddAreaInfo(areaId, info);
    }
    virtual int GetAreaCountByType(int areaType) const;
    virtual bool IsAreaNameExist(const wbl::DStr& name) const;
    virtual RelationMap GetRelationMap() const { return m_relations; }
    virtual int SetDeviceRelation(const wbl::DStr& deviceId, const std::map<std::string, int>& areas);
    virtual int DelDeviceRelation(const wbl::DStr& deviceId);
    virtual int AddRelation(const wbl::DStr& deviceId, const wbl::DStr& areaId, int areaType);
    virtual int DelRelation(const wbl::DStr& deviceId, const wbl::DStr& areaId);
    virtual int GetRelationCount(const wbl::DStr& deviceId) const;
    virtual int GetChangedRelationCount() const { return static_cast<int>(m_changed.size()); }
    virtual int BuildDeviceAreaRelations(char* output, size_t size, int& length);
    virtual int BuildAreaPosition(const std::list<AreaPos>& positions, char* output, size_t size,
                                  int& length);
    virtual int BuildAreaPositionTime(const std::list<AreaPos>& positions, const AreaSchedule& schedule,
                                      char* output, size_t size, int& length);
    virtual int BuildOsdConfig(const wbl::DStr& deviceId, const wbl::DStr& text, char* output, size_t size,
                               int& length);
    virtual int BuildChannelOsdConfig(const wbl::DStr& deviceId, int channelIndex, const wbl::DStr& text,
                                      char* output, size_t size, int& length);

    // The overlay text cut into lines of at most 34 bytes of the local code
    // page, never inside a two-byte character; each line back in UTF-8.
    static std::list<std::string> OsdLines(const std::string& utf8);

private:
    int BuildOsd(const std::string& deviceId, bool numberGroups, int channelNo, const std::string& text,
                 char* output, size_t size, int& length);

    AreaMap m_areas;
    RelationMap m_relations;
    std::map<int, int> m_rights;
    std::map<std::string, int> m_changed;
};

}  // namespace RWSdkToolKit
