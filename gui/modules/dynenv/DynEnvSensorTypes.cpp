/*
 * Sorts sensor codes into types with names and icons, and turns a record's raw values into the
 * state text on show. One constant table holds a row per type, at the index equal to its type
 * number; code lookups search rows 1 to 5, and a code not found there counts as "others". Names
 * and states are kept as keys and translated at each call, names in the QObject context and states
 * in that of the list model.
 */
#include "gui/modules/dynenv/DynEnvSensorTypes.h"

#include <QCoreApplication>
#include <QDir>

namespace GXM {

namespace {

// The argument must be a string literal, as it is joined to the path at compile time.
#define DYN_ICON(name) QStringLiteral("/skin/theme/QDynamicEnvironmentCtrl/" name)

// A row's position must equal its type number, because other functions index the table by type.
// QT_TRANSLATE_NOOP only marks a key for the translation tools; the text stored here is still the
// untranslated key.
const DynEnvTypeInfo kTable[kDynEnvTypeCount] = {
    {0, 70, QT_TRANSLATE_NOOP("QObject", "DYN_NAME_ALL"), QT_TRANSLATE_NOOP("QObject", "DYN_NAME_SHORT_ALL"),
     DYN_ICON("thmb_all.png"), DYN_ICON("thmb_all.png"), DYN_ICON("thmb_all.png"),
     DYN_ICON("thmb_all_hover.png")},
    {1, 31, QT_TRANSLATE_NOOP("QObject", "DYN_NAME_TEMPERATURE"),
     QT_TRANSLATE_NOOP("QObject", "DYN_NAME_SHORT_TEMPERATURE"), DYN_ICON("thmb_temperature.png"),
     DYN_ICON("temp.png"), DYN_ICON("temp.png"), DYN_ICON("temp_hover.png")},
    {2, 32, QT_TRANSLATE_NOOP("QObject", "DYN_NAME_HUMIDITY"),
     QT_TRANSLATE_NOOP("QObject", "DYN_NAME_SHORT_HUMIDITY"), DYN_ICON("thmb_humidity.png"),
     DYN_ICON("humidity.png"), DYN_ICON("humidity.png"), DYN_ICON("humidity_hover.png")},
    {3, 34, QT_TRANSLATE_NOOP("QObject", "DYN_NAME_WIND_SPEED"),
     QT_TRANSLATE_NOOP("QObject", "DYN_NAME_SHORT_WIND_SPEED"), DYN_ICON("thmb_wind_speed.png"),
     DYN_ICON("WindSpeed.png"), DYN_ICON("WindSpeed.png"), DYN_ICON("WindSpeed_hover.png")},
    {4, 68, QT_TRANSLATE_NOOP("QObject", "DYN_NAME_DOOR_CTL"),
     QT_TRANSLATE_NOOP("QObject", "DYN_NAME_SHORT_DOOR_CTL"), DYN_ICON("thmb_door_ctrl.png"),
     DYN_ICON("grid_door_ctrl.png"), DYN_ICON("grid_door_ctrl_off.png"),
     DYN_ICON("grid_door_ctrl_on_hover.png")},
    {5, 61, QT_TRANSLATE_NOOP("QObject", "DYN_NAME_LIGHT_CTRL"),
     QT_TRANSLATE_NOOP("QObject", "DYN_NAME_SHORT_LIGHT_CTRL"), DYN_ICON("thumb_light_ctrl.png"),
     DYN_ICON("grid_light_ctrl.png"), DYN_ICON("grid_light_ctrl_off.png"),
     DYN_ICON("grid_light_ctrl_on_hover.png")},
    {6, 71, QT_TRANSLATE_NOOP("QObject", "DYN_NAME_OTHERS"),
     QT_TRANSLATE_NOOP("QObject", "DYN_NAME_SHORT_OTHERS"), DYN_ICON("thmb_other.png"),
     DYN_ICON("others.png"), DYN_ICON("others.png"), DYN_ICON("others_hover.png")},
};

// Rows 1 to 5 name their codes; every other code is "others".
const DynEnvTypeInfo* RowOfCode(int sensorCode)
{
    // Rows 0 and 6 are skipped, so their own codes 70 and 71 give null like any unlisted code.
    for (int i = 1; i <= 5; ++i)
        if (kTable[i].sensorCode == sensorCode)
            return &kTable[i];
    return nullptr;
}

// For these codes GetDynStateName looks at the unit before the alarm state.
const int kSwitchCodes[] = {36, 37, 38, 39, 61, 65, 66, 67, 68};

// The context must be the one used in the QT_TRANSLATE_NOOP marks, or the lookup finds no
// translation and returns the key itself.
QString StateText(const char* key)
{
    return QCoreApplication::translate("GXM::DynEnvListModel", key);
}

}  // namespace

const DynEnvTypeInfo* DynEnvTypeTable()
{
    return kTable;
}

// Code 31 belongs to types 0 and 1. Code 36 has no row of its own and belongs to 0 and "others". A
// type outside the table matches no code.
bool IsDynEnvCodeOfType(int sensorCode, int type)
{
    if (type == DYN_TYPE_ALL)
        return true;
    if (type == DYN_TYPE_OTHERS)
        return RowOfCode(sensorCode) == nullptr;
    if (type < 1 || type > 5)
        return false;
    return kTable[type].sensorCode == sensorCode;
}

QString GetDynEnvNameByCode(int sensorCode)
{
    const DynEnvTypeInfo* row = RowOfCode(sensorCode);
    return QCoreApplication::translate("QObject", row ? row->nameKey : kTable[DYN_TYPE_OTHERS].nameKey);
}

// Either output may be null, and -1 comes back only when both are. An unknown type returns 0 and
// leaves the strings as they were, so the result does not tell whether a row was found.
int GetDynEnvShortNameAndThumb(int type, QString* shortName, QString* thumbPath)
{
    if (!shortName && !thumbPath)
        return -1;
    for (const DynEnvTypeInfo& row : kTable) {
        if (row.type != type)
            continue;
        if (shortName)
            *shortName = QCoreApplication::translate("QObject", row.shortNameKey);
        // The stored path starts with "/", so the joined path keeps a double slash; it still resolves.
        if (thumbPath)
            *thumbPath = QDir::currentPath() + "/" + row.thumbIcon;
        break;
    }
    return 0;
}

QString GetDynEnvIconByCode(int sensorCode, bool on)
{
    const DynEnvTypeInfo* row = RowOfCode(sensorCode);
    // Codes without a row have one icon for both states, so the on flag has no effect here.
    if (!row)
        return kTable[DYN_TYPE_OTHERS].iconOn;
    return on ? row->iconOn : row->iconOff;
}

int GetDynEnvTypeOfCode(int sensorCode)
{
    const DynEnvTypeInfo* row = RowOfCode(sensorCode);
    return row ? row->type : DYN_TYPE_OTHERS;
}

bool IsSwitchSensorCode(int sensorCode)
{
    for (int code : kSwitchCodes)
        if (code == sensorCode)
            return true;
    return false;
}

// The first rule that fits wins: switch value, door status text, then alarm state. The proxy's
// text filter compares against this result, so a change of wording or order here also changes
// which records that filter keeps.
QString GetDynStateName(int alarmState, int sensorCode, QString statusText, QString unit, float value,
                        int limitType)
{
    if (IsSwitchSensorCode(sensorCode)) {
        // The value decides alone here and the alarm state is not looked at: code 61 with unit "2"
        // and value 1 reads as open even when alarmState is 1. Any other integer part reads as
        // closed.
        if (unit == QLatin1String("2"))
            return static_cast<int>(value) == 1
                       ? StateText(QT_TRANSLATE_NOOP("GXM::DynEnvListModel", "DYN_STATE_NAME_SWITCH_OPEN"))
                       : StateText(QT_TRANSLATE_NOOP("GXM::DynEnvListModel", "DYN_STATE_NAME_SWITCH_CLOSE"));
        if (unit == QLatin1String("1") && sensorCode == 68) {
            static const char* const kDoor[][2] = {
                {"openbyremote",
                 QT_TRANSLATE_NOOP("GXM::DynEnvListModel", "DYN_STATE_NAME_DOORCTRL_OPENBYREMOTE")},
                {"openbycard",
                 QT_TRANSLATE_NOOP("GXM::DynEnvListModel", "DYN_STATE_NAME_DOORCTRL_OPENBYCARD")},
                {"offline", QT_TRANSLATE_NOOP("GXM::DynEnvListModel", "DYN_STATE_NAME_DOORCTRL_OFFLINE")},
            };
            // The key may stand anywhere in the status text, in any letter case, and the first
            // match in table order is used. Without a match the alarm state below decides.
            for (const auto& door : kDoor)
                if (statusText.contains(QLatin1String(door[0]), Qt::CaseInsensitive))
                    return StateText(door[1]);
        }
    }
    if (alarmState == 0)
        return StateText(QT_TRANSLATE_NOOP("GXM::DynEnvListModel", "DYN_STATE_NAME_NORMAL"));
    if (alarmState == 1) {
        static const char* const kLimits[] = {
            QT_TRANSLATE_NOOP("GXM::DynEnvListModel", "Upper limit alarm"),
            QT_TRANSLATE_NOOP("GXM::DynEnvListModel", "Lower limit alarm"),
            QT_TRANSLATE_NOOP("GXM::DynEnvListModel", "Upper upper limit alarm"),
            QT_TRANSLATE_NOOP("GXM::DynEnvListModel", "Lower lower limit alarm"),
        };
        // Limit types count from 1 and the array from 0: type 3 gives "Upper upper limit alarm". A
        // type outside 1 to 4 gets the general exception text, as does an alarm state other than 0
        // and 1.
        if (limitType >= 1 && limitType <= 4)
            return StateText(kLimits[limitType - 1]);
    }
    return StateText(QT_TRANSLATE_NOOP("GXM::DynEnvListModel", "DYN_STATE_NAME_EXCEPTION"));
}

}  // namespace GXM
