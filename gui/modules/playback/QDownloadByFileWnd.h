#pragma once

#include "Src/msg/PlaybackQueryMsg.h"
#include "gui/modules/playback/QDownloadTaskStore.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace GXM {

class QDownLoadMgrDlg;

// The record files a query found for one channel, each marked when it is
// already downloaded; the checked ones are downloaded file by file through
// the manager.
class QDownloadByFileWnd : public QWidget {
    Q_OBJECT
public:
    enum Column { kColCheck, kColSequence, kColName, kColBegin, kColEnd, kColType, kColState, kColumnCount };

    explicit QDownloadByFileWnd(QWidget* pParent = nullptr);

    void SetManager(QDownLoadMgrDlg* pManager);
    void SetDownloadFolder(const QString& strFolder) { m_strFolder = strFolder; }
    // The query's files of a channel; the table is filled at once.
    void SetRecordFiles(const QString& strChannelId, const QString& strChannelName,
                        const QString& strDeviceName, int nSource,
                        const std::vector<RWSdk::RecordQueryItem>& files);
    // For each file, whether a finished download of the channel covers it.
    // The finished ranges are gathered once, so a long list against many
    // downloads costs one pass over each.
    static std::vector<bool> DownloadedFlags(const QString& strChannelId, int nSource,
                                             const std::vector<RWSdk::RecordQueryItem>& files,
                                             const QList<QDownloadTask>& tasks);

    // Starts the checked files; the number started.
    int DownloadChecked();

    QTableView* Table() const { return m_pTable; }
    QStandardItemModel* Model() const { return m_pModel; }
    QPushButton* DownloadButton() const { return m_pBtnDownload; }
    QLabel* StatusLabel() const { return m_pStatus; }

private:
    void MarkDownloaded();

    QPointer<QDownLoadMgrDlg> m_pManager;
    QString m_strFolder;
    QString m_strChannelId;
    QString m_strChannelName;
    QString m_strDeviceName;
    int m_nSource = QDownloadTask::kSourceDevice;
    std::vector<RWSdk::RecordQueryItem> m_files;

    QTableView* m_pTable = nullptr;
    QStandardItemModel* m_pModel = nullptr;
    QPushButton* m_pBtnDownload = nullptr;
    QLabel* m_pStatus = nullptr;
};

}  // namespace GXM
