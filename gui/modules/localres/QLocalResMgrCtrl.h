#pragma once

#include "client/media/LocalResRecords.h"
#include "gui/common/IModuleComponent.h"
#include "gui/modules/localres/QLocalResItem.h"
#include "gui/modules/localres/QLocalResStore.h"

#include <QPointer>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>

namespace RWSdk {
class IRWSDKEntity;
}

namespace GXM {

class IPicAccessComponent;
class IRecordAccessComponent;
class CTreeMsgTransfer;
class QQueryLocalResCtrl;
class QFileOperator;
class QPicPreviewCtrl;
class QResBaseViewWidget;
class QResViewCtrl;

// The local resources module: the pictures and recordings the program made,
// a page of 32 thumbnails at a time, with preview, open, move, export and
// delete over the local database.
class QLocalResMgrCtrl : public QWidget, public IModuleComponent {
    Q_OBJECT
public:
    static constexpr int kPageSize = 32;

    explicit QLocalResMgrCtrl(QWidget* pParent = nullptr);
    ~QLocalResMgrCtrl() override;

    // The database (named after the server; empty for the default) and the folders.
    int Init(const QString& strDbName, const QString& strPictures, const QString& strRecordings,
             const QString& strDbFolder = QString());
    QLocalResStore& Store() { return m_store; }
    // The folder of the default thumbnails; kept by the view.
    void SetDefaultThumbPath(const QString& strPath);
    // After Init and the log-in: the query panel's tree from the entity,
    // through the given worker (the shell's) or one of the page's own, and its
    // reads through the shell's picture and record access components, which
    // open the same database; 0, or -1 without the entity or a component.
    // The page moves and deletes files and their rows through the store; the recordings play in the
    // playback module's page, which a page may not build on: the shell holds it and plays what
    // sgnOpenRecording names, and a render or IVS draw component would have nothing here to go to.
    int InitComponents(RWSdk::IRWSDKEntity* pEntity, IPicAccessComponent* pPictures,
                       IRecordAccessComponent* pRecords, CTreeMsgTransfer* pTreeWorker = nullptr);
    QQueryLocalResCtrl* Query() const { return m_pQuery; }

    // Answered by tests instead of dialogs.
    using FolderPicker = std::function<QString(QWidget* pParent, const QString& strTitle)>;
    void SetFolderPicker(FolderPicker picker);

    const ResFile_List& Items() const { return m_shown; }
    // The shown page's cells, in index order.
    QList<QResBaseViewWidget*> Cells() const;
    QResViewCtrl* View() const { return m_pResViewCtrl; }
    int Page() const { return m_nPage; }
    int PageCount() const;
    QPicPreviewCtrl* Preview() const;
    // The size thumbnails are decoded at.
    QSize ThumbBound() const;
    QList<QLocalResItem> Selection() const;
    // Runs the moves, copies and deletions off the GUI thread.
    QFileOperator* FileOperator() const;

    int Release() override;
    // The connection to the central server lost and back: the query panel's controls follow.
    int Disable() override;
    int Enable() override;
    int OnGrantChange() override { return 0; }
    int OnDeviceChange(const char*, int) override { return 0; }
    int OnStatusChange(const char*, int, int) override { return 0; }
    int HandleText(const QString&) override { return 0; }

signals:
    // A recording to play in the local-file playback page.
    void sgnOpenRecording(const QString& strPath);
    // A page's thumbnails are all in.
    void sgnPageLoaded(int nPage);
    // Recordings about to be deleted: whoever plays one lets go of it.
    void sgnDeleteRecordFile(QVector<QString>& paths);

public slots:
    // A query's answer replaces the list and shows its first page: pictures first, then recordings.
    // The kind asked: 0 pictures, 1 recordings, 2 both; a kind asked that found nothing is told.
    void OnQueryResultNotify(GXM::PicCaptureInfoSet pictures, GXM::RecordInfoSet records, int nKind);
    // The wait cursor over Search from the start of a search until the view has shown its answer.
    void OnBtnSearchClicked();
    void OnUpdateViewOk();
    void SetPicturePath(const QString& strFolder);
    void SetRecordPath(const QString& strFolder);
    void SetPage(int nPage);
    void Open(const GXM::QLocalResItem& item);
    // A click and a right click in the view: the view itself marks the cells and opens the menu.
    void OnWidgetClick(int, const GXM::ResFileItem_Info_t*) {}
    void OnWidgetRClick(int, const GXM::ResFileItem_Info_t*) {}
    void OnPrePageClicked() { SetPage(m_nPage - 1); }
    void OnNextPgeClicked() { SetPage(m_nPage + 1); }
    // Recordings about to be deleted: told on, so that the one playing lets go of it.
    void OnDeleteRecordFile(QVector<QString>& paths) { emit sgnDeleteRecordFile(paths); }
    void DeleteSelected();
    void ExportSelected(bool bMove);
    void SelectAll();
    // A double-clicked cell: the picture previewed with the page's pictures, the recording played.
    void OnWidgetDBClick(int nIndex, const GXM::ResFileItem_Info_t* pInfo);
    // A file chosen with the view's button: played, or previewed alone without its record.
    void HandleOpenLocalVideo(const QString& strPath);
    void HandleOpenLocalImage(const QString& strPath);
    // The grid reports n deletions from the shown page, then each deleted file.
    void OnSubCurrentPage(int nCount);
    void OnResFileDel(GXM::ResFile_List list);
    // Moved files, with their new folder.
    void OnResFileCut(GXM::ResFile_List list);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void BuildForm();
    void ShowPage();
    // A copy of the items of the page (counted from 0); handed to the view.
    ResFile_List GetPageFiles(int nPage) const;
    void ShowPageFiles(const ResFile_List& list);
    // The picture previewed with the shown page's pictures; -1 when it is not shown.
    int OpenPicturePreview(const QLocalResItem& item);
    // The recording played in the local-file playback page; -1 when its file is gone (the operator is told).
    int HandleRecordPlay(const QLocalResItem& item);
    // "No Local picture" for kind 1, "No Local record" for kind 2.
    void ShowNoResultNotice(int nKind);
    void ShowPreview();
    void CountKinds();

    QLocalResStore m_store;
    std::unique_ptr<CTreeMsgTransfer> m_pTreeWorker;
    QQueryLocalResCtrl* m_pQuery = nullptr;
    // Every item of the last query's answer; empty before the first.
    ResFile_List m_shown;
    QResViewCtrl* m_pResViewCtrl = nullptr;
    QPointer<QPicPreviewCtrl> m_pPreview;
    int m_nPage = 0;
    int m_nPictures = 0;
    int m_nRecordings = 0;
    // Reports still expected of a deletion that emptied the shown page before it is rebuilt; -1: none.
    int m_nPendingDeletions = -1;
    bool m_bReleased = false;
};

}  // namespace GXM
