#pragma once

// The grid's channels as small icon tiles in the pooled tile view.
#include <vector>

#include "gui/modules/dynenv/DynEnvThumbnailView.h"

namespace GXM {

class DynEnvGridView;
using QDynEnvGridView = DynEnvGridView;

class QDynEnvThumbnailPage : public DynEnvThumbnailView, public GVThumbnailViewItem {
    Q_OBJECT
public:
    QDynEnvThumbnailPage(QDynEnvGridView* pGrid, QWidget* pParent = nullptr);
    // The tile of a channel while it is in view, or null.
    DynEnvThumbnailViewItem* TileOf(const QString& strChannelId) const;

    QWidget* createItemWidget() override;
    QSize itemSize() override { return QSize(83, 66); }
    void updateItemWidget(QWidget* pWidget, int index) override;
    int itemCount() override { return static_cast<int>(m_items.size()); }
    void setItemWidgetEnabled(QWidget* pWidget, bool bEnabled) override;

private slots:
    void OnRefreshed();

private:
    QDynEnvGridView* m_pGrid;
    std::vector<DynEnvGridItem> m_items;
};

}  // namespace GXM
