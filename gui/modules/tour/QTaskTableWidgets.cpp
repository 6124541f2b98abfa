#include "gui/modules/tour/QTaskTableWidgets.h"

#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "client/data/DeviceInfo/IDeviceInfoComponent.h"

namespace GXM {

namespace {
const char kDragFormat[] = "QTreeWnd-Dragdrop";
const int kBoxSections[] = {2, 4, 6};
const int kTableColumns = 8;
}  // namespace

QTabelViewAcceptVideoDrop::QTabelViewAcceptVideoDrop(QWidget* pParent) : QTableView(pParent)
{
    setAcceptDrops(true);
    setDropIndicatorShown(false);
}

void QTabelViewAcceptVideoDrop::SelectRows(int nFirst, int nLast)
{
    QItemSelectionModel* pSelection = selectionModel();
    if (!pSelection || !model())
        return;
    pSelection->clearSelection();
    const int nLastCol = std::min(kTableColumns, model()->columnCount()) - 1;
    if (nLastCol < 0)
        return;
    pSelection->select(QItemSelection(model()->index(nFirst, 0), model()->index(nLast, nLastCol)),
                       QItemSelectionModel::Select);
}

void QTabelViewAcceptVideoDrop::dragEnterEvent(QDragEnterEvent* pEvent)
{
    if (pEvent->mimeData()->hasFormat(kDragFormat) && pEvent->source() != this)
        pEvent->acceptProposedAction();
    else
        pEvent->ignore();
}

void QTabelViewAcceptVideoDrop::dragMoveEvent(QDragMoveEvent* pEvent)
{
    pEvent->acceptProposedAction();
    setCurrentIndex(indexAt(pEvent->pos()));
}

void QTabelViewAcceptVideoDrop::dropEvent(QDropEvent* pEvent)
{
    // A tree's payload counts only from a drag begun in this program.
    if (!pEvent->source() || !pEvent->mimeData()->hasFormat(kDragFormat)) {
        pEvent->ignore();
        return;
    }
    const QString text = QString::fromLatin1(pEvent->mimeData()->data(kDragFormat));
    const int nRow = currentIndex().isValid() ? currentIndex().row() : -1;
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return;
    bool bFirst = false;
    bool bSecond = false;
    const qulonglong nFirst = parts[0].toULongLong(&bFirst, 10);
    const qulonglong nSecond = parts[1].toULongLong(&bSecond, 10);
    if (!bFirst || !bSecond)
        return;
    pEvent->acceptProposedAction();
    emit sgnTabelViewActive(reinterpret_cast<void*>(static_cast<quintptr>(nFirst)),
                            reinterpret_cast<void*>(static_cast<quintptr>(nSecond)), nRow);
}

void QTabelViewAcceptVideoDrop::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::RightButton) {
        const QModelIndex index = indexAt(pEvent->pos());
        emit sgnMoveItemToOtherWnd(index.isValid() ? index.row() : -1);
    }
    QTableView::mousePressEvent(pEvent);
}

QButtonHeader::QButtonHeader(Qt::Orientation orientation, QWidget* pParent)
    : QHeaderView(orientation, pParent),
      m_marks(std::vector<int>(std::begin(kBoxSections), std::end(kBoxSections)))
{
    setSectionsClickable(true);
    connect(this, &QHeaderView::sectionClicked, this, &QButtonHeader::Clicked);
}

void QButtonHeader::Clicked(int nSection)
{
    if (!m_marks.Has(nSection))
        return;
    updateSection(nSection);
    emit checkAllRows(nSection, m_marks.IsOn(nSection));
}

void QButtonHeader::SetSectionChecked(int nSection, bool bChecked)
{
    if (m_marks.SetOn(nSection, bChecked))
        updateSection(nSection);
}

QSize QButtonHeader::sectionSizeFromContents(int nLogicalIndex) const
{
    return QHeaderView::sectionSizeFromContents(nLogicalIndex) + QSize(m_marks.ExtraWidth(nLogicalIndex), 0);
}

void QButtonHeader::paintSection(QPainter* pPainter, const QRect& rect, int nLogicalIndex) const
{
    pPainter->save();
    QHeaderView::paintSection(pPainter, rect, nLogicalIndex);
    pPainter->restore();
    m_marks.Paint(pPainter, rect, nLogicalIndex, this);
}

QTaskTableOperateWidget::QTaskTableOperateWidget(QWidget* pParent, int nRow) : QWidget(pParent), m_nRow(nRow)
{
}

void QTaskTableOperateWidget::AddButton(QPushButton* pButton)
{
    if (pButton)
        m_buttons.append(pButton);
}

void QTaskTableOperateWidget::LayoutButtons()
{
    if (!m_pLayout) {
        m_pLayout = new QHBoxLayout;
        m_pLayout->setContentsMargins(5, 2, 1, 5);
        m_pLayout->setSpacing(5);
    }
    while (m_pLayout->count() > 0)
        delete m_pLayout->takeAt(0);
    m_pLayout->addStretch();
    for (QPushButton* pButton : m_buttons)
        m_pLayout->addWidget(pButton);
    m_pLayout->addStretch();
    if (layout() != m_pLayout)
        setLayout(m_pLayout);
}

void QTaskTableOperateWidget::sltOpenVideoClicked()
{
    emit sgnOpenVideoClicked(m_nRow);
}

QTaskSetMenu::QTaskSetMenu(QWidget* pParent) : QMenu(pParent) {}

int QTaskSetMenu::BuildMenu()
{
    if (!isEmpty())
        clear();
    QAction* pAction = addAction(tr("Clear current window info"));
    pAction->setData(1);
    pAction->setEnabled(true);
    return 0;
}

void RemoveMissingChannels(IDeviceInfoComponent* pDevInfo, std::list<TaskWndChannels>& windows)
{
    if (!pDevInfo)
        return;
    for (TaskWndChannels& window : windows)
        for (auto it = window.channels.begin(); it != window.channels.end();)
            it = pDevInfo->IsExist(it->id.c_str(), 0) ? std::next(it) : window.channels.erase(it);
}

}  // namespace GXM
