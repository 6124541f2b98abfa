/*
 * Records each section size that Qt reports through sectionResized and replays the recorded sizes
 * once, at the first show. RecordedSize answers -1 for a section that has not been reported yet.
 */
#include "gui/common/QCommonCtrl/QResizeHeaderView.h"

namespace GXM {

QResizeHeaderView::QResizeHeaderView(Qt::Orientation orientation, QWidget* pParent)
    : QHeaderView(orientation, pParent)
{
    setStretchLastSection(true);
    connect(this, &QHeaderView::sectionResized, this, &QResizeHeaderView::sltSectionResized);
}

int QResizeHeaderView::RecordedSize(int nSection) const
{
    auto it = m_sizes.find(nSection);
    return it == m_sizes.end() ? -1 : it->second;
}

void QResizeHeaderView::sltSectionResized(int nLogicalIndex, int, int nNewSize)
{
    if (nLogicalIndex >= 0 && nLogicalIndex < count())
        m_sizes[nLogicalIndex] = nNewSize < 0 ? 0 : nNewSize;
}

void QResizeHeaderView::showEvent(QShowEvent* pEvent)
{
    QHeaderView::showEvent(pEvent);
    if (!m_bFirstShow)
        return;
    m_bFirstShow = false;
    // The loop walks a copy because resizeSection emits sectionResized, which writes to m_sizes
    // while the sizes are being applied.
    const std::map<int, int> sizes = m_sizes;
    for (const auto& item : sizes)
        resizeSection(item.first, item.second);
}

}  // namespace GXM
