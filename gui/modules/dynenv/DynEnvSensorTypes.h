#pragma once

// The sensor types of the power-and-environment channels, their names and
// icons, and the state texts of one report.
#include <QString>

namespace GXM {

enum DynEnvSensorType {
    DYN_TYPE_ALL = 0,
    DYN_TYPE_TEMPERATURE = 1,
    DYN_TYPE_HUMIDITY = 2,
    DYN_TYPE_WIND_SPEED = 3,
    DYN_TYPE_DOOR_CTL = 4,
    DYN_TYPE_LIGHT_CTRL = 5,
    DYN_TYPE_OTHERS = 6,
};

enum DynEnvStateFilter { DYN_FILTER_NORMAL = 0, DYN_FILTER_EXCEPTION = 1, DYN_FILTER_ANY = 2 };

struct DynEnvTypeInfo {
    int type;
    int sensorCode;
    const char* nameKey;
    const char* shortNameKey;
    QString thumbIcon;
    QString iconOn;
    QString iconOff;
    QString iconHover;
};

const int kDynEnvTypeCount = 7;
// Rows in type order, which is also the default order of the state pies.
const DynEnvTypeInfo* DynEnvTypeTable();

bool IsDynEnvCodeOfType(int sensorCode, int type);
QString GetDynEnvNameByCode(int sensorCode);
// -1 when both outputs are null; 0 otherwise, outputs unchanged for an unknown type.
int GetDynEnvShortNameAndThumb(int type, QString* shortName, QString* thumbPath);
QString GetDynEnvIconByCode(int sensorCode, bool on);
// The type (1 to 6) a sensor code falls in.
int GetDynEnvTypeOfCode(int sensorCode);

bool IsSwitchSensorCode(int sensorCode);
QString GetDynStateName(int alarmState, int sensorCode, QString statusText, QString unit, float value,
                        int limitType);

}  // namespace GXM
