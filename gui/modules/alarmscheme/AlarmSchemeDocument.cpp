/*
 * Converts a scheme record to and from a scheme document and its configuration. Reading from the
 * cache applies the configuration first, then names the document's sources through the
 * organisation and joins them to their links by rule number. Sending goes the other way: the
 * configuration becomes text, the text is put into the document, and the document is handed to the
 * alarm component. Both builders number the sources by the same rule, and the links depend on
 * that.
 */
#include "AlarmSchemeDocument.h"

#include <vector>

#include "client/components/AlarmConfigData.h"
#include "client/components/AlarmSchemeData.h"
#include "client/components/IAlarmAnalyse.h"
#include "client/data/DeviceInfo/IDeviceInfoComponent.h"
#include "client/data/GXMRecords.h"
#include "gui/common/AlarmStateTexts.h"

namespace GXM {

namespace {
// The size of the first attempt, 2 MiB; WriteSchemeConfig retries with a larger buffer when the
// text needs it.
const size_t kConfigBuffer = 2 * 1024 * 1024;

// The unit type of a device's alarm channels by its device type.
bool ChannelName(IDeviceInfoComponent* devices, const std::string& device, int unitType, int index,
                 std::string& name)
{
    ChannelInfo channel;
    // Unit type 3 and index 4 of device "1000" make the id "1000$3$0$4". The index that comes back
    // is compared as well, so a record for some other channel counts as not found.
    std::string id = device + "$" + std::to_string(unitType) + "$0$" + std::to_string(index);
    if (devices->GetChannelBaseInfo(id.c_str(), channel) != 0 || channel.m_nChannelIndex != index)
        return false;
    name = channel.m_strName;
    return true;
}

// The two period records share their field names.
template <class From, class To>
To CopyPeriod(const From& from)
{
    To to;
    to.beginHour = from.beginHour;
    to.beginMin = from.beginMin;
    to.beginSec = from.beginSec;
    to.endHour = from.endHour;
    to.endMin = from.endMin;
    to.endSec = from.endSec;
    to.level = from.level;
    return to;
}

// A source without an alarm type would make the platform's reader refuse the whole document.
bool IsWritten(const AlarmSchemeSource_t& source)
{
    return source.alarmType != 0;
}
}  // namespace

// The name is built in a local string and handed over at the end, so a failure at any step leaves
// the caller's name untouched. With neither a channel nor an input number the result is the
// device's own name.
int SchemeSourceName(IDeviceInfoComponent* devices, const AlarmSchemeSource_t& source, std::string& name,
                     InputNaming naming)
{
    if (!devices)
        return -1;
    DeviceInfo device;
    if (devices->GetDeviceInfo(source.deviceCode.c_str(), device) != 0)
        return -1;
    std::string result = device.m_strName;
    std::string channel;
    // A channel by its device's kind: a bay's, a door's and a sensor's live in units of their own.
    if (source.channelNum >= 0 &&
        CreateAlarmSourceByChannel(device, devices, source.channelNum, false, &result) != 0)
        return -1;
    // When a source has both numbers, the channel must still exist, but the input's name replaces
    // the one made from the channel.
    if (source.inputNum >= 0) {
        if (!ChannelName(devices, source.deviceCode, 3, source.inputNum, channel))
            return -1;
        // Device "Gate" with input "Bell" gives "Gate-Bell" when joined.
        result = naming == InputNaming::Joined ? device.m_strName + "-" + channel
                                               : MakeAlarmSourceName(device.m_strName, channel, true);
    }
    name = result;
    return 0;
}

int SchemeSourceNames::Name(const AlarmSchemeSource_t& source, std::string& name, InputNaming naming)
{
    // The naming belongs to the key because the same input can have a different name under each
    // mode.
    Key key(source.deviceCode, source.channelNum, source.inputNum, naming);
    auto it = m_names.find(key);
    if (it == m_names.end()) {
        std::string found;
        const int result = SchemeSourceName(m_pDevices, source, found, naming);
        // Failures are stored too, so an unknown device is looked up once and not again for each
        // source that uses it.
        it = m_names.emplace(std::move(key), std::make_pair(result, std::move(found))).first;
    }
    if (it->second.first == 0)
        name = it->second.second;
    return it->second.first;
}

// Notices and periods are replaced, not merged: a configuration without periods leaves the record
// with none, not even the default one. Status, id, name, description, template and sources are not
// touched.
void ApplySchemeConfig(const AlarmConfigData& config, AlarmScheme_t& scheme)
{
    scheme.divide = config.divide;
    scheme.defaultLevel = config.defaultLevel;
    scheme.alwaysFlash = config.alarmAlwaysFlash ? 1 : 0;
    scheme.playSoundLoop = config.playSoundLoop ? 1 : 0;
    scheme.autoShowPicture = config.autoShowPic ? 1 : 0;
    scheme.loopCount = config.loopCount;
    scheme.notices.clear();
    for (const auto& entry : config.notices) {
        AlarmNotice_t notice;
        notice.id = entry.second.id;
        notice.name = entry.second.name;
        notice.file = entry.second.soundFile;
        scheme.notices[entry.first] = notice;
    }
    scheme.periods.clear();
    for (const AlarmConfigPeriod& from : config.periods)
        scheme.periods.push_back(CopyPeriod<AlarmConfigPeriod, AlarmTimePeriod_t>(from));
}

namespace {
// The document into the record, naming the sources with names (null: all kept, unnamed).
int ApplyDocument(const AlarmSchemeData& data, const AlarmConfigData& config, SchemeSourceNames* names,
                  AlarmScheme_t& scheme, InputNaming naming)
{
    // This test comes before the first write, which is what keeps the record unchanged on -1.
    if (data.metadata.empty() || !data.metadata.front())
        return -1;
    const AlarmMetadata& meta = *data.metadata.front();
    scheme.schemeId = static_cast<int64_t>(meta.schemeID);
    scheme.templateId = meta.templateID;
    scheme.name = meta.schemeName;
    // Without an entry the old description stays in the record; UpdateSchemeFromCache then puts
    // the list row's in its place.
    if (!meta.others.empty())
        scheme.description = meta.others.front();

    scheme.sources.clear();
    for (const auto& enable : data.enables) {
        // The first type and the first device are read below, so an entry lacking either is passed
        // over.
        if (!enable || enable->types.empty() || enable->devices.empty())
            continue;
        AlarmSchemeSource_t source;
        // A record's source holds one type, one device and at most one channel and one input, so
        // further ones in the same entry are not carried over.
        source.alarmType = enable->types.begin()->first;
        source.baseType = enable->types.begin()->second;
        const AlarmDeviceEntry& device = enable->devices.begin()->second;
        // An entry without an id of its own is known by its key in the device map.
        source.deviceCode = device.id.empty() ? enable->devices.begin()->first : device.id;
        source.soundFile = enable->soundFile;
        if (!device.channels.empty())
            source.channelNum = device.channels.front();
        if (!device.inputs.empty())
            source.inputNum = device.inputs.front();
        // A source that cannot be named is dropped from the record, so a later save of that record
        // no longer contains it.
        if (names && names->Name(source, source.displayName, naming) != 0)
            continue;
        // Links are found by the entry's rule number, not by its position, so entries skipped
        // above do not shift the links of those that follow.
        auto videos = config.videos.find(enable->ruleID);
        if (videos != config.videos.end())
            source.linkVideos = videos->second;
        auto actions = config.actions.find(enable->ruleID);
        if (actions != config.actions.end())
            source.linkActions = actions->second;
        scheme.sources.push_back(source);
    }
    return 0;
}
}  // namespace

int ApplySchemeDocument(const AlarmSchemeData& data, const AlarmConfigData& config,
                        IDeviceInfoComponent* devices, AlarmScheme_t& scheme, InputNaming naming)
{
    SchemeSourceNames names(devices);
    // A null names pointer stands for "no devices". Passing names itself would make each lookup
    // return -1 and so drop every source.
    return ApplyDocument(data, config, devices ? &names : nullptr, scheme, naming);
}

int UpdateSchemeFromCache(IAlarmAnalyse* alarm, IDeviceInfoComponent* devices, const SchemeListInfo_t& row,
                          AlarmScheme_t& scheme)
{
    SchemeSourceNames names(devices);
    return UpdateSchemeFromCache(alarm, names, row, scheme);
}

// The configuration has to be fetched before the document, since the sources take their links from
// it. Each failure returns at once and what was applied before it stays, so a caller that needs
// all or nothing should work on a copy.
int UpdateSchemeFromCache(IAlarmAnalyse* alarm, SchemeSourceNames& names, const SchemeListInfo_t& row,
                          AlarmScheme_t& scheme)
{
    if (!alarm)
        return SCHEME_UPDATE_NO_CONFIG;
    AlarmConfigData config;
    if (alarm->GetAlarmConfigBySchemeName(row.name, config) != 0)
        return SCHEME_UPDATE_NO_CONFIG;
    ApplySchemeConfig(config, scheme);
    AlarmSchemeData data;
    if (alarm->GetAlarmSchemeById(row.dbId, &data) != 0)
        return SCHEME_UPDATE_NO_DOCUMENT;
    if (ApplyDocument(data, config, names.Devices() ? &names : nullptr, scheme, InputNaming::AvoidDoubling) !=
        0)
        return SCHEME_UPDATE_NO_METADATA;
    // The platform's list row holds the scheme's template and description as
    // well; a document without them (the platform's own schemes carry
    // templateID 0 and no "Other") takes the row's, or the next save of the
    // record (a close, a launch, a change in the wizard) would drop them there.
    if (scheme.templateId == 0)
        scheme.templateId = row.templateId;
    // The first metadata entry exists and is not null here, because ApplyDocument has returned 0.
    if (data.metadata.front()->others.empty())
        scheme.description = row.description;
    return SCHEME_UPDATE_OK;
}

// The rule number counts written sources, not all sources. With three sources of which the second
// has alarm type 0, the first gets rule 0 and the third rule 1. BuildSchemeDocument must skip and
// count in the same way, or links would end up on the wrong source.
void BuildSchemeConfig(const AlarmScheme_t& scheme, AlarmConfigData& config)
{
    config = AlarmConfigData();
    int rule = 0;
    for (const AlarmSchemeSource_t& source : scheme.sources) {
        if (!IsWritten(source))
            continue;
        if (!source.linkVideos.empty())
            config.videos[rule] = source.linkVideos;
        if (!source.linkActions.empty())
            config.actions[rule] = source.linkActions;
        // Counts a source without links as well, since it still takes a rule number in the
        // document.
        ++rule;
    }
    for (const auto& entry : scheme.notices) {
        AlarmConfigType type;
        type.id = entry.second.id;
        type.name = entry.second.name;
        type.soundFile = entry.second.file;
        config.notices[entry.first] = type;
    }
    for (const AlarmTimePeriod_t& from : scheme.periods)
        config.periods.push_back(CopyPeriod<AlarmTimePeriod_t, AlarmConfigPeriod>(from));
    config.defaultLevel = scheme.defaultLevel;
    config.divide = scheme.divide;
    config.alarmAlwaysFlash = scheme.alwaysFlash != 0;
    config.playSoundLoop = scheme.playSoundLoop != 0;
    config.autoShowPic = scheme.autoShowPicture != 0;
    config.loopCount = scheme.loopCount;
}

int WriteSchemeConfig(const AlarmConfigData& config, std::string& text)
{
    std::vector<char> buffer(kConfigBuffer);
    size_t written = 0;
    if (config.Write(buffer.data(), buffer.size(), written) != 0) {
        // After a failed write, written is taken as the size needed. 0 gives no size to retry
        // with, and a value near SIZE_MAX would overflow in the addition below. A reported 3000000
        // leads to a second try with 3000001 bytes.
        if (written == 0 || written >= SIZE_MAX - 1)
            return SCHEME_SEND_BAD_CONFIG;
        buffer.assign(written + 1, '\0');
        if (config.Write(buffer.data(), buffer.size(), written) != 0)
            return SCHEME_SEND_BAD_CONFIG;
    }
    // The length is held to the buffer's size, so the copy cannot read past its end.
    text.assign(buffer.data(), std::min(written, buffer.size()));
    return 0;
}

// The configuration is turned into text before data is cleared, so a failure there leaves the
// caller's document as it was.
int BuildSchemeDocument(const AlarmScheme_t& scheme, int metaTemplateId, AlarmSchemeData& data)
{
    const uint64_t id = static_cast<uint64_t>(scheme.schemeId);
    AlarmConfigData config;
    BuildSchemeConfig(scheme, config);
    std::string configText;
    if (WriteSchemeConfig(config, configText) != 0)
        return SCHEME_SEND_BAD_CONFIG;

    data.Clear();
    int rule = 0;
    for (const AlarmSchemeSource_t& source : scheme.sources) {
        if (!IsWritten(source))
            continue;
        AlarmEnable* enable = data.AddEnable(id);
        // Takes the number before raising it, so the first written source has rule 0, as in
        // BuildSchemeConfig.
        enable->ruleID = rule++;
        AlarmDeviceEntry* device = enable->AddDevice(source.deviceCode);
        // A negative number means the source has no channel, or below no input; the list stays
        // empty and reads back as the record's default of -1.
        if (source.channelNum >= 0)
            device->channels.push_back(source.channelNum);
        if (source.inputNum >= 0)
            device->inputs.push_back(source.inputNum);
        enable->types[source.alarmType] = source.baseType;
        enable->soundFile = source.soundFile;
    }
    AlarmLink* link = data.AddLink(id);
    link->todos.push_back(configText);
    AlarmMetadata* meta = data.AddMetadata(id);
    meta->schemeName = scheme.name;
    meta->templateID = metaTemplateId;
    // ApplyDocument reads the description back from the first entry. It is added even when empty,
    // so an emptied description is not mistaken for a missing one.
    meta->others.push_back(scheme.description);
    return 0;
}

// The status sent is the argument; the record's own status is neither read nor changed, so the
// caller has to update it after a success.
int SendSchemeRecord(IAlarmAnalyse* alarm, const AlarmScheme_t& scheme, int status, int metaTemplateId)
{
    if (!alarm)
        return SCHEME_SEND_NO_COMPONENT;
    AlarmSchemeData data;
    if (BuildSchemeDocument(scheme, metaTemplateId, data) != 0)
        return SCHEME_SEND_BAD_CONFIG;
    if (alarm->SaveAlarmScheme(scheme.name.c_str(), scheme.templateId, status, scheme.description.c_str(),
                               scheme.schemeId, &data) != 0)
        return SCHEME_SEND_REFUSED;
    return SCHEME_SEND_OK;
}

}  // namespace GXM
