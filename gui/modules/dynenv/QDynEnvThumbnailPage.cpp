/*
 * Copies the grid's shown reports into tile records and displays them through the pooled view,
 * acting as both the view and its own item source. A refresh rebuilds the cells when the channels
 * or their order changed, and otherwise refills just the tiles in view. Button presses go back out
 * through the grid's signal.
 */
#include "gui/modules/dynenv/QDynEnvThumbnailPage.h"

#include "gui/modules/dynenv/DynEnvSensorTypes.h"
#include "gui/modules/dynenv/QDynEnvGridView.h"

namespace GXM {

QDynEnvThumbnailPage::QDynEnvThumbnailPage(QDynEnvGridView* pGrid, QWidget* pParent)
    : DynEnvThumbnailView(pParent), m_pGrid(pGrid)
{
    setItemSource(this, 11, 19);
    connect(m_pGrid, &QDynEnvGridView::sgnRefreshed, this, &QDynEnvThumbnailPage::OnRefreshed);
}

void QDynEnvThumbnailPage::OnRefreshed()
{
    std::vector<DynEnvGridItem> items;
    for (const DynEnvDataReport& report : m_pGrid->Shown()) {
        DynEnvGridItem item;
        item.m_nSensorCode = report.m_nSensorCode;
        item.m_strName = report.m_strChannelName;
        item.m_strChannelId = report.m_strChannelId;
        item.m_bSwitchOn = m_pGrid->SwitchOn(report.m_strChannelId);
        item.m_nAlarmState = report.m_nAlarmState;
        item.m_fValue = report.m_fValue;
        item.m_bOnline = m_pGrid->IsOnline(report.m_strChannelId);
        items.push_back(item);
    }
    // The sizes are compared first, which keeps the index valid in both lists. Channels A, B
    // arriving again with new values keep their cells; B, A or A, B, C do not.
    bool bSameCells = items.size() == m_items.size();
    for (size_t i = 0; bSameCells && i < items.size(); ++i)
        bSameCells = items[i].m_strChannelId == m_items[i].m_strChannelId;
    // The new records go in before any tile is touched, since updateItemWidget and itemCount read
    // this list.
    m_items = std::move(items);
    if (!bSameCells) {
        resetItems();
        return;
    }
    // Only the tiles in view; the others are filled when they scroll in.
    for (int index : shownIndices())
        if (QWidget* pWidget = widgetAt(index))
            updateItemWidget(pWidget, index);
}

DynEnvThumbnailViewItem* QDynEnvThumbnailPage::TileOf(const QString& strChannelId) const
{
    // The position in the list is also the cell's index. The cast holds because createItemWidget
    // makes tiles of this one type.
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].m_strChannelId == strChannelId)
            return static_cast<DynEnvThumbnailViewItem*>(widgetAt(static_cast<int>(i)));
    return nullptr;
}

QWidget* QDynEnvThumbnailPage::createItemWidget()
{
    auto* pItem = new DynEnvThumbnailViewItem;
    // The cell is looked up when pressed: the widget may show another channel by then.
    connect(pItem, &DynEnvThumbnailViewItem::sigControlBtnClicked, this, [this](QWidget* pWidget) {
        const int index = indexOfWidget(pWidget);
        if (index >= 0 && index < itemCount())
            emit m_pGrid->sgnDoActivedOption(m_items[index].m_strChannelId,
                                             QDynEnvGridView::DYN_ACTION_CONTROL);
    });
    connect(pItem, &DynEnvThumbnailViewItem::sigPlayBtnClicked, this, [this](QWidget* pWidget) {
        const int index = indexOfWidget(pWidget);
        if (index >= 0 && index < itemCount())
            emit m_pGrid->sgnDoActivedOption(m_items[index].m_strChannelId, QDynEnvGridView::DYN_ACTION_PLAY);
    });
    return pItem;
}

void QDynEnvThumbnailPage::updateItemWidget(QWidget* pWidget, int index)
{
    // An index past the current list leaves the widget as it is.
    if (index >= 0 && index < itemCount())
        static_cast<DynEnvThumbnailViewItem*>(pWidget)->setData(m_items[index]);
}

void QDynEnvThumbnailPage::setItemWidgetEnabled(QWidget* pWidget, bool bEnabled)
{
    static_cast<DynEnvThumbnailViewItem*>(pWidget)->setButtonsEnabled(bEnabled);
}

}  // namespace GXM
