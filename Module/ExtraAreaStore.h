#pragma once

#include <map>
#include <string>

#include "Src/msg/ExtraMAreaMsg.h"

namespace RWSdk {

// The extra module's copy of the map areas: areas by id with their points,
// the areas of each device, and the area rights, read from and written to
// the XML documents the CMS exchanges. Not thread-safe: the module guards it.
class ExtraAreaStore {
public:
    // 0, or negative when the text does not parse or lacks its root.
    int LoadAreas(const std::string& xml);
    int LoadAreaPoints(const std::string& areaId, const std::string& xml);
    int LoadRelations(const std::string& xml);
    int LoadRights(const std::string& xml);

    bool IsRightEnabled(int right) const;
    const ExtraMAreaMap& Areas() const { return m_areas; }
    const ExtraMRelationMap& Relations() const { return m_relations; }
    int GetArea(const std::string& areaId, ExtraMRecord& out) const;
    void PutArea(const std::string& areaId, const ExtraMRecord& area);
    // Takes the area out, and every relation that names it.
    void RemoveArea(const std::string& areaId);
    int CountAreasOfType(int areaType) const;
    bool HasAreaNamed(const std::string& name) const;

    void AddRelation(const std::string& deviceId, const std::string& areaId, int areaType);
    void RemoveRelation(const std::string& deviceId, const std::string& areaId);
    int RelationCount(const std::string& deviceId) const;
    // Devices with at least one relation.
    int DevicesWithRelations() const;
    // Devices the next relations document names: those with relations and
    // those whose relations changed since the last one was written.
    int DevicesToSave() const;
    // After a relations document went out: no changes pending.
    void ClearChanges() { m_changed.clear(); }

    // The documents, cut to no more than limit bytes; 0, or -2 when cut.
    // The relations document also names, with no areas, a device and area
    // type whose last relation was removed, so the server drops it too.
    int WriteRelations(std::string& out, size_t limit) const;
    int WritePoints(const ExtraMRecord& area, std::string& out, size_t limit) const;
    // A device's on-screen text as six-line channel groups; channel -1
    // numbers the groups from 1, another value names the one channel.
    int WriteOsd(const std::string& deviceId, const std::string& text, int channel, std::string& out,
                 size_t limit) const;

private:
    ExtraMAreaMap m_areas;
    ExtraMRelationMap m_relations;
    std::map<int, int> m_rights;
    // Device to the area type of its latest relation change.
    std::map<std::string, int> m_changed;
};

}  // namespace RWSdk
