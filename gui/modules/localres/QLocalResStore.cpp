/*
 * Turns rows of the local database into list items backed by files on disk, and keeps row and file
 * in step when an item is deleted or moved. Found makes the items; Remove and CopyTo take one,
 * reach its file through Path and its row through kind and nId. Both refuse to take away an
 * existing original that lies outside the two folders given to SetFolders. A failure comes back as
 * false with a translated sentence for the operator. The folder pair is read under a mutex,
 * because copying may run on a worker thread.
 */
#include "gui/modules/localres/QLocalResStore.h"

#include "client/media/CDBHandler.h"
#include "client/media/LocalResRecords.h"
#include "gui/common/QNoDstDateTime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace GXM {

namespace {
QString Text(const std::string& str)
{
    return QString::fromStdString(str);
}

// A picture or recording row as the pages show it.
template <class Row>
QLocalResItem ItemOf(QLocalResItem::Kind kind, const Row& row, int64_t nTime)
{
    QLocalResItem item;
    item.kind = kind;
    item.nId = row.nID;
    // Folder and name are kept in the file system's 8-bit encoding, the one MoveRecord writes,
    // while the titles are UTF-8. Mixing up the two conversions would break paths with non-ASCII
    // letters wherever the encodings differ.
    item.strFolder = QFile::decodeName(row.szFilePath.c_str());
    item.strName = QFile::decodeName(row.szFileName.c_str());
    // Device title "Gate" and channel title "Cam 1" give "Gate Cam 1"; without a device title the
    // channel title stands alone, with no leading blank.
    item.strTitle = Text(row.szDevTitle.empty() ? row.szChnlTitle : row.szDevTitle + " " + row.szChnlTitle);
    // Stored as local standard time all year.
    item.time = QNoDstDateTime::fromTime_t(uint32_t(nTime)).toQDateTime();
    item.nSize = row.nLenth;
    return item;
}

// Makes two spellings of one path comparable by resolving links and dots. canonicalFilePath is
// empty for a path that does not exist, as a copy's target usually does not yet, so the cleaned
// absolute path stands in.
QString Canonical(const QString& strPath)
{
    const QString strCanonical = QFileInfo(strPath).canonicalFilePath();
    return strCanonical.isEmpty() ? QDir::cleanPath(QFileInfo(strPath).absoluteFilePath()) : strCanonical;
}
}  // namespace

QString QLocalResItem::Path() const
{
    // QDir adds the separator when the folder lacks one. An absolute strName would come back
    // unchanged, so ownership is tested on the resulting path and not on strFolder.
    return QDir(strFolder).filePath(strName);
}

QLocalResStore::QLocalResStore() : m_pDB(new CDBHandler) {}
// Defined here because the header only forward-declares CDBHandler, and unique_ptr needs the
// complete type to delete it.
QLocalResStore::~QLocalResStore() = default;

int QLocalResStore::Open(const QString& strName, const QString& strFolder)
{
    // Both byte arrays are named locals so that the pointers handed to the database stay valid
    // during the call. An empty name or folder goes in as a null pointer, not as an empty string.
    const QByteArray name = strName.toUtf8();
    const QByteArray folder = QFile::encodeName(strFolder);
    return m_pDB->Open(strFolder.isEmpty() ? nullptr : folder.constData(),
                       name.isEmpty() ? nullptr : name.constData());
}

bool QLocalResStore::IsOpen() const
{
    return m_pDB->IsReady();
}

void QLocalResStore::SetFolders(const QString& strPictures, const QString& strRecordings)
{
    // The file worker reads them meanwhile.
    std::lock_guard<std::mutex> lock(m_folderMutex);
    // An empty argument keeps the folder set before, so either one can be changed alone.
    if (!strPictures.isEmpty())
        m_strPictures = QDir::fromNativeSeparators(strPictures);
    if (!strRecordings.isEmpty())
        m_strRecordings = QDir::fromNativeSeparators(strRecordings);
}

ResFile_List QLocalResStore::Found(PicCaptureInfoSet& pictures, RecordInfoSet& records)
{
    ResFile_List items;
    // With the database closed nothing is listed, and both sets stay as they came.
    if (!IsOpen())
        return items;
    // A row whose file was deleted outside the program leaves the database and the sets, without a
    // word. Only when its folder is there: a folder that is gone (an unmounted disk) keeps its rows and
    // their remarks for its return, unlisted meanwhile.
    const auto isThere = [](const QLocalResItem& item) {
        return !item.strName.isEmpty() && QFileInfo(item.Path()).isFile();
    };
    const auto folderThere = [](const QLocalResItem& item) {
        return !item.strFolder.isEmpty() && QFileInfo(item.strFolder).isDir();
    };
    for (auto it = pictures.begin(); it != pictures.end();) {
        // A picture is dated by nFinishTime, a recording further down by nStartTime.
        const QLocalResItem item = ItemOf(QLocalResItem::Picture, it->second, it->second.nFinishTime);
        if (isThere(item)) {
            items.append(item);
            ++it;
            continue;
        }
        if (folderThere(item))
            m_pDB->DeletePicCapture(item.nId);
        // erase returns the element after the removed one, so only the branch that keeps a row
        // advances the iterator. The caller's set ends up holding just the rows that were listed.
        it = pictures.erase(it);
    }
    for (auto it = records.begin(); it != records.end();) {
        const QLocalResItem item = ItemOf(QLocalResItem::Recording, it->second, it->second.nStartTime);
        if (isThere(item)) {
            items.append(item);
            ++it;
            continue;
        }
        if (folderThere(item))
            m_pDB->DeleteLocalRecord(item.nId);
        it = records.erase(it);
    }
    return items;
}

bool QLocalResStore::IsOwnFile(const QString& strPath) const
{
    const QString strFile = Canonical(strPath);
    QStringList folders;
    {
        // The folders are copied under the lock and compared after it is released, so SetFolders
        // never waits for the disk lookups in Canonical.
        std::lock_guard<std::mutex> lock(m_folderMutex);
        folders << m_strPictures << m_strRecordings;
    }
    for (const QString& strFolder : folders) {
        if (strFolder.isEmpty())
            continue;
        const QString strRoot = Canonical(strFolder);
        // The slash keeps a sibling with the same beginning out: with the root "/data/pic",
        // "/data/pic/a.jpg" matches and "/data/pictures/a.jpg" does not. The folder itself does
        // not match either.
        if (strFile.startsWith(strRoot + "/"))
            return true;
    }
    return false;
}

bool QLocalResStore::Remove(const QLocalResItem& item, QString* pError)
{
    const QString strPath = item.Path();
    // Returns false so that each failure is a single return statement; a caller that wants no text
    // may pass null for pError.
    auto fail = [pError](const QString& strText) {
        if (pError)
            *pError = strText;
        return false;
    };
    // A file that is already gone passes this test, so its row can still be deleted.
    if (QFileInfo::exists(strPath) && !IsOwnFile(strPath))
        return fail(QCoreApplication::translate(
                        "GXM::QLocalResMgrCtrl",
                        "%1 is outside the pictures and recordings folders and was not deleted.")
                        .arg(QDir::toNativeSeparators(strPath)));
    // The database takes its row and, within the folders it knows, the file.
    bool bRowLeft = false;
    if (item.kind == QLocalResItem::Picture) {
        m_pDB->DeletePicCapture(item.nId);
        PicCaptureInfo row;
        // The row is read back to learn whether the deletion worked. A missing row also answers 0,
        // so only a matching nID proves that it is still there.
        bRowLeft = m_pDB->GetPicCapture(item.nId, row) == 0 && row.nID == item.nId;
    } else {
        m_pDB->DeleteLocalRecord(item.nId);
        RecordInfo row;
        bRowLeft = m_pDB->GetLocalRecord(item.nId, row) == 0 && row.nID == item.nId;
    }
    // The database may have taken the file along with the row, so only one still present is
    // removed here. By now the row's deletion has been asked for, and a failure at this step does
    // not bring the row back.
    if (QFileInfo::exists(strPath) && !QFile::remove(strPath))
        return fail(QCoreApplication::translate("GXM::QLocalResMgrCtrl",
                                                "%1 could not be deleted. Check its folder's permissions.")
                        .arg(QDir::toNativeSeparators(strPath)));
    if (bRowLeft)
        return fail(QCoreApplication::translate("GXM::QLocalResMgrCtrl",
                                                "%1 could not be taken out of the local database.")
                        .arg(QDir::toNativeSeparators(strPath)));
    return true;
}

// Builds the path without touching the disk, so it can be asked before any copy. A strName of
// "sub/a.jpg" and the folder "/export" give "/export/a.jpg".
QString QLocalResStore::TargetOf(const QLocalResItem& item, const QString& strFolder)
{
    // Only the name of the row's file: a name from the database never points elsewhere.
    return QDir(strFolder).filePath(QFileInfo(item.strName).fileName());
}

bool QLocalResStore::CopyTo(const QLocalResItem& item, const QString& strFolder, bool bMove, QString* pError,
                            bool bReplace)
{
    const QString strSource = item.Path();
    const QString strTarget = TargetOf(item, strFolder);
    auto fail = [pError](const QString& strText) {
        if (pError)
            *pError = strText;
        return false;
    };
    // The tests from here to the removal of an old target change nothing on disk, so a refusal
    // leaves file and row as they were.
    if (!QFileInfo(strSource).isFile())
        return fail(QCoreApplication::translate("GXM::QLocalResMgrCtrl", "%1 is missing.")
                        .arg(QDir::toNativeSeparators(strSource)));
    // Copying a file onto itself counts as done. This has to come before the replace step, which
    // would otherwise delete the source as its own target.
    if (Canonical(strSource) == Canonical(strTarget))
        return true;
    if (QFileInfo::exists(strTarget) && !bReplace)
        return fail(QCoreApplication::translate("GXM::QLocalResMgrCtrl", "%1 exists already.")
                        .arg(QDir::toNativeSeparators(strTarget)));
    // Only a move needs the original to be in an own folder; a plain copy may read from elsewhere.
    if (bMove && !IsOwnFile(strSource))
        return fail(QCoreApplication::translate(
                        "GXM::QLocalResMgrCtrl",
                        "%1 is outside the pictures and recordings folders and was not moved.")
                        .arg(QDir::toNativeSeparators(strSource)));
    // Only a plain file is replaced, never a folder of that name.
    if (QFileInfo::exists(strTarget) && (!QFileInfo(strTarget).isFile() || !QFile::remove(strTarget)))
        return fail(
            QCoreApplication::translate("GXM::QLocalResMgrCtrl",
                                        "%1 could not be written. Check the folder and the free space.")
                .arg(QDir::toNativeSeparators(strTarget)));
    // A move within one file system is a rename; across them, a copy first.
    const bool bRenamed = bMove && QFile::rename(strSource, strTarget);
    // A move whose rename failed is tried again as a copy. Neither QFile::rename nor QFile::copy
    // overwrites an existing file, which is why the old target had to go first.
    if (!bRenamed && !QFile::copy(strSource, strTarget))
        return fail(
            QCoreApplication::translate("GXM::QLocalResMgrCtrl",
                                        "%1 could not be written. Check the folder and the free space.")
                .arg(QDir::toNativeSeparators(strTarget)));
    if (!bMove)
        return true;
    // The copy is there: the record follows it, also when the original stays behind.
    const bool bSourceLeft = !bRenamed && !QFile::remove(strSource);
    // The row is updated before a leftover original is reported. If both steps fail, the operator
    // is told about the row.
    if (!MoveRecord(item, QFileInfo(strTarget).absolutePath()))
        return fail(QCoreApplication::translate("GXM::QLocalResMgrCtrl",
                                                "%1 was moved, but the local database still names its old "
                                                "folder.")
                        .arg(QDir::toNativeSeparators(strTarget)));
    if (bSourceLeft)
        return fail(QCoreApplication::translate("GXM::QLocalResMgrCtrl",
                                                "%1 was copied, but the original could not be deleted. Check "
                                                "its folder's permissions.")
                        .arg(QDir::toNativeSeparators(strSource)));
    return true;
}

// Reads the whole row, changes only its folder, writes it and compares what was stored.
// "/data/pic//" is cleaned to "/data/pic" and saved as "/data/pic/", and the comparison at the end
// is on exactly these bytes.
bool QLocalResStore::MoveRecord(const QLocalResItem& item, const QString& strFolder)
{
    // One separator between the folder and the name, however the folder was given.
    const std::string folder = QFile::encodeName(QDir::cleanPath(strFolder) + "/").toStdString();
    // A row that is not there reads as success and an update of it changes nothing:
    // the row read back says whether the update went through.
    if (item.kind == QLocalResItem::Picture) {
        PicCaptureInfo row;
        if (m_pDB->GetPicCapture(item.nId, row) != 0 || row.nID != item.nId)
            return false;
        row.szFilePath = folder;
        PicCaptureInfo stored;
        return m_pDB->UpdatePicCapture(row) == 0 && m_pDB->GetPicCapture(item.nId, stored) == 0 &&
               stored.nID == item.nId && stored.szFilePath == folder;
    }
    RecordInfo row;
    if (m_pDB->GetLocalRecord(item.nId, row) != 0 || row.nID != item.nId)
        return false;
    // The same steps as for a picture, through the recording's own calls; the update used here is
    // the one for the path.
    row.szFilePath = folder;
    RecordInfo stored;
    return m_pDB->UpdateLocalRecordPath(row) == 0 && m_pDB->GetLocalRecord(item.nId, stored) == 0 &&
           stored.nID == item.nId && stored.szFilePath == folder;
}

}  // namespace GXM
