#pragma once

#include <QString>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "AlarmSchemeRecord.h"
#include "gui/common/TreeItemType.h"

namespace GXM {

// A source kind: the device's node-type set, then the channel's.
using SourceKind = std::pair<TreeItemType, TreeItemType>;
using SourceAlarmTypes = std::map<SourceKind, std::vector<int>>;

// The channel set the device tree gives a device's own item.
TreeItemType DeviceLevelChannelSet();

// The alarm types the client knows, with their translated names and sound
// files, in the language of Localcfg.ini (1001 is never listed).
void BuildAlarmNoticeTable(std::map<int, AlarmNotice_t>& out);
// Without a shipped alarm type table: every type some kind of source can
// raise, named by the client's alarm-name table (1001 left out).
void AddNoticesOfKinds(const SourceAlarmTypes& kinds, std::map<int, AlarmNotice_t>& out);
// The alarm types each kind of source can raise.
void BuildSourceAlarmTypeTable(SourceAlarmTypes& out);
// Adds the power-and-environment kinds.
void AddDynEnvAlarmTypes(SourceAlarmTypes& out);

// True when the table lists the kind and the kind can raise the type.
bool IsAlarmTypeOfKind(const SourceAlarmTypes& table, const SourceKind& kind, int alarmType);

// The categories of the alarm-type tree, in their order.
enum AlarmTypeCategory {
    CATEGORY_VIDEO,
    CATEGORY_DEVICE,
    CATEGORY_SMART,
    CATEGORY_ALARM_CHANNEL,
    CATEGORY_DOOR,
    CATEGORY_TRAFFIC,
    CATEGORY_DYNENV,
    CATEGORY_OTHER,
    CATEGORY_COUNT
};
const std::set<int>& AlarmTypeCategorySet(int category);

// A tool tip that shows a name or a description from the platform as written,
// never as markup, and wraps a long one.
QString PlainTip(const QString& text);

}  // namespace GXM
