/*
 * Holds the fixed list of shell modules and answers lookups by number or class name, and works out
 * the percentage shown for a start-up position. Rows must stand in number order without gaps,
 * since a number is turned straight into an array index; a row moved out of order would make
 * lookups return the wrong module. The entries are constant static data, so returned pointers stay
 * valid for the whole run and are not the caller's to free. Display names are only marked for
 * translation here and remain the source text.
 */
#include "gui/app/QModuleTable.h"

#include <QtGlobal>

namespace GXM {

namespace {

// clang-format off
const ModuleEntry kModules[QModuleTable::kCount] = {
    {1,  "GXM::QRealMonitorCtrl",        "BTN_TOOLBAR_REALPLAY",           QT_TRANSLATE_NOOP("QKVAClientApp", "RealMonitorCtrl"),    true,  6},
    {2,  "GXM::QTimePlayBackCtrl",       "BTN_TOOLBAR_PLAYBACK",           QT_TRANSLATE_NOOP("QKVAClientApp", "TimePlayBackCtrl"),   false, 0},
    {3,  "GXM::QQueryRecordCtrl",        "",                               QT_TRANSLATE_NOOP("QKVAClientApp", "QueryRecordCtrl"),    false, 0},
    {4,  "GXM::QTVMatrixTaskCtrl",       "BTN_TOOLBAR_TVWALL",             QT_TRANSLATE_NOOP("QKVAClientApp", "TVMatrixTaskCtrl"),   false, 0},
    {5,  "GXM::QAlarmSchemeMainDlg",     "BTN_TOOLBAR_ALARMSCHEME",        QT_TRANSLATE_NOOP("QKVAClientApp", "AlarmSchemeMainDlg"), false, 0},
    {6,  "GXM::QAlarmLinkCtrl",          "",                               QT_TRANSLATE_NOOP("QKVAClientApp", "AlarmLinkCtrl"),      true,  8},
    {7,  "GXM::QAlarmManageCtrl",        "BTN_TOOLBAR_ALARMMANAGE",        QT_TRANSLATE_NOOP("QKVAClientApp", "AlarmManageCtrl"),    true,  10},
    {8,  "GXM::QEmapCtrl",               "BTN_TOOLBAR_EMAP",               QT_TRANSLATE_NOOP("QKVAClientApp", "EmapCtrl"),           true,  12},
    {9,  "GXM::QTaskCtrlManager",        "BTN_TOOLBAR_TASK",               QT_TRANSLATE_NOOP("QKVAClientApp", "TaskCtrlManager"),    false, 0},
    {10, "GXM::QLocalResMgrCtrl",        "BTN_TOOLBAR_LOCALRESMGR",        QT_TRANSLATE_NOOP("QKVAClientApp", "LocalResMgrCtrl"),    false, 0},
    {11, "GXM::QRecordTagCtrl",          "BTN_TOOLBAR_QUERYTAG",           QT_TRANSLATE_NOOP("QKVAClientApp", "QueryTagCtrl"),       false, 0},
    {12, "GXM::QReocrdLockCtrl",         "BTN_TOOLBAR_RECORDLOCK",         QT_TRANSLATE_NOOP("QKVAClientApp", "RecordLock"),         false, 0},
    {13, "GXM::QTalkMonitorCtrl",        "BTN_TOOLBAR_TALKMONITOR",        QT_TRANSLATE_NOOP("QKVAClientApp", "TalkMonitorCtrl"),    true,  14},
    {14, "GXM::QRealMonitorIVSF",        "BTN_TOOLBAR_IVSF",               QT_TRANSLATE_NOOP("QKVAClientApp", "RealMonitorIVSF"),    false, 0},
    {15, "GXM::QRealMonitorIVSB",        "BTN_TOOLBAR_IVSB",               QT_TRANSLATE_NOOP("QKVAClientApp", "RealMonitorIVSB"),    false, 0},
    {16, "GXM::QRealMonitorISD",         "BTN_TOOLBAR_IVSD",               QT_TRANSLATE_NOOP("QKVAClientApp", "RealMonitorISD"),     false, 0},
    {17, "GXM::QIvsPcCtrl",              "BTN_TOOLBAR_IVSPC",              QT_TRANSLATE_NOOP("QKVAClientApp", "RealMonitorIVSPC"),   false, 0},
    {18, "GXM::QRealMonitorIVSM",        "BTN_TOOLBAR_IVSM",               QT_TRANSLATE_NOOP("QKVAClientApp", "RealMonitorIVSM"),    false, 0},
    {19, "GXM::QAlarmHostCtrl",          "BTN_TOOLBAR_ALARMHOST",          QT_TRANSLATE_NOOP("QKVAClientApp", "AlarmHostCtrl"),      true,  16},
    {20, "GXM::QDoorCtrl",               "BTN_TOOLBAR_DOOR",               QT_TRANSLATE_NOOP("QKVAClientApp", "DoorCtrl"),           true,  18},
    {21, "GXM::QANPRMonitorCtrl",        "BTN_TOOLBAR_ANPRMONITOR",        QT_TRANSLATE_NOOP("QKVAClientApp", "AnprMonitor"),        true,  20},
    {22, "GXM::QAnprCarQueryCtrl",       "BTN_TOOLBAR_ANPRCARQUERY",       QT_TRANSLATE_NOOP("QKVAClientApp", "AnprCarQuery"),       false, 0},
    {23, "GXM::QLocalConfigCtrl",        "BTN_TOOLBAR_LOCALCONFIG",        QT_TRANSLATE_NOOP("QKVAClientApp", "LocalConfigCtrl"),    true,  22},
    {24, "GXM::QVideoDiagnoseCtrl",      "BTN_TOOLBAR_VIDEODIAGNOSE",      QT_TRANSLATE_NOOP("QKVAClientApp", "VideoDiagnoseCtrl"),  false, 0},
    {25, "GXM::QDynamicEnvironmentCtrl", "BTN_TOOLBAR_DYNAMICENVIRONMENT", QT_TRANSLATE_NOOP("QKVAClientApp", "DynamicEnvironment"), false, 0},
};
// clang-format on

}  // namespace

const ModuleEntry* QModuleTable::ByNumber(int nNumber)
{
    // 0 and negative numbers, as well as 26 and up, stop here before they can index outside the
    // array.
    if (nNumber < 1 || nNumber > kCount)
        return nullptr;
    // Numbers start at 1 and the array at 0: number 8 reads kModules[7], the GXM::QEmapCtrl row.
    return &kModules[nNumber - 1];
}

// Compares the whole name, case included, so "QEmapCtrl" without its namespace finds nothing. A
// class can have a creator and still be absent here: GXM::QLocalPlayBackCtrl is registered as a
// module but has no number, so test the result for null.
const ModuleEntry* QModuleTable::ByClass(const QString& strClass)
{
    for (const ModuleEntry& entry : kModules)
        if (strClass == QLatin1String(entry.pszClass))
            return &entry;
    return nullptr;
}

int QModuleTable::Percent(float fPosition)
{
    // The cast drops the fraction: position 4 gives 400 / 26 = 15.38, shown as 15, and position
    // 22, the highest in the table, gives 84. Position 26 gives 100; the input is not clamped, so
    // a larger one would exceed it.
    return int(fPosition * 100.0f / float(kSteps));
}

}  // namespace GXM
