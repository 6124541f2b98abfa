#pragma once

#include <map>
#include <string>
#include <tuple>

#include "AlarmSchemeRecord.h"

namespace GXM {

class AlarmConfigData;
class AlarmSchemeData;
class IAlarmAnalyse;
class IDeviceInfoComponent;

// How the name of an alarm input is made: the input's own name when it already
// holds the device's, else device "_" input; or, for an imported scheme, always
// device "-" input.
enum class InputNaming { AvoidDoubling, Joined };

// The name of a source with the organisation's names: device "-" channel for a
// channel, an alarm input's as naming says.
// -1 when the organisation does not know the device or its channel. This is the
// source page's existence check of a source (CheckAlarmSource there).
int SchemeSourceName(IDeviceInfoComponent* devices, const AlarmSchemeSource_t& source, std::string& name,
                     InputNaming naming = InputNaming::AvoidDoubling);

// The source names of one pass over many schemes (a reload): the schemes name
// the same few hundred channels again and again, and each is asked of the
// organisation once in the pass. Made for the pass and dropped with it, so a
// later pass sees the organisation as it is then.
class SchemeSourceNames {
public:
    explicit SchemeSourceNames(IDeviceInfoComponent* devices) : m_pDevices(devices) {}
    // SchemeSourceName's result and name.
    int Name(const AlarmSchemeSource_t& source, std::string& name, InputNaming naming);
    IDeviceInfoComponent* Devices() const { return m_pDevices; }

private:
    using Key = std::tuple<std::string, int, int, InputNaming>;
    IDeviceInfoComponent* m_pDevices;
    std::map<Key, std::pair<int, std::string>> m_names;
};

// The configuration's values into the record (sources aside).
void ApplySchemeConfig(const AlarmConfigData& config, AlarmScheme_t& scheme);
// The scheme document's metadata and sources into the record, the sources'
// links taken from config. Sources the organisation does not know are left out
// (all are kept, unnamed, without devices). -1 without metadata: nothing changed.
int ApplySchemeDocument(const AlarmSchemeData& data, const AlarmConfigData& config,
                        IDeviceInfoComponent* devices, AlarmScheme_t& scheme,
                        InputNaming naming = InputNaming::AvoidDoubling);

enum SchemeUpdateResult {
    SCHEME_UPDATE_OK = 0,
    SCHEME_UPDATE_NO_CONFIG = -1,    // record untouched
    SCHEME_UPDATE_NO_DOCUMENT = -2,  // configuration values already applied
    SCHEME_UPDATE_NO_METADATA = -3,  // configuration values already applied
};
// Rebuilds the record of the list row from the component's cache.
int UpdateSchemeFromCache(IAlarmAnalyse* alarm, IDeviceInfoComponent* devices, const SchemeListInfo_t& row,
                          AlarmScheme_t& scheme);
// The same with the names of a pass.
int UpdateSchemeFromCache(IAlarmAnalyse* alarm, SchemeSourceNames& names, const SchemeListInfo_t& row,
                          AlarmScheme_t& scheme);

// The configuration of a record; its sources' links keyed by their order.
// Sources without an alarm type are left out here and in the document.
void BuildSchemeConfig(const AlarmScheme_t& scheme, AlarmConfigData& config);
// The configuration as text: 0, or 5 when it cannot be written.
int WriteSchemeConfig(const AlarmConfigData& config, std::string& text);
// The scheme document of a record: its sources, one link carrying the
// configuration text and one metadata entry with metaTemplateId.
int BuildSchemeDocument(const AlarmScheme_t& scheme, int metaTemplateId, AlarmSchemeData& data);

enum SchemeSendResult {
    SCHEME_SEND_OK = 0,
    SCHEME_SEND_NO_COMPONENT = 1,
    SCHEME_SEND_BAD_CONFIG = 5,
    SCHEME_SEND_REFUSED = 6,
};
// Sends the record under status; metaTemplateId goes into the metadata, the
// record's own template into the request.
int SendSchemeRecord(IAlarmAnalyse* alarm, const AlarmScheme_t& scheme, int status, int metaTemplateId);

}  // namespace GXM
