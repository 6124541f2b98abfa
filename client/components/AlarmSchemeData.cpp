/*
 * Keeps the parts of alarm schemes in four lists of reference-counted elements, each tagged with a
 * scheme id and a domain. The Add methods append an empty element for the caller to fill, and
 * Remove and CopyTo work on whole elements. There is no locking here, so callers must keep other
 * threads out.
 */
#include "client/components/AlarmSchemeData.h"

#include <algorithm>

namespace GXM {

AlarmDeviceEntry* AlarmEnable::FindDevice(const std::string& id)
{
    auto it = devices.find(id);
    return it == devices.end() ? nullptr : &it->second;
}

AlarmDeviceEntry* AlarmEnable::AddDevice(const std::string& id)
{
    // The reference is to the map's own element, so the returned pointer holds until that device
    // is erased or the map goes away.
    AlarmDeviceEntry& entry = devices[id];
    entry = AlarmDeviceEntry();
    entry.id = id;
    return &entry;
}

namespace {
template <class T>
T* Append(std::vector<wbl::DRefPtr<T>>& list, uint64_t schemeID)
{
    // The list keeps a reference, so the raw pointer returned lives as long as the element stays
    // listed.
    wbl::DRefPtr<T> element(new T);
    element->schemeID = schemeID;
    list.push_back(element);
    return element.get();
}

template <class T>
void RemoveMatching(std::vector<wbl::DRefPtr<T>>& list, uint64_t schemeID, const std::string& toDomain)
{
    // remove_if keeps the order of the remaining elements, and both id and domain must match.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const wbl::DRefPtr<T>& e) {
                                  return e->schemeID == schemeID && e->toDomain == toDomain;
                              }),
               list.end());
}

template <class T>
void CopyList(const std::vector<wbl::DRefPtr<T>>& from, std::vector<wbl::DRefPtr<T>>& to)
{
    // Each element is copied into a new object, so later changes on one side do not show on the
    // other.
    for (const auto& e : from)
        to.push_back(wbl::DRefPtr<T>(new T(*e)));
}
}  // namespace

AlarmPeriod* AlarmSchemeData::AddPeriod(uint64_t schemeID)
{
    return Append(periods, schemeID);
}
AlarmEnable* AlarmSchemeData::AddEnable(uint64_t schemeID)
{
    return Append(enables, schemeID);
}
AlarmLink* AlarmSchemeData::AddLink(uint64_t schemeID)
{
    return Append(links, schemeID);
}
AlarmMetadata* AlarmSchemeData::AddMetadata(uint64_t schemeID)
{
    return Append(metadata, schemeID);
}

// The mask bits combine: 5 clears periods and links and leaves the other two lists alone.
void AlarmSchemeData::Remove(int mask, uint64_t schemeID, const std::string& toDomain)
{
    if (mask & MASK_PERIOD)
        RemoveMatching(periods, schemeID, toDomain);
    if (mask & MASK_ENABLE)
        RemoveMatching(enables, schemeID, toDomain);
    if (mask & MASK_LINK)
        RemoveMatching(links, schemeID, toDomain);
    if (mask & MASK_METADATA)
        RemoveMatching(metadata, schemeID, toDomain);
}

void AlarmSchemeData::CopyTo(AlarmSchemeData& other) const
{
    CopyList(periods, other.periods);
    CopyList(enables, other.enables);
    CopyList(links, other.links);
    CopyList(metadata, other.metadata);
}

void AlarmSchemeData::Clear()
{
    periods.clear();
    enables.clear();
    links.clear();
    metadata.clear();
}

}  // namespace GXM
