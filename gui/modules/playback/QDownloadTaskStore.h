#pragma once

#include "gui/modules/playback/QDownloadTask.h"

#include <QList>
#include <QString>

namespace GXM {

// The manager's downloads in a JSON file of the user's data folder, written
// whole so that a crash mid-write keeps the last list: what the operator
// listed comes back after a restart.
class QDownloadTaskStore {
public:
    explicit QDownloadTaskStore(const QString& strPath = QString());
    QString Path() const { return m_strPath; }

    // The tasks of the last run; a task that had not finished comes back stopped.
    // False with a reason for a file that cannot be read; a missing file is an empty list.
    bool Load(QList<QDownloadTask>& tasks, QString* pError = nullptr) const;
    bool Save(const QList<QDownloadTask>& tasks, QString* pError = nullptr) const;

private:
    QString m_strPath;
};

}  // namespace GXM
