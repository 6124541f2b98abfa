#pragma once

#include "Src/msg/PlaybackQueryMsg.h"
#include "gui/modules/playback/QDownloadTask.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;
class QTimer;

namespace GXM {

class QCheckBoxHeader;
class QDownLoadMgrDlg;

// The files of the table. Cells are made when the view asks for them, so a
// query of thousands of files fills in one pass over the records.
class QDownloadByFileModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The sequence column carries the row's tick box.
    enum Column {
        kColSequence,
        kColBegin,
        kColEnd,
        kColLength,
        kColState,
        kColSource,
        kColType,
        kColumnCount
    };
    static constexpr int kColCheck = kColSequence;
    // The states of the manager's downloads, 0 when the file has none.
    enum FileState { kNone = 0, kWaiting = 1, kDownloading = 2, kPaused = 3, kDownloaded = 4, kFailed = 5 };

    explicit QDownloadByFileModel(QObject* pParent = nullptr);
    void SetFiles(std::vector<RWSdk::RecordQueryItem> files, int nSource, const std::vector<int>& states);
    void SetStates(const std::vector<int>& states);
    void SetState(int nRow, int nState);
    int State(int nRow) const;
    static QString StateText(int nState);
    const std::vector<RWSdk::RecordQueryItem>& Files() const { return m_files; }
    bool IsChecked(int nRow) const
    {
        return nRow >= 0 && size_t(nRow) < m_checked.size() && m_checked[size_t(nRow)];
    }
    void SetChecked(int nRow, bool bChecked);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int nRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int nRole) override;
    QVariant headerData(int nSection, Qt::Orientation orientation, int nRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<RWSdk::RecordQueryItem> m_files;
    std::vector<bool> m_checked;
    std::vector<uint8_t> m_states;
    int m_nSource = 2;
};

// The record files a query found for one channel, each marked when it is
// already downloaded; the checked ones are downloaded file by file through
// the manager.
class QDownloadByFileWnd : public QWidget {
    Q_OBJECT
public:
    using Column = QDownloadByFileModel::Column;

    explicit QDownloadByFileWnd(QWidget* pParent = nullptr);

    void SetManager(QDownLoadMgrDlg* pManager);
    void SetDownloadFolder(const QString& strFolder) { m_strFolder = strFolder; }
    // The query's files of a channel; the table is filled at once.
    void SetRecordFiles(const QString& strChannelId, const QString& strChannelName,
                        const QString& strDeviceName, int nSource,
                        const std::vector<RWSdk::RecordQueryItem>& files);
    // For each file, the state of its download in progress; else 4 when a
    // finished download's file was built with the name this file gets ("zav"
    // or "hav", never "avi"); else 0. The downloads are gathered once, so a
    // long list against many downloads costs one pass over each.
    std::vector<int> FileStates(const std::vector<RWSdk::RecordQueryItem>& files) const;

    // The window of that channel closed its video: its files leave the table.
    // -1 for an empty id or another channel's table, else 0.
    int ClearRecordFiles(const QString& strChannelId);
    // The manager's reports, through the download dialog: the rows' states
    // are read again.
    void UpdateDownloadState() { MarkDownloaded(); }
    void DownloadedFileDeleted() { MarkDownloaded(); }
    // Starts the checked files; the number started.
    int DownloadChecked();
    // Stops the downloads of the checked files and drops what they wrote; the number stopped.
    int UnDownloadChecked();
    // A double click on a row ticks or unticks it.
    void ToggleRow(int nRow);

    QTableView* Table() const { return m_pTable; }
    QCheckBoxHeader* Header() const { return m_pHeader; }
    QDownloadByFileModel* Model() const { return m_pModel; }
    QPushButton* DownloadButton() const { return m_pBtnDownload; }
    QPushButton* UnDownloadButton() const { return m_pBtnUnDownload; }
    // New downloads are written as AVI files.
    QCheckBox* AviBox() const { return m_pAvi; }
    QLabel* StatusLabel() const { return m_pStatus; }
    QLabel* FileSizeLabel() const { return m_pFileSize; }
    QLabel* DiskSizeLabel() const { return m_pDiskSize; }
    // The once-a-second check of the ticked files against the free space, also for tests.
    void OnTimeout();
    bool IsSpaceEnough() const { return m_bSpaceEnough; }
    // "< 1M" or "%1M" of the ticked files' KB.
    static QString SizeText(uint64_t nKB);

signals:
    // The free bytes of the download disk, once a second.
    void sgnDiskSpaceSizeChanged(quint64 nBytes);

private:
    void MarkDownloaded();
    // The task a row's file is downloaded as.
    QDownloadTask TaskOfRow(int nRow) const;

    QPointer<QDownLoadMgrDlg> m_pManager;
    QString m_strFolder;
    QString m_strChannelId;
    QString m_strChannelName;
    QString m_strDeviceName;
    int m_nSource = QDownloadTask::kSourceDevice;

    QTableView* m_pTable = nullptr;
    QCheckBoxHeader* m_pHeader = nullptr;
    QDownloadByFileModel* m_pModel = nullptr;
    // A tick being copied to the other selected rows.
    bool m_bCopyingTick = false;
    QPushButton* m_pBtnDownload = nullptr;
    QPushButton* m_pBtnUnDownload = nullptr;
    QCheckBox* m_pAvi = nullptr;
    QLabel* m_pStatus = nullptr;
    QLabel* m_pFileSize = nullptr;
    QLabel* m_pDiskSize = nullptr;
    QTimer* m_pTimer = nullptr;
    bool m_bSpaceEnough = true;
};

}  // namespace GXM
