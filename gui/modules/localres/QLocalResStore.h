#pragma once

#include "client/media/LocalResRecords.h"
#include "gui/modules/localres/QLocalResItem.h"

#include <QStringList>

#include <memory>
#include <mutex>

namespace GXM {

class CDBHandler;

// The program's pictures and recordings over the local database, where the
// live view enters its snapshots and the recorder its recordings.
class QLocalResStore {
public:
    QLocalResStore();
    ~QLocalResStore();
    // name empty: the default database. 0 or the database's error.
    int Open(const QString& strName, const QString& strFolder = QString());
    bool IsOpen() const;
    // The open database, for the query panel's reads; null before Open.
    CDBHandler* Database() const { return m_pDB.get(); }
    void SetFolders(const QString& strPictures, const QString& strRecordings);
    QString PictureFolder() const { return m_strPictures; }
    QString RecordFolder() const { return m_strRecordings; }

    // The items of a query's sets whose files are there: all pictures, then all recordings, each in
    // its set's order. Rows of files that are gone leave the sets and the database.
    ResFile_List Found(PicCaptureInfoSet& pictures, RecordInfoSet& records);
    // Deletes the file (only below the program's own folders) and the row.
    bool Remove(const QLocalResItem& item, QString* pError);
    // Copies the file into the folder; with bMove the original goes and the
    // row follows the file. A file of its name there is replaced only with bReplace.
    // Safe on a worker thread while the GUI thread reads.
    bool CopyTo(const QLocalResItem& item, const QString& strFolder, bool bMove, QString* pError,
                bool bReplace = false);
    // The file a copy of the item into the folder would write.
    static QString TargetOf(const QLocalResItem& item, const QString& strFolder);

private:
    bool IsOwnFile(const QString& strPath) const;
    // Points the item's row at the folder; false unless the row now says so.
    bool MoveRecord(const QLocalResItem& item, const QString& strFolder);

    std::unique_ptr<CDBHandler> m_pDB;
    QString m_strPictures;
    QString m_strRecordings;
    mutable std::mutex m_folderMutex;
};

}  // namespace GXM
