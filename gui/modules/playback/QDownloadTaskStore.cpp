/*
 * Keeps the download list as JSON: Save turns each task into an object and writes the whole array
 * at once, and Load reads it back entry by entry. What comes back is checked on the way in, so a
 * loaded task has a file, a channel and a valid time range, and is either finished or stopped. The
 * task's comparison lives here too, next to the list of fields that are saved.
 */
#include "gui/modules/playback/QDownloadTaskStore.h"

#include "gui/common/QAppPaths.h"
#include "wbl/file/DWholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <cstring>

namespace GXM {

namespace {

const int kVersion = 1;

// The download id and the query id are left out, so a loaded task has -1 for both. The 64-bit
// values go in as doubles, which hold whole numbers exactly up to 2^53. A field added here needs
// its line in FromJson and in the comparison below.
QJsonObject ToJson(const QDownloadTask& t)
{
    return QJsonObject{{"file", t.strFile},
                       {"builtName", t.strBuiltName},
                       {"channelId", t.strChannelId},
                       {"channelName", t.strChannelName},
                       {"deviceName", t.strDeviceName},
                       {"source", t.nSource},
                       {"recordType", t.nRecordType},
                       {"begin", double(t.nBegin)},
                       {"end", double(t.nEnd)},
                       {"totalKB", double(t.nTotalKB)},
                       {"doneKB", double(t.nDoneKB)},
                       {"progress", t.nProgress},
                       {"state", t.nState},
                       {"byFile", t.bByFile},
                       {"remoteName", t.strRemoteName},
                       {"ssId", t.nSsId},
                       {"diskId", t.strDiskId},
                       {"handle", t.nHandle},
                       {"saveAsAvi", t.bSaveAsAvi},
                       {"pieces", QJsonArray::fromStringList(t.pieces)}};
}

// Seconds and sizes from the file: a number beyond the 64-bit range (or not a
// number) reads as 0, which the checks below refuse or take as unknown.
int64_t Whole(const QJsonValue& value)
{
    // The limits lie just inside the 64-bit range, about 9.22e18, because converting a double
    // beyond it is undefined in C++. A NaN fails both comparisons and so gives 0 as well.
    const double d = value.toDouble();
    return d > -9.2e18 && d < 9.2e18 ? int64_t(d) : 0;
}

// Fills t as it goes and may return false halfway, so the caller drops t on false. Missing keys
// read as empty, 0 or false.
bool FromJson(const QJsonObject& o, QDownloadTask& t)
{
    t.strFile = o.value("file").toString();
    t.strChannelId = o.value("channelId").toString();
    if (t.strFile.isEmpty() || t.strChannelId.isEmpty())
        return false;
    t.strChannelName = o.value("channelName").toString();
    t.strDeviceName = o.value("deviceName").toString();
    // Any value other than the center's, a missing one included, becomes the device.
    t.nSource = o.value("source").toInt() == QDownloadTask::kSourceCenter ? QDownloadTask::kSourceCenter
                                                                          : QDownloadTask::kSourceDevice;
    t.nRecordType = o.value("recordType").toInt();
    t.nBegin = Whole(o.value("begin"));
    t.nEnd = Whole(o.value("end"));
    t.nTotalKB = qMax<int64_t>(0, Whole(o.value("totalKB")));
    t.nDoneKB = qMax<int64_t>(0, Whole(o.value("doneKB")));
    t.nProgress = o.value("progress").toInt();
    t.nState = o.value("state").toInt();
    t.strBuiltName = o.value("builtName").toString();
    // Entries without a built name take the local file's: "/rec/a.mp4" gives "a.mp4".
    if (t.strBuiltName.isEmpty())
        t.strBuiltName = QFileInfo(t.strFile).fileName();
    t.bSaveAsAvi = o.value("saveAsAvi").toBool();
    t.bByFile = o.value("byFile").toBool();
    t.strRemoteName = o.value("remoteName").toString();
    t.nSsId = o.value("ssId").toInt();
    t.strDiskId = o.value("diskId").toString();
    t.nHandle = o.value("handle").toInt();
    for (const QJsonValue& piece : o.value("pieces").toArray())
        if (piece.isString() && !piece.toString().isEmpty())
            t.pieces.append(piece.toString());
    // A by-file download is identified by its remote name, so an entry without one is refused.
    if (t.bByFile && t.strRemoteName.isEmpty())
        return false;
    // Begin and end that could not be read are 0 and are refused here too.
    if (t.nBegin <= 0 || t.nEnd <= t.nBegin)
        return false;
    // Nothing runs at a start: what had not finished waits to be started again.
    if (t.nState != QDownloadTask::kFinished)
        t.nState = QDownloadTask::kStopped;
    return true;
}

}  // namespace

// Compares what is saved and leaves out the download id and the query id: two tasks that differ in
// those alone are equal.
bool QDownloadTask::operator==(const QDownloadTask& o) const
{
    return strFile == o.strFile && strChannelId == o.strChannelId && strChannelName == o.strChannelName &&
           strDeviceName == o.strDeviceName && nSource == o.nSource && nRecordType == o.nRecordType &&
           nBegin == o.nBegin && nEnd == o.nEnd && nTotalKB == o.nTotalKB && nDoneKB == o.nDoneKB &&
           nProgress == o.nProgress && nState == o.nState && strBuiltName == o.strBuiltName &&
           bByFile == o.bByFile && strRemoteName == o.strRemoteName && nSsId == o.nSsId &&
           strDiskId == o.strDiskId && nHandle == o.nHandle && bSaveAsAvi == o.bSaveAsAvi &&
           pieces == o.pieces;
}

QDownloadTaskStore::QDownloadTaskStore(const QString& strPath)
    : m_strPath(strPath.isEmpty() ? QAppPaths::DataFile("downloads.json") : strPath)
{
}

bool QDownloadTaskStore::Load(QList<QDownloadTask>& tasks, QString* pError) const
{
    // Cleared first, so on failure the caller is left with an empty list, not with its old one.
    tasks.clear();
    QFile file(m_strPath);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        if (pError)
            *pError = file.errorString();
        return false;
    }
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parse);
    if (parse.error != QJsonParseError::NoError || !doc.isObject()) {
        if (pError)
            *pError = parse.errorString();
        return false;
    }
    for (const QJsonValue& v : doc.object().value("downloads").toArray()) {
        QDownloadTask t;
        // One bad entry costs only itself.
        if (v.isObject() && FromJson(v.toObject(), t))
            tasks.append(t);
    }
    return true;
}

bool QDownloadTaskStore::Save(const QList<QDownloadTask>& tasks, QString* pError) const
{
    QJsonArray array;
    for (const QDownloadTask& t : tasks)
        array.append(ToJson(t));
    // The folder may not exist yet on a first save. A failure here is not checked; it shows when
    // the write below fails.
    QDir().mkpath(QFileInfo(m_strPath).absolutePath());
    const QByteArray bytes = QJsonDocument(QJsonObject{{"version", kVersion}, {"downloads", array}}).toJson();
    if (wbl::DWholeFile::Write(QFile::encodeName(m_strPath).toStdString(), bytes.constData(),
                               size_t(bytes.size()), 0644) != 0) {
        // The reason comes from errno, so no other call may come between the failed write and this
        // line.
        if (pError)
            *pError = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    return true;
}

}  // namespace GXM
