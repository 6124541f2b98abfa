// Any bytes as the download manager's list of the last run: read, saved and
// read again to the same tasks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <QList>
#include <QString>

#include "gui/modules/playback/QDownloadTaskStore.h"
#include "tests/fuzz/FuzzFile.h"

namespace {

// The folder the copies are saved in, removed with what is in it when the run ends (a replay of the
// corpus too), so that no run leaves it behind.
std::string g_folder;

void RemoveFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(g_folder, ignored);
}

QString SavePath()
{
    char folder[] = "/tmp/download-list-fuzz-XXXXXX";
    if (!mkdtemp(folder))
        __builtin_trap();
    g_folder = folder;
    std::atexit(RemoveFolder);
    return QString::fromLocal8Bit(folder) + "/downloads.json";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QString saved = SavePath();
    QList<GXM::QDownloadTask> tasks;
    QString error;
    const GXM::QDownloadTaskStore store(QString::fromStdString(fuzzfile::AsFile(data, size)));
    if (!store.Load(tasks, &error))
        return 0;
    const GXM::QDownloadTaskStore copy(saved);
    if (!copy.Save(tasks, &error))
        __builtin_trap();
    QList<GXM::QDownloadTask> again;
    if (!copy.Load(again, &error) || again != tasks)
        __builtin_trap();
    return 0;
}
