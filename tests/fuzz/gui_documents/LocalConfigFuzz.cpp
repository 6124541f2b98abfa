// Any bytes as the operator's Config.xml, read by the settings store: every
// section's record taken, the file written back and read again by a second
// store, which must find the same numbers and flags. The pages' own readers
// of the file (the alarm schedule's flags, the local resources' background)
// read it too.
#include <cstddef>
#include <cstdint>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "gui/modules/alarmscheme/QAlarmSchemeLinkPages.h"
#include "gui/modules/localconfig/CConfigParser.h"
#include "gui/modules/localres/QResViewWidget.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // In memory where the system has it: each run writes the file twice.
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/config_fuzz-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/config_fuzz-XXXXXX"));
    const QString path = folder.filePath(QStringLiteral("Config.xml"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            __builtin_trap();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    int flag = 0;
    GXM::ReadAlarmScheduleFlag(path, "GetAlarmLinkActionChannel", flag);
    GXM::ReadAlarmScheduleFlag(path, "AlarmAutoDisplayPicture", flag);
    GXM::QResViewWidget::ReadRecordBackground(path);
    GXM::CConfigParser store;
    if (store.ReadConfig(path) != 0)
        return 0;
    store.GetWndShowInfo();
    store.GetBaseSettingInfo();
    store.GetPicAccessInfo();
    store.GetRecordConfig();
    store.GetAlarmInfo();
    store.GetTalkConfInfo();
    store.GetShowSetting();
    store.GetSMSConfig();
    store.GetTaskConfig();
    if (!store.LoadProblem().isEmpty())
        return 0;  // the defaults were written in its place
    if (!store.WriteConfig())
        return 0;
    GXM::CConfigParser again;
    if (again.ReadConfig(path) != 0 || !again.LoadProblem().isEmpty())
        __builtin_trap();
    int count = 0;
    const GXM::CConfigParser::Entry* entries = GXM::CConfigParser::Entries(&count);
    for (int i = 0; i < count; ++i) {
        const GXM::CConfigParser::Entry& entry = entries[i];
        if (entry.kind != GXM::CConfigParser::Text && store.Value(entry.nKey) != again.Value(entry.nKey))
            __builtin_trap();
    }
    return 0;
}
