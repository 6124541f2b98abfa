/*
 * Keeps a map from cell index to thumbnail cell. SetResFileList fills it, UpdateLayout places the
 * cells, and StartBatch hands the picture files to the loader. Results come back through
 * OnThumbReady, which drops those of a superseded batch and counts the rest down until
 * sgnThumbsLoaded can be sent. The click slots keep two records of the selection, the flag in each
 * cell and the ordered index list, along with the anchor that Shift ranges start from. Nothing is
 * laid out before SetScrollArea has given a host, and the cell size has to be set before a list is
 * loaded.
 */
#include "gui/modules/localres/QResViewWidget.h"

#include "gui/common/QAppPaths.h"
#include "gui/modules/localres/QResBaseViewWidget.h"
#include "gui/modules/localres/QResThumbLoader.h"
#include "gui/modules/localres/QResWnd.h"

#include "wbl/doc/pugi.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace GXM {

namespace {
constexpr int kMargin = 5;
// Added to QRect::right() or bottom(), which name the last pixel inside the cell, so 6 leaves 5
// free pixels between neighbours, the same as the margin.
constexpr int kGap = 6;
}  // namespace

QResViewWidget::QResViewWidget(QWidget* pParent) : QWidget(pParent), m_pLoader(new QResThumbLoader(this))
{
    setObjectName("QResViewWidget");
    // Where a sheet styles the program's line edits, the titles need one of their own to stay plain
    // text; set once here for every cell. Without one the titles' palette does it, and no widget
    // of the page pays for a sheet.
    if (!qApp->styleSheet().isEmpty())
        setStyleSheet(QResBaseViewWidget::TitleStyleSheet());
    // Without a focus policy a click or Tab would not give the grid the focus, and keyPressEvent
    // would not see Ctrl+A.
    setFocusPolicy(Qt::StrongFocus);
    // Queued connections look argument types up by their written name, and the signals spell this
    // one with its namespace, so both spellings are registered.
    qRegisterMetaType<ResFile_List>("ResFile_List");
    qRegisterMetaType<ResFile_List>("GXM::ResFile_List");
    connect(m_pLoader, &QResThumbLoader::sgnThumbReady, this, &QResViewWidget::OnThumbReady);
    m_strRecordBg = ReadRecordBackground(QAppPaths::ConfigFile(QStringLiteral("Config.xml")));
}

// Follows any failure with an empty string: no such file, XML that does not parse, or no entry. A
// missing section gives a null node, whose child loop simply does not run. When the entry occurs
// more than once, the last one counts.
QString QResViewWidget::ReadRecordBackground(const QString& strConfigXml)
{
    wbl::pugi::xml_document doc;
    if (!QFileInfo(strConfigXml).isFile() || !doc.load_file(QFile::encodeName(strConfigXml).constData()))
        return QString();
    const wbl::pugi::xml_node section = doc.child("SmartWnd");
    QString strPath;
    for (wbl::pugi::xml_node child = section.first_child(); child; child = child.next_sibling())
        if (child.type() == wbl::pugi::node_element && std::string(child.name()) == "LocalResBgPixmap")
            strPath = QString::fromUtf8(child.child_value()).trimmed();
    if (strPath.isEmpty())
        return QString();
    return QDir::isAbsolutePath(strPath) ? strPath : QAppPaths::ProgramFile(strPath);
}

QResViewWidget::~QResViewWidget()
{
    // The loader is a child object and is deleted only in the base destructor, after this class's
    // members are gone, so its work is cancelled while they still exist.
    m_pLoader->Cancel();
}

// Only stores the host; the next UpdateLayout uses it. A null argument leaves the earlier host in
// place.
int QResViewWidget::SetScrollArea(QScrollArea* pArea)
{
    if (!pArea)
        return -1;
    m_pHost = pArea;
    return 0;
}

// With cells present, the title band is measured on the first one; without any, it is estimated
// from the font. A batch started by SetResFileList uses the estimate, since its cells do not exist
// yet: for 160 x 140 cells and a 15-pixel font the band is 20 and the bound 154 x 114. Until
// SetWidgetSize is called the sizes are -1 and the bound is not valid.
QSize QResViewWidget::AreaBound() const
{
    // The picture area less its 3-pixel margins.
    const int nBand = m_cells.isEmpty()
                          ? fontMetrics().height() + 5
                          : m_cells.first()->height() - m_cells.first()->PictureArea()->height();
    return QSize(m_nWidth - 6, m_nHeight - nBand - 6);
}

int QResViewWidget::SetWidgetSize(int nWidth, int nHeight)
{
    const bool bSame = nWidth == m_nWidth && nHeight == m_nHeight;
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    // Has to come before the comparison below: AreaBound measures the first cell, which gets its
    // new size here.
    UpdateLayout();
    if (!bSame && !m_cells.isEmpty() && NeedsNewThumbs(m_thumbBound, AreaBound()))
        LoadThumbs();
    return 0;
}

bool QResViewWidget::NeedsNewThumbs(const QSize& decoded, const QSize& shown)
{
    if (decoded.isEmpty() || shown.width() < decoded.width() || shown.height() < decoded.height())
        return true;
    // The eighth is tested in whole numbers. For thumbnails decoded at 160 wide, 180 still serves
    // (1440 > 1440 is false), while 181 asks for new ones (1448 > 1440).
    return shown.width() * 8 > decoded.width() * 9 || shown.height() * 8 > decoded.height() * 9;
}

void QResViewWidget::DropCell(QResBaseViewWidget* pCell)
{
    // Later: a click or a menu of the cell may still be on the stack.
    pCell->hide();
    // A cell waiting for its deletion must not reach the slots any more, as its index may already
    // belong to a new cell.
    pCell->disconnect(this);
    pCell->deleteLater();
}

int QResViewWidget::SetResFileList(const ResFile_List& list, bool bMultiRow)
{
    m_bMultiRow = bMultiRow;
    // The new list reuses indexes from 0, so results of the old batch have to be cut off before
    // the cells are replaced; otherwise they would land on the wrong files.
    StopLoadTimer();
    for (QResBaseViewWidget* pCell : qAsConst(m_cells))
        DropCell(pCell);
    m_cells.clear();
    m_selection.clear();
    m_nAnchor = -1;
    if (list.isEmpty()) {
        UpdateLayout();
        // Sent for an empty list too, so that a listener waiting for the end of loading is not
        // left waiting.
        emit sgnThumbsLoaded();
        return -1;
    }
    // The decoders start before the cells are made: those take the GUI thread meanwhile.
    QStringList files;
    m_batchCells.clear();
    bool bRecordings = false;
    for (int i = 0; i < list.size(); ++i) {
        if (list[i].kind == QLocalResItem::Picture && !list[i].bMissing) {
            files << list[i].Path();
            // Files and cells are numbered differently, as only present pictures are decoded. For
            // picture, recording, picture this holds {0, 2}, so file 1 of the batch belongs to
            // cell 2.
            m_batchCells << i;
        }
        bRecordings |= list[i].kind == QLocalResItem::Recording && !list[i].bMissing;
    }
    StartBatch(files, bRecordings);
    for (int i = 0; i < list.size(); ++i) {
        auto* pCell = new QResBaseViewWidget(i, this, true, true);
        // Sized first, so the title is elided once, at the cell's width.
        pCell->SetWidgetSize(m_nWidth, m_nHeight);
        pCell->SetResItemInfo(&list[i]);
        connect(pCell, &QResBaseViewWidget::sgnLeftClick, this, &QResViewWidget::OnLClick);
        connect(pCell, &QResBaseViewWidget::sgnRightClick, this, &QResViewWidget::OnRClick);
        connect(pCell, &QResBaseViewWidget::sgnDBClick, this, &QResViewWidget::OnDBClick);
        connect(pCell, &QResBaseViewWidget::sgnShitLeftPress, this, &QResViewWidget::OnShiftLClick);
        m_cells.insert(i, pCell);
    }
    UpdateLayout();
    // With nothing to decode, OnThumbReady will not run for this batch, so the end is reported
    // here.
    if (m_nPending == 0)
        emit sgnThumbsLoaded();
    return 0;
}

// Decodes the present cells again without rebuilding them, so selection and titles stay. It takes
// the indexes from the map's keys, which may have gaps after RemoveResFile.
void QResViewWidget::LoadThumbs()
{
    QStringList files;
    m_batchCells.clear();
    bool bRecordings = false;
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
        const ResFileItem_Info_t& item = it.value()->Item();
        if (item.kind == QLocalResItem::Picture && !item.bMissing) {
            files << item.Path();
            m_batchCells << it.key();
        }
        bRecordings |= item.kind == QLocalResItem::Recording && !item.bMissing;
    }
    StartBatch(files, bRecordings);
    if (m_nPending == 0)
        emit sgnThumbsLoaded();
}

void QResViewWidget::StartBatch(QStringList files, bool bRecordings)
{
    // Decoded at the size the area shows, so painting never scales.
    m_thumbBound = AreaBound();
    m_nBgInBatch = -1;
    if (bRecordings && !m_strRecordBg.isEmpty() && QFileInfo(m_strRecordBg).isFile()) {
        // The background goes last, so the pictures' places in the batch still match m_batchCells.
        m_nBgInBatch = files.size();
        files << m_strRecordBg;
    }
    m_nPending = files.size();
    m_nBatch = m_pLoader->Start(files, m_thumbBound);
}

void QResViewWidget::OnThumbReady(int nBatch, int nIndex, const QImage& image)
{
    if (nBatch != m_nBatch)
        return;
    // Without a background m_nBgInBatch is -1, and the second test keeps an index of -1 from
    // matching it.
    if (nIndex == m_nBgInBatch && nIndex >= 0) {
        // One decoding for every recording of the page; one that cannot be read leaves their mark.
        if (!image.isNull())
            for (QResBaseViewWidget* pCell : qAsConst(m_cells))
                if (pCell->Item().kind == QLocalResItem::Recording && !pCell->Item().bMissing)
                    pCell->SetThumb(image);
        if (--m_nPending == 0)
            emit sgnThumbsLoaded();
        return;
    }
    // The cell may have been removed since the batch began. The lookup then gives null, but the
    // file is still counted below, so the end of the batch is reported all the same.
    if (QResBaseViewWidget* pCell = m_cells.value(m_batchCells.value(nIndex, -1)))
        pCell->SetThumb(image);
    if (--m_nPending == 0)
        emit sgnThumbsLoaded();
}

void QResViewWidget::StopLoadTimer()
{
    // An empty batch: what is queued is dropped and what runs is not heard.
    m_nBatch = m_pLoader->Start(QStringList(), m_thumbBound);
    m_nPending = 0;
}

void QResViewWidget::ClearAll()
{
    StopLoadTimer();
    for (QResBaseViewWidget* pCell : qAsConst(m_cells))
        DropCell(pCell);
    m_cells.clear();
    m_selection.clear();
    UpdateLayout();
}

// Places the cells in index order, left to right. With 100-pixel cells and a 320-pixel viewport,
// nRight is 319 and cells start at 5, 110 and 215; a fourth at 320 would end at 419, so it opens
// the next row. The minimum size set at the end is what makes the scroll area scroll. Returns -1
// without a host.
int QResViewWidget::UpdateLayout()
{
    if (!m_pHost)
        return -1;
    const int nRight = (m_bMultiRow ? m_pHost->viewport()->width() : m_pHost->width()) - 1;
    QRect cell(kMargin, kMargin, m_nWidth, m_nHeight);
    int nBottom = 0;
    for (QResBaseViewWidget* pCell : qAsConst(m_cells)) {
        if (pCell->size() != QSize(m_nWidth, m_nHeight))
            pCell->SetWidgetSize(m_nWidth, m_nHeight);
        // The viewport's edge is the wrap edge; a row's first cell stays on it even when the host is
        // narrower than one cell, so no row is left empty.
        if (m_bMultiRow && cell.left() + m_nWidth - 1 >= nRight && cell.left() > kMargin)
            cell.moveTopLeft(QPoint(kMargin, cell.bottom() + kGap));
        pCell->setGeometry(cell);
        pCell->show();
        nBottom = cell.bottom();
        cell.moveLeft(cell.right() + kGap);
    }
    // The margin below the last row matches the one above the first.
    if (m_bMultiRow)
        setMinimumSize(qMax(0, m_pHost->viewport()->width() - 20), nBottom + kMargin);
    else
        setMinimumSize(cell.left(), qMax(0, m_pHost->height() - 20));
    return 0;
}

void QResViewWidget::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    // A scroll bar that came or went changes the width the rows wrap at.
    if (pEvent->oldSize().width() != width())
        UpdateLayout();
}

// The pointer leads into the cell itself, so it must not be kept beyond the cell's life. Null when
// there is no such cell.
const ResFileItem_Info_t* QResViewWidget::GetResItemInfo(int nIndex) const
{
    const QResBaseViewWidget* pCell = m_cells.value(nIndex);
    return pCell ? &pCell->Item() : nullptr;
}

// Indexes can have gaps after a removal, so callers step with this, starting from -1, instead of
// counting up.
int QResViewWidget::GetNextIndex(int nAfter) const
{
    const auto it = m_cells.upperBound(nAfter);
    return it == m_cells.cend() ? -1 : it.key();
}

int QResViewWidget::GetNextSelected(int nAfter) const
{
    for (auto it = m_cells.upperBound(nAfter); it != m_cells.cend(); ++it)
        if (it.value()->IsSelected())
            return it.key();
    return -1;
}

int QResViewWidget::GetSelectedCount() const
{
    int nCount = 0;
    for (const QResBaseViewWidget* pCell : m_cells)
        nCount += pCell->IsSelected();
    return nCount;
}

int QResViewWidget::SelectItem(int nIndex, bool bSelect)
{
    QResBaseViewWidget* pCell = m_cells.value(nIndex);
    if (!pCell)
        return 0;
    pCell->SetSelected(bSelect);
    // Removed before it is appended, so an index is listed once and selecting it again moves it to
    // the end.
    m_selection.removeAll(nIndex);
    if (bSelect) {
        m_selection.append(nIndex);
        if (m_pHost)
            m_pHost->ensureVisible(pCell->x(), pCell->y(), pCell->width(), pCell->height());
    }
    return 0;
}

void QResViewWidget::ClearSelectMark()
{
    for (QResBaseViewWidget* pCell : qAsConst(m_cells))
        pCell->SetSelected(false);
}

// Appends to what the caller's list already holds; it is not emptied first.
int QResViewWidget::GetResFilesByType(int nType, ResFile_List& list) const
{
    for (const QResBaseViewWidget* pCell : m_cells)
        if (pCell->Item().kind == nType)
            list.append(pCell->Item());
    return 0;
}

// Removes the first cell that matches both type and id. The other cells keep their indexes, which
// m_batchCells and the selection refer to, and only move up in the layout.
int QResViewWidget::RemoveResFile(int nType, int nId)
{
    ResFile_List removed;
    for (auto it = m_cells.begin(); it != m_cells.end(); ++it) {
        QResBaseViewWidget* pCell = it.value();
        if (pCell->Item().nId != nId || pCell->Item().kind != nType)
            continue;
        removed.append(pCell->Item());
        m_selection.removeOne(it.key());
        // Erasing invalidates the iterator, so the key and the item are read beforehand and the
        // loop is left right after.
        m_cells.erase(it);
        DropCell(pCell);
        break;
    }
    UpdateLayout();
    // A file of another page than the one shown is still gone from the result.
    if (removed.isEmpty()) {
        ResFileItem_Info_t gone;
        gone.kind = QLocalResItem::Kind(nType);
        gone.nId = nId;
        removed.append(gone);
    }
    emit sgnResFileDel(removed);
    return 0;
}

int QResViewWidget::UpdateResFilePath(const ResFileItem_Info_t* pInfo)
{
    if (!pInfo)
        return -1;
    ResFile_List moved;
    for (QResBaseViewWidget* pCell : qAsConst(m_cells)) {
        if (pCell->Item().nId != pInfo->nId || pCell->Item().kind != pInfo->kind)
            continue;
        ResFileItem_Info_t item = pCell->Item();
        // Only the folder is taken from the caller; the cell's other details stay as they are.
        item.strFolder = pInfo->strFolder;
        pCell->SetResItemInfo(&item);
        moved.append(item);
        emit sgnResFileCut(moved);
        if (item.kind == QLocalResItem::Picture)
            pCell->SetPixmap(item.Path(), true);
        return 0;
    }
    // Moved from another page than the one shown: the result still takes the new folder.
    moved.append(*pInfo);
    emit sgnResFileCut(moved);
    return 0;
}

void QResViewWidget::SubCurrentPage(int nCount)
{
    emit sgnSubCurrentPage(nCount);
}

// With Ctrl the cell's own selected flag decides whether its index is added to the list or taken
// out; the slot does not change the flag. A plain click leaves just the clicked cell selected, and
// for an unknown index it clears the selection but keeps the anchor.
void QResViewWidget::OnLClick(int nWidgetID, int nPointX, int nPointY, ResFileItem_Info_t* pInfo,
                              bool bMulSelect)
{
    QResBaseViewWidget* pClicked = m_cells.value(nWidgetID);
    if (bMulSelect) {
        if (!pClicked)
            return;
        if (pClicked->IsSelected()) {
            m_selection.append(nWidgetID);
            m_nAnchor = nWidgetID;
        } else if (m_selection.removeAll(nWidgetID) > 0) {
            m_nAnchor = nWidgetID;
        }
    } else {
        m_selection.clear();
        for (QResBaseViewWidget* pCell : qAsConst(m_cells))
            pCell->SetSelected(pCell == pClicked);
        if (pClicked) {
            m_nAnchor = nWidgetID;
            m_selection.append(nWidgetID);
        }
    }
    emit sgnClickedItem(nWidgetID, nPointX, nPointY, pInfo);
}

// Selects from the anchor to the clicked cell in either direction: anchor 4 and a click on 2
// select 2 to 4. The anchor stays put, so a further Shift click measures from the same cell.
// Without an anchor the range starts at 0.
void QResViewWidget::OnShiftLClick(int nWidgetId)
{
    const int nAnchor = m_nAnchor < 0 ? 0 : m_nAnchor;
    const int nLow = qMin(nAnchor, nWidgetId);
    const int nHigh = qMax(nAnchor, nWidgetId);
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
        if (it.key() >= nLow && it.key() <= nHigh)
            SelectItem(it.key(), true);
        else
            it.value()->SetSelected(false);
    }
}

void QResViewWidget::OnRClick(int nWidgetID, int nPointX, int nPointY, ResFileItem_Info_t* pInfo)
{
    // A selection of two or more is kept, so a menu can act on all of it; a smaller one is
    // replaced by the clicked cell.
    if (m_selection.size() < 2) {
        m_selection = {nWidgetID};
        m_nAnchor = nWidgetID;
        for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it)
            it.value()->SetSelected(it.key() == nWidgetID);
    }
    // The signal carries the lowest selected index, which with several cells selected need not be
    // the clicked one.
    const int nFirst = GetNextSelected(-1);
    if (nFirst < 0)
        return;
    m_nAnchor = nWidgetID;
    emit sgnRClickedItem(nFirst, nPointX, nPointY, pInfo);
}

void QResViewWidget::OnDBClick(int nWidgetID, int nPointX, int nPointY, ResFileItem_Info_t* pInfo)
{
    emit sgnDBClickedItem(nWidgetID, nPointX, nPointY, pInfo);
}

void QResViewWidget::keyPressEvent(QKeyEvent* pEvent)
{
    // Compared for equality, so Ctrl must be the only modifier; Ctrl+Shift+A is passed on.
    if (pEvent->modifiers() == Qt::ControlModifier && pEvent->key() == Qt::Key_A) {
        for (QResBaseViewWidget* pCell : qAsConst(m_cells))
            pCell->SetSelected(true);
        return;
    }
    // The page's own keys (Delete, Page Up and Down) go on to it.
    pEvent->ignore();
}

}  // namespace GXM
