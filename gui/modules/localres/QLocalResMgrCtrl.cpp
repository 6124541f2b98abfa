#include "gui/modules/localres/QLocalResMgrCtrl.h"

#include "gui/common/QNotifyDlg.h"

#include "Src/IRWSDKEntity.h"
#include "Src/IRWSDKGeneral.h"
#include "client/media/CPicAccessOperation.h"
#include "client/media/CRecordAccess.h"
#include "gui/common/QCommon.h"
#include "gui/common/devicetree/CTreeMsgTransfer.h"
#include "gui/common/devicetree/QDeviceTreeWnd.h"
#include "gui/common/query/QQueryLocalResCtrl.h"
#include "gui/modules/localres/QFileOperator.h"
#include "gui/modules/localres/QPicPreviewCtrl.h"
#include "gui/modules/localres/QResThumbLoader.h"
#include "gui/modules/localres/QResWnd.h"

#include <algorithm>

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QUrl>
#include <QVBoxLayout>

namespace GXM {

namespace {
constexpr int kColumns = 8;
// The query panel's width beside the cells, with the row's spacing.
constexpr int kQueryWidth = 260;
constexpr int kQuerySpacing = 6;
}  // namespace

QLocalResMgrCtrl::QLocalResMgrCtrl(QWidget* pParent) : QWidget(pParent)
{
    setObjectName("QLocalResMgrCtrl");
    qRegisterMetaType<QLocalResItem>();
    m_pOperator = std::make_unique<QFileOperator>(&m_store);
    connect(m_pOperator.get(), &QFileOperator::sgnFileOperFinished, this,
            &QLocalResMgrCtrl::OnFileOperFinished);
    m_folderPicker = [](QWidget* pParent, const QString& strTitle) {
        return QFileDialog::getExistingDirectory(
            pParent, strTitle, QDir::homePath(),
            QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    };
    m_pLoader = new QResThumbLoader(this);
    connect(m_pLoader, &QResThumbLoader::sgnThumbReady, this, &QLocalResMgrCtrl::OnThumbReady);
    BuildForm();
    m_pToast = new QNotifyDlg(this);
}

QLocalResMgrCtrl::~QLocalResMgrCtrl()
{
    m_pLoader->Cancel();
    Release();
}

int QLocalResMgrCtrl::Release()
{
    // The panel's tree lets go of the worker before the worker ends.
    m_pQuery->Tree()->UnInitDeviceTreeCtrl();
    if (m_pTreeWorker) {
        m_pTreeWorker->UnInit();
        m_pTreeWorker.reset();
    }
    return 0;
}

int QLocalResMgrCtrl::InitQuery(RWSdk::IRWSDKEntity* pEntity)
{
    if (!pEntity || !m_store.Database())
        return -1;
    auto pPictures = std::make_unique<CPicAccessOperation>();
    pPictures->SetDBHandler(m_store.Database());
    auto pRecords = std::make_unique<CRecordAccess>();
    auto pWorker = std::make_unique<CTreeMsgTransfer>();
    if (pRecords->SetDBHandler(m_store.Database()) != 0 || pWorker->SetRWSDKEntity(pEntity) != 0 ||
        m_pQuery->InitLocalResQuery(pPictures.get(), pRecords.get(), pWorker.get()) != 0)
        return -1;
    m_pPictureAccess = std::move(pPictures);
    m_pRecordAccess = std::move(pRecords);
    m_pTreeWorker = std::move(pWorker);
    // The log-in loaded the organisation before this worker listened: it is asked again.
    auto* pGeneral = dynamic_cast<RWSdk::IRWSDKGeneral*>(pEntity->GetFuncMdl(RWSdk::RWSDK_FUNC_MDL_GENERAL));
    return pGeneral && pGeneral->GetGroup("001", 0, -1) > 0 ? 0 : -1;
}

void QLocalResMgrCtrl::ShowFound(const PicCaptureInfoSet& pictures, const RecordInfoSet& records)
{
    m_foundPictures.clear();
    m_foundRecords.clear();
    for (const auto& picture : pictures)
        m_foundPictures.insert(picture.second.nID);
    for (const auto& record : records)
        m_foundRecords.insert(record.second.nID);
    m_bNarrowed = true;
    m_pShowAll->setEnabled(true);
    // What the query found may be newer than the last load.
    m_nPage = 0;
    Refresh();
}

void QLocalResMgrCtrl::ShowEverything()
{
    m_bNarrowed = false;
    m_pShowAll->setEnabled(false);
    SetFilter(m_nFilter);
}

int QLocalResMgrCtrl::Init(const QString& strDbName, const QString& strPictures, const QString& strRecordings,
                           const QString& strDbFolder)
{
    m_store.SetFolders(strPictures, strRecordings);
    const int nResult = m_store.Open(strDbName, strDbFolder);
    // The first page decodes while the window is still being made.
    Refresh();
    return nResult;
}

void QLocalResMgrCtrl::BuildForm()
{
    setFocusPolicy(Qt::StrongFocus);
    auto* pRow = new QHBoxLayout(this);
    pRow->setSpacing(kQuerySpacing);
    m_pQuery = new QQueryLocalResCtrl(this);
    m_pQuery->setFixedWidth(kQueryWidth);
    pRow->addWidget(m_pQuery);
    auto* pLayout = new QVBoxLayout;
    pRow->addLayout(pLayout, 1);
    auto* pBar = new QHBoxLayout;
    m_pFilter = new QComboBox(this);
    m_pFilter->setObjectName("cmbResType");
    m_pFilter->addItems({tr("Pictures and recordings"), tr("Pictures"), tr("Recordings")});
    auto* pRefresh = new QPushButton(tr("Refresh"), this);
    pRefresh->setObjectName("btnRefresh");
    m_pCounts = new QLabel(this);
    m_pCounts->setObjectName("lblCounts");
    m_pPrevious = new QPushButton(tr("Previous page"), this);
    m_pPrevious->setObjectName("btnPrePage");
    m_pPageText = new QLabel(this);
    m_pPageText->setObjectName("lblPage");
    m_pNext = new QPushButton(tr("Next page"), this);
    m_pNext->setObjectName("btnNextPage");
    pBar->addWidget(m_pFilter);
    pBar->addWidget(pRefresh);
    m_pShowAll = new QPushButton(tr("Show all"), this);
    m_pShowAll->setObjectName("btnShowAll");
    m_pShowAll->setToolTip(tr("Show every picture and recording again, not only what the query found"));
    m_pShowAll->setEnabled(false);
    pBar->addWidget(m_pShowAll);
    pBar->addWidget(m_pCounts);
    pBar->addStretch();
    pBar->addWidget(m_pPrevious);
    pBar->addWidget(m_pPageText);
    pBar->addWidget(m_pNext);
    pLayout->addLayout(pBar);

    m_pEmpty = new QLabel(
        tr("No pictures or recordings yet. Snapshots and recordings of the live view show here."), this);
    m_pEmpty->setObjectName("lblEmpty");
    m_pEmpty->setAlignment(Qt::AlignCenter);
    pLayout->addWidget(m_pEmpty);
    auto* pGrid = new QGridLayout;
    pGrid->setSpacing(6);
    pGrid->setContentsMargins(5, 5, 5, 5);
    for (int i = 0; i < kPageSize; ++i) {
        auto* pCell = new QResWnd(this);
        pCell->hide();
        pGrid->addWidget(pCell, i / kColumns, i % kColumns);
        connect(pCell, &QResWnd::sgnClicked, this, &QLocalResMgrCtrl::OnCellClicked);
        connect(pCell, &QResWnd::sgnDoubleClicked, this, [this](QResWnd* p) { Open(p->Item()); });
        connect(pCell, &QResWnd::sgnRClicked, this, &QLocalResMgrCtrl::OnCellMenu);
        m_cells.append(pCell);
    }
    pGrid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pLayout->addLayout(pGrid, 1);

    connect(m_pFilter, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QLocalResMgrCtrl::SetFilter);
    connect(pRefresh, &QPushButton::clicked, this, &QLocalResMgrCtrl::Refresh);
    connect(m_pShowAll, &QPushButton::clicked, this, &QLocalResMgrCtrl::ShowEverything);
    connect(m_pQuery, &QQueryLocalResCtrl::sgnLocalResFound, this, &QLocalResMgrCtrl::ShowFound);
    connect(m_pPrevious, &QPushButton::clicked, this, [this] { SetPage(m_nPage - 1); });
    connect(m_pNext, &QPushButton::clicked, this, [this] { SetPage(m_nPage + 1); });
}

void QLocalResMgrCtrl::SetPicturePath(const QString& strFolder)
{
    m_store.SetFolders(strFolder, QString());
}

void QLocalResMgrCtrl::SetRecordPath(const QString& strFolder)
{
    m_store.SetFolders(QString(), strFolder);
}

void QLocalResMgrCtrl::Refresh()
{
    m_all = m_store.Load();
    SetFilter(m_nFilter);
}

void QLocalResMgrCtrl::SetFilter(int nFilter)
{
    m_nFilter = qBound(0, nFilter, 2);
    if (m_pFilter->currentIndex() != m_nFilter)
        m_pFilter->setCurrentIndex(m_nFilter);
    m_shown.clear();
    int nPictures = 0;
    int nRecordings = 0;
    for (const QLocalResItem& item : m_all) {
        const bool bPicture = item.kind == QLocalResItem::Picture;
        if (m_bNarrowed && !(bPicture ? m_foundPictures : m_foundRecords).count(item.nId))
            continue;
        (bPicture ? nPictures : nRecordings)++;
        if (m_nFilter == All || (m_nFilter == Pictures) == bPicture)
            m_shown.append(item);
    }
    m_pCounts->setText(tr("Pictures: %1  Recordings: %2").arg(nPictures).arg(nRecordings));
    SetPage(qMin(m_nPage, PageCount() - 1));
}

int QLocalResMgrCtrl::PageCount() const
{
    return qMax(1, (m_shown.size() + kPageSize - 1) / kPageSize);
}

void QLocalResMgrCtrl::SetPage(int nPage)
{
    m_nPage = qBound(0, nPage, PageCount() - 1);
    m_nAnchor = -1;
    ShowPage();
}

void QLocalResMgrCtrl::ShowPage()
{
    m_pPageText->setText(QString("%1/%2").arg(m_nPage + 1).arg(PageCount()));
    m_pPrevious->setEnabled(m_nPage > 0);
    m_pNext->setEnabled(m_nPage + 1 < PageCount());
    m_pEmpty->setVisible(m_shown.isEmpty());
    QStringList files;
    QList<int> cells;
    for (int i = 0; i < kPageSize; ++i) {
        const int nItem = m_nPage * kPageSize + i;
        QResWnd* pCell = m_cells[i];
        pCell->SetSelected(false);
        if (nItem >= m_shown.size()) {
            pCell->hide();
            continue;
        }
        pCell->SetItem(m_shown[nItem]);
        pCell->show();
        if (m_shown[nItem].kind == QLocalResItem::Picture && !m_shown[nItem].bMissing) {
            files << m_shown[nItem].Path();
            cells << i;
        }
    }
    // Decoded at the size a cell shows, so painting never scales.
    m_thumbBound = CellSize() - QSize(2, QResWnd::kCaptionHeight + 2);
    m_nPending = files.size();
    m_nBatch = m_pLoader->Start(files, m_thumbBound);
    // The batch's indexes are positions in files: which cell each is.
    m_thumbCells = cells;
    if (m_nPending == 0)
        emit sgnPageLoaded(m_nPage);
}

void QLocalResMgrCtrl::OnThumbReady(int nBatch, int nIndex, const QImage& image)
{
    if (nBatch != m_nBatch)
        return;
    if (nIndex >= 0 && nIndex < m_thumbCells.size()) {
        QResWnd* pCell = m_cells[m_thumbCells[nIndex]];
        if (image.isNull()) {
            QLocalResItem item = pCell->Item();
            item.bMissing = true;
            pCell->SetItem(item);
        } else {
            pCell->SetThumb(image);
        }
    }
    if (--m_nPending == 0)
        emit sgnPageLoaded(m_nPage);
}

QPicPreviewCtrl* QLocalResMgrCtrl::Preview() const
{
    return m_pPreview.data();
}

QList<QLocalResItem> QLocalResMgrCtrl::Selection() const
{
    QList<QLocalResItem> items;
    for (QResWnd* pCell : m_cells)
        if (pCell->isVisible() && pCell->IsSelected())
            items << pCell->Item();
    return items;
}

void QLocalResMgrCtrl::OnCellClicked(QResWnd* pCell, Qt::KeyboardModifiers modifiers)
{
    const int nIndex = m_cells.indexOf(pCell);
    if (modifiers & Qt::ShiftModifier && m_nAnchor >= 0) {
        for (int i = 0; i < m_cells.size(); ++i)
            m_cells[i]->SetSelected(m_cells[i]->isVisible() && i >= qMin(m_nAnchor, nIndex) &&
                                    i <= qMax(m_nAnchor, nIndex));
        return;
    }
    if (modifiers & Qt::ControlModifier) {
        pCell->SetSelected(!pCell->IsSelected());
    } else {
        for (QResWnd* p : m_cells)
            p->SetSelected(p == pCell);
    }
    m_nAnchor = nIndex;
    setFocus();
}

void QLocalResMgrCtrl::SelectAll()
{
    for (QResWnd* pCell : m_cells)
        pCell->SetSelected(pCell->isVisible());
}

void QLocalResMgrCtrl::Open(const QLocalResItem& item)
{
    if (item.bMissing || !QFileInfo(item.Path()).isFile()) {
        ShowMessageBoxEx(this,
                         tr("%1 is missing. It may have been moved or deleted, or its folder is not mounted.")
                             .arg(QDir::toNativeSeparators(item.Path())),
                         1);
        return;
    }
    if (item.kind == QLocalResItem::Recording) {
        emit sgnOpenRecording(item.Path());
        return;
    }
    ResFile_List pictures;
    int nIndex = 0;
    for (const QLocalResItem& shown : m_shown) {
        if (shown.kind != QLocalResItem::Picture || shown.bMissing)
            continue;
        if (shown == item)
            nIndex = pictures.size();
        pictures.append(shown);
    }
    if (!m_pPreview)
        m_pPreview = new QPicPreviewCtrl(this);
    m_pPreview->SetDatabase(m_store.IsOpen() ? m_store.Database() : nullptr);
    m_pPreview->SetPictures(pictures, nIndex);
    m_pPreview->show();
    m_pPreview->raise();
}

void QLocalResMgrCtrl::OnCellMenu(QResWnd* pCell, const QPoint& globalPos)
{
    if (!pCell->IsSelected())
        OnCellClicked(pCell, Qt::NoModifier);
    const QLocalResItem item = pCell->Item();
    QMenu menu(this);
    menu.setObjectName("menuLocalRes");
    menu.addAction(tr("Open"), this, [this, item] { Open(item); });
    menu.addAction(tr("Open the folder"), this,
                   [item] { QDesktopServices::openUrl(QUrl::fromLocalFile(item.strFolder)); });
    menu.addSeparator();
    menu.addAction(tr("Export to..."), this, [this] { ExportSelected(false); });
    menu.addAction(tr("Move to..."), this, [this] { ExportSelected(true); });
    menu.addAction(tr("Delete"), this, &QLocalResMgrCtrl::DeleteSelected);
    menu.exec(globalPos);
}

bool QLocalResMgrCtrl::ConfirmLargeSelection(const QList<QLocalResItem>& items)
{
    qint64 nBytes = 0;
    for (const QLocalResItem& item : items)
        nBytes += std::max<qint64>(0, QFileInfo(item.Path()).size());
    if (nBytes / 1024 / 1024 < kLargeSelectionMiB)
        return true;
    return ShowMessageBoxEx(this, tr("This file is Over Large! Continu or Cancel"), 3) == 1;
}

QList<QLocalResItem> QLocalResMgrCtrl::WithoutBusy(const QList<QLocalResItem>& items)
{
    QList<QLocalResItem> free;
    QString strBusy;
    for (const QLocalResItem& item : items) {
        const bool bBusy = std::any_of(m_busyJobs.begin(), m_busyJobs.end(),
                                       [&](const ResFile_List& job) { return job.contains(item); });
        if (bBusy)
            strBusy += QLatin1Char(' ') + QFileInfo(item.strName).fileName();
        else
            free.append(item);
    }
    if (!strBusy.isEmpty()) {
        m_pToast->AddNotifyText(tr("those file %1 is operatoring, please wait!").arg(strBusy));
        m_pToast->show();
    }
    return free;
}

void QLocalResMgrCtrl::Queue(int nOperation, const ResFile_List& items, const QString& strFolder,
                             const QVector<bool>& replace)
{
    if (m_pOperator->AddFileOperation(nOperation, items, strFolder, replace) == 0)
        m_busyJobs.push_back(items);
}

void QLocalResMgrCtrl::DeleteSelected()
{
    const QList<QLocalResItem> items = WithoutBusy(Selection());
    if (items.isEmpty() || !ConfirmLargeSelection(items))
        return;
    if (ShowMessageBoxEx(this, tr("Delete the %1 selected files from the disk?").arg(items.size()), 3) != 1)
        return;
    Queue(QFileOperator::Delete, ResFile_List(items.begin(), items.end()));
}

void QLocalResMgrCtrl::ExportSelected(bool bMove)
{
    const QList<QLocalResItem> items = WithoutBusy(Selection());
    if (items.isEmpty() || !ConfirmLargeSelection(items))
        return;
    const QString strFolder = m_folderPicker(this, bMove ? tr("Move to folder") : tr("Export to folder"));
    if (strFolder.isEmpty())
        return;
    // The questions come now; the files are written by the worker.
    ResFile_List jobItems;
    QVector<bool> replace;
    for (const QLocalResItem& item : items) {
        const QString strTarget = QLocalResStore::TargetOf(item, strFolder);
        bool bReplace = false;
        if (QFileInfo(strTarget).isFile() &&
            QFileInfo(strTarget).canonicalFilePath() != QFileInfo(item.Path()).canonicalFilePath()) {
            bReplace =
                ShowMessageBoxEx(
                    this, tr("%1 already exists, replace or not?").arg(QFileInfo(item.strName).fileName()),
                    3) == 1;
            // A copy the operator declined is left out; a move that cannot go is told.
            if (!bReplace && !bMove)
                continue;
        }
        jobItems.append(item);
        replace.append(bReplace);
    }
    if (!jobItems.isEmpty())
        Queue(bMove ? QFileOperator::Move : QFileOperator::Copy, jobItems, strFolder, replace);
}

void QLocalResMgrCtrl::OnFileOperFinished(int nOperation, int, const QStringList& errors)
{
    // The worker reports its jobs in the order they were queued.
    if (!m_busyJobs.empty())
        m_busyJobs.pop_front();
    if (nOperation != QFileOperator::Copy)
        Refresh();
    Report(errors);
}

void QLocalResMgrCtrl::Report(const QStringList& errors)
{
    if (!errors.isEmpty())
        ShowMessageBoxEx(this, errors.join('\n'), 1);
}

void QLocalResMgrCtrl::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    // Snapshots and recordings made meanwhile show at once; the first show
    // has the page Init read.
    if (m_bShownOnce && m_store.IsOpen())
        Refresh();
    m_bShownOnce = true;
}

void QLocalResMgrCtrl::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    const QSize cell = CellSize();
    for (QResWnd* pCell : m_cells)
        pCell->setFixedSize(cell);
    // Cells of another size get their thumbnails again at that size, unless
    // those decoded still fit them and are not much smaller (the window laid
    // out once more after the first page was asked for).
    if (!m_shown.isEmpty() && NeedsNewThumbs(m_thumbBound, cell - QSize(2, QResWnd::kCaptionHeight + 2)))
        ShowPage();
}

bool QLocalResMgrCtrl::NeedsNewThumbs(const QSize& decoded, const QSize& shown)
{
    if (decoded.isEmpty() || shown.width() < decoded.width() || shown.height() < decoded.height())
        return true;
    return shown.width() * 8 > decoded.width() * 9 || shown.height() * 8 > decoded.height() * 9;
}

QSize QLocalResMgrCtrl::CellSize() const
{
    // Eight cells a row beside the query panel, 4:3 pictures with their caption under them.
    const int nWidth =
        qMax(120, (width() - kQueryWidth - kQuerySpacing - 30 - (kColumns - 1) * 6) / kColumns);
    return QSize(nWidth, nWidth * 3 / 4 + QResWnd::kCaptionHeight);
}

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
