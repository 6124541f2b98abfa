/*
 * Holds the tables that say which alarm types belong to which kind of source and to which
 * category, and builds the notice entries with their names and sounds. A kind is a pair of bit
 * sets, one for the device and one for the channel, and lookups compare both exactly. The builders
 * add to the map they are given and do not clear it first.
 */
#include "AlarmSchemeTypes.h"

#include <QDir>
#include <QString>

#include <algorithm>

#include "gui/common/AlarmTypeInfo.h"
#include "gui/common/QAppPaths.h"
#include "gui/common/QCommon.h"
#include "gui/common/QIniSettings.h"

namespace GXM {

namespace {
TreeItemType Bits(std::initializer_list<int> bits)
{
    TreeItemType type;
    for (int bit : bits)
        type = type | TreeItemType::Bit(bit);
    return type;
}

// Enters the same types for each pairing of a device bit with a channel set: devices 49 and 50
// with the three video sets make six entries. A pair entered before is overwritten, not extended.
void AddKinds(SourceAlarmTypes& out, std::initializer_list<int> deviceBits,
              const std::vector<TreeItemType>& channels, const std::vector<int>& types)
{
    for (int device : deviceBits)
        for (const TreeItemType& channel : channels)
            out[{Bits({1, device}), channel}] = types;
}

// Both ends are included, so 81 to 85 gives five ids; a start above the end gives an empty list.
std::vector<int> Range(int from, int to)
{
    std::vector<int> out;
    for (int id = from; id <= to; ++id)
        out.push_back(id);
    return out;
}

// Keeps the order of the parts and any duplicates; SetOf is the variant that drops them.
std::vector<int> Join(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> out;
    for (const auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

std::set<int> SetOf(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> all = Join(parts);
    return std::set<int>(all.begin(), all.end());
}
}  // namespace

// Serves as the channel half of the key for alarms of the device itself. Lookups have to pass this
// same value, because the table matches whole keys and does not test single bits.
TreeItemType DeviceLevelChannelSet()
{
    return TreeItemType(0xFFFFFFFFu);
}

void BuildAlarmNoticeTable(std::map<int, AlarmNotice_t>& out)
{
    QIniSettings ini(QAppPaths::SettingsFile());
    // A missing setting counts as language 1, while text that is not a number becomes 0 through
    // toInt.
    const int language =
        ini.ReadString(QStringLiteral("Language"), QStringLiteral("type"), QStringLiteral("1")).toInt();
    std::map<int, AlarmTypeInfoEntry> entries;
    GetAlarmTypeInfo(entries, language);
    for (const auto& entry : entries) {
        if (entry.first == 1001)
            continue;
        AlarmNotice_t notice;
        notice.id = entry.first;
        notice.name = QCommon::CovertAlarmNameByType(entry.first).toUtf8().toStdString();
        notice.file = entry.second.strFile;
        // Replaces an entry already held under this id, unlike AddNoticesOfKinds, which keeps it.
        out[entry.first] = notice;
    }
}

// Fills gaps: types already in the map keep their name and sound, and a new one gets a name but no
// sound file. A type listed under several kinds is added at its first appearance.
void AddNoticesOfKinds(const SourceAlarmTypes& kinds, std::map<int, AlarmNotice_t>& out)
{
    for (const auto& kind : kinds)
        for (int id : kind.second) {
            if (id == 1001 || out.count(id))
                continue;
            AlarmNotice_t notice;
            notice.id = id;
            notice.name = QCommon::CovertAlarmNameByType(id).toUtf8().toStdString();
            out[id] = notice;
        }
}

void BuildSourceAlarmTypeTable(SourceAlarmTypes& out)
{
    const std::vector<TreeItemType> video = {Bits({2, 54, 6}), Bits({2, 54, 7}), Bits({2, 54, 8})};
    const std::vector<TreeItemType> alarmIn = {Bits({2, 4})};
    const std::vector<TreeItemType> deviceLevel = {DeviceLevelChannelSet()};
    const std::vector<int> ivsB = {1,   3,   4,   302, 303, 304, 305, 306, 307, 308, 309,
                                   311, 314, 319, 587, 575, 577, 578, 586, 326, 13};
    std::vector<int> smart = ivsB;
    // Goes in before the last element, so 13 stays at the end: the list closes with 326, 1909, 13.
    smart.insert(smart.end() - 1, 1909);

    AddKinds(out, {14, 15, 16, 18, 19, 23, 25, 30, 38, 51}, video, {1, 3, 4, 13});
    AddKinds(out, {26}, video, {1, 3, 4, 588, 13});
    AddKinds(out, {27}, video, {1, 3, 4, 302, 303, 305, 307, 309, 587, 577, 578, 13});
    AddKinds(out, {28}, video, ivsB);
    AddKinds(out, {45}, video,
             {1, 3, 4, 302, 303, 305, 306, 307, 309, 311, 314, 319, 587, 575, 577, 578, 586, 13});
    AddKinds(out, {49, 50}, video, smart);
    AddKinds(out, {14, 15, 16, 18, 19, 23, 25, 26, 27, 28, 30, 38, 49, 50, 51}, alarmIn, {2});
    AddKinds(out, {14, 15, 16, 18, 19, 23, 27, 49, 50, 51}, deviceLevel, {5, 6, 16});
    AddKinds(out, {38}, deviceLevel, Join({{5, 6, 16, 8}, Range(201, 212), {216, 1001, 1002, 16}}));
    // These kinds are entered with an empty list; IsAlarmTypeOfKind answers false for them, just
    // as for a kind that is absent.
    AddKinds(out, {25, 26, 28, 30}, deviceLevel, {});
    AddKinds(out, {31}, {Bits({2, 9, 67}), Bits({2, 9, 68}), Bits({2, 9, 69})},
             {321, 322, 323, 324, 325, 559, 560, 561, 568, 573, 581, 562, 563,
              556, 565, 557, 558, 564, 566, 327, 582, 567, 570, 583, 580});
    AddKinds(out, {35}, {Bits({2, 56})}, Range(81, 85));
    AddKinds(out, {40}, {Bits({2, 13})}, Join({Range(41, 47), Range(51, 57), {59}, Range(60, 69)}));
    AddDynEnvAlarmTypes(out);
}

// Five channel kinds get one type each, and bit 62 gets what is left of the two ranges. They hold
// 67 and 24 ids, 91 together, so 86 remain after the five are taken out. A new single is removed
// from the rest through taken, which keeps a type from standing under two of these kinds.
void AddDynEnvAlarmTypes(SourceAlarmTypes& out)
{
    const std::pair<int, int> singles[] = {{57, 1881}, {58, 1882}, {59, 1884}, {60, 1850}, {61, 1855}};
    std::vector<int> taken;
    for (const auto& single : singles) {
        out[{Bits({1, 41}), Bits({2, 47, single.first})}] = {single.second};
        taken.push_back(single.second);
    }
    std::vector<int> rest;
    for (int id : Join({Range(1801, 1867), Range(1881, 1904)}))
        if (std::find(taken.begin(), taken.end(), id) == taken.end())
            rest.push_back(id);
    out[{Bits({1, 41}), Bits({2, 47, 62})}] = rest;
}

bool IsAlarmTypeOfKind(const SourceAlarmTypes& table, const SourceKind& kind, int alarmType)
{
    auto it = table.find(kind);
    return it != table.end() &&
           std::find(it->second.begin(), it->second.end(), alarmType) != it->second.end();
}

// The sets are found by position, so their order must follow the category numbers. They are built
// on the first call and live until the program ends, so the returned reference may be kept. A
// number outside the range, such as -1, gives the empty set.
const std::set<int>& AlarmTypeCategorySet(int category)
{
    static const std::set<int> kSets[CATEGORY_COUNT] = {
        {1, 3, 4, 13, 1909},
        {5, 6, 7, 9, 10, 11, 12, 16},
        SetOf({Range(301, 327), Range(556, 568), {570}, Range(572, 588), {594, 897, 898, 899}}),
        SetOf({{2}, Range(81, 85), Range(100, 103)}),
        SetOf({Range(41, 47), Range(51, 57), Range(59, 69)}),
        SetOf({Range(201, 218)}),
        SetOf({Range(1801, 1867), Range(1881, 1904)}),
        SetOf({{1001, 1002}, Range(1201, 1209)}),
    };
    static const std::set<int> kNone;
    return category >= 0 && category < CATEGORY_COUNT ? kSets[category] : kNone;
}

QString PlainTip(const QString& text)
{
    // An empty text stays empty instead of becoming an empty paragraph, which would no longer
    // count as having no tip.
    if (text.isEmpty())
        return QString();
    // Escaping makes markup characters in the text show as typed, and pre-wrap keeps its line
    // breaks and runs of spaces, which rich text would otherwise fold together.
    return QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

}  // namespace GXM
