/*
 * Joins the query panel on one side with a paged grid of thumbnails on the other. A query's result
 * goes through the store into m_shown, the whole list, and m_nPage picks the slice of it that the
 * grid shows. Deletions and moves are done by the grid's file worker and come back as signals that
 * correct m_shown, the counts and the page numbers without a new query. Double clicks lead to a
 * signal for recordings or to the one preview window for pictures. BuildForm has to run before
 * anything else, and the file worker has to stop before the store is destroyed.
 */
#include "gui/modules/localres/QLocalResMgrCtrl.h"

#include "gui/common/IPageServices.h"

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKGeneral.h"
#include "gui/common/QCommon.h"
#include "gui/common/QSideSplitter.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/query/QQueryLocalResCtrl.h"
#include "gui/modules/localres/QFileOperator.h"
#include "gui/modules/localres/QPicPreviewCtrl.h"
#include "gui/modules/localres/QResBaseViewWidget.h"
#include "gui/modules/localres/QResMgrRClickAction.h"
#include "gui/modules/localres/QResViewCtrl.h"
#include "gui/modules/localres/QResViewWidget.h"
#include "wbl/log/DPrintLog.h"

#include <algorithm>

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QUrl>
#include <QVBoxLayout>

namespace GXM {

namespace {
// The query panel's width beside the thumbnails: its tree and date boxes need more than 190.
constexpr int kQueryWidth = 260;

// The module's own texts, translated in its form's context.
QString ModuleText(const char* pszText)
{
    return QCoreApplication::translate("QLocalResMgrCtrl", pszText);
}
}  // namespace

QLocalResMgrCtrl::QLocalResMgrCtrl(QWidget* pParent) : QWidget(pParent)
{
    setObjectName("QLocalResMgrCtrl");
    qRegisterMetaType<QLocalResItem>();
    // Creates m_pResViewCtrl and m_pQuery, which the rest of the constructor and nearly every
    // other method use without a null test.
    BuildForm();
    m_pResViewCtrl->SetStore(&m_store);
    // The files the worker deleted or moved leave the result or take their new folder as
    // they are reported; the page is read again only when a deletion emptied it.
    connect(m_pResViewCtrl, &QResViewCtrl::sgnSubCurrentPage, this, &QLocalResMgrCtrl::OnSubCurrentPage);
    connect(m_pResViewCtrl, &QResViewCtrl::sgnResFileDel, this, &QLocalResMgrCtrl::OnResFileDel);
    connect(m_pResViewCtrl, &QResViewCtrl::sgnResFileCut, this, &QLocalResMgrCtrl::OnResFileCut);
    connect(m_pResViewCtrl, &QResViewCtrl::sgnDeleteRecordFile, this, &QLocalResMgrCtrl::OnDeleteRecordFile);
}

QLocalResMgrCtrl::~QLocalResMgrCtrl()
{
    // The members, m_store among them, are destroyed before the QWidget base deletes its child
    // widgets. Work that still uses the store has to end inside this destructor for that reason.
    Release();
    // Before the store goes, its worker ends.
    m_pResViewCtrl->Action()->Stop();
}

int QLocalResMgrCtrl::Release()
{
    // Set first, so that a double click arriving from here on opens nothing.
    m_bReleased = true;
    // The panel's tree lets go of the worker before the worker ends.
    m_pQuery->Tree()->UnInitDeviceTreeCtrl();
    // Null when the caller lent its own worker or when Release has run before. The destructor
    // calls Release again, so this part has to bear a second call.
    if (m_pTreeWorker) {
        m_pTreeWorker->UnInit();
        m_pTreeWorker.reset();
    }
    return 0;
}

int QLocalResMgrCtrl::InitComponents(RWSdk::IRWSDKEntity* pEntity, IPicAccessComponent* pPictures,
                                     IRecordAccessComponent* pRecords, CTreeMsgTransfer* pTreeWorker)
{
    if (!pEntity || !pPictures || !pRecords || !m_store.Database())
        return -1;
    // Kept in a local until the query panel has accepted it, so a failure on the way leaves
    // m_pTreeWorker as it was.
    std::unique_ptr<CTreeMsgTransfer> pWorker;
    if (!pTreeWorker) {
        pWorker = std::make_unique<CTreeMsgTransfer>();
        if (pWorker->SetRWSDKEntity(pEntity) != 0)
            return -1;
        // From here on the lent worker and the page's own one are handled alike.
        pTreeWorker = pWorker.get();
    }
    if (m_pQuery->InitLocalResQuery(pPictures, pRecords, pTreeWorker) != 0) {
        if (pWorker)
            pWorker->UnInit();
        return -1;
    }
    // Stays null for a lent worker, so Release does not end one that belongs to the caller.
    m_pTreeWorker = std::move(pWorker);
    if (!m_pTreeWorker)
        return 0;
    // The log-in loaded the organisation before the page's own worker listened: it is asked again.
    auto* pGeneral = dynamic_cast<RWSdk::IRWSDKGeneral*>(pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
    // A missing module or a result of 0 or below gives -1. The worker is kept even then, and
    // Release ends it.
    return pGeneral && pGeneral->GetGroup("001", 0, -1) > 0 ? 0 : -1;
}

void QLocalResMgrCtrl::OnQueryResultNotify(PicCaptureInfoSet pictures, RecordInfoSet records, int nKind)
{
    // Shown: the next search starts from no ticked channel.
    m_pQuery->ClearChannelChecks();
    // Told on the sets as they came: rows of missing files alone give an empty page without a word.
    if (pictures.empty() && (nKind == 0 || nKind == 2))
        ShowNoResultNotice(1);
    // The query's nKind is 0 for pictures, 1 for recordings and 2 for both, so a query for both
    // that finds nothing gives two notices.
    if (records.empty() && (nKind == 1 || nKind == 2))
        ShowNoResultNotice(2);
    m_shown = m_store.Found(pictures, records);
    m_nPictures = int(pictures.size());
    m_nRecordings = int(records.size());
    // Ends a countdown left from a deletion on the old page; its late reports would otherwise read
    // the new result's page again.
    m_nPendingDeletions = -1;
    SetPage(0);
}

// Numbered differently from the query's kinds: here 1 means pictures and 2 recordings, and other
// values show nothing.
void QLocalResMgrCtrl::ShowNoResultNotice(int nKind)
{
    if (nKind == 1 || nKind == 2)
        PageServicesOf(this).Notify(ModuleText(nKind == 1 ? "No Local picture" : "No Local record"));
}

void QLocalResMgrCtrl::OnBtnSearchClicked()
{
    m_pQuery->SetSearchCursor(false);
}

void QLocalResMgrCtrl::OnUpdateViewOk()
{
    m_pQuery->SetSearchCursor(true);
}

int QLocalResMgrCtrl::Init(const QString& strDbName, const QString& strPictures, const QString& strRecordings,
                           const QString& strDbFolder)
{
    // The folders are set before the database is opened, and the result returned is that of Open
    // alone.
    m_store.SetFolders(strPictures, strRecordings);
    // The list stays empty until the first query.
    return m_store.Open(strDbName, strDbFolder);
}

void QLocalResMgrCtrl::BuildForm()
{
    // Lets the module take the focus by click or Tab, which keyPressEvent needs to get its keys.
    setFocusPolicy(Qt::StrongFocus);
    resize(537, 416);
    setWindowTitle(ModuleText("QLocalResMgrCtrl"));
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    auto* wgtRoot = new QWidget(this);
    wgtRoot->setObjectName("wgtRoot");
    verticalLayout->addWidget(wgtRoot);
    auto* horizontalLayout = new QHBoxLayout(wgtRoot);
    horizontalLayout->setSpacing(6);
    horizontalLayout->setContentsMargins(5, 5, 5, 5);
    auto* wgtLeft = new QWidget(wgtRoot);
    wgtLeft->setObjectName("wgtLeft");
    horizontalLayout->addWidget(wgtLeft, 1);
    auto* verticalLayout_3 = new QVBoxLayout(wgtLeft);
    verticalLayout_3->setSpacing(0);
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    auto* widget_2 = new QWidget(wgtRoot);
    widget_2->setObjectName("widget_2");
    horizontalLayout->addWidget(widget_2);
    // The query panel (its tree) at its designed width at the least; the line beside it widens it.
    SplitRow(horizontalLayout, wgtLeft, widget_2, kQueryWidth);
    auto* verticalLayout_2 = new QVBoxLayout(widget_2);
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    m_pQuery = new QQueryLocalResCtrl(widget_2);
    m_pQuery->setObjectName("m_pLocalResQueryCtrl");
    verticalLayout_2->addWidget(m_pQuery);

    m_pResViewCtrl = new QResViewCtrl(wgtLeft);
    m_pResViewCtrl->setObjectName("m_pResViewCtrl");
    verticalLayout_3->addWidget(m_pResViewCtrl, 1);

    connect(m_pResViewCtrl, &QResViewCtrl::sgnWidgetClick, this, &QLocalResMgrCtrl::OnWidgetClick);
    connect(m_pResViewCtrl, &QResViewCtrl::sgnWidgetRClick, this, &QLocalResMgrCtrl::OnWidgetRClick);
    connect(m_pResViewCtrl, &QResViewCtrl::sgnWidgetDBClick, this, &QLocalResMgrCtrl::OnWidgetDBClick);
    connect(m_pResViewCtrl, &QResViewCtrl::sgnPrePageClicked, this, &QLocalResMgrCtrl::OnPrePageClicked);
    connect(m_pResViewCtrl, &QResViewCtrl::sgnNextPageClicked, this, &QLocalResMgrCtrl::OnNextPgeClicked);
    connect(m_pResViewCtrl, &QResViewCtrl::sgnOpenLocalVideo, this, &QLocalResMgrCtrl::HandleOpenLocalVideo);
    connect(m_pResViewCtrl, &QResViewCtrl::sgnOpenLocalImage, this, &QLocalResMgrCtrl::HandleOpenLocalImage);
    // The page number is read when the thumbnails have loaded, not when the page was asked for, so
    // the signal carries the page that is current by then.
    connect(m_pResViewCtrl->Grid(), &QResViewWidget::sgnThumbsLoaded, this,
            [this] { emit sgnPageLoaded(m_nPage); });
    connect(m_pResViewCtrl, &QResViewCtrl::sgnUpdateViewOk, this, &QLocalResMgrCtrl::OnUpdateViewOk);
    connect(m_pQuery, &QQueryLocalResCtrl::SgnLocalResQuery, this, &QLocalResMgrCtrl::OnQueryResultNotify);
    connect(m_pQuery, &QQueryLocalResCtrl::sgnBtnSearchClickedWithoutRes, this,
            &QLocalResMgrCtrl::OnBtnSearchClicked);
}

void QLocalResMgrCtrl::SetDefaultThumbPath(const QString& strPath)
{
    m_pResViewCtrl->SetDefaultThumbPath(strPath);
}

void QLocalResMgrCtrl::SetPicturePath(const QString& strFolder)
{
    m_store.SetFolders(strFolder, QString());
}

void QLocalResMgrCtrl::SetRecordPath(const QString& strFolder)
{
    m_store.SetFolders(QString(), strFolder);
}

// Counts from m_shown anew instead of subtracting, so an item reported twice or not in the list
// cannot put the numbers off.
void QLocalResMgrCtrl::CountKinds()
{
    m_nPictures = 0;
    m_nRecordings = 0;
    for (const QLocalResItem& item : qAsConst(m_shown))
        (item.kind == QLocalResItem::Picture ? m_nPictures : m_nRecordings)++;
}

// Comes before the deletions themselves: it chooses the page to show afterwards and how many
// reports OnResFileDel has to wait for.
void QLocalResMgrCtrl::OnSubCurrentPage(int nCount)
{
    const int nShown = m_pResViewCtrl->Grid()->Cells().size();
    // Only a deletion that empties the page has it read again; the last page then gives way
    // to the one before, another page to the files that move up into it.
    if (nCount <= 0 || nCount != nShown)
        return;
    // Worked out while m_shown still holds the files to be deleted. On page 2 of 3, counted from
    // 0, the deletion moves m_nPage to 1; on page 0 it stays at 0.
    const bool bLast = m_nPage >= PageCount() - 1;
    if (bLast || nCount == kPageSize)
        m_nPage = qMax(0, m_nPage - 1);
    m_nPendingDeletions = nCount;
}

void QLocalResMgrCtrl::OnResFileDel(ResFile_List list)
{
    for (const QLocalResItem& gone : qAsConst(list)) {
        // Items are equal by kind and id, so the worker's copy is found even when its other fields
        // differ.
        const int nShown = m_shown.indexOf(gone);
        if (nShown >= 0)
            m_shown.remove(nShown);
    }
    CountKinds();
    // Counts calls, not list entries: with 3 pending, the first two calls only lower the number
    // and the third shows the page again.
    if (m_nPendingDeletions > 0 && --m_nPendingDeletions == 0) {
        m_nPendingDeletions = -1;
        SetPage(m_nPage);
        return;
    }
    // The list may have lost its last page, and the number must not point past the end. The grid
    // is left as it is here; only the numbers around it change.
    m_nPage = qMin(m_nPage, PageCount() - 1);
    m_pResViewCtrl->UpdatePageInfo(m_nPictures, m_nRecordings, m_nPage + 1, PageCount());
}

void QLocalResMgrCtrl::OnResFileCut(ResFile_List list)
{
    for (const QLocalResItem& moved : qAsConst(list)) {
        // A move changes the folder but not the kind and id, so the entry is still found. One that
        // is no longer in the list is passed over.
        const int nAt = m_shown.indexOf(moved);
        if (nAt < 0)
            continue;
        QLocalResItem& item = m_shown[nAt];
        item.strFolder = moved.strFolder;
        // An empty name means the file kept its own.
        if (!moved.strName.isEmpty())
            item.strName = moved.strName;
        // Tested on the disk after the folder and name are in place, because Path() reads them
        // from the item.
        item.bMissing = !QFileInfo(item.Path()).isFile();
    }
}

int QLocalResMgrCtrl::PageCount() const
{
    // Rounds up, and an empty list still counts as one page. If a page held 20, 41 files would
    // give (41 + 19) / 20 = 3 pages.
    return qMax(1, (m_shown.size() + kPageSize - 1) / kPageSize);
}

void QLocalResMgrCtrl::SetPage(int nPage)
{
    // Callers may pass a number outside the range, as the page keys do at either end; the nearest
    // page is shown then.
    m_nPage = qBound(0, nPage, PageCount() - 1);
    ShowPage();
}

void QLocalResMgrCtrl::ShowPage()
{
    ShowPageFiles(GetPageFiles(m_nPage));
    // Pages count from 0 inside and from 1 for display, hence the + 1.
    m_pResViewCtrl->UpdatePageInfo(m_nPictures, m_nRecordings, m_nPage + 1, PageCount());
}

ResFile_List QLocalResMgrCtrl::GetPageFiles(int nPage) const
{
    // mid() stops at the end of the list, so the last page may be shorter and an empty list gives
    // an empty page.
    return m_shown.mid(nPage * kPageSize, kPageSize);
}

void QLocalResMgrCtrl::ShowPageFiles(const ResFile_List& list)
{
    m_pResViewCtrl->SetResFileList(list);
}

QList<QResBaseViewWidget*> QLocalResMgrCtrl::Cells() const
{
    return m_pResViewCtrl->Grid()->Cells();
}

QSize QLocalResMgrCtrl::ThumbBound() const
{
    return m_pResViewCtrl->Grid()->ThumbBound();
}

QPicPreviewCtrl* QLocalResMgrCtrl::Preview() const
{
    return m_pPreview.data();
}

QList<QLocalResItem> QLocalResMgrCtrl::Selection() const
{
    QList<QLocalResItem> items;
    const QResViewWidget* pGrid = m_pResViewCtrl->Grid();
    // Starts before the first cell with -1 and goes on from the last index found until a negative
    // one ends it. The items are copied, so the result outlives a change of page.
    for (int nIndex = pGrid->GetNextSelected(-1); nIndex >= 0; nIndex = pGrid->GetNextSelected(nIndex))
        items << *pGrid->GetResItemInfo(nIndex);
    return items;
}

void QLocalResMgrCtrl::SelectAll()
{
    QResViewWidget* pGrid = m_pResViewCtrl->Grid();
    for (int nIndex = pGrid->GetNextIndex(-1); nIndex >= 0; nIndex = pGrid->GetNextIndex(nIndex))
        pGrid->SelectItem(nIndex, true);
}

void QLocalResMgrCtrl::ShowPreview()
{
    // A quarter of its size in from the module's corner, on the screen.
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    // For a preview of 400 by 300 and a module corner at (100, 50), the window goes to (200, 125).
    m_pPreview->move(corner.x() + m_pPreview->width() / 4, corner.y() + m_pPreview->height() / 4);
    m_pPreview->show();
    m_pPreview->raise();
}

int QLocalResMgrCtrl::Disable()
{
    // Only the query panel is switched off; the page already shown stays usable.
    m_pQuery->setEnabled(false);
    return 0;
}

int QLocalResMgrCtrl::Enable()
{
    m_pQuery->setEnabled(true);
    return 0;
}

void QLocalResMgrCtrl::OnWidgetDBClick(int, const ResFileItem_Info_t* pInfo)
{
    // Released: the module is going.
    if (m_bReleased)
        return;
    // A copy: a box the opening shows runs the event loop, which may replace the page's cells.
    if (pInfo) {
        const QLocalResItem item = *pInfo;
        Open(item);
    }
}

void QLocalResMgrCtrl::HandleOpenLocalVideo(const QString& strPath)
{
    // Only the separators are changed here; unlike HandleRecordPlay, this does not look whether
    // the file exists.
    emit sgnOpenRecording(QDir::fromNativeSeparators(strPath));
}

void QLocalResMgrCtrl::HandleOpenLocalImage(const QString& strPath)
{
    const QFileInfo file(QDir::fromNativeSeparators(strPath));
    // Kind and id keep their defaults, a picture with id 0, as the path is all that is known of
    // the file.
    QLocalResItem item;
    item.strFolder = file.absolutePath();
    item.strName = file.fileName();
    item.time = file.lastModified();
    // Made on first use and kept for later pictures, whether they come from here or from the page.
    if (!m_pPreview)
        m_pPreview = new QPicPreviewCtrl(this);
    // A file from outside the local database has no record to show or save.
    setCursor(Qt::WaitCursor);
    // The list holds just this picture, so its index is 0.
    const bool bOpened = m_pPreview->SetPictureList(0, &item, {item}, true) == 0;
    unsetCursor();
    if (bOpened)
        ShowPreview();
}

// Recordings go first, because HandleRecordPlay makes its own test for a missing file; the test
// below is for pictures.
void QLocalResMgrCtrl::Open(const QLocalResItem& item)
{
    if (item.kind == QLocalResItem::Recording) {
        HandleRecordPlay(item);
        return;
    }
    // bMissing was noted earlier and the file may have gone since, so the disk is asked as well.
    if (item.bMissing || !QFileInfo(item.Path()).isFile()) {
        PageServicesOf(this).Tell(this, ModuleText("the file is not existed!"));
        return;
    }
    OpenPicturePreview(item);
}

// Plays nothing itself: it tests the file and passes the path on through sgnOpenRecording. Returns
// -1, after telling the user, when the file is gone.
int QLocalResMgrCtrl::HandleRecordPlay(const QLocalResItem& item)
{
    if (item.bMissing || !QFileInfo(item.Path()).isFile()) {
        WBL_LOG("LocalRes", wbl::DPrintLog::LEVEL_INFO, "FilePath=%s", item.Path().toUtf8().constData());
        PageServicesOf(this).Tell(this, ModuleText("the file is not existed!"));
        return -1;
    }
    emit sgnOpenRecording(item.Path());
    return 0;
}

int QLocalResMgrCtrl::OpenPicturePreview(const QLocalResItem& item)
{
    // The pictures of the shown page; the index is the picture's place among
    // them, as cells keep their numbers when others are taken out.
    ResFile_List pagePictures;
    m_pResViewCtrl->GetResFilesByType(QLocalResItem::Picture, pagePictures);
    ResFile_List pictures;
    int nIndex = 0;
    for (const QLocalResItem& shown : qAsConst(pagePictures)) {
        if (shown.bMissing)
            continue;
        // Taken before the append, so it is the place the picture is about to get. With A missing,
        // B and C on the page, opening C gives the list {B, C} and index 1. The index stays 0 when
        // the item is not among them.
        if (shown == item)
            nIndex = pictures.size();
        pictures.append(shown);
    }
    // The wait cursor over the module while the preview reads and lays out its pictures.
    setCursor(Qt::WaitCursor);
    if (!m_pPreview)
        m_pPreview = new QPicPreviewCtrl(this);
    // Set on every opening, as the store may have been opened since the last one; while it is
    // closed the preview gets null.
    m_pPreview->SetDatabase(m_store.IsOpen() ? m_store.Database() : nullptr);
    const bool bOpened = m_pPreview->SetPictureList(nIndex, &item, pictures, false) == 0;
    // Before the result is looked at, so the wait cursor also goes when the preview could not
    // open.
    unsetCursor();
    if (bOpened)
        ShowPreview();
    return bOpened ? 0 : -1;
}

void QLocalResMgrCtrl::DeleteSelected()
{
    m_pResViewCtrl->Action()->DeleteSelected();
}

void QLocalResMgrCtrl::ExportSelected(bool bMove)
{
    m_pResViewCtrl->Action()->ExportSelected(bMove);
}

QFileOperator* QLocalResMgrCtrl::FileOperator() const
{
    return m_pResViewCtrl->Action()->FileOperator();
}

void QLocalResMgrCtrl::SetFolderPicker(FolderPicker picker)
{
    m_pResViewCtrl->Action()->SetFolderPicker(std::move(picker));
}

// Select all, Delete and the page keys end here; other keys go on to QWidget, which leaves them to
// the parent. PageDown on the last page and PageUp on the first show the same page again, since
// SetPage bounds the number.
void QLocalResMgrCtrl::keyPressEvent(QKeyEvent* pEvent)
{
    if (pEvent->matches(QKeySequence::SelectAll))
        SelectAll();
    else if (pEvent->key() == Qt::Key_Delete)
        DeleteSelected();
    else if (pEvent->key() == Qt::Key_PageDown)
        SetPage(m_nPage + 1);
    else if (pEvent->key() == Qt::Key_PageUp)
        SetPage(m_nPage - 1);
    else
        QWidget::keyPressEvent(pEvent);
}

}  // namespace GXM
